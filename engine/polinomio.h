#pragma once
// Sum of powers in rising order, the form every coefficient set of the
// calculator is evaluated in (not nested: the sets were fitted that way).

#include <span>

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

} // namespace velistra
