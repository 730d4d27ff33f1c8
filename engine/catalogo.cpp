/*
 * Maps a sensor index to its settings code, its alloy text and a history line, taking
 * Calcolatore.IndiceSensore as the selected sensor; DescriviSensore joins a kind prefix, a name
 * and the alloy.
 */
#include "engine/catalogo.h"

#include "engine/cst.h"
#include "engine/finestra.h"
#include "engine/numeri.h"
#include "engine/stato.h"

namespace velistra {

std::string CodiceSensore(int indice) {
    if (indice == -1) indice = Calcolatore.IndiceSensore;
    if (!SensoreValido(indice)) return {};
    return std::string(Catalogo[indice].codice);
}

std::string NomeLega() {
    const int i = Calcolatore.IndiceSensore;
    if (!ETermocoppia(i)) return {};
    return "  (" + std::string(Catalogo[i].lega) + ")";
}

namespace {

std::string Prefisso(int i) {
    switch (Catalogo[i].genere) {
    case Genere::Termocoppia:
        return "Termocoppia: ";
    case Genere::Termoresistenza:
        return "Termoresistenza: ";
    case Genere::Termistore:
        return "Termistore: ";
    }
    return {};
}

} // namespace

void DescriviSensore() {
    const int i = Calcolatore.IndiceSensore;
    if (!SensoreValido(i)) return;

    // Custom names of thermocouples and resistance thermometers show only
    // while the custom sets are in use; thermistor names always.
    const bool nomePersonale = Calcolatore.ModoCST || Catalogo[i].genere == Genere::Termistore;
    std::string nome;
    if (nomePersonale) nome = NomiCST(i);
    // Without a custom name it falls back to the key caption, from the registered window or else
    // the catalogue.
    if (nome.empty()) nome = DidascaliaSensore(i);
    const std::string lega = Calcolatore.ModoCST ? std::string() : NomeLega();

    // E.g. type K with custom sets off and the catalogue caption: "Termocoppia: K  (Ni-Cr/Ni-Al)",
    // then trimmed by Rifila.
    AggiungiStorico(std::string(Rifila(Prefisso(i) + nome + lega)));
}

} // namespace velistra
