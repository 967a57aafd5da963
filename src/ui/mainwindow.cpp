#include "ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmapCache>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <initializer_list>
#include <utility>

#include "content/relations.h"
#include "lang/spoken.h"
#include "ui/answerbox.h"
#include "ui/centre.h"
#include "ui/ontop.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/relationsetlist.h"
#include "ui/speech.h"
#include "ui/statushints.h"
#include "ui/style.h"
#include "ui/textfit.h"
#include "ui/windowsystem.h"
#include "ui/zoom.h"

namespace talven {

namespace {

// The captions the window carries from its layout until the first language
// choice; the instruction shows its control name until the start-up texts.
// The menus' captions come first: the menu bar's height, and with it the
// window's, depends on them before the window is shown.
struct LayoutCaption {
    CaptionSlot slot;
    const char *text;
};

// The pixels the zoomed menu bar may take beyond its share of the zoomed
// window, from the rounding of its items' heights.
constexpr int menuBarRounding = 2;

// The voice starts this long after the window's first paint: nothing of it
// competes with the window's first moments, and a learner needs it only
// once an item has been answered.
constexpr int speechStartDelayMs = 1000;

using S = CaptionSlot;
constexpr LayoutCaption controlCaptions[] = {
    {S::StartButton, "&Start"},
    {S::NextButton, "&Next"},
    {S::SolutionButton, "So&lution"},
    {S::RelationSetCaption, "Adverbials:"},
    {S::QuestionNumberCaption, "Question number: "},
    {S::ScoreCaption, "Score: "},
};
constexpr LayoutCaption menuCaptions[] = {
    {S::FileMenu, "&File"},
    {S::ExitItem, "&Exit"},
    {S::OptionsMenu, "&Options"},
    {S::LanguageMenu, "&Dialogue language"},
    {S::OnTopItem, "On&Top"},
    {S::ExplainItem, "&Explain mistakes"},
    {S::PractiseItem, "&Practise my mistakes"},
    {S::SpeakItem, "&Speak answers"},
    {S::SayAgainItem, "Say &again"},
    {S::HelpMenu, "&Help"},
    {S::HowToItem, "&How to..."},
    {S::AboutItem, "&About"},
};

// Where each caption slot's text goes: the control, menu or menu item, and
// its property that takes the text; a caption label is then fitted to its
// box. One row a slot, in the slots' order.
enum class Fit { None, Width, Height };
template <auto member>
QObject *control(const MainControls &controls, const MainMenus & /*menus*/)
{
    return controls.*member;
}
template <auto member>
QObject *menu(const MainControls & /*controls*/, const MainMenus &menus)
{
    return menus.*member;
}
struct CaptionPlace {
    CaptionSlot slot{};
    QObject *(*object)(const MainControls &, const MainMenus &) = nullptr;
    const char *property = nullptr;
    Fit fit = Fit::None;
};
constexpr CaptionPlace captionPlaces[] = {
    {S::StartButton, control<&MainControls::start>, "text"},
    {S::NextButton, control<&MainControls::next>, "text"},
    {S::SolutionButton, control<&MainControls::solution>, "text"},
    {S::Instruction, control<&MainControls::instruction>, "text", Fit::Height},
    {S::FileMenu, menu<&MainMenus::file>, "title"},
    {S::ExitItem, menu<&MainMenus::exit>, "text"},
    {S::OptionsMenu, menu<&MainMenus::options>, "title"},
    {S::HelpMenu, menu<&MainMenus::help>, "title"},
    {S::LanguageMenu, menu<&MainMenus::languageMenu>, "title"},
    {S::OnTopItem, menu<&MainMenus::onTop>, "text"},
    {S::HowToItem, menu<&MainMenus::howTo>, "text"},
    {S::AboutItem, menu<&MainMenus::about>, "text"},
    {S::RelationSetCaption, control<&MainControls::relationSetCaption>, "text", Fit::Width},
    {S::QuestionNumberCaption, control<&MainControls::questionNumberCaption>, "text", Fit::Width},
    {S::ScoreCaption, control<&MainControls::scoreCaption>, "text", Fit::Width},
    {S::ExplainItem, menu<&MainMenus::explain>, "text"},
    {S::PractiseItem, menu<&MainMenus::practise>, "text"},
    {S::SpeakItem, menu<&MainMenus::speak>, "text"},
    {S::SayAgainItem, menu<&MainMenus::sayAgain>, "text"},
};
constexpr bool onePlaceEachSlot()
{
    int i = 0;
    for (const CaptionPlace &place : captionPlaces) {
        if (place.slot != static_cast<CaptionSlot>(i++))
            return false;
    }
    return i == captionSlotCount;
}
static_assert(onePlaceEachSlot(), "captionPlaces has one row for each caption slot, in order");

}  // namespace

MainWindow::MainWindow(TextCatalogue &catalogue, Notifier &notifier, RandomSource &random,
                       Showing showing, QWidget *parent)
    : QMainWindow(parent),
      catalogue_(catalogue),
      notifier_(notifier),
      language_(catalogue),
      series_(*this, notifier, catalogue, random),
      announcer_(new Announcer(this)),
      picturesAhead_(new QTimer(this))
{
    // Before any control exists, so that a screen reader gets the program's
    // own interfaces from the first.
    installAccessibleRoles();
    setObjectName(QStringLiteral("gyakorlat"));
    // A window of fixed size offers no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    buildFrame();
    setUpFrameAtStart();
    if (showing == Showing::WhileBuilding)
        show();
    buildClientControls();
    connectControls();
    setUpControlsAtStart();
}

void MainWindow::buildFrame()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    paintClientBackground(client);
    // Where a compositor gives the window more room than the layout takes
    // (a tile, a full screen), the window's own background fills the rest.
    QPalette windowPalette = designPalette();
    setInEveryState(windowPalette, QPalette::Window, client->palette().color(QPalette::Window));
    setPalette(windowPalette);
    menus_ = buildMenus(menuBar());
    for (const LayoutCaption &caption : menuCaptions)
        MainWindow::setCaption(caption.slot, QString::fromUtf8(caption.text));  // no dispatch here
    // Before the first choice each language item is named in its own language.
    for (std::size_t i = 0; i < dialogueLanguages.size(); ++i) {
        const DialogueLanguage &row = dialogueLanguages[i];
        MainWindow::setLanguageItemCaption(int(i), translatedText(row.language, row.captionId));
    }
    setWindowIcon(talven::windowIcon());  // not QWidget::windowIcon()
    // The layout is fixed: the client area keeps its size below the menu bar,
    // at the zoom that fits the screen. The menu bar is zoomed with it, from
    // its height in the system's font.
    menuBarDesignHeight_ = menuBar()->heightForWidth(clientWidth);
    applyZoom(1.0);
    keepFixedSize(this);
    zoom_ = new ScreenZoom(
        this, QSize(clientWidth, clientHeight + menuBarDesignHeight_),
        [] { return menuBarRounding; }, [this](qreal zoom) { applyZoom(zoom); });
}

void MainWindow::buildClientControls()
{
    QWidget *client = centralWidget();
    controls_ = buildControls(client);
    // The controls take their places at the window's zoom.
    applyZoom(zoom());
    for (const LayoutCaption &caption : controlCaptions)
        MainWindow::setCaption(caption.slot, QString::fromUtf8(caption.text));  // no dispatch here
    // The character button's caption is the same in every language.
    controls_.characterButton->setText(QStringLiteral("&Char"));
    // The Hungarian texts are read in a Hungarian voice in every dialogue
    // language; their captions and hints in the dialogue's.
    const std::initializer_list<QWidget *> hungarianTexts = {controls_.noun, controls_.pronoun,
                                                             controls_.answer, controls_.log};
    for (QWidget *hungarian : hungarianTexts)
        setTextLanguage(hungarian, QStringLiteral("hu"));
    // The status-line hints belong to the client area, which deletes them.
    new StatusHints(client, controls_.statusLine, catalogue_,
                    {{controls_.start, TextKey::startHint},
                     {controls_.relationSetCaption, TextKey::relationSetHint},
                     {controls_.picture, TextKey::relationHint},
                     {controls_.pronoun, TextKey::pronounHint},
                     {controls_.answer, TextKey::answerHint},
                     {controls_.next, TextKey::nextHint},
                     {controls_.solution, TextKey::solutionHint},
                     {controls_.log, TextKey::logHint},
                     {controls_.characterButton, TextKey::charListHint}});
}

MainWindow::~MainWindow() = default;

void MainWindow::connectControls()
{
    connect(controls_.start, &QPushButton::clicked, this, [this] { series_.start(); });
    connect(controls_.next, &QPushButton::clicked, this,
            [this] { series_.checkAnswer(controls_.answer->text()); });
    connect(controls_.solution, &QPushButton::clicked, this, [this] { series_.showSolution(); });
    connect(controls_.characterButton, &QPushButton::clicked, this,
            &MainWindow::toggleCharacterList);
    connect(controls_.relationSets, &RelationSetList::chosen, this, &MainWindow::relationSetChosen);
    connect(controls_.relationSets, &RelationSetList::clickedWhileLocked, this,
            [this] { relationSetChosen(controls_.relationSets->currentIndex()); });
    connect(menus_.practise, &QAction::triggered, this, &MainWindow::practiseMistakes);
    connect(menus_.exit, &QAction::triggered, this, &MainWindow::exitProgram);
    connect(menus_.onTop, &QAction::triggered, this, &MainWindow::toggleAlwaysOnTop);
    connect(menus_.explain, &QAction::triggered, this, &MainWindow::toggleExplainMistakes);
    connect(menus_.speak, &QAction::triggered, this, &MainWindow::toggleSpeakAnswers);
    connect(menus_.sayAgain, &QAction::triggered, this, &MainWindow::sayAgain);
    // A disabled speech item tells what it lacks when the menu reaches it.
    connect(menus_.speak, &QAction::hovered, this, [this] {
        if (!menus_.speak->isEnabled() && speech_
            && speech_->status() == SpeechOutput::Status::Unavailable)
            showSpeechHint();
    });
    connect(menus_.howTo, &QAction::triggered, this, &MainWindow::showHowTo);
    connect(menus_.about, &QAction::triggered, this, &MainWindow::requestAbout);
    for (int i = 0; i < int(menus_.languages.size()); ++i)
        connect(menus_.languages[i], &QAction::triggered, this, [this, i] { chooseLanguage(i); });
    picturesAhead_->setSingleShot(true);
    picturesAhead_->setInterval(0);
    connect(picturesAhead_, &QTimer::timeout, this, &MainWindow::drawPictureAhead);
    controls_.picture->installEventFilter(this);
}

void MainWindow::setUpFrameAtStart()
{
    centre(this);
    if (programKeepsWindowsOnTop()) {
        toggleAlwaysOnTop();
    } else {
        // Where the window system keeps no window above the others, the item
        // would claim what it cannot do: it stays unchecked and disabled.
        menus_.onTop->setEnabled(false);
    }
    menus_.explain->setChecked(series_.explainsMistakes());
    // The instruction waits for its label; the caption is the window's own.
    language_.startupTexts(*this);
}

void MainWindow::setUpControlsAtStart()
{
    MainWindow::setCaption(CaptionSlot::Instruction, instruction_);  // no dispatch here
    language_.startupRelationSets(*this);
    nameControlsAgain();
    // Controls added to a window that is shown already are shown one by one;
    // those the layout hides stay hidden.
    if (isVisible()) {
        for (QWidget *control :
             centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!control->testAttribute(Qt::WA_WState_ExplicitShowHide))
                control->show();
        }
    }
    controls_.start->setFocus();
}

void MainWindow::applyZoom(qreal zoom)
{
    placeControls(centralWidget(), zoom);
    if (controls_.start) {
        for (QLabel *caption : {controls_.relationSetCaption, controls_.questionNumberCaption,
                                controls_.scoreCaption, controls_.characterList})
            fitFontToWidth(caption);
        fitHeightToText(controls_.instruction, controls_.log->y() - controls_.instruction->y());
        MainWindow::showRelationPicture(shownRelation_);  // no dispatch here
    }
    // The menu bar takes the part of the zoomed window above the client area,
    // with the system's font and the style's margins at the same zoom.
    QMenuBar *bar = menuBar();
    QFont barFont;
    if (zoom != 1.0) {
        barFont = QApplication::font(bar);
        if (barFont.pointSizeF() > 0)
            barFont.setPointSizeF(barFont.pointSizeF() * zoom);
        else
            barFont.setPixelSize(qMax(1, zoomed(barFont.pixelSize(), zoom)));
    }
    setStyleZoom(bar, zoom);
    bar->setFont(barFont);
    // Its items' rounded heights may take a pixel or two more than the
    // zoomed height: an item that does not fit would go behind the bar's
    // extension button.
    bar->setMinimumHeight(0);
    bar->setMaximumHeight(QWIDGETSIZE_MAX);
    const int barHeight =
        qMax(zoomed(clientHeight + menuBarDesignHeight_, zoom) - zoomed(clientHeight, zoom),
             bar->heightForWidth(centralWidget()->width()));
    bar->setFixedHeight(barHeight);
    setFixedSize(centralWidget()->width(), centralWidget()->height() + barHeight);
}

qreal MainWindow::zoom() const { return zoom_ ? zoom_->zoom() : 1.0; }

void MainWindow::toggleCharacterList()
{
    QLabel *list = controls_.characterList;
    list->setVisible(list->isHidden());
}

void MainWindow::toggleAlwaysOnTop()
{
    if (!programKeepsWindowsOnTop())
        return;
    onTop_ = !onTop_;
    setAlwaysOnTop(this, onTop_);
    // A checkable item has flipped its mark on the click already; the mark
    // shows the state of the window in any case.
    menus_.onTop->setChecked(onTop_);
}

void MainWindow::toggleExplainMistakes()
{
    series_.setExplainMistakes(!series_.explainsMistakes());
    menus_.explain->setChecked(series_.explainsMistakes());
}

void MainWindow::speakThrough(SpeechOutput *speech)
{
    if (speech_ || !speech)
        return;
    speech_ = speech;
    series_.speakThrough(speech);
    connect(speech, &SpeechOutput::statusChanged, this, &MainWindow::speechStatusChanged);
    connect(speech, &SpeechOutput::phraseUnderWay, this, &MainWindow::tellHeldAnnouncements);
    speechDue_ = true;
    speechStatusChanged();
}

void MainWindow::speechStatusChanged()
{
    const SpeechOutput::Status status = speech_->status();
    const bool ready = status == SpeechOutput::Status::Ready;
    // On at every start where there is a voice; off and disabled where
    // there is none.
    if (ready)
        series_.setSpeakAnswers(true);
    menus_.speak->setEnabled(ready);
    menus_.speak->setChecked(ready && series_.speaksAnswers());
    menus_.sayAgain->setEnabled(ready);
    if (status == SpeechOutput::Status::Unavailable) {
        showSpeechHint();
        tellHeldAnnouncements();
    }
}

namespace {

#ifdef Q_OS_WIN
constexpr SpokenKey speechHint = SpokenKey::speechMissingWindows;
#else
constexpr SpokenKey speechHint = SpokenKey::speechMissingLinux;
#endif

}  // namespace

void MainWindow::showSpeechHint()
{
    QLabel *line = controls_.statusLine;
    line->setText(spokenText(speechHint, catalogue_.language()));
    fitLabelText(line, visibleRoom(line));
}

void MainWindow::toggleSpeakAnswers()
{
    series_.setSpeakAnswers(!series_.speaksAnswers());
    menus_.speak->setChecked(series_.speaksAnswers());
}

void MainWindow::sayAgain() { series_.sayAgain(); }

void MainWindow::tellHeldAnnouncements()
{
    for (const QString &text : std::exchange(heldAnnouncements_, QStringList()))
        announcer_->announce(text);
}

void MainWindow::practiseMistakes() { series_.startPractice(); }

void MainWindow::exitProgram()
{
    // Ends the program at once: no window is asked to close.
    QCoreApplication::exit(0);
}

void MainWindow::showHowTo()
{
    notifier_.message(language_.howToText(), MessageIcon::Information,
                      catalogue_[TextKey::titleText]);
    focusAnswer();
}

void MainWindow::requestAbout() { emit aboutRequested(); }

void MainWindow::chooseLanguage(int index)
{
    // The hint that no voice was found, still on the status line, is said
    // again in the new language.
    const bool speechHintShown =
        !controls_.statusLine->text().isEmpty()
        && controls_.statusLine->text() == spokenText(speechHint, catalogue_.language());
    language_.chooseLanguage(index, *this);
    if (speechHintShown)
        showSpeechHint();
    qtTexts_.follow(language_.language());
    nameControlsAgain();
    series_.describeItemAgain();
}

void MainWindow::nameControlsAgain()
{
    nameControls(controls_, catalogue_, itemInWords_, shownRelation_);
}

void MainWindow::relationSetChosen(int selectedIndex) { series_.relationSetClicked(selectedIndex); }

void MainWindow::scrollLogToEnd()
{
    // The caret after the last character, and the newest entry in view.
    QTextEdit *log = controls_.log;
    log->moveCursor(QTextCursor::End);
    log->ensureCursorVisible();
    log->verticalScrollBar()->setValue(log->verticalScrollBar()->maximum());
}

bool MainWindow::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    // The window has drawn what waited to be drawn: the log's entry follows.
    if (event->type() == QEvent::UpdateRequest) {
        finishLog();
        if (speechDue_ && isVisible()) {
            speechDue_ = false;
            QTimer::singleShot(speechStartDelayMs, speech_, &SpeechOutput::start);
        }
    }
    return handled;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    series_.stop();
    QMainWindow::closeEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // A main window has no default button of its own: Enter that no control
    // took presses Next while it is the default button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && nextDefault_ && controls_.next->isEnabled()) {
        controls_.next->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Drawing ahead starts once the picture asked for is on the screen: the
    // timer's first turn comes after this paint has been flushed.
    if (watched == controls_.picture && event->type() == QEvent::Paint && picturesAheadDue_) {
        picturesAheadDue_ = false;
        picturesAhead_->start();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::drawPictureAhead()
{
    // One picture a turn, so that a key pressed meanwhile waits for one
    // picture at most. Those drawn already are found in the cache.
    const QSize size = controls_.picture->size();
    const qreal ratio = devicePixelRatioF();
    if (nextPictureAhead_ >= relationCount)
        return;
    relationPicture(nextPictureAhead_++, size, ratio);
    if (nextPictureAhead_ < relationCount)
        picturesAhead_->start();
}

// SeriesView

void MainWindow::showQuestionNumber(const QString &text)
{
    controls_.questionNumber->setText(text);
}

void MainWindow::showRelationPicture(int relation)
{
    QLabel *picture = controls_.picture;
    shownRelation_ = relationInfo(relation) ? relation : -1;
    picture->setAccessibleName(relationMeaning(shownRelation_, catalogue_.language()));
    if (shownRelation_ < 0) {
        picture->clear();
        return;
    }
    picture->setPixmap(relationPicture(relation, picture->size(), devicePixelRatioF()));
    // The others at this size, where they all fit in the pictures' cache
    // with room to spare: beyond it, drawing ahead would push out pictures
    // drawn already.
    const QSize device = picture->size() * devicePixelRatioF();
    const qint64 bytes = qint64(device.width()) * device.height() * 4 * relationCount;
    if (bytes <= qint64(QPixmapCache::cacheLimit()) * 1024 / 4
        && picture->size() != picturesAheadSize_) {
        picturesAheadSize_ = picture->size();
        nextPictureAhead_ = 0;
        picturesAheadDue_ = true;
    }
}

void MainWindow::showNoun(const QString &text) { controls_.noun->setText(text); }

void MainWindow::showPronoun(const QString &text) { controls_.pronoun->setText(text); }

void MainWindow::setAnswerText(const QString &text) { controls_.answer->setText(text); }

void MainWindow::showLog(const QString &text)
{
    finishLog();
    if (controls_.log->toPlainText() == text)
        return;
    controls_.log->setPlainText(text);
    scrollLogToEnd();
}

void MainWindow::appendToLog(const QString &entry)
{
    // Inserted after the last character, so that the log is not replaced
    // as setPlainText would. The log is one paragraph, laid out again as a
    // whole at each change: that layout and the scrolling wait, in an edit
    // block left open, until the window has drawn the rest of the step (the
    // next item), so that the item comes first. The text is the log's at
    // once.
    QTextDocument *document = controls_.log->document();
    if (!logPending_) {
        logEnd_ = QTextCursor(document);
        logEnd_.beginEditBlock();
        logEnd_.movePosition(QTextCursor::End);
        logPending_ = true;
    }
    logEnd_.insertText(entry);
    // The layout keeps the shaped text, which the caret's place and the
    // paint would otherwise shape again.
    document->lastBlock().layout()->setCacheEnabled(true);
    if (!isVisible())
        finishLog();  // no paint comes to wait for
}

void MainWindow::finishLog()
{
    if (!logPending_)
        return;
    logPending_ = false;
    logEnd_.endEditBlock();
    logEnd_ = QTextCursor();
    scrollLogToEnd();
}

void MainWindow::showScore(const QString &count, const QString &percent)
{
    // A box is drawn again only when its text changes: the percentage
    // stays while every answer is right.
    if (controls_.scoreCount->text() != count)
        controls_.scoreCount->setText(count);
    if (controls_.scorePercent->text() != percent)
        controls_.scorePercent->setText(percent);
}

void MainWindow::setStartEnabled(bool enabled)
{
    controls_.start->setEnabled(enabled);
    // Like Start, the practice item waits while a series runs; it needs a
    // series with mistakes before it.
    menus_.practise->setEnabled(enabled && series_.canPractise());
}

void MainWindow::setNextEnabled(bool enabled) { controls_.next->setEnabled(enabled); }

void MainWindow::setNextDefault(bool isDefault)
{
    nextDefault_ = isDefault;
    controls_.next->setDefault(isDefault);
}

void MainWindow::setRelationSetListEnabled(bool enabled)
{
    controls_.relationSets->setEnabled(enabled);
}

void MainWindow::focusAnswer() { controls_.answer->setFocus(Qt::OtherFocusReason); }

void MainWindow::focusStart() { controls_.start->setFocus(Qt::OtherFocusReason); }

void MainWindow::announce(const QString &text)
{
    // The phrase said aloud first, the screen reader's announcement after
    // it: once the phrase has begun, the screen reader's speech waits for it
    // in the speech server's queue rather than cutting it off.
    if (speech_ && speech_->isAboutToSpeak()) {
        heldAnnouncements_ << text;
        return;
    }
    announcer_->announce(text);
}

void MainWindow::describeItem(const QString &text)
{
    itemInWords_ = text;
    describeAnswer(controls_.answer, catalogue_, text);
}

// CaptionTarget

void MainWindow::setCaption(CaptionSlot slot, const QString &text)
{
    const CaptionPlace &place = captionPlaces[static_cast<int>(slot)];
    if (slot == CaptionSlot::Instruction)
        instruction_ = text;
    QObject *object = place.object(controls_, menus_);
    // The start-up texts come before the instruction's label: it takes the
    // instruction when it is built.
    if (!object)
        return;
    object->setProperty(place.property, text);
    switch (place.fit) {
    case Fit::None:
        break;
    case Fit::Width:
        fitFontToWidth(static_cast<QLabel *>(object));
        break;
    case Fit::Height:
        fitHeightToText(static_cast<QLabel *>(object),
                        controls_.log->y() - controls_.instruction->y());
        break;
    }
}

void MainWindow::setWindowCaption(const QString &text) { setWindowTitle(text); }

void MainWindow::fillRelationSetList(const QStringList &entries, const QString &prompt)
{
    controls_.relationSets->fill(entries, prompt);
}

void MainWindow::setLanguageItemCaption(int index, const QString &text)
{
    if (index >= 0 && index < int(menus_.languages.size()))
        menus_.languages[static_cast<std::size_t>(index)]->setText(text);
}

void MainWindow::checkLanguageItem(int index)
{
    for (int i = 0; i < int(menus_.languages.size()); ++i)
        menus_.languages[i]->setChecked(i == index);
}

}  // namespace talven
