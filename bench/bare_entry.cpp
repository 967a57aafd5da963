// The yardstick for the Enter benchmark: the least a Qt Widgets window does
// to answer Return in a line edit. One window of the drill's client size
// with a label and a line edit; Return sets the label to what was typed and
// clears the box.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    auto *label = new QLabel(QStringLiteral("bare"), &window);
    label->setAlignment(Qt::AlignCenter);
    auto *box = new QLineEdit(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(label);
    layout->addWidget(box);
    QObject::connect(box, &QLineEdit::returnPressed, &window, [label, box] {
        label->setText(box->text());
        box->clear();
    });

    // The size of the drill's client area.
    window.resize(615, 422);
    window.show();
    box->setFocus();
    return QApplication::exec();
}
