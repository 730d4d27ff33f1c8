// The history list: appending selects the new line, the display click clears
// the selection, the right button opens the edit menu.

#include <QMenu>
#include <QScrollBar>

#include "aiuto.h"

using aiuto::Banco;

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
        const QRect ultima = lista->visualRect(lista->model()->index(lista->Righe() - 1, 0));
        QVERIFY(lista->horizontalScrollBar()->isVisible());
        QVERIFY2(lista->viewport()->rect().contains(ultima.bottomLeft()),
                 qPrintable(QStringLiteral("last line at %1, viewport height %2")
                                .arg(ultima.bottom())
                                .arg(lista->viewport()->height())));
    }

    void initTestCase() { aiuto::FissaSeparatori(false); }

    void aggiuntaSelezionaLUltima() {
        Banco banco;
        banco.ClicTasto(14);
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

    void clearNonScriveNulla() {
        Banco banco;
        banco.ClicTasto(14);
        QVERIFY(banco.Storico().isEmpty());
        banco.ClicTasto(17);
        QCOMPARE(banco.Storico(), QStringList{QStringLiteral("Standard: IPTS 68")});
    }
};

QTEST_MAIN(TestStorico)
#include "test_storico.moc"
