// The menu bar: one action per command, made here with its caption, shortcut
// and tick; the history's popup shows the same "&Modifica" menu.

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <string_view>

#include "app/faccia.h"
#include "app/velistra.h"

namespace velistra {

namespace {

enum class Voce { Titolo, Comando, Separatore };

struct DescrizioneComando {
    Voce voce;
    std::string_view nome;
    std::string_view didascalia;
    std::string_view scorciatoia;
    bool spunta; // the item carries a tick
    // Runs after Qt has inverted the tick of a ticked item; none yet: the item
    // does nothing.
    void (Velistra::*gestore)() = nullptr;
};

// Menu bar in order: each title is followed by its items.
constexpr DescrizioneComando Comandi[] = {
    {Voce::Titolo, "MenuVisualizza", "&Visualizza", "", false},
    {Voce::Comando, "MenuGrassetto", "Caratteri in grassetto", "", true},
    {Voce::Comando, "MenuSottolinea", "Sottolinea al passaggio", "", true},
    {Voce::Comando, "MenuVelistra", "Velistra", "", false},
    {Voce::Separatore, "MenuNull5", "", "", false},
    {Voce::Comando, "MenuDoppiaPresisione", "Dati in precisione aumentata", "", true},
    {Voce::Separatore, "MenuNull6", "", "", false},
    {Voce::Comando, "Menu_V_mV", "Trasforma da V a mV", "", false},
    {Voce::Comando, "Menu_uV_mV", "Trasforma da µV a mV", "", false},

    {Voce::Titolo, "MenuModifica", "&Modifica", "", false},
    {Voce::Comando, "MenuCopia", "Copia", "Ctrl+C", false},
    {Voce::Comando, "MenuIncolla", "Incolla", "Ctrl+V", false},
    {Voce::Separatore, "MenuNull1", "", "", false},
    {Voce::Comando, "MenuAvvioAuto", "Avvio automatico", "", true},
    {Voce::Comando, "MenuCreaCollegamento", "Crea collegamento sul desktop", "", false},
    {Voce::Comando, "MenuEliminaCollegamento", "Elimina collegamento dal desktop", "", false},
    {Voce::Separatore, "MenuNull0", "", "", false},
    {Voce::Comando, "MenuInviaCalc", "Invia alla velistra", "Ctrl+I", false},

    {Voce::Titolo, "MenuSensoriSpeciali", "&Sensori speciali", "", false},
    {Voce::Comando, "MenuNTC", "Termistori", "F9", true},
    {Voce::Comando, "MenuNi100", "Termoresistenze", "F11", true},
    {Voce::Separatore, "MenuNull3", "", "", false},
    {Voce::Comando, "MenuTermoElementi", "Definizione termoelementi", "Ctrl+F12", false},
    {Voce::Separatore, "MenuNull7", "", "", false},
    {Voce::Comando, "MenuImpostaCJ", "Imposta giunto freddo", "F12", false},
    {Voce::Comando, "MenuAnnullaCJ", "Annulla giunto freddo", "Shift+F12", false},
    {Voce::Separatore, "MenuNull8", "", "", false},
    {Voce::Comando, "MenuClassiTolleranza", "Classi di tolleranza", "Ctrl+T", true},

    {Voce::Titolo, "MenuAbout0", "&?", "", false},
    {Voce::Comando, "MenuAbout1", "Guida in linea", "F1", false},
    {Voce::Separatore, "MenuNull2", "", "", false},
    {Voce::Comando, "MenuAbout2", "Informazioni su ...", "", false},
    {Voce::Comando, "MenuVersioneOS", "Versione del sistema operativo", "", false},
    {Voce::Separatore, "MenuNull4", "", "", false},
    {Voce::Comando, "MenuAbout3", "Elenco termoelementi personalizzati", "Ctrl+F1", false},
};

} // namespace

void Velistra::CreaMenu() {
    QMenu* menu = nullptr;
    for (const DescrizioneComando& c : Comandi) {
        const QString nome = Testo(c.nome);
        if (c.voce == Voce::Titolo) {
            menu = menuBar()->addMenu(Testo(c.didascalia));
            menu->setObjectName(nome);
            menu->menuAction()->setObjectName(nome);
            if (c.nome == "MenuModifica") MenuModifica = menu;
            continue;
        }
        QAction* azione = c.voce == Voce::Separatore ? menu->addSeparator()
                                                     : menu->addAction(Testo(c.didascalia));
        azione->setObjectName(nome);
        azione->setCheckable(c.spunta);
        if (!c.scorciatoia.empty())
            azione->setShortcut(QKeySequence(Testo(c.scorciatoia), QKeySequence::PortableText));
        azioni.insert(nome, azione);
        if (c.voce == Voce::Comando) {
            const auto gestore = c.gestore;
            connect(azione, &QAction::triggered, this, [this, azione, gestore] {
                if (gestore) {
                    EseguiInOrdine([this, gestore] { (this->*gestore)(); });
                } else if (azione->isCheckable()) {
                    // A command not available yet keeps its tick as it was.
                    azione->setChecked(!azione->isChecked());
                }
            });
        }
    }
}

QAction* Velistra::Azione(const QString& nome) const {
    return azioni.value(nome);
}

} // namespace velistra
