#pragma once
// What the window tests share: a calculator window over a settings file in a
// temporary folder, and the ways a user reaches it (clicks, keys, menus).

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/disegni.h"
#include "app/storico.h"
#include "app/tasti.h"
#include "app/tray.h"
#include "app/velistra.h"
#include "engine/impostazioni.h"
#include "engine/limiti.h"
#include "engine/numeri.h"
#include "tests/risposte.h"

namespace aiuto {

// The user's decimal sign: "." with "," grouping, or "," with "." grouping.
inline void FissaSeparatori(bool virgola) {
    velistra::ImpostaSeparatori(virgola ? "," : ".", virgola ? "." : ",");
}

// A settings file that offers a custom set for thermocouple K.
inline const QByteArray IniCstK = "[TC K]\r\nCST=SI\r\nNome=Mia K\r\n";

// Sets or (with nothing) removes an environment variable.
inline void ImpostaVariabile(const char* nome, const std::optional<QString>& valore) {
    if (valore)
        qputenv(nome, valore->toLocal8Bit());
    else
        qunsetenv(nome);
}

// Chooses an item of a menu that is up: a click on the item.
inline void ClicVoce(QMenu* menu, QAction* voce) {
    QVERIFY(menu && voce);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QVERIFY(menu->actions().contains(voce));
    const QPointer<QMenu> aperto(menu);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(voce).center());
    QTRY_VERIFY(!aperto || !aperto->isVisible());
}

// Pops a context menu up as its owner does (the tray icon's, say) and
// chooses the item with a click.
inline void ScegliDalMenu(QMenu* menu, QAction* voce) {
    QVERIFY(menu);
    menu->popup(QPoint(0, 0));
    ClicVoce(menu, voce);
}

// The menu of the window's menu bar that holds an item.
inline QMenu* MenuDellaBarra(QMainWindow* finestra, QAction* voce) {
    for (QObject* oggetto : voce->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(oggetto);
            m && finestra->menuBar()->actions().contains(m->menuAction()))
            return m;
    return nullptr;
}

// Chooses a menu item as a user does: a click on its menu's title in the
// menu bar, then a click on the item. An item shown only on the systems older
// than Vista is shown first, as start-up shows it there.
inline void ScegliVoce(QMainWindow* finestra, QAction* voce) {
    QVERIFY(finestra && voce);
    voce->setVisible(true);
    QMenu* menu = MenuDellaBarra(finestra, voce);
    QVERIFY(menu);
    QMenuBar* barra = finestra->menuBar();
    QVERIFY(!barra->actionGeometry(menu->menuAction()).isEmpty());
    QTest::mouseClick(barra, Qt::LeftButton, {},
                      barra->actionGeometry(menu->menuAction()).center());
    ClicVoce(menu, voce);
}

// Chooses a menu item with the keyboard: Alt and the title's underlined
// letter typed into `ricevente` (the control with the focus), the arrow key
// down to the item, Enter. The pointer stays where it was.
inline void ScegliVoceDaTastiera(QMainWindow* finestra, QWidget* ricevente, QAction* voce) {
    QVERIFY(finestra && ricevente && voce);
    QMenu* menu = MenuDellaBarra(finestra, voce);
    QVERIFY(menu);
    const QKeySequence lettera = QKeySequence::mnemonic(menu->title());
    QVERIFY(!lettera.isEmpty());
    QTest::keyClick(ricevente, lettera[0].key(), lettera[0].keyboardModifiers());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    for (qsizetype passi = 0; menu->activeAction() != voce && passi < menu->actions().size();
         ++passi)
        QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction(), voce);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
}

// A freshly started calculator whose settings file holds `ini`. The desktop
// services see a home, configuration and data folder and a PATH of their own
// in the bench's temporary folder (put back afterwards), so that the window
// never reads or writes the user's files nor starts a real program.
// `primaDellaFinestra` runs in that environment before the window is created.
class Banco {
  public:
    explicit Banco(const QByteArray& ini = {},
                   const std::function<void(const Banco&)>& primaDellaFinestra = {}) {
        for (const char* nome : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "PATH", "DISPLAY",
                                 "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
            salvate[nome] = qEnvironmentVariableIsSet(nome)
                                ? std::optional<QString>(qEnvironmentVariable(nome))
                                : std::nullopt;
        for (const char* sotto : {"home", "config", "dati", "bin"})
            QDir().mkpath(cartella.filePath(QLatin1String(sotto)));
        ImpostaVariabile("HOME", Home());
        ImpostaVariabile("XDG_CONFIG_HOME", cartella.filePath(QStringLiteral("config")));
        ImpostaVariabile("XDG_DATA_HOME", cartella.filePath(QStringLiteral("dati")));
        ImpostaVariabile("PATH", Bin());
        for (const char* nome : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
            ImpostaVariabile(nome, std::nullopt);

        if (!ini.isEmpty()) ScriviIni(ini);
        velistra::ImpostaPercorsoIni(cartella.path().toStdString());
        velistra::AzzeraLimiti();
        if (primaDellaFinestra) primaDellaFinestra(*this);
        finestra = std::make_unique<velistra::Velistra>();
        // Start-up shows the window unless it starts behind the tray icon.
        if (finestra->isVisible()) {
            finestra->activateWindow();
            (void)QTest::qWaitForWindowActive(finestra.get());
        }
    }
    ~Banco() {
        finestra.reset();
        velistra::ImpostaPercorsoIni("");
        velistra::ImpostaVerificaAreaNotifica(nullptr);
        for (const auto& [nome, valore] : salvate)
            ImpostaVariabile(nome.c_str(), valore);
    }

    // The bench's temporary folder, its home folder and its PATH folder.
    QString Cartella() const { return cartella.path(); }
    QString Home() const { return cartella.filePath(QStringLiteral("home")); }
    QString Bin() const { return cartella.filePath(QStringLiteral("bin")); }
    void ScriviIni(const QByteArray& ini) const {
        QFile file(cartella.filePath(QStringLiteral("Velistra_TC_RTD.ini")));
        if (file.open(QIODevice::WriteOnly)) file.write(ini);
    }

    velistra::Velistra* operator->() const { return finestra.get(); }
    velistra::Velistra* Finestra() const { return finestra.get(); }

    template <typename T = QWidget> T* Controllo(const QString& nome) const {
        return finestra->findChild<T*>(nome);
    }
    QLabel* Sensore(int i) const { return Controllo<QLabel>(QStringLiteral("Lab_TC_%1").arg(i)); }
    QLabel* Tasto(velistra::TastoNum tasto) const {
        return Controllo<QLabel>(QStringLiteral("Lab_Num_%1").arg(velistra::Indice(tasto)));
    }
    velistra::ListaStorico* Lista() const {
        return Controllo<velistra::ListaStorico>(QStringLiteral("Lst_Storico"));
    }
    // Where line i of the history lies in its viewport.
    QPoint PuntoRiga(int i) const { return Lista()->RettangoloRiga(i).center(); }
    QAction* Azione(const QString& nome) const { return finestra->findChild<QAction*>(nome); }

    // Chooses a menu item of the window through the menu bar, with the mouse
    // or with the keyboard.
    void ScegliVoce(const char* voce) const {
        aiuto::ScegliVoce(finestra.get(), Azione(QLatin1String(voce)));
    }
    void ScegliVoceDaTastiera(const char* voce) const {
        aiuto::ScegliVoceDaTastiera(finestra.get(), Ricevente(), Azione(QLatin1String(voce)));
    }

    void ClicSensore(int i) const { QTest::mouseClick(Sensore(i), Qt::LeftButton); }
    void ClicTasto(velistra::TastoNum tasto) const {
        QTest::mouseClick(Tasto(tasto), Qt::LeftButton);
    }
    // Types a number with the mouse: digits and the point key.
    void ClicNumero(const QString& numero) const {
        for (QChar c : numero) {
            if (c == QLatin1Char('.'))
                ClicTasto(velistra::TastoNum::Punto);
            else if (c == QLatin1Char('-'))
                ClicTasto(velistra::TastoNum::Segno);
            else
                ClicTasto(velistra::TastoDi(c.digitValue()));
        }
    }
    // A click that waits in the event queue until events are next processed.
    static void PostaClic(QWidget* controllo) {
        const QPointF centro = QRectF(controllo->rect()).center();
        const QPointF globale = controllo->mapToGlobal(centro);
        for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                controllo,
                new QMouseEvent(tipo, centro, globale, Qt::LeftButton,
                                tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
    }
    // Keys as the keyboard sends them: to the control that has the focus.
    void Premi(Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier) const {
        QTest::keyClick(Ricevente(), tasto, modificatori);
    }
    void Scrivi(const QString& testo) const { QTest::keyClicks(Ricevente(), testo); }

    QString Display() const { return Controllo<QLabel>(QStringLiteral("Display"))->text(); }
    QStringList Storico() const {
        QStringList righe;
        for (int i = 0; i < Lista()->Righe(); ++i)
            righe << Lista()->Riga(i);
        return righe;
    }
    QString UltimaRiga() const { return Storico().value(Storico().size() - 1); }
    QStringList RigheSelezionate() const { return Lista()->RigheSelezionate(); }
    // The picture an indicator shows.
    velistra::Immagine Immagine(const char* indicatore) const {
        return velistra::Immagine(
            Controllo<QWidget>(QLatin1String(indicatore))->property("immagine").toInt());
    }

  private:
    QWidget* Ricevente() const {
        QWidget* fuoco = QApplication::focusWidget();
        return fuoco && fuoco->window() == finestra.get() ? fuoco : finestra.get();
    }

    QTemporaryDir cartella;
    std::map<std::string, std::optional<QString>> salvate;
    std::unique_ptr<velistra::Velistra> finestra;
};

} // namespace aiuto

// A test class run twice: with "." and with "," as the user's decimal sign.
// The class takes the sign in its constructor (true: comma).
#define VELISTRA_MAIN_DUE_SEPARATORI(Classe)                                                       \
    int main(int argc, char* argv[]) {                                                             \
        QApplication applicazione(argc, argv);                                                     \
        int esito = 0;                                                                             \
        for (bool virgola : {false, true}) {                                                       \
            aiuto::FissaSeparatori(virgola);                                                       \
            Classe prova(virgola);                                                                 \
            esito |= QTest::qExec(&prova, argc, argv);                                             \
        }                                                                                          \
        return esito;                                                                              \
    }
