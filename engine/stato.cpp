#include "engine/stato.h"

namespace velistra {

StatoCalcolatore Calcolatore;

void AzzeraStato() {
    Calcolatore = StatoCalcolatore{};
}

void ImpostaPrecisione(bool aumentata) {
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
    Calcolatore.Standard = 1;      // ITS-90
    Calcolatore.UnitaGradi = 0;    // °C
    ImpostaPrecisione(false);
}

} // namespace velistra
