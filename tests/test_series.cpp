#include <QtTest>

class Test_series : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_GUILESS_MAIN(Test_series)
#include "test_series.moc"
