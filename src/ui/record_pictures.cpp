// Records a vector file of the artwork as a picture that Qt Gui alone can
// replay at any size, so that the programs need no SVG library when they run:
//
//   talven-record-pictures ART.svg OUT.qpic
//
// OUT holds the size of the art's view box and the painter commands of the
// rendering, in the art's own coordinates; see recordedpicture.h.
// The build runs this on the build machine, also when it builds for another
// system, which reads the same files.

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

#include "ui/recordedpicture.h"

int main(int argc, char *argv[])
{
    // Nothing is shown: the build machine needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        err << "usage: talven-record-pictures ART.svg OUT.qpic\n";
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    const QRectF viewBox = renderer.viewBoxF();
    if (!renderer.isValid() || viewBox.isEmpty()) {
        err << "talven-record-pictures: " << args.at(1) << ": not a vector file with a view box\n";
        return 1;
    }

    QPicture picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), viewBox.size()));
    painter.end();

    QSaveFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly)
        || !talven::writeRecordedPicture(&out, viewBox.size(), picture) || !out.commit()) {
        err << "talven-record-pictures: " << args.at(2) << ": " << out.errorString() << '\n';
        return 1;
    }
    return 0;
}
