// What the monkey types: random texts, and keys delivered as the window
// system delivers them.
#include "monkey/input.h"

#include <QtTest>

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace talven {

const QString hungarianLetters = QStringLiteral("áéíóöőúüűÁÉÍÓÖŐÚÜŰ");

namespace {

// Accented letter, and the key that types it.
constexpr char16_t keyOfLetter[][2] = {
    {u'á', u'\''}, {u'Á', u'"'}, {u'é', u';'}, {u'É', u':'}, {u'í', u'`'},  {u'Í', u'~'},
    {u'ó', u'='},  {u'Ó', u'+'}, {u'ö', u'0'}, {u'Ö', u')'}, {u'ő', u'['},  {u'Ő', u'{'},
    {u'ú', u']'},  {u'Ú', u'}'}, {u'ü', u'-'}, {u'Ü', u'_'}, {u'ű', u'\\'}, {u'Ű', u'|'},
};

// The second characters of keyOfLetter. A pair added to the table has to be added here too, or it
// is not drawn as a substitution key.
const QString substitutionKeys = QStringLiteral("'\";:`~=+0)[{]}-_\\|");
const QString otherLetters = QStringLiteral("ñßçøåæÿžščřłęąЖжЯяΩωλ中文日本語한국ĳ");
const QString blanks = QStringLiteral(" \t\u00A0\u3000\u2003");
const QString formatAndSpecials =
    QStringLiteral("\uFEFF\uFFFD\uFFFF\uFFFE\u2028\u2029\u0085\u200B\u200D\uE000");

QString ucs4(char32_t code) { return QString::fromUcs4(&code, 1); }

// The key a keyboard sends with a typed character: the Latin-1 characters
// have keys of their own (the capital's code), the rest come as text only.
int keyOf(const QString &unit)
{
    // A surrogate pair is two units and has no key code of its own.
    if (unit.size() != 1)
        return Qt::Key_unknown;
    const char16_t c = unit.at(0).unicode();
    if (c > 0x20 && c < 0x7F)
        return QChar(c).toUpper().unicode();
    if (c == u' ')
        return Qt::Key_Space;
    // The excluded codes are the multiplication and division signs, which lie among the letters.
    // So á (0xE1) gives 0xC1, while ő (0x151) is beyond Latin-1 and stays unknown.
    if (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7)
        return QChar(c).toUpper().unicode();
    return Qt::Key_unknown;
}

// Shift for capitals and for the signs listed, as on a US keyboard: "{" has it, "[" does not.
Qt::KeyboardModifiers modifiersOf(const QString &unit)
{
    if (unit.size() == 1
        && (unit.at(0).isUpper() || QStringLiteral("\":~+){}_|!#$%&()*<>?@^").contains(unit.at(0))))
        return Qt::ShiftModifier;
    return Qt::NoModifier;
}

}  // namespace

// The null character when `letter` is not in the table: ő gives "[", x gives nothing.
QChar substitutionKeyFor(QChar letter)
{
    for (const auto &pair : keyOfLetter) {
        if (letter.unicode() == pair[0])
            return QChar(pair[1]);
    }
    return QChar();
}

// The inverse of substitutionKeyFor(), except that a key without a letter comes back unchanged:
// "[" gives ő, x stays x.
QChar letterOfKey(QChar key)
{
    for (const auto &pair : keyOfLetter) {
        if (key.unicode() == pair[1])
            return QChar(pair[0]);
    }
    return key;
}

QString randomUnit(QRandomGenerator &rng, CharKind kind)
{
    // Takes a single UTF-16 unit, so the lists must not be empty and must hold no characters above
    // the basic plane, which would be cut in half.
    auto pick = [&rng](const QString &from) {
        return QString(from.at(rng.bounded(int(from.size()))));
    };
    switch (kind) {
    case CharKind::AsciiLetter:
        return QString(QChar(char16_t((rng.bounded(2) ? u'a' : u'A') + rng.bounded(26))));
    case CharKind::HungarianLetter:
        return pick(hungarianLetters);
    case CharKind::OtherLetter:
        return pick(otherLetters);
    case CharKind::SubstitutionKey:
        return pick(substitutionKeys);
    case CharKind::Digit:
        return QString(QChar(char16_t(u'0' + rng.bounded(10))));
    case CharKind::Punctuation:
        return pick(QStringLiteral("!#$%&()*,./<>?@^ "));
    case CharKind::Blank:
        return pick(blanks);
    case CharKind::Control: {
        const int code = rng.bounded(0, 66);  // C0, DEL and C1
        return QString(QChar(char16_t(code < 32 ? code : code == 32 ? 0x7F : 0x80 + code - 33)));
    }
    case CharKind::NonBmp:
        // Emoji mostly, now and then anything above the basic plane.
        return ucs4(rng.bounded(4) ? char32_t(0x1F300 + rng.bounded(0x800))
                                   : char32_t(0x10000 + rng.bounded(0x100000)));
    case CharKind::LoneSurrogate:
        // Half of them high, half low. In randomText() a high one can land right before a low one,
        // and typeText() then sends the two as one key.
        return QString(QChar(char16_t((rng.bounded(2) ? 0xD800 : 0xDC00) + rng.bounded(0x400))));
    case CharKind::Combining: {
        const char16_t starts[] = {0x0300, 0x20D0, 0x1AB0};
        // Three blocks of 48 characters, such as 0x0300 to 0x032F.
        return QString(QChar(char16_t(starts[rng.bounded(3)] + rng.bounded(0x30))));
    }
    case CharKind::Bidi: {
        const QString marks = QStringLiteral(
            "\u200E\u200F\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069\u061C");
        if (rng.bounded(2))
            return pick(marks);
        return QString(
            QChar(char16_t(rng.bounded(2) ? 0x05D0 + rng.bounded(27) : 0x0627 + rng.bounded(36))));
    }
    case CharKind::Special:
        return pick(formatAndSpecials);
    }
    return QString();
}

// `units` counts characters, not UTF-16 units, so the text can be longer; the reserve allows for
// some pairs.
QString randomText(QRandomGenerator &rng, int units)
{
    QString text;
    text.reserve(units + units / 4);
    for (int i = 0; i < units; ++i) {
        // Letters and blanks most often, so that runs of blanks and words meet.
        const int roll = rng.bounded(100);
        // 30, 15, 10 and 7 in a hundred go to the named kinds, and the other 38 to any kind with
        // equal chance. The cast needs the kinds to be numbered from 0 without gaps.
        const CharKind kind = roll < 30   ? CharKind::AsciiLetter
                              : roll < 45 ? CharKind::Blank
                              : roll < 55 ? CharKind::SubstitutionKey
                              : roll < 62 ? CharKind::HungarianLetter
                                          : CharKind(rng.bounded(charKindCount));
        text += randomUnit(rng, kind);
    }
    return text;
}

SlowestInput &slowestInput()
{
    // One record for the whole process, handed out by reference so that InputTimer can update it.
    static SlowestInput slowest;
    return slowest;
}

InputTimer::InputTimer(std::function<QString()> what) : what_(std::move(what)) { timer_.start(); }

InputTimer::~InputTimer()
{
    // Read before anything else, so that building the description is not counted. what_ is called
    // only for a new record, which spares the other keys that work.
    const qint64 ns = timer_.nsecsElapsed();
    SlowestInput &slowest = slowestInput();
    if (ns > slowest.ns) {
        slowest.ns = ns;
        slowest.what = what_();
    }
}

void pressKey(QWidget *widget, int key, const QString &text, Qt::KeyboardModifiers modifiers)
{
    // Name and length are taken before the key is sent: the key may change the text or delete the
    // widget, and the description is built afterwards. They are declared before `timing`, so they
    // still exist when its destructor uses them.
    const QString name = widget->objectName();
    const qsizetype length =
        qobject_cast<QLineEdit *>(widget) ? qobject_cast<QLineEdit *>(widget)->text().size() : -1;
    const InputTimer timing([&] {
        // The arguments go in together, so a "%1" within the typed text is not taken for a place
        // to fill.
        return QStringLiteral("key %1 \"%2\" on %3%4")
            .arg(QKeySequence(QKeyCombination(modifiers, Qt::Key(key))).toString(), shortened(text),
                 name,
                 length >= 0 ? QStringLiteral(" holding %1 characters").arg(length) : QString());
    });
    QPointer<QWidget> target(widget);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    // Marks the event as coming from the window system. It goes through notify() because
    // sendEvent() would clear the mark.
    QSpontaneKeyEvent::setSpontaneous(&press);
    // As with a real key, shortcuts are asked first; if one takes the key, the widget gets no
    // press.
    if (!qt_sendShortcutOverrideEvent(widget, press.timestamp(), key, modifiers, text, false, 1))
        QApplication::instance()->notify(widget, &press);
    // The press may have deleted the widget, for instance by closing its window.
    if (!target)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QSpontaneKeyEvent::setSpontaneous(&release);
    QApplication::instance()->notify(widget, &release);
}

// True when `after` is `before` cut off in the middle of a surrogate pair: "a" and an emoji
// shortened to "a" and the emoji's high half. The checks on length come first because back() and
// at() need a character to read.
bool backspaceSplitPair(const QString &before, const QString &after)
{
    return !after.isEmpty() && after.size() < before.size() && before.startsWith(after)
           && after.back().isHighSurrogate() && before.at(after.size()).isLowSurrogate();
}

int typeText(QWidget *widget, const QString &text)
{
    int keys = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = 1;
        // A complete pair is typed as one key; a surrogate on its own is sent as it is.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            length = 2;
        const QString unit = text.mid(i, length);
        i += length - 1;
        pressKey(widget, keyOf(unit), unit, modifiersOf(unit));
        ++keys;
        // Stops once a key has hidden the widget; that key is included in the count.
        if (!widget->isVisible())
            break;
    }
    return keys;
}

QString shortened(const QString &text)
{
    QString shown;
    for (const QChar c : text.left(100)) {
        const bool invisible = !c.isPrint() || c.isSurrogate()
                               || c.category() == QChar::Other_Format
                               || c.direction() == QChar::DirNSM || c == u'\\';
        shown += invisible ? QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'))
                           : QString(c);
    }
    if (text.size() > 100)
        shown += QStringLiteral("...(%1 characters)").arg(text.size());
    return shown;
}

}  // namespace talven
