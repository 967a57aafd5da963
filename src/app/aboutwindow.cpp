#include "app/aboutwindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "ui/accessibility.h"
#include "ui/centre.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/textfit.h"
#include "ui/windowsystem.h"
#include "ui/zoom.h"

#ifdef TALVEN_HAVE_XCB
#include <xcb/xcb.h>
#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#endif

namespace talven {

namespace {

constexpr QSize clientSize(414, 239);
constexpr QRect panelGeometry(16, 16, 385, 178);
constexpr QRect notebookGeometry(328, 144, 24, 24);
constexpr QRect logoGeometry(280, 16, 73, 57);
constexpr QRect okGeometry(168, 200, 89, 33);
constexpr qreal okPoints = 12;
constexpr int splashEndMs = 20;
// How long the program waits for a splash that the window system never shows.
constexpr int unshownSplashMs = 3000;
constexpr int logoFrameMs = 700;
const QColor background(192, 192, 192);

// The labels of the title block, placed relative to the panel. The texts are
// those the window carries from its layout: the splash shows them as they
// are, the About mode replaces three of them from the catalogue.
// Only ever a row of the table below, which sets every field.
struct LabelLayout {  // NOLINT(cppcoreguidelines-pro-type-member-init)
    const char *name;
    QRect geometry;
    Face face;
    qreal pointSize;
    bool bold;
    bool italic;
    Qt::Alignment alignment;
    bool wrap;
    int room;  // the height its text may take from the label's top
    const char *text;
};

// The labels' boxes overlap where their texts do not: the room of a text
// ends where the next text below begins (the subtitle's at the title, the
// author line's at the more-information line). The title's two lines need
// a few pixels more than its box: it grows into the free space down to the
// author line.
// clang-format off
const LabelLayout labelLayouts[] = {
    {"Label1", {32, 32, 225, 25}, Face::TimesNewRoman, 14.25, true, false,
     Qt::AlignHCenter | Qt::AlignTop, false, 25, "T   A   L   V   E   N"},
    {"Label5", {40, 56, 209, 41}, Face::TimesNewRoman, 9.75, false, false,
     Qt::AlignHCenter | Qt::AlignTop, true, 88 - 56,
     "(Hungarian as a foreign language: exercises on morphology)"},
    {"Label2", {24, 88, 265, 41}, Face::TimesNewRoman, 14.25, false, false,
     Qt::AlignHCenter | Qt::AlignTop, true, 136 - 88,
     "5. Demonstrative pronouns and adverbial modifiers of place"},
    {"Label4", {32, 136, 169, 17}, Face::TimesNewRoman, 9.75, false, false,
     Qt::AlignLeft | Qt::AlignTop, false, 152 - 136, "The TALVEN team (Vác, 2026)"},
    {"Label6", {64, 152, 257, 17}, Face::TimesNewRoman, 9.75, false, true,
     Qt::AlignRight | Qt::AlignTop, false, 17, "For more information click here:"},
};
// clang-format on

// Qt's X11 platform never leaves a caption empty: it puts the program's name
// there instead. An empty caption is handed to the X server here, after Qt
// has created the window and before it is mapped.
void keepCaptionEmpty(QWidget *window)
{
#ifdef TALVEN_HAVE_XCB
    // The offscreen platform answers for X11 too, without X windows.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb")
        || !window->windowTitle().isEmpty())
        return;
    xcb_connection_t *connection = x11->connection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const char *netWmName = "_NET_WM_NAME";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, std::strlen(netWmName), netWmName), nullptr);
    if (atom) {
        xcb_delete_property(connection, id, atom->atom);
        std::free(atom);  // NOLINT(cppcoreguidelines-no-malloc): xcb allocates its replies
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        0, nullptr);
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}

}  // namespace

AboutWindow::AboutWindow(Mode mode, const TextCatalogue &catalogue, Notifier &notifier,
                         QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      mode_(mode),
      notifier_(notifier),
      splashTimer_(new QTimer(this))
{
    setObjectName(QStringLiteral("sobre"));
    // A screen reader reads a dialog's title and labels when it opens.
    setAccessibleRole(this, QAccessible::Dialog);
    setAttribute(Qt::WA_DeleteOnClose);
    // The splash's time runs from the window's creation, before its controls
    // are built.
    splashTimer_->setInterval(splashEndMs);
    splashTimer_->start();
    if (mode == Mode::Splash) {
        QTimer::singleShot(unshownSplashMs, this, [this] {
            unshownTimedOut_ = true;
            handOverWhenShown();
        });
    }
    buildWindow();
    showFrame(catalogue);
    buildControls();
    setUpAtStart(catalogue);
}

void AboutWindow::buildWindow()
{
    setFixedSize(clientSize);
    keepFixedSize(this);
    setAutoFillBackground(true);
    // The whole palette, so that no colour of the desktop's theme shows: the
    // grey of the layout for the window, the panel and the OK button, black
    // for their texts.
    QPalette windowPalette = designPalette();
    setInEveryState(windowPalette, QPalette::Window, background);
    setInEveryState(windowPalette, QPalette::Button, background);
    setInEveryState(windowPalette, QPalette::WindowText, Qt::black);
    setInEveryState(windowPalette, QPalette::ButtonText, Qt::black);
    setPalette(windowPalette);
    // The splash takes its icon after its first paint, which drawing the
    // icon's sizes would hold back; the main window reuses those drawings.
    if (mode_ == Mode::About)
        setWindowIcon(talven::windowIcon());
}

void AboutWindow::showFrame(const TextCatalogue &catalogue)
{
    // The window is shown before its controls are built: the window manager
    // maps it meanwhile, and its first paint, which waits for the controls,
    // comes that much sooner. Its place, size and caption are settled first;
    // top-most comes from the window flags, set before the window is mapped.
    centre(this);
    aboutCaption_ = catalogue[TextKey::aboutCaption];
    setWindowTitle(aboutCaption_);
    keepCaptionEmpty(this);
    show();
}

void AboutWindow::buildControls()
{
    const QPalette windowPalette = palette();
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel3D1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    QPalette panelPalette = windowPalette;
    setInEveryState(panelPalette, QPalette::Window, windowPalette.color(QPalette::Button));
    panel->setPalette(panelPalette);

    QHash<QByteArray, QLabel *> labels;
    for (const LabelLayout &row : labelLayouts) {
        auto *label = new QLabel(QString::fromUtf8(row.text), panel);
        labels.insert(QByteArray(row.name), label);
        rowLabels_.append(label);
        label->setObjectName(QString::fromLatin1(row.name));
        label->setAlignment(row.alignment);
        label->setWordWrap(row.wrap);
        label->setAccessibleName(label->text());
    }
    subtitle_ = labels.value("Label5");
    title_ = labels.value("Label2");
    moreInfo_ = labels.value("Label6");

    notebook_ = new QLabel(panel);
    setAccessibleRole(notebook_, QAccessible::Button);
    notebook_->setObjectName(QStringLiteral("Image2"));
    notebook_->setAccessibleName(QStringLiteral("About"));
    // The notebook opens the About message from the keyboard too: it takes
    // the focus after OK and answers Enter and Space.
    notebook_->setFocusPolicy(Qt::StrongFocus);
    notebook_->installEventFilter(this);

    logo_ = new QLabel(panel);
    logo_->setObjectName(QStringLiteral("Image1"));
    logo_->setAlignment(Qt::AlignCenter);
    logo_->setAccessibleName(QStringLiteral("TALVEN"));

    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setObjectName(QStringLiteral("Command1"));
    ok_->setVisible(false);
    connect(ok_, &QPushButton::clicked, this, &AboutWindow::closeAbout);
    setTabOrder(ok_, notebook_);

    splashTimer_->setObjectName(QStringLiteral("Timer1"));
    connect(splashTimer_, &QTimer::timeout, this, &AboutWindow::endSplash);

    logoTimer_ = new QTimer(this);
    logoTimer_->setObjectName(QStringLiteral("Timer2"));
    logoTimer_->setInterval(logoFrameMs);
    connect(logoTimer_, &QTimer::timeout, this, &AboutWindow::showNextLogoFrame);

    panel_ = panel;
    placeControls(1.0);
    // Controls added to a window that is shown already are shown themselves;
    // the OK button shows in the About mode alone. Placed first, the panel
    // and its labels are not sized to their contents in the default font
    // when they are shown.
    panel->show();
    screenZoom_ = new ScreenZoom(this, clientSize, nullptr, [this](qreal zoom) {
        placeControls(zoom);
        fitTexts();
        showLogoFrame(logoFrame_);
    });
}

void AboutWindow::placeControls(qreal zoom)
{
    zoom_ = zoom;
    setFixedSize(zoomed(clientSize.width(), zoom), zoomed(clientSize.height(), zoom));
    panel_->setGeometry(zoomed(panelGeometry, zoom));
    for (qsizetype i = 0; i < rowLabels_.size(); ++i) {
        const LabelLayout &row = labelLayouts[static_cast<std::size_t>(i)];
        rowLabels_[i]->setGeometry(zoomed(row.geometry, zoom));
        setLayoutFont(rowLabels_[i], uiFont(row.face, row.pointSize * zoom, row.bold, row.italic),
                      zoom);
    }
    notebook_->setGeometry(zoomed(notebookGeometry, zoom));
    notebook_->setPixmap(talven::notebookPicture(notebook_->size(), devicePixelRatioF()));
    logo_->setGeometry(zoomed(logoGeometry, zoom));
    ok_->setGeometry(zoomed(okGeometry, zoom));
    ok_->setFont(uiFont(Face::MsSansSerif, okPoints * zoom));
}

void AboutWindow::setUpAtStart(const TextCatalogue &catalogue)
{
    // Both timers run from the window's creation.
    logoTimer_->start();

    if (mode_ == Mode::About) {
        subtitle_->setText(catalogue[TextKey::subtitleText]);
        moreInfo_->setText(catalogue[TextKey::moreInfoText]);
        title_->setText(catalogue[TextKey::exerciseTitleText]);
        for (QLabel *label : {subtitle_, moreInfo_, title_})
            label->setAccessibleName(label->text());
        notebook_->setAccessibleName(catalogue[TextKey::aboutCaption]);
        aboutMessage_ = catalogue[TextKey::aboutText1] + catalogue.crlf + catalogue.crlf
                        + catalogue[TextKey::aboutText2];
    }
    fitTexts();
    showLogoFrame(1);
    if (mode_ == Mode::Splash && windowHandle())
        windowHandle()->installEventFilter(this);
    if (mode_ == Mode::Splash) {
        // The hourglass follows the first paint: loading a pointer from the
        // desktop's theme would hold that paint back by a few milliseconds.
        ok_->setVisible(false);
    } else {
        unsetCursor();
        notebook_->setCursor(Qt::PointingHandCursor);
        ok_->setVisible(true);
        ok_->setDefault(true);
        ok_->setFocus();
        splashTimer_->stop();
    }
}

void AboutWindow::fitTexts()
{
    for (qsizetype i = 0; i < rowLabels_.size(); ++i) {
        const LabelLayout &row = labelLayouts[static_cast<std::size_t>(i)];
        QLabel *label = rowLabels_[i];
        const int width = label->contentsRect().width();
        const int room = zoomed(row.room, zoom_);
        const int height = zoomed(row.geometry.height(), zoom_);
        fitLabelText(label, QSize(width, room));
        if (row.wrap && room > height)
            label->resize(label->width(),
                          qBound(height, label->heightForWidth(label->width()), room));
    }
}

void AboutWindow::showLogoFrame(int frame)
{
    logoFrame_ = frame;
    // The logo is square; it fills the height of its box, centred, undistorted.
    const int side = qMin(logo_->width(), logo_->height());
    logo_->setPixmap(talven::logoFrame(frame, QSize(side, side), devicePixelRatioF()));
}

void AboutWindow::endSplash()
{
    splashTimer_->stop();
    if (mode_ != Mode::Splash)
        return;
    splashDue_ = true;
    handOverWhenShown();
}

void AboutWindow::handOverWhenShown()
{
    // The splash hands over once its time is up and it has been painted on
    // the screen, whichever comes last: a splash closed before its first
    // paint would show the learner an empty frame, or on Wayland nothing.
    // A window system that never shows it does not hold the program back.
    if (mode_ != Mode::Splash || handedOver_ || !splashDue_ || !(shown_ || unshownTimedOut_))
        return;
    handedOver_ = true;
    emit splashEnding();
    close();
}

void AboutWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (painted_ || mode_ != Mode::Splash)
        return;
    painted_ = true;
    QMetaObject::invokeMethod(this, &AboutWindow::finishFirstPaint, Qt::QueuedConnection);
}

void AboutWindow::finishFirstPaint()
{
    setWindowIcon(talven::windowIcon());
    setCursor(Qt::WaitCursor);
    // What the splash has left of its time; the owner may use it to prepare.
    const int timeLeft = splashTimer_->isActive() ? qMax(0, splashTimer_->remainingTime()) : 0;
    emit splashPainted(QDeadlineTimer(timeLeft));
#ifdef TALVEN_HAVE_XCB
    // On X11 the paint has been handed to the X server when the paint event
    // is done; once the connection is flushed it is on the screen.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection() && QGuiApplication::platformName() == QLatin1String("xcb")) {
        xcb_flush(x11->connection());
        shown_ = true;
        handOverWhenShown();
        return;
    }
#endif
    // Elsewhere the window's next frame is due once this one is on the
    // screen: on Wayland once the compositor has shown it.
    if (QWindow *handle = windowHandle())
        handle->requestUpdate();
}

void AboutWindow::showNextLogoFrame()
{
    static const int nextFrame[] = {0, 2, 3, 1};
    if (logoFrame_ >= 1 && logoFrame_ <= 3)
        showLogoFrame(nextFrame[logoFrame_]);
}

void AboutWindow::showAboutMessage()
{
    if (mode_ != Mode::About)
        return;
    notifier_.message(aboutMessage_, MessageIcon::Information, aboutCaption_);
}

void AboutWindow::closeAbout() { close(); }

void AboutWindow::closeEvent(QCloseEvent *event)
{
    splashTimer_->stop();
    logoTimer_->stop();
    if (!unloaded_) {
        unloaded_ = true;
        emit unloaded();
    }
    event->accept();
}

bool AboutWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::UpdateRequest && painted_
        && !shown_) {
        shown_ = true;
        QMetaObject::invokeMethod(this, &AboutWindow::handOverWhenShown, Qt::QueuedConnection);
        return false;
    }
    if (watched == notebook_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            showAboutMessage();
            return true;
        }
    }
    if (watched == notebook_
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // A thin frame shows where the keyboard's focus is.
        notebook_->setFrameShape(notebook_->hasFocus() ? QFrame::Box : QFrame::NoFrame);
    }
    if (watched == notebook_ && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton
            && notebook_->rect().contains(mouse->position().toPoint())) {
            showAboutMessage();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace talven
