#pragma once

// Test doubles for the seams of the series: a view that records every call
// and keeps the state of each widget, a notifier that records beeps and
// message boxes, and a speaker that records the phrases said. The two are independent, so window
// tests can take the notifier alone; the random source is scriptedrandom.h.

#include <deque>
#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

#include "series/notifier.h"
#include "series/seriesview.h"
#include "series/speaker.h"

namespace talven {

inline QString iconName(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QStringLiteral("Information");
    case MessageIcon::Exclamation:
        return QStringLiteral("Exclamation");
    case MessageIcon::Critical:
        return QStringLiteral("Critical");
    }
    return QStringLiteral("?");
}

// A marked line as the recorder writes it: each wrong part in brackets,
// "[]" where something is missing: "ebben a szob[a]ban", "ebben []szobában".
inline QString bracketed(const MarkedLine &line)
{
    QString text;
    qsizetype at = 0;
    for (const MarkedLine::Part &part : line.parts) {
        text += line.text.mid(at, part.from - at);
        text += u'[' + line.text.mid(part.from, part.length) + u']';
        at = part.from + part.length;
    }
    return text + line.text.mid(at);
}

// Records "beep", "message:<icon>:<title>:<text>" and
// "question:<title>:<text>". A marked message is recorded as a message
// whose text holds the marked line (bracketed) between empty lines, and its
// line is kept in `lines`. A question is answered from `answers`, No once
// they are used up. Given a list it writes into that one, so its lines
// interleave with another recorder's in the order they happened.
class RecordingNotifier : public Notifier {
public:
    using MessageHook =
        std::function<void(const QString &text, MessageIcon icon, const QString &title)>;

    explicit RecordingNotifier(QStringList *sharedEvents = nullptr)
        : events_(sharedEvents ? sharedEvents : &ownEvents)
    {}
    ~RecordingNotifier() override = default;
    RecordingNotifier(const RecordingNotifier &) = delete;
    RecordingNotifier &operator=(const RecordingNotifier &) = delete;

    void beep() override { events_->append(QStringLiteral("beep")); }

    void message(const QString &text, MessageIcon icon, const QString &title) override
    {
        events_->append(QStringLiteral("message:%1:%2:%3").arg(iconName(icon), title, text));
        ++messageCount;
        if (onMessage)
            onMessage(text, icon, title);  // runs while the box would be open
    }

    void markedMessage(const QString &text, const MarkedLine &line, const QString &after,
                       MessageIcon icon, const QString &title) override
    {
        lines.push_back(line);
        const QString crlf = QStringLiteral("\r\n");
        message(text + crlf + crlf + bracketed(line)
                    + (after.isEmpty() ? QString() : crlf + crlf + after),
                icon, title);
    }

    bool ask(const QString &question, const QString &yes, const QString &no,
             const QString &title) override
    {
        events_->append(QStringLiteral("question:%1:%2").arg(title, question));
        buttons << yes << no;
        if (answers.empty())
            return false;
        const bool chosen = answers.front();
        answers.pop_front();
        return chosen;
    }

    const QStringList &events() const { return *events_; }

    MessageHook onMessage;
    int messageCount = 0;
    std::vector<MarkedLine> lines;  // the marked lines, in order
    std::deque<bool> answers;       // the answers to the questions to come
    QStringList buttons;            // each question's two buttons, in order
    QStringList ownEvents;

private:
    QStringList *events_;
};

// A main window reduced to its state: one field per widget the series
// changes, and one line per call in `events`, e.g. "showNoun:szoba".
class RecordingView : public SeriesView {
public:
    void showQuestionNumber(const QString &text) override
    {
        questionNumber = text;
        record("showQuestionNumber", text);
    }
    void showRelationPicture(int relation) override
    {
        picture = relation;
        record("showRelationPicture", QString::number(relation));
    }
    void showNoun(const QString &text) override
    {
        noun = text;
        record("showNoun", text);
    }
    void showPronoun(const QString &text) override
    {
        pronoun = text;
        record("showPronoun", text);
    }
    void setAnswerText(const QString &text) override
    {
        answer = text;
        record("setAnswerText", text);
    }
    void showLog(const QString &text) override
    {
        log = text;
        record("showLog", text);
    }
    void appendToLog(const QString &entry) override
    {
        log += entry;
        record("appendToLog", entry);
    }
    void showScore(const QString &count, const QString &percent) override
    {
        scoreCount = count;
        scorePercent = percent;
        record("showScore", count + u':' + percent);
    }
    void setStartEnabled(bool enabled) override
    {
        startEnabled = enabled;
        record("setStartEnabled", enabled);
    }
    void setNextEnabled(bool enabled) override
    {
        nextEnabled = enabled;
        record("setNextEnabled", enabled);
    }
    void setNextDefault(bool isDefault) override
    {
        nextDefault = isDefault;
        record("setNextDefault", isDefault);
    }
    void setRelationSetListEnabled(bool enabled) override
    {
        listEnabled = enabled;
        record("setRelationSetListEnabled", enabled);
    }
    void focusAnswer() override
    {
        focus = QStringLiteral("Text1");
        events.append(QStringLiteral("focusAnswer"));
    }
    void focusStart() override
    {
        focus = QStringLiteral("Start");
        events.append(QStringLiteral("focusStart"));
    }

    // What a screen reader is told, kept apart from `events` so that the
    // order of the visible changes reads alone.
    void announce(const QString &text) override { announcements.append(text); }
    void describeItem(const QString &text) override { itemDescription = text; }

    QStringList events;
    QStringList announcements;
    QString itemDescription;

    // The widgets as the window would show them now; the idle window at first.
    QString questionNumber;
    int picture = -1;
    QString noun;
    QString pronoun;
    QString answer;
    QString log;
    QString scoreCount;
    QString scorePercent;
    bool startEnabled = true;
    bool nextEnabled = false;
    bool nextDefault = true;
    bool listEnabled = true;
    QString focus = QStringLiteral("Start");

private:
    void record(const char *call, const QString &argument)
    {
        events.append(QLatin1String(call) + u':' + argument);
    }
    void record(const char *call, bool flag)
    {
        record(call, flag ? QStringLiteral("true") : QStringLiteral("false"));
    }
};

// Records "say:<phrase>", into a shared list where given, like the notifier.
class RecordingSpeaker : public Speaker {
public:
    explicit RecordingSpeaker(QStringList *sharedEvents = nullptr)
        : events_(sharedEvents ? sharedEvents : &ownEvents)
    {}
    ~RecordingSpeaker() override = default;
    RecordingSpeaker(const RecordingSpeaker &) = delete;
    RecordingSpeaker &operator=(const RecordingSpeaker &) = delete;

    void say(const QString &phrase) override { events_->append(QStringLiteral("say:") + phrase); }

    QStringList ownEvents;

private:
    QStringList *events_;
};

}  // namespace talven
