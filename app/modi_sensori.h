#pragma once
// The special-sensor modes: "Termoresistenze" swaps the sensor keys for the
// Ni100 key, "Termistori" for the NTC and KTY keys. The modes are held by the
// mode seam (`Modi`).

#include "app/pressione.h"

namespace velistra {

class Collegamenti;
class Indicatori;
class ListaStorico;
class Modi;
class Regolazioni;
class VistaTasti;
enum class Modo;

class SensoriSpeciali {
  public:
    // Binds "Termoresistenze" and "Termistori". `tcIniziale` is the sensor
    // selected when a mode is left.
    SensoriSpeciali(VistaTasti& tasti, Indicatori& indicatori, ListaStorico& storico,
                    Regolazioni& regolazioni, Modi& modi, Collegamenti& comandi,
                    Pulsantiera& pulsantiera, int tcIniziale);

    // "Termoresistenze" and "Termistori": each leaves its mode when it is on,
    // and otherwise enters it. Going from one mode straight to the other does
    // not leave first.
    void Velistra_MenuNi100_Click();
    void Velistra_MenuNTC_Click();

  private:
    struct DatiModo;
    void Commuta(const DatiModo& modo);
    void Entra(const DatiModo& modo);
    void Esci(const DatiModo& modo);

    VistaTasti& tasti;
    Indicatori& indicatori;
    ListaStorico& storico;
    Regolazioni& regolazioni;
    Modi& modi;
    Pulsantiera& pulsantiera;
    int tcIniziale;
};

} // namespace velistra
