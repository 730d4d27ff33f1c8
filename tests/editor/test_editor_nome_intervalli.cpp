// The buttons "?" (definition ranges of the series) and "N" (the name of the
// custom sensor).

#include "aiuto_editor.h"

using namespace velistra;
using aiuto::Banco;

namespace {

// What the input box showed; it is answered with `risposta`, or cancelled.
struct Domanda {
    // Set only when the window the handler receives is a QInputDialog, so it stays false if the
    // click opened no input box or opened a message box instead.
    bool vista = false;
    QString richiesta;
    QString titolo;
    QString proposta;
};
// Registers a handler before the click that opens the box. The handler records the box's label,
// title and proposed text, then answers it. The proposal is read before setTextValue, so proposta
// is what the editor offered and never the answer. The handler holds domanda by reference, so
// domanda must outlive the click.
void Rispondi(Domanda& domanda, const std::optional<QString>& risposta) {
    aiuto::RispondiAlMessaggio([&domanda, risposta](QWidget* finestra) {
        auto* box = qobject_cast<QInputDialog*>(finestra);
        if (!box) return;
        domanda.vista = true;
        domanda.richiesta = box->labelText();
        domanda.titolo = box->windowTitle();
        domanda.proposta = box->textValue();
        // A present answer, even an empty one, is typed in and accepted. std::nullopt presses
        // Cancel, which the nome rows expect to give the same empty name as a blank answer.
        if (risposta) {
            box->setTextValue(*risposta);
            box->accept();
        } else {
            box->reject();
        }
    });
}

} // namespace

class TestEditorNomeIntervalli : public QObject {
    Q_OBJECT
  private slots:
    // Each row pairs a sensor index with the exact text of the information box. Rows R and S share
    // one three-series text, L, U and Ni100 share the text for sensors the standard does not
    // define, and the row called M holds TcNi.
    void intervalli_data() {
        QTest::addColumn<int>("sensore");
        QTest::addColumn<QString>("testo");
        const QString nonDefinito = "Termoelemento non definito dallo standard ITS-90";
        const QString rs = "Prima serie: da -50.0 [°C] a 1064.2 [°C]\n"
                           "Seconda serie: da 1064.2 [°C] a 1664.5 [°C]\n"
                           "Terza serie: da 1664.5 [°C] a 1768.0 [°C]";
        QTest::newRow("B") << int(TcB)
                           << "Prima serie: da -50.0 [°C] a 630.6 [°C]\n"
                              "Seconda serie: da 630.6 [°C] a 1820.0 [°C]";
        QTest::newRow("K") << int(TcK)
                           << "Prima serie: da -200.0 [°C] a 0.0 [°C]\n"
                              "Seconda serie: da 0.0 [°C] a 1370.1 [°C]";
        QTest::newRow("M") << int(TcNi)
                           << "Prima serie: da -50.0 [°C] a 370.8 [°C]\n"
                              "Seconda serie: da 370.8 [°C] a 1410.0 [°C]";
        QTest::newRow("R") << int(TcR) << rs;
        QTest::newRow("S") << int(TcS) << rs;
        QTest::newRow("T") << int(TcT)
                           << "Prima serie: da -270.0 [°C] a 0.0 [°C]\n"
                              "Seconda serie: da 0.0 [°C] a 400.0 [°C]";
        QTest::newRow("W3") << int(TcW3)
                            << "Prima serie: da -10.0 [°C] a 783.0 [°C]\n"
                               "Seconda serie: da 783.6 [°C] a 2315.0 [°C]";
        QTest::newRow("L") << int(TcL) << nonDefinito;
        QTest::newRow("U") << int(TcU) << nonDefinito;
        QTest::newRow("Ni100") << int(Ni100) << nonDefinito;
        QTest::newRow("PT100") << int(Pt100) << "Parametri: da -200.0 [°C] a 850.0 [°C]";
        QTest::newRow("PT1000") << int(Pt1000) << "Parametri: da -200.0 [°C] a 850.0 [°C]";
        QTest::newRow("NTC") << int(Ntc) << "Parametri: da -100.0 [°C] a 500.0 [°C]";
        QTest::newRow("KTY") << int(Kty) << "Parametri: da -100.0 [°C] a 500.0 [°C]";
    }
    void intervalli() {
        QFETCH(int, sensore);
        QFETCH(QString, testo);
        Banco banco;
        // TcB is never passed to Scegli, so its row checks the text for the sensor the Banco
        // starts with.
        if (sensore != TcB) banco.Scegli(sensore);
        aiuto::Messaggio messaggio;
        // The reader is set up before the click so that the box the click opens is the one
        // captured.
        aiuto::LeggiMessaggio(messaggio);
        banco.Clic("Cmb_Info");
        QVERIFY(messaggio.visto);
        QCOMPARE(messaggio.testo, testo);
        QCOMPARE(messaggio.titolo, QStringLiteral("Velistra TC/RTD"));
        QCOMPARE(messaggio.icona, QMessageBox::Information);
        QVERIFY(messaggio.inPrimoPiano);
        // Showing the ranges writes nothing: the settings file is still empty afterwards.
        QVERIFY(banco.Ini().isEmpty());
    }

    // L, U and Ni100 take no name: a message, no input box, the name emptied.
    void nome_non_personalizzabile_data() {
        QTest::addColumn<int>("sensore");
        QTest::addColumn<QString>("testo");
        QTest::newRow("L") << int(TcL) << "Termocoppia non definita dallo standard ITS-90";
        QTest::newRow("U") << int(TcU) << "Termocoppia non definita dallo standard ITS-90";
        QTest::newRow("Ni100") << int(Ni100) << "Termoelemento non personalizzabile";
    }
    void nome_non_personalizzabile() {
        QFETCH(int, sensore);
        QFETCH(QString, testo);
        // All three sections hold the old name, so whichever row runs, Scegli shows it before the
        // click.
        Banco banco(
            "[TC L]\r\nNome=Vecchio\r\n[TC U]\r\nNome=Vecchio\r\n[Ni100]\r\nNome=Vecchio\r\n");
        banco.Scegli(sensore);
        QCOMPARE(banco->NomeSensore(), QStringLiteral("Vecchio"));
        aiuto::Messaggio messaggio;
        aiuto::LeggiMessaggio(messaggio);
        banco.Clic("Cmd_Nome");
        QVERIFY(messaggio.visto);
        QCOMPARE(messaggio.testo, testo);
        QCOMPARE(messaggio.titolo, QStringLiteral("Velistra TC/RTD"));
        QCOMPARE(messaggio.icona, QMessageBox::Information);
        // The click empties the shown name at once, before any Applica.
        QCOMPARE(banco->NomeSensore(), QString());
        banco.Clic("Cmd_Applica");
        // After Applica the sensor's section holds exactly one key, Nome, and it reads back empty:
        // the name is written empty rather than left out.
        QCOMPARE(banco.Chiavi(QString::fromStdString(CodiceSensore(sensore))), QStringList{"Nome"});
        QCOMPARE(Banco::Valore(CodiceSensore(sensore).c_str(), "Nome"), QString());
    }

    // The answer, blanks trimmed, is the name the next "Applica" writes;
    // Cancel and a blank answer give the empty name.
    void nome_data() {
        // In troppo_lungo the answer is 253 + 1 + 46 = 300 characters. Any blank the cut leaves at
        // the end is trimmed, so the name kept is the 253 'n'.
        QTest::addColumn<std::optional<QString>>("risposta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("nuovo") << std::optional<QString>("Sonda forno") << "Sonda forno";
        QTest::newRow("con_spazi") << std::optional<QString>("  Sonda 2  ") << "Sonda 2";
        QTest::newRow("annulla") << std::optional<QString>() << "";
        QTest::newRow("vuoto") << std::optional<QString>("") << "";
        QTest::newRow("solo_spazi") << std::optional<QString>("    ") << "";
        // A name longer than a read of the settings file gives back is cut to
        // that length, blanks at its new end trimmed as well.
        QTest::newRow("troppo_lungo")
            << std::optional<QString>(QString(253, u'n') + u' ' + QString(46, u'x'))
            << QString(253, u'n');
    }
    void nome() {
        QFETCH(std::optional<QString>, risposta);
        QFETCH(QString, nome);
        // The stored name has blanks around it. The box proposes it trimmed as Sonda, and Valore
        // reads it back trimmed too.
        Banco banco("[PT100]\r\nNome=  Sonda  \r\n");
        banco.Scegli(Pt100);
        Domanda domanda;
        Rispondi(domanda, risposta);
        banco.Clic("Cmd_Nome");
        QVERIFY(domanda.vista);
        QCOMPARE(domanda.richiesta, QStringLiteral("Nome del sensore:"));
        QCOMPARE(domanda.titolo, QStringLiteral("Definizione del sensore personalizzato"));
        QCOMPARE(domanda.proposta, QStringLiteral("Sonda"));
        // The answer changes the shown name at once. The file keeps Sonda until Applica writes the
        // new name, which is empty for the annulla, vuoto and solo_spazi rows.
        QCOMPARE(banco->NomeSensore(), nome);
        QCOMPARE(Banco::Valore("PT100", "Nome"), QStringLiteral("Sonda"));
        banco.Clic("Cmd_Applica");
        QCOMPARE(Banco::Valore("PT100", "Nome"), nome);
        // The file holds no more than the name read back.
        QByteArray scritto = "<assente>";
        for (const QByteArray& riga : banco.Ini().split('\n'))
            if (riga.startsWith("Nome=")) scritto = riga.mid(5).trimmed();
        QCOMPARE(QString::fromLatin1(scritto), nome);
    }

    // "N" proposes the stored name, not one given before and not yet saved.
    void nome_proposto_dal_file() {
        // The first answer changes only the shown name and nothing is applied, so the second box's
        // proposal can only come from the file.
        Banco banco("[TC K]\r\nNome=Sonda K\r\n");
        banco.Scegli(TcK);
        Domanda prima;
        Rispondi(prima, QStringLiteral("Non salvato"));
        banco.Clic("Cmd_Nome");
        QCOMPARE(banco->NomeSensore(), QStringLiteral("Non salvato"));
        Domanda seconda;
        Rispondi(seconda, std::nullopt);
        banco.Clic("Cmd_Nome");
        QCOMPARE(seconda.proposta, QStringLiteral("Sonda K"));
    }
};

// QTEST_MAIN builds the application the editor's widgets need and runs every private slot. Each
// slot ending in _data supplies the rows that its namesake runs once per row.
QTEST_MAIN(TestEditorNomeIntervalli)
#include "test_editor_nome_intervalli.moc"
