#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

class QLabel;
class QWidget;

namespace talven {

class TextCatalogue;
struct MainControls;

// Installs, once, the accessible interfaces of the widgets that carry a role
// of their own (setAccessibleRole), and of every one-line box: its text is
// one run of attributes from its first character to its last (Qt's own
// reports an empty run at each offset, and a screen reader reading the line
// run by run drops the last character), and a read-only box is reported
// read-only. Call it before any window is created.
void installAccessibleRoles();

// `widget` is exposed to screen readers with `role` in place of the one Qt
// gives its class: a window as a dialog, a picture that opens a message as
// a push button (pressed by a key press of Space), a label as a
// notification. Call it right after the widget is created, before a screen
// reader first asks for it.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

// The text of `widget` (a label, a one-line box or a text box) is in
// `language` (a language code such as "hu"), whatever the dialogue language:
// its accessible text reports it as the attribute `language` over the whole
// text, so that a screen reader that changes voice by language reads it in a
// voice of that language. Its name and description stay in the dialogue
// language. An interface made for the widget before is made again.
void setTextLanguage(QWidget *widget, const QString &language);

// Tells a screen reader a text at once while the focus stays where it is:
// a notification out of sight whose text is set while it is hidden and then
// shown. What is announced during one step of the program is joined and
// told after the step, once its focus moves are done, so that one utterance
// does not cut off the other.
class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget *window);

    void announce(const QString &text);
    // The text last told; empty before the first.
    QString lastAnnouncement() const;

private:
    void tell();

    QLabel *notification_;
    QString pending_;
};

// The spoken names and descriptions of the main window's controls in the
// catalogue's language, and the captions tied to their boxes. `item` is
// the current item in words (empty while none is set), `relation` the
// relation whose picture is shown (-1 for none).
void nameControls(const MainControls &controls, const TextCatalogue &catalogue, const QString &item,
                  int relation);

// The answer box's description: the current item in words, or the answer
// box's hint while no item is set.
void describeAnswer(QWidget *answer, const TextCatalogue &catalogue, const QString &item);

}  // namespace talven
