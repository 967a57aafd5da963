#include <QtTest>

class Test_pictures : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_MAIN(Test_pictures)
#include "test_pictures.moc"
