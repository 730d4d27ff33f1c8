#pragma once
// Checks shared by the tests of the thermocouple reference functions: tables
// of reference values, steps at the breakpoints, the rise over each sensor's
// range and the answer to non-finite temperatures.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "engine/catalogo.h"
#include "engine/limiti.h"
#include "engine/stato.h"
#include "finestra_finta.h"

namespace velistra::test {

using FunzioneTc = double (*)(double);

struct Punto {
    double t; // °C
    double e; // µV, rounded to 0.001
};

struct Riferimento {
    const char* tipo;
    FunzioneTc f;
    int sensore;
    std::vector<Punto> punti;
};

// Every point of every function to its 0.001 µV.
inline void VerificaRiferimenti(const std::vector<Riferimento>& riferimenti) {
    for (const Riferimento& r : riferimenti) {
        for (const Punto& p : r.punti) {
            SCOPED_TRACE(testing::Message() << r.tipo << " at " << p.t << " °C");
            EXPECT_NEAR(r.f(p.t), p.e, 0.0005);
        }
    }
}

// Which polynomial holds at a breakpoint: the step from the value just below
// to the value just above, where the breakpoint itself lies on the side its
// comparison gives it (t ≤ b below, t < b above).
struct Salto {
    const char* tipo;
    FunzioneTc f;
    double b;
    bool inclusoSotto;
    double salto; // µV
    double tolleranza;
};

inline void VerificaSalti(std::span<const Salto> salti) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const Salto& s : salti) {
        SCOPED_TRACE(testing::Message() << s.tipo << " at " << s.b << " °C");
        const double sotto = s.inclusoSotto ? s.b : std::nextafter(s.b, -inf);
        const double sopra = s.inclusoSotto ? std::nextafter(s.b, inf) : s.b;
        EXPECT_NEAR(s.f(sopra) - s.f(sotto), s.salto, s.tolleranza);
    }
}

// The inverse search needs every function to rise over its sensor's range as
// the range check gives it.
class SensoriTc : public ConFinestra {
  protected:
    // Walks r's function over its sensor's range under `standard` at 0.01 °C
    // and gives the temperatures (the first five) where it fails to rise.
    void Discese(const Riferimento& r, int standard, std::vector<double>& discese) {
        Seleziona(r.sensore, standard);
        VerificaLimiti(0.0, LimiteGradiC);
        const double lo = Calcolatore.LimiteMin;
        const double hi = Calcolatore.LimiteMax;
        ASSERT_LT(lo, hi);
        const long passi = std::lround((hi - lo) / 0.01);
        double prima = r.f(lo);
        discese.clear();
        for (long i = 1; i <= passi; ++i) {
            const double t = lo + (hi - lo) * static_cast<double>(i) / static_cast<double>(passi);
            const double e = r.f(t);
            if (!(e > prima) && discese.size() < 5) discese.push_back(t);
            prima = e;
        }
    }
};

// A temperature that is no number, or so large that the polynomial
// overflows, gives FuoriCampo instead of a non-finite EMF.
inline void VerificaNonFiniti(const std::vector<Riferimento>& riferimenti) {
    for (const Riferimento& r : riferimenti) {
        SCOPED_TRACE(r.tipo);
        EXPECT_EQ(r.f(std::numeric_limits<double>::quiet_NaN()), FuoriCampo);
        EXPECT_EQ(r.f(1e200), FuoriCampo);
        EXPECT_EQ(r.f(-1e200), FuoriCampo);
    }
}

} // namespace velistra::test
