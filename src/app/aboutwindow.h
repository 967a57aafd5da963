#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <QWidget>

#include "lang/catalogue.h"
#include "series/notifier.h"

class QLabel;
class QPushButton;
class QTimer;

namespace talven {

class ScreenZoom;

// The small window that is the splash at start and the About window
// afterwards. Which one it is follows from whether the splash has been shown
// before; the texts of the About mode are taken from the catalogue once,
// when the window is loaded, and kept while it is open.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Splash, About };

    AboutWindow(Mode mode, const TextCatalogue &catalogue, Notifier &notifier,
                QWidget *parent = nullptr);

    Mode mode() const { return mode_; }
    // The logo frame shown: 1, 2 or 3.
    int logoFrame() const { return logoFrame_; }

public slots:
    void endSplash();          // splash end
    void showNextLogoFrame();  // logo animation
    void showAboutMessage();   // the About message
    void closeAbout();         // OK

signals:
    // The splash's end: the owner creates and shows the main window now,
    // before the splash closes.
    void splashEnding();
    // The splash has been painted; its time is up at `end`, or was already.
    void splashPainted(const QDeadlineTimer &end);
    // The window has closed (by the splash timer, OK or the close box).
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    void showFrame(const TextCatalogue &catalogue);
    void buildControls();
    // Every length of the layout multiplied by `zoom`: the window's size,
    // the controls' places, fonts and pictures.
    void placeControls(qreal zoom);
    // The load step: centre, caption, About texts, top-most, logo frame 1,
    // show, pointer and OK button by mode.
    void setUpAtStart(const TextCatalogue &catalogue);
    // Each label's text in the largest size of its font that fits its room.
    void fitTexts();
    void showLogoFrame(int frame);
    // The splash's end, once it is due and the splash has been shown.
    void handOverWhenShown();
    // What the splash leaves until its first paint is done: its icon, the
    // hourglass pointer, and on X11 the word that the paint is on the screen.
    void finishFirstPaint();

    Mode mode_;
    Notifier &notifier_;
    // Captured at load, so a language change leaves an open window as it was.
    QString aboutCaption_;
    QString aboutMessage_;

    QWidget *panel_ = nullptr;
    ScreenZoom *screenZoom_ = nullptr;
    qreal zoom_ = 1.0;
    QLabel *logo_ = nullptr;
    QLabel *notebook_ = nullptr;
    QLabel *subtitle_ = nullptr;
    QLabel *title_ = nullptr;
    QLabel *moreInfo_ = nullptr;
    QList<QLabel *> rowLabels_;  // one per row of the label table, in its order
    QPushButton *ok_ = nullptr;
    QTimer *splashTimer_ = nullptr;
    QTimer *logoTimer_ = nullptr;
    int logoFrame_ = 0;
    bool unloaded_ = false;
    bool splashDue_ = false;        // Timer1 has fired
    bool painted_ = false;          // the window has been painted once
    bool shown_ = false;            // that paint has reached the screen
    bool unshownTimedOut_ = false;  // the window system has not shown it in time
    bool handedOver_ = false;
};

}  // namespace talven
