// The number commands: V and µV to mV, copy and paste through the system
// clipboard, precision, cold junction; under "." and "," as decimal sign.

#include <QClipboard>
#include <QMenu>

#include "aiuto.h"
#include "engine/catalogo.h"
#include "engine/stato.h"

using aiuto::Banco;
using velistra::Calcolatore;
using velistra::TastoNum;

namespace {

// Puts "Errore" in the display: -300 °C is below absolute zero.
void DisplayErrore(const Banco& banco) {
    // The trailing "-" sets the sign, as in the "V negativo" row where "0.5-" shows as "-.5", so
    // the Kelvin key receives -300 °C.
    banco.ClicNumero(QStringLiteral("300-"));
    banco.ClicTasto(TastoNum::GradiKelvin);
    QCOMPARE(banco.Display(), QStringLiteral("Errore"));
}

// Each copy test compares the whole clipboard text against this, so extra characters such as line
// endings make it fail.
QString Appunti() {
    return QGuiApplication::clipboard()->text();
}

} // namespace

// Each slot builds its own Banco, drives the window with clicks, keys and menu entries, and checks
// the display, the last history line, the clipboard or the fields of the shared Calcolatore. Only
// incolla_data reads virgola, to choose the expected results for grouped numbers.
class TestComandiNumeri : public QObject {
    Q_OBJECT
  public:
    // The class has no default constructor, so whatever creates it must say which decimal sign is
    // in force.
    explicit TestComandiNumeri(bool virgola) : virgola(virgola) {}

  private:
    bool virgola;

  private slots:
    // Worked rows: 1.5 V × 1000 = 1500.0 mV and 250 µV / 1000 = 0.25 mV. In the last row,
    // 0.0001234 mV is cut to six places, "0.000123", which is the single-precision limit
    // DecimaliMv = 6 checked in precisione.
    void inMillivolt_data() {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("riga");
        QTest::addColumn<QString>("display");
        QTest::newRow("V") << "Menu_V_mV"
                           << "1.5"
                           << "1.5 [V] = 1500.0 [mV]"
                           << "1500.0";
        QTest::newRow("µV") << "Menu_uV_mV"
                            << "250"
                            << "250 [µV] = 0.25 [mV]"
                            << "0.25";
        QTest::newRow("µV decimo") << "Menu_uV_mV"
                                   << "0.1"
                                   << "0.1 [µV] = 0.0001 [mV]"
                                   << "0.0001";
        // The history line shows the input as the display holds it, "-.5" with no leading zero,
        // while the result is formatted as "-500.0".
        QTest::newRow("V negativo") << "Menu_V_mV"
                                    << "0.5-"
                                    << "-.5 [V] = -500.0 [mV]"
                                    << "-500.0";
        QTest::newRow("µV sotto il formato") << "Menu_uV_mV"
                                             << "0.1234"
                                             << "0.1234 [µV] = 0.000123 [mV]"
                                             << "0.000123";
    }
    void inMillivolt() {
        QFETCH(QString, comando);
        QFETCH(QString, numero);
        QFETCH(QString, riga);
        QFETCH(QString, display);
        Banco banco;
        banco.ClicNumero(numero);
        // ScegliVoce takes a C string, so the row's name is converted to Latin-1 first.
        banco.ScegliVoce(comando.toLatin1().constData());
        QCOMPARE(banco.UltimaRiga(), riga);
        QCOMPARE(banco.Display(), display);
        // No new number is pending: the next digit extends the result.
        banco.ClicTasto(TastoNum::Sette);
        // For example, "1500.0" must become "1500.07", which shows that the result is still open
        // for more digits.
        QCOMPARE(banco.Display(), display + QLatin1Char('7'));
    }

    // An "Errore" display counts as zero here: the history line keeps the word "Errore" as the
    // input, and the result is 0.0 mV.
    void inMillivoltDaErrore() {
        Banco banco;
        DisplayErrore(banco);
        banco.ScegliVoce("Menu_V_mV");
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("Errore [V] = 0.0 [mV]"));
        QCOMPARE(banco.Display(), QStringLiteral("0.0"));
        // The conversion left a new number pending; the command keeps it so.
        banco.ClicTasto(TastoNum::Quattro);
        QCOMPARE(banco.Display(), QStringLiteral("4"));
    }

    // Volts whose millivolts no double can hold: "Errore", not infinity.
    void inMillivoltOltreIlDouble() {
        Banco banco;
        const QString nove(308, QLatin1Char('9'));
        banco.Scrivi(nove);
        QCOMPARE(banco.Display(), nove);
        banco.ScegliVoce("Menu_V_mV");
        QCOMPARE(banco.UltimaRiga(), nove + QStringLiteral(" [V] = Errore"));
        QCOMPARE(banco.Display(), QStringLiteral("Errore"));
        // After this error, the digit replaces "Errore" instead of being appended to it.
        banco.ClicTasto(TastoNum::Tre);
        QCOMPARE(banco.Display(), QStringLiteral("3"));
    }

    // Lines 1 and 3 of three, each after CR LF, whatever the decimal sign.
    void copiaRighe() {
        Banco banco;
        velistra::ListaStorico* lista = banco.Lista();
        // The plain click selects row 0, and the Ctrl click adds row 2 while leaving row 1
        // unselected.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, banco.PuntoRiga(0));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          banco.PuntoRiga(2));
        banco.Premi(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Appunti(), QStringLiteral("\r\nTermocoppia: K  (Ni-Cr/Ni-Al)"
                                           "\r\nTemperatura predefinita: °C"));
    }

    // Each expected clipboard text uses a comma as the decimal sign whatever virgola is, and
    // "0.5-" comes out as "-,5" with no leading zero. The integer row has no decimal sign to
    // change.
    void copiaDisplay_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("appunti");
        QTest::newRow("negativo") << "0.5-"
                                  << "-,5";
        QTest::newRow("intero") << "12"
                                << "12";
        QTest::newRow("decimale") << "1.25"
                                  << "1,25";
    }
    void copiaDisplay() {
        QFETCH(QString, numero);
        QFETCH(QString, appunti);
        Banco banco;
        banco.ClicNumero(numero);
        // Each copy of the display in this file follows a click on the display, while the tests
        // that copy history lines first select rows instead.
        QTest::mouseClick(banco.Controllo(QStringLiteral("Display")), Qt::LeftButton);
        banco.ScegliVoce("MenuCopia");
        QCOMPARE(Appunti(), appunti);
    }

    void copiaErrore() {
        Banco banco;
        DisplayErrore(banco);
        QTest::mouseClick(banco.Controllo(QStringLiteral("Display")), Qt::LeftButton);
        banco.Premi(Qt::Key_C, Qt::ControlModifier);
        // The error text is copied as it stands, not as a number.
        QCOMPARE(Appunti(), QStringLiteral("Errore"));
    }

    // "Copia" of the history's popup menu copies the selected line.
    void copiaDalMenuDelloStorico() {
        Banco banco;
        velistra::ListaStorico* lista = banco.Lista();
        auto* modifica = banco->findChild<QMenu*>(QStringLiteral("MenuModifica"));
        // The right click selects row 0 and opens the MenuModifica popup. QTRY_VERIFY retries
        // until the popup is visible or the timeout passes.
        QTest::mouseClick(lista->viewport(), Qt::RightButton, {}, banco.PuntoRiga(0));
        QTRY_VERIFY(modifica->isVisible());
        aiuto::ClicVoce(modifica, banco.Azione(QStringLiteral("MenuCopia")));
        QCOMPARE(Appunti(), QStringLiteral("\r\nTemperatura predefinita: °C"));
    }

    // A copied display comes back as the same number.
    void copiaEIncolla() {
        Banco banco;
        banco.ClicNumero(QStringLiteral("2.5-"));
        QTest::mouseClick(banco.Controllo(QStringLiteral("Display")), Qt::LeftButton);
        banco.Premi(Qt::Key_C, Qt::ControlModifier);
        // Typing 9 changes the display, so the final "-2.5" can only come from the clipboard.
        banco.ClicNumero(QStringLiteral("9"));
        banco.Premi(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(banco.Display(), QStringLiteral("-2.5"));
    }

    // A plain decimal number keeps its value in either locale; other texts
    // follow the user's decimal and grouping signs.
    void incolla_data() {
        // Each refused text leaves the "7" that incolla types first, so invariato is the expected
        // display for those rows.
        const QString invariato = QStringLiteral("7");
        QTest::addColumn<QString>("appunti");
        QTest::addColumn<QString>("display");
        QTest::newRow("12") << "12"
                            << "12";
        QTest::newRow("0") << "0"
                           << "0";
        QTest::newRow("punto") << "1.5"
                               << "1.5";
        QTest::newRow("virgola") << "1,5"
                                 << "1.5";
        // The leading space and the trailing CR LF are dropped, and the comma is read as the
        // decimal sign.
        QTest::newRow("spazi e segno") << " -2,25\r\n"
                                       << "-2.25";
        // The exponent is applied, 1.5 × 10³ = 1500, and the result is shown without decimals.
        QTest::newRow("esponente") << "1.5E3"
                                   << "1500";
        // Rounded to six places: the 7 after the sixth digit lifts 0.123456 to 0.123457.
        QTest::newRow("arrotondato") << "0.1234567"
                                     << "0.123457";
        QTest::newRow("lettere") << "abc" << invariato;
        // Trailing letters make the whole text refused; the leading 12 is not kept.
        QTest::newRow("cifre e lettere") << "12abc" << invariato;
        QTest::newRow("vuoto") << "" << invariato;
        // 1e999 overflows a double, so it is refused like plain text.
        QTest::newRow("oltre il double") << "1e999" << invariato;
        // With a comma as the decimal sign, the point is read as grouping, so "1.234,5" is 1234.5.
        // With a point as the decimal sign, the same text is refused; the next row mirrors this.
        QTest::newRow("raggruppato con punti")
            << "1.234,5" << (virgola ? QStringLiteral("1234.5") : invariato);
        QTest::newRow("raggruppato con virgole")
            << "1,234.5" << (virgola ? invariato : QStringLiteral("1234.5"));
    }
    void incolla() {
        QFETCH(QString, appunti);
        QFETCH(QString, display);
        Banco banco;
        banco.ClicNumero(QStringLiteral("7"));
        QGuiApplication::clipboard()->setText(appunti);
        // The history is read before the paste and compared after it, so a paste, accepted or
        // refused, must write no history line.
        const QStringList storico = banco.Storico();
        banco.Premi(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(banco.Display(), display);
        QCOMPARE(banco.Storico(), storico);
    }

    void incollaSenzaTesto() {
        Banco banco;
        banco.ClicNumero(QStringLiteral("7"));
        // With the clipboard empty, the menu's paste finds no text and the display keeps 7.
        QGuiApplication::clipboard()->clear();
        banco.ScegliVoce("MenuIncolla");
        QCOMPARE(banco.Display(), QStringLiteral("7"));
    }

    // "Incolla" and "Imposta giunto freddo" leave the pending new number as
    // it was: the next digit continues the display after typed digits and
    // starts afresh after a conversion's result.
    void cifraDopoIlComando_data() {
        // comandato is the display right after the command, and dopoLaCifra is the display after
        // "3" is typed next.
        QTest::addColumn<QString>("comando");
        QTest::addColumn<bool>("conversione"); // F2 before the command
        QTest::addColumn<QString>("comandato");
        QTest::addColumn<QString>("dopoLaCifra");
        QTest::newRow("Incolla dopo le cifre") << "Incolla" << false << "12"
                                               << "123";
        QTest::newRow("Incolla dopo un risultato") << "Incolla" << true << "12"
                                                   << "3";
        QTest::newRow("Imposta giunto freddo dopo le cifre") << "ImpostaCJ" << false << "4"
                                                             << "43";
        // Type K (IEC 60584-1): 4 mV is 97.675 °C.
        QTest::newRow("Imposta giunto freddo dopo un risultato") << "ImpostaCJ" << true << "97.675"
                                                                 << "3";
    }
    void cifraDopoIlComando() {
        QFETCH(QString, comando);
        QFETCH(bool, conversione);
        QFETCH(QString, comandato);
        QFETCH(QString, dopoLaCifra);
        Banco banco;
        // The clipboard is filled before any key, so Ctrl+V finds "12" in both Incolla rows.
        QGuiApplication::clipboard()->setText(QStringLiteral("12"));
        banco.Scrivi(QStringLiteral("4"));
        // F2 converts the typed 4 mV, so the conversion's result, not the typed digit, is what the
        // command and the next digit meet.
        if (conversione) banco.Premi(Qt::Key_F2);
        if (comando == QLatin1String("Incolla"))
            banco.Premi(Qt::Key_V, Qt::ControlModifier);
        else
            banco.Premi(Qt::Key_F12);
        QCOMPARE(banco.Display(), comandato);
        banco.Scrivi(QStringLiteral("3"));
        QCOMPARE(banco.Display(), dopoLaCifra);
    }

    // Twice: increased, then single precision again.
    void precisione() {
        Banco banco;
        // The action is fetched once, and its check state is read after each choice, because each
        // choice toggles it.
        QAction* precisione = banco.Azione(QStringLiteral("MenuDoppiaPresisione"));
        banco.ScegliVoce("MenuDoppiaPresisione");
        QVERIFY(precisione->isChecked());
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("Dati in doppia precisione"));
        // Double precision gives six places for degrees and nine for mV, against three and six in
        // single precision below.
        QCOMPARE(Calcolatore.FormatoGradi, std::string("####0.0#####"));
        QCOMPARE(Calcolatore.DecimaliGradi, 6);
        QCOMPARE(Calcolatore.FormatoMv, std::string("####0.0########"));
        QCOMPARE(Calcolatore.DecimaliMv, 9);
        // The next conversion shows six places: 4 mV on type K is 97.6748 °C.
        banco.ClicNumero(QStringLiteral("4"));
        banco.ClicTasto(TastoNum::VersoGradi);
        // The mV input is shown as "4.0" because the "0.0" in the format forces at least one
        // decimal place. The regex fixes 97.674 and leaves the last three of the six places open.
        QVERIFY2(banco.UltimaRiga().contains(QRegularExpression(
                     QStringLiteral("^4\\.0 \\[mV\\] = 97\\.674\\d{3} \\[°C\\]$"))),
                 qPrintable(banco.UltimaRiga()));

        // A second choice unchecks the action and restores the narrower formats.
        banco.ScegliVoce("MenuDoppiaPresisione");
        QVERIFY(!precisione->isChecked());
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("Dati in singola precisione"));
        QCOMPARE(Calcolatore.FormatoGradi, std::string("####0.0##"));
        QCOMPARE(Calcolatore.DecimaliGradi, 3);
        QCOMPARE(Calcolatore.FormatoMv, std::string("####0.0#####"));
        QCOMPARE(Calcolatore.DecimaliMv, 6);
    }

    void giuntoFreddo() {
        Banco banco;
        banco.ClicNumero(QStringLiteral("1.234"));
        // F12 takes the displayed 1.234 as the cold-junction voltage in mV.
        banco.Premi(Qt::Key_F12);
        QCOMPARE(Calcolatore.GiuntoFreddoMv, 1.234);
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("Impostazione giunto freddo: 1.234 [mV]"));
        QCOMPARE(banco.Display(), QStringLiteral("1.234"));

        // Type T with 1.5 mV at the cold junction: 0 °C gives -1.5 mV.
        banco.ClicSensore(velistra::TcT);
        // F12 leaves a pending number as it was, so without C the digits of 1.5 would be appended
        // to the shown 1.234.
        banco.ClicTasto(TastoNum::C);
        banco.ClicNumero(QStringLiteral("1.5"));
        banco.Premi(Qt::Key_F12);
        // The second C clears the 1.5, so the conversion starts from 0 °C. Type T gives 0 mV
        // there, and with 1.5 mV at the junction the result is 0 − 1.5 = -1.5.
        banco.ClicTasto(TastoNum::C);
        banco.ClicTasto(TastoNum::VersoSegnale);
        QCOMPARE(banco.Display(), QStringLiteral("-1.5"));

        // Shift+F12 cancels the cold junction, setting GiuntoFreddoMv back to 0.
        banco.Premi(Qt::Key_F12, Qt::ShiftModifier);
        QCOMPARE(Calcolatore.GiuntoFreddoMv, 0.0);
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("Impostazione giunto freddo: Cancellata"));
        // Cancelling again writes its line again.
        const qsizetype righe = banco.Storico().size();
        banco.ScegliVoce("MenuAnnullaCJ");
        // The junction is already zero, yet the menu cancel still adds exactly one history line.
        QCOMPARE(banco.Storico().size(), righe + 1);
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("Impostazione giunto freddo: Cancellata"));
    }

    void giuntoFreddoDaErrore() {
        Banco banco;
        banco.ClicNumero(QStringLiteral("2"));
        banco.Premi(Qt::Key_F12);
        DisplayErrore(banco);
        // The earlier 2 mV is replaced by 0, because "Errore" counts as zero. In
        // giuntoFreddoOltreIlDouble, by contrast, the old value stays.
        banco.ScegliVoce("MenuImpostaCJ");
        QCOMPARE(Calcolatore.GiuntoFreddoMv, 0.0);
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("Impostazione giunto freddo: Errore [mV]"));
    }

    // A display no double can hold leaves the cold junction as it was.
    void giuntoFreddoOltreIlDouble() {
        Banco banco;
        banco.ClicNumero(QStringLiteral("2"));
        banco.Premi(Qt::Key_F12);
        banco.ClicTasto(TastoNum::C);
        // "1" followed by 400 zeros is 1e400, beyond the largest double of about 1.8e308.
        const QString cifre = QStringLiteral("1") + QString(400, QLatin1Char('0'));
        banco.Scrivi(cifre);
        banco.Premi(Qt::Key_F12);
        QCOMPARE(Calcolatore.GiuntoFreddoMv, 2.0);
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("Impostazione giunto freddo: ") + cifre +
                                         QStringLiteral(" [mV] = Errore"));
        QCOMPARE(banco.Display(), QStringLiteral("Errore"));
    }

    // Resistance sensors have no voltage commands.
    void soloPerLeTermocoppie() {
        Banco banco;
        banco.ClicSensore(velistra::Pt100);
        banco.ClicNumero(QStringLiteral("3"));
        const QStringList storico = banco.Storico();
        // F12 on a resistance sensor must neither write history nor set the junction; both are
        // checked after the loop.
        banco.Premi(Qt::Key_F12);
        for (const char* nome : {"Menu_V_mV", "Menu_uV_mV", "MenuImpostaCJ", "MenuAnnullaCJ"})
            QVERIFY(!banco.Azione(QLatin1String(nome))->isEnabled());
        QCOMPARE(banco.Storico(), storico);
        QCOMPARE(Calcolatore.GiuntoFreddoMv, 0.0);
    }
};

VELISTRA_MAIN_DUE_SEPARATORI(TestComandiNumeri)
#include "test_comandi_numeri.moc"
