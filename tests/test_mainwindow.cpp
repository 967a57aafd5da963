#include <QtTest>

class Test_mainwindow : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_MAIN(Test_mainwindow)
#include "test_mainwindow.moc"
