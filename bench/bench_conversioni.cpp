// Speed of the two conversion drivers for every sensor over its range.
// For signal to temperature the counters report the evaluations of the
// reference function that the inverse search needed: the mean, the worst
// case, and the temperature at which the worst case occurs.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/catalogo.h"
#include "engine/finestra.h"
#include "engine/impostazioni.h"
#include "engine/limiti.h"
#include "engine/linearizzazioni.h"
#include "engine/numeri.h"
#include "engine/ricerca.h"
#include "engine/stato.h"

namespace {

using namespace velistra;

class FinestraBench : public Finestra {
  public:
    std::string display;
    std::string TestoDisplay() const override { return display; }
    std::string DidascaliaSensore(int i) const override {
        return std::string(Catalogo[i].didascalia);
    }
    void AggiungiStorico(const std::string&) override {}
    int MostraMessaggio(const std::string&, Stile, const std::string&) override {
        return Risposta::Ok;
    }
};

FinestraBench finestra;
constexpr int Punti = 200;

void Prepara(int sensore) {
    StatoIniziale();
    Calcolatore.IndiceSensore = sensore;
    // L and U exist under IPTS-68 only.
    Calcolatore.Standard = (sensore == TcL || sensore == TcU) ? 0 : 1;
    RegistraFinestra(&finestra);
}

// Evenly spaced temperatures over the sensor's range, as display texts.
std::vector<std::string> Temperature(int sensore) {
    Prepara(sensore);
    VerificaLimiti(0, LimiteGradiC);
    const double min = Calcolatore.LimiteMin, max = Calcolatore.LimiteMax;
    std::vector<std::string> testi;
    for (int i = 0; i < Punti; ++i)
        testi.push_back(TestoNumero(min + (max - min) * i / (Punti - 1)));
    return testi;
}

void Segnale(benchmark::State& stato, int sensore) {
    const auto testi = Temperature(sensore);
    std::size_t i = 0;
    for (auto _ : stato) {
        finestra.display = testi[i++ % testi.size()];
        benchmark::DoNotOptimize(CalcolaSegnale());
    }
}

void Temperatura(benchmark::State& stato, int sensore) {
    // The signals of the range's temperatures, as the display would hold them.
    std::vector<std::string> segnali;
    for (const auto& t : Temperature(sensore)) {
        finestra.display = t;
        const double v = CalcolaSegnale();
        if (v != FuoriCampo) segnali.push_back(TestoNumero(v));
    }
    if (segnali.empty()) {
        stato.SkipWithError("no conversion for this sensor");
        return;
    }
    long peggiore = 0, totale = 0, conteggio = 0;
    double tPeggiore = 0;
    std::size_t i = 0;
    for (auto _ : stato) {
        finestra.display = segnali[i++ % segnali.size()];
        const double t = CalcolaTemperatura();
        benchmark::DoNotOptimize(t);
        const long n = ValutazioniUltimaRicerca();
        totale += n;
        ++conteggio;
        if (n > peggiore) {
            peggiore = n;
            tPeggiore = t;
        }
    }
    // The thermistor equations are inverted in closed form: no search.
    if (sensore == Ntc || sensore == Kty) return;
    stato.counters["valutazioni_medie"] = conteggio ? double(totale) / conteggio : 0;
    stato.counters["valutazioni_max"] = double(peggiore);
    stato.counters["t_peggiore"] = tPeggiore;
}

void ParametriTermistori() {
    // The thermistors read their parameters from the settings file.
    const auto cartella = std::filesystem::temp_directory_path() / "velistra_bench";
    std::filesystem::create_directories(cartella);
    ImpostaPercorsoIni((cartella / "Velistra_TC_RTD.ini").string());
    ScriviIni("NTC", "R0", "10000");
    ScriviIni("NTC", "B", "3435");
    ScriviIni("KTY", "R0", "2000");
    ScriviIni("KTY", "a", "0.00788");
    ScriviIni("KTY", "b", "0.00001937");
}

} // namespace

int main(int argc, char** argv) {
    ParametriTermistori();
    for (int s = 0; s < NumeroSensori; ++s) {
        const std::string nome(Catalogo[s].codice);
        benchmark::RegisterBenchmark(("CalcolaSegnale/" + nome).c_str(), Segnale, s);
        benchmark::RegisterBenchmark(("CalcolaTemperatura/" + nome).c_str(), Temperatura, s);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
