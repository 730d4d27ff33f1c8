#include "engine/termoresistenze.h"

#include <array>
#include <cmath>

#include "engine/catalogo.h"
#include "engine/cst.h"
#include "engine/polinomio.h"
#include "engine/stato.h"

namespace velistra {

namespace {

struct CostantiCvd {
    double a, b, c;
};

// Callendar-Van Dusen constants of platinum thermometers: the IPTS-68 set
// and the ITS-90 set of IEC/EN 60751.
constexpr CostantiCvd Ipts68{3.90802e-3, -5.80195e-7, -4.2735e-12};
constexpr CostantiCvd Its90{3.9083e-3, -5.775e-7, -4.183e-12};

// R = R0 (1 + A t + B t^2 + C (t - 100) t^3), the C term below 0 °C only.
double CallendarVanDusen(double t, double r0, double a, double b, double c) {
    double somma = a * t + b * std::pow(t, 2);
    if (t < 0) somma += c * std::pow(t, 3) * (t - 100);
    return Finito((somma + 1) * r0);
}

// Ni100 after DIN 43760: R = R0 (1 + A t + B t^2 + C t^4 + F t^6), one
// equation over the whole range, with A = 5.485e-3 and the sixth-power term.
// The A = 5.845e-3 that circulates has two digits swapped and, without F,
// makes a real Ni100 read about 5 °C low at 100 °C.
constexpr double R0Ni100 = 100.0;
constexpr std::array<double, 7> CoefficientiNi100{0.0,       5.485e-3, 6.65e-6, 0.0,
                                                  2.805e-11, 0.0,      -2e-17};

double Nichel(double t) {
    return Finito((SommaPotenze(CoefficientiNi100, t) + 1) * R0Ni100);
}

} // namespace

double Ipts68_Pt(double t, double r0) {
    return CallendarVanDusen(t, r0, Ipts68.a, Ipts68.b, Ipts68.c);
}

double Its90_Pt(double t, double r0) {
    return CallendarVanDusen(t, r0, Its90.a, Its90.b, Its90.c);
}

double Cst_Rtd(double t) {
    const int i = Calcolatore.IndiceSensore;
    if (i == Pt100 || i == Pt1000) {
        const CoefficientiCST& set = DatiCST(i);
        return CallendarVanDusen(t, set.r0, set.a, set.b, set.c);
    }
    if (i == Ni100) return Nichel(t);
    return FuoriCampo;
}

} // namespace velistra
