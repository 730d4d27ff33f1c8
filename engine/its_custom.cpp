#include "engine/its_custom.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "engine/catalogo.h"
#include "engine/cst.h"
#include "engine/polinomio.h"

namespace velistra {

namespace {

// A custom function splits the temperature axis at the breakpoints of the
// ITS-90 function of its type (IEC 60584-1 for the lettered types), with the
// same tie-breaks; the last series covers everything above the last breakpoint.
struct FunzioneCustom {
    TipoSensore sensore;
    std::size_t numeroSoglie;
    std::array<Soglia, MassimoSerie - 1> soglie;
    double scala; // 1 for series in µV, 1000 for series in mV

    std::span<const Soglia> Soglie() const { return std::span(soglie).first(numeroSoglie); }
};

constexpr bool Inclusa = true;
constexpr bool Esclusa = false;
constexpr double Microvolt = 1.0;
constexpr double Millivolt = 1000.0;

constexpr FunzioneCustom FunzioneJ{TcJ, 1, {{{760, Esclusa}}}, Microvolt};
constexpr FunzioneCustom FunzioneB{TcB, 1, {{{630.6, Inclusa}}}, Microvolt};
constexpr FunzioneCustom FunzioneE{TcE, 1, {{{0, Esclusa}}}, Microvolt};
constexpr FunzioneCustom FunzioneK{TcK, 1, {{{0, Esclusa}}}, Microvolt};
constexpr FunzioneCustom FunzioneN{TcN, 1, {{{0, Esclusa}}}, Microvolt};
constexpr FunzioneCustom FunzioneNi{TcNi, 1, {{{370.8, Esclusa}}}, Millivolt};
// Type P: the custom series are taken in µV, unlike its reference set.
constexpr FunzioneCustom FunzionePl2{TcPl2, 1, {{{747, Esclusa}}}, Microvolt};
constexpr FunzioneCustom FunzioneR{TcR, 2, {{{1064.2, Esclusa}, {1664.5, Esclusa}}}, Microvolt};
constexpr FunzioneCustom FunzioneS{TcS, 2, {{{1064.2, Esclusa}, {1664.5, Esclusa}}}, Microvolt};
constexpr FunzioneCustom FunzioneT{TcT, 1, {{{0, Inclusa}}}, Microvolt};
constexpr FunzioneCustom FunzioneW{TcW, 1, {{{630.6, Esclusa}}}, Millivolt};
constexpr FunzioneCustom FunzioneW3{TcW3, 1, {{{783, Inclusa}}}, Millivolt};
constexpr FunzioneCustom FunzioneW5{TcW5, 1, {{{630.6, Esclusa}}}, Millivolt};

// Centre of the Gaussian term that the type K function adds above 0 °C
// (IEC 60584-1).
constexpr double CentroEsponenzialeK = 126.9686;

// EMF in µV by the series that covers t, or FuoriCampo where that series is
// switched off.
double Valuta(const FunzioneCustom& f, double t) {
    const CoefficientiCST& set = DatiCST(f.sensore);
    const std::size_t serie = IndiceTratto(f.Soglie(), t);
    if (!set.serie[serie].attiva) return FuoriCampo;

    double v = SommaPotenze(set.serie[serie].Valori(), t);
    // An amplitude of 0 means no exponential term at all, whatever the
    // factor (an exponential that overflows must not spoil the series).
    if (f.sensore == TcK && serie == 1 && set.k00 != 0) {
        const double d = t - CentroEsponenzialeK;
        v += set.k00 * std::exp(set.k01 * (d * d));
    }
    // A sum that is itself the no-result value stays unscaled.
    return v == FuoriCampo ? v : EmfMicroVolt(v * f.scala);
}

} // namespace

double Cst_TcB(double t) {
    return Valuta(FunzioneB, t);
}
double Cst_TcE(double t) {
    return Valuta(FunzioneE, t);
}
double Cst_TcJ(double t) {
    return Valuta(FunzioneJ, t);
}
double Cst_TcK(double t) {
    return Valuta(FunzioneK, t);
}
double Cst_TcN(double t) {
    return Valuta(FunzioneN, t);
}
double Cst_TcNi(double t) {
    return Valuta(FunzioneNi, t);
}
double Cst_TcPl2(double t) {
    return Valuta(FunzionePl2, t);
}
double Cst_TcR(double t) {
    return Valuta(FunzioneR, t);
}
double Cst_TcS(double t) {
    return Valuta(FunzioneS, t);
}
double Cst_TcT(double t) {
    return Valuta(FunzioneT, t);
}
double Cst_TcW(double t) {
    return Valuta(FunzioneW, t);
}
double Cst_TcW3(double t) {
    return Valuta(FunzioneW3, t);
}
double Cst_TcW5(double t) {
    return Valuta(FunzioneW5, t);
}

} // namespace velistra
