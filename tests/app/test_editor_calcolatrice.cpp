// The editor and the calculator together: a set saved in the editor is the
// one the next conversion uses, without a restart.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "aiuto.h"
#include "engine/catalogo.h"

using aiuto::Banco;

namespace {

// PT100 with the platinum constants of the standard and its custom set off.
const QByteArray IniPt100 = "[PT100]\r\nCST=NO\r\nR0=100\r\nA=3.9083E-3\r\nB=-5.775E-7\r\n"
                            "C=-4.183E-12\r\n";

QWidget* Editor() {
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra->objectName() == QLatin1String("Frm_Custom")) return finestra;
    return nullptr;
}

} // namespace

class TestEditorCalcolatrice : public QObject {
    Q_OBJECT
  private slots:
    void insiemeSalvatoUsatoSubito() {
        Banco banco(IniPt100);
        banco.ClicSensore(velistra::Pt100);
        banco.ClicTasto(velistra::TastoNum::Cst);
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("Standard: ITS 90 (CST non definito)"));

        banco.ScegliVoce("MenuTermoElementi");
        QWidget* editor = Editor();
        QVERIFY(editor);
        QTRY_VERIFY(editor->isVisible());

        // PT100 from the list, R0 doubled, the custom set switched on, saved.
        auto* lista = editor->findChild<QComboBox*>(QStringLiteral("Cmb_Sensore"));
        lista->showPopup();
        QAbstractItemView* vista = lista->view();
        const QModelIndex voce = vista->model()->index(velistra::Pt100, 0);
        vista->scrollTo(voce);
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(voce).center());
        QTRY_VERIFY(!vista->isVisible());
        auto* r0 = editor->findChild<QLineEdit*>(QStringLiteral("Txt_A_34"));
        QTest::mouseClick(r0, Qt::LeftButton);
        QTest::qWait(1); // the box selects its whole text once it has the focus
        QTest::keyClicks(r0, QStringLiteral("200"));
        QCOMPARE(r0->text(), QStringLiteral("200"));
        auto* usa = editor->findChild<QCheckBox*>(QStringLiteral("Chk_UsaSensore"));
        if (!usa->isChecked()) QTest::mouseClick(usa, Qt::LeftButton);
        QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("Cmd_Applica")),
                          Qt::LeftButton);
        QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("Cmd_Chiudi")),
                          Qt::LeftButton);
        QTRY_VERIFY(banco->isEnabled());

        // 100 °C on a PT100 of 200 Ohm at 0 °C: twice the standard 138.5055 Ohm.
        banco.ClicTasto(velistra::TastoNum::Cst);
        const QStringList righe = banco.Storico();
        QCOMPARE(righe.mid(righe.size() - 2),
                 (QStringList{"Standard: Personalizzato (CST)", "Termoresistenza: PT100"}));
        banco.ClicNumero(QStringLiteral("100"));
        banco.ClicTasto(velistra::TastoNum::VersoSegnale);
        QCOMPARE(banco.Display(), QStringLiteral("277.011"));
    }
};

QTEST_MAIN(TestEditorCalcolatrice)
#include "test_editor_calcolatrice.moc"
