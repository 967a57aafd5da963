#pragma once

#include <QDeadlineTimer>
#include <QtGlobal>

#include <array>

#include "lang/languages.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTextEdit;
class QWidget;

namespace talven {

class AnswerBox;
class RelationSetList;

// The size of the main window's client area, below the menu bar.
constexpr int clientWidth = 615;
constexpr int clientHeight = 422;
constexpr int pictureWidth = 74;  // a relation picture is stretched to this box
constexpr int pictureHeight = 51;

// The controls of the main window by role. Each carries its control name
// ("Text1", "Nex", ...) as its object name; docs/names.md maps the two.
struct MainControls {
    QLabel *statusLine = nullptr;
    QLabel *instruction = nullptr;
    QLabel *noun = nullptr;
    QLabel *relationSetCaption = nullptr;
    QLabel *characterList = nullptr;
    QLabel *pronoun = nullptr;
    QLabel *questionNumberCaption = nullptr;
    QLabel *scoreCaption = nullptr;
    QLabel *picture = nullptr;
    AnswerBox *answer = nullptr;
    QLineEdit *scoreCount = nullptr;
    QTextEdit *log = nullptr;
    QLineEdit *scorePercent = nullptr;
    QLineEdit *questionNumber = nullptr;
    RelationSetList *relationSets = nullptr;
    QPushButton *start = nullptr;
    QPushButton *next = nullptr;
    QPushButton *solution = nullptr;
    QPushButton *characterButton = nullptr;
};

// Loads the fonts that the layout's controls and the menu bar take at zoom 1
// into this thread's font cache, one after the other, until `until` has
// expired: building the window then finds those fonts there. The program
// does it while the splash waits for its time to end.
void loadLayoutFonts(const QDeadlineTimer &until);

// Gives the client area the layout's background colour.
void paintClientBackground(QWidget *client);

// Creates the controls in `client` with their look, their state of the
// layout and the focus order; placeControls() puts them in their places.
MainControls buildControls(QWidget *client);

// Places the controls of `client` and gives them their fonts, every length
// of the layout multiplied by `zoom`; sizes the client area to match. The
// texts are fitted to their boxes afterwards.
void placeControls(QWidget *client, qreal zoom);

// The menus and their items by role, named like the controls.
struct MainMenus {
    QMenu *file = nullptr;
    QMenu *options = nullptr;
    QMenu *languageMenu = nullptr;
    QMenu *help = nullptr;
    QAction *practise = nullptr;  // a practice series of the last series' mistakes
    QAction *exit = nullptr;
    std::array<QAction *, dialogueLanguages.size()> languages{};  // the language table's rows
    QAction *onTop = nullptr;
    QAction *explain = nullptr;   // the explanation of a wrong answer, on or off
    QAction *speak = nullptr;     // the phrases said aloud, on or off
    QAction *sayAgain = nullptr;  // the last phrase said once more, with its shortcut
    QAction *howTo = nullptr;
    QAction *about = nullptr;
};

// Creates the menus in `bar`; their captions come from the layout captions.
MainMenus buildMenus(QMenuBar *bar);

// Label2 keeps its width and grows or shrinks downwards to fit its text, up
// to `room` pixels; a text that needs more is drawn in a smaller size of its
// font until it fits.
void fitHeightToText(QLabel *label, int room);
// A caption that does not fit the part of its fixed box that the window
// shows is drawn in a smaller size of its font until it fits, rather than
// being cut off.
void fitFontToWidth(QLabel *label);

}  // namespace talven
