/*
 * Reads and writes numbers as text. The user's decimal and grouping signs sit in two file-level
 * strings that only ImpostaSeparatori changes; the locale writers and parsers read them on every
 * call. Writing goes through Scomponi, which turns a double into at most 15 significant decimal
 * digits. ArrotondaCifre then rounds those digits, and Fisso lays them out as integer and fraction
 * digits; TestoGenerale and FormattaNumero build the text from the result. LeggiNumero reads the
 * leading number of a text leniently, and LeggiNumeroLocale first rewrites locale text into the
 * plain form it reads.
 */
#include "engine/numeri.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace velistra {

namespace {

// Shared with NormalizzaLocale, TestoNumeroLocale and FormattaNumero.
std::string decimaleUtente = ".";
std::string migliaiaUtente = ",";

bool Cifra(char c) {
    return c >= '0' && c <= '9';
}
bool Spazio(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A finite non-zero value as at most `cifre` significant decimal digits:
// value = 0.d1d2d3... x 10^(esponente + 1), trailing zeros removed.
struct Decimale {
    bool negativo = false;
    std::string cifre; // empty for zero
    int esponente = 0; // decimal exponent of the first digit
};

// With 15 digits, to_chars writes 125 as "1.25000000000000e+02": the digits become "125" and
// esponente 2. A zero keeps no digits, but signbit still marks -0.0 as negative, so callers test
// both fields before writing a minus sign.
Decimale Scomponi(double valore, int significative) {
    Decimale d;
    d.negativo = std::signbit(valore);
    if (valore == 0.0) return d;
    char buf[64];
    auto fine = std::to_chars(buf, buf + sizeof buf, std::fabs(valore),
                              std::chars_format::scientific, significative - 1)
                    .ptr;
    std::string testo(buf, fine);
    const auto e = testo.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (Cifra(testo[i])) d.cifre += testo[i];
    d.esponente = std::stoi(testo.substr(e + 1));
    while (!d.cifre.empty() && d.cifre.back() == '0')
        d.cifre.pop_back();
    return d;
}

// Rounds the digits so that `decimali` places remain after the point,
// halves away from zero.
void ArrotondaCifre(Decimale& d, int decimali) {
    // Counts the digits that survive. For 0.0456 (digits "456", esponente -2) with 2 decimals it
    // is 1: the dropped '5' rounds "4" up to "5", giving 0.05. For 0.0004 it is -1, and the value
    // becomes zero.
    const int tenute = d.esponente + 1 + decimali;
    if (tenute >= static_cast<int>(d.cifre.size())) return;
    if (tenute < 0) {
        d.cifre.clear();
        return;
    }
    const bool suPerEccesso = d.cifre[tenute] >= '5';
    d.cifre.resize(tenute);
    if (suPerEccesso) {
        // The carry runs back over nines. For 9.99 with 1 decimal, "99" becomes "00", then a
        // leading '1' and esponente 1 give "100". With trailing zeros dropped, that reads as 10.
        int i = tenute - 1;
        while (i >= 0 && d.cifre[i] == '9')
            d.cifre[i--] = '0';
        if (i >= 0) {
            ++d.cifre[i];
        } else {
            d.cifre.insert(d.cifre.begin(), '1');
            ++d.esponente;
        }
    }
    while (!d.cifre.empty() && d.cifre.back() == '0')
        d.cifre.pop_back();
}

// Integer and fraction digits of a decomposed value in fixed notation.
void Fisso(const Decimale& d, std::string& intera, std::string& frazione) {
    // With esponente 3, digits "15" give the integer "1500". With esponente -3, digits "125" give
    // the fraction "00125" and an empty integer part; the caller decides whether to write a
    // leading zero.
    intera.clear();
    frazione.clear();
    if (d.cifre.empty()) return;
    const int n = static_cast<int>(d.cifre.size());
    if (d.esponente >= 0) {
        for (int i = 0; i <= d.esponente; ++i)
            intera += i < n ? d.cifre[i] : '0';
        if (n > d.esponente + 1) frazione = d.cifre.substr(d.esponente + 1);
    } else {
        frazione.assign(-d.esponente - 1, '0');
        frazione += d.cifre;
    }
}

// A number's general text: 15 significant digits, fixed notation from 1E-4 up
// to below 1E15, else mantissa and exponent ("1.5E+20", "1E-05").
std::string TestoGenerale(double valore, const std::string& decimale, bool zeroIniziale,
                          bool spazioIniziale) {
    if (std::isnan(valore)) return "NaN";
    if (std::isinf(valore)) return valore < 0 ? "-Inf" : (spazioIniziale ? " Inf" : "Inf");
    const Decimale d = Scomponi(valore, 15);
    // -0.0 has no digits, so it is written as "0" with no minus sign.
    const bool negativo = d.negativo && !d.cifre.empty();
    std::string testo = negativo ? "-" : (spazioIniziale ? " " : "");
    if (d.cifre.empty()) return testo + "0";
    // 0.00001 has esponente -5, so it is written as "1E-05". The exponent always has at least two
    // digits.
    if (d.esponente >= 15 || d.esponente < -4) {
        testo += d.cifre.substr(0, 1);
        if (d.cifre.size() > 1) testo += decimale + d.cifre.substr(1);
        const int e = d.esponente;
        char esp[16];
        std::snprintf(esp, sizeof esp, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
        return testo + esp;
    }
    std::string intera, frazione;
    Fisso(d, intera, frazione);
    if (intera.empty() && zeroIniziale) intera.push_back('0');
    testo += intera;
    if (!frazione.empty()) testo += decimale + frazione;
    return testo;
}

} // namespace

// An empty separator is never recognised by NormalizzaLocale.
void ImpostaSeparatori(std::string decimale, std::string migliaia) {
    decimaleUtente = std::move(decimale);
    migliaiaUtente = std::move(migliaia);
}
const std::string& SeparatoreDecimale() {
    return decimaleUtente;
}
const std::string& SeparatoreMigliaia() {
    return migliaiaUtente;
}

// Takes a sign, then digits and at most one point, and stops at the first other character. "1.2.3"
// reads as 1.2, and text with no digit reads as 0. An exponent is kept only when digits follow the
// 'e', so "2.5e" reads as 2.5.
double LeggiNumero(std::string_view testo) {
    // Blanks are skipped wherever they stand: "1 2.5" reads as 12.5.
    std::string pulito;
    for (char c : testo)
        if (!Spazio(c)) pulito += c;

    std::size_t i = 0;
    bool negativo = false;
    if (i < pulito.size() && (pulito[i] == '+' || pulito[i] == '-')) negativo = pulito[i++] == '-';
    std::string numero;
    bool punto = false, cifre = false;
    for (; i < pulito.size(); ++i) {
        const char c = pulito[i];
        if (Cifra(c)) {
            numero += c;
            cifre = true;
        } else if (c == '.' && !punto) {
            numero += c;
            punto = true;
        } else {
            break;
        }
    }
    if (!cifre) return 0.0;
    if (i < pulito.size() && (pulito[i] == 'e' || pulito[i] == 'E')) {
        std::size_t j = i + 1;
        std::string esponente = "e";
        if (j < pulito.size() && (pulito[j] == '+' || pulito[j] == '-')) esponente += pulito[j++];
        const std::size_t inizioCifre = j;
        while (j < pulito.size() && Cifra(pulito[j]))
            esponente += pulito[j++];
        if (j > inizioCifre) numero += esponente;
    }

    double valore = 0.0;
    const auto [fine, errore] =
        std::from_chars(numero.data(), numero.data() + numero.size(), valore);
    (void)fine;
    if (errore == std::errc::result_out_of_range) {
        // Too large for a double gives infinity (callers treat it as an
        // overflow); too small gives 0. The place of the first significant
        // digit decides; the exponent is read with a ceiling, so that no
        // length of its digits can overflow the count.
        const std::string_view mantissa(numero.data(), std::min(numero.find('e'), numero.size()));
        const std::size_t primaNonZero = mantissa.find_first_of("123456789");
        if (primaNonZero != std::string_view::npos) {
            constexpr long long Tetto = 1'000'000'000;
            long long esponente = 0;
            bool esponenteNegativo = false;
            // Starts just past the 'e'.
            std::size_t j = mantissa.size() + 1;
            if (j < numero.size() && (numero[j] == '+' || numero[j] == '-'))
                esponenteNegativo = numero[j++] == '-';
            for (; j < numero.size(); ++j)
                esponente = std::min(esponente * 10 + (numero[j] - '0'), Tetto);
            const auto punto =
                static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
            // This is the decimal place of the first significant digit. For "12e400" there is no
            // point, so the point position is 2 and the result is 2 + 400 > 0, giving infinity.
            // For "0.0001e-400" it is 1 - 5 - 400, giving 0.
            const long long grandezza = punto - static_cast<long long>(primaNonZero) +
                                        (esponenteNegativo ? -esponente : esponente);
            valore = grandezza > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
    }
    return negativo ? -valore : valore;
}

std::string TestoNumero(double valore) {
    return TestoGenerale(valore, ".", false, true);
}

// Writes the user's decimal sign and a leading zero with no space, so 0.5 becomes "0.5" when '.'
// is in force.
std::string TestoNumeroLocale(double valore) {
    return TestoGenerale(valore, decimaleUtente, true, false);
}

// A '0' in the integer part of the format is one minimum integer digit. In the fraction, a '0' is
// a minimum decimal and a '0' or '#' is a maximum decimal; other characters count for nothing.
// With "0.0#", 3.14159 gives "3.14" and 0.004 gives "0.0". No grouping sign is ever written, and
// halves round away from zero here.
std::string FormattaNumero(double valore, std::string_view formato) {
    if (!std::isfinite(valore)) return TestoNumeroLocale(valore);

    const auto punto = formato.find('.');
    const std::string_view parteIntera = formato.substr(0, punto);
    const std::string_view parteFrazione =
        punto == std::string_view::npos ? std::string_view() : formato.substr(punto + 1);
    int minimoIntere = 0;
    for (char c : parteIntera)
        if (c == '0') ++minimoIntere;
    int minimoDecimali = 0, massimoDecimali = 0;
    for (char c : parteFrazione) {
        if (c == '0') ++minimoDecimali;
        if (c == '0' || c == '#') ++massimoDecimali;
    }

    Decimale d = Scomponi(valore, 15);
    ArrotondaCifre(d, massimoDecimali);
    std::string intera, frazione;
    Fisso(d, intera, frazione);
    if (static_cast<int>(intera.size()) < minimoIntere)
        intera.insert(0, minimoIntere - intera.size(), '0');
    if (static_cast<int>(frazione.size()) < minimoDecimali)
        frazione.append(minimoDecimali - frazione.size(), '0');

    // A value that rounds to zero is written without a minus sign.
    std::string testo = d.negativo && !d.cifre.empty() ? "-" : "";
    testo += intera;
    if (!frazione.empty()) testo += decimaleUtente + frazione;
    return testo;
}

double Arrotonda(double valore, int decimali) {
    if (!std::isfinite(valore)) return valore;
    // A negative decimali rounds to tens, hundreds and so on.
    const double scala = std::pow(10.0, decimali);
    const double scalato = valore * scala;
    // Beyond 2^52 every double is already a whole number at this scale.
    if (!std::isfinite(scalato) || std::fabs(scalato) >= 4503599627370496.0) return valore;
    // Arrotonda(0.125, 2) scales to 12.5, which rounds to 12 and gives 0.12.
    const double arrotondato = std::nearbyint(scalato) / scala; // ties to even
    // Also turns -0.0 into +0.0, so no "-0" is written later.
    return arrotondato == 0.0 ? 0.0 : arrotondato;
}

namespace {

// Strips surrounding blanks, sign, grouping signs and the decimal sign of the
// user's locale into the plain "-123.45" form; false when anything else is
// found.
bool NormalizzaLocale(std::string_view testo, std::string& numero) {
    std::size_t inizio = 0, fine = testo.size();
    while (inizio < fine && Spazio(testo[inizio]))
        ++inizio;
    while (fine > inizio && Spazio(testo[fine - 1]))
        --fine;
    std::string_view t = testo.substr(inizio, fine - inizio);

    numero.clear();
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        if (t[0] == '-') numero += '-';
        t.remove_prefix(1);
    }
    // Grouping signs are skipped anywhere before the decimal sign, even leading or repeated, and
    // rejected after it. When both signs are the same string, the decimal test wins, so the first
    // one is the decimal sign. A lone sign or empty text has no digits and fails.
    bool cifre = false, decimale = false;
    while (!t.empty()) {
        if (Cifra(t[0])) {
            numero += t[0];
            cifre = true;
            t.remove_prefix(1);
        } else if (!decimale && !decimaleUtente.empty() && t.starts_with(decimaleUtente)) {
            numero += '.';
            decimale = true;
            t.remove_prefix(decimaleUtente.size());
        } else if (!decimale && !migliaiaUtente.empty() && t.starts_with(migliaiaUtente)) {
            t.remove_prefix(migliaiaUtente.size());
        } else {
            return false;
        }
    }
    return cifre;
}

} // namespace

bool ENumericoLocale(std::string_view testo) {
    std::string numero;
    return NormalizzaLocale(testo, numero);
}

// Rejected text gives 0.0, the same as "0". ENumericoLocale tells the two apart.
double LeggiNumeroLocale(std::string_view testo) {
    std::string numero;
    if (!NormalizzaLocale(testo, numero)) return 0.0;
    return LeggiNumero(numero);
}

std::string_view Rifila(std::string_view testo) {
    // Only spaces are stripped, not tabs or line breaks.
    const auto inizio = testo.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return {};
    return testo.substr(inizio, testo.find_last_not_of(' ') - inizio + 1);
}

std::string Sostituisci(std::string testo, std::string_view da, std::string_view a) {
    if (da.empty()) return testo;
    // The search resumes after the text just inserted, so an inserted text that contains da is not
    // replaced again. Sostituisci("aa", "a", "aa") gives "aaaa".
    for (std::size_t pos = testo.find(da); pos != std::string::npos;
         pos = testo.find(da, pos + a.size()))
        testo.replace(pos, da.size(), a);
    return testo;
}

} // namespace velistra
