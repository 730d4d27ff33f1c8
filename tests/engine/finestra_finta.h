#pragma once
// A stand-in for the calculator window: engine tests set the display text
// and read back the history lines and message boxes the engine produced.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/contesto.h"
#include "engine/finestra.h"
#include "engine/stato.h"

namespace velistra {

// A style in a failed test's message: its parts by name.
inline void PrintTo(Stile stile, std::ostream* os) {
    const Stile icona = stile.Icona();
    *os << (icona == Stile::Critico        ? "Critico"
            : icona == Stile::Esclamativo  ? "Esclamativo"
            : icona == Stile::Informazione ? "Informazione"
                                           : "senza icona")
        << (stile.Pulsanti() == Stile::OkAnnulla ? " | OkAnnulla" : " | SoloOk")
        << (stile.PortaInPrimoPiano() ? " | InPrimoPiano" : "");
}

} // namespace velistra

namespace velistra::test {

struct Messaggio {
    std::string testo;
    Stile stile;
    std::string titolo;
};

// Name of a parameterised test's row: the row's `nome`, which PrintTo also
// prints, so that the test lists show names and never a dump of the row.
inline constexpr auto NomeRiga = [](const auto& info) { return std::string(info.param.nome); };

class FinestraFinta : public Finestra {
  public:
    std::string display;
    std::vector<std::string> storico;
    std::vector<Messaggio> messaggi;
    std::vector<int> risposte; // buttons to press, in order; OK when empty

    std::string TestoDisplay() const override { return display; }
    std::string DidascaliaSensore(int indice) const override;
    void AggiungiStorico(const std::string& riga) override { storico.push_back(riga); }
    int MostraMessaggio(const std::string& testo, Stile stile, const std::string& titolo) override {
        messaggi.push_back({testo, stile, titolo});
        if (risposte.empty()) return Risposta::Ok;
        const int r = risposte.front();
        risposte.erase(risposte.begin());
        return r;
    }
};

// Registers a fake window over a freshly reset engine in the calculator's
// start-up state (thermocouple K, ITS-90, °C, single precision, no custom
// sets, "." as decimal sign); whatever a test changes is reset after it.
class ConFinestra : public ::testing::Test {
  protected:
    FinestraFinta finestra;
    void SetUp() override {
        AzzeraMotore();
        StatoIniziale();
        RegistraFinestra(&finestra);
    }
    void TearDown() override { AzzeraMotore(); }
    void Seleziona(int sensore, int standard = 1, bool cst = false) {
        Calcolatore.IndiceSensore = sensore;
        Calcolatore.Standard = standard;
        Calcolatore.ModoCST = cst;
    }
    // The sensor and the theoretical and measured temperatures that the
    // tolerance classes compare.
    void ImpostaMisura(int sensore, double teorica, double rilevata) {
        Calcolatore.IndiceSensore = sensore;
        Calcolatore.TemperaturaTeorica = teorica;
        Calcolatore.TemperaturaRilevata = rilevata;
    }
};

// The same, with the settings file in a fresh temporary folder of its own,
// removed afterwards: no test ever touches the program's real settings.
class ConIni : public ConFinestra {
  protected:
    std::filesystem::path cartella;
    void SetUp() override;
    void TearDown() override;
    std::filesystem::path FileIni() const { return cartella / "Velistra_TC_RTD.ini"; }
    // Writes the file as given, byte for byte.
    void Metti(const std::string& byte) const {
        std::ofstream(FileIni(), std::ios::binary | std::ios::trunc) << byte;
    }
};

} // namespace velistra::test
