// The program's style: the style Qt would choose, here the one that
// QT_STYLE_OVERRIDE names, with the menu bar's extension icon read only when
// it is drawn, so that building the main window loads no image-format plugin,
// and shortcut underlines as thick as the font has them at every scale.

#include <QtTest>

#include <QFile>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QToolButton>

#include "ui/fonts.h"
#include "ui/style.h"
#include "windowfixture.h"

using namespace talven;

namespace {

// Whether this process has loaded any of Qt's image-format plugins.
bool imageFormatPluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/imageformats/");
}

// The device pixels a dark run at the bottom of a column of `image` takes.
int darkRunAtTheBottom(const QImage &image, int column, int bottom)
{
    int run = 0;
    for (int y = bottom; y >= 0 && qGray(image.pixel(column, y)) < 160; --y)
        ++run;
    return run;
}

QImage pictureOf(const QIcon &icon)
{
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class TestStyle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("needs /proc/self/maps to see which plugins are loaded");
        QVERIFY2(!imageFormatPluginLoaded(), "an image-format plugin was loaded before the test");
        installProgramStyle();
    }

    void baseIsTheChosenStyle()
    {
        const auto *style = qobject_cast<const QProxyStyle *>(QApplication::style());
        QVERIFY(style);
        QCOMPARE(style->baseStyle()->name().toLower(), QStringLiteral("windows"));
    }

    // Must run before anything here reads an image.
    void mainWindowLoadsNoImagePlugin()
    {
        WindowFixture f;
        QVERIFY(f.showAndActivate());
        QVERIFY(!imageFormatPluginLoaded());

        // The extension button still has the style's own picture once drawn.
        auto *extension =
            f.window.menuBar()->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(extension);
        QVERIFY(!extension->icon().isNull());
        const QImage drawn = pictureOf(extension->icon());
        QVERIFY(!drawn.isNull());
        const QStyle *base = qobject_cast<const QProxyStyle *>(QApplication::style())->baseStyle();
        QCOMPARE(drawn, pictureOf(base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)));
    }

    // A button's caption at a high scale factor, its font zoomed down to fit
    // the screen: the underline of the shortcut letter is a thin line, not a
    // block one pixel of the window (the scale's device pixels) thick.
    void shortcutUnderlineKeepsTheFontsThickness_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("points");
        QTest::newRow("scale 2, as designed") << 2.0 << 9.75;
        QTest::newRow("scale 4, zoomed to fit 1280 x 1024") << 4.0 << 9.75 * 203 / 422;
        QTest::newRow("scale 8, zoomed to fit 1280 x 1024") << 8.0 << 9.75 * 0.22;
    }
    void shortcutUnderlineKeepsTheFontsThickness()
    {
        QFETCH(qreal, ratio);
        QFETCH(qreal, points);
        QImage image((QSizeF(40, 30) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setFont(uiFont(Face::MsSansSerif, points, true));
            QPalette palette;
            palette.setColor(QPalette::ButtonText, Qt::black);
            QApplication::style()->drawItemText(&painter, QRect(0, 0, 40, 30),
                                                Qt::AlignCenter | Qt::TextShowMnemonic, palette,
                                                true, QStringLiteral("&T"), QPalette::ButtonText);
        }
        QRect drawn;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 160)
                    drawn |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!drawn.isEmpty());
        // Left of the T's stem only the underline reaches the bottom.
        const int thickness =
            darkRunAtTheBottom(image, drawn.left() + drawn.width() / 4, drawn.bottom());
        QVERIFY2(thickness >= 1 && thickness <= qMax(2.0, ratio / 2),
                 qPrintable(QStringLiteral("underline %1 device pixels thick at scale %2")
                                .arg(thickness)
                                .arg(ratio)));
    }
};

int main(int argc, char *argv[])
{
    // The user's choice of style is what the program's style wraps.
    qputenv("QT_STYLE_OVERRIDE", "Windows");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestStyle test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_style.moc"
