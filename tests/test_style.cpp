// The program's style: the style Qt would choose, here the one that
// QT_STYLE_OVERRIDE names, with the menu bar's extension icon read only when
// it is drawn, so that building the main window loads no image-format plugin.

#include <QtTest>

#include <QFile>
#include <QMenuBar>
#include <QProxyStyle>
#include <QToolButton>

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
