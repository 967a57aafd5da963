#include "ui/mainwindow.h"

namespace talven {

MainWindow::MainWindow(TextCatalogue &, Notifier &, RandomSource &, QWidget *parent)
    : QMainWindow(parent) {}

MainWindow::~MainWindow() = default;

}  // namespace talven
