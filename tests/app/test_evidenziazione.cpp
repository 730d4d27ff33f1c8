// Key highlighting under the pointer and the caption styles: colours per key
// group, the hit areas beneath the keys, leaving the window, bold captions
// and the underline on hover.

#include "aiuto.h"
#include "engine/catalogo.h"

using aiuto::Banco;

namespace {

const QColor SensoreNormale(128, 64, 0);
const QColor SensoreEvidenziato(255, 128, 0);
const QColor NumeroNormale(0, 0, 64);
const QColor NumeroEvidenziato(128, 128, 255);
const QColor FunzioneNormale(192, 0, 0);
const QColor FunzioneEvidenziata(255, 128, 128);

QColor Colore(const QWidget* tasto) {
    return tasto->palette().color(QPalette::Active, QPalette::WindowText);
}

// The pointer moves onto a widget, at its centre or at a point of its own.
void Muovi(QWidget* controllo, QPoint punto = QPoint(-1, -1)) {
    QTest::mouseMove(controllo, punto == QPoint(-1, -1) ? controllo->rect().center() : punto);
}

// A point of a hit area that no key covers: its left margin.
void MuoviSullArea(const Banco& banco, const char* area) {
    Muovi(banco.Controllo(QLatin1String(area)), QPoint(3, 6));
}

// Counts the changes of look a key goes through.
class ContaCambi : public QObject {
  public:
    explicit ContaCambi(QWidget* tasto) { tasto->installEventFilter(this); }
    int tavolozza = 0;
    int carattere = 0;

  protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::PaletteChange) ++tavolozza;
        if (evento->type() == QEvent::FontChange) ++carattere;
        return false;
    }
};

} // namespace

class TestEvidenziazione : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { aiuto::FissaSeparatori(false); }

    // 7, then 8, then "Back": each key takes its group's highlight and gives
    // it back when the pointer moves on.
    void tastierino() {
        Banco banco;
        Muovi(banco.Tasto(7));
        QCOMPARE(Colore(banco.Tasto(7)), NumeroEvidenziato);
        QCOMPARE(Colore(banco.Tasto(0)), NumeroNormale);
        Muovi(banco.Tasto(8));
        QCOMPARE(Colore(banco.Tasto(7)), NumeroNormale);
        QCOMPARE(Colore(banco.Tasto(8)), NumeroEvidenziato);
        Muovi(banco.Tasto(12));
        QCOMPARE(Colore(banco.Tasto(8)), NumeroNormale);
        QCOMPARE(Colore(banco.Tasto(12)), FunzioneEvidenziata);
        Muovi(banco.Tasto(20));
        QCOMPARE(Colore(banco.Tasto(12)), FunzioneNormale);
        QCOMPARE(Colore(banco.Tasto(20)), FunzioneEvidenziata);
        MuoviSullArea(banco, "Img_Num_Null");
        QCOMPARE(Colore(banco.Tasto(20)), FunzioneNormale);
    }

    // Each group has its own highlight and its own hit area.
    void gruppiSeparati() {
        Banco banco;
        Muovi(banco.Sensore(velistra::TcB));
        Muovi(banco.Sensore(velistra::TcE));
        QCOMPARE(Colore(banco.Sensore(velistra::TcB)), SensoreNormale);
        QCOMPARE(Colore(banco.Sensore(velistra::TcE)), SensoreEvidenziato);
        Muovi(banco.Tasto(5));
        QCOMPARE(Colore(banco.Tasto(5)), NumeroEvidenziato);
        QCOMPARE(Colore(banco.Sensore(velistra::TcE)), SensoreEvidenziato);
        MuoviSullArea(banco, "Img_Num_Null");
        QCOMPARE(Colore(banco.Tasto(5)), NumeroNormale);
        QCOMPARE(Colore(banco.Sensore(velistra::TcE)), SensoreEvidenziato);
        MuoviSullArea(banco, "Img_TC_Null");
        QCOMPARE(Colore(banco.Sensore(velistra::TcE)), SensoreNormale);
        // Moving on over the area keeps every key at rest.
        MuoviSullArea(banco, "Img_TC_Null");
        for (int i = 0; i < velistra::NumeroSensori; ++i)
            QCOMPARE(Colore(banco.Sensore(i)), SensoreNormale);
        // The hit areas lie beneath the keys.
        QCOMPARE(banco->centralWidget()->childAt(banco.Tasto(5)->geometry().center()),
                 banco.Tasto(5));
    }

    // Places without keys or hit areas keep the highlight; leaving the window
    // ends it in both groups.
    void uscitaDallaFinestra() {
        Banco banco;
        Muovi(banco.Sensore(velistra::TcK));
        Muovi(banco.Tasto(9));
        Muovi(banco.Lista()->viewport());
        Muovi(banco.Controllo(QStringLiteral("Display")));
        QCOMPARE(Colore(banco.Sensore(velistra::TcK)), SensoreEvidenziato);
        QCOMPARE(Colore(banco.Tasto(9)), NumeroEvidenziato);
        QEvent uscita(QEvent::Leave);
        QApplication::sendEvent(banco.Finestra(), &uscita);
        QCOMPARE(Colore(banco.Sensore(velistra::TcK)), SensoreNormale);
        QCOMPARE(Colore(banco.Tasto(9)), NumeroNormale);
    }

    // A disabled key takes no highlight and leaves the last one alone.
    void tastoDisabilitato() {
        Banco banco;
        QVERIFY(!banco.Sensore(velistra::TcL)->isEnabled());
        Muovi(banco.Sensore(velistra::TcK));
        Muovi(banco.Sensore(velistra::TcL));
        QCOMPARE(Colore(banco.Sensore(velistra::TcK)), SensoreEvidenziato);
        QCOMPARE(Colore(banco.Sensore(velistra::TcL)), SensoreNormale);
    }

    // The pointer moving over one key changes its look once.
    void senzaSfarfallio() {
        Banco banco;
        ContaCambi cambi(banco.Tasto(7));
        for (const QPoint punto : {QPoint(5, 5), QPoint(10, 8), QPoint(15, 10), QPoint(20, 12)})
            Muovi(banco.Tasto(7), punto);
        QCOMPARE(Colore(banco.Tasto(7)), NumeroEvidenziato);
        QCOMPARE(cambi.tavolozza, 1);
        QCOMPARE(cambi.carattere, 0);
    }

    void sottolinea() {
        Banco banco;
        QAction* sottolinea = banco.Azione(QStringLiteral("MenuSottolinea"));
        Muovi(banco.Tasto(7));
        QVERIFY(!banco.Tasto(7)->font().underline());

        sottolinea->trigger();
        QVERIFY(sottolinea->isChecked());
        // The key already highlighted keeps its look until highlighted again.
        QVERIFY(!banco.Tasto(7)->font().underline());
        Muovi(banco.Tasto(8));
        QVERIFY(!banco.Tasto(7)->font().underline());
        QVERIFY(banco.Tasto(8)->font().underline());
        Muovi(banco.Sensore(velistra::TcJ));
        QVERIFY(banco.Sensore(velistra::TcJ)->font().underline());
        MuoviSullArea(banco, "Img_TC_Null");
        QVERIFY(!banco.Sensore(velistra::TcJ)->font().underline());

        sottolinea->trigger();
        QVERIFY(!sottolinea->isChecked());
        QVERIFY(banco.Tasto(8)->font().underline());
        Muovi(banco.Tasto(8), QPoint(4, 4));
        QVERIFY(!banco.Tasto(8)->font().underline());
        Muovi(banco.Tasto(9));
        QVERIFY(!banco.Tasto(9)->font().underline());
        QCOMPARE(Colore(banco.Tasto(9)), NumeroEvidenziato);
    }

    // All 41 captions, hidden keys included; rewritten captions stay bold.
    void grassetto() {
        Banco banco;
        QAction* grassetto = banco.Azione(QStringLiteral("MenuGrassetto"));
        QList<QLabel*> tasti;
        for (int i = 0; i < velistra::NumeroSensori; ++i)
            tasti << banco.Sensore(i);
        for (int i = 0; i < 21; ++i)
            tasti << banco.Tasto(i);
        QCOMPARE(tasti.size(), 41);

        grassetto->trigger();
        QVERIFY(grassetto->isChecked());
        for (QLabel* tasto : tasti)
            QVERIFY2(tasto->font().bold(), qPrintable(tasto->objectName()));
        QVERIFY(banco.Sensore(velistra::Kty)->isHidden());
        banco.ClicTasto(15);
        QCOMPARE(banco.Tasto(16)->text(), QStringLiteral("mV > °F"));
        QVERIFY(banco.Tasto(16)->font().bold());
        // Highlight and bold together.
        Muovi(banco.Tasto(16));
        QVERIFY(banco.Tasto(16)->font().bold());

        grassetto->trigger();
        QVERIFY(!grassetto->isChecked());
        for (QLabel* tasto : tasti)
            QVERIFY2(!tasto->font().bold(), qPrintable(tasto->objectName()));
    }
};

QTEST_MAIN(TestEvidenziazione)
#include "test_evidenziazione.moc"
