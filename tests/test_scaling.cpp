// The windows at the scale of a high-density screen. The suite runs once per
// scale (QT_SCALE_FACTOR 0.75, 1, 1.25, 1.5 and 2), taken as the program
// takes it, and looks at device pixels: every control is drawn where the
// layout puts it, the bordered boxes keep four whole edges of one width, and
// the message boxes' icons are drawn for the screen's scale.
#include <QtTest>

#include <QMessageBox>
#include <QStyle>

#include "ui/qtnotifier.h"
#include "ui/zoom.h"
#include "windowfixture.h"

using namespace talven;

namespace {

// The run of pixels from `from` in steps of `step` (one device pixel
// across an edge), as colours.
QList<QRgb> pixelsAcross(const QImage &image, QPoint from, QPoint step, int count)
{
    QList<QRgb> run;
    for (QPoint at = from; run.size() < count; at += step)
        run << (image.valid(at) ? image.pixel(at) | 0xff000000 : 0);
    return run;
}

// How an edge of a bordered box reads from outside inwards: the colours
// before the border, the border's width and the first colour after it.
struct Edge {
    QRgb outside = 0;
    int border = 0;
    QRgb inside = 0;
};

Edge readEdge(const QList<QRgb> &run)
{
    Edge edge;
    qsizetype i = 0;
    const QRgb black = qRgb(0, 0, 0);
    while (i < run.size() && run[i] != black)
        edge.outside = run[i++];
    while (i < run.size() && run[i] == black) {
        ++edge.border;
        ++i;
    }
    edge.inside = i < run.size() ? run[i] : 0;
    return edge;
}

QString describe(const Edge &edge)
{
    return QStringLiteral("outside %1, %2 px black, inside %3")
        .arg(QColor(edge.outside).name())
        .arg(edge.border)
        .arg(QColor(edge.inside).name());
}

}  // namespace

class TestScaling : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Each control at its place in the layout, at the window's zoom, and
    // drawn there: the device pixel in its middle has its own colour, and
    // the window's background shows between the controls. Below a scale
    // factor of 1 Qt 6.4 drew every control at scale 1 in a window sized at
    // the factor, the log over the answer box and the buttons.
    void controlsAreDrawnWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("layout");
        QTest::addColumn<QColor>("colour");  // invalid: any but the background
        const QColor background(96, 128, 128);
        const QColor darkGreen(0, 64, 0);
        QTest::newRow("Text4, the log")
            << "Text4" << QRect(16, 80, 585, 169) << QColor(240, 240, 192);
        QTest::newRow("Text1, the answer box")
            << "Text1" << QRect(128, 288, 281, 27) << QColor(Qt::white);
        QTest::newRow("Text6, the question number")
            << "Text6" << QRect(520, 256, 57, 27) << QColor(128, 64, 0);
        QTest::newRow("Text2, the score count") << "Text2" << QRect(496, 288, 57, 27) << darkGreen;
        QTest::newRow("Text5, the percentage")
            << "Text5" << QRect(560, 288, 49, 27) << QColor(128, 64, 64);
        QTest::newRow("Label6, the pronoun")
            << "Label6" << QRect(144, 328, 41, 25) << QColor(Qt::white);
        QTest::newRow("Label1, the status line") << "Label1" << QRect(0, 392, 617, 33) << darkGreen;
        QTest::newRow("Nex") << "Nex" << QRect(272, 320, 105, 33) << QColor();
        QTest::newRow("Start") << "Start" << QRect(416, 320, 97, 33) << QColor();
        QTest::newRow("Solution") << "Solution" << QRect(512, 320, 97, 33) << QColor();
        QTest::newRow("Command9, the Char button")
            << "Command9" << QRect(0, 360, 89, 33) << QColor();
        // Room between the controls: left of the answer box, and between the
        // log and the answer box.
        QTest::newRow("left of the answer box")
            << QString() << QRect(16, 288, 100, 27) << background;
        QTest::newRow("below the log") << QString() << QRect(128, 256, 60, 25) << background;
    }
    void controlsAreDrawnWhereTheLayoutPutsThem()
    {
        QFETCH(QString, control);
        QFETCH(QRect, layout);
        QFETCH(QColor, colour);
        WindowFixture f;
        QVERIFY(f.showAndActivate());
        const qreal zoom = f.window.zoom();
        const QRect place = zoomed(layout, zoom);
        if (!control.isEmpty()) {
            const QWidget *widget = f.find(control.toLatin1().constData());
            QVERIFY(widget);
            QCOMPARE(widget->geometry(), place);
        }
        const QImage image = f.window.grab().toImage();
        const qreal scale = image.devicePixelRatio();
        const QPointF middle = QPointF(f.client()->mapTo(&f.window, place.center())) * scale;
        const QColor drawn = image.pixelColor(middle.toPoint());
        const QString what = QStringLiteral("%1 at %2,%3 of %4x%5 device pixels, zoom %6, scale %7")
                                 .arg(drawn.name())
                                 .arg(middle.x())
                                 .arg(middle.y())
                                 .arg(image.width())
                                 .arg(image.height())
                                 .arg(zoom)
                                 .arg(scale);
        if (colour.isValid())
            QVERIFY2(drawn.rgb() == colour.rgb(),
                     qPrintable(colour.name() + QStringLiteral(" expected, ") + what));
        else
            QVERIFY2(drawn.rgb() != QColor(96, 128, 128).rgb(),
                     qPrintable(QStringLiteral("background, ") + what));
    }

    // Outside each edge whatever lies around the box, but not the box's own
    // white; then black of the same width on all four sides; then white.
    void borderedBoxesHaveFourWholeEdges_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("Label6, the pronoun") << "Label6";
        QTest::newRow("Label5, the character list") << "Label5";
    }
    void borderedBoxesHaveFourWholeEdges()
    {
        QFETCH(QString, control);
        WindowFixture f;
        QVERIFY(f.showAndActivate());
        f.button("Command9")->click();
        QLabel *box = f.label(control.toLatin1().constData());
        QVERIFY(box->isVisible());
        const QImage image = f.window.grab().toImage();
        const qreal scale = image.devicePixelRatio();
        QCOMPARE(scale, f.window.devicePixelRatio());

        const QRectF device(QPointF(box->mapTo(&f.window, QPoint(0, 0))) * scale,
                            QSizeF(box->size()) * scale);
        const int reach = qCeil(8 * scale);  // from outside the box to well inside it
        // Lines across each edge: three pixels in from the left, where the box
        // holds no text, and half-way down.
        const int across = qRound(device.left() + 3 * scale);
        const int down = qRound(device.top() + device.height() / 2);
        const Edge edges[] = {
            readEdge(
                pixelsAcross(image, QPoint(across, qFloor(device.top()) - 2), QPoint(0, 1), reach)),
            readEdge(pixelsAcross(image, QPoint(across, qCeil(device.bottom()) + 1), QPoint(0, -1),
                                  reach)),
            readEdge(
                pixelsAcross(image, QPoint(qFloor(device.left()) - 2, down), QPoint(1, 0), reach)),
            readEdge(
                pixelsAcross(image, QPoint(qCeil(device.right()) + 1, down), QPoint(-1, 0), reach)),
        };
        const char *const sides[] = {"top", "bottom", "left", "right"};
        const QRgb white = qRgb(255, 255, 255);
        const int width = qMax(1, qFloor(scale));
        for (int i = 0; i < 4; ++i) {
            const QString what = QStringLiteral("%1 edge at scale %2: %3")
                                     .arg(sides[i])
                                     .arg(scale)
                                     .arg(describe(edges[i]));
            QVERIFY2(
                edges[i].outside != white && edges[i].border == width && edges[i].inside == white,
                qPrintable(what));
        }
    }

    // The icon of every kind of message box is a bitmap of the screen's
    // scale, not one of 96 dots per inch enlarged, and as large at every scale.
    void messageBoxIconsAreDrawnForTheScale_data()
    {
        QTest::addColumn<int>("icon");
        QTest::newRow("information") << int(MessageIcon::Information);
        QTest::newRow("exclamation") << int(MessageIcon::Exclamation);
        QTest::newRow("critical") << int(MessageIcon::Critical);
    }
    void messageBoxIconsAreDrawnForTheScale()
    {
        QFETCH(int, icon);
        QPixmap shown;
        qreal scale = 0;
        // The box is modal: it is read and closed from the event loop it runs.
        QTimer reader;
        connect(&reader, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
                return;
            const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
            shown = label ? label->pixmap() : QPixmap();
            scale = box->devicePixelRatio();
            box->accept();
        });
        reader.start(20);
        QtNotifier notifier;
        notifier.message(QStringLiteral("text"), MessageIcon(icon), QStringLiteral("title"));
        reader.stop();

        QVERIFY(!shown.isNull());
        QCOMPARE(shown.devicePixelRatio(), scale);
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(32, 32));
        QCOMPARE(shown.size(), (QSizeF(32, 32) * scale).toSize());
        // The picture fills the bitmap, rather than lying small in its middle.
        const QImage image = shown.toImage();
        QRect drawn;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) > 0)
                    drawn |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2(drawn.width() >= image.width() * 3 / 4 && drawn.height() >= image.height() * 3 / 4,
                 qPrintable(QStringLiteral("the icon covers %1x%2 of its %3x%4 device pixels")
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(image.width())
                                .arg(image.height())));
    }
};

// As the program does, the scale factor is settled before Qt reads it.
int main(int argc, char *argv[])
{
    settleScaleFactor();
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    TestScaling test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_scaling.moc"
