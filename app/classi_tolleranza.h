#pragma once
// Tolerance mode: keys 15 to 20 of the keypad store a measured and a
// theoretical temperature in °C and judge them against the tolerance classes
// of the selected sensor, or show the table of those classes.

#include <optional>

#include "app/pressione.h"

namespace velistra {

class Collegamenti;
class Modi;
class Regolazioni;
class VistaTasti;
enum class TemperaturaTolleranza;

class ClassiTolleranza {
  public:
    // Binds "Classi di tolleranza".
    ClassiTolleranza(VistaTasti& tasti, Regolazioni& regolazioni, Modi& modi, Collegamenti& comandi,
                     Pulsantiera& pulsantiera);

    // "Classi di tolleranza": enters the mode when it is off, leaves it when
    // it is on. Entering first presses the keys that bring °C, ITS-90 and no
    // custom set, with their usual history lines.
    void Velistra_MenuClassiTolleranza_Click();

    // The branch of a keypad key while the mode's keys are in force, nothing
    // otherwise and for the keys outside 15 to 20. Keys 16 and 18 find the
    // display already normalised and the unit texts of the conversion.
    std::optional<Esito> Tasto(TastoNum tasto, UnitaPressione& unita, Schermo& schermo);

  private:
    void Entra();
    void Esci();

    Esito Azzera(Schermo& schermo);
    Esito Memorizza(TemperaturaTolleranza quale, UnitaPressione& unita, Schermo& schermo);
    Esito MostraLimiti();
    Esito Verdetti(Schermo& schermo);

    VistaTasti& tasti;
    Regolazioni& regolazioni;
    Modi& modi;
    Pulsantiera& pulsantiera;
};

} // namespace velistra
