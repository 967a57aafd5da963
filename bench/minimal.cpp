// The yardstick for the start-up benchmark: the least a Qt Widgets program of
// the drill's shape does before its window is up. One main window of the
// drill's client size with a menu bar and a label, and nothing else.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.menuBar()
        ->addMenu(QStringLiteral("&File"))
        ->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);

    auto *label = new QLabel(QStringLiteral("minimal"), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);

    // The size of the drill's client area, below the menu bar.
    window.resize(615, 422 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
