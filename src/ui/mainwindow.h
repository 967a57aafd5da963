#pragma once

#include <QMainWindow>
#include <QTextCursor>

#include "content/randomsource.h"
#include "lang/catalogue.h"
#include "lang/language.h"
#include "series/notifier.h"
#include "series/series.h"
#include "series/seriesview.h"
#include "ui/accessibility.h"
#include "ui/mainwindow_layout.h"
#include "ui/qttexts.h"

class QTimer;

namespace talven {

class ScreenZoom;
class SpeechOutput;

// The main exercise window. It builds and shows; the series
// decides. The catalogue, the notifier and the random source are handed in
// so that tests can drive the real window without a modal box blocking it.
class MainWindow : public QMainWindow, private SeriesView, private CaptionTarget {
    Q_OBJECT
public:
    // When the window is shown. The program shows it while its controls
    // are built: with its frame, caption, place and size settled first, the
    // window manager maps it meanwhile, and the first paint, which waits for
    // the controls, comes that much sooner. Otherwise it stays hidden until
    // show() is called.
    enum class Showing { Later, WhileBuilding };

    MainWindow(TextCatalogue &catalogue, Notifier &notifier, RandomSource &random,
               Showing showing = Showing::Later, QWidget *parent = nullptr);
    ~MainWindow() override;
    Q_DISABLE_COPY_MOVE(MainWindow)

    const Series &series() const { return series_; }
    const LanguageSelection &languageSelection() const { return language_; }
    // Whether the window asks to stay above all other windows.
    bool isOnTop() const { return onTop_; }
    // The zoom the layout is drawn at: 1 where the window fits its screen.
    qreal zoom() const;
    // What a screen reader was last told without a focus move.
    QString lastAnnouncement() const { return announcer_->lastAnnouncement(); }
    // The voice that says the phrases, started once the window has painted;
    // without one the speech items stay disabled. Call it before the window
    // is shown.
    void speakThrough(SpeechOutput *speech);

public slots:
    void toggleCharacterList();
    void toggleAlwaysOnTop();
    void toggleExplainMistakes();
    void toggleSpeakAnswers();
    void sayAgain();
    // A practice series of what went wrong in the last series.
    void practiseMistakes();
    void exitProgram();
    void showHowTo();
    void requestAbout();
    void chooseLanguage(int index);

signals:
    // The About item: the owner opens (or shows again) the About window.
    void aboutRequested();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFrame();
    void buildClientControls();
    void connectControls();
    void applyZoom(qreal zoom);
    void setUpFrameAtStart();
    void setUpControlsAtStart();
    void scrollLogToEnd();
    void finishLog();  // lays out the entries added, and scrolls to them
    void relationSetChosen(int selectedIndex);
    void nameControlsAgain();  // the spoken names in the language of the catalogue
    void drawPictureAhead();
    void speechStatusChanged();
    void showSpeechHint();
    void tellHeldAnnouncements();

    // SeriesView
    void showQuestionNumber(const QString &text) override;
    void showRelationPicture(int relation) override;
    void showNoun(const QString &text) override;
    void showPronoun(const QString &text) override;
    void setAnswerText(const QString &text) override;
    void showLog(const QString &text) override;
    void appendToLog(const QString &entry) override;
    void showScore(const QString &count, const QString &percent) override;
    void setStartEnabled(bool enabled) override;
    void setNextEnabled(bool enabled) override;
    void setNextDefault(bool isDefault) override;
    void setRelationSetListEnabled(bool enabled) override;
    void focusAnswer() override;
    void focusStart() override;
    void announce(const QString &text) override;
    void describeItem(const QString &text) override;

    // CaptionTarget
    void setCaption(CaptionSlot slot, const QString &text) override;
    void setWindowCaption(const QString &text) override;
    void fillRelationSetList(const QStringList &entries, const QString &prompt) override;
    void setLanguageItemCaption(int index, const QString &text) override;
    void checkLanguageItem(int index) override;

    TextCatalogue &catalogue_;
    Notifier &notifier_;
    LanguageSelection language_;
    QtTexts qtTexts_;  // Qt's own texts in the dialogue language
    Series series_;
    MainControls controls_;
    MainMenus menus_;
    ScreenZoom *zoom_ = nullptr;
    int menuBarDesignHeight_ = 0;  // the menu bar's height at zoom 1
    Announcer *announcer_ = nullptr;
    QString instruction_;      // the instruction, kept until its label is built
    QString itemInWords_;      // the current item as the answer box describes it
    int shownRelation_ = -1;   // the relation whose picture is shown
    bool onTop_ = false;       // the window asks to stay above all others
    bool nextDefault_ = true;  // Next is the default button

    QTextCursor logEnd_;       // the end of the log, while entries wait for their layout
    bool logPending_ = false;  // entries are added and wait for their layout

    // The relation pictures are drawn ahead, one at a time while the program
    // waits for the learner, from the first picture's paint on, so that no
    // item waits for its picture to be drawn the first time it comes.
    QTimer *picturesAhead_ = nullptr;
    int nextPictureAhead_ = 0;       // the next relation to draw ahead
    QSize picturesAheadSize_;        // the size they are drawn ahead at
    bool picturesAheadDue_ = false;  // start at the picture's next paint

    SpeechOutput *speech_ = nullptr;
    bool speechDue_ = false;         // the voice starts after the next paint
    QStringList heldAnnouncements_;  // told once the phrase said has begun
};

}  // namespace talven
