#pragma once
// The modes of the keypad and the sensor keys as the keypad, the sensor
// selection and the keyboard ask for them: what keys 15 to 20 say and do,
// and which sensor letters the keyboard reaches.

#include "app/modi_sensori.h"
#include "app/pressione.h"

namespace velistra {

class ClassiTolleranza;
class VistaTasti;
struct AzioniMenu;

class Modi {
  public:
    Modi(VistaTasti& tasti, const AzioniMenu& azioni, ClassiTolleranza& tolleranza,
         const SensoriSpeciali& speciali);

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
    ClassiTolleranza& tolleranza;
    const SensoriSpeciali& speciali;
};

} // namespace velistra
