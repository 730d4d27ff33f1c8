/*
 * Keeps one registered window pointer and forwards each engine request to it, answering with
 * defaults when none is registered.
 */
#include "engine/finestra.h"

#include "engine/catalogo.h"

namespace velistra {

namespace {
// Not owned here; registering nullptr clears it.
Finestra* registrata = nullptr;
}

void RegistraFinestra(Finestra* finestra) {
    registrata = finestra;
}
Finestra* FinestraRegistrata() {
    return registrata;
}

std::string TestoDisplay() {
    return registrata ? registrata->TestoDisplay() : std::string();
}

std::string DidascaliaSensore(int indice) {
    if (registrata) return registrata->DidascaliaSensore(indice);
    // Without a window the catalogue's caption is used, e.g. index 12 gives "W"; outside 0..19 the
    // text is empty.
    return SensoreValido(indice) ? std::string(Catalogo[indice].didascalia) : std::string();
}

void AggiungiStorico(const std::string& riga) {
    if (registrata) registrata->AggiungiStorico(riga);
}

int MostraMessaggio(const std::string& testo, Stile stile, const std::string& titolo) {
    return registrata ? registrata->MostraMessaggio(testo, stile, titolo) : Risposta::Ok;
}

} // namespace velistra
