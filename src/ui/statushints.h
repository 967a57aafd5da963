#pragma once

#include <QHash>
#include <QObject>

#include <initializer_list>

#include "lang/catalogue.h"

class QLabel;
class QWidget;

namespace talven {

// The status line: mouse movement over a control of the hint table
// writes that control's hint, in the language of that moment, into the line;
// movement over the window background empties it; movement over any other
// control leaves it as it is. Disabled controls of the table show their
// hint too, so the learner can find out what a greyed button is for.
class StatusHints : public QObject {
    Q_OBJECT
public:
    struct Hint {
        QWidget *control;  // a direct child of the background
        TextKey hint;
    };

    // `background` is the window's client area, whose direct children are
    // the controls; `hints` names the controls that explain themselves.
    StatusHints(QWidget *background, QLabel *statusLine, const TextCatalogue &catalogue,
                std::initializer_list<Hint> hints);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QWidget *widget);
    void show(const QString &text);

    QWidget *background_;
    QLabel *statusLine_;
    const TextCatalogue &catalogue_;
    QHash<const QObject *, TextKey> hintOf_;  // the controls of the hint table
};

}  // namespace talven
