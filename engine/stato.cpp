/*
 * Owns the one calculator state and the calls that zero it, give it its start-up values, tell
 * which set of conversions is in force, and switch the display patterns and rounding of
 * temperatures and signals between single and increased precision.
 */
#include "engine/stato.h"

namespace velistra {

StatoCalcolatore Calcolatore;

void AzzeraStato() {
    Calcolatore = StatoCalcolatore{};
}

StatoConversione StatoInVigore() {
    if (Calcolatore.Standard == StandardIpts68) return StatoConversione::Ipts68;
    // ModoCST counts only when Standard is not StandardIpts68; any other Standard value gives
    // ITS-90 or the custom sets.
    return Calcolatore.ModoCST ? StatoConversione::Custom : StatoConversione::Its90;
}

void ImpostaPrecisione(bool aumentata) {
    Calcolatore.PrecisioneAumentata = aumentata;
    if (aumentata) {
        Calcolatore.FormatoGradi = "####0.0#####";
        Calcolatore.DecimaliGradi = 6;
        Calcolatore.FormatoMv = "####0.0########";
        Calcolatore.DecimaliMv = 9;
    } else {
        Calcolatore.FormatoGradi = "####0.0##";
        Calcolatore.DecimaliGradi = 3;
        Calcolatore.FormatoMv = "####0.0#####";
        Calcolatore.DecimaliMv = 6;
    }
}

void StatoIniziale() {
    AzzeraStato();
    Calcolatore.IndiceSensore = 3; // thermocouple K
    Calcolatore.Standard = StandardIts90;
    Calcolatore.UnitaGradi = UnitaCelsius;
    ImpostaPrecisione(false);
}

} // namespace velistra
