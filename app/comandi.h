#pragma once
// The menu bar: one action per command, each reachable by its name.

#include <QObject>

#include <functional>
#include <unordered_map>

class QAction;
class QMainWindow;
class QMenu;

namespace velistra {

class CodaPressioni;

// Every menu and item of the menu bar, in menu order.
struct AzioniMenu {
    QMenu* MenuVisualizza = nullptr;
    QAction* MenuGrassetto = nullptr;
    QAction* MenuSottolinea = nullptr;
    QAction* MenuVelistra = nullptr;
    QAction* MenuNull5 = nullptr;
    QAction* MenuDoppiaPresisione = nullptr;
    QAction* MenuNull6 = nullptr;
    QAction* Menu_V_mV = nullptr;
    QAction* Menu_uV_mV = nullptr;

    QMenu* MenuModifica = nullptr;
    QAction* MenuCopia = nullptr;
    QAction* MenuIncolla = nullptr;
    QAction* MenuNull1 = nullptr;
    QAction* MenuAvvioAuto = nullptr;
    QAction* MenuCreaCollegamento = nullptr;
    QAction* MenuEliminaCollegamento = nullptr;
    QAction* MenuNull0 = nullptr;
    QAction* MenuInviaCalc = nullptr;

    QMenu* MenuSensoriSpeciali = nullptr;
    QAction* MenuNTC = nullptr;
    QAction* MenuNi100 = nullptr;
    QAction* MenuNull3 = nullptr;
    QAction* MenuTermoElementi = nullptr;
    QAction* MenuNull7 = nullptr;
    QAction* MenuImpostaCJ = nullptr;
    QAction* MenuAnnullaCJ = nullptr;
    QAction* MenuNull8 = nullptr;
    QAction* MenuClassiTolleranza = nullptr;

    QMenu* MenuAbout0 = nullptr;
    QAction* MenuAbout1 = nullptr;
    QAction* MenuNull2 = nullptr;
    QAction* MenuAbout2 = nullptr;
    QAction* MenuVersioneOS = nullptr;
    QAction* MenuNull4 = nullptr;
    QAction* MenuAbout3 = nullptr;
};

// What a collaborator needs of the menu bar: to bind its own commands.
class Collegamenti {
  public:
    // The handler of a command; it runs in its turn with the other presses.
    // A tick shows a state held elsewhere: the toolkit inverts it as the
    // item is chosen, and the handler sets it from that state when its turn
    // comes, which leaves it as it is when the state changed the same way.
    // Nothing reads a tick as a state. A command without a handler does
    // nothing. Answers the command's item.
    virtual QAction* Collega(QAction* AzioniMenu::*voce, std::function<void()> gestore) = 0;

  protected:
    ~Collegamenti() = default;
};

// The commands of the menu bar and who handles them.
class Comandi : public Collegamenti {
  public:
    Comandi(QMainWindow* finestra, CodaPressioni& coda);

    const AzioniMenu& Azioni() const { return azioni; }

    QAction* Collega(QAction* AzioniMenu::*voce, std::function<void()> gestore) override;

  private:
    void Scatta(QAction* azione);

    AzioniMenu azioni;
    CodaPressioni& coda;
    std::unordered_map<const QAction*, std::function<void()>> gestori;
};

} // namespace velistra
