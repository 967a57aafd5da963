#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "app/aboutwindow.h"
#include "content/randomsource.h"
#include "lang/catalogue.h"
#include "series/notifier.h"

namespace talven {

class MainWindow;
class SpeechOutput;

// The program as a whole: the catalogue every window reads, the splash flag,
// and the two windows. It starts with the splash, which hands over to the
// main window; later the main window's About item opens the same small
// window in About mode.
class DrillApp : public QObject {
    Q_OBJECT
public:
    // Without a notifier or random source the real ones are used: message
    // boxes with the system beep, and the system-seeded generator.
    explicit DrillApp(Notifier *notifier = nullptr, RandomSource *random = nullptr,
                      QObject *parent = nullptr);
    ~DrillApp() override;
    Q_DISABLE_COPY_MOVE(DrillApp)

    // The voice the main window says the phrases with, started once that
    // window has painted; without one the drill is silent. Call it before start().
    void speakThrough(SpeechOutput *speech) { speech_ = speech; }
    // Opens the small window in splash mode.
    void start();
    // The About item: shows the About window, creating it when it is not open.
    void openAbout();

    bool splashDone() const { return splashDone_; }
    MainWindow *mainWindow() const { return mainWindow_.get(); }
    AboutWindow *aboutWindow() const { return aboutWindow_; }

signals:
    void mainWindowShown();

private:
    void openAboutWindow();
    void createMainWindow();

    TextCatalogue catalogue_;
    std::unique_ptr<Notifier> ownNotifier_;
    std::unique_ptr<RandomSource> ownRandom_;
    Notifier &notifier_;
    RandomSource &random_;
    bool splashDone_ = false;
    std::unique_ptr<MainWindow> mainWindow_;
    QPointer<AboutWindow> aboutWindow_;
    SpeechOutput *speech_ = nullptr;
};

}  // namespace talven
