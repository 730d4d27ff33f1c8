// The coefficient blocks: what a sensor's choice loads into the boxes and
// check boxes, what "Applica" writes back, and that the custom sets in use
// follow at once.

#include <QDir>

#include <unistd.h>

#include "aiuto_editor.h"
#include "engine/termistori.h"

using namespace velistra;
using aiuto::Banco;

namespace {

// Returns the box numbers from primo to ultimo, both included. For example, Da(0, 6) gives the
// seven boxes 0 to 6. When primo is greater than ultimo the list is empty.
QList<int> Da(int primo, int ultimo) {
    QList<int> caselle;
    for (int i = primo; i <= ultimo; ++i)
        caselle << i;
    return caselle;
}

// Builds the keys letter plus a two-digit, zero-padded index, from 0 up to quante minus one. For
// example, Chiavi('A', 3) gives A00, A01, A02.
QStringList Chiavi(char lettera, int quante) {
    QStringList chiavi;
    for (int i = 0; i < quante; ++i)
        chiavi << QStringLiteral("%1%2").arg(QLatin1Char(lettera)).arg(i, 2, 10, QLatin1Char('0'));
    return chiavi;
}

struct StatoSpunta {
    bool attiva;
    bool spuntata;
};

} // namespace

// Qt Test class: each private slot is a test function, and a slot ending in _data feeds its rows
// to the slot of the same name without that suffix.
class TestEditorBlocchi : public QObject {
    Q_OBJECT
  private slots:
    // Which boxes and check boxes each kind of sensor brings into use.
    void blocchi_in_uso_data() {
        QTest::addColumn<int>("sensore");
        QTest::addColumn<QList<int>>("caselle");
        QTest::addColumn<QString>("serie"); // series check boxes in use
        QTest::addColumn<bool>("cstAttivo");
        QTest::addColumn<bool>("cstSpuntato");
        QTest::addColumn<bool>("funzione");
        // L, U and Ni100 bring no box, no series and no CST check box into use, and hide the
        // function button.
        QTest::newRow("L") << int(TcL) << QList<int>{} << "" << false << false << false;
        QTest::newRow("U") << int(TcU) << QList<int>{} << "" << false << false << false;
        QTest::newRow("Ni100") << int(Ni100) << QList<int>{} << "" << false << false << false;
        // The rows show how boxes map to blocks. Series A starts at box 0 and series B at box 16,
        // so TC K's A00 to A10 are boxes 0 to 10 and B00 to B09 are boxes 16 to 25. K00 and K01
        // are boxes 27 and 28, series C is boxes 29 to 33, and PT100's R0, A, B and C are boxes 34
        // to 37.
        QTest::newRow("B") << int(TcB) << Da(0, 6) + Da(16, 24) << "AB" << true << false << false;
        QTest::newRow("J") << int(TcJ) << Da(0, 8) + Da(16, 21) << "AB" << true << false << false;
        QTest::newRow("K") << int(TcK) << Da(0, 10) + Da(16, 25) + Da(27, 28) << "AB" << true
                           << false << false;
        QTest::newRow("R") << int(TcR) << Da(0, 9) + Da(16, 21) + Da(29, 33) << "ABC" << true
                           << false << false;
        QTest::newRow("S") << int(TcS) << Da(0, 8) + Da(16, 20) + Da(29, 33) << "ABC" << true
                           << false << false;
        QTest::newRow("T") << int(TcT) << Da(0, 14) + Da(16, 24) << "AB" << true << false << false;
        QTest::newRow("W3") << int(TcW3) << Da(0, 7) + Da(16, 23) << "AB" << true << false << false;
        QTest::newRow("PT100") << int(Pt100) << Da(34, 37) << "" << true << false << false;
        QTest::newRow("PT1000") << int(Pt1000) << Da(34, 37) << "" << true << false << false;
        // For NTC the CST check box is disabled yet checked, even though the file says CST=NO. The
        // function button shows only for NTC and KTY. Box 38 is R0 for both kinds, box 39 is NTC's
        // B, and boxes 40 and 41 are KTY's a and b.
        QTest::newRow("NTC") << int(Ntc) << QList<int>{38, 39} << "" << false << true << true;
        QTest::newRow("KTY") << int(Kty) << QList<int>{38, 40, 41} << "" << false << true << true;
    }
    void blocchi_in_uso() {
        QFETCH(int, sensore);
        QFETCH(QList<int>, caselle);
        QFETCH(QString, serie);
        QFETCH(bool, cstAttivo);
        QFETCH(bool, cstSpuntato);
        QFETCH(bool, funzione);
        // Every key present and switched on: what is out of use stays empty and off.
        QByteArray ini;
        // Every section gets every key set to 9 and all three series set to SI. Any box left
        // empty, or any series left unticked, therefore comes from the sensor's kind and not from
        // the file.
        for (const char* sezione : {"TC B", "TC J", "TC K", "TC L", "TC R", "TC S", "TC T", "TC U",
                                    "TC W3", "PT100", "PT1000", "Ni100", "NTC", "KTY"}) {
            ini += QByteArray("[") + sezione +
                   "]\r\nSerie_1=SI\r\nSerie_2=SI\r\nSerie_3=SI\r\n"
                   "CST=NO\r\nA15=9\r\nB10=9\r\nK00=9\r\nC04=9\r\n"
                   "R0=9\r\nA=9\r\nB=9\r\nC=9\r\na=9\r\nb=9\r\n";
        }
        Banco banco(ini);
        // The second call always switches from a different sensor: TcE stands in when the row's
        // own sensor is TcB.
        banco.Scegli(sensore == TcB ? TcE : TcB);
        banco.Scegli(sensore);

        // A box in use keeps the palette's Base colour. A box out of use is painted with the
        // Button colour.
        const QColor campo = QApplication::palette().color(QPalette::Base);
        const QColor pulsante = QApplication::palette().color(QPalette::Button);
        for (int i = 0; i < NumeroCaselle; ++i) {
            const bool inUso = caselle.contains(i);
            QLineEdit* casella = banco.Casella(i);
            QCOMPARE(casella->isEnabled(), inUso);
            QCOMPARE(banco.Didascalia(i)->isEnabled(), inUso);
            QCOMPARE(casella->palette().color(QPalette::Base), inUso ? campo : pulsante);
            // Only boxes out of use are checked for empty text; boxes in use hold the file's "9".
            if (!inUso) QCOMPARE(casella->text(), QString());
        }
        for (const auto& [nome, lettera] :
             {std::pair{"Chk_SerieA", 'A'}, std::pair{"Chk_SerieB", 'B'},
              std::pair{"Chk_SerieC", 'C'}}) {
            // serie lists the letters in use, so "AB" expects Chk_SerieA and Chk_SerieB enabled
            // and ticked, and Chk_SerieC disabled and clear.
            const bool inUso = serie.contains(QLatin1Char(lettera));
            QCOMPARE(banco.Spunta(nome)->isEnabled(), inUso);
            QCOMPARE(banco.Spunta(nome)->isChecked(), inUso);
        }
        QCOMPARE(banco.Spunta("Chk_UsaSensore")->isEnabled(), cstAttivo);
        QCOMPARE(banco.Spunta("Chk_UsaSensore")->isChecked(), cstSpuntato);
        QCOMPARE(banco.Pulsante("Cmd_Funzione")->isVisible(), funzione);
    }

    // The boxes show the file's texts as they stand; a missing key shows "0".
    void valori_caricati() {
        // The texts are kept as written: "1,5" keeps its comma and "abc" is not rejected. Only the
        // blanks at either end are dropped, so "  -2.5E-3 " shows as "-2.5E-3". Switches are read
        // without regard to case or outer blanks, so "  si  " and " Si" both tick their box.
        Banco banco("[TC K]\r\nA00=1,5\r\nA01=\r\nA02=  -2.5E-3 \r\nA05=abc\r\nK00=0.118597600\r\n"
                    "Serie_1=  si  \r\nSerie_2=NO\r\nCST= Si\r\nNome=  Sonda K  \r\n"
                    "[KTY]\r\nR0=2000\r\na=7,88E-03\r\nCST=NO\r\n");
        banco.Scegli(TcK);
        QCOMPARE(banco.Casella(0)->text(), QStringLiteral("1,5"));
        QCOMPARE(banco.Casella(1)->text(), QString());
        QCOMPARE(banco.Casella(2)->text(), QStringLiteral("-2.5E-3"));
        // A03 is absent from the section, so box 3 shows "0". In the same way, box 28 (K01) shows
        // "0" below.
        QCOMPARE(banco.Casella(3)->text(), QStringLiteral("0"));
        QCOMPARE(banco.Casella(5)->text(), QStringLiteral("abc"));
        QCOMPARE(banco.Casella(27)->text(), QStringLiteral("0.118597600"));
        QCOMPARE(banco.Casella(28)->text(), QStringLiteral("0"));
        QVERIFY(banco.Spunta("Chk_SerieA")->isChecked());
        QVERIFY(!banco.Spunta("Chk_SerieB")->isChecked());
        QVERIFY(banco.Spunta("Chk_UsaSensore")->isChecked());
        QCOMPARE(banco->NomeSensore(), QStringLiteral("Sonda K"));

        // KTY's section has CST=NO, yet its check box comes up ticked, as blocchi_in_uso expects
        // for this kind. It has no Nome key, so the name is empty.
        banco.Scegli(Kty);
        QCOMPARE(banco.Casella(38)->text(), QStringLiteral("2000"));
        QCOMPARE(banco.Casella(40)->text(), QStringLiteral("7,88E-03"));
        QCOMPARE(banco.Casella(41)->text(), QStringLiteral("0"));
        QVERIFY(banco.Spunta("Chk_UsaSensore")->isChecked());
        QCOMPARE(banco->NomeSensore(), QString());
    }

    // A first save writes "0" under every key of the sensor's blocks, and
    // only the keys its kind has, in this order.
    void chiavi_scritte_data() {
        QTest::addColumn<int>("sensore");
        QTest::addColumn<QString>("sezione");
        QTest::addColumn<QStringList>("chiavi");
        // Every kind with series or R0 keys that is not NTC or KTY ends its section with CST and
        // then Nome. NTC and KTY end with Nome alone.
        const QStringList fine{"CST", "Nome"};
        QTest::newRow("K") << int(TcK) << "TC K"
                           << Chiavi('A', 11) + QStringList{"Serie_1"} + Chiavi('B', 10) +
                                  QStringList{"K00", "K01", "Serie_2"} + fine;
        QTest::newRow("J") << int(TcJ) << "TC J"
                           << Chiavi('A', 9) + QStringList{"Serie_1"} + Chiavi('B', 6) +
                                  QStringList{"Serie_2"} + fine;
        QTest::newRow("R") << int(TcR) << "TC R"
                           << Chiavi('A', 10) + QStringList{"Serie_1"} + Chiavi('B', 6) +
                                  QStringList{"Serie_2"} + Chiavi('C', 5) + QStringList{"Serie_3"} +
                                  fine;
        // TC Ni has 8 keys in series A and 10 in series B. Its section name differs from the row's
        // name.
        QTest::newRow("M") << int(TcNi) << "TC Ni"
                           << Chiavi('A', 8) + QStringList{"Serie_1"} + Chiavi('B', 10) +
                                  QStringList{"Serie_2"} + fine;
        QTest::newRow("PT1000") << int(Pt1000) << "PT1000"
                                << QStringList{"R0", "A", "B", "C"} + fine;
        QTest::newRow("NTC") << int(Ntc) << "NTC" << QStringList{"R0", "B", "Nome"};
        QTest::newRow("KTY") << int(Kty) << "KTY" << QStringList{"R0", "a", "b", "Nome"};
        QTest::newRow("L") << int(TcL) << "TC L" << QStringList{"Nome"};
        QTest::newRow("U") << int(TcU) << "TC U" << QStringList{"Nome"};
        QTest::newRow("Ni100") << int(Ni100) << "Ni100" << QStringList{"Nome"};
    }
    void chiavi_scritte() {
        QFETCH(int, sensore);
        QFETCH(QString, sezione);
        QFETCH(QStringList, chiavi);
        Banco banco;
        banco.Scegli(sensore);
        // Deleting the file makes the click below a first save into an empty file.
        QFile::remove(banco.Percorso());
        banco.Clic("Cmd_Applica");
        // The order is checked as well as the set of keys. Series A's keys come first, then
        // Serie_1, then series B's keys and so on.
        QCOMPARE(banco.Chiavi(sezione), chiavi);
        const std::string s = sezione.toStdString();
        for (const QString& chiave : chiavi) {
            // A missing key reads as "?", so it fails every comparison below.
            const QString valore = QString::fromStdString(LeggiIni(s, chiave.toStdString(), "?"));
            if (chiave == QStringLiteral("Nome"))
                QCOMPARE(valore, QString());
            else if (chiave == QStringLiteral("CST") || chiave.startsWith(QStringLiteral("Serie")))
                QCOMPARE(valore, QStringLiteral("NO"));
            else
                QCOMPARE(valore, QStringLiteral("0"));
        }
        // Nothing but that one section.
        QCOMPARE(banco.Ini().count('['), 1);
    }

    // What the user did not change goes back as the file held it; a switch
    // goes back as "SI" or "NO"; the name without blanks at either end.
    void valori_riscritti_invariati() {
        // Several values test the rewrite. B09 " 7 " comes back trimmed as "7". Serie_2 is empty,
        // so it is written "NO". A10 is absent, so it is written "0". X is no coefficient key, yet
        // it survives the save.
        Banco banco("[TC K]\r\nA00=1,5\r\nA01=\r\nA04=abc\r\nB09= 7 \r\nK01=-1.183432E-04\r\n"
                    "Serie_1=  si  \r\nSerie_2=\r\nCST=si\r\nNome=   Sonda K   \r\nX=1\r\n");
        banco.Scegli(TcK);
        banco.Clic("Cmd_Applica");
        QCOMPARE(Banco::Valore("TC K", "A00"), QStringLiteral("1,5"));
        QCOMPARE(Banco::Valore("TC K", "A01"), QString());
        QCOMPARE(Banco::Valore("TC K", "A04"), QStringLiteral("abc"));
        QCOMPARE(Banco::Valore("TC K", "B09"), QStringLiteral("7"));
        QCOMPARE(Banco::Valore("TC K", "K01"), QStringLiteral("-1.183432E-04"));
        QCOMPARE(Banco::Valore("TC K", "A10"), QStringLiteral("0"));
        QCOMPARE(Banco::Valore("TC K", "Serie_1"), QStringLiteral("SI"));
        QCOMPARE(Banco::Valore("TC K", "Serie_2"), QStringLiteral("NO"));
        QCOMPARE(Banco::Valore("TC K", "CST"), QStringLiteral("SI"));
        QCOMPARE(Banco::Valore("TC K", "Nome"), QStringLiteral("Sonda K"));
        QCOMPARE(Banco::Valore("TC K", "X"), QStringLiteral("1"));
    }

    // The user's changes reach the file and, at once, the custom sets in use.
    void applica_carica_i_set() {
        Banco banco("[TC K]\r\nA00=1\r\nA03=4\r\n[PT100]\r\nR0=100\r\n[NTC]\r\nR0=10000\r\n"
                    "B=3435\r\n");
        // The custom sets are loaded from the file before the editor changes anything. Here A00=1
        // gives series A's first coefficient as 1.0.
        CaricaCST();
        QCOMPARE(DatiCST(TcK).serie[0].coefficienti[0], 1.0);

        banco.Scegli(TcK);
        // The typed comma becomes a point, so the file gets "2.5" and the set gets 2.5.
        banco.Scrivi(0, QStringLiteral("2,5"));
        // The old value is deleted first: a minus sign goes only into an empty box.
        banco.Scrivi(17, QStringLiteral("\b-3e-2"));
        // Series A is ticked here. Series B stays off because the file has no Serie_2 and it is
        // never ticked.
        banco.Spunta("Chk_SerieA", true);
        banco.Spunta("Chk_UsaSensore", true);
        banco.Clic("Cmd_Applica");
        QCOMPARE(Banco::Valore("TC K", "A00"), QStringLiteral("2.5"));
        // Box 17 is B01. The typed "e" is stored as "E", and the value reaches
        // serie[1].coefficienti[1] as -0.03.
        QCOMPARE(Banco::Valore("TC K", "B01"), QStringLiteral("-3E-2"));
        const CoefficientiCST& k = DatiCST(TcK);
        QCOMPARE(k.serie[0].coefficienti[0], 2.5);
        // A03=4 was not touched, yet it is read again into the set along with the changes.
        QCOMPARE(k.serie[0].coefficienti[3], 4.0);
        QCOMPARE(k.serie[1].coefficienti[1], -0.03);
        QVERIFY(k.serie[0].attiva);
        QVERIFY(!k.serie[1].attiva);
        QVERIFY(UsaCST("TC K"));

        banco.Scegli(Pt100);
        // Box 34 is PT100's R0, and its saved value reaches DatiCST(Pt100).r0.
        banco.Scrivi(34, QStringLiteral("100.5"));
        banco.Clic("Cmd_Applica");
        QCOMPARE(DatiCST(Pt100).r0, 100.5);

        banco.Scegli(Ntc);
        // Box 39 is NTC's B, which ParametriLetti() reports as NtcB.
        banco.Scrivi(39, QStringLiteral("3977"));
        banco.Clic("Cmd_Applica");
        QCOMPARE(ParametriLetti().NtcB, 3977.0);
    }

    // A save does not reload the boxes; choosing the sensor again does.
    void salvataggio_non_ricarica() {
        Banco banco("[TC E]\r\nA05=5\r\n");
        banco.Scegli(TcE);
        banco.Scrivi(0, QStringLiteral("2E"));
        banco.Clic("Cmd_Applica");
        // The unfinished "2E" is shown as "2E0" after the save.
        QCOMPARE(banco.Casella(0)->text(), QStringLiteral("2E0"));
        // The file is changed behind the editor's back. The next save writes box 5's "5" over it,
        // because the save writes what the boxes hold and does not reload them.
        QVERIFY(ScriviIni("TC E", "A05", "9"));
        banco.Clic("Cmd_Applica");
        QCOMPARE(banco.Casella(5)->text(), QStringLiteral("5"));
        QCOMPARE(Banco::Valore("TC E", "A05"), QStringLiteral("5"));
        banco.Scegli(TcB);
        QVERIFY(ScriviIni("TC E", "A05", "9"));
        // Only choosing the sensor again reloads the boxes. Box 5 now shows the file's 9, and box
        // 0 keeps the "2E0" saved earlier.
        banco.Scegli(TcE);
        QCOMPARE(banco.Casella(5)->text(), QStringLiteral("9"));
        QCOMPARE(banco.Casella(0)->text(), QStringLiteral("2E0"));
    }

    // A save that cannot write tells the user; the boxes keep what was typed,
    // the file and the custom sets in use keep the old values.
    void salvataggio_fallito_data() {
        QTest::addColumn<QString>("causa");
        QTest::newRow("cartella_al_posto_del_file") << "cartella";
        QTest::newRow("cartella_mancante") << "mancante";
        QTest::newRow("file_di_sola_lettura") << "file";
        QTest::newRow("cartella_di_sola_lettura") << "sola_lettura";
        // The first keys of the block would still fit under the size limit.
        QTest::newRow("file_quasi_di_16_MiB") << "quasi_pieno";
    }
    void salvataggio_fallito() {
        QFETCH(QString, causa);
        // Permission rows cannot fail for the superuser, so they are skipped.
        if ((causa == QStringLiteral("file") || causa == QStringLiteral("sola_lettura")) &&
            geteuid() == 0)
            QSKIP("the superuser writes whatever the permissions");
        QByteArray vecchio = "[TC K]\r\nA00=1\r\nCST=NO\r\n";
        if (causa == QStringLiteral("quasi_pieno")) {
            vecchio += "[Note]\r\nTesto=";
            // The file grows to (16 << 20) - 10 = 16,777,206 bytes of 'x', ten bytes under 16 MiB.
            vecchio.resize((16 << 20) - 10, 'x');
        }
        // The "cartella" row starts with no file, so that a directory can take the file's name at
        // once.
        Banco banco(causa == QStringLiteral("cartella") ? QByteArray() : vecchio);
        banco.Scegli(TcK);
        if (causa == QStringLiteral("cartella"))
            QVERIFY(QDir(banco.Cartella()).mkdir(aiuto::NomeIni));
        if (causa == QStringLiteral("mancante"))
            ImpostaPercorsoIni(
                QDir(banco.Cartella()).filePath("manca/" + aiuto::NomeIni).toStdString());
        if (causa == QStringLiteral("file"))
            QVERIFY(QFile::setPermissions(banco.Percorso(), QFile::ReadOwner));
        if (causa == QStringLiteral("sola_lettura"))
            QVERIFY(QFile::setPermissions(banco.Cartella(), QFile::ReadOwner | QFile::ExeOwner));
        // The set in memory holds 1. The check below proves that the failed save left it alone.
        ModificaCST(TcK).serie[0].coefficienti[0] = 1;

        banco.Scrivi(0, QStringLiteral("3.5"));
        banco.Spunta("Chk_UsaSensore", true);
        aiuto::Messaggio messaggio;
        // The message box the save raises is recorded into messaggio, which is checked after the
        // click.
        aiuto::LeggiMessaggio(messaggio);
        banco.Clic("Cmd_Applica");
        // The folder's write permission is given back right after the click, before the file is
        // read again.
        QFile::setPermissions(banco.Cartella(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(messaggio.visto);
        QVERIFY(messaggio.testo.endsWith(QStringLiteral("I coefficienti non sono stati salvati.")));
        QCOMPARE(messaggio.titolo, QStringLiteral("Velistra TC/RTD"));
        QCOMPARE(messaggio.icona, QMessageBox::Warning);
        QVERIFY(messaggio.inPrimoPiano);
        QCOMPARE(banco.Casella(0)->text(), QStringLiteral("3.5"));
        QVERIFY(banco.Spunta("Chk_UsaSensore")->isChecked());
        QCOMPARE(DatiCST(TcK).serie[0].coefficienti[0], 1.0);
        // For "cartella" the path is a directory, so there is no old file to compare.
        if (causa != QStringLiteral("cartella")) {
            ImpostaPercorsoIni(banco.Cartella().toStdString());
            // The file must match byte for byte, including the almost-16-MiB file: nothing was
            // written, not even the first keys.
            QVERIFY(banco.Ini() == vecchio);
        }
    }
};

// QTEST_MAIN creates the application and runs every private slot as a test, with the matching
// _data rows.
QTEST_MAIN(TestEditorBlocchi)
#include "test_editor_blocchi.moc"
