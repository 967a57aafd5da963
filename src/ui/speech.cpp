#include "ui/speech.h"

#include <QList>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <utility>

#include "ui/speechengine.h"

namespace talven {

namespace {

// What the voice tells on standard error: one line when there is none
// ("talven.speech: no speech: ..."), which QT_LOGGING_RULES can silence.
Q_LOGGING_CATEGORY(speechLog, "talven.speech")

// An engine that opens in a second or two (a speech server spawned for the
// drill) or never: after this long the drill goes on without speech.
constexpr int openingPatienceMs = 20000;
// A phrase whose first sound has not come by then will not be heard.
constexpr int soundPatienceMs = 2000;

// The speech threads whose engine was still opening when the drill ended.
QList<QThread *> &threadsLeftRunning()
{
    static QList<QThread *> threads;
    return threads;
}

}  // namespace

// The engine's end of SpeechOutput: lives on the speech thread, where it
// creates, uses and destroys the engine, and tells what happens through its
// signals, which reach SpeechOutput on the window's thread.
class SpeechWorker : public QObject {
    Q_OBJECT
public:
    void open(const SpeechOutput::EngineMaker &makeEngine)
    {
        engine_ = makeEngine({[this] { emit begun(); }, [this] { emit finished(); }});
        const SpeechOpening opening = engine_->open();
        if (opening.voice.isEmpty())
            engine_.reset();
        emit opened(opening.voice, opening.problem);
    }
    void say(const QString &phrase)
    {
        if (engine_)
            engine_->say(phrase);
    }

signals:
    // The voice taken, or none and the problem (see SpeechOpening).
    void opened(const QString & /*voice*/, const QString & /*problem*/);
    void begun();
    void finished();

private:
    std::unique_ptr<SpeechEngine> engine_;
};

SpeechOutput::SpeechOutput(EngineMaker makeEngine, QObject *parent)
    : QObject(parent),
      makeEngine_(std::move(makeEngine)),
      openingGuard_(new QTimer(this)),
      soundGuard_(new QTimer(this))
{
    openingGuard_->setSingleShot(true);
    openingGuard_->setInterval(openingPatienceMs);
    connect(openingGuard_, &QTimer::timeout, this, [this] {
        if (status_ == Status::Starting)
            opened(QString(), QStringLiteral("the speech engine did not answer"));
    });
    soundGuard_->setSingleShot(true);
    soundGuard_->setInterval(soundPatienceMs);
    connect(soundGuard_, &QTimer::timeout, this, &SpeechOutput::phraseBegun);
}

SpeechOutput::~SpeechOutput()
{
    if (!thread_)
        return;
    // The engine goes with its worker, on its own thread; a thread held up
    // by an engine still opening is left to end with the program, kept
    // where it can still be reached.
    worker_->deleteLater();
    thread_->quit();
    if (thread_->wait(500))
        delete thread_;
    else
        threadsLeftRunning().append(thread_);
}

bool SpeechOutput::threadLeftRunning() { return !threadsLeftRunning().isEmpty(); }

void SpeechOutput::start()
{
    if (status_ != Status::NotStarted)
        return;
    setStatus(Status::Starting);
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("speech"));
    auto *worker = new SpeechWorker;
    worker->moveToThread(thread_);
    worker_ = worker;
    connect(worker, &SpeechWorker::opened, this, &SpeechOutput::opened);
    connect(worker, &SpeechWorker::begun, this, &SpeechOutput::phraseBegun);
    connect(worker, &SpeechWorker::finished, this, &SpeechOutput::phraseBegun);
    thread_->start(QThread::LowPriority);
    openingGuard_->start();
    QMetaObject::invokeMethod(
        worker, [worker, make = makeEngine_] { worker->open(make); }, Qt::QueuedConnection);
}

void SpeechOutput::opened(const QString &voice, const QString &problem)
{
    if (status_ != Status::Starting)
        return;
    openingGuard_->stop();
    voice_ = voice;
    if (voice.isEmpty()) {
        // One line, and nothing more: the window shows what to install.
        // Written straight to standard error, as the drill's other lines
        // are, where a Windows program's Qt warnings would not go.
        if (speechLog().isWarningEnabled())
            std::fprintf(stderr, "%s: no speech: %s\n", speechLog().categoryName(),
                         qUtf8Printable(problem));
        setStatus(Status::Unavailable);
        return;
    }
    setStatus(Status::Ready);
}

void SpeechOutput::say(const QString &phrase)
{
    if (status_ != Status::Ready || phrase.isEmpty())
        return;
    awaitingSound_ = true;
    soundGuard_->start();
    auto *worker = static_cast<SpeechWorker *>(worker_);
    QMetaObject::invokeMethod(
        worker, [worker, phrase] { worker->say(phrase); }, Qt::QueuedConnection);
}

void SpeechOutput::phraseBegun()
{
    if (!awaitingSound_)
        return;
    awaitingSound_ = false;
    soundGuard_->stop();
    emit phraseUnderWay();
}

void SpeechOutput::setStatus(Status status)
{
    if (status_ == status)
        return;
    status_ = status;
    emit statusChanged(status);
}

}  // namespace talven

#include "speech.moc"
