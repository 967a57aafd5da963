#include <QtTest>

class Test_phrasebuilder : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_GUILESS_MAIN(Test_phrasebuilder)
#include "test_phrasebuilder.moc"
