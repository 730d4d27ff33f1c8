/*
 * Puts every engine subsystem back to its start-up state by calling each one's reset in turn.
 */
#include "engine/contesto.h"

#include "engine/cst.h"
#include "engine/finestra.h"
#include "engine/impostazioni.h"
#include "engine/limiti.h"
#include "engine/numeri.h"
#include "engine/ricerca.h"
#include "engine/stato.h"
#include "engine/termistori.h"

namespace velistra {

void AzzeraMotore() {
    AzzeraStato();
    AzzeraLimiti();
    AzzeraParametriTermistori();
    AzzeraCST();
    ImpostaSeparatori(".", ",");
    ImpostaPercorsoIni("");
    AzzeraValutazioni();
    // With no window, engine messages answer OK and history lines are dropped.
    RegistraFinestra(nullptr);
}

} // namespace velistra
