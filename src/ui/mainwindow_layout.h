#pragma once

#include <array>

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
constexpr int pictureWidth = 74;  // Image1: a relation picture is stretched to this box
constexpr int pictureHeight = 51;

// The controls of the main window by role. Each carries its control name
// ("Text1", "Nex", ...) as its object name.
struct MainControls {
    QLabel *statusLine = nullptr;             // Label1
    QLabel *instruction = nullptr;            // Label2
    QLabel *noun = nullptr;                   // Label3
    QLabel *relationSetCaption = nullptr;     // Label4
    QLabel *characterList = nullptr;          // Label5
    QLabel *pronoun = nullptr;                // Label6
    QLabel *questionNumberCaption = nullptr;  // Label7
    QLabel *scoreCaption = nullptr;           // Label8
    QLabel *picture = nullptr;                // Image1
    AnswerBox *answer = nullptr;              // Text1
    QLineEdit *scoreCount = nullptr;          // Text2
    QTextEdit *log = nullptr;                 // Text4
    QLineEdit *scorePercent = nullptr;        // Text5
    QLineEdit *questionNumber = nullptr;      // Text6
    RelationSetList *relationSets = nullptr;  // Combo1
    QPushButton *start = nullptr;             // Start
    QPushButton *next = nullptr;              // Nex
    QPushButton *solution = nullptr;          // Solution
    QPushButton *characterButton = nullptr;   // Command9
};

// Creates the controls in `client` at their places, with their look, their
// state of the layout and the focus order.
MainControls buildControls(QWidget *client);

struct MainMenus {
    QMenu *file = nullptr;                 // mnuFile
    QMenu *options = nullptr;              // mnuOptions
    QMenu *dialog = nullptr;               // mnuDialog
    QMenu *help = nullptr;                 // mnuHelp
    QAction *exit = nullptr;               // mnuExit
    std::array<QAction *, 3> languages{};  // lang0-lang2
    QAction *onTop = nullptr;              // mnuOntop
    QAction *howTo = nullptr;              // mnuhowto
    QAction *about = nullptr;              // mnuAbout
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
