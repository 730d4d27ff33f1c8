#pragma once
// Sum of powers in rising order, the form every coefficient set of the
// calculator is evaluated in (not nested: the sets were fitted that way), and
// the functions made of several such polynomials, one for each range of t.

#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

#include "engine/catalogo.h"

namespace velistra {

// c0 + c1*x + c2*x^2 + ... ; the powers are built by repeated products.
constexpr double SommaPotenze(std::span<const double> c, double x) {
    double somma = 0.0;
    double potenza = 1.0;
    for (double coefficiente : c) {
        somma += coefficiente * potenza;
        potenza *= x;
    }
    return somma;
}

// The breakpoint that ends a range: t below it, or at it when `inclusa`,
// belongs to the range.
struct Soglia {
    double valore;
    bool inclusa;
};

// Breakpoint written for the last range, which has none.
inline constexpr Soglia UltimoTratto{std::numeric_limits<double>::infinity(), false};

constexpr bool Sotto(double t, Soglia s) {
    return t < s.valore || (s.inclusa && t == s.valore);
}

// One range of a function made of several polynomials.
struct TrattoTc {
    Soglia fine;               // breakpoint above this range (unused for the last)
    std::span<const double> c; // coefficients in rising order
    double centro = 0.0;       // the polynomial's variable is (t - centro) / scala
    double scala = 1.0;
};

constexpr bool Sotto(double t, const TrattoTc& tratto) {
    return Sotto(t, tratto.fine);
}

// Index of the range that holds t: the first of `fini` (breakpoints, or the
// ranges they end, listed from the lowest up) that t is below, else
// fini.size(). Given every range but the last, the last holds every t above
// the others (and a NaN), so nothing is ever out of range.
template <class Fine> constexpr std::size_t IndiceTratto(std::span<const Fine> fini, double t) {
    std::size_t i = 0;
    while (i < fini.size() && !Sotto(t, fini[i]))
        ++i;
    return i;
}

// Sum of powers of the range that holds t.
constexpr double SommaTratti(std::span<const TrattoTc> tratti, double t) {
    const TrattoTc& scelto = tratti[IndiceTratto(tratti.first(tratti.size() - 1), t)];
    return SommaPotenze(scelto.c, (t - scelto.centro) / scelto.scala);
}

// An EMF that overflowed or came from a non-finite t cannot be shown: FuoriCampo.
inline double EmfMicroVolt(double e) {
    return Finito(e);
}
// The same for a set kept for E in mV.
inline double EmfMilliVolt(double e) {
    return Finito(e * 1000.0);
}

} // namespace velistra
