#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "series/speaker.h"
#include "ui/speechengine.h"

class QThread;
class QTimer;

namespace talven {

// The drill's voice: says the Hungarian phrases through the platform's
// engine (speechengine.h) on a thread of its own, so that the window never
// waits for it, neither while a speech server starts nor while it speaks.
// Nothing of it runs before start(), which the window calls once it has
// painted.
class SpeechOutput : public QObject, public Speaker {
    Q_OBJECT
public:
    enum class Status {
        NotStarted,
        Starting,     // the engine is opening
        Ready,        // a Hungarian voice speaks
        Unavailable,  // no engine, no server, no Hungarian voice, or a failure
    };

    // The engine comes from `makeEngine`, this platform's unless given
    // (tests give one that plays a part).
    using EngineMaker = std::function<std::unique_ptr<SpeechEngine>(SpeechEvents)>;
    explicit SpeechOutput(EngineMaker makeEngine = makeSpeechEngine, QObject *parent = nullptr);
    ~SpeechOutput() override;
    Q_DISABLE_COPY_MOVE(SpeechOutput)

    // Opens the engine, once; statusChanged() tells the outcome.
    void start();
    Status status() const { return status_; }
    // The voice that speaks, once Ready.
    const QString &voiceName() const { return voice_; }

    // Says `phrase` while Ready; dropped otherwise. A phrase still being
    // said stops for it, unless a screen reader listens and stopping the
    // drill's phrase would stop the screen reader's speech as well: the new
    // phrase then follows the old one instead (speechengine.h).
    void say(const QString &phrase) override;
    // A phrase has been handed over and its first sound has not come yet.
    bool isAboutToSpeak() const { return awaitingSound_; }

    // Whether a voice was destroyed while its engine was still opening: its
    // thread runs on, and the program must end without tearing down the
    // libraries that thread is in (main() ends it at once).
    static bool threadLeftRunning();

signals:
    void statusChanged(talven::SpeechOutput::Status status);
    // The phrase handed over last has begun, or will not be heard: what
    // waited for it may follow now.
    void phraseUnderWay();

private:
    void opened(const QString &voice, const QString &problem);
    void phraseBegun();
    void setStatus(Status status);

    EngineMaker makeEngine_;
    Status status_ = Status::NotStarted;
    QString voice_;
    QThread *thread_ = nullptr;
    QObject *worker_ = nullptr;       // lives on thread_, where the engine does
    QTimer *openingGuard_ = nullptr;  // gives up on an engine that never opens
    QTimer *soundGuard_ = nullptr;    // gives up waiting for a phrase's first sound
    bool awaitingSound_ = false;
};

}  // namespace talven
