#include <QtTest>

class Test_catalogue : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_GUILESS_MAIN(Test_catalogue)
#include "test_catalogue.moc"
