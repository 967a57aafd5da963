#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "content/randomsource.h"
#include "lang/catalogue.h"
#include "series/notifier.h"
#include "ui/sobre.h"

namespace talven {

class MainWindow;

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

    // Opens sobre in splash mode.
    void start();
    // mnuAbout: shows the About window, creating it when it is not open.
    void openAbout();

    bool splashDone() const { return splashDone_ == 1; }
    MainWindow *mainWindow() const { return mainWindow_.get(); }
    SobreWindow *sobre() const { return sobre_; }

signals:
    void mainWindowShown();

private:
    void openSobre();
    void createMainWindow();

    TextCatalogue catalogue_;
    std::unique_ptr<Notifier> ownNotifier_;
    std::unique_ptr<RandomSource> ownRandom_;
    Notifier &notifier_;
    RandomSource &random_;
    qint16 splashDone_ = 0;
    std::unique_ptr<MainWindow> mainWindow_;
    QPointer<SobreWindow> sobre_;
};

}  // namespace talven
