#pragma once

#include <QMainWindow>

#include "content/randomsource.h"
#include "lang/catalogue.h"
#include "series/notifier.h"

namespace talven {

// gyakorlat: the main exercise window. It builds and shows; the series
// decides. The catalogue, the notifier and the random source are handed in
// so that tests can drive the real window without a modal box blocking it.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(TextCatalogue &catalogue, Notifier &notifier, RandomSource &random,
               QWidget *parent = nullptr);
    ~MainWindow() override;

signals:
    // mnuAbout: the owner opens (or shows again) the About window.
    void aboutRequested();
};

}  // namespace talven
