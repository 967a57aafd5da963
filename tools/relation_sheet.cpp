// Draws the contact sheet of the 31 relation pictures, each with its number
// and meaning beneath it, into a PNG file (docs/relation-pictures.png):
//
//   talven-relation-sheet docs/relation-pictures.png
//
// It needs no display: without a platform of its own choosing it draws on
// the offscreen one.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

#include "content/relations.h"
#include "ui/pictures.h"

namespace {

constexpr int columns = 6;
constexpr int margin = 8;          // around the sheet and between the pictures
constexpr int captionHeight = 24;  // below each picture
constexpr QSize pictureSize(146, 100);
const QColor background(224, 224, 224);

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: talven-relation-sheet <output.png>\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    using talven::relationCount;
    const int rows = (relationCount + columns - 1) / columns;
    const QSize cell(pictureSize.width() + margin, pictureSize.height() + captionHeight);
    QImage sheet(margin + columns * cell.width(), margin + rows * cell.height(),
                 QImage::Format_RGB32);
    sheet.fill(background);

    QPainter painter(&sheet);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int relation = 0; relation < relationCount; ++relation) {
        const QPoint at(margin + (relation % columns) * cell.width(),
                        margin + (relation / columns) * cell.height());
        painter.drawPixmap(at, talven::relationPicture(relation, pictureSize));
        const QRect caption(at.x(), at.y() + pictureSize.height(), pictureSize.width(),
                            captionHeight - margin / 2);
        painter.drawText(caption, Qt::AlignCenter,
                         QStringLiteral("%1  %2").arg(relation).arg(
                             QLatin1String(talven::relationInfo(relation)->meaning)));
    }
    painter.end();

    if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "talven-relation-sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
