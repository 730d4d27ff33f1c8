#pragma once
// The menu commands that reach the desktop: the system calculator (started
// alone or fed the display value), the desktop shortcut and the autostart
// entry.

#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace velistra {

class Collegamenti;
class Schermo;

// True when the display text is a number by the display's own rule: blanks,
// a sign, digits with "." as the only decimal sign, an exponent; whatever the
// user's locale.
bool DisplayNumerico(const QString& testo);

class ComandiDesktop {
  public:
    // `inCaricamento` tells whether start-up is still running.
    ComandiDesktop(QWidget& finestra, Collegamenti& comandi, const Schermo& display,
                   std::function<bool()> inCaricamento);

    void Velistra_MenuVelistra_Click();
    void Velistra_MenuInviaCalc_Click();
    void Velistra_MenuCreaCollegamento_Click();
    void Velistra_MenuEliminaCollegamento_Click();
    void Velistra_MenuAvvioAuto_Click();

    // Whether the program starts at logon, as start-up reads it: the state
    // the tick of "Avvio automatico" shows.
    void ImpostaAvvioAutomatico(bool attivo);

  private:
    QWidget& finestra;
    const Schermo& display;
    QAction* MenuAvvioAuto = nullptr;
    bool avvioAutomatico = false;
    std::function<bool()> inCaricamento;
};

} // namespace velistra
