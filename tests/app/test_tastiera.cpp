// The keyboard map: keys press the keys of the face through the same
// handlers as the mouse, whatever control has the focus.

#include <QSignalSpy>

#include "aiuto.h"
#include "engine/catalogo.h"
#include "engine/stato.h"

using aiuto::Banco;
using velistra::Calcolatore;
using velistra::TastoNum;

// Each test slot builds its own Banco and drives it through key presses or clicks, then reads the
// display, the history or the shared Calcolatore state; each slot ending in _data fills a table
// whose rows QTest runs one at a time through the slot of the same name without that suffix.
class TestTastiera : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before any test slot, so every Banco below starts with the same FissaSeparatori
    // setting.
    void initTestCase() { aiuto::FissaSeparatori(false); }

    // 12.5 mV on type K is 307.025 °C (IEC 60584-1).
    void virgolaComePunto() {
        Banco banco;
        // Typing "12,5" shows "12.5": the comma enters the decimal point, as the "virgola" row of
        // modificatori also checks.
        banco.Scrivi(QStringLiteral("12,5"));
        QCOMPARE(banco.Display(), QStringLiteral("12.5"));
        banco.Premi(Qt::Key_F2);
        // The escaped pattern accepts 307.024 or 307.025, so the check holds whichever way the
        // last digit rounds.
        QVERIFY2(QRegularExpression(QStringLiteral("^12\\.5 \\[mV\\] = 307\\.02[45] \\[°C\\]$"))
                     .match(banco.UltimaRiga())
                     .hasMatch(),
                 qPrintable(banco.UltimaRiga()));
    }

    // Each key acts only with exactly its modifiers; characters do not act
    // with Ctrl or Alt.
    void modificatori_data() {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<int>("modificatori");
        QTest::addColumn<QString>("display");
        // An empty riga means the history must stay exactly as it was, "-" means it must end up
        // empty, and any other text must be the single line the key appends.
        QTest::addColumn<QString>("riga"); // the one new line, "" for none, "-" emptied
        // The modifiers are kept as int to match the column type, so rows can combine them with |,
        // as in ctrl | shift.
        const int nessuno = Qt::NoModifier, shift = Qt::ShiftModifier;
        const int ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
        // Each row starts from "12" typed by modificatori; only the plain Delete resets the
        // display to "0", and it leaves the history untouched.
        QTest::newRow("Canc") << int(Qt::Key_Delete) << nessuno << "0"
                              << "";
        // Shift+Delete empties the history but keeps "12" on the display.
        QTest::newRow("Shift+Canc") << int(Qt::Key_Delete) << shift << "12"
                                    << "-";
        QTest::newRow("Ctrl+Canc") << int(Qt::Key_Delete) << ctrl << "12"
                                   << "";
        QTest::newRow("Alt+Canc") << int(Qt::Key_Delete) << alt << "12"
                                  << "";
        QTest::newRow("Ctrl+Shift+Canc") << int(Qt::Key_Delete) << (ctrl | shift) << "12"
                                         << "";
        // Type K (IEC 60584-1): 12 mV is 294.964 °C, 12 °C gives 0.476777 mV.
        QTest::newRow("F2") << int(Qt::Key_F2) << nessuno << "294.964"
                            << "12.0 [mV] = 294.964 [°C]";
        QTest::newRow("Shift+F2") << int(Qt::Key_F2) << shift << "12"
                                  << "";
        QTest::newRow("Alt+F2") << int(Qt::Key_F2) << alt << "12"
                                << "";
        QTest::newRow("Ctrl+F2") << int(Qt::Key_F2) << ctrl << "12"
                                 << "";
        // F3 reads the display as °C and writes the line with "12.0", although the display showed
        // "12".
        QTest::newRow("F3") << int(Qt::Key_F3) << nessuno << "0.476777"
                            << "12.0 [°C] = 0.476777 [mV]";
        QTest::newRow("F4") << int(Qt::Key_F4) << nessuno << "12"
                            << "";
        // F5 changes the standard and writes its line while the display keeps "12".
        QTest::newRow("F5") << int(Qt::Key_F5) << nessuno << "12"
                            << "Standard: IPTS 68";
        QTest::newRow("Shift+F5") << int(Qt::Key_F5) << shift << "12"
                                  << "";
        QTest::newRow("F6") << int(Qt::Key_F6) << nessuno << "12"
                            << "Temperatura predefinita: °F";
        QTest::newRow("F7") << int(Qt::Key_F7) << nessuno << "12"
                            << "Standard: ITS 90 (CST non definito)";
        QTest::newRow("Ctrl+F7") << int(Qt::Key_F7) << ctrl << "12"
                                 << "";
        // Backspace drops the last digit, so "12" becomes "1".
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << nessuno << "1"
                                   << "";
        QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << ctrl << "12"
                                        << "";
        QTest::newRow("meno") << int(Qt::Key_Minus) << nessuno << "-12"
                              << "";
        QTest::newRow("punto") << int(Qt::Key_Period) << nessuno << "12."
                               << "";
        QTest::newRow("virgola") << int(Qt::Key_Comma) << nessuno << "12."
                                 << "";
        QTest::newRow("cifra") << int(Qt::Key_3) << nessuno << "123"
                               << "";
        QTest::newRow("Ctrl+cifra") << int(Qt::Key_3) << ctrl << "12"
                                    << "";
        QTest::newRow("Alt+cifra") << int(Qt::Key_3) << alt << "12"
                                   << "";
        QTest::newRow("Ctrl+lettera") << int(Qt::Key_J) << ctrl << "12"
                                      << "";
        QTest::newRow("Alt+lettera") << int(Qt::Key_J) << alt << "12"
                                     << "";
        // Shift+J selects type J and writes its line, while the Ctrl and Alt rows above with the
        // same key do nothing.
        QTest::newRow("lettera maiuscola") << int(Qt::Key_J) << shift << "12"
                                           << "Termocoppia: J  (Fe/Costantana)";
        QTest::newRow("più") << int(Qt::Key_Plus) << nessuno << "12"
                             << "";
        QTest::newRow("Invio") << int(Qt::Key_Return) << nessuno << "12"
                               << "";
        // A letter with no sensor, display key or modifier changes nothing.
        QTest::newRow("lettera sconosciuta") << int(Qt::Key_A) << nessuno << "12"
                                             << "";
    }
    // One run per row: types "12", takes a snapshot of the history, presses the row's key, then
    // compares the display and the history as the riga column asks.
    void modificatori() {
        QFETCH(int, tasto);
        QFETCH(int, modificatori);
        QFETCH(QString, display);
        QFETCH(QString, riga);
        Banco banco;
        banco.Scrivi(QStringLiteral("12"));
        const QStringList prima = banco.Storico();
        // The int columns are cast back to Qt::Key and Qt::KeyboardModifiers for Premi.
        banco.Premi(Qt::Key(tasto), Qt::KeyboardModifiers(modificatori));
        QCOMPARE(banco.Display(), display);
        if (riga.isEmpty()) {
            QCOMPARE(banco.Storico(), prima);
        } else if (riga == QLatin1String("-")) {
            QVERIFY(banco.Storico().isEmpty());
        } else {
            // Checking the size as well as the last line catches a key that writes more than one
            // line.
            QCOMPARE(banco.Storico().size(), prima.size() + 1);
            QCOMPARE(banco.UltimaRiga(), riga);
        }
    }

    void lettereDeiSensori_data() {
        QTest::addColumn<QString>("lettere");
        QTest::addColumn<int>("sensore");
        QTest::newRow("x") << "x" << int(velistra::Pt100);
        QTest::newRow("y") << "y" << int(velistra::Pt1000);
        QTest::newRow("g") << "g" << int(velistra::TcW);
        QTest::newRow("d") << "d" << int(velistra::TcW3);
        QTest::newRow("c") << "c" << int(velistra::TcW5);
        QTest::newRow("m") << "m" << int(velistra::TcNi);
        QTest::newRow("p") << "p" << int(velistra::TcPl2);
        // Capital "B" selects TcB; capitals of other letters behave like the "lettera maiuscola"
        // row of modificatori.
        QTest::newRow("B maiuscola") << "B" << int(velistra::TcB);
        // Under ITS-90 "l" and "u" leave the sensor at TcK, the one a fresh Banco starts with, as
        // soloLettereLatine checks.
        QTest::newRow("l sotto ITS-90") << "l" << int(velistra::TcK);
        QTest::newRow("u sotto ITS-90") << "u" << int(velistra::TcK);
    }
    void lettereDeiSensori() {
        QFETCH(QString, lettere);
        QFETCH(int, sensore);
        Banco banco;
        banco.Scrivi(lettere);
        // Calcolatore is read directly, right after the letters are typed.
        QCOMPARE(Calcolatore.IndiceSensore, sensore);
    }

    // A letter of another alphabet whose capital is a sensor letter ("ſ",
    // long s, capital "S") selects nothing.
    void soloLettereLatine() {
        Banco banco;
        QWidget* fuoco = QApplication::focusWidget();
        // The key code is Key_unknown and only the text carries the letter, so nothing in the
        // event itself names "S".
        QTest::sendKeyEvent(QTest::Click, fuoco, Qt::Key_unknown, QStringLiteral("\u017F"),
                            Qt::NoModifier);
        QCOMPARE(Calcolatore.IndiceSensore, int(velistra::TcK));
        // A plain "s" sent the same way does select TcS, so the previous check shows a rejected
        // letter and not a dead path.
        QTest::sendKeyEvent(QTest::Click, fuoco, Qt::Key_S, QStringLiteral("s"), Qt::NoModifier);
        QCOMPARE(Calcolatore.IndiceSensore, int(velistra::TcS));
    }

    void lettereSottoIpts68() {
        Banco banco;
        // F5 switches to IPTS-68, the one standard in which "l" and "u" select L and U.
        banco.Premi(Qt::Key_F5);
        banco.Scrivi(QStringLiteral("l"));
        QCOMPARE(Calcolatore.IndiceSensore, int(velistra::TcL));
        banco.Scrivi(QStringLiteral("u"));
        QCOMPARE(Calcolatore.IndiceSensore, int(velistra::TcU));
    }

    void letteraDelSensoreSelezionato() {
        Banco banco;
        const QStringList prima = banco.Storico();
        // Typing the letter of the sensor already selected, in either case, adds no line to the
        // history.
        banco.Scrivi(QStringLiteral("kK"));
        QCOMPARE(banco.Storico(), prima);
    }

    // The letters follow the keys the special-sensor modes show; entering a
    // mode selects its first sensor (NTC, Ni100), which other letters leave.
    void lettereNeiModi_data() {
        QTest::addColumn<Qt::Key>("modo");
        QTest::addColumn<QString>("lettere");
        QTest::addColumn<int>("sensore");
        // F9 enters the thermistor mode on Ntc; "k" and "j" keep Ntc, "y" alone gives Kty, so the
        // "yx" row shows "x" bringing back Ntc.
        QTest::newRow("termistori k") << Qt::Key_F9 << "k" << int(velistra::Ntc);
        QTest::newRow("termistori j") << Qt::Key_F9 << "j" << int(velistra::Ntc);
        QTest::newRow("termistori y x") << Qt::Key_F9 << "yx" << int(velistra::Ntc);
        QTest::newRow("termistori y") << Qt::Key_F9 << "y" << int(velistra::Kty);
        // In the F11 mode neither "x" nor "y" moves away from Ni100.
        QTest::newRow("Ni100 x") << Qt::Key_F11 << "x" << int(velistra::Ni100);
        QTest::newRow("Ni100 y") << Qt::Key_F11 << "y" << int(velistra::Ni100);
    }
    void lettereNeiModi() {
        QFETCH(Qt::Key, modo);
        QFETCH(QString, lettere);
        QFETCH(int, sensore);
        Banco banco;
        banco.Premi(modo);
        banco.Scrivi(lettere);
        QCOMPARE(Calcolatore.IndiceSensore, sensore);
    }

    // F7 reaches the "CST" key although it is disabled under IPTS-68.
    void f7SottoIpts68() {
        Banco banco;
        banco.Premi(Qt::Key_F5);
        // The CST key is disabled here, yet F7 below still writes its standard line.
        QVERIFY(!banco.Tasto(TastoNum::Cst)->isEnabled());
        banco.Premi(Qt::Key_F7);
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("Standard: ITS 90 (CST non definito)"));
    }

    // The window sees the keys before the history list that has the focus,
    // and each key acts once.
    void tastiConLaListaAttiva() {
        Banco banco;
        velistra::ListaStorico* lista = banco.Lista();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, banco.PuntoRiga(0));
        QCOMPARE(QApplication::focusWidget(), lista);
        QTest::keyClicks(lista, QStringLiteral("4"));
        QCOMPARE(banco.Display(), QStringLiteral("4"));
        QTest::keyClick(lista, Qt::Key_Period);
        QTest::keyClick(lista, Qt::Key_5);
        QCOMPARE(banco.Display(), QStringLiteral("4.5"));

        const qsizetype righe = banco.Storico().size();
        QTest::keyClick(lista, Qt::Key_F6);
        // Exactly one new line shows that F6 acted once, though both the window and the list saw
        // the key.
        QCOMPARE(banco.Storico().size(), righe + 1);
        QCOMPARE(Calcolatore.UnitaGradi, velistra::UnitaFahrenheit);
    }

    // Keys and clicks already waiting when a press starts act after it, in
    // the order the user gave them, although the press lets waiting events run.
    void pressioniInAttesaInOrdine() {
        Banco banco;
        QWidget* fuoco = QApplication::focusWidget();
        QVERIFY(fuoco);
        // The key presses are posted to the focus widget's queue and not sent, so nothing acts
        // until processEvents runs.
        const auto tasto = [fuoco](Qt::Key codice, const QString& testo) {
            QCoreApplication::postEvent(
                fuoco, new QKeyEvent(QEvent::KeyPress, codice, Qt::NoModifier, testo));
        };
        // PostaClic puts the click on a face key into the same queue, between the key presses.
        const auto clic = [&banco](TastoNum tasto) { Banco::PostaClic(banco.Tasto(tasto)); };
        tasto(Qt::Key_1, QStringLiteral("1"));
        tasto(Qt::Key_2, QStringLiteral("2"));
        clic(TastoNum::Tre);
        tasto(Qt::Key_Period, QStringLiteral("."));
        clic(TastoNum::Cinque);
        QCoreApplication::processEvents();
        // "123.5" shows keys and clicks acting in the order they were posted: 1, 2, click on 3,
        // point, click on 5.
        QCOMPARE(banco.Display(), QStringLiteral("123.5"));

        // A sensor chosen while a conversion waits: the conversion comes first.
        const QStringList prima = banco.Storico();
        // F3 is posted without text, followed by "j"; the conversion must be written before the
        // sensor change.
        QCoreApplication::postEvent(fuoco,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier));
        tasto(Qt::Key_J, QStringLiteral("j"));
        QCoreApplication::processEvents();
        QCOMPARE(banco.Storico().size(), prima.size() + 2);
        // The first new line, at index prima.size(), must be the conversion of 123.5 °C, and the
        // last one the J line.
        QVERIFY2(banco.Storico().at(prima.size()).startsWith(QStringLiteral("123.5 [°C] = ")),
                 qPrintable(banco.Storico().at(prima.size())));
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("Termocoppia: J  (Fe/Costantana)"));
    }

    // A click that waits for an earlier press finds its key as that press
    // left it: "L", clicked while F5 turns IPTS-68 into ITS-90, selects nothing.
    void clicInAttesaSuTastoDisabilitato() {
        Banco banco;
        // The first F5 puts the calculator under IPTS-68, where L is enabled.
        banco.Premi(Qt::Key_F5); // IPTS-68: L enabled
        QLabel* l = banco.Sensore(velistra::TcL);
        QVERIFY(l->isEnabled());
        // The click reaches L while the press of F5 lets waiting events run.
        bool cliccato = false;
        // A zero timer fires only once the event loop runs, which here happens inside the second
        // F5 press; it records whether L was still enabled then and clicks it.
        QTimer::singleShot(0, l, [l, &cliccato] {
            cliccato = l->isEnabled();
            QTest::mouseClick(l, Qt::LeftButton);
        });
        banco.Premi(Qt::Key_F5);
        // cliccato shows the click came while L was still enabled; the sensor staying TcK shows it
        // acted only after F5 had disabled L.
        QVERIFY(cliccato);
        QCOMPARE(Calcolatore.Standard, velistra::StandardIts90);
        QVERIFY(!l->isEnabled());
        QCOMPARE(Calcolatore.IndiceSensore, int(velistra::TcK));
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("Standard: ITS 90"));
    }

    // Neither the list nor the focus sink keeps a menu shortcut for itself.
    void scorciatoieDeiMenu() {
        Banco banco;
        // The spies count the triggered signals of the Copia and About1 actions.
        QSignalSpy copia(banco.Azione(QStringLiteral("MenuCopia")), &QAction::triggered);
        QSignalSpy guida(banco.Azione(QStringLiteral("MenuAbout1")), &QAction::triggered);
        banco.Premi(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(copia.count(), 1);
        velistra::ListaStorico* lista = banco.Lista();
        lista->setFocus();
        // With the list focused, Ctrl+C still triggers the menu's Copia, taking the count to 2.
        QTest::keyClick(lista, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(copia.count(), 2);
        QTest::keyClick(lista, Qt::Key_F1);
        QCOMPARE(guida.count(), 1);
        // The display stays "0": none of these keys typed anything.
        QCOMPARE(banco.Display(), QStringLiteral("0"));
    }
};

// QTEST_MAIN creates the application and runs the slots; the .moc include supplies the Q_OBJECT
// code for a class declared in this .cpp.
QTEST_MAIN(TestTastiera)
#include "test_tastiera.moc"
