/*
 * Builds the menu bar from the MenuBar table: a title row opens a new menu, and each following
 * item row is added to that last menu. The QMenu or QAction made for each row is stored through a
 * pointer to member into azioni. Triggering a non-separator item makes Scatta look up the handler
 * bound with Collega and hand it to the shared CodaPressioni, so commands wait behind presses
 * still running. Handlers are looked up only when an item is triggered, so Collega can bind them
 * any time after construction.
 */
#include "app/comandi.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <string_view>

#include "app/coda.h"
#include "app/testi.h"

namespace velistra {

namespace {

// A row of the menu bar: a menu title, or an item of the last title.
struct Voce {
    // In each row exactly one of these two is set; the constructor tells a title by menu alone.
    QMenu* AzioniMenu::*menu;     // set for a title
    QAction* AzioniMenu::*azione; // set for an item
    std::string_view nome;
    std::string_view didascalia; // empty for a separator
    std::string_view scorciatoia;
    bool spunta = false; // the item carries a tick
};

constexpr Voce Titolo(QMenu* AzioniMenu::*menu, std::string_view nome,
                      std::string_view didascalia) {
    return {menu, nullptr, nome, didascalia, "", false};
}
constexpr Voce Comando(QAction* AzioniMenu::*azione, std::string_view nome,
                       std::string_view didascalia, std::string_view scorciatoia = "",
                       bool spunta = false) {
    return {nullptr, azione, nome, didascalia, scorciatoia, spunta};
}
constexpr Voce Spunta(QAction* AzioniMenu::*azione, std::string_view nome,
                      std::string_view didascalia, std::string_view scorciatoia = "") {
    return Comando(azione, nome, didascalia, scorciatoia, true);
}
// An empty caption is what marks a separator; it still gets a name and its own AzioniMenu field.
constexpr Voce Separatore(QAction* AzioniMenu::*azione, std::string_view nome) {
    return {nullptr, azione, nome, "", "", false};
}

using A = AzioniMenu;
// Order matters: an item joins the last title above it, so the table has to open with a title,
// since the constructor's menu is null until then.
constexpr Voce MenuBar[] = {
    Titolo(&A::MenuVisualizza, "MenuVisualizza", "&Visualizza"),
    Spunta(&A::MenuGrassetto, "MenuGrassetto", "Caratteri in grassetto"),
    Spunta(&A::MenuSottolinea, "MenuSottolinea", "Sottolinea al passaggio"),
    Comando(&A::MenuVelistra, "MenuVelistra", "Velistra"),
    Separatore(&A::MenuNull5, "MenuNull5"),
    Spunta(&A::MenuDoppiaPresisione, "MenuDoppiaPresisione", "Dati in precisione aumentata"),
    Separatore(&A::MenuNull6, "MenuNull6"),
    Comando(&A::Menu_V_mV, "Menu_V_mV", "Trasforma da V a mV"),
    Comando(&A::Menu_uV_mV, "Menu_uV_mV", "Trasforma da µV a mV"),

    Titolo(&A::MenuModifica, "MenuModifica", "&Modifica"),
    Comando(&A::MenuCopia, "MenuCopia", "Copia", "Ctrl+C"),
    Comando(&A::MenuIncolla, "MenuIncolla", "Incolla", "Ctrl+V"),
    Separatore(&A::MenuNull1, "MenuNull1"),
    Spunta(&A::MenuAvvioAuto, "MenuAvvioAuto", "Avvio automatico"),
    Comando(&A::MenuCreaCollegamento, "MenuCreaCollegamento", "Crea collegamento sul desktop"),
    Comando(&A::MenuEliminaCollegamento, "MenuEliminaCollegamento",
            "Elimina collegamento dal desktop"),
    Separatore(&A::MenuNull0, "MenuNull0"),
    Comando(&A::MenuInviaCalc, "MenuInviaCalc", "Invia alla velistra", "Ctrl+I"),

    Titolo(&A::MenuSensoriSpeciali, "MenuSensoriSpeciali", "&Sensori speciali"),
    Spunta(&A::MenuNTC, "MenuNTC", "Termistori", "F9"),
    Spunta(&A::MenuNi100, "MenuNi100", "Termoresistenze", "F11"),
    Separatore(&A::MenuNull3, "MenuNull3"),
    Comando(&A::MenuTermoElementi, "MenuTermoElementi", "Definizione termoelementi", "Ctrl+F12"),
    Separatore(&A::MenuNull7, "MenuNull7"),
    Comando(&A::MenuImpostaCJ, "MenuImpostaCJ", "Imposta giunto freddo", "F12"),
    Comando(&A::MenuAnnullaCJ, "MenuAnnullaCJ", "Annulla giunto freddo", "Shift+F12"),
    Separatore(&A::MenuNull8, "MenuNull8"),
    Spunta(&A::MenuClassiTolleranza, "MenuClassiTolleranza", "Classi di tolleranza", "Ctrl+T"),

    Titolo(&A::MenuAbout0, "MenuAbout0", "&?"),
    Comando(&A::MenuAbout1, "MenuAbout1", "Guida in linea", "F1"),
    Separatore(&A::MenuNull2, "MenuNull2"),
    Comando(&A::MenuAbout2, "MenuAbout2", "Informazioni su ..."),
    Comando(&A::MenuVersioneOS, "MenuVersioneOS", "Versione del sistema operativo"),
    Separatore(&A::MenuNull4, "MenuNull4"),
    Comando(&A::MenuAbout3, "MenuAbout3", "Elenco termoelementi personalizzati", "Ctrl+F1"),
};

} // namespace

Comandi::Comandi(QMainWindow* finestra, CodaPressioni& coda) : coda(coda) {
    QMenu* menu = nullptr;
    for (const Voce& voce : MenuBar) {
        const QString nome = Testo(voce.nome);
        if (voce.menu) {
            menu = finestra->menuBar()->addMenu(Testo(voce.didascalia));
            menu->setObjectName(nome);
            // The menu's entry in the bar gets the same name as the menu, so either can be found
            // by it.
            menu->menuAction()->setObjectName(nome);
            azioni.*voce.menu = menu;
            continue;
        }
        const bool separatore = voce.didascalia.empty();
        // Separators are actions too and are stored in their field like any item.
        QAction* azione =
            separatore ? menu->addSeparator() : menu->addAction(Testo(voce.didascalia));
        azione->setObjectName(nome);
        azione->setCheckable(voce.spunta);
        if (!voce.scorciatoia.empty())
            azione->setShortcut(QKeySequence(Testo(voce.scorciatoia), QKeySequence::PortableText));
        azioni.*voce.azione = azione;
        // Separators get no handler connection; the window as context ends each connection
        // together with it.
        if (!separatore)
            QObject::connect(azione, &QAction::triggered, finestra,
                             [this, azione] { Scatta(azione); });
    }
}

QAction* Comandi::Collega(QAction* AzioniMenu::*voce, std::function<void()> gestore) {
    QAction* azione = azioni.*voce;
    // Keyed by the action pointer: binding the same item again replaces its handler.
    gestori[azione] = std::move(gestore);
    return azione;
}

// The state a tick shows changes only when the command's turn comes, so keys
// still waiting ahead of the command see the state they were given in; the
// tick the toolkit has inverted meanwhile is only a picture of it.
void Comandi::Scatta(QAction* azione) {
    const auto trovato = gestori.find(azione);
    // An item with no bound handler does nothing.
    if (trovato == gestori.end()) return;
    // The handler is passed by value, so the queue runs a copy and a later Collega cannot change a
    // call already waiting.
    coda.Esegui(trovato->second);
}

} // namespace velistra
