// Saves a PNG of the X screen, or of one rectangle of it, as the display
// shows it: grab <file.png> [x y width height]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: %s file.png [x y width height]\n", argv[0]);
        return 2;
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1;
    const QPixmap shot =
        argc == 6 ? screen->grabWindow(0, QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt(),
                                       QByteArray(argv[4]).toInt(), QByteArray(argv[5]).toInt())
                  : screen->grabWindow(0);
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "could not save %s\n", argv[1]);
        return 1;
    }
    return 0;
}
