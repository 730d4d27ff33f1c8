// The keypad: number entry, conversions, unit, standard and custom set, and
// the failure path of numbers no double can hold.

#include <QWindow>

#include "aiuto.h"
#include "engine/catalogo.h"
#include "engine/stato.h"

using aiuto::Banco;
using velistra::Calcolatore;
using enum velistra::TastoNum;
using aiuto::IniCstK;

// Registers the key list with Qt's meta-type system so that QTest::addColumn and QFETCH can carry
// a sequence of key presses as one data column.
Q_DECLARE_METATYPE(QList<velistra::TastoNum>)

class TestTastierino : public QObject {
    Q_OBJECT
  public:
    // The flag is fixed for the whole run of the object. Only Locale reads it, so it affects the
    // expected range messages and nothing else.
    explicit TestTastierino(bool virgola) : virgola(virgola) {}

  private:
    bool virgola;
    // With virgola set, every point in the text becomes a comma. For example, "tra -6.45774 e
    // 54.81856" becomes "tra -6,45774 e 54,81856"; otherwise the text is returned as is. The
    // conversion lines and the display are compared without it, so they keep the point in both
    // runs.
    QString Locale(QString testo) const {
        return virgola ? testo.replace(QLatin1Char('.'), QLatin1Char(',')) : testo;
    }

  private slots:
    // Each row is a key sequence pressed on a fresh keypad, paired with the display text expected
    // afterwards. The sign key drops a leading zero: "0.5" becomes "-.5", while on a bare "0" it
    // changes nothing.
    void inserimento_data() {
        QTest::addColumn<QList<velistra::TastoNum>>("tasti");
        QTest::addColumn<QString>("display");
        QTest::newRow("7 e 8 su 0") << QList<velistra::TastoNum>{Sette, Otto} << "78";
        QTest::newRow("punto due volte")
            << QList<velistra::TastoNum>{Uno, Due, Punto, Punto} << "12.";
        QTest::newRow("punto su 0") << QList<velistra::TastoNum>{Punto} << "0.";
        QTest::newRow("segno su 12.5")
            << QList<velistra::TastoNum>{Uno, Due, Punto, Cinque, Segno} << "-12.5";
        QTest::newRow("segno su 0.5")
            << QList<velistra::TastoNum>{Zero, Punto, Cinque, Segno} << "-.5";
        QTest::newRow("segno due volte su .5")
            << QList<velistra::TastoNum>{Punto, Cinque, Segno, Segno} << ".5";
        QTest::newRow("segno su 0") << QList<velistra::TastoNum>{Segno} << "0";
        // The sign key writes numbers out in full from 1E-15 to 1E15, so that
        // the next digit extends them.
        const QList<velistra::TastoNum> zeri14(14, Zero);
        // "0.00001" becomes "-.00001" under the sign key, still written in full. So the following
        // 5 is appended as a sixth decimal rather than starting a new number.
        QTest::newRow("segno su 0.00001 poi 5")
            << QList<velistra::TastoNum>{Zero, Punto, Zero, Zero, Zero, Zero, Uno, Segno, Cinque}
            << "-.000015";
        // "1", "0" and fourteen more zeros give a 1 followed by 15 zeros, 1E15, the largest power
        // still written out in full.
        QTest::newRow("segno su 1E15")
            << QList<velistra::TastoNum>{Uno, Zero} + zeri14 + QList<velistra::TastoNum>{Segno}
            << "-1000000000000000";
        // A point, fourteen zeros and a 1 give 1E-15, the smallest power still written out.
        QTest::newRow("segno su 1E-15")
            << QList<velistra::TastoNum>{Punto} + zeri14 + QList<velistra::TastoNum>{Uno, Segno}
            << "-.000000000000001";
        // One zero more than the 1E15 row, 1E16, and the sign key switches to exponent form.
        QTest::newRow("segno su 1E16") << QList<velistra::TastoNum>{Uno, Zero, Zero} + zeri14 +
                                              QList<velistra::TastoNum>{Segno}
                                       << "-1E+16";
        // One zero more than the 1E-15 row, 1E-16, and the text switches to exponent form.
        QTest::newRow("segno su 1E-16") << QList<velistra::TastoNum>{Punto, Zero} + zeri14 +
                                               QList<velistra::TastoNum>{Uno, Segno}
                                        << "-1E-16";
        // The typed value has 16 significant digits. The sign key keeps 15, so 12345678.12345678
        // rounds its last "78" up to "8".
        QTest::newRow("segno su 15 cifre")
            << QList<velistra::TastoNum>{Uno, Due, Tre, Quattro, Cinque, Sei, Sette, Otto, Punto,
                                         Uno, Due, Tre, Quattro, Cinque, Sei, Sette, Otto, Segno}
            << "-12345678.1234568";
        // Back removes only the last character, so the point stays.
        QTest::newRow("back su 12.5")
            << QList<velistra::TastoNum>{Uno, Due, Punto, Cinque, Indietro} << "12.";
        // Removing the only digit leaves "0", not an empty display.
        QTest::newRow("back su 5") << QList<velistra::TastoNum>{Cinque, Indietro} << "0";
        // On "-5", back removes the digit and leaves the minus sign alone.
        QTest::newRow("back su -5") << QList<velistra::TastoNum>{Cinque, Segno, Indietro} << "-";
        QTest::newRow("C") << QList<velistra::TastoNum>{Uno, Due, C} << "0";
        // After a conversion, a digit starts a new number instead of extending the result.
        QTest::newRow("cifra dopo un risultato")
            << QList<velistra::TastoNum>{Uno, Zero, Zero, GradiKelvin, Cinque} << "5";
        // A point after a result starts a new number as "." with no leading zero.
        QTest::newRow("punto dopo un risultato")
            << QList<velistra::TastoNum>{Uno, Zero, Zero, GradiKelvin, Punto} << ".";
        // A sign press after a result starts a new number, which is 0, and the sign of 0 stays
        // "0".
        QTest::newRow("segno dopo un risultato")
            << QList<velistra::TastoNum>{Uno, GradiKelvin, Segno} << "0";
        // Back works on the shown result as text: 100 °C gives "212.0", which loses its last
        // character.
        QTest::newRow("back su un risultato")
            << QList<velistra::TastoNum>{Uno, Zero, Zero, GradiKelvin, Indietro} << "212.";
        // -300 °C is below absolute zero, so the display reads "Errore". Back trims it like any
        // text, to "Error".
        QTest::newRow("back su Errore")
            << QList<velistra::TastoNum>{Tre, Zero, Zero, Segno, GradiKelvin, Indietro} << "Error";
        // A digit on the error text starts a fresh number.
        QTest::newRow("cifra su Errore")
            << QList<velistra::TastoNum>{Tre, Zero, Zero, Segno, GradiKelvin, Sette} << "7";
        // Back on a result does not make it editable again: the next digit still starts a new
        // number.
        QTest::newRow("cifra dopo Back su un risultato")
            << QList<velistra::TastoNum>{Uno, Zero, Zero, GradiKelvin, Indietro, Quattro} << "4";
    }
    // The keys are pressed in table order on a new keypad, and only the final display is checked.
    void inserimento() {
        QFETCH(QList<velistra::TastoNum>, tasti);
        QFETCH(QString, display);
        Banco banco;
        for (velistra::TastoNum tasto : tasti)
            banco.ClicTasto(tasto);
        QCOMPARE(banco.Display(), display);
    }

    // The history is captured before typing, so this checks that neither typing nor C adds or
    // removes a line.
    void cNonToccaLoStorico() {
        Banco banco;
        const QStringList prima = banco.Storico();
        banco.ClicNumero(QStringLiteral("12"));
        banco.ClicTasto(C);
        QCOMPARE(banco.Storico(), prima);
    }

    // Clear empties the history but keeps the entry. The unit press then adds exactly one line,
    // which proves the history restarted from nothing and that the unit was °C before.
    void clearSvuotaSoloLoStorico() {
        Banco banco;
        banco.ClicNumero(QStringLiteral("12"));
        banco.ClicTasto(Clear);
        QVERIFY(banco.Storico().isEmpty());
        QCOMPARE(banco.Display(), QStringLiteral("12"));
        banco.ClicTasto(Unita);
        QCOMPARE(banco.Storico(), QStringList{QStringLiteral("Temperatura predefinita: °F")});
    }

    // Thermocouple K, ITS-90, °C: 4 mV is 97.6748 °C (IEC 60584-1), shown to
    // three places.
    void termocoppiaVersoGradi() {
        // This relies on the keypad starting on type K, ITS-90 and °C. The input echoes as "4.0"
        // and the result 97.6748 is rounded to three places, giving 97.675; the display holds the
        // number alone.
        Banco banco;
        banco.ClicNumero(QStringLiteral("4"));
        banco.ClicTasto(VersoGradi);
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("4.0 [mV] = 97.675 [°C]"));
        QCOMPARE(banco.Display(), QStringLiteral("97.675"));
    }

    // 100 °C on type K is 4.096230 mV (IEC 60584-1).
    void termocoppiaVersoSegnale() {
        Banco banco;
        banco.ClicNumero(QStringLiteral("100"));
        banco.ClicTasto(VersoSegnale);
        // The expected value is fixed by the pattern, and the capture lets the display be compared
        // with exactly the number shown in the line.
        const QRegularExpression riga(QStringLiteral("^100\\.0 \\[°C\\] = (4\\.09623) \\[mV\\]$"));
        const auto trovato = riga.match(banco.UltimaRiga());
        QVERIFY2(trovato.hasMatch(), qPrintable(banco.UltimaRiga()));
        QCOMPARE(banco.Display(), trovato.captured(1));
    }

    // The typed text is normalised before it is echoed. "12" and "12." both become "12.0", while
    // ".5-" (point, 5, sign key) becomes "-.5" without a leading zero added.
    void ingressoNormalizzato_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("inizio");
        QTest::newRow("intero") << "12"
                                << "12.0 [°C] = ";
        QTest::newRow("punto finale") << "12."
                                      << "12.0 [°C] = ";
        QTest::newRow("mezzo negativo") << ".5-"
                                        << "-.5 [°C] = ";
    }
    // Only the start of the line is checked, so the converted value does not matter here. The
    // display must carry no comma in either run of the class.
    void ingressoNormalizzato() {
        QFETCH(QString, numero);
        QFETCH(QString, inizio);
        Banco banco;
        banco.ClicNumero(numero);
        banco.ClicTasto(VersoSegnale);
        QVERIFY2(banco.UltimaRiga().startsWith(inizio), qPrintable(banco.UltimaRiga()));
        QVERIFY(!banco.Display().contains(QLatin1Char(',')));
    }

    // PT100 under ITS-90: 100 Ohm is 0 °C, 100 °C is 138.5055 Ohm (IEC 60751).
    void termoresistenza() {
        // After the sensor press, the 100 typed next is read in Ohm.
        Banco banco;
        banco.ClicSensore(velistra::Pt100);
        banco.ClicNumero(QStringLiteral("100"));
        banco.ClicTasto(VersoGradi);
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("100.0 [Ohm] = 0.0 [°C]"));
        QCOMPARE(banco.Display(), QStringLiteral("0.0"));

        // Typing after the first result starts a new number, so this 100 is read in °C.
        banco.ClicNumero(QStringLiteral("100"));
        banco.ClicTasto(VersoSegnale);
        const QRegularExpression riga(
            QStringLiteral("^100\\.0 \\[°C\\] = (138\\.50[56]) \\[Ohm\\]$"));
        const auto trovato = riga.match(banco.UltimaRiga());
        QVERIFY2(trovato.hasMatch(), qPrintable(banco.UltimaRiga()));
        QCOMPARE(banco.Display(), trovato.captured(1));
    }

    // Each row expects two new history lines, the echo ending in "Errore" and the range message.
    // The °F row's limits are the °C ones converted: -270 × 1.8 + 32 = -454 and 1370 × 1.8 + 32 =
    // 2498.
    void fuoriCampo_data() {
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<velistra::TastoNum>("tasto");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("errore");
        QTest::addColumn<QString>("campo");
        QTest::newRow("segnale K") << false << VersoGradi << "60"
                                   << "60.0 [mV] = Errore"
                                   << "Valori ammessi tra -6.45774 e 54.81856 [mV] ";
        QTest::newRow("temperatura K in °C") << false << VersoSegnale << "1400"
                                             << "1400.0 [°C] = Errore"
                                             << "Valori ammessi tra -270.0 e 1370.0 [°C] ";
        QTest::newRow("temperatura K in °F") << true << VersoSegnale << "3000"
                                             << "3000.0 [°F] = Errore"
                                             << "Valori ammessi tra -454.0 e 2498.0 [°F] ";
    }
    // The unit is switched before typing, and the history size is read after typing, so mid keeps
    // only the lines written by the conversion key. After the error, a digit starts a new number.
    void fuoriCampo() {
        QFETCH(bool, fahrenheit);
        QFETCH(velistra::TastoNum, tasto);
        QFETCH(QString, numero);
        QFETCH(QString, errore);
        QFETCH(QString, campo);
        Banco banco;
        if (fahrenheit) banco.ClicTasto(Unita);
        banco.ClicNumero(numero);
        const qsizetype righe = banco.Storico().size();
        banco.ClicTasto(tasto);
        QCOMPARE(banco.Storico().mid(righe), (QStringList{errore, Locale(campo)}));
        QCOMPARE(banco.Display(), QStringLiteral("Errore"));
        banco.ClicTasto(Cinque);
        QCOMPARE(banco.Display(), QStringLiteral("5"));
    }

    // The limit that the range message states converts: E's lower limit,
    // typed as a user does (digits, "-", F2), is -270 °C; one digit further
    // out it is refused with the range.
    void limiteDichiarato_data() {
        // The digits followed by "-" give a negative entry. -9.83496 mV is E's stated lower limit
        // and converts to exactly -270.0 °C. -9.83497 mV is one step further out in the fifth
        // decimal and is refused.
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QStringList>("righe");
        QTest::addColumn<QString>("display");
        QTest::newRow("E, 9.83496, -, F2")
            << "9.83496-" << QStringList{"-9.83496 [mV] = -270.0 [°C]"} << "-270.0";
        QTest::newRow("E, 9.83497, -, F2")
            << "9.83497-"
            << QStringList{"-9.83497 [mV] = Errore", "Valori ammessi tra -9.83496 e 76.37282 [mV] "}
            << "Errore";
    }
    // The F2 key press is sent through Premi rather than through a button. Only the range message
    // passes through Locale, because the echo line keeps its point in both runs.
    void limiteDichiarato() {
        QFETCH(QString, numero);
        QFETCH(QStringList, righe);
        QFETCH(QString, display);
        Banco banco;
        banco.ClicSensore(velistra::TcE);
        banco.ClicNumero(numero);
        const qsizetype prima = banco.Storico().size();
        banco.Premi(Qt::Key_F2);
        QStringList attese;
        for (const QString& riga : righe)
            attese << (riga.startsWith(QStringLiteral("Valori")) ? Locale(riga) : riga);
        QCOMPARE(banco.Storico().mid(prima), attese);
        QCOMPARE(banco.Display(), display);
    }

    // With the custom set for K switched on, 60 mV is still refused. The history total is pinned
    // at six lines with the error line last, so any added line, such as a range message, would
    // change the count.
    void fuoriCampoConInsiemePersonale() {
        Banco banco(IniCstK);
        banco.ClicTasto(Cst);
        QVERIFY(Calcolatore.ModoCST);
        banco.ClicNumero(QStringLiteral("60"));
        banco.ClicTasto(VersoGradi);
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("60.0 [mV] = Errore"));
        QCOMPARE(banco.Storico().size(), 6);
        QCOMPARE(banco.Display(), QStringLiteral("Errore"));
    }

    // 0.5 °C gives 0.5 × 1.8 + 32 = 32.9 °F and 273.65 K. -273.15 °C gives -459.67 °F and 0 K.
    // Anything below those values is an error.
    void gradiKelvin_data() {
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("riga");
        QTest::addColumn<QString>("display");
        QTest::newRow("100 °C") << false << "100"
                                << "100.0 [°C] = 212.0 [°F] / 373.15 [K]"
                                << "212.0";
        QTest::newRow("zero assoluto") << false << "273.15-"
                                       << "-273.15 [°C] = -459.67 [°F] / 0.0 [K]"
                                       << "-459.67";
        QTest::newRow("sotto lo zero assoluto") << false << "300-"
                                                << "-300.0 [°C] = Errore"
                                                << "Errore";
        QTest::newRow("mezzo grado") << false << ".5"
                                     << "0.5 [°C] = 32.9 [°F] / 273.65 [K]"
                                     << "32.9";
        QTest::newRow("212 °F") << true << "212"
                                << "212.0 [°F] = 100.0 [°C] / 373.15 [K]"
                                << "100.0";
        QTest::newRow("sotto lo zero assoluto in °F") << true << "500-"
                                                      << "-500.0 [°F] = Errore"
                                                      << "Errore";
    }
    // The final check confirms that the conversion leaves the default unit unchanged.
    void gradiKelvin() {
        QFETCH(bool, fahrenheit);
        QFETCH(QString, numero);
        QFETCH(QString, riga);
        QFETCH(QString, display);
        Banco banco;
        if (fahrenheit) banco.ClicTasto(Unita);
        banco.ClicNumero(numero);
        banco.ClicTasto(GradiKelvin);
        QCOMPARE(banco.UltimaRiga(), riga);
        QCOMPARE(banco.Display(), display);
        QCOMPARE(Calcolatore.UnitaGradi,
                 fahrenheit ? velistra::UnitaFahrenheit : velistra::UnitaCelsius);
    }

    // "Errore" reads as 0 once completed to "Errore.0".
    void conversioneDiErrore() {
        // The second conversion is made by calling the window's slot directly. The display
        // "Errore" is read as 0, giving 32.0 °F and 273.15 K.
        Banco banco;
        banco.ClicNumero(QStringLiteral("300-"));
        banco.ClicTasto(GradiKelvin);
        banco->Velistra_Lab_Num_Click(GradiKelvin);
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("Errore.0 [°C] = 32.0 [°F] / 273.15 [K]"));
    }

    // A lone point after a result is completed to ".0", which reads as 0.
    void puntoSoloDopoUnRisultato() {
        // The point press starts a new number as "." and the next conversion reads it as 0 °C.
        Banco banco;
        banco.ClicNumero(QStringLiteral("1"));
        banco.ClicTasto(GradiKelvin);
        banco.ClicTasto(Punto);
        QCOMPARE(banco.Display(), QStringLiteral("."));
        banco.ClicTasto(GradiKelvin);
        QCOMPARE(banco.UltimaRiga(), QStringLiteral(".0 [°C] = 32.0 [°F] / 273.15 [K]"));
        QCOMPARE(banco.Display(), QStringLiteral("32.0"));
    }

    // A display text no double can hold takes the failure path of the press.
    // What the branch did before the failing read stays done: the conversion
    // keys have already asked for a new number, so a point then starts one,
    // while after "+/-" it is appended to "Errore".
    void numeroTroppoGrande_data() {
        // "coda" is what the history line adds after the typed digits. "puntoDopo" is the display
        // after a point is pressed on the failed state. The conversion rows differ from the sign
        // row by the ".0" appended to the echo before the read fails.
        QTest::addColumn<velistra::TastoNum>("tasto");
        QTest::addColumn<QString>("coda");
        QTest::addColumn<QString>("puntoDopo");
        QTest::newRow("cambio segno") << Segno << "= Errore"
                                      << "Errore.";
        QTest::newRow("segnale in gradi") << VersoGradi << ".0 [mV] = Errore"
                                          << ".";
        QTest::newRow("gradi in segnale") << VersoSegnale << ".0 [mV]= Errore"
                                          << ".";
        QTest::newRow("gradi e kelvin") << GradiKelvin << ".0= Errore"
                                        << ".";
    }
    // The digits are a 1 followed by 399 zeros, 1E399, which is beyond a double's largest value,
    // about 1.8E308. Each pass uses a new keypad: one follows the failure with 5, the other with a
    // point. Unit and standard must stay at their defaults.
    void numeroTroppoGrande() {
        QFETCH(velistra::TastoNum, tasto);
        QFETCH(QString, coda);
        QFETCH(QString, puntoDopo);
        const QString cifre = QStringLiteral("1") + QString(399, QLatin1Char('0'));
        for (const auto& [dopo, display] :
             {std::pair{Cinque, QStringLiteral("5")}, std::pair{Punto, puntoDopo}}) {
            Banco banco;
            banco.Scrivi(cifre);
            QCOMPARE(banco.Display(), cifre);
            const QStringList prima = banco.Storico();
            banco.ClicTasto(tasto);
            QCOMPARE(banco.Storico().mid(prima.size()), QStringList{cifre + coda});
            QCOMPARE(banco.Display(), QStringLiteral("Errore"));
            QCOMPARE(Calcolatore.UnitaGradi, velistra::UnitaCelsius);
            QCOMPARE(Calcolatore.Standard, velistra::StandardIts90);
            banco.ClicTasto(dopo);
            QCOMPARE(banco.Display(), display);
        }
    }

    // 1E308 °C is a double, its value in °F is not.
    void traboccoDeiGradi() {
        // 1E308 is still under a double's maximum of about 1.797E308, so it reads. Converting to
        // °F multiplies it by 1.8, giving about 1.8E308, which overflows.
        Banco banco;
        const QString cifre = QStringLiteral("1") + QString(308, QLatin1Char('0'));
        banco.Scrivi(cifre);
        banco.ClicTasto(GradiKelvin);
        QCOMPARE(banco.UltimaRiga(), cifre + QStringLiteral(".0= Errore"));
        QCOMPARE(banco.Display(), QStringLiteral("Errore"));
    }

    // The unit key toggles between °C and °F. It rewrites the image, the labels and tooltip of the
    // three conversion keys, and adds a history line. The entry "25" survives both presses.
    void unitaAvantiEIndietro() {
        Banco banco;
        banco.ClicNumero(QStringLiteral("25"));
        banco.ClicTasto(Unita);
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("Temperatura predefinita: °F"));
        QCOMPARE(banco.Immagine("Img_Gradi"), velistra::Immagine::Fahrenheit);
        QCOMPARE(banco.Tasto(VersoGradi)->text(), QStringLiteral("mV > °F"));
        QCOMPARE(banco.Tasto(VersoSegnale)->text(), QStringLiteral("°F > mV"));
        QCOMPARE(banco.Tasto(GradiKelvin)->text(), QStringLiteral("°F > °C / K"));
        QCOMPARE(banco.Tasto(GradiKelvin)->toolTip(), QStringLiteral("Conversione da °F a °C / K"));
        banco.ClicTasto(Unita);
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("Temperatura predefinita: °C"));
        QCOMPARE(banco.Immagine("Img_Gradi"), velistra::Immagine::Celsius);
        QCOMPARE(banco.Tasto(VersoGradi)->text(), QStringLiteral("mV > °C"));
        QCOMPARE(banco.Display(), QStringLiteral("25"));
        QCOMPARE(Calcolatore.UnitaGradi, velistra::UnitaCelsius);
    }

    // From ITS-90 to IPTS-68 and back with thermocouple L, which has no
    // ITS-90 function: thermocouple B takes its place.
    void cicloDegliStandardConL() {
        // From ITS-90 the standard key goes to IPTS-68. There, L and U are enabled and CST is
        // disabled.
        Banco banco;
        banco.ClicTasto(Std);
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("Standard: IPTS 68"));
        QCOMPARE(banco.Immagine("Img_Standard"), velistra::Immagine::Ipts68);
        QVERIFY(banco.Sensore(velistra::TcL)->isEnabled());
        QVERIFY(banco.Sensore(velistra::TcU)->isEnabled());
        QVERIFY(!banco.Tasto(Cst)->isEnabled());

        banco.ClicSensore(velistra::TcL);
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("Termocoppia: L  (Fe/Cu-Ni)"));
        QCOMPARE(banco.Immagine("Img_TC"), velistra::PiastraSensore(velistra::TcL));

        // Returning to ITS-90 while L is selected adds two lines: the new standard, and B
        // replacing L. L and U are disabled again and CST is enabled.
        const qsizetype righe = banco.Storico().size();
        banco.ClicTasto(Std);
        QCOMPARE(banco.Storico().mid(righe),
                 (QStringList{"Standard: ITS 90", "Termocoppia: B  (Pt-30%Rh / Pt-6%Rh)"}));
        QCOMPARE(Calcolatore.IndiceSensore, int(velistra::TcB));
        QCOMPARE(banco.Immagine("Img_Standard"), velistra::Immagine::Its90);
        QCOMPARE(banco.Immagine("Img_TC"), velistra::PiastraSensore(velistra::TcB));
        QVERIFY(!banco.Sensore(velistra::TcL)->isEnabled());
        QVERIFY(!banco.Sensore(velistra::TcU)->isEnabled());
        QVERIFY(banco.Tasto(Cst)->isEnabled());

        // A disabled key cannot be clicked.
        banco.ClicSensore(velistra::TcU);
        // The index is unchanged, so the press on the disabled key had no effect.
        QCOMPARE(Calcolatore.IndiceSensore, int(velistra::TcB));
    }

    void insiemePersonaleNonDefinito() {
        // Without a custom set in the settings file, CST writes a single "not defined" line and
        // leaves the mode off.
        Banco banco;
        const qsizetype righe = banco.Storico().size();
        banco.ClicTasto(Cst);
        QCOMPARE(banco.Storico().mid(righe),
                 QStringList{QStringLiteral("Standard: ITS 90 (CST non definito)")});
        QVERIFY(!Calcolatore.ModoCST);
        QCOMPARE(banco.Immagine("Img_Standard"), velistra::Immagine::Its90);
    }

    void insiemePersonale() {
        // The first CST press switches the mode on and names the sensor from the file, "Mia K".
        // The second press returns to ITS-90 with K.
        Banco banco(IniCstK);
        qsizetype righe = banco.Storico().size();
        banco.ClicTasto(Cst);
        QCOMPARE(banco.Storico().mid(righe),
                 (QStringList{"Standard: Personalizzato (CST)", "Termocoppia: Mia K"}));
        QVERIFY(Calcolatore.ModoCST);
        QCOMPARE(banco.Immagine("Img_Standard"), velistra::Immagine::StandardCst);

        righe = banco.Storico().size();
        banco.ClicTasto(Cst);
        QCOMPARE(banco.Storico().mid(righe),
                 (QStringList{"Standard: ITS 90", "Termocoppia: K  (Ni-Cr/Ni-Al)"}));
        QVERIFY(!Calcolatore.ModoCST);
        QCOMPARE(banco.Immagine("Img_Standard"), velistra::Immagine::Its90);
    }

    // "STD" leaves the custom state for ITS-90, not IPTS-68.
    void standardDallInsiemePersonale() {
        // This first enters the custom state, then presses the standard key once.
        Banco banco(IniCstK);
        banco.ClicTasto(Cst);
        banco.ClicTasto(Std);
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("Standard: ITS 90"));
        QCOMPARE(banco.Immagine("Img_Standard"), velistra::Immagine::Its90);
        QCOMPARE(Calcolatore.Standard, velistra::StandardIts90);
        QVERIFY(!Calcolatore.ModoCST);
    }

    // The custom switch survives a change of sensor; "CST" then refuses the
    // sensor without a set, switches it off and lights the standard in force
    // instead of "CST". Under IPTS-68 only a call (the keyboard's F7) reaches
    // the key.
    void insiemePersonaleDiUnAltroSensore_data() {
        QTest::addColumn<bool>("ipts68");
        QTest::addColumn<velistra::Immagine>("immagine");
        QTest::newRow("ITS 90") << false << velistra::Immagine::Its90;
        QTest::newRow("IPTS 68") << true << velistra::Immagine::Ipts68;
    }
    // The calls go straight to the slot because under IPTS-68 the CST key is disabled. The switch
    // stays on after picking J. The second call writes the ITS 90 "not defined" line even in the
    // IPTS-68 row, while the standard in force and its image are unchanged.
    void insiemePersonaleDiUnAltroSensore() {
        QFETCH(bool, ipts68);
        QFETCH(velistra::Immagine, immagine);
        Banco banco(IniCstK);
        if (ipts68) banco.ClicTasto(Std);
        banco->Velistra_Lab_Num_Click(Cst);
        QCOMPARE(banco.Immagine("Img_Standard"), velistra::Immagine::StandardCst);
        banco.ClicSensore(velistra::TcJ);
        QVERIFY(Calcolatore.ModoCST);
        const qsizetype righe = banco.Storico().size();
        banco->Velistra_Lab_Num_Click(Cst);
        QCOMPARE(banco.Storico().mid(righe),
                 QStringList{QStringLiteral("Standard: ITS 90 (CST non definito)")});
        QVERIFY(!Calcolatore.ModoCST);
        QCOMPARE(Calcolatore.Standard, ipts68 ? velistra::StandardIpts68 : velistra::StandardIts90);
        QCOMPARE(banco.Immagine("Img_Standard"), immagine);
    }

    // Under IPTS-68 the "CST" key is disabled: a click does nothing, a call
    // toggles the custom switch all the same; "STD" then goes to ITS-90 with
    // the custom sets off.
    void insiemePersonaleSottoIpts68() {
        // A click on the disabled key adds no line and leaves the mode off. The direct call then
        // switches it on while the standard stays IPTS-68.
        Banco banco(IniCstK);
        banco.ClicTasto(Std);
        qsizetype righe = banco.Storico().size();
        banco.ClicTasto(Cst);
        QCOMPARE(banco.Storico().size(), righe);
        QVERIFY(!Calcolatore.ModoCST);

        banco->Velistra_Lab_Num_Click(Cst);
        QCOMPARE(banco.Storico().mid(righe),
                 (QStringList{"Standard: Personalizzato (CST)", "Termocoppia: Mia K"}));
        QVERIFY(Calcolatore.ModoCST);
        QCOMPARE(Calcolatore.Standard, velistra::StandardIpts68);
        QCOMPARE(banco.Immagine("Img_Standard"), velistra::Immagine::StandardCst);

        // A single standard press from this state writes only the ITS 90 line, switches the custom
        // mode off and enables CST again.
        righe = banco.Storico().size();
        banco.ClicTasto(Std);
        QCOMPARE(banco.Storico().mid(righe), QStringList{QStringLiteral("Standard: ITS 90")});
        QVERIFY(!Calcolatore.ModoCST);
        QCOMPARE(Calcolatore.Standard, velistra::StandardIts90);
        QCOMPARE(banco.Immagine("Img_Standard"), velistra::Immagine::Its90);
        QVERIFY(banco.Tasto(Cst)->isEnabled());
    }

    // A special-sensor mode hides "STD" and "CST"; pressed by their index
    // they act as the visible keys do.
    void tastiNascosti() {
        // The keys are hidden by hand, and each step is reached through the slot by index. This
        // shows the visibility of a key plays no part in what the press does.
        Banco banco(IniCstK);
        banco.Tasto(Std)->hide();
        banco.Tasto(Cst)->hide();
        banco->Velistra_Lab_Num_Click(Std);
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("Standard: IPTS 68"));
        QCOMPARE(Calcolatore.Standard, velistra::StandardIpts68);
        banco->Velistra_Lab_Num_Click(Std);
        QCOMPARE(Calcolatore.Standard, velistra::StandardIts90);
        banco->Velistra_Lab_Num_Click(Cst);
        QVERIFY(Calcolatore.ModoCST);
        QCOMPARE(banco.Immagine("Img_Standard"), velistra::Immagine::StandardCst);
    }

    // L has no ITS-90 function: its temperature passes the range check, the
    // driver has no result, and no range is quoted.
    void nessunRisultatoDalConvertitore() {
        // L is selected through the slot because its key is disabled under ITS-90. The conversion
        // writes only the echo and error line, without a range. The following point starts a new
        // number.
        Banco banco;
        banco->Velistra_Lab_TC_Click(velistra::TcL);
        banco.ClicNumero(QStringLiteral("100"));
        const qsizetype righe = banco.Storico().size();
        banco.ClicTasto(VersoSegnale);
        QCOMPARE(banco.Storico().mid(righe), QStringList{QStringLiteral("100.0 [°C] = Errore")});
        QCOMPARE(banco.Display(), QStringLiteral("Errore"));
        banco.ClicTasto(Punto);
        QCOMPARE(banco.Display(), QStringLiteral("."));
    }

    // Two quick clicks on a digit type it twice.
    void doppioClic() {
        // The double click is aimed at the window, so the key's centre is mapped into the window's
        // coordinates. QTRY_COMPARE waits until the events are processed and both digits are
        // typed.
        Banco banco;
        QWindow* finestra = banco->windowHandle();
        const QPoint centro =
            banco.Tasto(Uno)->mapTo(banco.Finestra(), banco.Tasto(Uno)->rect().center());
        QTest::mouseDClick(finestra, Qt::LeftButton, {}, centro);
        QTRY_COMPARE(banco.Display(), QStringLiteral("11"));
    }

    // A number wider than the display shows its last digits, each one whole:
    // no glyph is cut at the left edge of the strip.
    void numeroPiuLungoDelDisplay() {
        // 60 digits overflow the label. Every pixel in its first three columns must be light, with
        // a red, green and blue sum above 450, so a glyph cut at the left edge would leave dark
        // pixels there and fail the test.
        Banco banco;
        banco.ClicNumero(QStringLiteral("1234567890").repeated(6));
        QLabel* display = banco.Controllo<QLabel>(QStringLiteral("Display"));
        const QImage immagine = display->grab().toImage();
        const int altezza = immagine.height();
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < altezza; ++y) {
                const QColor c = immagine.pixelColor(x, y);
                QVERIFY2(c.red() + c.green() + c.blue() > 450,
                         qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
            }
    }
};

// The class has no default constructor, so this entry point has to supply the separator flag that
// Locale reads.
VELISTRA_MAIN_DUE_SEPARATORI(TestTastierino)
#include "test_tastierino.moc"
