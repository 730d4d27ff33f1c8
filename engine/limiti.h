#pragma once
// Range limits of every sensor, checked before each conversion.

#include <optional>

namespace velistra {

// Kind of range check.
enum TipoLimite : int { LimiteSegnale = 1, LimiteGradiC = 2, LimiteGradiF = 3 };

void ImpostaLimitiSegnale();
void ImpostaLimitiGradiC();
void ImpostaLimitiGradiF();
// Outcome of a range check: whether the value lies in the range, bounds
// included, and the range used.
struct EsitoLimiti {
    bool ammesso;
    double minimo;
    double massimo;
};

// Checks the value against the range of the kind for the selected sensor and
// leaves the range used in LimiteMin and LimiteMax. Each kind remembers the
// range it last used, which stays in force for a sensor without a range of
// that kind; an unknown kind uses the range of the previous check.
EsitoLimiti ControllaLimiti(double valore, int tipo);
// The same, giving only whether the value is admitted.
bool VerificaLimiti(double valore, int tipo);
// Forgets the limit pairs, as at program start.
void AzzeraLimiti();

// A range, bounds included.
struct Intervallo {
    double min, max;
};

// The signal range (mV or Ohm) of the selected sensor under the conversions
// in force, and its range in °C, as the checks state them; nothing where the
// sensor has none (no sensor; L and U outside IPTS-68). Neither touches the
// limits of the last check.
std::optional<Intervallo> CampoSegnale();
std::optional<Intervallo> CampoGradiC();

// One unit of the last decimal digit of a limit as the range message writes
// it, with at least one decimal: 1e-5 for -9.83496, 0.1 for 391.0 and for 0.
double UnitaUltimaCifra(double limite);

} // namespace velistra
