#pragma once

#include <QString>

namespace talven {

// What the series needs of the main window. One call per visible change, in
// the order the series makes them, so a recording view can check the order.
class SeriesView {
public:
    virtual ~SeriesView() = default;

    virtual void showQuestionNumber(const QString &text) = 0;  // Text6
    virtual void showRelationPicture(int relation) = 0;        // Image1; -1 clears it
    virtual void showNoun(const QString &text) = 0;            // Label3
    virtual void showPronoun(const QString &text) = 0;         // Label6
    virtual QString answerText() const = 0;                    // Text1
    virtual void setAnswerText(const QString &text) = 0;       // Text1
    virtual void showLog(const QString &text) = 0;             // Text4, whole text
    virtual void showScore(const QString &count, const QString &percent) = 0;  // Text2, Text5
    virtual void setStartEnabled(bool enabled) = 0;                            // Start
    virtual void setNextEnabled(bool enabled) = 0;                             // Nex
    virtual void setNextDefault(bool isDefault) = 0;           // Nex as default button
    virtual void setRelationSetListEnabled(bool enabled) = 0;  // Combo1
    virtual void focusAnswer() = 0;                            // Text1
    virtual void focusStart() = 0;                             // Start
};

}  // namespace talven
