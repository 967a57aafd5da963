// Reads a screenshot of the main window that a tiling compositor has made
// larger than its layout: tiling_check <file.png> <scale>
// The layout stays whole at the top-left (its status line is there, at the
// layout's size), and the room the compositor added shows the window's
// background, nowhere white or another colour.
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s file.png scale\n", argv[0]);
        return 2;
    }
    const QImage shot(QString::fromLocal8Bit(argv[1]));
    const double scale = QByteArray(argv[2]).toDouble();
    if (shot.isNull() || scale <= 0) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const QRgb background = qRgb(96, 128, 128);
    const QRgb statusLine = qRgb(0, 64, 0);
    const int layoutWidth = qRound(615 * scale);
    const int layoutHeight = qRound(422 * scale);
    if (shot.width() < layoutWidth + 100 || shot.height() < layoutHeight + 100) {
        std::fprintf(stderr, "the window is %dx%d, not larger than its layout\n", shot.width(),
                     shot.height());
        return 1;
    }
    // The status line: the layout's bottom row, below the menu bar.
    bool statusFound = false;
    for (int y = layoutHeight; y < layoutHeight + qRound(60 * scale) && !statusFound; ++y)
        statusFound = (shot.pixel(qRound(300 * scale), y) | 0xff000000) == statusLine;
    if (!statusFound) {
        std::fprintf(stderr, "no status line at the layout's bottom row\n");
        return 1;
    }
    // Right of the layout and below it, leaving a margin for the compositor's
    // border.
    const int margin = 8;
    int wrong = 0;
    QRgb first = 0;
    for (int y = margin; y < shot.height() - margin; ++y) {
        for (int x = margin; x < shot.width() - margin; ++x) {
            const bool right = x > layoutWidth + qRound(10 * scale) && y > qRound(40 * scale);
            const bool below = y > layoutHeight + qRound(80 * scale);
            if (!right && !below)
                continue;
            const QRgb pixel = shot.pixel(x, y) | 0xff000000;
            if (pixel != background) {
                if (!wrong)
                    first = pixel;
                ++wrong;
            }
        }
    }
    if (wrong) {
        std::fprintf(stderr, "%d pixels outside the layout are not the background, such as #%06x\n",
                     wrong, first & 0xffffff);
        return 1;
    }
    std::printf("ok: the layout whole at the top-left, the background around it\n");
    return 0;
}
