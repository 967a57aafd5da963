#include <QtTest>

class Test_content : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_GUILESS_MAIN(Test_content)
#include "test_content.moc"
