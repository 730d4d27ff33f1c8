// The editor window: its controls where they stand, its life cycle, the
// buttons "Applica" and "Chiudi" and the equation window of the thermistors.

#include "aiuto_editor.h"

using namespace velistra;
using aiuto::Banco;

namespace {

// Collects the object names in the given order, so a comparison of whole widget chains reports a
// readable list of names when it fails.
QStringList Nomi(const QList<QWidget*>& controlli) {
    QStringList nomi;
    for (const QWidget* c : controlli)
        nomi << c->objectName();
    return nomi;
}

// Columns of the leftmost and rightmost pixel that is not white.
std::pair<int, int> Inchiostro(const QImage& immagine) {
    // The starting values make an image with no ink return a left column greater than the right
    // one. For a blank image 234 pixels wide the result is {234, -1}, and the margin and span
    // checks in immagini_delle_equazioni then fail.
    int sinistra = immagine.width();
    int destra = -1;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            if (qGray(immagine.pixel(x, y)) < 160) {
                sinistra = std::min(sinistra, x);
                destra = std::max(destra, x);
            }
    return {sinistra, destra};
}

} // namespace

// Each slot builds its own Banco, so no test depends on state left by another. Slots with a
// matching _data function are run once per row of that table by QtTest.
class TestEditorFinestra : public QObject {
    Q_OBJECT
  private slots:
    void finestra() {
        Banco banco;
        QCOMPARE(banco->windowTitle(), QStringLiteral("Definizione termoelementi personalizzati"));
        QCOMPARE(banco->size(), QSize(562, 513));
        // With equal minimum and maximum sizes the window cannot be resized. The size check above
        // therefore holds however the window is shown.
        QCOMPARE(banco->minimumSize(), banco->maximumSize());
        const Qt::WindowFlags flags = banco->windowFlags();
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!banco->windowIcon().isNull());
        // The editor is not modal, so other windows stay usable while it is open. The
        // equation-window tests below switch activation between the editor and that window.
        QVERIFY(!banco->isModal());
    }

    // Each row names a control by objectName, with its geometry relative to its parent widget. An
    // empty caption or tooltip means the control must have none.
    void controlli_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QString>("didascalia");
        QTest::addColumn<QString>("suggerimento");
        QTest::newRow("Frm_Selezione") << "Frm_Selezione" << QRect(8, 8, 545, 49) << ""
                                       << "";
        QTest::newRow("Lab_Sensore") << "Lab_Sensore" << QRect(16, 18, 57, 17) << "Sensore:"
                                     << "";
        QTest::newRow("Cmb_Sensore") << "Cmb_Sensore" << QRect(72, 16, 105, 21) << ""
                                     << "Selezione del termoelemento";
        QTest::newRow("Cmb_Info") << "Cmb_Info" << QRect(184, 16, 33, 21) << "?"
                                  << "Intervalli di definizione";
        QTest::newRow("Cmd_Nome") << "Cmd_Nome" << QRect(216, 16, 33, 21) << "N"
                                  << "Nome (identificativo) del sensore";
        QTest::newRow("Cmd_Funzione") << "Cmd_Funzione" << QRect(248, 16, 33, 21) << "F"
                                      << "Funzione di definizione del sensore";
        QTest::newRow("Chk_UsaSensore")
            << "Chk_UsaSensore" << QRect(320, 18, 209, 17) << "Usa questo sensore con funzione CST"
            << "Definisci questo termoelemento come personalizzato";
        QTest::newRow("Frm_Serie_0") << "Frm_Serie_0" << QRect(8, 60, 177, 446) << ""
                                     << "";
        QTest::newRow("Frm_Serie_1") << "Frm_Serie_1" << QRect(192, 60, 177, 385) << ""
                                     << "";
        QTest::newRow("Frm_Serie_2") << "Frm_Serie_2" << QRect(376, 60, 177, 169) << ""
                                     << "";
        QTest::newRow("Frm_Serie_3") << "Frm_Serie_3" << QRect(376, 229, 177, 129) << ""
                                     << "";
        QTest::newRow("Frm_Serie_4") << "Frm_Serie_4" << QRect(376, 360, 177, 146) << ""
                                     << "";
        const QString serie =
            "Utilizzare questa serie di coefficienti per la termocoppia selezionata";
        // The three series check boxes share one rectangle because each sits in its own series
        // frame, and geometry() is measured from the parent.
        for (const char* nome : {"Chk_SerieA", "Chk_SerieB", "Chk_SerieC"})
            QTest::newRow(nome) << nome << QRect(16, 16, 145, 17) << "Utilizza questi coefficienti"
                                << serie;
        QTest::newRow("Frm_Cmd") << "Frm_Cmd" << QRect(192, 448, 177, 58) << ""
                                 << "";
        // Both buttons are placed relative to Frm_Cmd, not to the window. That is why their
        // coordinates are small.
        QTest::newRow("Cmd_Chiudi") << "Cmd_Chiudi" << QRect(16, 19, 73, 25) << "Chiudi"
                                    << "Termina operazione";
        QTest::newRow("Cmd_Applica") << "Cmd_Applica" << QRect(88, 19, 73, 25) << "Applica"
                                     << "Salva i coefficienti impostati";
    }
    void controlli() {
        QFETCH(QString, nome);
        QFETCH(QRect, area);
        QFETCH(QString, didascalia);
        QFETCH(QString, suggerimento);
        Banco banco;
        QWidget* controllo = banco.Controllo(nome);
        // QVERIFY2 stops the row with the control's name before the null pointer could be
        // dereferenced below.
        QVERIFY2(controllo, qPrintable(nome));
        QCOMPARE(controllo->geometry(), area);
        QCOMPARE(controllo->toolTip(), suggerimento);
        // The text stays empty for a control that is neither a label nor a button, such as a
        // frame. It then matches rows whose caption is empty.
        QString testo;
        if (auto* etichetta = qobject_cast<QLabel*>(controllo)) testo = etichetta->text();
        if (auto* pulsante = qobject_cast<QAbstractButton*>(controllo)) testo = pulsante->text();
        QCOMPARE(testo, didascalia);
    }

    // Box and label of each kind of row, and which boxes take typing (their
    // labels in bold).
    void caselle_data() {
        // i is the overall box index used by Casella and Didascalia. The rows show how indices map
        // to series: A0 is 0, B0 is 16, K0 is 27, C0 is 29 (so C2 is 31), and the Pt boxes run to
        // 37, followed by the thermistor boxes 38 to 41.
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("cornice");
        QTest::addColumn<int>("alto");
        QTest::addColumn<int>("altoDidascalia");
        QTest::addColumn<int>("larghezzaDidascalia");
        QTest::addColumn<QString>("didascalia");
        QTest::addColumn<QString>("suggerimento");
        QTest::addColumn<bool>("modificabile");
        const auto prima = [](int k) {
            return QStringLiteral(
                       "Parametro ad indice %1 della prima serie dei parametri della termocoppia")
                .arg(k);
        };
        // In a series frame each row sits 24 pixels below the previous one, starting at 40. For
        // example, A2 is at 40 + 2*24 = 88, A10 at 280, and K0, the twelfth row of Frm_Serie_1, at
        // 328. The label sits one pixel lower, and its width is 25 instead of 17 on the rows
        // listed with 25.
        QTest::newRow("A0") << 0 << "Frm_Serie_0" << 40 << 41 << 17 << "A0:" << prima(0) << true;
        QTest::newRow("A2") << 2 << "Frm_Serie_0" << 88 << 89 << 17 << "A2:" << prima(2) << true;
        QTest::newRow("A3") << 3 << "Frm_Serie_0" << 112 << 113 << 17 << "A3:"
                            << "Parametro indice ad 3 della prima serie dei parametri della "
                               "termocoppia"
                            << false;
        QTest::newRow("A10") << 10 << "Frm_Serie_0" << 280 << 281 << 25 << "A10:" << prima(10)
                             << false;
        QTest::newRow("A14") << 14 << "Frm_Serie_0" << 376 << 377 << 25 << "A14:" << prima(14)
                             << false;
        QTest::newRow("B0") << 16 << "Frm_Serie_1" << 40 << 41 << 17 << "B0:"
                            << "Parametro ad indice 0 della seconda serie dei parametri della "
                               "termocoppia"
                            << true;
        QTest::newRow("B10") << 26 << "Frm_Serie_1" << 280 << 281 << 25 << "B10:"
                             << "Parametro ad indice 10 della seconda serie dei parametri della "
                                "termocoppia"
                             << false;
        QTest::newRow("K0") << 27 << "Frm_Serie_1" << 328 << 329 << 25 << "K0:"
                            << "Coefficiente ad indice 0 presente nell'esponenziale della "
                               "termocoppia K"
                            << false;
        QTest::newRow("K1") << 28 << "Frm_Serie_1" << 352 << 353 << 25 << "K1:"
                            << "Coefficiente ad indice 1 presente nell'esponenziale della "
                               "termocoppia K"
                            << false;
        QTest::newRow("C2") << 31 << "Frm_Serie_2" << 88 << 89 << 17 << "C2:"
                            << "Parametro ad indice 2 della terza serie dei parametri della "
                               "termocoppia"
                            << true;
        QTest::newRow("C3") << 32 << "Frm_Serie_2" << 112 << 113 << 17 << "C3:"
                            << "Parametro ad indice 3 della terza serie dei parametri della "
                               "termocoppia"
                            << false;
        // In the Pt and thermistor frames the first row starts at 21 and the label sits two pixels
        // below its box. Pt C is 21 + 3*24 = 93.
        QTest::newRow("Pt_R0") << 34 << "Frm_Serie_3" << 21 << 23 << 17 << "R0:"
                               << "Resistenza a 0 °C" << true;
        QTest::newRow("Pt_C") << 37 << "Frm_Serie_3" << 93 << 95 << 17 << "C:"
                              << "Coefficiente C dell'equazione di Callendar-Van Dusen" << true;
        QTest::newRow("Term_R0") << 38 << "Frm_Serie_4" << 21 << 23 << 17 << "R0:"
                                 << "Resistenza a 25 °C" << true;
        QTest::newRow("Term_B") << 39 << "Frm_Serie_4" << 45 << 47 << 17 << "B:"
                                << "Coefficiente B dell'equazione" << true;
        // The α and β rows do not follow the 24-pixel step: α starts at 72. Their labels sit level
        // with the boxes, and both boxes are read-only.
        QTest::newRow("Term_alfa") << 40 << "Frm_Serie_4" << 72 << 72 << 17 << "α:"
                                   << "Coefficiente alfa dell'equazione" << false;
        QTest::newRow("Term_beta") << 41 << "Frm_Serie_4" << 96 << 96 << 17 << "β:"
                                   << "Coefficiente beta dell'equazione" << false;
    }
    void caselle() {
        QFETCH(int, i);
        QFETCH(QString, cornice);
        QFETCH(int, alto);
        QFETCH(int, altoDidascalia);
        QFETCH(int, larghezzaDidascalia);
        QFETCH(QString, didascalia);
        QFETCH(QString, suggerimento);
        QFETCH(bool, modificabile);
        Banco banco;
        QLineEdit* casella = banco.Casella(i);
        QLabel* etichetta = banco.Didascalia(i);
        // Checking the parent's name pins down which frame the geometry below is measured from.
        QCOMPARE(casella->parentWidget()->objectName(), cornice);
        QCOMPARE(etichetta->parentWidget()->objectName(), cornice);
        QCOMPARE(casella->geometry(), QRect(48, alto, 113, 19));
        QCOMPARE(etichetta->geometry(), QRect(16, altoDidascalia, larghezzaDidascalia, 17));
        QCOMPARE(etichetta->text(), didascalia);
        QCOMPARE(casella->toolTip(), suggerimento);
        // Typing is allowed exactly where the label is bold. Both checks use the same flag, so a
        // row cannot pass one check and fail the other.
        QCOMPARE(casella->isReadOnly(), !modificabile);
        QCOMPARE(etichetta->font().bold(), modificabile);
    }

    // Box 15 ("A15") belongs to no block and is never shown.
    void casella_15_nascosta() {
        Banco banco;
        // Under TcT the A series reaches box 14 but not box 15. Box 15 keeps its caption even
        // while hidden.
        banco.Scegli(TcT);
        QVERIFY(banco.Casella(14)->isVisible());
        QVERIFY(!banco.Casella(15)->isVisible());
        QVERIFY(!banco.Didascalia(15)->isVisible());
        QCOMPARE(banco.Didascalia(15)->text(), QStringLiteral("A15:"));
    }

    // α and β are characters of the window's own font, not Symbol letters.
    void alfa_beta_nel_carattere_della_finestra() {
        Banco banco;
        // Boxes 40 and 41 are the α and β rows of Frm_Serie_4.
        for (int i : {40, 41}) {
            QLabel* etichetta = banco.Didascalia(i);
            QCOMPARE(etichetta->font().family(), banco->font().family());
            // inFont checks that the first character of the label, α or β, has a glyph in the
            // label's font. That font must be the same family as the window's.
            QVERIFY(QFontMetrics(etichetta->font()).inFont(etichetta->text().front()));
        }
        QCOMPARE(banco.Didascalia(40)->text(), QString::fromUtf8("α:"));
        QCOMPARE(banco.Didascalia(41)->text(), QString::fromUtf8("β:"));
    }

    void ordine_di_tabulazione() {
        Banco banco;
        // Expected focus order: the selection controls, then each series check box followed by its
        // boxes, then the two buttons. Cmd_Funzione and the α and β boxes come last of all.
        QStringList atteso{"Cmb_Sensore", "Cmb_Info", "Cmd_Nome", "Chk_UsaSensore", "Chk_SerieA"};
        for (int i = 0; i <= 15; ++i)
            atteso << QStringLiteral("Txt_A_%1").arg(i);
        atteso << "Chk_SerieB";
        for (int i = 16; i <= 28; ++i)
            atteso << QStringLiteral("Txt_A_%1").arg(i);
        atteso << "Chk_SerieC";
        for (int i = 29; i <= 39; ++i)
            atteso << QStringLiteral("Txt_A_%1").arg(i);
        atteso << "Cmd_Chiudi"
               << "Cmd_Applica"
               << "Cmd_Funzione"
               << "Txt_A_40"
               << "Txt_A_41";

        QList<QWidget*> catena;
        // Qt's focus chain is circular, so walking nextInFocusChain from the list ends back at the
        // list. Frames, labels and other widgets not named in atteso are skipped, and the kept
        // widgets stay in chain order.
        QWidget* w = banco.Lista();
        do {
            if (atteso.contains(w->objectName())) catena << w;
            w = w->nextInFocusChain();
        } while (w != banco.Lista());
        QCOMPARE(Nomi(catena), atteso);
    }

    void elenco_dei_sensori() {
        Banco banco;
        QStringList voci;
        for (int i = 0; i < banco.Lista()->count(); ++i)
            voci << banco.Lista()->itemText(i);
        // There are twenty entries. Their positions are the values of TcB, TcK, Ntc and the
        // others, as shown where currentIndex is compared with int(TcK).
        QCOMPARE(voci, (QStringList{"B",     "E",     "J",      "K",     "L",   "N",    "M",
                                    "P",     "R",     "S",      "T",     "U",   "W(G)", "W3(D)",
                                    "W5(C)", "PT100", "PT1000", "Ni100", "NTC", "KTY"}));
    }

    void prima_apertura_mostra_b() {
        // The block text uses CRLF line ends. Key A00 fills box 0, and B08 fills box 24, that is
        // 16 + 8. The Nome line supplies the sensor name.
        Banco banco("[TC B]\r\nA00=1.25\r\nB08=-7\r\nNome=Mio B\r\n");
        QCOMPARE(banco.Lista()->currentText(), QStringLiteral("B"));
        QCOMPARE(banco.Casella(0)->text(), QStringLiteral("1.25"));
        // A key missing from the block shows "0", and box 7 is disabled for sensor B while box 6
        // is not.
        QCOMPARE(banco.Casella(6)->text(), QStringLiteral("0"));
        QVERIFY(!banco.Casella(7)->isEnabled());
        QCOMPARE(banco.Casella(24)->text(), QStringLiteral("-7"));
        QCOMPARE(banco->NomeSensore(), QStringLiteral("Mio B"));
        // B is a thermocouple, so the "F" button stays hidden on first opening.
        QVERIFY(!banco.Pulsante("Cmd_Funzione")->isVisible());
    }

    // Closing hides the editor; shown again it holds the same sensor and the
    // same unsaved texts, and a later "Applica" saves them.
    void chiusura_nasconde_e_conserva_data() {
        QTest::addColumn<bool>("conPulsante");
        QTest::newRow("casella_di_chiusura") << false;
        QTest::newRow("Chiudi") << true;
    }
    void chiusura_nasconde_e_conserva() {
        QFETCH(bool, conPulsante);
        Banco banco;
        banco.Scegli(TcK);
        banco.Scrivi(1, QStringLiteral("2.5"));
        if (conPulsante)
            banco.Clic("Cmd_Chiudi");
        else
            QVERIFY(!banco->close());
        QVERIFY(!banco->isVisible());
        // Valore answers "<assente>" for a key not in the file, so closing saved nothing.
        QCOMPARE(aiuto::Banco::Valore("TC K", "A01"), QStringLiteral("<assente>"));

        banco.Mostra();
        // The test waits for the shown editor to become active before reading its controls.
        QVERIFY(QTest::qWaitForWindowActive(banco.Editor()));
        QCOMPARE(banco.Lista()->currentText(), QStringLiteral("K"));
        QCOMPARE(banco.Casella(1)->text(), QStringLiteral("2.5"));
        banco.Clic("Cmd_Applica");
        QCOMPARE(aiuto::Banco::Valore("TC K", "A01"), QStringLiteral("2.5"));
    }

    // Choosing the sensor already selected loads its block from the file
    // again: the unsaved edits are gone. Chosen with the mouse, or with the
    // keys: Shift+Tab back to the list, Alt+Down pops it up, Enter chooses.
    void stesso_sensore_ricarica_il_blocco_data() {
        QTest::addColumn<bool>("conTasti");
        QTest::newRow("mouse") << false;
        QTest::newRow("tastiera") << true;
    }
    void stesso_sensore_ricarica_il_blocco() {
        QFETCH(bool, conTasti);
        // Serie_1=SI is the key that checks Chk_SerieA on loading, as the final check shows.
        Banco banco("[TC K]\r\nA00=1.5\r\nSerie_1=SI\r\n");
        banco.Scegli(TcK);
        banco.Spunta("Chk_SerieA", false);
        banco.Scrivi(0, QStringLiteral("7"));
        QCOMPARE(banco.Casella(0)->text(), QStringLiteral("7"));

        // Five Shift+Tab steps from box 0 follow the focus order in reverse and land on the list.
        if (conTasti) {
            // Box 0 follows "Chk_SerieA", "Chk_UsaSensore", "N" and "?".
            for (int i = 0; i < 5; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            QVERIFY(banco.Lista()->hasFocus());
            QTest::keyClick(banco.Lista(), Qt::Key_Down, Qt::AltModifier);
            // QTRY_VERIFY waits, because the popup appears and disappears through events rather
            // than at once. Enter picks the highlighted item, which is K again.
            QTRY_VERIFY(banco.Lista()->view()->isVisible());
            QTest::keyClick(banco.Lista()->view(), Qt::Key_Return);
            QTRY_VERIFY(!banco.Lista()->view()->isVisible());
        } else {
            banco.Scegli(TcK);
        }
        // The index is unchanged, yet box 0 and the check box are back to the file's values. The
        // file still holds 1.5 because nothing was applied.
        QCOMPARE(banco.Lista()->currentIndex(), int(TcK));
        QCOMPARE(banco.Casella(0)->text(), QStringLiteral("1.5"));
        QVERIFY(banco.Spunta("Chk_SerieA")->isChecked());
        QCOMPARE(aiuto::Banco::Valore("TC K", "A00"), QStringLiteral("1.5"));
    }

    // "Applica" without changes writes the same texts back and reloads the sets.
    void applica_senza_modifiche() {
        // The file uses a decimal comma. Applica writes the text back unchanged as "1,5", while
        // the reloaded set reads it as 1.5.
        Banco banco("[TC B]\r\nA00=1,5\r\nSerie_1=SI\r\nCST=SI\r\n");
        banco.Clic("Cmd_Applica");
        QCOMPARE(aiuto::Banco::Valore("TC B", "A00"), QStringLiteral("1,5"));
        QCOMPARE(aiuto::Banco::Valore("TC B", "Serie_1"), QStringLiteral("SI"));
        QCOMPARE(aiuto::Banco::Valore("TC B", "CST"), QStringLiteral("SI"));
        QCOMPARE(DatiCST(TcB).serie[0].coefficienti[0], 1.5);
        // Unlike "Chiudi", "Applica" leaves the editor open.
        QVERIFY(banco->isVisible());
    }

    void pulsante_f_solo_per_i_termistori_data() {
        QTest::addColumn<int>("sensore");
        QTest::addColumn<bool>("visibile");
        // Only NTC and KTY, the two thermistor entries, show the button. PT100 and Ni100 do not.
        QTest::newRow("K") << int(TcK) << false;
        QTest::newRow("PT100") << int(Pt100) << false;
        QTest::newRow("Ni100") << int(Ni100) << false;
        QTest::newRow("NTC") << int(Ntc) << true;
        QTest::newRow("KTY") << int(Kty) << true;
    }
    void pulsante_f_solo_per_i_termistori() {
        QFETCH(int, sensore);
        QFETCH(bool, visibile);
        Banco banco;
        banco.Scegli(sensore);
        QCOMPARE(banco.Pulsante("Cmd_Funzione")->isVisible(), visibile);
    }

    // "F" twice shows the equation window and hides it again.
    void equazione_alternata_data() {
        QTest::addColumn<int>("sensore");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<int>("immagine");
        // The immagine column is the equation number shown in the window. It is the same number
        // passed to DisegnaEquazione below.
        QTest::newRow("NTC") << int(Ntc) << "Equazione NTC" << 1;
        QTest::newRow("KTY") << int(Kty) << "Equazione KTY" << 2;
    }
    void equazione_alternata() {
        QFETCH(int, sensore);
        QFETCH(QString, titolo);
        QFETCH(int, immagine);
        Banco banco;
        Frm_Help1* equazione = banco->FinestraEquazione();
        QVERIFY(!equazione->isVisible());
        // Before any "F" the window keeps its initial title. Each opening sets the title for the
        // current sensor.
        QCOMPARE(equazione->windowTitle(), QStringLiteral("Equazione xxx"));
        banco.Scegli(sensore);
        banco.Clic("Cmd_Funzione");
        QVERIFY(equazione->isVisible());
        QVERIFY(banco->FinestraEquazioneAperta());
        QCOMPARE(equazione->windowTitle(), titolo);
        QCOMPARE(equazione->Immagine(), immagine);
        auto* figura = equazione->findChild<QLabel*>(QStringLiteral("Img_NTC"));
        // The label shows a pixmap of the same size as the one DisegnaEquazione builds for that
        // number.
        QCOMPARE(figura->pixmap().size(), DisegnaEquazione(immagine).size());
        QCOMPARE(figura->toolTip(), QStringLiteral("Equazione termistore"));
        // A second click hides the window and clears the open flag, so the next click shows it
        // again.
        banco.Clic("Cmd_Funzione");
        QVERIFY(!equazione->isVisible());
        QVERIFY(!banco->FinestraEquazioneAperta());
    }

    void finestra_equazione() {
        Banco banco;
        Frm_Help1* equazione = banco->FinestraEquazione();
        QCOMPARE(equazione->size(), QSize(262, 76));
        const Qt::WindowFlags flags = equazione->windowFlags();
        // WindowType_Mask keeps only the window-type bits, so the type is compared exactly while
        // the hints are tested one by one.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QCOMPARE(equazione->palette().color(QPalette::Window), QColor(Qt::white));
    }

    // Choosing another sensor hides the equation window; "F" shows it again.
    void cambio_sensore_nasconde_equazione() {
        Banco banco;
        Frm_Help1* equazione = banco->FinestraEquazione();
        banco.Scegli(Ntc);
        banco.Clic("Cmd_Funzione");
        QVERIFY(equazione->isVisible());
        // Switching between two thermistors still hides the window and clears the flag. "F" then
        // shows it for the new sensor instead of hiding it.
        banco.Scegli(Kty);
        QVERIFY(!equazione->isVisible());
        QVERIFY(!banco->FinestraEquazioneAperta());
        banco.Clic("Cmd_Funzione");
        QVERIFY(equazione->isVisible());
        QCOMPARE(equazione->windowTitle(), QStringLiteral("Equazione KTY"));
        // Choosing a thermocouple hides the window and the "F" button together.
        banco.Scegli(TcJ);
        QVERIFY(!equazione->isVisible());
        QVERIFY(!banco.Pulsante("Cmd_Funzione")->isVisible());
    }

    // "Chiudi" leaves the equation window open; its own close box hides it
    // and the next "F" shows it again.
    void equazione_indipendente_dall_editor() {
        Banco banco;
        Frm_Help1* equazione = banco->FinestraEquazione();
        banco.Scegli(Ntc);
        banco.Clic("Cmd_Funzione");
        // "Chiudi" hides only the editor. The equation window stays visible on its own.
        banco.Clic("Cmd_Chiudi");
        QVERIFY(!banco->isVisible());
        QVERIFY(equazione->isVisible());

        banco.Mostra();
        // Here close() returns true: unlike the editor, the equation window accepts the close
        // event. Closing it also clears the editor's open flag, so a single "F" shows it again.
        QVERIFY(equazione->close());
        QVERIFY(!equazione->isVisible());
        QVERIFY(!banco->FinestraEquazioneAperta());
        banco.Clic("Cmd_Funzione");
        QVERIFY(equazione->isVisible());
        QCOMPARE(equazione->windowTitle(), QStringLiteral("Equazione NTC"));
    }

    // Back from the equation window, the name a save writes is unchanged.
    void ritorno_dall_equazione() {
        Banco banco("[NTC]\r\nNome=Sonda 1\r\n");
        banco.Scegli(Ntc);
        banco.Clic("Cmd_Funzione");
        // Activation passes to the equation window and back to the editor. The name read
        // afterwards must still be the one loaded from the file.
        banco->FinestraEquazione()->activateWindow();
        banco->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(banco.Editor()));
        QCOMPARE(banco->NomeSensore(), QStringLiteral("Sonda 1"));
    }

    // The two formulas fill their pictures, every stroke inside the picture.
    void immagini_delle_equazioni_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QSize>("dimensione");
        QTest::newRow("NTC") << 1 << QSize(234, 66);
        QTest::newRow("KTY") << 2 << QSize(255, 66);
    }
    void immagini_delle_equazioni() {
        QFETCH(int, numero);
        QFETCH(QSize, dimensione);
        // The pixmap is converted to an image so single pixels can be read.
        const QImage immagine = DisegnaEquazione(numero).toImage();
        QCOMPARE(immagine.size(), dimensione);
        const auto [sinistra, destra] = Inchiostro(immagine);
        // For NTC, 234 pixels wide, ink must lie between columns 2 and 231 and span more than 117
        // columns. For KTY the bounds are 2 to 252, with a span over 127.
        QVERIFY(sinistra >= 2);
        QVERIFY(destra <= dimensione.width() - 3);
        QVERIFY(destra - sinistra > dimensione.width() / 2);
        // Number 3 has no formula, so DisegnaEquazione returns a null pixmap.
        QVERIFY(DisegnaEquazione(3).isNull());
    }
};

QTEST_MAIN(TestEditorFinestra)
#include "test_editor_finestra.moc"
