#pragma once
// Sensor selection: the sensor keys and what follows the selected sensor
// (plate, signal indicator, conversion keys, thermocouple-only commands,
// thermistor parameters).

#include <QString>

namespace velistra {

class Indicatori;
class ListaStorico;
class Modi;
class VistaTasti;
struct AzioniMenu;

class SelezioneSensore {
  public:
    SelezioneSensore(VistaTasti& tasti, Indicatori& indicatori, ListaStorico& storico, Modi& modi,
                     const AzioniMenu& azioni);

    // Selects the sensor, unless it is selected already or no sensor.
    void Seleziona(int sensore);
    // Caption of a sensor key, "" outside the keys.
    QString Didascalia(int sensore) const;
    // Lays Ni100 and NTC on the PT100 cell and KTY on the PT1000 cell, hidden
    // until a special-sensor mode shows them.
    void DisponiSensoriSpeciali();

  private:
    VistaTasti& tasti;
    Indicatori& indicatori;
    ListaStorico& storico;
    Modi& modi;
    const AzioniMenu& azioni;
};

} // namespace velistra
