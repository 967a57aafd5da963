/*
 * Moves the program from splash to main window by signals. The splash's splashEnding builds the
 * main window while the splash is still open; its unloaded then sets splashDone_, so every later
 * opening, asked for by the main window's aboutRequested, is in About mode.
 */
#include "app/drillapp.h"

#include "app/aboutwindow.h"
#include "ui/mainwindow.h"
#include "ui/mainwindow_layout.h"
#include "ui/qtnotifier.h"

namespace talven {

namespace {

// A given object stays the caller's and `own` stays empty. The owning members must be declared
// before the references, since this assigns to them during initialisation.
template <typename T>
T &orOwn(T *given, std::unique_ptr<T> &own, std::unique_ptr<T> (*make)())
{
    if (given)
        return *given;
    own = make();
    return *own;
}

std::unique_ptr<Notifier> makeQtNotifier() { return std::make_unique<QtNotifier>(); }

}  // namespace

DrillApp::DrillApp(Notifier *notifier, RandomSource *random, QObject *parent)
    : QObject(parent),
      notifier_(orOwn(notifier, ownNotifier_, &makeQtNotifier)),
      random_(orOwn(random, ownRandom_, &makeSystemRandomSource))
{}

// The small window has no parent, so it is deleted here, while the notifier it refers to still
// exists.
DrillApp::~DrillApp()
{
    if (aboutWindow_)
        delete aboutWindow_.data();
}

void DrillApp::start() { openAboutWindow(); }

void DrillApp::openAbout()
{
    if (aboutWindow_) {
        aboutWindow_->show();
        aboutWindow_->raise();
        aboutWindow_->activateWindow();
        return;
    }
    openAboutWindow();
}

void DrillApp::openAboutWindow()
{
    const auto mode = splashDone_ ? AboutWindow::Mode::About : AboutWindow::Mode::Splash;
    aboutWindow_ = new AboutWindow(mode, catalogue_, notifier_);
    // Connecting after the constructor has shown the window misses nothing: these signals come
    // from later events.
    connect(aboutWindow_, &AboutWindow::splashEnding, this, &DrillApp::createMainWindow);
    // What the main window will need is made ready while the splash waits.
    connect(aboutWindow_, &AboutWindow::splashPainted, this, &loadLayoutFonts);
    // Closing the splash by its close box also gets here, but without splashEnding, so no main
    // window is created.
    connect(aboutWindow_, &AboutWindow::unloaded, this, [this] { splashDone_ = true; });
}

void DrillApp::createMainWindow()
{
    if (mainWindow_)
        return;
    mainWindow_ = std::make_unique<MainWindow>(catalogue_, notifier_, random_,
                                               MainWindow::Showing::WhileBuilding);
    connect(mainWindow_.get(), &MainWindow::aboutRequested, this, &DrillApp::openAbout);
    mainWindow_->speakThrough(speech_);
    mainWindow_->show();
    emit mainWindowShown();
}

}  // namespace talven
