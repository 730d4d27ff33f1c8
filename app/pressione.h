#pragma once
// What the collaborators of the main window share about one key press.

#include <QString>

#include "app/tasti.h"

namespace velistra {

// How the branch of a keypad press ended.
enum class Esito {
    Completo,  // the common end follows
    Fallito,   // a number no double can hold: the failure line, then the common end
    Interrotto // the press ends at once
};

// The two unit texts of one press, empty when it starts; the failure line
// quotes the signal one.
struct UnitaPressione {
    QString segnale;
    QString temperatura;
};

// The number display as the keypad branches see it.
class Schermo {
  public:
    virtual QString Testo() const = 0;
    virtual void ImpostaTesto(const QString& testo) = 0;
    // The next digit, point or sign starts a new number.
    virtual void ImpostaNuovoNumero(bool nuovo) = 0;

  protected:
    ~Schermo() = default;
};

// The window's two hubs: every key press and sensor selection, whoever asks
// for it (a click, the keyboard, start-up, a mode), goes through them. Only
// the user's clicks, keys and commands wait their turn in CodaPressioni. A
// press asked for from inside another press or command (tolerance mode
// pressing "°C/°F", "STD" and "CST"; the "STD" key selecting B in place of L
// or U; a special-sensor mode selecting its sensor) runs at once, unqueued:
// it re-enters the keypad or the selection while the outer press is still
// under way, and the state it leaves is what the outer press goes on with.
class Pulsantiera {
  public:
    // Presses a keypad key, also a disabled or hidden one.
    virtual void Velistra_Lab_Num_Click(TastoNum tasto) = 0;
    // Selects a sensor as its key would.
    virtual void Velistra_Lab_TC_Click(int sensore) = 0;

  protected:
    ~Pulsantiera() = default;
};

} // namespace velistra
