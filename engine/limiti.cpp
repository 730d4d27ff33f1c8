#include "engine/limiti.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/catalogo.h"
#include "engine/stato.h"

namespace velistra {

namespace {

// Signal ranges (mV for thermocouples, Ohm for the others) under IPTS-68 and
// ITS-90; the custom sets use the ITS-90 column. L and U have no ITS-90 row.
struct RigaSegnale {
    Intervallo ipts68;
    std::optional<Intervallo> its90;
};

constexpr std::array<RigaSegnale, NumeroSensori> TabellaSegnale{{
    {{0.00227, 13.8135}, Intervallo{0.00227, 13.82027}},    // B
    {{-9.83503, 76.35751}, Intervallo{-9.83496, 76.37282}}, // E
    {{-8.09561, 69.536}, Intervallo{-8.09538, 69.55317}},   // J
    {{-6.45782, 54.8069}, Intervallo{-6.45774, 54.81856}},  // K
    {{-8.45, 72.36}, std::nullopt},                         // L
    {{-8.0423, 51.44571}, Intervallo{-4.34514, 51.30454}},  // N
    {{-1.74, 74.08}, Intervallo{-1.74, 74.1}},              // M
    {{-2.6, 55.39}, Intervallo{-2.6, 55.4}},                // P
    {{-0.22644, 21.10817}, Intervallo{-0.22647, 21.10147}}, // R
    {{-0.23569, 18.69815}, Intervallo{-0.23556, 18.69251}}, // S
    {{-6.25759, 20.86919}, Intervallo{-6.25751, 20.87197}}, // T
    {{-8.68, 20.99}, std::nullopt},                         // U
    {{-0.01, 38.56}, Intervallo{-0.01, 38.56}},             // W (G)
    {{-0.1, 39.5}, Intervallo{-0.1, 39.5}},                 // W3 (D)
    {{-0.14, 37.06}, Intervallo{-0.14, 37.06}},             // W5 (C)
    {{18.52, 391.0}, Intervallo{18.52, 391.0}},             // PT100
    {{184.93, 3902.62}, Intervallo{185.2, 3904.81}},        // PT1000
    {{69.520, 223.153}, Intervallo{52.078, 240.660}},       // Ni100 (DIN 43760)
    {{0, 900000}, Intervallo{0, 900000}},                   // NTC
    {{0, 900000}, Intervallo{0, 900000}},                   // KTY
}};

// Temperature ranges in °C and °F. Every °F limit is the °C limit converted,
// except the upper limit of R and S (3214 °F, not 3214.4).
// clang-format off
constexpr std::array<Intervallo, NumeroSensori> TabellaGradiC{{
    {50, 1820}, {-270, 1000}, {-210, 1200}, {-270, 1370}, {-210, 1200},
    {-270, 1410}, {-50, 1410}, {-100, 1400}, {-50, 1768}, {-50, 1768},
    {-270, 400}, {-270, 400}, {-5, 2315}, {-10, 2315}, {-10, 2315},
    {-200, 850}, {-200, 850}, {-100, 200}, {-100, 500}, {-100, 500},
}};
constexpr std::array<Intervallo, NumeroSensori> TabellaGradiF{{
    {122, 3308}, {-454, 1832}, {-346, 2192}, {-454, 2498}, {-346, 2192},
    {-454, 2570}, {-58, 2570}, {-148, 2552}, {-58, 3214}, {-58, 3214},
    {-454, 752}, {-454, 752}, {23, 4199}, {14, 4199}, {14, 4199},
    {-328, 1562}, {-328, 1562}, {-148, 392}, {-148, 932}, {-148, 932},
}};
// clang-format on

// The pairs keep their previous values when the sensor has no row.
Intervallo Segnale{0, 0};
Intervallo GradiC{0, 0};
Intervallo GradiF{0, 0};

} // namespace

std::optional<Intervallo> CampoSegnale() {
    const int i = Calcolatore.IndiceSensore;
    if (!SensoreValido(i)) return std::nullopt;
    const RigaSegnale& riga = TabellaSegnale[i];
    if (StatoInVigore() == StatoConversione::Ipts68) return riga.ipts68;
    return riga.its90;
}

std::optional<Intervallo> CampoGradiC() {
    if (!SensoreValido(Calcolatore.IndiceSensore)) return std::nullopt;
    return TabellaGradiC[Calcolatore.IndiceSensore];
}

double UnitaUltimaCifra(double limite) {
    // The limits carry a handful of decimals at most: the first power of ten
    // that makes the limit a whole number, to the rounding of doubles, gives
    // their count.
    constexpr int MassimoDecimali = 9;
    int decimali = 1;
    for (; decimali < MassimoDecimali; ++decimali) {
        const double scalato = limite * std::pow(10.0, decimali);
        if (std::fabs(scalato - std::round(scalato)) <= 1e-6) break;
    }
    return std::pow(10.0, -decimali);
}

void ImpostaLimitiSegnale() {
    if (const std::optional<Intervallo> campo = CampoSegnale()) Segnale = *campo;
}

void ImpostaLimitiGradiC() {
    if (const std::optional<Intervallo> campo = CampoGradiC()) GradiC = *campo;
}

void ImpostaLimitiGradiF() {
    if (SensoreValido(Calcolatore.IndiceSensore)) GradiF = TabellaGradiF[Calcolatore.IndiceSensore];
}

EsitoLimiti ControllaLimiti(double valore, int tipo) {
    const Intervallo* usato = nullptr;
    switch (tipo) {
    case LimiteSegnale:
        ImpostaLimitiSegnale();
        usato = &Segnale;
        break;
    case LimiteGradiC:
        ImpostaLimitiGradiC();
        usato = &GradiC;
        break;
    case LimiteGradiF:
        ImpostaLimitiGradiF();
        usato = &GradiF;
        break;
    default:
        break; // the previous check's limits stay in force
    }
    if (usato) {
        Calcolatore.LimiteMin = usato->min;
        Calcolatore.LimiteMax = usato->max;
    }
    // Written as a test of inclusion so that a value that is no number fails.
    const bool ammesso = valore >= Calcolatore.LimiteMin && valore <= Calcolatore.LimiteMax;
    return {ammesso, Calcolatore.LimiteMin, Calcolatore.LimiteMax};
}

bool VerificaLimiti(double valore, int tipo) {
    return ControllaLimiti(valore, tipo).ammesso;
}

void AzzeraLimiti() {
    Segnale = GradiC = GradiF = {0, 0};
}

} // namespace velistra
