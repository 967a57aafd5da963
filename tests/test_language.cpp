#include <QtTest>

class Test_language : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_GUILESS_MAIN(Test_language)
#include "test_language.moc"
