#pragma once

#include <QLineEdit>

namespace talven {

// The answer box. Each typed character goes through the key
// substitution before the box receives it, so that the accented letters can
// be typed on an English keyboard; pasted text is taken as it is. Whenever
// the box receives the focus, by a click, the tab key or the program, the
// caret stands after the last character with nothing selected, so that
// typing continues the text.
class AnswerBox : public QLineEdit {
    Q_OBJECT
public:
    explicit AnswerBox(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void caretToEnd();

    // A click that gives the box the focus places the caret itself, after
    // the focus has arrived; the press must be undone too.
    bool caretToEndOnPress_ = false;
};

}  // namespace talven
