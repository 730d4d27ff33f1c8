// The typing rules of the coefficient boxes: only text that reads as a
// decimal number with an optional exponent gets in.

#include <QClipboard>
#include <QKeyEvent>

#include "aiuto_editor.h"

using namespace velistra;
using aiuto::Banco;

namespace {

// Box 0 ("A00" of type B) holding `testo`.
QByteArray IniConA00(const QString& testo) {
    return "[TC B]\r\nA00=" + testo.toLatin1() + "\r\n";
}

} // namespace

class TestEditorFiltro : public QObject {
    Q_OBJECT
  private slots:
    // Keys typed into a box just entered with a click; "\b" is Backspace.
    void tasti_data() {
        QTest::addColumn<QString>("prima");
        QTest::addColumn<QString>("tasti");
        QTest::addColumn<QString>("dopo");
        QTest::newRow("virgola_in_vuota_da_zero_punto") << ""
                                                        << ","
                                                        << "0.";
        QTest::newRow("punto_in_vuota_da_zero_punto") << ""
                                                      << "."
                                                      << "0.";
        QTest::newRow("virgola_come_punto") << ""
                                            << "1,5"
                                            << "1.5";
        QTest::newRow("secondo_punto_ignorato") << ""
                                                << "1,5."
                                                << "1.5";
        QTest::newRow("seconda_virgola_ignorata") << ""
                                                  << "1,5,"
                                                  << "1.5";
        QTest::newRow("meno_in_vuota") << ""
                                       << "-"
                                       << "-";
        QTest::newRow("meno_su_valore_selezionato") << "12"
                                                    << "-"
                                                    << "12";
        QTest::newRow("meno_dopo_cifre") << ""
                                         << "5-"
                                         << "5";
        QTest::newRow("meno_punto") << ""
                                    << "-."
                                    << "-.";
        QTest::newRow("meno_punto_cifra_completa") << ""
                                                   << "-.5"
                                                   << "-0.5";
        QTest::newRow("meno_punto_indietro_completa") << ""
                                                      << "-.\b"
                                                      << "-0";
        QTest::newRow("meno_punto_punto_completa") << ""
                                                   << "-.."
                                                   << "-0.";
        QTest::newRow("esponente") << ""
                                   << "1.5e"
                                   << "1.5E";
        QTest::newRow("meno_dell_esponente") << ""
                                             << "1.5e-"
                                             << "1.5E-";
        QTest::newRow("secondo_meno_ignorato") << ""
                                               << "1.5e--"
                                               << "1.5E-";
        QTest::newRow("esponente_completo") << ""
                                            << "1.5e-3"
                                            << "1.5E-3";
        QTest::newRow("meno_dopo_cifre_dell_esponente") << ""
                                                        << "1.5e3-"
                                                        << "1.5E3";
        QTest::newRow("punto_nell_esponente_ignorato") << ""
                                                       << "2e."
                                                       << "2E";
        QTest::newRow("punto_dopo_esponente_ignorato") << ""
                                                       << "1.5e."
                                                       << "1.5E";
        QTest::newRow("seconda_e_ignorata") << ""
                                            << "1.5eE"
                                            << "1.5E";
        QTest::newRow("E_maiuscola") << ""
                                     << "2E5"
                                     << "2E5";
        QTest::newRow("altre_lettere_spazi_piu_ignorati") << ""
                                                          << "1a b+x2"
                                                          << "12";
        QTest::newRow("cifra_sostituisce_il_valore") << "12"
                                                     << "7"
                                                     << "7";
        QTest::newRow("indietro_cancella_il_valore") << "12"
                                                     << "\b"
                                                     << "";
        QTest::newRow("meno_dopo_aver_cancellato") << "12"
                                                   << "\b-4"
                                                   << "-4";
    }
    void tasti() {
        QFETCH(QString, prima);
        QFETCH(QString, tasti);
        QFETCH(QString, dopo);
        Banco banco(IniConA00(prima));
        QCOMPARE(banco.Casella(0)->text(), prima);
        banco.Scrivi(0, tasti);
        QCOMPARE(banco.Casella(0)->text(), dopo);
    }

    // The text the filter writes itself leaves the caret at its end, wherever
    // the caret stood before.
    void cursore_dopo_il_testo_del_filtro() {
        {
            Banco banco(IniConA00({}));
            banco.Scrivi(0, QStringLiteral(","));
            QCOMPARE(banco.Casella(0)->cursorPosition(), 2);
        }
        Banco banco(IniConA00({}));
        banco.Scrivi(0, QStringLiteral("-."));
        QTest::keyClick(banco.Casella(0), Qt::Key_Home);
        QTest::keyClick(banco.Casella(0), Qt::Key_7);
        QCOMPARE(banco.Casella(0)->text(), QStringLiteral("-0.7"));
        QCOMPARE(banco.Casella(0)->cursorPosition(), 4);
    }

    // Keys that type nothing move and delete as usual; control characters
    // (Ctrl with a letter) are discarded.
    void tasti_senza_carattere() {
        Banco banco(IniConA00(QStringLiteral("123")));
        QLineEdit* casella = banco.Casella(0);
        banco.Scrivi(0, QString());
        QTest::keyClick(casella, Qt::Key_End);
        QTest::keyClick(casella, Qt::Key_Left);
        QTest::keyClick(casella, Qt::Key_Delete);
        QCOMPARE(casella->text(), QStringLiteral("12"));
        QTest::keyClick(casella, Qt::Key_Home);
        QTest::keyClick(casella, Qt::Key_9);
        QCOMPARE(casella->text(), QStringLiteral("912"));

        QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
        QKeyEvent incolla(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(casella, &incolla);
        QCOMPARE(casella->text(), QStringLiteral("912"));
    }

    // Entering a box selects its whole text, by the keyboard or the mouse.
    void entrare_seleziona_tutto_data() {
        QTest::addColumn<bool>("conTab");
        QTest::newRow("tabulazione") << true;
        QTest::newRow("clic") << false;
    }
    void entrare_seleziona_tutto() {
        QFETCH(bool, conTab);
        Banco banco(IniConA00(QStringLiteral("1.25E-3")));
        QLineEdit* casella = banco.Casella(0);
        if (conTab) {
            banco.Spunta("Chk_SerieA")->setFocus();
            QTest::keyClick(banco.Spunta("Chk_SerieA"), Qt::Key_Tab);
            QVERIFY(casella->hasFocus());
        } else {
            banco.Scrivi(0, QString());
        }
        QCOMPARE(casella->selectionStart(), 0);
        QCOMPARE(casella->selectedText(), QStringLiteral("1.25E-3"));
    }

    // An exponent begun and not finished reads as "E0" once the box is left,
    // in a box that takes typing and in one that does not.
    void uscire_completa_l_esponente_data() {
        QTest::addColumn<int>("sensore");
        QTest::addColumn<int>("casella");
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("modificabile") << int(TcB) << 0 << IniConA00(QStringLiteral("2E"));
        QTest::newRow("sola_lettura") << int(TcK) << 27 << QByteArray("[TC K]\r\nK00=3E\r\n");
    }
    void uscire_completa_l_esponente() {
        QFETCH(int, sensore);
        QFETCH(int, casella);
        QFETCH(QByteArray, ini);
        Banco banco(ini);
        if (sensore != TcB) banco.Scegli(sensore);
        banco.Casella(casella)->setFocus(Qt::TabFocusReason);
        QVERIFY(banco.Casella(casella)->hasFocus());
        QTest::keyClick(banco.Casella(casella), Qt::Key_Tab);
        QVERIFY(!banco.Casella(casella)->hasFocus());
        QCOMPARE(banco.Casella(casella)->text(), banco.Casella(casella)->text().left(1) + "E0");
    }

    // A box that only shows the file takes no typed text.
    void sola_lettura_non_prende_tasti() {
        Banco banco("[TC K]\r\nA05=1.5\r\n");
        banco.Scegli(TcK);
        banco.Scrivi(5, QStringLiteral("7\b"));
        QCOMPARE(banco.Casella(5)->text(), QStringLiteral("1.5"));
    }
};

QTEST_MAIN(TestEditorFiltro)
#include "test_editor_filtro.moc"
