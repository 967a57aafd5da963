// Renders the application icon from its vector file into one square PNG of
// the size asked for. The build runs it once per hicolor size, so the bitmaps
// always follow the artwork and none of them is kept in the source tree.
//
//   render_icon <icon.svg> <out.png> <size>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

int fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "render_icon: %s: %s\n", what, qPrintable(detail));
    return 1;
}

bool hasVisiblePixel(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        // A scan line of a 32-bit image is a row of QRgb values.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char **argv)
{
    // Text in the artwork needs the font database, hence a GUI application;
    // the build has no display to offer it.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nor has it a login session; a private runtime folder keeps Qt quiet.
    QTemporaryDir runtimeDir;
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    QGuiApplication app(argc, argv);

    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: render_icon <icon.svg> <out.png> <size>\n");
        return 2;
    }
    const QString &source = args.at(1);
    const QString &target = args.at(2);
    bool sizeOk = false;
    const int size = args.at(3).toInt(&sizeOk);
    if (!sizeOk || size < 1 || size > 4096)
        return fail("not a size in pixels", args.at(3));

    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return fail("cannot read the vector file", source);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }

    // An empty bitmap means the artwork drew nothing we can see: better a
    // broken build than a package with invisible icons.
    if (!hasVisiblePixel(image))
        return fail("the rendered icon is fully transparent", source);

    if (!image.save(target, "PNG"))
        return fail("cannot write", target);
    return 0;
}
