// The typing rules of the coefficient boxes: only text that reads as a
// decimal number with an optional exponent gets in.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QProcess>

#include "aiuto_editor.h"
#include "editor/casella.h"
#include "tests/server_x.h"

using namespace velistra;
using aiuto::Banco;

namespace {

// Box 0 ("A00" of type B) holding `testo`.
QByteArray IniConA00(const QString& testo) {
    return "[TC B]\r\nA00=" + testo.toLatin1() + "\r\n";
}

// Pops the box's context menu up with a right click and clicks its Paste.
void ScegliIncolla(QLineEdit* casella) {
    const QPoint punto = casella->rect().center();
    QContextMenuEvent richiesta(QContextMenuEvent::Mouse, punto, casella->mapToGlobal(punto));
    QApplication::sendEvent(casella, &richiesta);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* incolla = nullptr;
    for (QAction* voce : menu->actions())
        if (voce->text().startsWith(QLineEdit::tr("&Paste"))) incolla = voce;
    QVERIFY(incolla && incolla->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(incolla).center());
    QTRY_VERIFY(!menu->isVisible());
}

// Drags `testo` from another program over the box and drops it at its end.
void Lascia(QLineEdit* casella, const QString& testo) {
    QMimeData dati;
    dati.setText(testo);
    const QPointF punto(casella->width() - 4, casella->height() / 2.0);
    QDragEnterEvent entra(punto.toPoint(), Qt::CopyAction, &dati, Qt::LeftButton, {});
    QApplication::sendEvent(casella, &entra);
    QDragMoveEvent muovi(punto.toPoint(), Qt::CopyAction, &dati, Qt::LeftButton, {});
    QApplication::sendEvent(casella, &muovi);
    QDropEvent lascia(punto, Qt::CopyAction, &dati, Qt::LeftButton, {});
    QApplication::sendEvent(casella, &lascia);
}

// Runs the test function `prova` of this program again under a fresh X
// server, only its data row `riga` when one is given; skips when Xvfb is not
// installed.
void SottoXvfb(const QString& prova, const QString& riga = {}) {
    if (!server_x::Mancante({"Xvfb"}).isEmpty())
        QSKIP("no X server to keep a selection: Xvfb is not installed");
    server_x::ServerX server;
    QVERIFY2(server.Avvia(QStringLiteral("1024x768x24")), qPrintable(server.Errore()));

    QProcess figlio;
    figlio.setProcessEnvironment(server.Ambiente());
    figlio.setProcessChannelMode(QProcess::MergedChannels);
    figlio.start(QCoreApplication::applicationFilePath(),
                 {riga.isEmpty() ? prova : prova + u':' + riga});
    const bool finito = figlio.waitForFinished(60000);
    const QByteArray uscita = figlio.readAll();
    QVERIFY2(finito, uscita.constData());
    const QByteArray passata =
        "PASS   : TestEditorFiltro::" + prova.toLatin1() + '(' + riga.toLatin1() + ')';
    QVERIFY2(figlio.exitCode() == 0 && uscita.contains(passata), uscita.constData());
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
    // (Ctrl with a letter or a digit that is no edit shortcut) are discarded.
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

        QTest::keyClick(casella, Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(casella, Qt::Key_5, Qt::ControlModifier);
        QTest::keyClick(casella, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(casella->text(), QStringLiteral("912"));
    }

    // The edit shortcuts act as in any text box, typed after the box was
    // entered with a click and `tasti` typed into it.
    void scorciatoie_di_modifica_data() {
        QTest::addColumn<QString>("prima");
        QTest::addColumn<QString>("tasti");
        QTest::addColumn<QString>("scorciatoie");
        QTest::addColumn<QString>("dopo");
        QTest::addColumn<QString>("appunti");
        QTest::newRow("Ctrl+A_Ctrl+C") << "1.25"
                                       << ""
                                       << "End, Ctrl+A, Ctrl+C"
                                       << "1.25"
                                       << "1.25";
        QTest::newRow("Ctrl+A_Ctrl+X") << "1.25"
                                       << ""
                                       << "End, Ctrl+A, Ctrl+X"
                                       << ""
                                       << "1.25";
        QTest::newRow("Ctrl+Z") << "5"
                                << "12"
                                << "Ctrl+Z"
                                << "5"
                                << "-";
        QTest::newRow("Ctrl+Shift+Z") << "5"
                                      << "12"
                                      << "Ctrl+Z, Ctrl+Shift+Z"
                                      << "12"
                                      << "-";
        QTest::newRow("Ctrl+Z_dopo_Ctrl+X") << "1.25"
                                            << ""
                                            << "Ctrl+X, Ctrl+Z"
                                            << "1.25"
                                            << "1.25";
    }
    void scorciatoie_di_modifica() {
        QFETCH(QString, prima);
        QFETCH(QString, tasti);
        QFETCH(QString, scorciatoie);
        QFETCH(QString, dopo);
        QFETCH(QString, appunti);
        Banco banco(IniConA00(prima));
        QGuiApplication::clipboard()->setText(QStringLiteral("-"));
        banco.Scrivi(0, tasti);
        const QKeySequence sequenza = QKeySequence::fromString(scorciatoie);
        for (int i = 0; i < sequenza.count(); ++i)
            QTest::keyClick(banco.Casella(0), sequenza[i].key(), sequenza[i].keyboardModifiers());
        QCOMPARE(banco.Casella(0)->text(), dopo);
        QCOMPARE(QGuiApplication::clipboard()->text(), appunti);
    }

    // Text that arrives by a paste or a drop passes the filter one character
    // at a time, each as if typed at that point. A paste replaces the
    // selected text: the selection goes first, then the characters pass the
    // filter against what remains.
    void incolla_data() {
        QTest::addColumn<QString>("via");
        QTest::addColumn<QString>("prima");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("dopo");
        for (const char* via : {"Ctrl+V", "Shift+Insert", "menu", "trascinamento"}) {
            const auto riga = [via](const char* nome) -> QTestData& {
                return QTest::addRow("%s_%s", via, nome) << QString::fromLatin1(via);
            };
            riga("lettere_e_separatori") << ""
                                         << "abc;1,2,3"
                                         << "1.23";
            riga("esponente") << ""
                              << "-.5e-3x"
                              << "-0.5E-3";
            riga("niente_che_passi") << ""
                                     << "abc; +"
                                     << "";
            // The box entered with a click holds its text selected; a drop
            // lands where the text is let go, leaving the rest as it was.
            if (QString::fromLatin1(via) == QStringLiteral("trascinamento")) continue;
            riga("sul_valore_selezionato") << "12"
                                           << "-7,5"
                                           << "-7.5";
            riga("segno_ed_esponente_sul_valore") << "2"
                                                  << "-5.775E-7"
                                                  << "-5.775E-7";
            riga("punto_iniziale_sul_valore") << "2.5"
                                              << ".5"
                                              << "0.5";
            riga("segno_sul_valore") << "7"
                                     << "-2.5"
                                     << "-2.5";
            riga("virgola_ed_esponente_sul_valore") << "3"
                                                    << "1,5E-3"
                                                    << "1.5E-3";
            riga("lettere_sul_valore") << "12"
                                       << "x-1y2"
                                       << "-12";
            // Nothing that passes leaves the value and its selection alone.
            riga("niente_che_passi_sul_valore") << "12"
                                                << "abc; +"
                                                << "12";
        }
    }
    void incolla() {
        QFETCH(QString, via);
        QFETCH(QString, prima);
        QFETCH(QString, testo);
        QFETCH(QString, dopo);
        Banco banco(IniConA00(prima));
        QLineEdit* casella = banco.Casella(0);
        banco.Scrivi(0, QString());
        QGuiApplication::clipboard()->setText(testo);
        if (via == QStringLiteral("Ctrl+V"))
            QTest::keyClick(casella, Qt::Key_V, Qt::ControlModifier);
        if (via == QStringLiteral("Shift+Insert"))
            QTest::keyClick(casella, Qt::Key_Insert, Qt::ShiftModifier);
        if (via == QStringLiteral("menu")) ScegliIncolla(casella);
        if (via == QStringLiteral("trascinamento")) Lascia(casella, testo);
        QCOMPARE(casella->text(), dopo);
    }

    // A signed coefficient pasted into PT100's box B, the value that was
    // there selected by the click that entered it, is the value "Applica"
    // saves. A drop and a middle click place the text where they point, so
    // for those the user first empties the box with Backspace. A middle click
    // needs a real X server to keep a selection: offscreen its row runs again
    // under a fresh Xvfb, when there is one.
    void incolla_con_segno_salvato_data() {
        QTest::addColumn<QString>("via");
        for (const char* via : {"Ctrl+V", "Shift+Insert", "menu", "trascinamento", "clic_centrale"})
            QTest::newRow(via) << QString::fromLatin1(via);
    }
    void incolla_con_segno_salvato() {
        QFETCH(QString, via);
        const bool centrale = via == QStringLiteral("clic_centrale");
        if (centrale && !QGuiApplication::clipboard()->supportsSelection()) {
            SottoXvfb(QStringLiteral("incolla_con_segno_salvato"), via);
            return;
        }
        Banco banco("[PT100]\r\nR0=100\r\nA=3.9083E-3\r\nB=-1E-7\r\nC=-4.183E-12\r\n");
        banco.Scegli(Pt100);
        constexpr int CasellaB = 36;
        QLineEdit* casella = banco.Casella(CasellaB);
        const QString valore = QStringLiteral("-5.775E-7");
        banco.Scrivi(CasellaB, QString());
        QCOMPARE(casella->selectedText(), QStringLiteral("-1E-7"));
        if (centrale) {
            QTest::qWait(20);
            QGuiApplication::clipboard()->setText(valore, QClipboard::Selection);
        } else {
            QGuiApplication::clipboard()->setText(valore);
        }
        if (via == QStringLiteral("Ctrl+V"))
            QTest::keyClick(casella, Qt::Key_V, Qt::ControlModifier);
        if (via == QStringLiteral("Shift+Insert"))
            QTest::keyClick(casella, Qt::Key_Insert, Qt::ShiftModifier);
        if (via == QStringLiteral("menu")) ScegliIncolla(casella);
        if (via == QStringLiteral("trascinamento")) {
            QTest::keyClick(casella, Qt::Key_Backspace);
            Lascia(casella, valore);
        }
        if (centrale) {
            QTest::keyClick(casella, Qt::Key_Backspace);
            QTest::mouseClick(casella, Qt::MiddleButton, {}, casella->rect().center());
        }
        QCOMPARE(casella->text(), valore);

        banco.Clic("Cmd_Applica");
        QCOMPARE(Banco::Valore("PT100", "B"), valore);
        QVERIFY(banco.Ini().contains("B=-5.775E-7"));
    }

    // A paste of a hundred thousand characters fills the box up to its
    // length and leaves the rest of the text out.
    void incolla_testo_lunghissimo_data() {
        QTest::addColumn<QString>("via");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("dopo");
        const QString cifre(100000, u'7');
        QString misto = QStringLiteral("-");
        while (misto.size() < 100000)
            misto += QStringLiteral("a1");
        for (const char* via : {"Ctrl+V", "trascinamento"}) {
            QTest::addRow("%s_cifre", via)
                << QString::fromLatin1(via) << cifre << QString(LunghezzaCasella, u'7');
            QTest::addRow("%s_segno_lettere_e_cifre", via)
                << QString::fromLatin1(via) << misto
                << QStringLiteral("-") + QString(LunghezzaCasella - 1, u'1');
        }
    }
    void incolla_testo_lunghissimo() {
        QFETCH(QString, via);
        QFETCH(QString, testo);
        QFETCH(QString, dopo);
        Banco banco(IniConA00(QStringLiteral("12")));
        QLineEdit* casella = banco.Casella(0);
        banco.Scrivi(0, QString());
        if (via == QStringLiteral("Ctrl+V")) {
            QGuiApplication::clipboard()->setText(testo);
            QTest::keyClick(casella, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClick(casella, Qt::Key_Backspace);
            Lascia(casella, testo);
        }
        QCOMPARE(casella->text().size(), dopo.size());
        QCOMPARE(casella->text(), dopo);
    }

    // A box holds at most as many characters as a read of the settings file
    // gives back, typed or pasted: the value shown is the one saved, and the
    // one loaded again from the file.
    void lunghezza_massima_data() {
        QTest::addColumn<bool>("incollato");
        QTest::newRow("digitato") << false;
        QTest::newRow("incollato") << true;
    }
    void lunghezza_massima() {
        QFETCH(bool, incollato);
        Banco banco(IniConA00(QStringLiteral("12")));
        QLineEdit* casella = banco.Casella(0);
        const QString cifre = QStringLiteral("1.") + QString(298, u'3');
        if (incollato) {
            banco.Scrivi(0, QString());
            QGuiApplication::clipboard()->setText(cifre);
            QTest::keyClick(casella, Qt::Key_V, Qt::ControlModifier);
        } else {
            banco.Scrivi(0, cifre);
        }
        const QString atteso = cifre.left(LunghezzaCasella);
        QCOMPARE(casella->text(), atteso);

        banco.Clic("Cmd_Applica");
        QCOMPARE(Banco::Valore("TC B", "A00"), atteso);
        banco.Scegli(TcB);
        QCOMPARE(casella->text(), atteso);
        banco.Clic("Cmd_Applica");
        QCOMPARE(Banco::Valore("TC B", "A00"), atteso);
        QVERIFY(banco.Ini().contains("A00=" + atteso.toLatin1() + "\r\n"));
        // Every box, editable or not, holds no more.
        for (int i = 0; i < NumeroCaselle; ++i)
            QCOMPARE(banco.Casella(i)->maxLength(), LunghezzaCasella);
    }

    // A middle click pastes the system's selection at the point clicked, and
    // Ctrl+Shift+Insert at the caret, through the filter. Only a real X server
    // keeps a selection: offscreen the test runs itself again under a fresh
    // Xvfb, when there is one.
    void selezione_del_sistema() {
        if (!QGuiApplication::clipboard()->supportsSelection()) {
            SottoXvfb(QStringLiteral("selezione_del_sistema"));
            return;
        }
        Banco banco(IniConA00(QStringLiteral("12")));
        QLineEdit* casella = banco.Casella(0);
        banco.Scrivi(0, QString());
        QTest::qWait(20);
        QGuiApplication::clipboard()->setText(QStringLiteral("abc;1,2,3"), QClipboard::Selection);
        const QPoint fine(casella->width() - 4, casella->height() / 2);
        QTest::mouseClick(casella, Qt::MiddleButton, {}, fine);
        QCOMPARE(casella->text(), QStringLiteral("121.23"));

        QGuiApplication::clipboard()->setText(QStringLiteral("x4-"), QClipboard::Selection);
        QTest::keyClick(casella, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(casella->text(), QStringLiteral("121.234"));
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

    // A box that only shows the file takes no typed, pasted or dropped text.
    void sola_lettura_non_prende_tasti() {
        Banco banco("[TC K]\r\nA05=1.5\r\n");
        banco.Scegli(TcK);
        banco.Scrivi(5, QStringLiteral("7\b"));
        QCOMPARE(banco.Casella(5)->text(), QStringLiteral("1.5"));
        QGuiApplication::clipboard()->setText(QStringLiteral("9"));
        QTest::keyClick(banco.Casella(5), Qt::Key_V, Qt::ControlModifier);
        Lascia(banco.Casella(5), QStringLiteral("9"));
        QCOMPARE(banco.Casella(5)->text(), QStringLiteral("1.5"));
    }

    // The filter's own completion of "-." acts in every box, also in one that
    // takes no typed text.
    void sola_lettura_completa_meno_punto() {
        Banco banco("[TC K]\r\nA05=-.\r\n");
        banco.Scegli(TcK);
        banco.Scrivi(5, QStringLiteral("7"));
        QCOMPARE(banco.Casella(5)->text(), QStringLiteral("-0."));
    }
};

QTEST_MAIN(TestEditorFiltro)
#include "test_editor_filtro.moc"
