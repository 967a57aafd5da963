#include "sheet.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <cmath>

#include "ui/pictures.h"

namespace talven::sheet {

namespace {

// Lengths are millimetres on the A4 page unless a name says otherwise;
// font sizes are points.
constexpr int dotsPerInch = 600;
constexpr double millimetresPerInch = 25.4;
constexpr double pageWidth = 210.0;
constexpr double pageHeight = 297.0;
constexpr double marginLeft = 18.0;
constexpr double marginRight = 16.0;
constexpr double marginTop = 16.0;
constexpr double marginBottom = 12.0;
constexpr double contentWidth = pageWidth - marginLeft - marginRight;
constexpr double footerHeight = 10.0;  // the band above the bottom margin
constexpr double contentBottom = pageHeight - marginBottom - footerHeight;

// One item row: number, picture, noun, pronoun, writing line.
constexpr double rowHeight = 16.5;
constexpr double numberWidth = 9.0;
constexpr double pictureLeft = 12.0;  // from the left margin
constexpr double pictureHeight = 13.0;
constexpr double pictureAspect = 73.0 / 50.0;  // the relation pictures are drawn 73 by 50
constexpr double pictureWidth = pictureHeight * pictureAspect;
constexpr double columnGap = 5.0;
constexpr double baselineFromRowTop = 10.0;  // noun, pronoun and writing line
constexpr double shortestWritingLine = 70.0;

// The answer key: two columns of numbered answers.
constexpr int keyColumns = 2;
constexpr double keyColumnGap = 10.0;
constexpr double keyTextIndent = 11.0;  // from the column's left edge to the answer
constexpr double keyEntryGap = 1.6;

constexpr double thinLine = 0.25;
constexpr double writingLine = 0.35;

const QColor ink(0, 0, 0);
const QColor pronounInk(192, 0, 0);  // the dark red of the drill's pronoun label
const QColor lineInk(80, 80, 80);
const QColor frameInk(150, 150, 150);
const QColor footerInk(90, 90, 90);

enum class Family { Sans, Serif };

QFont sheetFont(Family family, double points, bool bold = false, bool italic = false)
{
    QFont font;
    if (family == Family::Sans) {
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                          QStringLiteral("DejaVu Sans")});
        font.setStyleHint(QFont::SansSerif);
    } else {
        font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"),
                          QStringLiteral("DejaVu Serif")});
        font.setStyleHint(QFont::Serif);
    }
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The items of one page of items: a run of consecutive items.
struct ItemPage {
    qsizetype first;
    qsizetype count;
};

// Where one answer of the key stands.
struct KeyEntry {
    qsizetype item;
    int column;
    double top;  // device units
};

class SheetWriter {
public:
    SheetWriter(QIODevice &device, const SheetContent &content)
        : content_(content), writer_(&device)
    {
        writer_.setResolution(dotsPerInch);
        writer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        writer_.setTitle(content.texts.title);
        writer_.setCreator(content.creator);
    }

    bool write();

private:
    static double mm(double millimetres) { return millimetres * dotsPerInch / millimetresPerInch; }
    QFontMetricsF metrics(const QFont &font) { return QFontMetricsF(font, &writer_); }
    double wrappedHeight(const QFont &font, double width, const QString &text);

    double headerBottom();
    void planItemPages();
    void planKeyPages();

    void paintHeader();
    void paintItemRow(const SheetItem &item, qsizetype number, double top);
    void paintPicture(int relation, const QRectF &box);
    void paintKeyHeading();
    void paintKeyEntry(const KeyEntry &entry);
    void paintFooter(int page, int pageCount);

    const SheetContent &content_;
    QPdfWriter writer_;
    QPainter painter_;

    QFont titleFont_ = sheetFont(Family::Sans, 16, true);
    QFont textFont_ = sheetFont(Family::Sans, 10.5);
    QFont numberFont_ = sheetFont(Family::Sans, 11);
    QFont nounFont_ = sheetFont(Family::Serif, 13, true);
    QFont keyFont_ = sheetFont(Family::Serif, 11);
    QFont variantFont_ = sheetFont(Family::Serif, 10, false, true);
    QFont footerFont_ = sheetFont(Family::Sans, 8);

    double nounColumn_ = 0;     // device units, from the left edge of the page
    double pronounColumn_ = 0;  // device units
    double lineStart_ = 0;      // device units
    QList<ItemPage> itemPages_;
    QList<QList<KeyEntry>> keyPages_;
    double keyTop_ = 0;  // device units: where the key's columns begin
};

double SheetWriter::wrappedHeight(const QFont &font, double width, const QString &text)
{
    return metrics(font)
        .boundingRect(QRectF(0, 0, width, mm(pageHeight)), Qt::TextWordWrap, text)
        .height();
}

// The title, the set and the name line, and the instruction; returns where
// the first row begins.
double SheetWriter::headerBottom()
{
    double y = mm(marginTop);
    y += wrappedHeight(titleFont_, mm(contentWidth), content_.texts.title) + mm(3);
    y += metrics(textFont_).height() + mm(3);
    y += wrappedHeight(textFont_, mm(contentWidth), content_.texts.instruction) + mm(3);
    return y + mm(3);  // the rule under the header and the space after it
}

void SheetWriter::planItemPages()
{
    // The noun column is as wide as the longest noun on the sheet.
    double nounWidth = 0;
    const QFontMetricsF nouns = metrics(nounFont_);
    for (const SheetItem &item : content_.items)
        nounWidth = std::max(nounWidth, nouns.horizontalAdvance(item.noun));
    nounColumn_ = mm(marginLeft + pictureLeft + pictureWidth + columnGap);
    pronounColumn_ = nounColumn_ + nounWidth + mm(columnGap);
    lineStart_ = pronounColumn_ + nouns.horizontalAdvance(QStringLiteral("az")) + mm(columnGap);
    lineStart_ = std::min(lineStart_, mm(pageWidth - marginRight - shortestWritingLine));

    const double firstPageRows = std::floor((mm(contentBottom) - headerBottom()) / mm(rowHeight));
    const double otherPageRows = std::floor((mm(contentBottom - marginTop)) / mm(rowHeight));
    qsizetype first = 0;
    qsizetype perPage = static_cast<qsizetype>(firstPageRows);
    while (first < content_.items.size()) {
        const qsizetype count = std::min(perPage, content_.items.size() - first);
        itemPages_.append({first, count});
        first += count;
        perPage = static_cast<qsizetype>(otherPageRows);
    }
}

void SheetWriter::planKeyPages()
{
    if (!content_.withAnswers)
        return;
    keyTop_ =
        mm(marginTop) + metrics(titleFont_).height() + mm(2) + metrics(textFont_).height() + mm(6);
    const double columnWidth =
        (mm(contentWidth) - (keyColumns - 1) * mm(keyColumnGap)) / keyColumns;
    const double textWidth = columnWidth - mm(keyTextIndent);
    QList<KeyEntry> page;
    int column = 0;
    double y = keyTop_;
    for (qsizetype i = 0; i < content_.items.size(); ++i) {
        double height = wrappedHeight(keyFont_, textWidth, content_.items.at(i).answer);
        const QStringList &variants = content_.variants.value(i);
        if (!variants.isEmpty())
            height += wrappedHeight(variantFont_, textWidth, variants.join(QStringLiteral("; ")));
        if (y + height > mm(contentBottom) && y > keyTop_) {
            y = keyTop_;
            if (++column == keyColumns) {
                keyPages_.append(page);
                page.clear();
                column = 0;
            }
        }
        page.append({i, column, y});
        y += height + mm(keyEntryGap);
    }
    if (!page.isEmpty())
        keyPages_.append(page);
}

bool SheetWriter::write()
{
    if (!painter_.begin(&writer_))
        return false;
    planItemPages();
    planKeyPages();
    const int pageCount = static_cast<int>(itemPages_.size() + keyPages_.size());
    int page = 0;
    for (const ItemPage &items : itemPages_) {
        if (page > 0)
            writer_.newPage();
        double top = mm(marginTop);
        if (page == 0) {
            paintHeader();
            top = headerBottom();
        }
        for (qsizetype i = items.first; i < items.first + items.count; ++i) {
            paintItemRow(content_.items.at(i), i + 1, top);
            top += mm(rowHeight);
        }
        paintFooter(++page, pageCount);
    }
    for (const QList<KeyEntry> &entries : keyPages_) {
        writer_.newPage();
        paintKeyHeading();
        for (const KeyEntry &entry : entries)
            paintKeyEntry(entry);
        paintFooter(++page, pageCount);
    }
    return painter_.end();
}

void SheetWriter::paintHeader()
{
    const double left = mm(marginLeft);
    const double width = mm(contentWidth);
    double y = mm(marginTop);
    painter_.setPen(ink);

    painter_.setFont(titleFont_);
    const double titleHeight = wrappedHeight(titleFont_, width, content_.texts.title);
    painter_.drawText(QRectF(left, y, width, titleHeight), Qt::TextWordWrap, content_.texts.title);
    y += titleHeight + mm(3);

    // The set on the left, the pupil's name line on the right.
    painter_.setFont(textFont_);
    const QFontMetricsF text = metrics(textFont_);
    const QString set =
        content_.texts.relationSetLabel + QLatin1Char(' ') + content_.texts.relationSetName;
    painter_.drawText(QRectF(left, y, width, text.height()), Qt::AlignLeft | Qt::AlignVCenter, set);
    const double nameLineWidth = mm(62);
    const double nameLineStart = left + width - nameLineWidth;
    const QString name = content_.nameLabel + QLatin1Char(':');
    const double nameWidth = text.horizontalAdvance(name);
    painter_.drawText(QRectF(nameLineStart - nameWidth - mm(2), y, nameWidth, text.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, name);
    painter_.setPen(QPen(lineInk, mm(writingLine)));
    const double nameBaseline =
        y + text.ascent() + (text.height() - text.ascent() - text.descent()) / 2;
    painter_.drawLine(QPointF(nameLineStart, nameBaseline + mm(0.6)),
                      QPointF(left + width, nameBaseline + mm(0.6)));
    y += text.height() + mm(3);

    painter_.setPen(ink);
    const double instructionHeight = wrappedHeight(textFont_, width, content_.texts.instruction);
    painter_.drawText(QRectF(left, y, width, instructionHeight), Qt::TextWordWrap,
                      content_.texts.instruction);
    y += instructionHeight + mm(3);

    painter_.setPen(QPen(frameInk, mm(thinLine)));
    painter_.drawLine(QPointF(left, y), QPointF(left + width, y));
}

void SheetWriter::paintItemRow(const SheetItem &item, qsizetype number, double top)
{
    const double baseline = top + mm(baselineFromRowTop);
    const QFontMetricsF numbers = metrics(numberFont_);
    const QFontMetricsF nouns = metrics(nounFont_);

    painter_.setPen(ink);
    painter_.setFont(numberFont_);
    const QString label = QString::number(number) + QLatin1Char('.');
    painter_.drawText(
        QPointF(mm(marginLeft + numberWidth) - numbers.horizontalAdvance(label), baseline), label);

    const QRectF box(mm(marginLeft + pictureLeft),
                     baseline - mm(pictureHeight) / 2 - nouns.ascent() / 3, mm(pictureWidth),
                     mm(pictureHeight));
    paintPicture(item.relation, box);

    painter_.setPen(ink);
    painter_.setFont(nounFont_);
    painter_.drawText(QPointF(nounColumn_, baseline), item.noun);
    painter_.setPen(pronounInk);
    painter_.drawText(QPointF(pronounColumn_, baseline), item.pronoun);

    painter_.setPen(QPen(lineInk, mm(writingLine)));
    painter_.drawLine(QPointF(lineStart_, baseline + mm(0.8)),
                      QPointF(mm(pageWidth - marginRight), baseline + mm(0.8)));
}

void SheetWriter::paintPicture(int relation, const QRectF &box)
{
    talven::paintPicture(&painter_, relationPictureResource(relation), box);
    painter_.setPen(QPen(frameInk, mm(thinLine)));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(box);
}

void SheetWriter::paintKeyHeading()
{
    const double left = mm(marginLeft);
    const double width = mm(contentWidth);
    double y = mm(marginTop);
    painter_.setPen(ink);
    painter_.setFont(titleFont_);
    const QFontMetricsF title = metrics(titleFont_);
    painter_.drawText(QRectF(left, y, width, title.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      content_.texts.solution);
    y += title.height() + mm(2);
    painter_.setFont(textFont_);
    const QFontMetricsF text = metrics(textFont_);
    painter_.drawText(QRectF(left, y, width, text.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      content_.texts.title);
    y += text.height() + mm(3);
    painter_.setPen(QPen(frameInk, mm(thinLine)));
    painter_.drawLine(QPointF(left, y), QPointF(left + width, y));
}

void SheetWriter::paintKeyEntry(const KeyEntry &entry)
{
    const double columnWidth =
        (mm(contentWidth) - (keyColumns - 1) * mm(keyColumnGap)) / keyColumns;
    const double columnLeft = mm(marginLeft) + entry.column * (columnWidth + mm(keyColumnGap));
    const double textLeft = columnLeft + mm(keyTextIndent);
    const double textWidth = columnWidth - mm(keyTextIndent);
    const SheetItem &item = content_.items.at(entry.item);

    painter_.setPen(ink);
    painter_.setFont(keyFont_);
    const QFontMetricsF key = metrics(keyFont_);
    const QString label = QString::number(entry.item + 1) + QLatin1Char('.');
    painter_.drawText(
        QPointF(textLeft - mm(2) - key.horizontalAdvance(label), entry.top + key.ascent()), label);
    const double answerHeight = wrappedHeight(keyFont_, textWidth, item.answer);
    painter_.drawText(QRectF(textLeft, entry.top, textWidth, answerHeight), Qt::TextWordWrap,
                      item.answer);

    const QStringList &variants = content_.variants.value(entry.item);
    if (variants.isEmpty())
        return;
    const QString others = variants.join(QStringLiteral("; "));
    painter_.setFont(variantFont_);
    painter_.drawText(QRectF(textLeft, entry.top + answerHeight, textWidth,
                             wrappedHeight(variantFont_, textWidth, others)),
                      Qt::TextWordWrap, others);
}

void SheetWriter::paintFooter(int page, int pageCount)
{
    const QFontMetricsF footer = metrics(footerFont_);
    const QRectF band(mm(marginLeft), mm(pageHeight - marginBottom) - footer.height(),
                      mm(contentWidth), footer.height());
    painter_.setPen(footerInk);
    painter_.setFont(footerFont_);
    painter_.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, content_.footer);
    painter_.drawText(band, Qt::AlignRight | Qt::AlignVCenter,
                      QStringLiteral("%1 / %2").arg(page).arg(pageCount));
}

}  // namespace

bool writeSheet(QIODevice &device, const SheetContent &content)
{
    SheetWriter writer(device, content);
    return writer.write();
}

}  // namespace talven::sheet
