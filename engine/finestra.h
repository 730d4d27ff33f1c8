#pragma once
// The engine's only way to reach the calculator window. The window registers
// itself at start-up; tests register a fake.

#include <string>

namespace velistra {

// Message box styles, as bit values: buttons, icon, foreground.
namespace Stile {
inline constexpr int SoloOk = 0;
inline constexpr int OkAnnulla = 1;
inline constexpr int Critico = 16;
inline constexpr int Esclamativo = 48;
inline constexpr int Informazione = 64;
inline constexpr int InPrimoPiano = 65536;
} // namespace Stile

// Button results of a message box.
namespace Risposta {
inline constexpr int Ok = 1;
inline constexpr int Annulla = 2;
} // namespace Risposta

class Finestra {
  public:
    virtual ~Finestra() = default;
    // Text of the number display.
    virtual std::string TestoDisplay() const = 0;
    // Caption of the sensor key i.
    virtual std::string DidascaliaSensore(int indice) const = 0;
    // Appends a line to the history list and selects it.
    virtual void AggiungiStorico(const std::string& riga) = 0;
    // Shows a message box; gives the button pressed.
    virtual int MostraMessaggio(const std::string& testo, int stile, const std::string& titolo) = 0;
};

// Registers the window the engine talks to (nullptr: none).
void RegistraFinestra(Finestra* finestra);
Finestra* FinestraRegistrata();

// Forwarders used by the engine; without a window they do nothing
// (the display reads as empty text, a message box as OK).
std::string TestoDisplay();
std::string DidascaliaSensore(int indice);
void AggiungiStorico(const std::string& riga);
int MostraMessaggio(const std::string& testo, int stile, const std::string& titolo);

} // namespace velistra
