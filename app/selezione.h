#pragma once
// Sensor selection: the sensor keys and what follows the selected sensor
// (plate, signal indicator, conversion keys, thermocouple-only commands,
// thermistor parameters).

#include <QString>

namespace velistra {

class ListaStorico;
class Regolazioni;
class VistaTasti;

class SelezioneSensore {
  public:
    SelezioneSensore(const VistaTasti& tasti, ListaStorico& storico, Regolazioni& regolazioni);

    // Selects the sensor, unless it is selected already or no sensor.
    void Seleziona(int sensore);
    // Caption of a sensor key, "" outside the keys.
    QString Didascalia(int sensore) const;

  private:
    const VistaTasti& tasti;
    ListaStorico& storico;
    Regolazioni& regolazioni;
};

} // namespace velistra
