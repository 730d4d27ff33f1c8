#pragma once
// The engine's only way to reach the calculator window. The window registers
// itself at start-up; tests register a fake.

#include <string>

namespace velistra {

// A message box's style: an icon, the buttons and whether the box comes to
// the foreground, joined with |, e.g. Stile::Informazione | Stile::SoloOk |
// Stile::InPrimoPiano. Only the named parts make a style.
class Stile {
  public:
    static const Stile SoloOk;
    static const Stile OkAnnulla;
    static const Stile Critico;
    static const Stile Esclamativo;
    static const Stile Informazione;
    static const Stile InPrimoPiano;

    friend constexpr Stile operator|(Stile a, Stile b) { return Stile(a.bit | b.bit); }
    constexpr bool operator==(const Stile&) const = default;

    // The icon part (Critico, Esclamativo, Informazione; SoloOk when none)
    // and the buttons part (SoloOk or OkAnnulla).
    constexpr Stile Icona() const { return Stile(bit & 0xF0u); }
    constexpr Stile Pulsanti() const { return Stile(bit & 0x0Fu); }
    // Whether the box comes to the foreground.
    constexpr bool PortaInPrimoPiano() const { return (bit & BitPrimoPiano) != 0; }

  private:
    static constexpr unsigned BitPrimoPiano = 0x10000u;
    constexpr explicit Stile(unsigned bit) : bit(bit) {}
    unsigned bit;
};
inline constexpr Stile Stile::SoloOk{0x0u};
inline constexpr Stile Stile::OkAnnulla{0x1u};
inline constexpr Stile Stile::Critico{0x10u};
inline constexpr Stile Stile::Esclamativo{0x30u};
inline constexpr Stile Stile::Informazione{0x40u};
inline constexpr Stile Stile::InPrimoPiano{BitPrimoPiano};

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
    virtual int MostraMessaggio(const std::string& testo, Stile stile,
                                const std::string& titolo) = 0;
};

// Registers the window the engine talks to (nullptr: none).
void RegistraFinestra(Finestra* finestra);
Finestra* FinestraRegistrata();

// Forwarders used by the engine; without a window they do nothing
// (the display reads as empty text, a message box as OK).
std::string TestoDisplay();
std::string DidascaliaSensore(int indice);
void AggiungiStorico(const std::string& riga);
int MostraMessaggio(const std::string& testo, Stile stile, const std::string& titolo);

} // namespace velistra
