#pragma once
// Every number the calculator reads from text or writes as text goes
// through one of these conversions; which one decides the decimal sign.

#include <string>
#include <string_view>

namespace velistra {

// The user's decimal and grouping signs; the window fills them from the
// system locale at start, tests set them. Default "." and ",".
void ImpostaSeparatori(std::string decimale, std::string migliaia);
const std::string& SeparatoreDecimale();
const std::string& SeparatoreMigliaia();

// Reads a number whatever the user's locale: blanks anywhere are skipped, then
// a sign, digits with "." as decimal sign and an exponent ("E-5") are read up
// to the first character that does not fit; no digits give 0; a number too
// large for a double gives infinity, one too small 0.
double LeggiNumero(std::string_view testo);
// Plain text: "." as decimal sign, up to 15 significant digits, no 0 before
// the point of a fraction, a leading blank before a non-negative number.
std::string TestoNumero(double valore);
// Locale text: the user's decimal sign, 0 before the point of a fraction.
std::string TestoNumeroLocale(double valore);
// Pattern text ("####0.0##", "00" ...): halves away from zero, the user's
// decimal sign, no grouping.
std::string FormattaNumero(double valore, std::string_view formato);
// Rounds to that many decimal places, halves to the even neighbour.
double Arrotonda(double valore, int decimali);
// Tests for and reads a number written in the user's locale.
bool ENumericoLocale(std::string_view testo);
double LeggiNumeroLocale(std::string_view testo);
// The text without the spaces at either end; tabs and line breaks stay.
std::string_view Rifila(std::string_view testo);
// Replaces every occurrence of one text by another.
std::string Sostituisci(std::string testo, std::string_view da, std::string_view a);

} // namespace velistra
