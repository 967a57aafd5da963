#pragma once

#include <QString>

namespace talven {

// What the series needs of the main window (docs/names.md names the control
// behind each call). One call per visible change, in the order the series
// makes them, so a recording view can check the order.
class SeriesView {
public:
    virtual ~SeriesView() = default;

    virtual void showQuestionNumber(const QString &text) = 0;
    virtual void showRelationPicture(int relation) = 0;  // -1 clears it
    virtual void showNoun(const QString &text) = 0;
    virtual void showPronoun(const QString &text) = 0;
    virtual void setAnswerText(const QString &text) = 0;
    // The whole log, as at the start of a series.
    virtual void showLog(const QString &text) = 0;
    // The entry of the item just finished, added at the end of the log as
    // it stands.
    virtual void appendToLog(const QString &entry) = 0;
    virtual void showScore(const QString &count, const QString &percent) = 0;
    virtual void setStartEnabled(bool enabled) = 0;
    virtual void setNextEnabled(bool enabled) = 0;
    virtual void setNextDefault(bool isDefault) = 0;
    virtual void setRelationSetListEnabled(bool enabled) = 0;
    virtual void focusAnswer() = 0;
    virtual void focusStart() = 0;
    // Tells a screen reader `text` at once, without moving the focus.
    virtual void announce(const QString &text) = 0;
    // The item in words, kept with the answer box for a screen reader to
    // repeat; empty while no item is set.
    virtual void describeItem(const QString &text) = 0;
};

}  // namespace talven
