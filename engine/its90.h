#pragma once
// ITS-90 thermocouple reference functions: t in °C, EMF in µV,
// reference junction at 0 °C. No range is enforced.

#include <cmath>
#include <limits>
#include <span>

#include "engine/catalogo.h"
#include "engine/polinomio.h"

namespace velistra {

double Its90_TcB(double t);
double Its90_TcE(double t);
double Its90_TcJ(double t);
double Its90_TcK(double t);
double Its90_TcN(double t);
double Its90_TcNi(double t);  // type M
double Its90_TcPl2(double t); // type P
double Its90_TcR(double t);
double Its90_TcS(double t);
double Its90_TcT(double t);
double Its90_TcW(double t);  // type G
double Its90_TcW3(double t); // type D
double Its90_TcW5(double t); // type C

// One range of a reference function made of several polynomials (the IPTS-68
// functions use it too). The ranges are listed from the lowest up; a range holds
// t below its breakpoint, and at the breakpoint itself when `incluso`. The
// last range holds every t above the others, so nothing is ever out of range.
struct TrattoTc {
    double limite;             // breakpoint above this range (unused for the last)
    bool incluso;              // t == limite belongs to this range
    std::span<const double> c; // coefficients in rising order
    double centro = 0.0;       // the polynomial's variable is (t - centro) / scala
    double scala = 1.0;
};

// Breakpoint written for the last range, which has none.
inline constexpr double UltimoTratto = std::numeric_limits<double>::infinity();

// Sum of powers of the range that holds t.
constexpr double SommaTratti(std::span<const TrattoTc> tratti, double t) {
    const TrattoTc* scelto = &tratti.back();
    for (const TrattoTc& tratto : tratti.first(tratti.size() - 1)) {
        if (t < tratto.limite || (tratto.incluso && t == tratto.limite)) {
            scelto = &tratto;
            break;
        }
    }
    return SommaPotenze(scelto->c, (t - scelto->centro) / scelto->scala);
}

// An EMF that overflowed or came from a non-finite t cannot be shown: FuoriCampo.
inline double EmfMicroVolt(double e) {
    return std::isfinite(e) ? e : FuoriCampo;
}
// The same for a set kept for E in mV.
inline double EmfMilliVolt(double e) {
    return EmfMicroVolt(e * 1000.0);
}

} // namespace velistra
