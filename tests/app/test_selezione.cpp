// Sensor selection: plate, signal indicator, captions, commands tied to a
// thermocouple, and the thermistor parameter lines.

#include "aiuto.h"
#include "engine/catalogo.h"
#include "engine/stato.h"

using aiuto::Banco;
using velistra::Calcolatore;
using velistra::TastoNum;

namespace {
// Object names of menu commands expected disabled while a resistance thermometer is selected and
// enabled for a thermocouple.
const char* ComandiTermocoppia[] = {"Menu_V_mV", "Menu_uV_mV", "MenuImpostaCJ", "MenuAnnullaCJ"};
}

// Qt Test class for sensor selection. virgola only changes the decimal sign expected in the
// thermistor parameter lines.
class TestSelezione : public QObject {
    Q_OBJECT
  public:
    explicit TestSelezione(bool virgola) : virgola(virgola) {}

  private:
    bool virgola;

  private slots:
    // K is already selected in a new Banco. Clicking it again writes nothing, and the only
    // selected history row stays the existing last line.
    void sensoreGiaSelezionato() {
        Banco banco;
        const QStringList prima = banco.Storico();
        banco.ClicSensore(velistra::TcK);
        QCOMPARE(banco.Storico(), prima);
        QCOMPARE(banco.RigheSelezionate(), QStringList{prima.last()});
    }

    // The Ni100, NTC and KTY plates are fixed images rather than PiastraSensore results. The
    // signal indicator is Millivolt for thermocouples and Ohm for the other sensors.
    void piastra_data() {
        QTest::addColumn<int>("sensore");
        QTest::addColumn<velistra::Immagine>("piastra");
        QTest::addColumn<velistra::Immagine>("segnale");
        QTest::addColumn<QString>("descrizione");
        QTest::newRow("B") << int(velistra::TcB) << velistra::PiastraSensore(velistra::TcB)
                           << velistra::Immagine::Millivolt
                           << "Termocoppia: B  (Pt-30%Rh / Pt-6%Rh)";
        QTest::newRow("W (G)") << int(velistra::TcW) << velistra::PiastraSensore(velistra::TcW)
                               << velistra::Immagine::Millivolt << "Termocoppia: W  (W/W-26%Re)";
        QTest::newRow("W5 (C)") << int(velistra::TcW5) << velistra::PiastraSensore(velistra::TcW5)
                                << velistra::Immagine::Millivolt
                                << "Termocoppia: W5  (W-5%Re/W-26%Re)";
        QTest::newRow("PT100") << int(velistra::Pt100) << velistra::PiastraSensore(velistra::Pt100)
                               << velistra::Immagine::Ohm << "Termoresistenza: PT100";
        QTest::newRow("PT1000") << int(velistra::Pt1000)
                                << velistra::PiastraSensore(velistra::Pt1000)
                                << velistra::Immagine::Ohm << "Termoresistenza: PT1000";
        QTest::newRow("Ni100") << int(velistra::Ni100) << velistra::Immagine::PiastraNi100
                               << velistra::Immagine::Ohm << "Termoresistenza: Ni100";
        QTest::newRow("NTC") << int(velistra::Ntc) << velistra::Immagine::PiastraNtc
                             << velistra::Immagine::Ohm << "Termistore: NTC";
        QTest::newRow("KTY") << int(velistra::Kty) << velistra::Immagine::PiastraKty
                             << velistra::Immagine::Ohm << "Termistore: KTY";
    }
    void piastra() {
        QFETCH(int, sensore);
        QFETCH(velistra::Immagine, piastra);
        QFETCH(velistra::Immagine, segnale);
        QFETCH(QString, descrizione);
        Banco banco;
        // History length before selecting. value() below returns an empty string when no line was
        // added, so a missing line fails the comparison instead of reading past the end.
        const qsizetype righe = banco.Storico().size();
        // The special sensors' keys are hidden: they are selected by call.
        if (banco.Sensore(sensore)->isVisible())
            banco.ClicSensore(sensore);
        else
            banco->Velistra_Lab_TC_Click(sensore);
        QCOMPARE(Calcolatore.IndiceSensore, sensore);
        QCOMPARE(banco.Immagine("Img_TC"), piastra);
        QCOMPARE(banco.Immagine("Img_mV"), segnale);
        QCOMPARE(banco.Storico().value(righe), descrizione);
    }

    void termoresistenzaETermocoppia() {
        Banco banco;
        banco.ClicSensore(velistra::Pt100);
        // Expected caption and tooltip per key while PT100 is selected in °C.
        const struct {
            TastoNum tasto;
            const char* didascalia;
            const char* suggerimento;
        } attesi[] = {
            {TastoNum::VersoGradi, "Ohm > °C", "Conversione da Ohm a °C"},
            {TastoNum::VersoSegnale, "°C > Ohm", "Conversione da °C a Ohm"},
            {TastoNum::GradiKelvin, "°C > °F / K", "Conversione da °C a °F / K"},
        };
        for (const auto& a : attesi) {
            QCOMPARE(banco.Tasto(a.tasto)->text(), QString::fromUtf8(a.didascalia));
            QCOMPARE(banco.Tasto(a.tasto)->toolTip(), QString::fromUtf8(a.suggerimento));
        }
        for (const char* nome : ComandiTermocoppia)
            QVERIFY2(!banco.Azione(QLatin1String(nome))->isEnabled(), nome);

        // Key 15 switches to °F, and the PT100 captions follow with "Ohm > °F" and "°F > Ohm".
        banco.ClicTasto(TastoNum::Unita);
        QCOMPARE(banco.Tasto(TastoNum::VersoGradi)->text(), QStringLiteral("Ohm > °F"));
        QCOMPARE(banco.Tasto(TastoNum::VersoSegnale)->text(), QStringLiteral("°F > Ohm"));

        // Selecting J keeps °F but returns to mV captions and the Millivolt indicator, and all
        // four thermocouple commands become enabled.
        banco.ClicSensore(velistra::TcJ);
        QCOMPARE(banco.Tasto(TastoNum::VersoGradi)->text(), QStringLiteral("mV > °F"));
        QCOMPARE(banco.Immagine("Img_mV"), velistra::Immagine::Millivolt);
        for (const char* nome : ComandiTermocoppia)
            QVERIFY2(banco.Azione(QLatin1String(nome))->isEnabled(), nome);
    }

    // Selection leaves standard, custom switch, unit and display alone.
    void selezioneNonCambiaAltro() {
        Banco banco;
        // "12.5" is on the display before selecting T. It must still be there afterwards, with
        // standard, unit and indicator unchanged.
        banco.ClicNumero(QStringLiteral("12.5"));
        banco.ClicSensore(velistra::TcT);
        QCOMPARE(banco.Display(), QStringLiteral("12.5"));
        QCOMPARE(Calcolatore.Standard, velistra::StandardIts90);
        QCOMPARE(Calcolatore.UnitaGradi, velistra::UnitaCelsius);
        QCOMPARE(banco.Immagine("Img_Standard"), velistra::Immagine::Its90);
    }

    void parametriNtc() {
        Banco banco("[NTC]\r\nR0=10000\r\nB=3977.5\r\n");
        banco->Velistra_Lab_TC_Click(velistra::Ntc);
        // The last three lines are the NTC description, R0, and B with the decimal sign chosen by
        // virgola.
        QCOMPARE(banco.Storico().mid(banco.Storico().size() - 3),
                 (QStringList{"Termistore: NTC", "* R0 = 10000",
                              virgola ? "* B = 3977,5" : "* B = 3977.5"}));
    }

    void parametriKty() {
        // The settings keys a and b are reported as alfa and beta.
        Banco banco("[KTY]\r\nR0=2000\r\na=0.00788\r\nb=0.00001937\r\n");
        banco->Velistra_Lab_TC_Click(velistra::Kty);
        const QString alfa = virgola ? QStringLiteral("0,00788") : QStringLiteral("0.00788");
        // Below 1E-4 the number shows with an exponent.
        const QString beta = virgola ? QStringLiteral("1,937E-05") : QStringLiteral("1.937E-05");
        QCOMPARE(banco.Storico().mid(banco.Storico().size() - 4),
                 (QStringList{"Termistore: KTY", "* R0 = 2000", "* alfa = " + alfa,
                              "* beta = " + beta}));
    }

    void parametriMancanti() {
        Banco banco;
        // Without any settings both NTC parameters are reported as 0.
        banco->Velistra_Lab_TC_Click(velistra::Ntc);
        QCOMPARE(banco.Storico().mid(banco.Storico().size() - 2),
                 (QStringList{"* R0 = 0", "* B = 0"}));
    }
};

VELISTRA_MAIN_DUE_SEPARATORI(TestSelezione)
#include "test_selezione.moc"
