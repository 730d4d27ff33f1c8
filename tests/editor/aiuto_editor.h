#pragma once
// What the editor tests share: an editor over a settings file in a temporary
// folder, the ways a user reaches its controls, and a reader of the file.

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "editor/equazione.h"
#include "editor/frm_custom.h"
#include "engine/cst.h"
#include "engine/impostazioni.h"
#include "tests/risposte.h"

namespace aiuto {

inline const QString NomeIni = QStringLiteral("Velistra_TC_RTD.ini");

// A freshly created editor, shown, whose settings file holds `ini`.
class Banco {
  public:
    explicit Banco(const QByteArray& ini = {}) {
        if (!ini.isEmpty()) {
            QFile file(Percorso());
            if (file.open(QIODevice::WriteOnly)) file.write(ini);
        }
        velistra::ImpostaPercorsoIni(cartella.path().toStdString());
        velistra::AzzeraCST();
        editor = std::make_unique<velistra::Frm_Custom>(QStringLiteral("Velistra TC/RTD"));
        Mostra();
    }
    ~Banco() {
        editor.reset();
        velistra::ImpostaPercorsoIni("");
        velistra::AzzeraCST();
    }

    // Shows the editor as the main window's command does: modeless and active.
    void Mostra() const {
        editor->show();
        editor->activateWindow();
        (void)QTest::qWaitForWindowActive(editor.get());
    }

    velistra::Frm_Custom* operator->() const { return editor.get(); }
    velistra::Frm_Custom* Editor() const { return editor.get(); }
    QString Cartella() const { return cartella.path(); }
    QString Percorso() const { return cartella.filePath(NomeIni); }

    template <typename T = QWidget> T* Controllo(const QString& nome) const {
        return editor->findChild<T*>(nome);
    }
    QLineEdit* Casella(int i) const {
        return Controllo<QLineEdit>(QStringLiteral("Txt_A_%1").arg(i));
    }
    QLabel* Didascalia(int i) const { return Controllo<QLabel>(QStringLiteral("Lab_A_%1").arg(i)); }
    QCheckBox* Spunta(const char* nome) const { return Controllo<QCheckBox>(QLatin1String(nome)); }
    QPushButton* Pulsante(const char* nome) const {
        return Controllo<QPushButton>(QLatin1String(nome));
    }
    QComboBox* Lista() const { return Controllo<QComboBox>(QStringLiteral("Cmb_Sensore")); }

    // Picks a sensor in the drop-down list with the mouse.
    void Scegli(int sensore) const {
        QComboBox* lista = Lista();
        lista->showPopup();
        QAbstractItemView* vista = lista->view();
        const QModelIndex voce = vista->model()->index(sensore, 0);
        vista->scrollTo(voce);
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(voce).center());
        QTRY_VERIFY(!vista->isVisible());
        // The closed list leaves the editor the active window again.
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
    }
    void Clic(const char* pulsante) const { QTest::mouseClick(Pulsante(pulsante), Qt::LeftButton); }
    void Spunta(const char* nome, bool spuntata) const {
        if (Spunta(nome)->isChecked() != spuntata) QTest::mouseClick(Spunta(nome), Qt::LeftButton);
    }
    // Types into box i as a user does: clicks it, then types.
    void Scrivi(int i, const QString& testo) const {
        QTest::mouseClick(Casella(i), Qt::LeftButton);
        QTest::qWait(1);
        QTest::keyClicks(Casella(i), testo);
    }

    // The file's text, and the keys of one section in the order they stand.
    QByteArray Ini() const {
        QFile file(Percorso());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList Chiavi(const QString& sezione) const {
        QStringList chiavi;
        bool dentro = false;
        for (QByteArray riga : Ini().split('\n')) {
            riga = riga.trimmed();
            if (riga.startsWith('[')) {
                dentro = QString::fromLatin1(riga) == QStringLiteral("[%1]").arg(sezione);
                continue;
            }
            if (dentro && riga.contains('='))
                chiavi << QString::fromLatin1(riga.left(riga.indexOf('=')));
        }
        return chiavi;
    }
    static QString Valore(const char* sezione, const char* chiave) {
        return QString::fromStdString(velistra::LeggiIni(sezione, chiave, "<assente>"));
    }

  private:
    QTemporaryDir cartella;
    std::unique_ptr<velistra::Frm_Custom> editor;
};

// What a message box showed; the box is closed with OK.
struct Messaggio {
    bool visto = false;
    QString testo;
    QString titolo;
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    bool inPrimoPiano = false;
};
inline void LeggiMessaggio(Messaggio& messaggio) {
    RispondiAlMessaggio([&messaggio](QWidget* finestra) {
        auto* box = qobject_cast<QMessageBox*>(finestra);
        if (!box) return;
        messaggio.visto = true;
        messaggio.testo = box->text();
        messaggio.titolo = box->windowTitle();
        messaggio.icona = box->icon();
        messaggio.inPrimoPiano = box->windowFlags() & Qt::WindowStaysOnTopHint;
        box->button(QMessageBox::Ok)->click();
    });
}

} // namespace aiuto
