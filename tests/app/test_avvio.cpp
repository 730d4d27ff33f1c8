#include <QtTest>

#include "app/velistra.h"

class TestAvvio : public QObject {
    Q_OBJECT
private slots:
    void finestraAFaccia() {
        velistra::Velistra finestra;
        finestra.show();
        QCOMPARE(finestra.size(), QSize(536, 384));
        QCOMPARE(finestra.windowTitle(), QStringLiteral("Velistra TC/RTD"));
    }
};

QTEST_MAIN(TestAvvio)
#include "test_avvio.moc"
