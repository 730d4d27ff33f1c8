// Tolerance classes of platinum resistance thermometers after EN 60751 (IEC 60751) and
// the single class of Ni100 thermometers after DIN 43760.
#include "engine/tolleranza.h"

#include <array>
#include <cmath>

#include "engine/catalogo.h"
#include "engine/finestra.h"
#include "engine/stato.h"

namespace velistra {

namespace {

// One class of an EN 60751 category: its name and the range (both bounds included) in
// which the class applies.
struct ClassePlatino {
    std::string_view nome;
    double minimo;
    double massimo;
};

// The four categories of EN 60751, in the order of the history and the tables.
enum Categoria { ResistoriFilo, ResistoriFilm, TermometriFilo, TermometriFilm };

// Each category has four classes, strictest first; the n-th class of every category has
// the same tolerance.
constexpr std::array<Tolleranza, 4> TolleranzePlatino{{
    {0.1, 0.0017, 0},
    {0.15, 0.002, 0},
    {0.3, 0.005, 0},
    {0.6, 0.01, 0},
}};
constexpr std::array<std::string_view, 4> TestiTolleranzePlatino{
    "0.1 + 0.0017 |t|", "0.15 + 0.002 |t|", "0.3 + 0.005 |t|", "0.6 + 0.01 |t|"};

constexpr std::array<std::array<ClassePlatino, 4>, 4> ClassiPlatino{{
    {{{"W 0.1", -100, 350}, {"W 0.15", -100, 450}, {"W 0.3", -196, 660}, {"W 0.6", -196, 660}}},
    {{{"F 0.1", 0, 150}, {"F 0.15", -30, 300}, {"F 0.3", -50, 500}, {"F 0.6", -50, 600}}},
    {{{"AA", -50, 250}, {"A", -100, 450}, {"B", -196, 600}, {"C", -196, 600}}},
    {{{"AA", 0, 150}, {"A", -30, 300}, {"B", -50, 500}, {"C", -50, 600}}},
}};

// DIN 43760: one class in two ranges; 0 °C belongs to the lower one.
constexpr FasciaTolleranza Ni100Sotto{true, -60, 0, {0.4, 0.028, 0}, "0.4 + 0.028 |t|"};
constexpr FasciaTolleranza Ni100Sopra{true, 0, 180, {0.4, 0.007, 0}, "0.4 + 0.007 t"};

constexpr std::string_view TitoloEN60751 = "Definizione classi di tolleranza secondo la EN60751";
constexpr std::string_view TitoloDIN43760 = "Definizione classi di tolleranza secondo la DIN43760";

// The classes of the category that the deviation satisfies, joined by " / ", or "N/D".
std::string ListaClassi(Categoria categoria) {
    const double t = Calcolatore.TemperaturaTeorica;
    const double scarto = std::abs(Calcolatore.TemperaturaRilevata - t);
    std::string lista;
    for (std::size_t i = 0; i < TolleranzePlatino.size(); ++i) {
        const ClassePlatino& classe = ClassiPlatino[categoria][i];
        if (t < classe.minimo || t > classe.massimo) continue;
        if (!EntroTolleranza(scarto, TolleranzePlatino[i].Valore(t))) continue;
        if (!lista.empty()) lista += " / ";
        lista += classe.nome;
    }
    return lista.empty() ? std::string(NonDefinito) : lista;
}

// The four rows of a category in a table, each followed by a line break except, when
// asked, the last.
std::string RigheCategoria(Categoria categoria, bool acapoDopoUltima) {
    std::string righe;
    for (std::size_t i = 0; i < TolleranzePlatino.size(); ++i) {
        const ClassePlatino& classe = ClassiPlatino[categoria][i];
        if (i > 0) righe += ACapoMessaggio;
        righe += "Da " + TestoLimite(classe.minimo) + "°C a " + TestoLimite(classe.massimo) +
                 "°C / Classe ";
        righe += classe.nome;
        righe += ": Tolleranza = ±(";
        righe += TestiTolleranzePlatino[i];
        righe += ") °C";
    }
    if (acapoDopoUltima) righe += ACapoMessaggio;
    return righe;
}

std::string RigaNi100(const FasciaTolleranza& f) {
    std::string riga =
        "Da " + TestoLimite(f.minimo) + "°C a " + TestoLimite(f.massimo) + "°C: Tolleranza = ±(";
    riga += f.testo;
    riga += ") °C";
    return riga;
}

bool EPlatino(int indice) {
    return indice == Pt100 || indice == Pt1000;
}

} // namespace

std::string ClassiResFilo() {
    return ListaClassi(ResistoriFilo);
}
std::string ClassiResFilm() {
    return ListaClassi(ResistoriFilm);
}
std::string ClassiTermFilo() {
    return ListaClassi(TermometriFilo);
}
std::string ClassiTermFilm() {
    return ListaClassi(TermometriFilm);
}

std::string ClasseNi100() {
    return VerdettoDueFasce(Ni100Sotto, Ni100Sopra, Calcolatore.TemperaturaRilevata,
                            Calcolatore.TemperaturaTeorica);
}

void StoricoClassiRTD() {
    const int indice = Calcolatore.IndiceSensore;
    if (EPlatino(indice)) {
        AggiungiStorico("Resistori a filo avvolto:");
        AggiungiStorico(" - Classe: " + ClassiResFilo());
        AggiungiStorico("Resistori a film:");
        AggiungiStorico(" - Classe: " + ClassiResFilm());
        AggiungiStorico("Termometro a filo avvolto:");
        AggiungiStorico(" - Classe: " + ClassiTermFilo());
        AggiungiStorico("Termometro a film:");
        AggiungiStorico(" - Classe: " + ClassiTermFilm());
    } else if (indice == Ni100) {
        AggiungiStorico("Resistori al nickel:");
        AggiungiStorico(" - Classe unica: " + ClasseNi100());
    }
}

void MostraClassiRTD() {
    const int indice = Calcolatore.IndiceSensore;
    const std::string acapo(ACapoMessaggio);
    if (EPlatino(indice)) {
        const std::string resistori =
            "Termoelementi al platino:" + acapo + acapo + "RESISTORI A FILO AVVOLTO:" + acapo +
            RigheCategoria(ResistoriFilo, true) + acapo + "RESISTORI A FILM:" + acapo +
            RigheCategoria(ResistoriFilm, true) + acapo + acapo + "segue...";
        const int risposta =
            MostraMessaggio(resistori, Stile::InPrimoPiano | Stile::Informazione | Stile::OkAnnulla,
                            std::string(TitoloEN60751));
        if (risposta == Risposta::Annulla) return;

        const std::string termometri =
            "Termoelementi al platino:" + acapo + acapo + "TERMOMETRI A FILO AVVOLTO:" + acapo +
            RigheCategoria(TermometriFilo, true) + acapo + "TERMOMETRI A FILM:" + acapo +
            RigheCategoria(TermometriFilm, false);
        MostraMessaggio(termometri, Stile::InPrimoPiano | Stile::Informazione | Stile::SoloOk,
                        std::string(TitoloEN60751));
    } else if (indice == Ni100) {
        const std::string testo = "Termoelementi al nickel:" + acapo + acapo +
                                  "CLASSE UNICA:" + acapo + RigaNi100(Ni100Sotto) + acapo +
                                  RigaNi100(Ni100Sopra);
        MostraMessaggio(testo, Stile::InPrimoPiano | Stile::Informazione | Stile::SoloOk,
                        std::string(TitoloDIN43760));
    }
}

} // namespace velistra
