#include "ui/drillapp.h"

#include "ui/mainwindow.h"
#include "ui/qtnotifier.h"
#include "ui/sobre.h"

namespace talven {

namespace {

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

DrillApp::~DrillApp()
{
    if (sobre_)
        delete sobre_.data();
}

void DrillApp::start() { openSobre(); }

void DrillApp::openAbout()
{
    if (sobre_) {
        sobre_->show();
        sobre_->raise();
        sobre_->activateWindow();
        return;
    }
    openSobre();
}

void DrillApp::openSobre()
{
    const auto mode = splashDone_ == 1 ? SobreWindow::Mode::About : SobreWindow::Mode::Splash;
    sobre_ = new SobreWindow(mode, catalogue_, notifier_);
    connect(sobre_, &SobreWindow::splashEnding, this, &DrillApp::createMainWindow);
    connect(sobre_, &SobreWindow::unloaded, this, [this] { splashDone_ = 1; });
}

void DrillApp::createMainWindow()
{
    if (mainWindow_)
        return;
    mainWindow_ = std::make_unique<MainWindow>(catalogue_, notifier_, random_);
    connect(mainWindow_.get(), &MainWindow::aboutRequested, this, &DrillApp::openAbout);
    mainWindow_->show();
    emit mainWindowShown();
}

}  // namespace talven
