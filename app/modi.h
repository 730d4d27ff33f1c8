#pragma once
// The modes of the keypad and the sensor keys: what keys 15 to 20 say and
// do, which keys are shown, and which sensor letters the keyboard reaches.

#include "app/pressione.h"

namespace velistra {

class VistaTasti;
struct AzioniMenu;

// The special-sensor modes of the sensor keys.
enum class ModoSensori { Normale, Ni100, Termistori };

class Modi {
  public:
    Modi(VistaTasti& tasti, const AzioniMenu& azioni);

    // Tolerance mode: keys 15 to 20 check tolerance classes.
    bool Tolleranza() const;
    // The special-sensor mode in force.
    ModoSensori Sensori() const;

    // Captions and tooltips of the conversion keys from the sensor kind and
    // the unit; tolerance mode keeps its own.
    void AggiornaTastiConversione();

    // The branch of keys 15 to 20 while tolerance mode is on.
    Esito TastoInTolleranza(TastoNum tasto, UnitaPressione& unita, Schermo& schermo);

  private:
    VistaTasti& tasti;
    const AzioniMenu& azioni;
};

} // namespace velistra
