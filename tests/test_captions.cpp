// Every caption of both windows shows whole, in every dialogue language, in
// the fonts this system resolved: its text lies inside its box and inside
// the window, no other control covers it and no other text runs into it.
// The suite also runs with a font configuration that offers DejaVu only,
// where the windows' fonts resolve to other, wider faces.
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>

#include <memory>

#include "app/aboutwindow.h"
#include "app/drillapp.h"
#include "textgeometry.h"
#include "ui/fonts.h"
#include "ui/relationsetlist.h"
#include "windowfixture.h"

using namespace talven;

namespace {

bool isTransparentLabel(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    return label && !label->autoFillBackground() && label->pixmap().isNull();
}

QString describe(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Whether a right-aligned text of one line, whose last letter ends at the
// label's edge, ends inside the device pixels the label paints: at a
// fractional scale the label's edge falls inside a device pixel that it
// does not paint, and a letter that reaches into it loses that column.
bool inkInsideInDevicePixels(const QLabel *label)
{
    const qreal scale = label->devicePixelRatioF();
    // An italic letter leans past its advance at any scale; at a whole scale
    // the edge lies on a device pixel's border.
    if (label->wordWrap() || !(label->alignment() & Qt::AlignRight) || label->text().isEmpty()
        || label->font().italic() || scale == qFloor(scale))
        return true;
    const QFontMetricsF metrics(label->font());
    const QRectF box = QRectF(label->contentsRect()).translated(label->pos());
    const qreal inkRight = box.right() - metrics.horizontalAdvance(label->text())
                           + metrics.tightBoundingRect(label->text()).right();
    const qreal labelRight = label->geometry().x() + label->geometry().width();
    return qCeil(inkRight * scale - 1e-6) <= qFloor(labelRight * scale + 1e-6);
}

// What keeps the texts of the direct children of `parent` from being seen
// whole; empty when every one shows whole.
QStringList cutTexts(const QWidget *parent)
{
    QStringList problems;
    QList<const QWidget *> shown;
    for (const QObject *child : parent->children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (widget && !widget->isHidden())
            shown << widget;
    }
    QList<QPair<const QLabel *, QRect>> texts;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const auto *label = qobject_cast<const QLabel *>(shown[i]);
        if (!label || label->text().isEmpty())
            continue;
        const QRect text = textRect(label);
        const QString what =
            QStringLiteral("%1 \"%2\" %3 in %4")
                .arg(label->objectName(), label->text(), describe(text), label->font().family());
        if (!label->geometry().contains(text))
            problems << what + QStringLiteral(" leaves its box ") + describe(label->geometry());
        if (!inkInsideInDevicePixels(label))
            problems << what + QStringLiteral(" loses its last column at scale ")
                            + QString::number(label->devicePixelRatioF());
        if (!parent->rect().contains(text))
            problems << what + QStringLiteral(" leaves the window");
        // Later children lie above earlier ones.
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            if (!isTransparentLabel(shown[j]) && shown[j]->geometry().intersects(text))
                problems << what + QStringLiteral(" lies under ") + shown[j]->objectName();
        }
        for (const auto &[other, otherText] : texts) {
            if (otherText.intersects(text))
                problems << what + QStringLiteral(" runs into the text of ") + other->objectName();
        }
        texts.append({label, text});
    }
    for (const QWidget *widget : shown) {
        const auto *button = qobject_cast<const QPushButton *>(widget);
        if (!button)
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        QString caption = button->text();
        caption.remove(QLatin1Char('&'));
        const QFontMetrics metrics(button->font());
        if (metrics.horizontalAdvance(caption) > room.width() || metrics.height() > room.height())
            problems << QStringLiteral("%1 \"%2\" is wider than its button")
                            .arg(button->objectName(), caption);
    }
    return problems;
}

QStringList comboEntriesCut(const QComboBox *list)
{
    QStringList problems;
    const QFontMetrics metrics(list->lineEdit()->font());
    const int room =
        list->lineEdit()->contentsRect().width() - 2 * RelationSetList::lineEditTextMargin;
    QStringList entries{list->currentText()};
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    for (const QString &entry : entries) {
        if (metrics.horizontalAdvance(entry) > room)
            problems << QStringLiteral("Combo1 \"%1\" is wider than its field").arg(entry);
    }
    return problems;
}

// A row per dialogue language, with its item of the language menu.
void addLanguageRows()
{
    QTest::addColumn<int>("language");
    for (int item = 0; item < int(dialogueLanguages.size()); ++item)
        QTest::newRow(dialogueLanguages[std::size_t(item)].code) << item + 1;
}

// The language of a row: its menu item + 1; 0 is none, the splash's.
Language rowLanguage(int language)
{
    return language == 0 ? Language::none
                         : dialogueLanguages.at(std::size_t(language - 1)).language;
}

// The controls whose hints the status line shows.
const char *const hinted[] = {"Start", "Label4",   "Image1", "Label6",  "Text1",
                              "Nex",   "Solution", "Text4",  "Command9"};

}  // namespace

class TestCaptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Where the Liberation families are installed the windows ask for them
    // by name and get them; elsewhere they get a face all the same.
    void facesResolveToTheInstalledFamilies_data()
    {
        QTest::addColumn<int>("face");
        QTest::addColumn<QString>("equivalent");
        QTest::newRow("Times New Roman") << int(Face::TimesNewRoman) << "Liberation Serif";
        QTest::newRow("Arial") << int(Face::Arial) << "Liberation Sans";
        QTest::newRow("MS Sans Serif") << int(Face::MsSansSerif) << "Liberation Sans";
        QTest::newRow("MS Serif") << int(Face::MsSerif) << "Liberation Serif";
    }
    void facesResolveToTheInstalledFamilies()
    {
        QFETCH(int, face);
        QFETCH(QString, equivalent);
        const QFont font = uiFont(Face(face), 12, true);
        const QString resolved = QFontInfo(font).family();
        if (QFontDatabase::hasFamily(equivalent)) {
            QCOMPARE(font.families(), QStringList{equivalent});
            QCOMPARE(resolved, equivalent);
        } else {
            QVERIFY(!resolved.isEmpty());
            QVERIFY2(!resolved.startsWith(QLatin1String("Liberation")), qPrintable(resolved));
        }
        QCOMPARE(requestedFamily(Face(face)), font.families().first());
    }

    // After each language choice, the language in force chosen again too,
    // and before any: the captions of the layout.
    void mainWindowCaptionsShowWhole_data()
    {
        QTest::addColumn<QList<int>>("choices");
        QTest::newRow("the layout's captions") << QList<int>{};
        QTest::newRow("Hungarian") << QList<int>{1};
        QTest::newRow("English, the language in force") << QList<int>{2};
        QTest::newRow("Spanish") << QList<int>{3};
        QTest::newRow("Hungarian, then English") << QList<int>{1, 2};
        QTest::newRow("Spanish, then Hungarian") << QList<int>{3, 1};
        QTest::newRow("Spanish twice") << QList<int>{3, 3};
        // German has the longest captions.
        QTest::newRow("German") << QList<int>{4};
        QTest::newRow("German, then Spanish") << QList<int>{4, 3};
        QTest::newRow("German twice") << QList<int>{4, 4};
    }
    void mainWindowCaptionsShowWhole()
    {
        QFETCH(QList<int>, choices);
        WindowFixture f;
        QVERIFY(f.showAndActivate());
        // The longest noun the drill shows: éjjeliszekrények.
        f.script({0, true, 49, true});
        for (const int language : choices)
            f.window.chooseLanguage(language - 1);
        f.button("Start")->click();
        f.button("Command9")->click();  // the character list
        QVERIFY(!f.label("Label3")->text().isEmpty());

        QStringList problems = cutTexts(f.client());
        problems << comboEntriesCut(f.find<QComboBox>("Combo1"));
        for (const char *control : hinted) {
            QTest::mouseMove(f.find(control));
            QVERIFY2(!f.label("Label1")->text().isEmpty(), control);
            problems << cutTexts(f.client()).filter(QLatin1String("Label1"));
        }
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void aboutWindowCaptionsShowWhole_data()
    {
        addLanguageRows();
        QTest::newRow("splash") << 0;
    }
    void aboutWindowCaptionsShowWhole()
    {
        QFETCH(int, language);
        TextCatalogue catalogue;
        catalogue.loadLanguage(rowLanguage(language));
        RecordingNotifier notifier;
        AboutWindow window(language == 0 ? AboutWindow::Mode::Splash : AboutWindow::Mode::About,
                           catalogue, notifier);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto *panel = window.findChild<QWidget *>(QStringLiteral("Panel3D1"));
        QStringList problems = cutTexts(panel) + cutTexts(&window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestCaptions)
#include "test_captions.moc"
