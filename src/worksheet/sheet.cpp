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
#include <QRawFont>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <iterator>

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
// 210 - 18 - 16 = 176 mm.
constexpr double contentWidth = pageWidth - marginLeft - marginRight;
constexpr double footerHeight = 10.0;  // the band above the bottom margin
// 297 - 12 - 10 = 275 mm from the top edge: item rows and key entries are planned to end above
// this, which keeps them clear of the footer.
constexpr double contentBottom = pageHeight - marginBottom - footerHeight;

// One item row: number, picture, noun, pronoun, writing line. A marked
// sheet's rows are higher: the explanation of a mistake stands under its line.
constexpr double blankRowHeight = 16.5;
constexpr double markedRowHeight = 20.0;
constexpr double numberWidth = 9.0;
constexpr double pictureLeft = 12.0;  // from the left margin
constexpr double pictureHeight = 13.0;
constexpr double pictureAspect = 73.0 / 50.0;  // the relation pictures are drawn 73 by 50
// 13 * 1.46 = 18.98 mm: the box has the pictures' own proportions.
constexpr double pictureWidth = pictureHeight * pictureAspect;
constexpr double columnGap = 5.0;
constexpr double baselineFromRowTop = 10.0;  // noun, pronoun and writing line
// Limits how far a long noun can push the start of the writing lines to the right; see lineStart
// in planItemPages().
constexpr double shortestWritingLine = 70.0;

// The answer key: two columns of numbered answers.
constexpr int keyColumns = 2;
constexpr double keyColumnGap = 10.0;
constexpr double keyTextIndent = 11.0;  // from the column's left edge to the answer
constexpr double keyEntryGap = 1.6;

// A marked sheet: the tick or cross in the left margin, centred here.
constexpr double markCentre = 10.5;          // from the left edge of the page
constexpr double markSize = 6.0;             // a path-drawn mark's height
constexpr double markDrop = 1.0;             // a written mark's baseline below the row's
constexpr double explanationGap = 1.2;       // from the writing line to the explanation
constexpr double smallestExplanation = 5.5;  // points: a long explanation is set smaller, to this

constexpr double thinLine = 0.25;
constexpr double writingLine = 0.35;

const QColor ink(0, 0, 0);
const QColor pronounInk(192, 0, 0);  // the dark red of the drill's pronoun label
const QColor lineInk(80, 80, 80);
const QColor frameInk(150, 150, 150);
const QColor footerInk(90, 90, 90);
const QColor exampleInk(100, 100, 100);   // what the example writes on its line
const QColor exampleBand(240, 240, 240);  // behind the example's row

// The marks as text, so that a reader of the PDF (pdftotext, a screen
// reader) finds them too: check mark and ballot x.
constexpr char16_t tickMark = u'\u2713';
constexpr char16_t crossMark = u'\u2717';

enum class Family { Sans, Serif };

QFont sheetFont(Family family, double points, bool bold = false, bool italic = false)
{
    QFont font;
    if (family == Family::Sans) {
        // The families are tried in this order; the style hint guides the substitute when none of
        // them is installed.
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

// Whether `font` resolves to a font file's font. With no font to be had Qt
// falls back to one that draws every letter as a filled box and has none of
// the tables of a font file (cmap maps the letters to glyphs), so the PDF
// has nothing to embed.
bool isRealFont(const QFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    return raw.isValid() && !raw.fontTable("cmap").isEmpty();
}

// The font the tick and the cross are written in: one that has both.
QFont markGlyphFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Segoe UI Symbol"),
                      QStringLiteral("Liberation Sans")});
    font.setPointSizeF(20);
    font.setBold(true);
    return font;
}

// Whether the marks' font is a real one with both marks in it; if not, the
// marks are drawn as lines.
bool haveMarkGlyphs(const QFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    return isRealFont(font) && raw.supportsCharacter(QChar(tickMark))
           && raw.supportsCharacter(QChar(crossMark));
}

// The items of one page of items: a run of consecutive items.
struct ItemPage {
    // Index into SheetContent::items, from 0; the printed number is one higher.
    qsizetype first;
    qsizetype count;
};

// Where one answer of the key stands.
struct KeyEntry {
    // Index into both items and variants of the sheet, from 0.
    qsizetype item;
    int column;
    double top;  // device units
};

// Where everything of one sheet stands.
struct SheetPlan {
    double nounColumn = 0;     // device units, from the left edge of the page
    double pronounColumn = 0;  // device units
    double lineStart = 0;      // device units
    QList<ItemPage> itemPages;
    QList<QList<KeyEntry>> keyPages;
};

class SheetWriter {
public:
    SheetWriter(QIODevice &device, const SheetSet &set) : set_(set), writer_(&device)
    {
        // Set before anything is measured: the font metrics take their scale from the writer's
        // resolution, and mm() assumes the same one.
        writer_.setResolution(dotsPerInch);
        // With no margins in the layout, the painter's origin is the corner of the paper. The
        // margins are added by hand through marginLeft and marginTop; a margin here would shift
        // everything a second time.
        writer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        if (!set.sheets.isEmpty())
            writer_.setTitle(set.sheets.first().texts.title);
        writer_.setCreator(set.creator);
    }

    bool write();

private:
    // Millimetres to device units: mm(25.4) is 600, and a row of 16.5 mm is about 389.8 units
    // high.
    static double mm(double millimetres) { return millimetres * dotsPerInch / millimetresPerInch; }
    // Measured for the PDF writer and not for the screen, so widths and heights come out in the
    // units that mm() yields and can be added to them.
    QFontMetricsF metrics(const QFont &font) { return QFontMetricsF(font, &writer_); }
    double wrappedHeight(const QFont &font, double width, const QString &text);

    double headerBottom();
    SheetPlan planSheet();
    void planItemPages(SheetPlan &plan);
    void planKeyPages(SheetPlan &plan);

    void startPage();
    void paintItemPages();
    void paintKeyPages(int firstPage, int pageCount);
    void paintHeader();
    void paintExampleRow(const SheetItem &item, double top);
    void paintItemRow(const SheetItem &item, qsizetype number, double top);
    void paintMarkedAnswer(const SheetItem &item, const MarkedItem &marked, double top);
    void paintMark(bool right, double baseline);
    void paintScore();
    double titleWidth();
    double rowHeight() const { return sheet_->marks.isEmpty() ? blankRowHeight : markedRowHeight; }
    void paintPicture(int relation, const QRectF &box);
    void paintKeyHeading();
    void paintKeyEntry(const KeyEntry &entry);
    void paintFooter(int page, int pageCount);
    void paintAcross(const QFont &font, double top, double height, int flags, const QString &text);
    void paintRuleUnderHeading(double y);

    const SheetSet &set_;
    // The sheet being painted and where its parts stand.
    const SheetContent *sheet_ = nullptr;
    // Null while the plans are being made; the painting methods for rows and pages rely on it.
    const SheetPlan *plan_ = nullptr;
    bool pageStarted_ = false;
    QPdfWriter writer_;
    // Declared after writer_ and therefore destroyed before it: a painter must not outlive the
    // device it paints on.
    QPainter painter_;

    QFont titleFont_ = sheetFont(Family::Sans, 16, true);
    QFont textFont_ = sheetFont(Family::Sans, 10.5);
    QFont numberFont_ = sheetFont(Family::Sans, 11);
    QFont nounFont_ = sheetFont(Family::Serif, 13, true);
    QFont keyFont_ = sheetFont(Family::Serif, 11);
    QFont variantFont_ = sheetFont(Family::Serif, 10, false, true);
    QFont footerFont_ = sheetFont(Family::Sans, 8);
    QFont exampleFont_ = sheetFont(Family::Serif, 13, false, true);
    QFont exampleLabelFont_ = sheetFont(Family::Sans, 8, false, true);
    QFont pupilFont_ = sheetFont(Family::Serif, 13, false, true);  // as a pen writes
    QFont correctionFont_ = sheetFont(Family::Sans, 11, true);
    QFont explanationFont_ = sheetFont(Family::Sans, 8.5, false, true);
    QFont scoreFont_ = sheetFont(Family::Sans, 14, true);
    QFont markFont_ = markGlyphFont();

    // Set by planKeyPages() and used there alone; painting takes the finished KeyEntry::top
    // instead.
    double keyTop_ = 0;  // device units: where the key's columns begin
};

// The height `text` takes when wrapped at `width`, both in device units. It holds for drawing only
// if the text is then drawn with the same font, width and Qt::TextWordWrap.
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
    y += std::max(wrappedHeight(titleFont_, titleWidth(), sheet_->texts.title),
                  sheet_->score.isEmpty() ? 0.0 : metrics(scoreFont_).height())
         + mm(3);
    y += metrics(textFont_).height() + mm(3);
    y += wrappedHeight(textFont_, mm(contentWidth), sheet_->texts.instruction) + mm(3);
    return y + mm(3);  // the rule under the header and the space after it
}

// Needs sheet_ to be set. The two halves of the plan do not depend on each other.
SheetPlan SheetWriter::planSheet()
{
    SheetPlan plan;
    planItemPages(plan);
    planKeyPages(plan);
    return plan;
}

void SheetWriter::planItemPages(SheetPlan &plan)
{
    // The noun column is as wide as the longest noun on the sheet.
    double nounWidth = 0;
    const QFontMetricsF nouns = metrics(nounFont_);
    for (const SheetItem &item : sheet_->items)
        nounWidth = std::max(nounWidth, nouns.horizontalAdvance(item.noun));
    if (sheet_->example)
        nounWidth = std::max(nounWidth, nouns.horizontalAdvance(sheet_->example->noun));
    plan.nounColumn = mm(marginLeft + pictureLeft + pictureWidth + columnGap);
    plan.pronounColumn = plan.nounColumn + nounWidth + mm(columnGap);
    plan.lineStart =
        plan.pronounColumn + nouns.horizontalAdvance(QStringLiteral("az")) + mm(columnGap);
    plan.lineStart = std::min(plan.lineStart, mm(pageWidth - marginRight - shortestWritingLine));

    // The example takes the first row of the first page.
    const double firstPageRows = std::floor((mm(contentBottom) - headerBottom()) / mm(rowHeight()))
                                 - (sheet_->example ? 1 : 0);
    const double otherPageRows = std::floor((mm(contentBottom - marginTop)) / mm(rowHeight()));
    qsizetype first = 0;
    qsizetype perPage = static_cast<qsizetype>(firstPageRows);
    while (first < sheet_->items.size()) {
        const qsizetype count = std::min(perPage, sheet_->items.size() - first);
        plan.itemPages.append({first, count});
        first += count;
        perPage = static_cast<qsizetype>(otherPageRows);
    }
}

// Fills the key column by column, then page by page. Without answers keyPages stays empty, which
// is enough to leave the key out: paintKeyPages() then has nothing to loop over and the page
// totals gain nothing.
void SheetWriter::planKeyPages(SheetPlan &plan)
{
    if (!set_.withAnswers)
        return;
    // The same sum as in paintKeyHeading(); the 6 mm are the 3 above the rule and 3 more below it.
    keyTop_ =
        mm(marginTop) + metrics(titleFont_).height() + mm(2) + metrics(textFont_).height() + mm(6);
    // (176 - 10) / 2 = 83 mm, of which 72 remain for the text. paintKeyEntry() repeats this
    // calculation, and the two must agree or answers would wrap differently from the heights
    // planned here.
    const double columnWidth =
        (mm(contentWidth) - (keyColumns - 1) * mm(keyColumnGap)) / keyColumns;
    const double textWidth = columnWidth - mm(keyTextIndent);
    QList<KeyEntry> page;
    int column = 0;
    double y = keyTop_;
    for (qsizetype i = 0; i < sheet_->items.size(); ++i) {
        double height = wrappedHeight(keyFont_, textWidth, sheet_->items.at(i).answer);
        // value() gives an empty list for an index past the end, so variants may be shorter than
        // items.
        const QStringList &variants = sheet_->variants.value(i);
        if (!variants.isEmpty())
            height += wrappedHeight(variantFont_, textWidth, variants.join(QStringLiteral("; ")));
        // The second condition keeps an entry that is taller than a whole column at the top of
        // one; without it such an entry would leave an empty column behind and still not fit.
        if (y + height > mm(contentBottom) && y > keyTop_) {
            y = keyTop_;
            // Past the last column the page is complete, and the entry opens the first column of a
            // new one.
            if (++column == keyColumns) {
                plan.keyPages.append(page);
                page.clear();
                column = 0;
            }
        }
        page.append({i, column, y});
        y += height + mm(keyEntryGap);
    }
    // The last page is seldom full and is not yet stored by the loop.
    if (!page.isEmpty())
        plan.keyPages.append(page);
}

// Plans all sheets, then paints them. False when the painter cannot start on the writer or cannot
// finish.
bool SheetWriter::write()
{
    if (!painter_.begin(&writer_))
        return false;
    // Filled completely before plan_ points into it: appending later could move the plans and
    // leave the pointer dangling.
    QList<SheetPlan> plans;
    plans.reserve(set_.sheets.size());
    for (const SheetContent &sheet : set_.sheets) {
        sheet_ = &sheet;
        plans.append(planSheet());
    }
    // A sheet's pages are numbered from 1, its key's with them when the key
    // follows it; a key gathered at the end numbers its own pages.
    for (qsizetype i = 0; i < set_.sheets.size(); ++i) {
        sheet_ = &set_.sheets.at(i);
        plan_ = &plans.at(i);
        paintItemPages();
        if (!set_.keysLast) {
            // With two pages of items and one of answers the footers read 1 / 3, 2 / 3 and 3 / 3.
            // With keysLast the items have 1 / 2 and 2 / 2, and the key, painted in the loop
            // below, 1 / 1.
            const auto itemPages = static_cast<int>(plan_->itemPages.size());
            paintKeyPages(itemPages, itemPages + static_cast<int>(plan_->keyPages.size()));
        }
    }
    if (set_.keysLast) {
        for (qsizetype i = 0; i < set_.sheets.size(); ++i) {
            sheet_ = &set_.sheets.at(i);
            plan_ = &plans.at(i);
            paintKeyPages(0, static_cast<int>(plan_->keyPages.size()));
        }
    }
    return painter_.end();
}

// The writer already has a page when painting begins, so a break before the first one would leave
// a blank sheet of paper in front. The flag spans all sheets and keys of the file.
void SheetWriter::startPage()
{
    if (pageStarted_)
        writer_.newPage();
    pageStarted_ = true;
}

void SheetWriter::paintItemPages()
{
    const int pageCount =
        static_cast<int>(plan_->itemPages.size() + (set_.keysLast ? 0 : plan_->keyPages.size()));
    int page = 0;
    for (const ItemPage &items : plan_->itemPages) {
        startPage();
        double top = mm(marginTop);
        if (page == 0) {
            paintHeader();
            top = headerBottom();
            if (sheet_->example) {
                paintExampleRow(*sheet_->example, top);
                top += mm(rowHeight());
            }
        }
        for (qsizetype i = items.first; i < items.first + items.count; ++i) {
            paintItemRow(sheet_->items.at(i), i + 1, top);
            if (i < sheet_->marks.size())
                paintMarkedAnswer(sheet_->items.at(i), sheet_->marks.at(i), top);
            top += mm(rowHeight());
        }
        paintFooter(++page, pageCount);
    }
}

// The key's pages, numbered from `firstPage` + 1 of `pageCount`.
void SheetWriter::paintKeyPages(int firstPage, int pageCount)
{
    int page = firstPage;
    for (const QList<KeyEntry> &entries : plan_->keyPages) {
        startPage();
        paintKeyHeading();
        for (const KeyEntry &entry : entries)
            paintKeyEntry(entry);
        paintFooter(++page, pageCount);
    }
}

void SheetWriter::paintHeader()
{
    const double left = mm(marginLeft);
    const double width = mm(contentWidth);
    double y = mm(marginTop);
    painter_.setPen(ink);

    const double titleHeight = wrappedHeight(titleFont_, titleWidth(), sheet_->texts.title);
    painter_.setFont(titleFont_);
    painter_.drawText(QRectF(left, y, titleWidth(), titleHeight), Qt::TextWordWrap,
                      sheet_->texts.title);
    paintScore();
    y +=
        std::max(titleHeight, sheet_->score.isEmpty() ? 0.0 : metrics(scoreFont_).height()) + mm(3);

    // The set on the left, the pupil's name line on the right.
    const QFontMetricsF text = metrics(textFont_);
    const QString set =
        sheet_->texts.relationSetLabel + QLatin1Char(' ') + sheet_->texts.relationSetName;
    paintAcross(textFont_, y, text.height(), Qt::AlignLeft | Qt::AlignVCenter, set);
    const double nameLineWidth = mm(62);
    const double nameLineStart = left + width - nameLineWidth;
    const QString name = sheet_->nameLabel + QLatin1Char(':');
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
    const double instructionHeight = wrappedHeight(textFont_, width, sheet_->texts.instruction);
    paintAcross(textFont_, y, instructionHeight, Qt::TextWordWrap, sheet_->texts.instruction);
    y += instructionHeight + mm(3);
    paintRuleUnderHeading(y);
}

// Item 0, done as the pupil is to do the others: the phrase written on its
// line in a pen-like grey italic, the row on a light band and labelled.
void SheetWriter::paintExampleRow(const SheetItem &item, double top)
{
    const double right = mm(pageWidth - marginRight);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(exampleBand);
    painter_.drawRoundedRect(QRectF(mm(marginLeft - 2), top + mm(0.5),
                                    right - mm(marginLeft - 2) + mm(1), mm(blankRowHeight - 1)),
                             mm(1.5), mm(1.5));
    painter_.setBrush(Qt::NoBrush);
    paintItemRow(item, 0, top);

    const double baseline = top + mm(baselineFromRowTop);
    const double textLeft = plan_->lineStart + mm(2);
    painter_.setPen(exampleInk);
    painter_.setFont(exampleLabelFont_);
    const QFontMetricsF label = metrics(exampleLabelFont_);
    painter_.drawText(QPointF(right - label.horizontalAdvance(sheet_->exampleLabel),
                              baseline - metrics(nounFont_).ascent() - mm(0.5)),
                      sheet_->exampleLabel);

    // A long phrase is written smaller rather than past the margin.
    QFont font = exampleFont_;
    const double room = right - textLeft - mm(1);
    const double width = metrics(font).horizontalAdvance(item.answer);
    if (width > room)
        font.setPointSizeF(font.pointSizeF() * room / width);
    painter_.setFont(font);
    painter_.drawText(QPointF(textLeft, baseline), item.answer);
}

// Needs plan_ for the columns. The texts share one baseline 10 mm below `top`; fonts of different
// sizes therefore still line up.
void SheetWriter::paintItemRow(const SheetItem &item, qsizetype number, double top)
{
    const double baseline = top + mm(baselineFromRowTop);
    const QFontMetricsF numbers = metrics(numberFont_);
    const QFontMetricsF nouns = metrics(nounFont_);

    painter_.setPen(ink);
    painter_.setFont(numberFont_);
    const QString label = QString::number(number) + QLatin1Char('.');
    // Right-aligned, so that the dots of 9. and 10. stand under each other, 27 mm from the edge of
    // the page.
    painter_.drawText(
        QPointF(mm(marginLeft + numberWidth) - numbers.horizontalAdvance(label), baseline), label);

    // The middle of the picture lies a third of the noun's ascent above the baseline, about level
    // with the middle of the small letters.
    const QRectF box(mm(marginLeft + pictureLeft),
                     baseline - mm(pictureHeight) / 2 - nouns.ascent() / 3, mm(pictureWidth),
                     mm(pictureHeight));
    paintPicture(item.relation, box);

    // Needed again, because the picture's frame has changed the pen.
    painter_.setPen(ink);
    painter_.setFont(nounFont_);
    painter_.drawText(QPointF(plan_->nounColumn, baseline), item.noun);
    painter_.setPen(pronounInk);
    painter_.drawText(QPointF(plan_->pronounColumn, baseline), item.pronoun);

    painter_.setPen(QPen(lineInk, mm(writingLine)));
    painter_.drawLine(QPointF(plan_->lineStart, baseline + mm(0.8)),
                      QPointF(mm(pageWidth - marginRight), baseline + mm(0.8)));
}

// The width the title wraps in: beside a marked sheet's score.
double SheetWriter::titleWidth()
{
    if (sheet_->score.isEmpty())
        return mm(contentWidth);
    return mm(contentWidth) - metrics(scoreFont_).horizontalAdvance(sheet_->score) - mm(8);
}

// A marked sheet's score at the top right, framed.
void SheetWriter::paintScore()
{
    if (sheet_->score.isEmpty())
        return;
    const QFontMetricsF score = metrics(scoreFont_);
    const double width = score.horizontalAdvance(sheet_->score) + mm(4);
    const QRectF box(mm(pageWidth - marginRight) - width, mm(marginTop) - mm(1), width,
                     score.height() + mm(2));
    painter_.setPen(QPen(ink, mm(writingLine)));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(box);
    painter_.setFont(scoreFont_);
    painter_.drawText(box, Qt::AlignCenter, sheet_->score);
}

// What the pupil wrote, on the item's line in a pen-like italic; a tick or
// a cross in the margin; beside a wrong or missing answer the right one,
// upright and bold at the end of the line, and under the line the
// explanation of the rule it breaks. Black throughout, for a black and
// white printer.
void SheetWriter::paintMarkedAnswer(const SheetItem &item, const MarkedItem &marked, double top)
{
    const double baseline = top + mm(baselineFromRowTop);
    const double right = mm(pageWidth - marginRight);
    const double textLeft = plan_->lineStart + mm(2);
    paintMark(marked.mark == Mark::right, baseline);

    QFont pupil = pupilFont_;
    QFont correction = correctionFont_;
    const QString typed = marked.typed.simplified();
    const bool corrected = marked.mark != Mark::right;
    const QString shown = corrected ? QStringLiteral("\u2192 ") + item.answer : QString();
    // Both on the line, set smaller where they would meet (a little more than
    // the widths say: a text is a little wider at another size).
    const double room = right - textLeft - mm(1);
    const double typedWidth = metrics(pupil).horizontalAdvance(typed);
    double shownWidth = corrected ? metrics(correction).horizontalAdvance(shown) : 0.0;
    const double gap = corrected && !typed.isEmpty() ? mm(4) : 0.0;
    if (typedWidth + gap + shownWidth > room) {
        const double scale = std::max(0.55, 0.97 * room / (typedWidth + gap + shownWidth));
        pupil.setPointSizeF(pupil.pointSizeF() * scale);
        correction.setPointSizeF(correction.pointSizeF() * scale);
        shownWidth = metrics(correction).horizontalAdvance(shown);
    }
    // An answer longer than that still is cut with an ellipsis.
    painter_.setPen(ink);
    painter_.setFont(pupil);
    const double typedRoom = std::max(0.0, room - gap - shownWidth);
    painter_.drawText(QPointF(textLeft, baseline),
                      metrics(pupil).elidedText(typed, Qt::ElideRight, typedRoom));
    if (corrected) {
        painter_.setFont(correction);
        painter_.drawText(QPointF(right - shownWidth, baseline), shown);
    }

    if (marked.explanation.isEmpty())
        return;
    // Under the line, from the noun's column to the margin, in two lines at
    // most: a longer one is set smaller.
    QFont font = explanationFont_;
    const double width = right - plan_->nounColumn;
    const double height =
        mm(markedRowHeight) - mm(baselineFromRowTop) - mm(explanationGap) - mm(0.8);
    while (wrappedHeight(font, width, marked.explanation) > height
           && font.pointSizeF() > smallestExplanation)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    painter_.setFont(font);
    painter_.drawText(
        QRectF(plan_->nounColumn, baseline + mm(0.8) + mm(explanationGap), width, height),
        Qt::TextWordWrap, marked.explanation);
}

// A tick for a right answer, a cross for a wrong or missing one, in the
// left margin at the row's baseline: written as the marks' characters
// where the font has them, drawn as lines where it has not.
void SheetWriter::paintMark(bool right, double baseline)
{
    painter_.setPen(ink);
    const double centreX = mm(markCentre);
    if (haveMarkGlyphs(markFont_)) {
        painter_.setFont(markFont_);
        const QString mark(QChar(right ? tickMark : crossMark));
        const QFontMetricsF marks = metrics(markFont_);
        // A little below the baseline: the marks rise higher than the
        // letters beside them, and so stand level with the row's number.
        painter_.drawText(
            QPointF(centreX - marks.horizontalAdvance(mark) / 2, baseline + mm(markDrop)), mark);
        return;
    }
    const double size = mm(markSize);
    const double bottom = baseline;
    painter_.setPen(QPen(ink, mm(0.8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (right) {
        const QPointF points[] = {{centreX - size * 0.45, bottom - size * 0.45},
                                  {centreX - size * 0.1, bottom},
                                  {centreX + size * 0.5, bottom - size}};
        painter_.drawPolyline(points, 3);
    } else {
        painter_.drawLine(QPointF(centreX - size * 0.4, bottom - size * 0.85),
                          QPointF(centreX + size * 0.4, bottom));
        painter_.drawLine(QPointF(centreX + size * 0.4, bottom - size * 0.85),
                          QPointF(centreX - size * 0.4, bottom));
    }
}

void SheetWriter::paintPicture(int relation, const QRectF &box)
{
    // Qualified, because inside the class the bare name finds this member, which hides the
    // function of the namespace. The frame comes after the picture so that the picture does not
    // cover it.
    talven::paintPicture(&painter_, relationPictureResource(relation), box);
    painter_.setPen(QPen(frameInk, mm(thinLine)));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(box);
}

// The key's title on the left and its sheet's tag on the right, the
// sheet's title under them.
void SheetWriter::paintKeyHeading()
{
    double y = mm(marginTop);
    painter_.setPen(ink);
    const double titleHeight = metrics(titleFont_).height();
    paintAcross(titleFont_, y, titleHeight, Qt::AlignLeft | Qt::AlignVCenter,
                sheet_->texts.solution);
    // In the same band as the larger title, so that the two are centred on one height.
    paintAcross(textFont_, y, titleHeight, Qt::AlignRight | Qt::AlignVCenter, sheet_->keyTag);
    y += titleHeight + mm(2);
    const double textHeight = metrics(textFont_).height();
    paintAcross(textFont_, y, textHeight, Qt::AlignLeft | Qt::AlignVCenter, sheet_->texts.title);
    y += textHeight + mm(3);
    paintRuleUnderHeading(y);
}

void SheetWriter::paintKeyEntry(const KeyEntry &entry)
{
    const double columnWidth =
        (mm(contentWidth) - (keyColumns - 1) * mm(keyColumnGap)) / keyColumns;
    // The second column begins at 18 + 83 + 10 = 111 mm, its text at 122.
    const double columnLeft = mm(marginLeft) + entry.column * (columnWidth + mm(keyColumnGap));
    const double textLeft = columnLeft + mm(keyTextIndent);
    const double textWidth = columnWidth - mm(keyTextIndent);
    const SheetItem &item = sheet_->items.at(entry.item);

    painter_.setPen(ink);
    painter_.setFont(keyFont_);
    const QFontMetricsF key = metrics(keyFont_);
    const QString label = QString::number(entry.item + 1) + QLatin1Char('.');
    // Drawn from a point and so placed by its baseline: adding the ascent puts it level with the
    // first line of the answer, which is placed by its top. It ends 2 mm before the answer.
    painter_.drawText(
        QPointF(textLeft - mm(2) - key.horizontalAdvance(label), entry.top + key.ascent()), label);
    const double answerHeight = wrappedHeight(keyFont_, textWidth, item.answer);
    painter_.drawText(QRectF(textLeft, entry.top, textWidth, answerHeight), Qt::TextWordWrap,
                      item.answer);

    const QStringList &variants = sheet_->variants.value(entry.item);
    if (variants.isEmpty())
        return;
    const QString others = variants.join(QStringLiteral("; "));
    painter_.setFont(variantFont_);
    // Directly below the answer, joined with the same separator as in planning, since another one
    // could change the number of lines.
    painter_.drawText(QRectF(textLeft, entry.top + answerHeight, textWidth,
                             wrappedHeight(variantFont_, textWidth, others)),
                      Qt::TextWordWrap, others);
}

void SheetWriter::paintFooter(int page, int pageCount)
{
    const double height = metrics(footerFont_).height();
    // The text rests on the bottom margin, 285 mm from the top, within the 10 mm kept free below
    // contentBottom.
    const double top = mm(pageHeight - marginBottom) - height;
    painter_.setPen(footerInk);
    paintAcross(footerFont_, top, height, Qt::AlignLeft | Qt::AlignVCenter, sheet_->footer);
    paintAcross(footerFont_, top, height, Qt::AlignRight | Qt::AlignVCenter,
                QStringLiteral("%1 / %2").arg(page).arg(pageCount));
}

// `text` in `font` in the band of the content's width from `top`,
// `height` high, where `flags` place it.
void SheetWriter::paintAcross(const QFont &font, double top, double height, int flags,
                              const QString &text)
{
    // The font is set here, but the pen is the caller's.
    painter_.setFont(font);
    painter_.drawText(QRectF(mm(marginLeft), top, mm(contentWidth), height), flags, text);
}

// The thin rule under the heading of a page, across the content's width.
void SheetWriter::paintRuleUnderHeading(double y)
{
    // Leaves the thin grey pen set, so whatever is painted next has to choose its own.
    painter_.setPen(QPen(frameInk, mm(thinLine)));
    painter_.drawLine(QPointF(mm(marginLeft), y), QPointF(mm(marginLeft) + mm(contentWidth), y));
}

}  // namespace

bool haveSheetFonts()
{
    constexpr double anySize = 10;
    const QFont styles[] = {
        sheetFont(Family::Sans, anySize),
        sheetFont(Family::Sans, anySize, true),
        sheetFont(Family::Sans, anySize, false, true),
        sheetFont(Family::Serif, anySize),
        sheetFont(Family::Serif, anySize, true),
        sheetFont(Family::Serif, anySize, false, true),
    };
    return std::all_of(std::begin(styles), std::end(styles), isRealFont);
}

bool writeSheets(QIODevice &device, const SheetSet &set)
{
    // The writer lives for this call alone, so the PDF writer is gone when the function returns
    // and no longer refers to `device`.
    SheetWriter writer(device, set);
    return writer.write();
}

}  // namespace talven::sheet
