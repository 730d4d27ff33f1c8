#pragma once
// The special-sensor modes: "Termoresistenze" swaps the sensor keys for the
// Ni100 key, "Termistori" for the NTC and KTY keys. The ticks of the two menu
// items are the modes' only state.

#include "app/pressione.h"

namespace velistra {

class Indicatori;
class ListaStorico;
class VistaTasti;
struct AzioniMenu;

// The special-sensor modes of the sensor keys.
enum class ModoSensori { Normale, Ni100, Termistori };

class SensoriSpeciali {
  public:
    // `tcIniziale` is the sensor selected when a mode is left.
    SensoriSpeciali(VistaTasti& tasti, Indicatori& indicatori, ListaStorico& storico,
                    const AzioniMenu& azioni, Pulsantiera& pulsantiera, const int& tcIniziale);

    // The mode in force, from the ticks.
    ModoSensori Modo() const;

    // "Termoresistenze" and "Termistori": each clears the other's tick, then
    // enters or leaves its mode as its own tick, already inverted by the menu,
    // says. Going from one mode straight to the other does not leave first.
    void Velistra_MenuNi100_Click();
    void Velistra_MenuNTC_Click();

  private:
    struct DatiModo;
    void Commuta(const DatiModo& modo);
    void Entra(const DatiModo& modo);
    void Esci();

    VistaTasti& tasti;
    Indicatori& indicatori;
    ListaStorico& storico;
    const AzioniMenu& azioni;
    Pulsantiera& pulsantiera;
    const int& tcIniziale;
};

} // namespace velistra
