#include "ui/mainwindow_layout.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QVariant>
#include <QtMath>

#include "ui/answerbox.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/relationsetlist.h"
#include "ui/textfit.h"
#include "ui/zoom.h"

namespace talven {

namespace {

enum class Kind { Label, Picture, Box, ReadOnlyBox, Answer, Log, List, Button };

// Colours: 0 stands for "none of its own": a transparent label, or the
// system's colour of a box or button.
constexpr QRgb none = 0;
constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb cream = qRgb(255, 255, 192);
constexpr QRgb darkGreen = qRgb(0, 64, 0);
constexpr QRgb windowBackground = qRgb(96, 128, 128);

constexpr Qt::Alignment left = Qt::AlignLeft;
constexpr Qt::Alignment centred = Qt::AlignHCenter;
constexpr Qt::Alignment right = Qt::AlignRight;

// Only ever a row of the table below, which sets every field.
struct ControlLook {  // NOLINT(cppcoreguidelines-pro-type-member-init)
    const char *name;
    Kind kind;
    int x, y, width, height;
    Face face;
    qreal points;
    bool bold;
    QRgb text;
    QRgb background;
    Qt::Alignment alignment;
    bool border;  // thin single border
    bool wrap;    // the text wraps inside the control
    bool hidden;
    const char *role;  // accessible name of a box, description of the others
};

// The controls of the client area, in pixels at 96 dots per inch. Labels and
// pictures come first: they lie below the boxes and buttons where they meet.
// Later rows lie above earlier ones.
constexpr ControlLook controls[] = {
    {"Label4", Kind::Label, 16, 8, 145, 25, Face::TimesNewRoman, 12, true, white, none, right,
     false, false, false, "Relation-set caption"},
    {"Label2", Kind::Label, 16, 40, 589, 15, Face::Arial, 9, true, white, none, left, false, true,
     false, "Instruction"},
    {"Label3", Kind::Label, 192, 256, 169, 25, Face::TimesNewRoman, 12, true, white, none, centred,
     false, false, false, "Noun"},
    {"Label6", Kind::Label, 144, 328, 41, 25, Face::TimesNewRoman, 14.25, true, qRgb(192, 0, 0),
     white, centred, true, false, false, "Pronoun"},
    {"Image1", Kind::Picture, 192, 320, pictureWidth, pictureHeight, Face::Arial, 9, false, none,
     none, centred, false, false, false, "Relation picture"},
    {"Label1", Kind::Label, 0, 392, 617, 33, Face::Arial, 9, true, white, darkGreen, centred, false,
     true, false, "Status line"},
    {"Combo1", Kind::List, 168, 8, 329, 24, Face::Arial, 9.75, true, none, none, left, false, false,
     false, "Relation set"},
    {"Text4", Kind::Log, 16, 80, 585, 169, Face::TimesNewRoman, 11.25, false, none,
     qRgb(240, 240, 192), centred, false, true, false, "Solutions log"},
    {"Text6", Kind::Box, 520, 256, 57, 27, Face::TimesNewRoman, 12, true, white, qRgb(128, 64, 0),
     centred, false, false, false, "Question number"},
    {"Text1", Kind::Answer, 128, 288, 281, 27, Face::TimesNewRoman, 11.25, true, black, white,
     centred, false, false, false, "Answer"},
    {"Text2", Kind::ReadOnlyBox, 496, 288, 57, 27, Face::TimesNewRoman, 12, true, cream, darkGreen,
     centred, false, false, false, "Score count"},
    {"Text5", Kind::ReadOnlyBox, 560, 288, 49, 27, Face::TimesNewRoman, 12, true, cream,
     qRgb(128, 64, 64), centred, false, false, false, "Score percentage"},
    // The right-aligned captions end one pixel inside the box next to them:
    // they lie above it, so that the last letter shows whole.
    {"Label7", Kind::Label, 368, 256, 153, 25, Face::TimesNewRoman, 12, true, white, none, right,
     false, false, false, "Question-number caption"},
    {"Label8", Kind::Label, 416, 288, 81, 25, Face::TimesNewRoman, 12, true, white, none, right,
     false, false, false, "Score caption"},
    {"Nex", Kind::Button, 272, 320, 105, 33, Face::MsSansSerif, 9.75, true, none, none, centred,
     false, false, false, "Check the answer"},
    {"Start", Kind::Button, 416, 320, 97, 33, Face::MsSansSerif, 9.75, true, none, none, centred,
     false, false, false, "Start a series"},
    {"Solution", Kind::Button, 512, 320, 97, 33, Face::MsSansSerif, 9.75, true, none, none, centred,
     false, false, false, "Show the solution"},
    {"Command9", Kind::Button, 0, 360, 89, 33, Face::MsSansSerif, 9.75, true, none, none, centred,
     false, false, false, "Show or hide the character list"},
    // The character list lies over the Char button's last column and the
    // status line's top row, so that its border shows whole.
    {"Label5", Kind::Label, 88, 368, 521, 25, Face::MsSerif, 12, true, black, white, centred, true,
     false, true, "Character list"},
};

// Focus order of the controls that take the focus.
constexpr const char *focusOrder[] = {
    "Start", "Text2", "Text1", "Nex", "Command9", "Solution", "Text4", "Combo1", "Text5", "Text6",
};

// The small-letter half of the answer box's key substitution; the same in
// every language.
const QString characterListCaption = QStringLiteral(
    "á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )");

// A label with the thin black single border, whatever its text colour.
class BorderedLabel : public QLabel {
public:
    explicit BorderedLabel(QWidget *parent) : QLabel(parent) { setContentsMargins(1, 1, 1, 1); }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        QPainter painter(this);
        // The border lies on whole device pixels, equally wide on every side
        // at every scale: a line one pixel wide in the label's own
        // coordinates falls between device pixels at a scale of 1.25 or 1.5,
        // where it loses an edge or leaves the background showing outside it.
        // Drawn in device coordinates, on the device pixels its background
        // fills: the label's edges rounded to the nearest pixel boundary.
        const QTransform toDevice = painter.deviceTransform();
        const QRectF box = toDevice.mapRect(QRectF(rect()));
        const int left = qRound(box.left());
        const int top = qRound(box.top());
        const int width = qRound(box.right()) - left;
        const int height = qRound(box.bottom()) - top;
        const int line =
            qMax(1, qFloor(painter.device()->devicePixelRatioF() * layoutZoom(this) + 1e-6));
        painter.setWorldTransform(toDevice.inverted());
        painter.fillRect(left, top, width, line, Qt::black);
        painter.fillRect(left, top + height - line, width, line, Qt::black);
        painter.fillRect(left, top, line, height, Qt::black);
        painter.fillRect(left + width - line, top, line, height, Qt::black);
    }
};

QWidget *createWidget(const ControlLook &look, QWidget *client)
{
    switch (look.kind) {
    case Kind::Label:
    case Kind::Picture: {
        QLabel *label = look.border ? new BorderedLabel(client) : new QLabel(client);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(look.alignment | Qt::AlignTop);
        label->setWordWrap(look.wrap);
        label->setScaledContents(look.kind == Kind::Picture);
        return label;
    }
    case Kind::Box:
    case Kind::ReadOnlyBox:
    case Kind::Answer: {
        QLineEdit *box = look.kind == Kind::Answer ? new AnswerBox(client) : new QLineEdit(client);
        box->setAlignment(look.alignment);
        box->setReadOnly(look.kind == Kind::ReadOnlyBox);
        // A box reports its caret whenever it stands elsewhere than where it
        // was last reported, and at first it was reported nowhere. When Tab
        // brings the focus, the box selects its text before it reports the
        // focus; were that the box's first report, Orca would take the box
        // as told already and drop the focus, and a read-only box, whose
        // caret nothing else sets, would go unsaid on its first arrival. The
        // box reports its caret once now.
        box->setCursorPosition(box->cursorPosition());
        return box;
    }
    case Kind::Log: {
        auto *log = new QTextEdit(client);
        log->setReadOnly(true);
        log->setAcceptRichText(false);
        log->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        log->setFocusPolicy(Qt::StrongFocus);
        log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        log->setLineWrapMode(QTextEdit::WidgetWidth);
        QTextOption option = log->document()->defaultTextOption();
        option.setAlignment(look.alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        log->document()->setDefaultTextOption(option);
        // The log only grows and is read only: its appends keep no history
        // to undo.
        log->setUndoRedoEnabled(false);
        return log;
    }
    case Kind::List:
        return new RelationSetList(client);
    case Kind::Button: {
        auto *button = new QPushButton(client);
        // Enter presses the button that has the focus.
        button->setAutoDefault(true);
        return button;
    }
    }
    return nullptr;
}

void applyColours(QWidget *widget, const ControlLook &look)
{
    // Every control gets the whole palette, so that the theme of the desktop
    // shows nowhere; the layout's colours replace the roles they stand for in
    // every state. Labels draw on the window roles, boxes on the base and
    // text roles.
    const bool isLabel = look.kind == Kind::Label || look.kind == Kind::Picture;
    QPalette palette = designPalette();
    if (look.text != none)
        setInEveryState(palette, isLabel ? QPalette::WindowText : QPalette::Text,
                        QColor::fromRgb(look.text));
    if (look.background != none) {
        setInEveryState(palette, isLabel ? QPalette::Window : QPalette::Base,
                        QColor::fromRgb(look.background));
        widget->setAutoFillBackground(isLabel);
    }
    widget->setPalette(palette);
}

}  // namespace

void fitHeightToText(QLabel *label, int room)
{
    fitLabelText(label, QSize(label->contentsRect().width(), room));
    label->resize(label->width(), qMin(room, label->heightForWidth(label->width())));
}

void fitFontToWidth(QLabel *label) { fitLabelText(label, visibleRoom(label)); }

void placeControls(QWidget *client, qreal zoom)
{
    client->setFixedSize(zoomed(clientWidth, zoom), zoomed(clientHeight, zoom));
    for (const ControlLook &look : controls) {
        auto *widget =
            client->findChild<QWidget *>(QLatin1String(look.name), Qt::FindDirectChildrenOnly);
        if (!widget)
            continue;
        widget->setGeometry(zoomed(QRect(look.x, look.y, look.width, look.height), zoom));
        const QFont font = uiFont(look.face, look.points * zoom, look.bold);
        if (auto *label = qobject_cast<QLabel *>(widget))
            setLayoutFont(label, font, zoom);
        else
            widget->setFont(font);
    }
    // The right-aligned captions end where the next box begins. At a
    // fractional scale their edge falls inside a device pixel that the label
    // does not paint, and a last letter drawn up to it loses that column:
    // there the text ends one pixel short of the edge.
    // Where the edge lies on a device pixel's border, nothing is lost.
    const qreal deviceZoom = client->devicePixelRatioF() * zoom;
    const int shortOfEdge = deviceZoom == qFloor(deviceZoom) ? 0 : qMax(1, zoomed(1, zoom));
    for (const char *caption : {"Label7", "Label8"}) {
        if (auto *label =
                client->findChild<QLabel *>(QLatin1String(caption), Qt::FindDirectChildrenOnly))
            label->setContentsMargins(0, 0, shortOfEdge, 0);
    }
    // The status line's hints keep to the part of it that shows: below the
    // Char button's bottom row, inside the client area.
    if (auto *status =
            client->findChild<QLabel *>(QStringLiteral("Label1"), Qt::FindDirectChildrenOnly))
        status->setContentsMargins(0, zoomed(1, zoom), zoomed(2, zoom), zoomed(3, zoom));
}

void loadLayoutFonts(const QDeadlineTimer &until)
{
    // A widget's font is the one it is given, completed from the
    // application's; measuring it loads the font as the widget will.
    const auto load = [&until](const QFont &font) {
        if (!until.hasExpired())
            QFontMetrics(font).height();
    };
    const QFont application = QApplication::font();
    load(application);
    for (const ControlLook &look : controls) {
        if (look.kind != Kind::Picture)
            load(uiFont(look.face, look.points, look.bold).resolve(application));
    }
}

void paintClientBackground(QWidget *client)
{
    client->setAutoFillBackground(true);
    QPalette palette = designPalette();
    setInEveryState(palette, QPalette::Window, QColor::fromRgb(windowBackground));
    client->setPalette(palette);
}

MainControls buildControls(QWidget *client)
{
    // The controls by the names of their table rows, as they are created.
    QHash<QByteArray, QWidget *> created;
    for (const ControlLook &look : controls) {
        QWidget *widget = createWidget(look, client);
        created.insert(QByteArray(look.name), widget);
        widget->setObjectName(QLatin1String(look.name));
        applyColours(widget, look);
        if (look.kind == Kind::Label || look.kind == Kind::Picture || look.kind == Kind::Button)
            widget->setAccessibleDescription(QLatin1String(look.role));
        else
            widget->setAccessibleName(QLatin1String(look.role));
        if (look.hidden)
            widget->hide();
    }

    auto find = [&created](const char *name) { return created.value(QByteArray(name)); };
    for (std::size_t i = 1; i < std::size(focusOrder); ++i)
        QWidget::setTabOrder(find(focusOrder[i - 1]), find(focusOrder[i]));

    MainControls c;
    c.statusLine = qobject_cast<QLabel *>(find("Label1"));
    c.instruction = qobject_cast<QLabel *>(find("Label2"));
    c.noun = qobject_cast<QLabel *>(find("Label3"));
    c.relationSetCaption = qobject_cast<QLabel *>(find("Label4"));
    c.characterList = qobject_cast<QLabel *>(find("Label5"));
    c.pronoun = qobject_cast<QLabel *>(find("Label6"));
    c.questionNumberCaption = qobject_cast<QLabel *>(find("Label7"));
    c.scoreCaption = qobject_cast<QLabel *>(find("Label8"));
    c.picture = qobject_cast<QLabel *>(find("Image1"));
    c.answer = qobject_cast<AnswerBox *>(find("Text1"));
    c.scoreCount = qobject_cast<QLineEdit *>(find("Text2"));
    c.log = qobject_cast<QTextEdit *>(find("Text4"));
    c.scorePercent = qobject_cast<QLineEdit *>(find("Text5"));
    c.questionNumber = qobject_cast<QLineEdit *>(find("Text6"));
    c.relationSets = qobject_cast<RelationSetList *>(find("Combo1"));
    c.start = qobject_cast<QPushButton *>(find("Start"));
    c.next = qobject_cast<QPushButton *>(find("Nex"));
    c.solution = qobject_cast<QPushButton *>(find("Solution"));
    c.characterButton = qobject_cast<QPushButton *>(find("Command9"));

    // The state of the layout: captions from the design, Next disabled and
    // the default button, the character list hidden.
    c.instruction->setText(QStringLiteral("Label2"));
    c.relationSets->setEditText(QStringLiteral("Combo1"));
    c.characterList->setText(characterListCaption);
    c.next->setEnabled(false);
    c.next->setDefault(true);
    // Next holds the default role itself while a series runs. As an
    // auto-default button it would give the role up whenever it lost the
    // focus, after a click on it for one; Enter on it presses it all the same.
    c.next->setAutoDefault(false);
    // Every key re-lays out the whole line of a box, and at Qt's default
    // limit of 32,767 characters a long paste of mixed scripts makes each
    // later key take a noticeable fraction of a second. Ten times the longest
    // phrase of the drill is room enough; a longer paste is cut to it.
    constexpr int typedTextLimit = 500;
    for (QLineEdit *box :
         {static_cast<QLineEdit *>(c.answer), c.questionNumber, c.relationSets->lineEdit()})
        box->setMaxLength(typedTextLimit);
    return c;
}

MainMenus buildMenus(QMenuBar *bar)
{
    // The menus are windows of their own, which take no palette from the
    // main window: they are given the window's colours themselves.
    bar->setPalette(designPalette());
    auto menu = [](QMenu *menu, const char *name) {
        menu->setObjectName(QLatin1String(name));
        menu->setPalette(designPalette());
        return menu;
    };
    auto action = [](QMenu *menu, const char *name, bool checkable = false) {
        QAction *item = menu->addAction(QString());
        item->setObjectName(QLatin1String(name));
        item->setCheckable(checkable);
        return item;
    };

    MainMenus m;
    m.file = menu(bar->addMenu(QString()), "mnuFile");
    m.practise = action(m.file, "mnuPractise");
    m.practise->setEnabled(false);  // until a series has had mistakes
    m.exit = action(m.file, "mnuExit");
    m.options = menu(bar->addMenu(QString()), "mnuOptions");
    m.languageMenu = menu(m.options->addMenu(QString()), "mnuDialog");
    // One item per row of the language table, lang0, lang1 ..., in its
    // order; the English one carries the check mark of the start language.
    for (std::size_t i = 0; i < m.languages.size(); ++i) {
        m.languages[i] = action(m.languageMenu, qPrintable(QStringLiteral("lang%1").arg(i)), true);
        m.languages[i]->setChecked(dialogueLanguages[i].language == english);
    }
    m.onTop = action(m.options, "mnuOntop", true);
    m.explain = action(m.options, "mnuExplain", true);
    m.speak = action(m.options, "mnuSpeak", true);
    m.sayAgain = action(m.options, "mnuSayAgain");
    m.sayAgain->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // Both wait for the voice, which comes after the window has painted.
    m.speak->setEnabled(false);
    m.sayAgain->setEnabled(false);
    m.help = menu(bar->addMenu(QString()), "mnuHelp");
    m.howTo = action(m.help, "mnuhowto");
    m.about = action(m.help, "mnuAbout");
    return m;
}

}  // namespace talven
