#include "engine/cst.h"

#include <cmath>

#include "engine/impostazioni.h"
#include "engine/numeri.h"
#include "engine/termistori.h"

namespace velistra {

namespace {

using Archivio = std::array<CoefficientiCST, NumeroSensori>;

// Every number 0, every switch off, every name empty; the thermocouple
// series carry their lengths.
Archivio ArchivioVuoto() {
    Archivio a{};
    for (const FormatoTc& formato : FormatiTc)
        for (int s = 0; s < MassimoSerie; ++s)
            a[formato.sensore].serie[s].lunghezza = formato.lunghezze[s];
    return a;
}

Archivio archivio = ArchivioVuoto();

const std::string& Sezione(int indice) {
    static const std::array<std::string, NumeroSensori> sezioni = [] {
        std::array<std::string, NumeroSensori> s;
        for (int i = 0; i < NumeroSensori; ++i)
            s[i] = std::string(Catalogo[i].codice);
        return s;
    }();
    return sezioni[indice];
}

// The file may hold a decimal comma for the custom sets. A number too large
// for a double leaves the entry as it was.
void LeggiCoefficiente(const IniLetto& ini, const std::string& sezione, const std::string& chiave,
                       double& voce) {
    const double valore = LeggiNumero(Sostituisci(ini.Leggi(sezione, chiave, "0"), ",", "."));
    if (std::isfinite(valore)) voce = valore;
}

void LeggiInterruttore(const IniLetto& ini, const std::string& sezione, const std::string& chiave,
                       bool& voce) {
    voce = InterruttoreAcceso(ini.Leggi(sezione, chiave, "NO"));
}

// TC L, TC U and Ni100 cannot be customised and keep an empty name.
constexpr bool HaNome(int indice) {
    return indice != TcL && indice != TcU && indice != Ni100;
}

} // namespace

std::string ChiaveCoefficiente(char lettera, int i) {
    std::string chiave(1, lettera);
    chiave += FormattaNumero(i, "00");
    return chiave;
}

void CaricaCST() {
    // The file is taken once: every value of the load comes from the same file.
    const IniLetto ini;
    for (const FormatoTc& formato : FormatiTc) {
        const std::string& sezione = Sezione(formato.sensore);
        CoefficientiCST& set = archivio[formato.sensore];
        for (int s = 0; s < MassimoSerie; ++s)
            for (int i = 0; i < formato.lunghezze[s]; ++i)
                LeggiCoefficiente(ini, sezione, ChiaveCoefficiente(static_cast<char>('A' + s), i),
                                  set.serie[s].coefficienti[i]);
        if (formato.sensore == TcK) {
            LeggiCoefficiente(ini, sezione, "K00", set.k00);
            LeggiCoefficiente(ini, sezione, "K01", set.k01);
        }
    }

    for (int sensore : {Pt100, Pt1000}) {
        const std::string& sezione = Sezione(sensore);
        CoefficientiCST& set = archivio[sensore];
        LeggiCoefficiente(ini, sezione, "R0", set.r0);
        LeggiCoefficiente(ini, sezione, "A", set.a);
        LeggiCoefficiente(ini, sezione, "B", set.b);
        LeggiCoefficiente(ini, sezione, "C", set.c);
    }

    for (const FormatoTc& formato : FormatiTc)
        for (int s = 0; s < MassimoSerie; ++s)
            if (formato.lunghezze[s] > 0)
                LeggiInterruttore(ini, Sezione(formato.sensore), "Serie_" + std::to_string(s + 1),
                                  archivio[formato.sensore].serie[s].attiva);

    // The thermistors read their parameters again at every conversion; this
    // read only brings them up to date with the file.
    LeggiParametriNtc(ini);
    LeggiParametriKty(ini);

    for (int i = 0; i < NumeroSensori; ++i)
        archivio[i].nome =
            HaNome(i) ? std::string(Rifila(ini.Leggi(Sezione(i), "Nome", ""))) : std::string();
}

const std::string& NomiCST(int indice) {
    return DatiCST(indice).nome;
}

const CoefficientiCST& DatiCST(int indice) {
    static const CoefficientiCST vuoto;
    return SensoreValido(indice) ? archivio[indice] : vuoto;
}

void AzzeraCST() {
    archivio = ArchivioVuoto();
}

CoefficientiCST& ModificaCST(int indice) {
    static CoefficientiCST scarto;
    if (!SensoreValido(indice)) {
        scarto = CoefficientiCST{};
        return scarto;
    }
    return archivio[indice];
}

} // namespace velistra
