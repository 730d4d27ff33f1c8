// The history list: appending selects the new line, the display click clears
// the selection, the right button opens the edit menu.

#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QScrollBar>

#include "aiuto.h"

using aiuto::Banco;
using velistra::TastoNum;

namespace {

// The lines "riga da" … "riga a" of a history filled by Riempi.
QStringList Righe(int da, int a) {
    QStringList righe;
    for (int i = da; i <= a; ++i)
        righe << QStringLiteral("riga %1").arg(i);
    return righe;
}

// A history of exactly the lines "riga 0" … "riga n-1".
void Riempi(Banco& banco, int n) {
    banco.ClicTasto(TastoNum::Clear);
    for (int i = 0; i < n; ++i)
        velistra::AggiungiStorico("riga " + std::to_string(i));
    QCoreApplication::processEvents();
}

} // namespace

class TestStorico : public QObject {
    Q_OBJECT
  private slots:
    // The newest line is always in sight, also when a line wider than the
    // list brings the sideways scroll bar.
    void ultimaRigaSempreVisibile() {
        Banco banco;
        for (int i = 0; i < 40; ++i)
            velistra::AggiungiStorico("riga " + std::to_string(i));
        velistra::AggiungiStorico(std::string(200, '8'));
        QCoreApplication::processEvents();
        velistra::ListaStorico* lista = banco.Lista();
        const QRect ultima = lista->RettangoloRiga(lista->Righe() - 1);
        QVERIFY(lista->horizontalScrollBar()->isVisible());
        QVERIFY2(lista->viewport()->rect().contains(ultima.bottomLeft()),
                 qPrintable(QStringLiteral("last line at %1, viewport height %2")
                                .arg(ultima.bottom())
                                .arg(lista->viewport()->height())));
    }

    void initTestCase() { aiuto::FissaSeparatori(false); }

    void aggiuntaSelezionaLUltima() {
        Banco banco;
        banco.ClicTasto(TastoNum::Clear);
        QVERIFY(banco.Storico().isEmpty());
        velistra::AggiungiStorico("prima");
        QCOMPARE(banco.RigheSelezionate(), QStringList{QStringLiteral("prima")});
        velistra::AggiungiStorico("seconda");
        QCOMPARE(banco.Storico(), (QStringList{"prima", "seconda"}));
        QCOMPARE(banco.RigheSelezionate(), QStringList{QStringLiteral("seconda")});
        QCOMPARE(banco.Lista()->RigaCorrente(), 1);
        QCOMPARE(QApplication::focusWidget(), banco.Controllo(QStringLiteral("txt_Focus")));
    }

    // Lines are kept exactly as written.
    void rigaInvariata() {
        Banco banco;
        velistra::AggiungiStorico("  1,5 [mV] ");
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("  1,5 [mV] "));
    }

    void clicSulDisplay() {
        Banco banco;
        QTest::mouseClick(banco.Controllo(QStringLiteral("Display")), Qt::LeftButton);
        QVERIFY(banco.RigheSelezionate().isEmpty());
        QCOMPARE(banco.Lista()->RigaCorrente(), -1);
        QCOMPARE(banco.Storico().size(), 3);
        QCOMPARE(banco.Display(), QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), banco.Controllo(QStringLiteral("txt_Focus")));
    }

    void selezioneDellUtente() {
        Banco banco;
        velistra::ListaStorico* lista = banco.Lista();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, banco.PuntoRiga(0));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          banco.PuntoRiga(2));
        QCOMPARE(banco.RigheSelezionate(),
                 (QStringList{"Termocoppia: K  (Ni-Cr/Ni-Al)", "Temperatura predefinita: °C"}));
    }

    // The right button opens "&Modifica" with the items of the moment and
    // leaves the selection as it was.
    void pulsanteDestro() {
        Banco banco;
        velistra::ListaStorico* lista = banco.Lista();
        auto* modifica = banco->findChild<QMenu*>(QStringLiteral("MenuModifica"));
        const QStringList selezione = banco.RigheSelezionate();
        QTest::mouseClick(lista->viewport(), Qt::RightButton, {}, banco.PuntoRiga(0));
        QTRY_VERIFY(modifica->isVisible());
        QCOMPARE(banco.RigheSelezionate(), selezione);
        QStringList visibili;
        for (QAction* a : modifica->actions())
            if (a->isVisible()) visibili << a->text();
        QCOMPARE(visibili, (QStringList{"Copia", "Incolla", "Avvio automatico"}));
        modifica->close();
    }

    // Shift+click chooses the lines from the last one clicked; with Ctrl it
    // adds them, Ctrl alone takes one line in or out.
    void selezioneEstesa() {
        Banco banco;
        Riempi(banco, 8);
        velistra::ListaStorico* lista = banco.Lista();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, banco.PuntoRiga(1));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::ShiftModifier, banco.PuntoRiga(3));
        QCOMPARE(banco.RigheSelezionate(), Righe(1, 3));
        QCOMPARE(lista->RigaCorrente(), 3);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          banco.PuntoRiga(2));
        QCOMPARE(banco.RigheSelezionate(), (QStringList{"riga 1", "riga 3"}));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton,
                          Qt::ControlModifier | Qt::ShiftModifier, banco.PuntoRiga(5));
        QCOMPARE(banco.RigheSelezionate(), Righe(1, 5));
        // A plain Shift+click replaces the choice with the range from the anchor.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::ShiftModifier, banco.PuntoRiga(0));
        QCOMPARE(banco.RigheSelezionate(), Righe(0, 2));
        // Dragging chooses every line it passes.
        QTest::mousePress(lista->viewport(), Qt::LeftButton, {}, banco.PuntoRiga(4));
        QMouseEvent trascina(QEvent::MouseMove, banco.PuntoRiga(6),
                             lista->viewport()->mapToGlobal(banco.PuntoRiga(6)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lista->viewport(), &trascina);
        QTest::mouseRelease(lista->viewport(), Qt::LeftButton, {}, banco.PuntoRiga(6));
        QCOMPARE(banco.RigheSelezionate(), Righe(4, 6));
        // A click below the last line chooses nothing.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          QPoint(5, lista->viewport()->height() - 2));
        QVERIFY(banco.RigheSelezionate().isEmpty());
    }

    // "Copia" puts the chosen lines on the clipboard top to bottom, in
    // whatever order they were chosen.
    void copiaSelezione_data() {
        QTest::addColumn<QList<int>>("clic");
        QTest::newRow("dall'alto in basso") << QList<int>{2, 5};
        QTest::newRow("dal basso in alto") << QList<int>{5, 2};
    }
    void copiaSelezione() {
        QFETCH(QList<int>, clic);
        Banco banco;
        Riempi(banco, 8);
        velistra::ListaStorico* lista = banco.Lista();
        QTest::mouseClick(banco.Controllo(QStringLiteral("Display")), Qt::LeftButton);
        QVERIFY(banco.RigheSelezionate().isEmpty());
        for (int riga : clic)
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              banco.PuntoRiga(riga));
        banco.ScegliVoce("MenuCopia");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\r\nriga 2\r\nriga 5"));
    }

    // The arrow, page, Home and End keys move the focus frame and choose
    // its line; with Shift they choose the range, with Ctrl only the frame
    // moves; Ctrl+Space takes a line in or out, Ctrl+A chooses all.
    void tastiDiSpostamento() {
        Banco banco;
        Riempi(banco, 40);
        velistra::ListaStorico* lista = banco.Lista();
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Home);
        QCOMPARE(banco.RigheSelezionate(), Righe(0, 0));
        QTest::keyClick(lista, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(lista, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(banco.RigheSelezionate(), Righe(0, 2));
        QTest::keyClick(lista, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(lista->RigaCorrente(), 3);
        QCOMPARE(banco.RigheSelezionate(), Righe(0, 2));
        QTest::keyClick(lista, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(banco.RigheSelezionate(), Righe(0, 3));
        QTest::keyClick(lista, Qt::Key_Up);
        QCOMPARE(banco.RigheSelezionate(), Righe(2, 2));
        QTest::keyClick(lista, Qt::Key_PageDown);
        const int pagina = lista->RigaCorrente() - 2;
        QVERIFY(pagina > 1);
        QCOMPARE(banco.RigheSelezionate(), Righe(2 + pagina, 2 + pagina));
        QTest::keyClick(lista, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(banco.RigheSelezionate(), Righe(2 + pagina, 39));
        // The line with the focus frame is in sight.
        QVERIFY(lista->viewport()->rect().contains(lista->RettangoloRiga(39)));
        QTest::keyClick(lista, Qt::Key_PageUp);
        QCOMPARE(lista->RigaCorrente(), 39 - pagina);
        QVERIFY(lista->viewport()->rect().contains(lista->RettangoloRiga(39 - pagina)));
        QTest::keyClick(lista, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(banco.RigheSelezionate(), Righe(0, 39));
        QCOMPARE(banco.Display(), QStringLiteral("0"));
    }

    // The scroll bars come when the lines need them and go with the lines.
    void barreQuandoServono() {
        Banco banco;
        velistra::ListaStorico* lista = banco.Lista();
        QVERIFY(!lista->verticalScrollBar()->isVisible());
        QVERIFY(!lista->horizontalScrollBar()->isVisible());
        Riempi(banco, 60);
        QVERIFY(lista->verticalScrollBar()->isVisible());
        QVERIFY(!lista->horizontalScrollBar()->isVisible());
        QCOMPARE(lista->verticalScrollBar()->value(), lista->verticalScrollBar()->maximum());
        velistra::AggiungiStorico(std::string(100, '9'));
        QTRY_VERIFY(lista->horizontalScrollBar()->isVisible());
        banco.ClicTasto(TastoNum::Clear);
        QTRY_VERIFY(!lista->verticalScrollBar()->isVisible());
        QTRY_VERIFY(!lista->horizontalScrollBar()->isVisible());
        // The wheel scrolls the lines.
        Riempi(banco, 60);
        const int fondo = lista->verticalScrollBar()->value();
        QWheelEvent rotella(QPointF(20, 20), lista->viewport()->mapToGlobal(QPointF(20, 20)),
                            QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                            Qt::NoScrollPhase, false);
        QApplication::sendEvent(lista->viewport(), &rotella);
        QVERIFY(lista->verticalScrollBar()->value() < fondo);
    }

    // Screen readers see a table of one column whose cells are the lines,
    // with their choice and focus.
    void accessibileComeTabella() {
        Banco banco;
        Riempi(banco, 30);
        velistra::ListaStorico* lista = banco.Lista();
        QAccessibleInterface* elenco = QAccessible::queryAccessibleInterface(lista);
        QVERIFY(elenco);
        QAccessibleTableInterface* tabella = elenco->tableInterface();
        QVERIFY(tabella);
        QCOMPARE(tabella->rowCount(), 30);
        QCOMPARE(tabella->columnCount(), 1);
        QAccessibleInterface* ultima = tabella->cellAt(29, 0);
        QVERIFY(ultima);
        QCOMPARE(ultima->text(QAccessible::Name), QStringLiteral("riga 29"));
        QVERIFY(ultima->state().selected);
        QCOMPARE(tabella->selectedRows(), QList<int>{29});

        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, banco.PuntoRiga(27));
        QAccessibleInterface* cliccata = tabella->cellAt(27, 0);
        QVERIFY(cliccata->state().selected);
        QVERIFY(cliccata->state().focused);
        QVERIFY(!ultima->state().selected);
        QCOMPARE(tabella->selectedRows(), QList<int>{27});

        banco.ClicTasto(TastoNum::Clear);
        QCOMPARE(tabella->rowCount(), 0);
    }

    // A drag on the history ends when the selection is cleared under it (a
    // click on the display that waited behind a key press): the rest of the
    // drag chooses nothing, and the next press chooses as usual.
    void trascinamentoInterrottoDallaDeselezione() {
        Banco banco;
        Riempi(banco, 10);
        velistra::ListaStorico* lista = banco.Lista();
        QWidget* vista = lista->viewport();
        QTest::mousePress(vista, Qt::LeftButton, {}, banco.PuntoRiga(2));
        QTest::mouseMove(vista, banco.PuntoRiga(4));
        QCOMPARE(banco.RigheSelezionate(), Righe(2, 4));

        Banco::PostaClic(banco.Controllo(QStringLiteral("Display")));
        QCoreApplication::processEvents();
        QVERIFY(banco.RigheSelezionate().isEmpty());
        QCOMPARE(lista->RigaCorrente(), -1);

        for (int riga : {5, 0, 9, 1})
            QTest::mouseMove(vista, banco.PuntoRiga(riga));
        QTest::mouseRelease(vista, Qt::LeftButton, {}, banco.PuntoRiga(1));
        QVERIFY(banco.RigheSelezionate().isEmpty());
        QCOMPARE(lista->RigaCorrente(), -1);

        QTest::mousePress(vista, Qt::LeftButton, {}, banco.PuntoRiga(6));
        QTest::mouseMove(vista, banco.PuntoRiga(7));
        QTest::mouseRelease(vista, Qt::LeftButton, {}, banco.PuntoRiga(7));
        QCOMPARE(banco.RigheSelezionate(), Righe(6, 7));
        QCOMPARE(lista->RigaCorrente(), 7);
    }

    void clearNonScriveNulla() {
        Banco banco;
        banco.ClicTasto(TastoNum::Clear);
        QVERIFY(banco.Storico().isEmpty());
        banco.ClicTasto(TastoNum::Std);
        QCOMPARE(banco.Storico(), QStringList{QStringLiteral("Standard: IPTS 68")});
    }
};

QTEST_MAIN(TestStorico)
#include "test_storico.moc"
