#pragma once
// The modes of the calculator: tolerance mode and the two special-sensor
// modes. They are held here; the ticks of their menu items only show them.
// Whether keys 15 to 20 take tolerance mode's branches is calculator state
// (ModoTolleranza), set through Regolazioni once entering the mode has
// brought the state the classes are defined in.

#include <QFlags>

class QAction;

namespace velistra {

class VistaTasti;

// A mode of the calculator. Tolerance mode combines with either
// special-sensor mode; the two special-sensor modes exclude each other.
enum class Modo {
    Tolleranza = 0x1, // "Classi di tolleranza": keys 15 to 20 check tolerance classes
    Ni100 = 0x2,      // "Termoresistenze": the Ni100 key in place of the sensor keys
    Termistori = 0x4, // "Termistori": the NTC and KTY keys in place of the sensor keys
};
Q_DECLARE_FLAGS(InsiemeModi, Modo)

// The special-sensor mode in force, as the sensor letters follow it.
enum class ModoSensori { Normale, Ni100, Termistori };

// The menu items of the three modes.
struct VociModi {
    QAction* tolleranza;
    QAction* ni100;
    QAction* termistori;
};

class Modi {
  public:
    Modi(VistaTasti& tasti, const VociModi& voci);

    bool Attivo(Modo modo) const { return attivi.testFlag(modo); }
    ModoSensori Sensori() const;
    // Turns a mode on or off; turning a special-sensor mode on turns the
    // other off. The ticks show the modes at once.
    void Imposta(Modo modo, bool attivo);
    // Whether a mode's menu item can be chosen.
    void Offri(Modo modo, bool offerto);

    // Captions and tooltips of the conversion keys from the sensor kind and
    // the unit; tolerance mode keeps its own.
    void AggiornaTastiConversione();

  private:
    QAction* Voce(Modo modo) const;

    VistaTasti& tasti;
    VociModi voci;
    InsiemeModi attivi;
};

} // namespace velistra
