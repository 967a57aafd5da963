// Speech through Qt TextToSpeech and its speech-dispatcher engine, which
// speaks with espeak-ng's Hungarian voice (or another Hungarian voice of
// speech-dispatcher's).
#include "ui/speechengine.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>
#ifdef TALVEN_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#endif

#include <utility>

namespace talven {

namespace {

// A little slower than the engine's own pace, so that a learner hears each
// sound of the phrase (Qt's scale runs from -1 to 1).
constexpr double learnerRate = -0.3;

const QString engineName = QStringLiteral("speechd");
// How long a speech-dispatcher that fails at first is given before it is
// asked again.
constexpr unsigned long retryMs = 1000;

// Whether a screen reader (Orca) listens: the accessibility bus says so
// while one runs. Asked on the speech thread, which may wait for the answer.
bool screenReaderListens()
{
#ifdef TALVEN_HAVE_DBUS
    constexpr int patienceMs = 250;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, patienceMs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
           && qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toBool();
#else
    return false;
#endif
}

class QtSpeechEngine : public SpeechEngine {
public:
    explicit QtSpeechEngine(SpeechEvents events) : events_(std::move(events)) {}

    SpeechOpening open() override
    {
        if (!QTextToSpeech::availableEngines().contains(engineName))
            return {QString(), QStringLiteral("Qt TextToSpeech has no speech-dispatcher engine "
                                              "(qt6-speech-speechd-plugin)")};
        // Connecting starts speech-dispatcher where it is not running. One
        // that another program has just started may not list its voices
        // yet: it is asked once more a moment later.
        speech_ = std::make_unique<QTextToSpeech>(engineName);
        if (speech_->state() == QTextToSpeech::Error) {
            speech_.reset();
            QThread::msleep(retryMs);
            speech_ = std::make_unique<QTextToSpeech>(engineName);
        }
        if (speech_->state() == QTextToSpeech::Error) {
            const QString reason = speech_->errorString();
            return {QString(),
                    QStringLiteral("speech-dispatcher cannot be reached")
                        + (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason)};
        }
        const QVoice voice = hungarianVoice();
        if (voice.name().isEmpty())
            return {QString(), QStringLiteral("speech-dispatcher has no Hungarian voice "
                                              "(speech-dispatcher-espeak-ng)")};
        speech_->setVoice(voice);
        speech_->setRate(learnerRate);
        QObject::connect(speech_.get(), &QTextToSpeech::stateChanged, speech_.get(),
                         [this](QTextToSpeech::State state) { stateChanged(state); });
        return {voice.name(), QString()};
    }

    void say(const QString &phrase) override
    {
        // speech-dispatcher queues a phrase behind the one being said. The
        // engine's stop silences every client of speech-dispatcher, not the
        // drill alone: while a screen reader listens the new phrase waits
        // until the one being said has ended, and only the newest waits.
        if (speech_->state() == QTextToSpeech::Speaking) {
            if (screenReaderListens()) {
                waiting_ = phrase;
                return;
            }
            speech_->stop();
        }
        waiting_.clear();
        speech_->say(phrase);
    }

private:
    // The engine's Hungarian voice, found by its language among all the
    // voices: a locale alone may pick a variant that happens to come first
    // (speech-dispatcher 0.10 and later list espeak-ng's variants, such as
    // "Hungarian+Alex", as voices of the language), so the language's own
    // voice, without a variant, is preferred.
    QVoice hungarianVoice()
    {
        QVoice chosen;
        for (const QLocale &locale : speech_->availableLocales()) {
            if (locale.language() != QLocale::Hungarian)
                continue;
            speech_->setLocale(locale);
            for (const QVoice &voice : speech_->availableVoices()) {
                if (!voice.name().contains(u'+'))
                    return voice;
                if (chosen.name().isEmpty())
                    chosen = voice;
            }
        }
        return chosen;
    }

    void stateChanged(QTextToSpeech::State state)
    {
        switch (state) {
        case QTextToSpeech::Speaking:
            events_.begun();
            break;
        case QTextToSpeech::Ready:
        case QTextToSpeech::Error:
            events_.finished();
            if (!waiting_.isEmpty() && state == QTextToSpeech::Ready)
                speech_->say(std::exchange(waiting_, QString()));
            break;
        case QTextToSpeech::Paused:
            break;
        }
    }

    SpeechEvents events_;
    std::unique_ptr<QTextToSpeech> speech_;
    QString waiting_;  // the phrase that follows the one being said
};

}  // namespace

std::unique_ptr<SpeechEngine> makeSpeechEngine(SpeechEvents events)
{
    return std::make_unique<QtSpeechEngine>(std::move(events));
}

}  // namespace talven
