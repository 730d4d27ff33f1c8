#pragma once
// Tolerance mode: keys 15 to 20 of the keypad store a measured and a
// theoretical temperature in °C and judge them against the tolerance classes
// of the selected sensor, or show the table of those classes.

#include "app/pressione.h"

namespace velistra {

class ListaStorico;
class VistaTasti;
struct AzioniMenu;

class ClassiTolleranza {
  public:
    ClassiTolleranza(VistaTasti& tasti, ListaStorico& storico, const AzioniMenu& azioni,
                     Pulsantiera& pulsantiera);

    // The mode is on: the keypad runs the branches below for keys 15 to 20.
    bool Attiva() const;

    // "Classi di tolleranza": enters or leaves the mode as its tick, already
    // inverted by the menu, says. Entering first presses the keys that bring
    // °C, ITS-90 and no custom set, with their usual history lines.
    void Velistra_MenuClassiTolleranza_Click();

    // The branch of keys 15 to 20 while the mode is on. Keys 16 and 18 find
    // the display already normalised and the unit texts of the conversion.
    Esito Tasto(TastoNum tasto, UnitaPressione& unita, Schermo& schermo);

  private:
    void Entra();
    void Esci();

    Esito Azzera(Schermo& schermo);
    Esito Memorizza(double& temperatura, const QString& nome, UnitaPressione& unita,
                    Schermo& schermo);
    Esito MostraLimiti();
    Esito Verdetti(Schermo& schermo);

    VistaTasti& tasti;
    ListaStorico& storico;
    const AzioniMenu& azioni;
    Pulsantiera& pulsantiera;
};

} // namespace velistra
