// Windows larger than their screen are drawn at the zoom that fits. The
// computation on its own, then both windows on the screen the suite runs on
// (a small one, or one at a high scale, set by the test's environment): the
// whole window lies on the screen, and every length of the layout is the
// same multiple of the layout's.
#include <QtTest>

#include <QMenuBar>
#include <QScreen>

#include "app/aboutwindow.h"
#include "recording.h"
#include "ui/mainwindow_layout.h"
#include "ui/zoom.h"
#include "windowfixture.h"

using namespace talven;

namespace {

bool fitsScreen(const QWidget *window)
{
    return window->screen()->availableGeometry().contains(window->frameGeometry());
}

QString describe(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void zoomFitsTheFreeArea_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<qreal>("zoom");
        // The layout is 615 x 422 with a 25-pixel menu bar and that frame.
        QTest::newRow("a screen that holds it") << QRect(0, 0, 1280, 1024) << 1.0 << 1.0;
        QTest::newRow("just large enough") << QRect(0, 0, 617, 475) << 1.0 << 1.0;
        // 1024 x 768 at scale 2, a 40-pixel panel: 512 x 364 pixels free.
        QTest::newRow("scale 2 below a panel") << QRect(0, 20, 512, 364) << 2.0 << 311.0 / 422;
        // 1280 x 1024 at scale 4: 320 x 256.
        QTest::newRow("scale 4") << QRect(0, 0, 320, 256) << 4.0 << 203.0 / 422;
        // A narrow screen: its width decides.
        QTest::newRow("narrow") << QRect(0, 0, 410, 1000) << 1.0 << 408.0 / 615;
        // Below the legible floor the floor holds.
        QTest::newRow("below the floor")
            << QRect(0, 0, 200, 150) << 1.0 << smallestLegibleDeviceZoom;
        QTest::newRow("below the floor at scale 2")
            << QRect(0, 0, 100, 80) << 2.0 << smallestLegibleDeviceZoom / 2;
    }
    void zoomFitsTheFreeArea()
    {
        QFETCH(QRect, available);
        QFETCH(qreal, scale);
        QFETCH(qreal, zoom);
        const qreal got = fittingZoom(QSize(615, 422), 25, QMargins(1, 24, 1, 4), available, scale);
        QVERIFY2(got <= zoom + 1e-9 && got > zoom - 0.002,
                 qPrintable(QStringLiteral("zoom %1, expected %2").arg(got).arg(zoom)));
        if (zoom < 1 && zoom > smallestLegibleDeviceZoom / scale) {
            QVERIFY(zoomed(615, got) + 2 <= available.width());
            QVERIFY(zoomed(422, got) + 25 + 28 <= available.height());
        }
    }

    void lengthsFollowTheZoom_data()
    {
        QTest::addColumn<QRect>("layout");
        QTest::addColumn<qreal>("zoom");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("zoom 1") << QRect(16, 8, 145, 25) << 1.0 << QRect(16, 8, 145, 25);
        QTest::newRow("half") << QRect(16, 8, 145, 25) << 0.5 << QRect(8, 4, 73, 13);
        // Neighbours that meet in the layout still meet: 496 + 57 = 553.
        QTest::newRow("left neighbour")
            << QRect(496, 288, 57, 27) << 0.77 << QRect(382, 222, 44, 21);
        QTest::newRow("right neighbour")
            << QRect(553, 288, 49, 27) << 0.77 << QRect(426, 222, 38, 21);
    }
    void lengthsFollowTheZoom()
    {
        QFETCH(QRect, layout);
        QFETCH(qreal, zoom);
        QFETCH(QRect, expected);
        QCOMPARE(zoomed(layout, zoom), expected);
    }

    // On the suite's screen the main window does not fit as designed: it is
    // drawn smaller, whole, and every control keeps its place in the layout.
    void mainWindowFitsTheScreen()
    {
        WindowFixture f;
        QVERIFY(f.showAndActivate());
        const qreal zoom = f.window.zoom();
        QVERIFY2(zoom < 1, qPrintable(QString::number(zoom)));
        QTRY_VERIFY2(fitsScreen(&f.window),
                     qPrintable(describe(f.window.frameGeometry()) + QStringLiteral(" on ")
                                + describe(f.window.screen()->availableGeometry())));
        QCOMPARE(f.client()->size(), QSize(zoomed(615, zoom), zoomed(422, zoom)));
        QCOMPARE(f.button("Start")->geometry(), zoomed(QRect(416, 320, 97, 33), zoom));
        QCOMPARE(f.box("Text2")->geometry(), zoomed(QRect(496, 288, 57, 27), zoom));
        QCOMPARE(f.label("Label1")->geometry(), zoomed(QRect(0, 392, 617, 33), zoom));
        QCOMPARE(f.button("Start")->font().pointSizeF(), 9.75 * zoom);
        // The menu bar is drawn smaller with the rest: its font and its
        // height are the system's at the same zoom.
        const QMenuBar *bar = f.window.menuBar();
        QCOMPARE(bar->font().pointSizeF(), QApplication::font(bar).pointSizeF() * zoom);
        QMenuBar unzoomed;
        for (const char *title : {"&File", "&Options", "&Help"})
            unzoomed.addMenu(QLatin1String(title));
        const int designHeight = unzoomed.heightForWidth(615);
        QVERIFY2(bar->height() <= zoomed(designHeight, zoom) + 2,
                 qPrintable(QStringLiteral("menu bar %1 pixels high, %2 at zoom 1")
                                .arg(bar->height())
                                .arg(designHeight)));
        // A picture shown is drawn for its zoomed box.
        f.button("Start")->click();
        const QLabel *picture = f.label("Image1");
        QCOMPARE(picture->geometry(), zoomed(QRect(192, 320, 74, 51), zoom));
        QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(), picture->size());
    }

    void aboutWindowFitsTheScreen_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("splash") << int(AboutWindow::Mode::Splash);
        QTest::newRow("About") << int(AboutWindow::Mode::About);
    }
    void aboutWindowFitsTheScreen()
    {
        QFETCH(int, mode);
        TextCatalogue catalogue;
        catalogue.loadLanguage(english);
        RecordingNotifier notifier;
        AboutWindow window(AboutWindow::Mode(mode), catalogue, notifier);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY2(fitsScreen(&window),
                     qPrintable(describe(window.frameGeometry()) + QStringLiteral(" on ")
                                + describe(window.screen()->availableGeometry())));
        const qreal across = window.width() / 414.0;
        const auto *ok = window.findChild<QWidget *>(QStringLiteral("Command1"));
        const auto *logo = window.findChild<QLabel *>(QStringLiteral("Image1"));
        if (window.width() < 414) {
            QVERIFY(qAbs(ok->width() - 89 * across) <= 1);
            QVERIFY(qAbs(logo->height() - 57 * across) <= 1);
            QCOMPARE(logo->pixmap().deviceIndependentSize().toSize(),
                     QSize(logo->height(), logo->height()));
        }
    }
};

QTEST_MAIN(TestZoom)
#include "test_zoom.moc"
