#pragma once
// The calculator settings as the window changes them. Each operation writes
// the shared calculator state and updates what shows it: the indicators, the
// keys and menu items that depend on it, and the history line that records
// the change. The window reads the state directly.

#include <QString>

#include <array>

class QAction;

namespace velistra {

class Indicatori;
class ListaStorico;
class Modi;
class VistaTasti;

// The two temperatures of the tolerance check.
enum class TemperaturaTolleranza { Rilevata, Teorica };

class Regolazioni {
  public:
    // `comandiTermocoppia` are the commands that only make sense for a
    // thermoelectric voltage; `vocePrecisione` is the item whose tick shows
    // the increased precision.
    Regolazioni(VistaTasti& tasti, Indicatori& indicatori, ListaStorico& storico, Modi& modi,
                const std::array<QAction*, 4>& comandiTermocoppia, QAction* vocePrecisione);

    // The state of start-up before its keys: no sensor, IPTS-68, °F, no
    // custom set, no tolerance temperatures.
    void StatoDiPartenza();

    // The selected sensor: plate, description line, conversion captions,
    // signal indicator, thermocouple-only commands.
    void ImpostaSensore(int sensore);

    // The unit of the display: conversion captions, history line, indicator.
    void ImpostaUnita(int unita);

    // IPTS-68 or ITS-90, the custom sets off: keys L and U (only under
    // IPTS-68), indicator, history line, the "CST" key (only under ITS-90).
    void ImpostaStandard(int standard);
    // IPTS-68 without line or picture: leaving a special-sensor mode while
    // tolerance mode holds keys 15 to 20. The special mode's indicator stays
    // until the "STD" key is next pressed.
    void RiportaIpts68();

    // The custom sets on or off: history line, description line, indicator.
    void ImpostaCST(bool attivo);
    // The custom set refused: its history line; custom sets off, and the
    // standard in force lit when they were on.
    void RifiutaCST();

    // The cold-junction voltage in mV, quoted as the user gave it.
    void ImpostaGiuntoFreddo(double millivolt, const QString& testo);
    void AnnullaGiuntoFreddo();

    // Single or increased precision of the number formats: tick, history
    // line.
    void ImpostaPrecisione(bool aumentata);
    // Single precision as start-up ends, without a history line.
    void PrecisioneDiPartenza();

    // Whether keys 15 to 20 take the branches of tolerance mode: only once
    // entering the mode has brought °C, ITS-90 and no custom set with the
    // normal keys, and no longer once the mode is left.
    void ImpostaTastiTolleranza(bool attivi);

    // A tolerance temperature from the display, its line with "." as decimal
    // sign.
    void MemorizzaTemperatura(TemperaturaTolleranza quale, double gradi);
    // Both tolerance temperatures to 0, their lines in the user's format.
    void AzzeraTemperature();

  private:
    VistaTasti& tasti;
    Indicatori& indicatori;
    ListaStorico& storico;
    Modi& modi;
    std::array<QAction*, 4> comandiTermocoppia;
    QAction* vocePrecisione;
};

// The history name of a tolerance temperature: "Temperatura rilevata".
QString NomeTemperatura(TemperaturaTolleranza quale);

} // namespace velistra
