// Window services: message boxes with the icon and buttons of their style,
// kept on top and worded in Italian; the input box; the clipboard.

#include <QAbstractButton>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>

#include "aiuto.h"
#include "app/applicazione.h"
#include "engine/finestra.h"
#include "servizi/servizi.h"

using namespace velistra;

namespace {

// Holds what Osserva read from the box; it is filled inside the answering callback and checked
// only after the service call has returned.
struct Visto {
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    QStringList pulsanti;
    QString testo;
    QString titolo;
    bool inPrimoPiano = false;
};

// Notes what the box shows, then presses the button with that text (or
// closes the box with Escape when the text is empty).
void Osserva(Visto& visto, const QString& premi) {
    // The callback captures `visto` by reference, so the Visto must stay alive until the box has
    // been answered; `premi` is captured by value.
    aiuto::RispondiAlMessaggio([&visto, premi](QWidget* finestra) {
        auto* box = qobject_cast<QMessageBox*>(finestra);
        // Windows that are not message boxes are left alone.
        if (!box) return;
        visto.icona = box->icon();
        visto.testo = box->text();
        visto.titolo = box->windowTitle();
        visto.inPrimoPiano = box->windowFlags() & Qt::WindowStaysOnTopHint;
        QAbstractButton* scelto = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            visto.pulsanti << b->text();
            if (b->text() == premi) scelto = b;
        }
        // Sorting makes the comparison independent of the order in which the box lays out its
        // buttons, e.g. {"OK", "Annulla"} becomes {"Annulla", "OK"}.
        visto.pulsanti.sort();
        // When `premi` is empty or matches no button text, Escape closes the box instead.
        if (scelto)
            scelto->click();
        else
            QTest::keyClick(box, Qt::Key_Escape);
    });
}

} // namespace

class TestServizi : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // The Italian translation makes the standard buttons read "Annulla" and "OK", the texts
        // that the data rows expect and that Osserva presses.
        CaricaTraduzioneItaliana(*qApp);
        aiuto::FissaSeparatori(false);
    }

    void stili_data() {
        QTest::addColumn<Stile>("stile");
        QTest::addColumn<QString>("premi");
        QTest::addColumn<int>("icona");
        QTest::addColumn<QStringList>("pulsanti");
        QTest::addColumn<int>("risposta");
        // Both lists are already in alphabetical order, matching the sort applied in Osserva.
        const QStringList soloOk{"OK"};
        const QStringList okAnnulla{"Annulla", "OK"};
        const Stile primoPiano = Stile::InPrimoPiano;
        const Stile informazioneOk = Stile::Informazione | Stile::SoloOk | primoPiano;
        const Stile informazioneAnnulla = Stile::Informazione | Stile::OkAnnulla | primoPiano;
        QTest::newRow("informazione OK")
            << informazioneOk << "OK" << int(QMessageBox::Information) << soloOk << Risposta::Ok;
        QTest::newRow("informazione Annulla")
            << informazioneAnnulla << "Annulla" << int(QMessageBox::Information) << okAnnulla
            << Risposta::Annulla;
        QTest::newRow("informazione OK con Annulla")
            << informazioneAnnulla << "OK" << int(QMessageBox::Information) << okAnnulla
            << Risposta::Ok;
        // With Escape the answer depends on the buttons: with OK and Annulla it is Annulla, and
        // with OK alone it is Ok, as the next row shows.
        QTest::newRow("Esc con Annulla")
            << informazioneAnnulla << "" << int(QMessageBox::Information) << okAnnulla
            << Risposta::Annulla;
        QTest::newRow("Esc con solo OK")
            << informazioneOk << "" << int(QMessageBox::Information) << soloOk << Risposta::Ok;
        QTest::newRow("esclamativo") << (Stile::Esclamativo | Stile::SoloOk | primoPiano) << "OK"
                                     << int(QMessageBox::Warning) << soloOk << Risposta::Ok;
        QTest::newRow("critico") << (Stile::Critico | Stile::SoloOk | primoPiano) << "OK"
                                 << int(QMessageBox::Critical) << soloOk << Risposta::Ok;
    }
    void stili() {
        QFETCH(Stile, stile);
        QFETCH(QString, premi);
        QFETCH(int, icona);
        QFETCH(QStringList, pulsanti);
        QFETCH(int, risposta);
        Visto visto;
        Osserva(visto, premi);
        // The text is passed with a carriage return and is expected to reach the box as a line
        // feed (checked below), so "prima\rseconda" is shown as "prima\nseconda".
        QCOMPARE(servizi::MostraMessaggio(QStringLiteral("prima\rseconda"), stile,
                                          QStringLiteral("Titolo")),
                 risposta);
        QCOMPARE(int(visto.icona), icona);
        QCOMPARE(visto.pulsanti, pulsanti);
        QCOMPARE(visto.testo, QStringLiteral("prima\nseconda"));
        QCOMPARE(visto.titolo, QStringLiteral("Titolo"));
        // Every row includes Stile::InPrimoPiano, so the stay-on-top flag is expected in each
        // case.
        QVERIFY(visto.inPrimoPiano);
    }

    // The engine's boxes reach the window's.
    void dalMotore() {
        aiuto::Banco banco;
        Visto visto;
        Osserva(visto, QStringLiteral("Annulla"));
        // This call goes through velistra::MostraMessaggio rather than servizi::MostraMessaggio,
        // yet the same box is expected, with title and text in their own places.
        QCOMPARE(velistra::MostraMessaggio(
                     "Classe 1", Stile::Informazione | Stile::OkAnnulla | Stile::InPrimoPiano,
                     "Tolleranze"),
                 Risposta::Annulla);
        QCOMPARE(visto.testo, QStringLiteral("Classe 1"));
        QCOMPARE(visto.titolo, QStringLiteral("Tolleranze"));
    }

    void chiediTesto_data() {
        QTest::addColumn<bool>("conferma");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("confermato") << true << "nuovo nome";
        // After a rejection the result is an empty string, even though the callback had already
        // typed "nuovo nome".
        QTest::newRow("annullato") << false << "";
    }
    void chiediTesto() {
        QFETCH(bool, conferma);
        QFETCH(QString, atteso);
        QString predefinito;
        aiuto::RispondiAlMessaggio([&predefinito, conferma](QWidget* finestra) {
            auto* dialogo = qobject_cast<QInputDialog*>(finestra);
            if (!dialogo) return;
            predefinito = dialogo->textValue();
            // The text is changed before both accept and reject, so the "annullato" row shows that
            // an edited value is dropped on cancel.
            dialogo->setTextValue(QStringLiteral("nuovo nome"));
            conferma ? dialogo->accept() : dialogo->reject();
        });
        QCOMPARE(servizi::ChiediTesto(QStringLiteral("Nome?"), QStringLiteral("Sensore"),
                                      QStringLiteral("vecchio")),
                 atteso);
        // The input box opens with the third argument as its default text.
        QCOMPARE(predefinito, QStringLiteral("vecchio"));
    }

    void appunti() {
        servizi::AppuntiScriviTesto(QStringLiteral("\r\n12.5 [mV]"));
        // The text is read back unchanged, leading "\r\n" included; no line-end conversion takes
        // place, unlike the message box.
        QCOMPARE(servizi::AppuntiLeggiTesto(), QStringLiteral("\r\n12.5 [mV]"));
        servizi::AppuntiSvuota();
        // After clearing, the read gives a null QString and not some leftover text.
        QCOMPARE(servizi::AppuntiLeggiTesto(), QString());
    }
};

QTEST_MAIN(TestServizi)
#include "test_servizi.moc"
