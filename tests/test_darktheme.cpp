// Both windows under a dark desktop theme, given to the program as its
// application palette the way a dark Qt or GTK theme gives it: they look
// exactly as under the light one, and every text is readable from its
// pixels (WCAG contrast ratio).
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <cmath>
#include <memory>

#include "app/aboutwindow.h"
#include "series/diagnosis.h"
#include "series/markedanswer.h"
#include "textgeometry.h"
#include "ui/markedtext.h"
#include "ui/qtnotifier.h"
#include "windowfixture.h"

using namespace talven;

namespace {

// The colours of a dark theme (as Adwaita dark or Breeze dark give them).
QPalette darkTheme()
{
    QPalette palette;
    const QColor text(238, 238, 236);
    const QColor face(53, 53, 53);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, face);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, QColor(45, 45, 45));
        palette.setColor(group, QPalette::AlternateBase, QColor(60, 60, 60));
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, face);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Light, QColor(80, 80, 80));
        palette.setColor(group, QPalette::Midlight, QColor(66, 66, 66));
        palette.setColor(group, QPalette::Mid, QColor(40, 40, 40));
        palette.setColor(group, QPalette::Dark, QColor(30, 30, 30));
        palette.setColor(group, QPalette::Shadow, Qt::black);
        palette.setColor(group, QPalette::Highlight, QColor(21, 83, 158));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(145, 145, 145));
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(QPalette::Disabled, role, face);
    return palette;
}

double luminance(QRgb colour)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour))
           + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The contrast of a text with its ground inside `area` of `image`: the ground
// is the commonest colour there, the text the colour that stands out most.
double textContrast(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    }
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, contrast(ground, it.key()));
    return best;
}

// The rectangle, in `window`'s coordinates, where `widget` draws its text.
QRect textArea(const QWidget *widget, const QWidget *window)
{
    QRect local;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        local = textRect(label).translated(-label->pos());
    } else if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        local = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    } else if (const auto *log = qobject_cast<const QTextEdit *>(widget)) {
        local = log->viewport()->geometry().adjusted(2, 2, -2, -2);
    } else if (const auto *list = qobject_cast<const QComboBox *>(widget)) {
        local = list->lineEdit()->geometry();
    } else {
        local = widget->rect().adjusted(3, 3, -3, -3);  // inside a box's frame
    }
    return QRect(widget->mapTo(window, local.topLeft()), local.size());
}

// The main window in the middle of a series: a logged item, the score, an
// item with its noun, picture and pronoun, a typed answer, the character
// list and a hint.
void bringIntoSeries(WindowFixture &f)
{
    f.window.activateWindow();
    f.button("Start")->click();
    f.answer(QStringLiteral("ebben az eb;dl[ben"));
    QTest::keyClicks(f.box("Text1"), QStringLiteral("ebben a"));
    f.button("Command9")->click();
    // From the background onto Solution: a move, wherever the pointer was.
    QTest::mouseMove(f.client(), QPoint(8, 300));
    QTest::mouseMove(f.button("Solution"));
}

// The About window with its logo held still.
std::unique_ptr<AboutWindow> stillAbout(const TextCatalogue &catalogue, Notifier &notifier)
{
    auto about = std::make_unique<AboutWindow>(AboutWindow::Mode::About, catalogue, notifier);
    about->findChild<QTimer *>(QStringLiteral("Timer2"))->stop();
    return about;
}

// The controls whose text is checked, and the contrast each must reach.
// The labels on the window's own background show white on the layout's
// RGB (96, 128, 128), 4.3:1, which the layout fixes.
constexpr double readable = 4.5;
constexpr double onWindowGround = 4.25;

}  // namespace

class TestDarkTheme : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        // A caret that does not blink draws the same in every picture.
        QApplication::setCursorFlashTime(0);
    }
    void cleanup() { QApplication::setPalette(QPalette()); }

    void windowsLookTheSameUnderADarkTheme()
    {
        TextCatalogue catalogue;
        catalogue.loadLanguage(english);
        RecordingNotifier notifier;
        const auto about = stillAbout(catalogue, notifier);
        QVERIFY(QTest::qWaitForWindowExposed(about.get()));
        WindowFixture light;
        QVERIFY(light.showAndActivate());
        bringIntoSeries(light);
        const QImage mainBefore = light.window.grab().toImage();
        const QImage aboutBefore = about->grab().toImage();

        // The theme changes while the windows are open...
        QApplication::setPalette(darkTheme());
        QCOMPARE(light.window.grab().toImage(), mainBefore);
        QCOMPARE(about->grab().toImage(), aboutBefore);

        // ... and is in force when they open.
        const auto darkAbout = stillAbout(catalogue, notifier);
        QVERIFY(QTest::qWaitForWindowExposed(darkAbout.get()));
        QCOMPARE(darkAbout->grab().toImage(), aboutBefore);
        WindowFixture dark;
        QVERIFY(dark.showAndActivate());
        bringIntoSeries(dark);
        QCOMPARE(dark.window.grab().toImage(), mainBefore);
    }

    void textsAreReadableUnderADarkTheme_data()
    {
        QTest::addColumn<bool>("about");
        QTest::addColumn<bool>(
            "inSeries");  // else the idle window, where Start and Combo1 are enabled
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("minimum");
        for (const char *name : {"Text4", "Text1", "Text2", "Text5", "Text6", "Nex", "Solution",
                                 "Command9", "Label6", "Label5", "Label1"})
            QTest::newRow(name) << false << true << name << readable;
        for (const char *name : {"Start", "Combo1"})
            QTest::newRow(name) << false << false << name << readable;
        for (const char *name : {"Label2", "Label3", "Label4", "Label7", "Label8"})
            QTest::newRow(name) << false << true << name << onWindowGround;
        QTest::newRow("menu bar") << false << true << "menu bar" << readable;
        for (const char *name : {"Label1", "Label5", "Label2", "Label4", "Label6", "Command1"})
            QTest::newRow(qPrintable(QStringLiteral("About %1").arg(QLatin1String(name))))
                << true << false << name << readable;
    }
    void textsAreReadableUnderADarkTheme()
    {
        QFETCH(bool, about);
        QFETCH(bool, inSeries);
        QFETCH(QString, control);
        QFETCH(double, minimum);
        QApplication::setPalette(darkTheme());

        QWidget *window = nullptr;
        std::unique_ptr<WindowFixture> f;
        TextCatalogue catalogue;
        RecordingNotifier notifier;
        std::unique_ptr<AboutWindow> aboutWindow;
        if (about) {
            catalogue.loadLanguage(english);
            aboutWindow = stillAbout(catalogue, notifier);
            QVERIFY(QTest::qWaitForWindowExposed(aboutWindow.get()));
            window = aboutWindow.get();
        } else {
            f = std::make_unique<WindowFixture>();
            QVERIFY(f->showAndActivate());
            if (inSeries)
                bringIntoSeries(*f);
            window = &f->window;
        }
        QWidget *widget = control == QLatin1String("menu bar")
                              ? window->findChild<QMenuBar *>()
                              : window->findChild<QWidget *>(control);
        QVERIFY(widget && widget->isVisible());
        const QImage image = window->grab().toImage();
        const QRect area = textArea(widget, window);
        const double ratio = textContrast(image, area);
        QVERIFY2(ratio >= minimum, qPrintable(QStringLiteral("%1: contrast %2:1 in (%3,%4 %5x%6)")
                                                  .arg(control)
                                                  .arg(ratio, 0, 'f', 2)
                                                  .arg(area.x())
                                                  .arg(area.y())
                                                  .arg(area.width())
                                                  .arg(area.height())));
    }

    void markedAnswerReadsInBothThemes_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    // The wrong-answer box of the drill, as the desktop's theme draws it:
    // the typed answer shows as typed, markup and all, its wrong part bold
    // in a colour that stands out from the box's ground as much as text
    // must; a screen reader is told the word it is in. The pictures are
    // left beside the test as marked-answer-light.png and -dark.png.
    void markedAnswerReadsInBothThemes()
    {
        QFETCH(bool, dark);
        QApplication::setPalette(dark ? darkTheme() : QPalette());
        TextCatalogue catalogue;
        catalogue.loadLanguage(english);
        const QString typed = QStringLiteral("ebben a szob<a>ban");
        const Diagnosis verdict =
            judgeAnswer(Item{8, 0, singularNumber}, QStringLiteral("ez"), typed);
        const MarkedLine line = markedAnswer(verdict, catalogue);
        QCOMPARE(line.spoken, QStringLiteral("The mistake is in the third word."));

        QImage picture;
        QString shownText;
        QString spokenText;
        QColor ground;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            ground = box->palette().color(QPalette::Window);
            picture = box->grab().toImage();
            if (const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
                QTextDocument document;
                document.setHtml(label->text());
                shownText = document.toPlainText();
                spokenText = label->accessibleName();
            }
            box->accept();
        });
        QtNotifier notifier;
        notifier.markedMessage(catalogue[TextKey::wrongAnswerMsg], line, QStringLiteral("Look."),
                               MessageIcon::Exclamation, catalogue[TextKey::titleText]);
        QVERIFY(!picture.isNull());
        picture.save(QStringLiteral("marked-answer-%1.png").arg(dark ? "dark" : "light"));

        QCOMPARE(shownText, catalogue[TextKey::wrongAnswerMsg] + QStringLiteral("\n\n") + typed
                                + QStringLiteral("\n\nLook."));
        QVERIFY2(spokenText.contains(typed + QStringLiteral("\nThe mistake is in the third word.")),
                 qPrintable(spokenText));
        // The marked letters: pixels of the marking colour, which reads on
        // the ground of the box.
        const QColor mark = markColour(ground);
        int markPixels = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                markPixels += picture.pixelColor(x, y).rgb() == mark.rgb() ? 1 : 0;
        }
        QVERIFY2(markPixels >= 10, qPrintable(QString::number(markPixels)));
        const double ratio = contrast(mark.rgb(), ground.rgb());
        QVERIFY2(ratio >= readable, qPrintable(QString::number(ratio)));
    }
};

QTEST_MAIN(TestDarkTheme)
#include "test_darktheme.moc"
