#pragma once
// Number text without an exponent, for the sign key: a digit typed after the
// sign must extend the number, not an exponent.

#include <QString>

namespace velistra {

// "." as decimal sign, up to 15 significant digits, no 0 before the point of
// a fraction, no leading blank (0.00001 gives ".00001", -0.5 gives "-.5").
// Magnitudes from 1E-15 to 1E15 are written out in full; beyond them the text
// keeps the mantissa-and-exponent form of the plain number text.
QString TestoNumeroPiano(double valore);

} // namespace velistra
