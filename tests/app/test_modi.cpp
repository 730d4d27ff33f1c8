// The modes: tolerance mode ("Classi di tolleranza", Ctrl+T) and the
// special-sensor modes ("Termoresistenze", F11; "Termistori", F9), entered
// and left through the menus and their shortcuts, combined in either order.

#include <QAbstractButton>

#include "aiuto.h"
#include "engine/catalogo.h"
#include "engine/stato.h"

using aiuto::Banco;
using velistra::Calcolatore;
using enum velistra::TastoNum;
using aiuto::IniCstK;

Q_DECLARE_METATYPE(QList<int>)

namespace {

// Object names of the three mode commands in the menus. Tests pass them to banco.Azione to read
// the tick and enabled state, and to Scorciatoia, which turns them into Ctrl+T, F9 or F11.
const QString Tolleranza = QStringLiteral("MenuClassiTolleranza");
const QString Termistori = QStringLiteral("MenuNTC");
const QString Termoresistenze = QStringLiteral("MenuNi100");

// Captions that keys 15 to 20 are expected to carry while tolerance mode is on, listed in the
// order Tasti15a20 reads them. The empty fifth entry belongs to key 19 (Cst), which the mode
// leaves blank.
const QStringList DidascalieTolleranza{"RST", "°C (Actual)", "LIM", "°C (Theoric)",
                                       "",    "Toll. Class"};
// Tooltips matched to DidascalieTolleranza position by position. Key 19 again has none.
const QStringList SuggerimentiTolleranza{"Azzeramento temperature impostate",
                                         "Temperatura effettiva in °C",
                                         "Limiti delle classi di tolleranza",
                                         "Temperatura teorica in °C",
                                         "",
                                         "Calcola classe di tolleranza"};
// Captions of the same six keys outside the modes. Leaving tolerance mode must restore these even
// when PT100 is selected, until the next unit change rebuilds them for the sensor.
const QStringList DidascalieDisegno{"°C/°F", "mV > °C", "STD", "°C > mV", "CST", "°C > °F / K"};
// Tooltips matched to DidascalieDisegno position by position.
const QStringList SuggerimentiDisegno{
    "Impostazione °C o °F", "Converti unità",          "Impostazione standard (IPTS68 / ITS90)",
    "Converti unità",       "Elemento personalizzato", "Converti unità"};

// History line for thermocouple K. Leaving a special-sensor mode writes it last, and
// daUnModoAllAltro reads it through UltimaRiga.
const QString DescrizioneK = QStringLiteral("Termocoppia: K  (Ni-Cr/Ni-Al)");
// Settings text with an NTC section. When the thermistor mode selects NTC, its values are expected
// back as "* R0 = 10000" and "* B = 3977.5", with a comma under virgola.
const QByteArray IniNtc = "[NTC]\r\nR0=10000\r\nB=3977.5\r\n";

// The captions (or tooltips) of keypad keys 15 to 20.
QStringList Tasti15a20(const Banco& banco, bool suggerimenti = false) {
    QStringList testi;
    // The fixed key order Unita, VersoGradi, Std, VersoSegnale, Cst, GradiKelvin makes the result
    // line up, index by index, with the four expected lists above.
    for (velistra::TastoNum tasto : {Unita, VersoGradi, Std, VersoSegnale, Cst, GradiKelvin})
        testi << (suggerimenti ? banco.Tasto(tasto)->toolTip() : banco.Tasto(tasto)->text());
    return testi;
}

// The sensor keys a user can see.
QList<int> SensoriVisibili(const Banco& banco) {
    QList<int> visibili;
    // Tests each index below velistra::NumeroSensori with isHidden rather than isVisible. The
    // answer then depends only on each key's own hidden flag, not on whether the window is on
    // screen.
    for (int i = 0; i < velistra::NumeroSensori; ++i)
        if (!banco.Sensore(i)->isHidden()) visibili << i;
    return visibili;
}

// Inclusive list primo..ultimo, empty when ultimo is below primo. Sensori(0, velistra::Pt1000) is
// the run of the seventeen normal keys expected after leaving a special-sensor mode.
QList<int> Sensori(int primo, int ultimo) {
    QList<int> elenco;
    for (int i = primo; i <= ultimo; ++i)
        elenco << i;
    return elenco;
}

// A command through its shortcut, as the user types it.
void Scorciatoia(const Banco& banco, const QString& comando) {
    // Only Tolleranza needs a modifier. Any other command goes out as F11 unless it equals
    // Termistori, so Termoresistenze and unknown names both give F11.
    if (comando == Tolleranza)
        banco.Premi(Qt::Key_T, Qt::ControlModifier);
    else
        banco.Premi(comando == Termistori ? Qt::Key_F9 : Qt::Key_F11);
}

} // namespace

// Qt Test class. Each private slot is a test, and each *_data slot fills the table that QFETCH
// reads in the slot of the same name. All tests drive the application through a Banco and check
// the shared Calcolatore state.
class TestModi : public QObject {
    Q_OBJECT
  public:
    explicit TestModi(bool virgola) : virgola(virgola) {}

  private:
    // Set when expected numbers should use a comma as decimal sign. Only Locale reads it.
    bool virgola;
    // Takes the text by value, so the replace works on its own copy. Example: with virgola set,
    // "Temperatura rilevata= 0.0 [°C]" becomes "Temperatura rilevata= 0,0 [°C]". Every point in
    // the text is replaced, so it only suits strings whose points are all decimal signs.
    QString Locale(QString testo) const {
        return virgola ? testo.replace(QLatin1Char('.'), QLatin1Char(',')) : testo;
    }

  private slots:
    // From °F, IPTS-68 and thermocouple L the keys of the normal mode bring
    // °C, ITS-90 and thermocouple B, with their lines.
    void entrataDaFahrenheitIpts68L() {
        Banco banco;
        // F6 and F5 move unit and standard away from °C and ITS-90. The letter l then selects
        // thermocouple L, so entering the mode has all three to reset.
        banco.Premi(Qt::Key_F6);
        banco.Premi(Qt::Key_F5);
        banco.Scrivi(QStringLiteral("l"));
        QCOMPARE(Calcolatore.IndiceSensore, int(velistra::TcL));
        // History length before entering, so the comparison below sees only the lines the mode
        // writes: unit, then standard, then sensor.
        const qsizetype righe = banco.Storico().size();

        banco.Premi(Qt::Key_T, Qt::ControlModifier);
        QVERIFY(banco.Azione(Tolleranza)->isChecked());
        QVERIFY(Calcolatore.ModoTolleranza);
        QCOMPARE(banco.Storico().mid(righe),
                 (QStringList{"Temperatura predefinita: °C", "Standard: ITS 90",
                              "Termocoppia: B  (Pt-30%Rh / Pt-6%Rh)"}));
        QCOMPARE(Calcolatore.UnitaGradi, velistra::UnitaCelsius);
        QCOMPARE(Calcolatore.Standard, velistra::StandardIts90);
        QCOMPARE(Calcolatore.IndiceSensore, int(velistra::TcB));
        QCOMPARE(banco.Immagine("Img_Gradi"), velistra::Immagine::Celsius);
        QCOMPARE(banco.Immagine("Img_Standard"), velistra::Immagine::Its90);
        QCOMPARE(Tasti15a20(banco), DidascalieTolleranza);
        QCOMPARE(Tasti15a20(banco, true), SuggerimentiTolleranza);
        // In tolerance mode key 17 stays on screen, captioned "LIM", unlike in the special-sensor
        // modes.
        QVERIFY(banco.Tasto(Std)->isVisible());
        // While tolerance mode is on, the thermistor command is expected to be unavailable.
        QVERIFY(!banco.Azione(Termistori)->isEnabled());
    }

    // From the custom state the "CST" key turns the set off, or refuses it
    // when the selected sensor's set is no longer usable.
    void entrataDalloStatoPersonalizzato_data() {
        QTest::addColumn<int>("sensore");
        QTest::addColumn<QStringList>("righe");
        // With K the custom set from IniCstK still applies, so entering writes the standard and
        // the K description. With J the set no longer fits, and a single "(CST non definito)" line
        // is expected.
        QTest::newRow("set usabile")
            << int(velistra::TcK) << QStringList{"Standard: ITS 90", DescrizioneK};
        QTest::newRow("set non piu usabile")
            << int(velistra::TcJ) << QStringList{"Standard: ITS 90 (CST non definito)"};
    }
    void entrataDalloStatoPersonalizzato() {
        QFETCH(int, sensore);
        QFETCH(QStringList, righe);
        Banco banco(IniCstK);
        // Key 19 enters the custom state first. The sensor is chosen after it, so entering
        // tolerance mode meets that sensor with the custom switch on.
        banco.ClicTasto(Cst);
        QVERIFY(Calcolatore.ModoCST);
        banco.ClicSensore(sensore);
        const qsizetype prima = banco.Storico().size();

        Scorciatoia(banco, Tolleranza);
        QCOMPARE(banco.Storico().mid(prima), righe);
        // In both rows the custom switch is expected off and the standard back at ITS-90.
        QVERIFY(!Calcolatore.ModoCST);
        QCOMPARE(Calcolatore.Standard, velistra::StandardIts90);
        QCOMPARE(Tasti15a20(banco), DidascalieTolleranza);
    }

    // From °C and ITS-90 without custom set nothing is written.
    void entrataSenzaRighe() {
        Banco banco;
        // Copies the whole history, so any line added by entering the mode, not just a changed
        // last line, fails the comparison.
        const QStringList prima = banco.Storico();
        Scorciatoia(banco, Tolleranza);
        QCOMPARE(banco.Storico(), prima);
        QVERIFY(Calcolatore.ModoTolleranza);
    }

    // "RST" zeroes both temperatures and reports them with the user's
    // decimal sign; the display stays, the next digit starts a new number.
    void rst() {
        Banco banco;
        Scorciatoia(banco, Tolleranza);
        // Non-zero values are written straight into the shared Calcolatore, so the zeroing done by
        // RST is observable.
        Calcolatore.TemperaturaRilevata = 12;
        Calcolatore.TemperaturaTeorica = 13;
        banco.ClicNumero(QStringLiteral("42"));
        const qsizetype prima = banco.Storico().size();

        // In tolerance mode key 15 (Unita) acts as "RST". The unit check below shows it no longer
        // switches °C and °F.
        banco.ClicTasto(Unita);
        QCOMPARE(banco.Storico().mid(prima),
                 (QStringList{Locale("Temperatura rilevata= 0.0 [°C]"),
                              Locale("Temperatura teorica= 0.0 [°C]")}));
        QCOMPARE(Calcolatore.TemperaturaRilevata, 0.0);
        QCOMPARE(Calcolatore.TemperaturaTeorica, 0.0);
        QCOMPARE(banco.Display(), QStringLiteral("42"));
        QCOMPARE(Calcolatore.UnitaGradi, velistra::UnitaCelsius);
        // "7" replaces "42" instead of extending it, which shows RST left a request for a new
        // number.
        banco.ClicNumero(QStringLiteral("7"));
        QCOMPARE(banco.Display(), QStringLiteral("7"));
    }

    // Keys 16 and 18 (and F2, F3) store the display as °C, normalised; the
    // display keeps the normalised input with a "0" before a leading point.
    void memorizzazione_data() {
        // Columns: the typed text, the display after typing, the storing key, whether to use F2 or
        // F3 instead of a click, the expected history line, the display after storing, and both
        // expected temperatures.
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<velistra::TastoNum>("tasto");
        QTest::addColumn<bool>("tastiera");
        QTest::addColumn<QString>("riga");
        QTest::addColumn<QString>("display");
        QTest::addColumn<double>("rilevata");
        QTest::addColumn<double>("teorica");
        QTest::newRow("25 rilevata")
            << "25"
            << "25" << VersoGradi << false << "Temperatura rilevata= 25.0 [°C]"
            << "25.0" << 25.0 << 0.0;
        // A leading point is accepted and shown as typed (".5"). Storing normalises both the line
        // and the display to "0.5".
        QTest::newRow(".5 teorica")
            << ".5"
            << ".5" << VersoSegnale << false << "Temperatura teorica= 0.5 [°C]"
            << "0.5" << 0.0 << 0.5;
        // A minus typed after the digits flips the sign of the display, so "12.25-" shows
        // "-12.25". Row also uses F2 instead of the key.
        QTest::newRow("-12.25 rilevata F2")
            << "12.25-"
            << "-12.25" << VersoGradi << true << "Temperatura rilevata= -12.25 [°C]"
            << "-12.25" << -12.25 << 0.0;
        QTest::newRow("-.5 rilevata")
            << ".5-"
            << "-.5" << VersoGradi << false << "Temperatura rilevata= -0.5 [°C]"
            << "-0.5" << -0.5 << 0.0;
        // A typed comma shows as a point ("3."). Storing through F3 completes it to 3.0.
        QTest::newRow("3, teorica F3")
            << "3,"
            << "3." << VersoSegnale << true << "Temperatura teorica= 3.0 [°C]"
            << "3.0" << 0.0 << 3.0;
    }
    void memorizzazione() {
        QFETCH(QString, scritto);
        QFETCH(QString, schermo);
        QFETCH(velistra::TastoNum, tasto);
        QFETCH(bool, tastiera);
        QFETCH(QString, riga);
        QFETCH(QString, display);
        QFETCH(double, rilevata);
        QFETCH(double, teorica);
        Banco banco;
        Scorciatoia(banco, Tolleranza);
        // "RST" asks for a new number: the point then starts one.
        banco.ClicTasto(Unita);
        banco.Scrivi(scritto);
        QCOMPARE(banco.Display(), schermo);
        const qsizetype prima = banco.Storico().size();
        // F2 stands for VersoGradi (measured) and F3 for VersoSegnale (theoretical).
        if (tastiera)
            banco.Premi(tasto == VersoGradi ? Qt::Key_F2 : Qt::Key_F3);
        else
            banco.ClicTasto(tasto);
        QCOMPARE(banco.Storico().mid(prima), QStringList{riga});
        QCOMPARE(banco.Display(), display);
        // Only the temperature of the pressed key changes. The other is expected at 0.0.
        QCOMPARE(Calcolatore.TemperaturaRilevata, rilevata);
        QCOMPARE(Calcolatore.TemperaturaTeorica, teorica);
        // After storing, the next digit replaces the display instead of appending.
        banco.Scrivi(QStringLiteral("9"));
        QCOMPARE(banco.Display(), QStringLiteral("9"));
    }

    // A display no double can hold: the failure line, "Errore", and the
    // temperature keeps its value.
    void memorizzazioneFallita() {
        Banco banco;
        Scorciatoia(banco, Tolleranza);
        Calcolatore.TemperaturaRilevata = 7;
        // Four hundred nines is a 400-digit number, far past the largest double (about 1.8e308,
        // 309 digits), so turning the display into a number fails.
        const QString enorme = QStringLiteral("9").repeated(400);
        banco.Scrivi(enorme);
        const qsizetype prima = banco.Storico().size();
        banco.ClicTasto(VersoGradi);
        // The failure line repeats the typed text followed by ".0 [mV] = Errore".
        QCOMPARE(banco.Storico().mid(prima),
                 QStringList{enorme + QStringLiteral(".0 [mV] = Errore")});
        QCOMPARE(banco.Display(), QStringLiteral("Errore"));
        // The value set before the failed store is expected unchanged.
        QCOMPARE(Calcolatore.TemperaturaRilevata, 7.0);
    }

    // Key 20 writes the verdicts of the three classes of thermocouple K.
    void verdettiK() {
        Banco banco;
        Scorciatoia(banco, Tolleranza);
        // The default sensor is K. 25 is stored as measured and 25.5 as theoretical, a gap of 0.5
        // °C that all three K classes are expected to accept.
        banco.ClicNumero(QStringLiteral("25"));
        banco.ClicTasto(VersoGradi);
        banco.ClicNumero(QStringLiteral("25.5"));
        banco.ClicTasto(VersoSegnale);
        const qsizetype prima = banco.Storico().size();

        banco.ClicTasto(GradiKelvin);
        QCOMPARE(banco.Storico().mid(prima),
                 (QStringList{"Appartiene alla classe 1: SI", "Appartiene alla classe 2: SI",
                              "Appartiene alla classe 3: SI"}));
        // After the verdicts the display reads "0" and the next digit ("3") replaces it.
        QCOMPARE(banco.Display(), QStringLiteral("0"));
        banco.ClicNumero(QStringLiteral("3"));
        QCOMPARE(banco.Display(), QStringLiteral("3"));
    }

    // "LIM" shows the class table of the selected sensor in message boxes and
    // changes neither the display nor the pending new number; "Toll. Class"
    // then writes the verdicts of the same classes (25 °C measured, 0 °C
    // theoretical). Every thermocouple takes the thermocouple classes, also
    // C (W5), which the standard leaves without any.
    void limiti_data() {
        // Columns: the message-box titles in the order they appear, the opening of the first box's
        // text, and the verdict lines key 20 writes afterwards.
        QTest::addColumn<int>("sensore");
        QTest::addColumn<QStringList>("titoli");
        QTest::addColumn<QString>("inizio");
        QTest::addColumn<QStringList>("verdetti");
        // With 25 °C measured against 0 °C theoretical, the 25-degree gap is expected to fail
        // every class of K.
        QTest::newRow("K") << int(velistra::TcK)
                           << QStringList{"Definizione classi di tolleranza secondo la EN60584-2"}
                           << "TC K   (Ni-Cr/Ni-Al):"
                           << QStringList{"Appartiene alla classe 1: NO",
                                          "Appartiene alla classe 2: NO",
                                          "Appartiene alla classe 3: NO"};
        // W5 gets the thermocouple class table, but its first class reads "Non definita", and
        // every verdict is "N/D".
        QTest::newRow("C (W5)") << int(velistra::TcW5)
                                << QStringList{"Definizione classi di tolleranza secondo la "
                                               "EN60584-2"}
                                << "TC W5   (W-5%Re/W-26%Re):\n\nCLASSE 1:\nNon definita"
                                << QStringList{"Appartiene alla classe 1: N/D",
                                               "Appartiene alla classe 2: N/D",
                                               "Appartiene alla classe 3: N/D"};
        // PT100 opens two boxes with the same title. Its verdicts come as four headings, each
        // followed by a class line.
        QTest::newRow("PT100") << int(velistra::Pt100)
                               << QStringList{"Definizione classi di tolleranza secondo la "
                                              "EN60751",
                                              "Definizione classi di tolleranza secondo la "
                                              "EN60751"}
                               << "Termoelementi al platino:"
                               << QStringList{"Resistori a filo avvolto:",  " - Classe: N/D",
                                              "Resistori a film:",          " - Classe: N/D",
                                              "Termometro a filo avvolto:", " - Classe: N/D",
                                              "Termometro a film:",         " - Classe: N/D"};
    }
    void limiti() {
        QFETCH(int, sensore);
        QFETCH(QStringList, titoli);
        QFETCH(QString, inizio);
        QFETCH(QStringList, verdetti);
        Banco banco;
        // The sensor is selected before entering the mode, and only the measured temperature is
        // stored. The theoretical one keeps 0.
        banco.ClicSensore(sensore);
        Scorciatoia(banco, Tolleranza);
        banco.ClicNumero(QStringLiteral("25"));
        banco.ClicTasto(VersoGradi);
        const QStringList prima = banco.Storico();

        QStringList visti;
        QString testo;
        // Held in a std::function so the lambda can hand itself back to RispondiAlMessaggio for
        // the next box, until as many boxes as titles have been answered. It records each title,
        // keeps only the first box's text, and closes each box with Ok. A failed QVERIFY only
        // returns from the lambda.
        std::function<void(QWidget*)> rispondi = [&](QWidget* finestra) {
            auto* box = qobject_cast<QMessageBox*>(finestra);
            QVERIFY(box);
            visti << box->windowTitle();
            if (testo.isEmpty()) testo = box->text();
            box->button(QMessageBox::Ok)->click();
            if (visti.size() < titoli.size()) aiuto::RispondiAlMessaggio(rispondi);
        };
        // The handler is registered before key 17 ("LIM") is clicked, since that click opens the
        // boxes.
        aiuto::RispondiAlMessaggio(rispondi);
        banco.ClicTasto(Std);
        QCOMPARE(visti, titoli);
        QVERIFY2(testo.startsWith(inizio), qPrintable(testo));
        // LIM writes nothing to the history and leaves "25.0" on the display.
        QCOMPARE(banco.Storico(), prima);
        QCOMPARE(banco.Display(), QStringLiteral("25.0"));
        // "1" replaces "25.0": the new-number request left by VersoGradi survives LIM.
        banco.ClicNumero(QStringLiteral("1"));
        QCOMPARE(banco.Display(), QStringLiteral("1"));

        const qsizetype righe = banco.Storico().size();
        banco.ClicTasto(GradiKelvin);
        QCOMPARE(banco.Storico().mid(righe), verdetti);
    }

    // Key 19, clicked or through F7, does nothing in the mode: the press
    // ends before the display is tidied.
    void tasto19() {
        // IniCstK provides a custom set, so key 19 would have something to switch on outside the
        // mode.
        Banco banco(IniCstK);
        Scorciatoia(banco, Tolleranza);
        banco.ClicNumero(QStringLiteral("12"));
        const QStringList prima = banco.Storico();
        // Both the click and F7 are tried. Neither writes a line nor sets the custom switch.
        banco.ClicTasto(Cst);
        banco.Premi(Qt::Key_F7);
        QCOMPARE(banco.Storico(), prima);
        QVERIFY(!Calcolatore.ModoCST);
        QCOMPARE(banco.Display(), QStringLiteral("12"));
        // "3" appends to "12". The display was not finished as a number, unlike after RST or a
        // store.
        banco.ClicNumero(QStringLiteral("3"));
        QCOMPARE(banco.Display(), QStringLiteral("123"));
    }

    // Leaving puts back the design captions, whatever the sensor, until the
    // next unit change; the stored temperatures wait for the next time.
    void uscitaConPt100() {
        Banco banco;
        // The letter x selects PT100, as the "nessun modo" row of lettereNeiModi also shows.
        banco.Scrivi(QStringLiteral("x"));
        QCOMPARE(Calcolatore.IndiceSensore, int(velistra::Pt100));
        banco.Premi(Qt::Key_T, Qt::ControlModifier);
        banco.ClicNumero(QStringLiteral("100"));
        banco.ClicTasto(VersoGradi);
        banco.ClicNumero(QStringLiteral("100.2"));
        banco.ClicTasto(VersoSegnale);
        const QStringList prima = banco.Storico();

        // The same shortcut that entered the mode leaves it, writing no line.
        banco.Premi(Qt::Key_T, Qt::ControlModifier);
        QVERIFY(!banco.Azione(Tolleranza)->isChecked());
        QVERIFY(!Calcolatore.ModoTolleranza);
        QCOMPARE(banco.Storico(), prima);
        QCOMPARE(Tasti15a20(banco), DidascalieDisegno);
        QCOMPARE(Tasti15a20(banco, true), SuggerimentiDisegno);
        // The stored 100 and 100.2 remain in Calcolatore after leaving.
        QCOMPARE(Calcolatore.TemperaturaRilevata, 100.0);
        QCOMPARE(Calcolatore.TemperaturaTeorica, 100.2);

        // Outside the mode key 15 switches units again. The captions are then rebuilt for PT100
        // with °F.
        banco.ClicTasto(Unita);
        QCOMPARE(banco.Tasto(VersoGradi)->text(), QStringLiteral("Ohm > °F"));

        // Re-entering reuses the stored temperatures. The first two verdict lines show PT100
        // wire-wound classes, with no new values entered.
        banco.Premi(Qt::Key_T, Qt::ControlModifier);
        const qsizetype righe = banco.Storico().size();
        banco.ClicTasto(GradiKelvin);
        QCOMPARE(banco.Storico().mid(righe, 2),
                 (QStringList{"Resistori a filo avvolto:",
                              " - Classe: W 0.1 / W 0.15 / W 0.3 / W 0.6"}));
    }

    // Entering a special-sensor mode swaps the sensor keys, hides "STD" and
    // "CST", names the basis of the sensor and selects it.
    void entrataSensoriSpeciali_data() {
        // Columns: the command, the lines written on entry, the sensor keys left visible, the
        // sensor selected, and the images expected on the plate and on the standard indicator.
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QStringList>("righe");
        QTest::addColumn<QList<int>>("visibili");
        QTest::addColumn<int>("sensore");
        QTest::addColumn<velistra::Immagine>("piastra");
        QTest::addColumn<velistra::Immagine>("standard");
        QTest::newRow("Ni100") << Termoresistenze
                               << QStringList{"Standard: DIN43760", "Termoresistenza: Ni100"}
                               << QList<int>{velistra::Ni100} << int(velistra::Ni100)
                               << velistra::Immagine::PiastraNi100
                               << velistra::Immagine::StandardDin;
        // The thermistor mode reads R0 and B from IniNtc. Only the B line has a decimal sign, so
        // only it goes through Locale.
        QTest::newRow("termistori")
            << Termistori
            << QStringList{"Standard: Personalizzato (CST)", "Termistore: NTC", "* R0 = 10000",
                           Locale("* B = 3977.5")}
            << QList<int>{velistra::Ntc, velistra::Kty} << int(velistra::Ntc)
            << velistra::Immagine::PiastraNtc << velistra::Immagine::StandardCst;
    }
    void entrataSensoriSpeciali() {
        QFETCH(QString, comando);
        QFETCH(QStringList, righe);
        QFETCH(QList<int>, visibili);
        QFETCH(int, sensore);
        QFETCH(velistra::Immagine, piastra);
        QFETCH(velistra::Immagine, standard);
        // Both rows start from IniNtc. Only the thermistor row uses its values.
        Banco banco(IniNtc);
        const qsizetype prima = banco.Storico().size();

        Scorciatoia(banco, comando);
        QVERIFY(banco.Azione(comando)->isChecked());
        QCOMPARE(banco.Storico().mid(prima), righe);
        QCOMPARE(SensoriVisibili(banco), visibili);
        QCOMPARE(Calcolatore.IndiceSensore, sensore);
        QCOMPARE(banco.Immagine("Img_TC"), piastra);
        QCOMPARE(banco.Immagine("Img_Standard"), standard);
        // Both special modes show the resistance (Ohm) signal indicator.
        QCOMPARE(banco.Immagine("Img_mV"), velistra::Immagine::Ohm);
        QVERIFY(banco.Tasto(Std)->isHidden());
        QVERIFY(banco.Tasto(Cst)->isHidden());
        // While either special mode is on, tolerance mode cannot be entered from the menu.
        QVERIFY(!banco.Azione(Tolleranza)->isEnabled());
        // Neither the standard nor the custom switch changes.
        QCOMPARE(Calcolatore.Standard, velistra::StandardIts90);
        QVERIFY(!Calcolatore.ModoCST);
    }

    // Leaving either mode, also from the custom state, comes back to ITS-90
    // without custom sets and to thermocouple K, with the seventeen keys.
    void uscitaSensoriSpeciali_data() {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<bool>("personalizzato");
        QTest::newRow("Ni100") << Termoresistenze << false;
        QTest::newRow("Ni100 dallo stato personalizzato") << Termoresistenze << true;
        QTest::newRow("termistori") << Termistori << false;
        QTest::newRow("termistori dallo stato personalizzato") << Termistori << true;
    }
    void uscitaSensoriSpeciali() {
        QFETCH(QString, comando);
        QFETCH(bool, personalizzato);
        Banco banco(IniCstK);
        // The custom-state rows switch key 19 on first. The check after it confirms the starting
        // state for each row.
        if (personalizzato) banco.ClicTasto(Cst);
        QCOMPARE(Calcolatore.ModoCST, personalizzato);
        // The first call enters the mode and the second leaves it.
        Scorciatoia(banco, comando);
        Scorciatoia(banco, comando);

        QVERIFY(!banco.Azione(comando)->isChecked());
        // Leaving ends with exactly the standard line and the K description.
        QCOMPARE(banco.Storico().mid(banco.Storico().size() - 2),
                 (QStringList{"Standard: ITS 90", DescrizioneK}));
        QCOMPARE(Calcolatore.Standard, velistra::StandardIts90);
        QVERIFY(!Calcolatore.ModoCST);
        QCOMPARE(Calcolatore.IndiceSensore, int(velistra::TcK));
        QCOMPARE(banco.Immagine("Img_Standard"), velistra::Immagine::Its90);
        QCOMPARE(banco.Immagine("Img_TC"), velistra::PiastraSensore(velistra::TcK));
        QCOMPARE(SensoriVisibili(banco), Sensori(0, velistra::Pt1000));
        // After leaving, the L and U keys are expected disabled, with the standard back at ITS-90.
        QVERIFY(!banco.Sensore(velistra::TcL)->isEnabled());
        QVERIFY(!banco.Sensore(velistra::TcU)->isEnabled());
        QVERIFY(banco.Tasto(Std)->isVisible());
        QVERIFY(banco.Tasto(Cst)->isVisible());
        // Key 19 must be usable again, since IniCstK still gives K a custom set.
        QVERIFY(banco.Tasto(Cst)->isEnabled());
        QCOMPARE(Tasti15a20(banco), DidascalieDisegno);
    }

    // From one mode straight into the other: nothing of leaving runs.
    void daUnModoAllAltro_data() {
        QTest::addColumn<QString>("primo");
        QTest::addColumn<QString>("secondo");
        QTest::addColumn<QStringList>("righe");
        QTest::addColumn<QList<int>>("visibili");
        QTest::newRow("termistori poi Ni100")
            << Termistori << Termoresistenze
            << QStringList{"Standard: DIN43760", "Termoresistenza: Ni100"}
            << QList<int>{velistra::Ni100};
        // A Banco without settings: NTC's parameters are read as zero, as parametriMancanti also
        // expects.
        QTest::newRow("Ni100 poi termistori")
            << Termoresistenze << Termistori
            << QStringList{"Standard: Personalizzato (CST)", "Termistore: NTC", "* R0 = 0",
                           "* B = 0"}
            << QList<int>{velistra::Ntc, velistra::Kty};
    }
    void daUnModoAllAltro() {
        QFETCH(QString, primo);
        QFETCH(QString, secondo);
        QFETCH(QStringList, righe);
        QFETCH(QList<int>, visibili);
        Banco banco;
        Scorciatoia(banco, primo);
        const qsizetype prima = banco.Storico().size();

        Scorciatoia(banco, secondo);
        // Entering the second mode unticks the first without the lines leaving it would write.
        QVERIFY(!banco.Azione(primo)->isChecked());
        QVERIFY(banco.Azione(secondo)->isChecked());
        QCOMPARE(banco.Storico().mid(prima), righe);
        QCOMPARE(SensoriVisibili(banco), visibili);
        QVERIFY(banco.Tasto(Std)->isHidden());
        QVERIFY(!banco.Azione(Tolleranza)->isEnabled());

        // Leaving the second mode leaves both.
        Scorciatoia(banco, secondo);
        // One shortcut is enough: the K line written on leaving shows that nothing of the first
        // mode is left to undo.
        QCOMPARE(banco.UltimaRiga(), DescrizioneK);
        QCOMPARE(SensoriVisibili(banco), Sensori(0, velistra::Pt1000));
        QVERIFY(banco.Azione(Tolleranza)->isEnabled());
    }

    // Tolerance mode first, then the Ni100 mode: "LIM" is hidden but F5
    // reaches it; leaving Ni100 selects K, sets IPTS-68 without a line and
    // leaves the indicator; tolerance mode can then be left, and afterwards
    // the thermistor mode entered.
    void tolleranzaPoiNi100() {
        Banco banco;
        // Tolerance mode on. F9 is then ignored, because the thermistor command is disabled.
        banco.Premi(Qt::Key_T, Qt::ControlModifier);
        QVERIFY(!banco.Azione(Termistori)->isEnabled());
        banco.Premi(Qt::Key_F9);
        QVERIFY(!banco.Azione(Termistori)->isChecked());

        // F11 still works from tolerance mode. The Ni100 mode opens on top of it while tolerance
        // stays ticked, but its command is disabled.
        banco.Premi(Qt::Key_F11);
        QVERIFY(banco.Azione(Termoresistenze)->isChecked());
        QVERIFY(!banco.Azione(Tolleranza)->isEnabled());
        QVERIFY(banco.Azione(Tolleranza)->isChecked());
        QVERIFY(banco.Tasto(Std)->isHidden());
        // Keys 15 to 20 keep the tolerance captions under the Ni100 mode. Only key 17 is hidden.
        QCOMPARE(Tasti15a20(banco), DidascalieTolleranza);
        // Ctrl+T is out of reach while Ni100 is on.
        banco.Premi(Qt::Key_T, Qt::ControlModifier);
        // Ctrl+T was ignored, so tolerance mode is still on.
        QVERIFY(Calcolatore.ModoTolleranza);

        // The hidden "LIM" through its function key: the DIN 43760 table.
        QString titolo;
        // Closes the box after recording its title, so the F5 press can finish.
        aiuto::RispondiAlMessaggio([&titolo](QWidget* finestra) {
            titolo = finestra->windowTitle();
            finestra->close();
        });
        banco.Premi(Qt::Key_F5);
        QVERIFY2(titolo.contains(QStringLiteral("DIN43760")), qPrintable(titolo));

        // 100 and 100.5 are stored as measured and theoretical. The verdicts then open with the
        // nickel-resistor heading.
        banco.ClicNumero(QStringLiteral("100"));
        banco.ClicTasto(VersoGradi);
        banco.ClicNumero(QStringLiteral("100.5"));
        banco.ClicTasto(VersoSegnale);
        const qsizetype verdetti = banco.Storico().size();
        banco.ClicTasto(GradiKelvin);
        QCOMPARE(banco.Storico().mid(verdetti, 1), QStringList{"Resistori al nickel:"});

        const qsizetype prima = banco.Storico().size();
        // Leaving Ni100 writes only the K line. The standard becomes IPTS-68 without a "Standard:"
        // line, and the indicator keeps the DIN image.
        banco.Premi(Qt::Key_F11);
        QCOMPARE(banco.Storico().mid(prima), QStringList{DescrizioneK});
        QCOMPARE(Calcolatore.Standard, velistra::StandardIpts68);
        QCOMPARE(banco.Immagine("Img_Standard"), velistra::Immagine::StandardDin);
        QVERIFY(banco.Tasto(Std)->isVisible());
        // Key 17 comes back as "LIM" because tolerance mode is still on.
        QCOMPARE(banco.Tasto(Std)->text(), QStringLiteral("LIM"));
        QCOMPARE(Tasti15a20(banco), DidascalieTolleranza);

        // Both modes reachable again.
        QVERIFY(banco.Azione(Tolleranza)->isEnabled());
        // Leaving tolerance mode now works and restores the design captions.
        banco.Premi(Qt::Key_T, Qt::ControlModifier);
        QVERIFY(!Calcolatore.ModoTolleranza);
        QCOMPARE(Tasti15a20(banco), DidascalieDisegno);
        QVERIFY(banco.Azione(Termistori)->isEnabled());
        // The thermistor mode, refused at the start, now opens and selects NTC.
        banco.Premi(Qt::Key_F9);
        QVERIFY(banco.Azione(Termistori)->isChecked());
        QCOMPARE(Calcolatore.IndiceSensore, int(velistra::Ntc));
    }

    // The hidden "STD" and "CST" keys act through F5 and F7 as the visible
    // keys would.
    void tastiNascostiNeiModi() {
        Banco banco;
        // Enters the Ni100 mode, which hides keys 17 and 19.
        banco.Premi(Qt::Key_F11);
        const qsizetype prima = banco.Storico().size();
        // The first F5 switches to IPTS 68 and the second switches back to ITS 90. F7 then finds
        // no custom set in a Banco without settings, hence "(CST non definito)".
        banco.Premi(Qt::Key_F5);
        QCOMPARE(Calcolatore.Standard, velistra::StandardIpts68);
        banco.Premi(Qt::Key_F5);
        banco.Premi(Qt::Key_F7);
        QCOMPARE(banco.Storico().mid(prima), (QStringList{"Standard: IPTS 68", "Standard: ITS 90",
                                                          "Standard: ITS 90 (CST non definito)"}));
        QCOMPARE(Calcolatore.Standard, velistra::StandardIts90);
        // The standard keys leave the Ni100 selection alone, and key 17 stays hidden.
        QCOMPARE(Calcolatore.IndiceSensore, int(velistra::Ni100));
        QVERIFY(banco.Tasto(Std)->isHidden());
    }

    // A mode never shuts another out for the rest of the run.
    void modiSempreRaggiungibili_data() {
        QTest::addColumn<QString>("primo");
        QTest::addColumn<QString>("poi");
        QTest::newRow("tolleranza poi termistori") << Tolleranza << Termistori;
        QTest::newRow("Ni100 poi tolleranza") << Termoresistenze << Tolleranza;
        QTest::newRow("termistori poi tolleranza") << Termistori << Tolleranza;
    }
    void modiSempreRaggiungibili() {
        QFETCH(QString, primo);
        QFETCH(QString, poi);
        Banco banco;
        Scorciatoia(banco, primo);
        // While the first mode is on, the second command is disabled. After the first is left, the
        // second must be enabled and enterable.
        QVERIFY(!banco.Azione(poi)->isEnabled());
        Scorciatoia(banco, primo);
        QVERIFY(!banco.Azione(primo)->isChecked());
        QVERIFY(banco.Azione(poi)->isEnabled());
        Scorciatoia(banco, poi);
        QVERIFY(banco.Azione(poi)->isChecked());
    }

    // The sensor letters follow the keys each mode shows.
    void lettereNeiModi_data() {
        // Columns: the mode to enter (empty for none), letters typed one at a time, and the sensor
        // expected after each letter.
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("lettere");
        QTest::addColumn<QList<int>>("sensori");
        // With no mode on, x, y and k select PT100, PT1000 and K.
        QTest::newRow("nessun modo")
            << QString() << "xykx"
            << QList<int>{velistra::Pt100, velistra::Pt1000, velistra::TcK, velistra::Pt100};
        // With only the Ni100 key visible, every letter leaves Ni100 selected.
        QTest::newRow("Ni100") << Termoresistenze << "xyk"
                               << QList<int>{velistra::Ni100, velistra::Ni100, velistra::Ni100};
        // In the thermistor mode y selects KTY and x selects NTC. k has no key there, so NTC
        // stays. Upper-case Y acts like y.
        QTest::newRow("termistori")
            << Termistori << "yxkY"
            << QList<int>{velistra::Kty, velistra::Ntc, velistra::Ntc, velistra::Kty};
    }
    void lettereNeiModi() {
        QFETCH(QString, comando);
        QFETCH(QString, lettere);
        QFETCH(QList<int>, sensori);
        Banco banco;
        if (!comando.isEmpty()) Scorciatoia(banco, comando);
        for (qsizetype i = 0; i < lettere.size(); ++i) {
            // One letter at a time, so the selection can be checked after each.
            banco.Scrivi(lettere.mid(i, 1));
            QCOMPARE(Calcolatore.IndiceSensore, sensori.at(i));
        }
        // Leaving the mode brings the letters of the seventeen keys back.
        if (!comando.isEmpty()) {
            // After leaving, y selects PT1000 again.
            Scorciatoia(banco, comando);
            banco.Scrivi(QStringLiteral("y"));
            QCOMPARE(Calcolatore.IndiceSensore, int(velistra::Pt1000));
        }
    }

    // A click, a key and a menu command that arrive while a press is running
    // wait for it and then act in the order given: the same queue serves all
    // three. Typed as "2", "5": the click on "5" is running when the others
    // arrive.
    void clicTastoEComandoInOrdine_data() {
        // Columns: the order in which a click, F3 and the Ctrl+T command are queued, the history
        // lines expected, and the final display.
        QTest::addColumn<QStringList>("ordine");
        QTest::addColumn<QStringList>("righe");
        QTest::addColumn<QString>("display");
        // The command comes first, so the click on key 16 and F3 store 25.0 as the measured and
        // theoretical temperatures.
        QTest::newRow("comando, clic, tasto")
            << QStringList{"comando", "clic", "tasto"}
            << QStringList{"Temperatura rilevata= 25.0 [°C]", "Temperatura teorica= 25.0 [°C]"}
            << "25.0";
        // The click and F3 run as plain conversions of 25 (mV to °C, then back to mV), and
        // entering the mode afterwards writes nothing.
        QTest::newRow("clic, tasto, comando")
            << QStringList{"clic", "tasto", "comando"}
            << QStringList{"25.0 [mV] = 602.224 [°C]", "602.224 [°C] = 24.999988 [mV]"}
            << "24.999988";
    }
    void clicTastoEComandoInOrdine() {
        QFETCH(QStringList, ordine);
        QFETCH(QStringList, righe);
        QFETCH(QString, display);
        Banco banco;
        // "2" is on the display. The queued events are meant to act on "25" once the click on "5"
        // below completes.
        banco.ClicNumero(QStringLiteral("2"));
        // The widget holding focus receives the posted F3 and the queued Ctrl+T, as typed keys
        // would.
        QWidget* fuoco = QApplication::focusWidget();
        QVERIFY(fuoco);
        QLabel* chiave = banco.Tasto(VersoGradi);
        for (const QString& voce : ordine) {
            if (voce == QStringLiteral("clic")) {
                // Posts the click to key 16 instead of delivering it now, so it queues with the
                // other two.
                Banco::PostaClic(chiave);
            } else if (voce == QStringLiteral("tasto")) {
                QCoreApplication::postEvent(
                    fuoco, new QKeyEvent(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier));
            } else {
                // The shortcut, typed when its turn among the waiting events comes.
                QMetaObject::invokeMethod(
                    banco.Finestra(),
                    [fuoco] { QTest::keyClick(fuoco, Qt::Key_T, Qt::ControlModifier); },
                    Qt::QueuedConnection);
            }
        }
        const qsizetype prima = banco.Storico().size();
        // The queued events arrive while this click runs. They are expected all handled, in the
        // given order, by the time it returns.
        banco.ClicTasto(Cinque);

        QVERIFY(banco.Azione(Tolleranza)->isChecked());
        QVERIFY(Calcolatore.ModoTolleranza);
        QCOMPARE(Tasti15a20(banco), DidascalieTolleranza);
        QCOMPARE(banco.Storico().mid(prima), righe);
        QCOMPARE(banco.Display(), display);
    }

    // A mode's tick changes when its command's turn comes: a letter typed
    // before "Termoresistenze" still selects the sensor of the keys it was
    // typed on (X: PT100), then the mode selects Ni100.
    void letteraPrimaDelComando() {
        Banco banco;
        QWidget* fuoco = QApplication::focusWidget();
        QVERIFY(fuoco);
        // The x is posted before F11 is queued, so it is handled while the normal keys are still
        // shown.
        QCoreApplication::postEvent(
            fuoco, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
        QMetaObject::invokeMethod(
            banco.Finestra(), [fuoco] { QTest::keyClick(fuoco, Qt::Key_F11); },
            Qt::QueuedConnection);
        const qsizetype prima = banco.Storico().size();
        banco.ClicTasto(Cinque);

        // "MenuNi100" is the same command as Termoresistenze.
        QVERIFY(banco.Azione(QStringLiteral("MenuNi100"))->isChecked());
        QCOMPARE(banco.Storico().mid(prima),
                 (QStringList{"Termoresistenza: PT100", "Standard: DIN43760",
                              "Termoresistenza: Ni100"}));
    }
};

VELISTRA_MAIN_DUE_SEPARATORI(TestModi)
#include "test_modi.moc"
