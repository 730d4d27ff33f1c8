// Key highlighting under the pointer and the caption styles: colours per key
// group, the hit areas beneath the keys, leaving the window, bold captions
// and the underline on hover.

#include "aiuto.h"
#include "engine/catalogo.h"

using aiuto::Banco;
using velistra::TastoNum;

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
        Muovi(banco.Tasto(TastoNum::Sette));
        QCOMPARE(Colore(banco.Tasto(TastoNum::Sette)), NumeroEvidenziato);
        QCOMPARE(Colore(banco.Tasto(TastoNum::Zero)), NumeroNormale);
        Muovi(banco.Tasto(TastoNum::Otto));
        QCOMPARE(Colore(banco.Tasto(TastoNum::Sette)), NumeroNormale);
        QCOMPARE(Colore(banco.Tasto(TastoNum::Otto)), NumeroEvidenziato);
        Muovi(banco.Tasto(TastoNum::Indietro));
        QCOMPARE(Colore(banco.Tasto(TastoNum::Otto)), NumeroNormale);
        QCOMPARE(Colore(banco.Tasto(TastoNum::Indietro)), FunzioneEvidenziata);
        Muovi(banco.Tasto(TastoNum::GradiKelvin));
        QCOMPARE(Colore(banco.Tasto(TastoNum::Indietro)), FunzioneNormale);
        QCOMPARE(Colore(banco.Tasto(TastoNum::GradiKelvin)), FunzioneEvidenziata);
        MuoviSullArea(banco, "Img_Num_Null");
        QCOMPARE(Colore(banco.Tasto(TastoNum::GradiKelvin)), FunzioneNormale);
    }

    // Each group has its own highlight and its own hit area.
    void gruppiSeparati() {
        Banco banco;
        Muovi(banco.Sensore(velistra::TcB));
        Muovi(banco.Sensore(velistra::TcE));
        QCOMPARE(Colore(banco.Sensore(velistra::TcB)), SensoreNormale);
        QCOMPARE(Colore(banco.Sensore(velistra::TcE)), SensoreEvidenziato);
        Muovi(banco.Tasto(TastoNum::Cinque));
        QCOMPARE(Colore(banco.Tasto(TastoNum::Cinque)), NumeroEvidenziato);
        QCOMPARE(Colore(banco.Sensore(velistra::TcE)), SensoreEvidenziato);
        MuoviSullArea(banco, "Img_Num_Null");
        QCOMPARE(Colore(banco.Tasto(TastoNum::Cinque)), NumeroNormale);
        QCOMPARE(Colore(banco.Sensore(velistra::TcE)), SensoreEvidenziato);
        MuoviSullArea(banco, "Img_TC_Null");
        QCOMPARE(Colore(banco.Sensore(velistra::TcE)), SensoreNormale);
        // Moving on over the area keeps every key at rest.
        MuoviSullArea(banco, "Img_TC_Null");
        for (int i = 0; i < velistra::NumeroSensori; ++i)
            QCOMPARE(Colore(banco.Sensore(i)), SensoreNormale);
        // The hit areas lie beneath the keys.
        QCOMPARE(
            banco->centralWidget()->childAt(banco.Tasto(TastoNum::Cinque)->geometry().center()),
            banco.Tasto(TastoNum::Cinque));
    }

    // Places without keys or hit areas keep the highlight; leaving the window
    // ends it in both groups.
    void uscitaDallaFinestra() {
        Banco banco;
        Muovi(banco.Sensore(velistra::TcK));
        Muovi(banco.Tasto(TastoNum::Nove));
        Muovi(banco.Lista()->viewport());
        Muovi(banco.Controllo(QStringLiteral("Display")));
        QCOMPARE(Colore(banco.Sensore(velistra::TcK)), SensoreEvidenziato);
        QCOMPARE(Colore(banco.Tasto(TastoNum::Nove)), NumeroEvidenziato);
        QEvent uscita(QEvent::Leave);
        QApplication::sendEvent(banco.Finestra(), &uscita);
        QCOMPARE(Colore(banco.Sensore(velistra::TcK)), SensoreNormale);
        QCOMPARE(Colore(banco.Tasto(TastoNum::Nove)), NumeroNormale);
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
        ContaCambi cambi(banco.Tasto(TastoNum::Sette));
        for (const QPoint punto : {QPoint(5, 5), QPoint(10, 8), QPoint(15, 10), QPoint(20, 12)})
            Muovi(banco.Tasto(TastoNum::Sette), punto);
        QCOMPARE(Colore(banco.Tasto(TastoNum::Sette)), NumeroEvidenziato);
        QCOMPARE(cambi.tavolozza, 1);
        QCOMPARE(cambi.carattere, 0);
    }

    void sottolinea() {
        Banco banco;
        QAction* sottolinea = banco.Azione(QStringLiteral("MenuSottolinea"));
        Muovi(banco.Tasto(TastoNum::Sette));
        QVERIFY(!banco.Tasto(TastoNum::Sette)->font().underline());

        banco.ScegliVoceDaTastiera("MenuSottolinea");
        QVERIFY(sottolinea->isChecked());
        // The key already highlighted keeps its look until highlighted again.
        QVERIFY(!banco.Tasto(TastoNum::Sette)->font().underline());
        Muovi(banco.Tasto(TastoNum::Otto));
        QVERIFY(!banco.Tasto(TastoNum::Sette)->font().underline());
        QVERIFY(banco.Tasto(TastoNum::Otto)->font().underline());
        Muovi(banco.Sensore(velistra::TcJ));
        QVERIFY(banco.Sensore(velistra::TcJ)->font().underline());
        MuoviSullArea(banco, "Img_TC_Null");
        QVERIFY(!banco.Sensore(velistra::TcJ)->font().underline());

        // Given directly: a menu popping up leaves the window and with it
        // every key, so a choice through the menu would clear the look whose
        // keeping is checked here.
        sottolinea->trigger();
        QVERIFY(!sottolinea->isChecked());
        QVERIFY(banco.Tasto(TastoNum::Otto)->font().underline());
        Muovi(banco.Tasto(TastoNum::Otto), QPoint(4, 4));
        QVERIFY(!banco.Tasto(TastoNum::Otto)->font().underline());
        Muovi(banco.Tasto(TastoNum::Nove));
        QVERIFY(!banco.Tasto(TastoNum::Nove)->font().underline());
        QCOMPARE(Colore(banco.Tasto(TastoNum::Nove)), NumeroEvidenziato);
    }

    // All 41 captions, hidden keys included; rewritten captions stay bold.
    void grassetto() {
        Banco banco;
        QAction* grassetto = banco.Azione(QStringLiteral("MenuGrassetto"));
        QList<QLabel*> tasti;
        for (int i = 0; i < velistra::NumeroSensori; ++i)
            tasti << banco.Sensore(i);
        for (int i = 0; i < velistra::NumeroTastiTastierino; ++i)
            tasti << banco.Tasto(velistra::TastoDi(i));
        QCOMPARE(tasti.size(), 41);

        banco.ScegliVoce("MenuGrassetto");
        QVERIFY(grassetto->isChecked());
        for (QLabel* tasto : tasti)
            QVERIFY2(tasto->font().bold(), qPrintable(tasto->objectName()));
        QVERIFY(banco.Sensore(velistra::Kty)->isHidden());
        banco.ClicTasto(TastoNum::Unita);
        QCOMPARE(banco.Tasto(TastoNum::VersoGradi)->text(), QStringLiteral("mV > °F"));
        QVERIFY(banco.Tasto(TastoNum::VersoGradi)->font().bold());
        // Highlight and bold together.
        Muovi(banco.Tasto(TastoNum::VersoGradi));
        QVERIFY(banco.Tasto(TastoNum::VersoGradi)->font().bold());

        banco.ScegliVoce("MenuGrassetto");
        QVERIFY(!grassetto->isChecked());
        for (QLabel* tasto : tasti)
            QVERIFY2(!tasto->font().bold(), qPrintable(tasto->objectName()));
    }
};

QTEST_MAIN(TestEvidenziazione)
#include "test_evidenziazione.moc"
