/*
 * Turns message text into rich text and marks the mistakes in it. markedHtml() walks the parts
 * once from left to right, copying the text between them and wrapping each accepted part in a bold
 * span of the caller's colour. Escaping is done piece by piece, because a part's positions count
 * characters of the unescaped line.
 */
#include "ui/markedtext.h"

#include <cmath>

namespace talven {

namespace {

constexpr QRgb darkRed = qRgb(0xb0, 0x00, 0x20);
constexpr QRgb lightRed = qRgb(0xff, 0x8a, 0x80);

const QChar blank(u' ');
const QString caret = QStringLiteral("\u2038");
const QString openBox = QStringLiteral("\u2423");

// The relative luminance of a colour, and the contrast of two, as WCAG
// defines them.
double luminance(const QColor &colour)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
           + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so argument order does not matter; black on white gives 1.05
    // / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString marked(const QString &html, const QColor &colour)
{
    return QStringLiteral("<span style=\"font-weight:bold; color:%1\">%2</span>")
        .arg(colour.name(), html);
}

}  // namespace

QColor markColour(const QColor &background)
{
    const QColor dark = QColor::fromRgb(darkRed);
    const QColor light = QColor::fromRgb(lightRed);
    return contrast(dark, background) >= contrast(light, background) ? dark : light;
}

QString plainAsHtml(const QString &text)
{
    QString html = text.toHtmlEscaped();
    // The break tags go in after escaping, or they would show as text. The pair is replaced before
    // the lone line feed, which would leave the carriage return behind.
    html.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return html;
}

QString markedHtml(const MarkedLine &line, const QColor &colour)
{
    const QString &text = line.text;
    QString html;
    qsizetype at = 0;
    for (const MarkedLine::Part &part : line.parts) {
        if (part.from < at || part.from > text.size())
            continue;  // parts come in order and inside the text
        html += text.mid(at, part.from - at).toHtmlEscaped();
        at = part.from;
        if (part.length == 0) {
            // A missing word stands apart from the words beside it.
            QString mark = caret;
            if (part.wordMissing) {
                // In "on table", a gap at 2 follows a letter and a gap at 3 follows the blank;
                // both give "on ‸ table".
                const bool afterWord = part.from > 0 && text[part.from - 1] != blank;
                mark = afterWord ? blank + caret : caret + blank;
            }
            html += marked(mark.toHtmlEscaped(), colour);
            continue;
        }
        QString piece = text.mid(part.from, part.length);
        if (piece.count(blank) == piece.size())
            piece.fill(openBox.front());
        html += marked(piece.toHtmlEscaped(), colour);
        at = part.from + part.length;
    }
    return html + text.mid(at).toHtmlEscaped();
}

}  // namespace talven
