/*
 * Writes a double without an exponent. Zero, non-finite and out-of-range values fall back to the
 * exponential text. Any other value is printed in scientific form with 15 significant digits,
 * split into its digits and exponent, and rebuilt as a plain decimal.
 */
#include "app/numero_piano.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/numeri.h"

namespace velistra {

QString TestoNumeroPiano(double valore) {
    const QString esponenziale = QString::fromStdString(std::string(Rifila(TestoNumero(valore))));
    // -0.0 compares equal to 0.0, so it also leaves here.
    if (!std::isfinite(valore) || valore == 0.0) return esponenziale;

    // The value to 15 significant digits: d.dddddddddddddde±x.
    char buf[64];
    // The magnitude is printed, so the sign is added once at the end; 14 digits after the point
    // give 15 significant ones.
    const auto fine =
        std::to_chars(buf, buf + sizeof buf, std::fabs(valore), std::chars_format::scientific, 14)
            .ptr;
    const std::string testo(buf, fine);
    const auto e = testo.find('e');
    std::string cifre;
    for (std::size_t i = 0; i < e; ++i)
        if (testo[i] != '.') cifre += testo[i];
    while (cifre.size() > 1 && cifre.back() == '0')
        cifre.pop_back();
    const int esponente = std::stoi(testo.substr(e + 1));

    // The exponent may run from -15 to 14; 15 is accepted only for exactly 1E15, which gives
    // "1000000000000000".
    const bool inCampo = (esponente >= -15 && esponente < 15) || (esponente == 15 && cifre == "1");
    if (!inCampo) return esponenziale;

    std::string intera, frazione;
    const int n = static_cast<int>(cifre.size());
    // For 123.45 the digits are "12345" with exponent 2, giving "123" and "45"; for 1.5E3 the
    // integer part is padded to "1500".
    if (esponente >= 0) {
        for (int i = 0; i <= esponente; ++i)
            intera += i < n ? cifre[static_cast<std::size_t>(i)] : '0';
        if (n > esponente + 1) frazione = cifre.substr(static_cast<std::size_t>(esponente + 1));
    } else {
        // For 0.00001 the digits are "1" with exponent -5, giving four zeros then "1", so the text
        // is ".00001" with no leading 0.
        frazione.assign(static_cast<std::size_t>(-esponente - 1), '0');
        frazione += cifre;
    }
    std::string risultato = std::signbit(valore) ? "-" : "";
    risultato += intera;
    if (!frazione.empty()) risultato += "." + frazione;
    return QString::fromStdString(risultato);
}

} // namespace velistra
