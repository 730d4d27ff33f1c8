#pragma once
// The menu commands that work on the number in the display or on the number
// settings: V and µV to mV, copy and paste, precision, cold junction.

#include <QString>

namespace velistra {

class Collegamenti;
class ListaStorico;
class Regolazioni;
class Schermo;

class ComandiNumeri {
  public:
    ComandiNumeri(Schermo& schermo, ListaStorico& storico, Regolazioni& regolazioni,
                  Collegamenti& comandi);

    // "Trasforma da V a mV", "Trasforma da µV a mV".
    void Velistra_Menu_V_mV_Click();
    void Velistra_Menu_uV_mV_Click();
    // The display read as volts (daVolt) or microvolts and shown in mV.
    void ConvertiInMillivolt(bool daVolt);

    // "Copia": the selected history lines, or else the display.
    void Velistra_MenuCopia_Click();
    // "Incolla": a number on the clipboard becomes the display.
    void Velistra_MenuIncolla_Click();
    // "Dati in precisione aumentata": the other of the two precisions.
    void Velistra_MenuDoppiaPresisione_Click();
    // "Imposta giunto freddo", "Annulla giunto freddo".
    void Velistra_MenuImpostaCJ_Click();
    void Velistra_MenuAnnullaCJ_Click();

  private:
    Schermo& schermo;
    ListaStorico& storico;
    Regolazioni& regolazioni;
};

// The number a pasted text stands for. A plain decimal number (blanks
// around, a sign, digits with at most one "." or one "," as decimal sign, an
// exponent) is read with that sign as decimal sign; any other text by the
// user's locale, grouping signs included. False when the text is no number
// or one no double can hold.
bool LeggiNumeroIncollato(const QString& testo, double& valore);

} // namespace velistra
