#pragma once
// Range limits of every sensor, checked before each conversion.

namespace velistra {

// Kind of range check.
enum TipoLimite : int { LimiteSegnale = 1, LimiteGradiC = 2, LimiteGradiF = 3 };

void ImpostaLimitiSegnale();
void ImpostaLimitiGradiC();
void ImpostaLimitiGradiF();
// True when the value lies in the range of the kind, bounds included; leaves
// the range used in LimiteMin and LimiteMax.
bool VerificaLimiti(double valore, int tipo);
// Forgets the limit pairs, as at program start.
void AzzeraLimiti();

} // namespace velistra
