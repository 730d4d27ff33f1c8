// Tolerance classes 1, 2 and 3 of thermocouples after EN 60584-2 (IEC 60584-2).
#include "engine/tolleranza.h"

#include <array>
#include <cmath>

#include "engine/catalogo.h"
#include "engine/finestra.h"
#include "engine/numeri.h"
#include "engine/stato.h"

namespace velistra {

// Both sides go through the same rounding, so a deviation and a tolerance that differ only beyond
// the ninth decimal compare as equal and pass.
bool EntroTolleranza(double scarto, double tolleranza) {
    return Arrotonda(scarto, 9) <= Arrotonda(tolleranza, 9);
}

std::string VerdettoDueFasce(const FasciaTolleranza& prima, const FasciaTolleranza& seconda,
                             double rilevata, double teorica) {
    // The deviation is absolute, so reading 1 °C above or below gives the same verdict: at t = 800
    // in class 2 of B the tolerance is 0.0025·800 = 2, and either 799 or 801 gives "SI".
    const double scarto = std::abs(rilevata - teorica);
    const double t = teorica;
    auto verdetto = [&](const FasciaTolleranza& f) {
        return std::string(EntroTolleranza(scarto, f.tolleranza.Valore(t)) ? VerdettoSi
                                                                           : VerdettoNo);
    };
    // A range whose presente is false is skipped. Class 2 of B, for example, has only range 2 (600
    // to 1700, lower bound excluded), so t = 600 falls to "N/D" and t = 601 is judged against
    // 0.0025·601.
    if (prima.presente && prima.minimo <= t && t <= prima.massimo) return verdetto(prima);
    if (seconda.presente && seconda.minimo < t && t <= seconda.massimo) return verdetto(seconda);
    return std::string(NonDefinito);
}

std::string TestoLimite(double gradi) {
    std::string testo = TestoNumero(gradi);
    // TestoNumero puts a blank before a non-negative number. Dropping it gives "0" and "1700", and
    // "-40" passes unchanged.
    if (!testo.empty() && testo.front() == ' ') testo.erase(0, 1);
    return testo;
}

namespace {

using Classe = std::array<FasciaTolleranza, 2>; // range 1, range 2
using ClassiTipo = std::array<Classe, 3>;       // classes 1, 2, 3

// An absent range: VerdettoDueFasce never picks it and MostraClassiTC prints no row for it.
constexpr FasciaTolleranza Nessuna{};

// Only costante is set, so Valore gives the same number of degrees anywhere in the range.
constexpr FasciaTolleranza Fissa(double minimo, double massimo, double gradi,
                                 std::string_view testo) {
    return {true, minimo, massimo, {gradi, 0, 0}, testo};
}

// Only coefficiente is set and origine is 0, so Valore is k·|t|. At t = 400 with k = 0.004 that is
// 1.6 °C.
constexpr FasciaTolleranza Proporzionale(double minimo, double massimo, double k,
                                         std::string_view testo) {
    return {true, minimo, massimo, {0, k, 0}, testo};
}

// Tolerance texts.
constexpr std::string_view Piu05 = "± 0.5 °C";
constexpr std::string_view Piu1 = "± 1 °C";
constexpr std::string_view Piu15 = "± 1.5 °C";
constexpr std::string_view Piu25 = "± 2.5 °C";
constexpr std::string_view Piu4 = "± 4 °C";
constexpr std::string_view T0025 = "± 0.0025 t °C";
constexpr std::string_view T004 = "± 0.004 t °C";
constexpr std::string_view T005 = "± 0.005 t °C";
constexpr std::string_view T0075 = "± 0.0075 t °C";
constexpr std::string_view T015 = "± 0.015 |t| °C";

// EN 60584-2 classes; range 1 includes both bounds, range 2 excludes its lower bound.
constexpr ClassiTipo ClassiB{{
    {Nessuna, Nessuna},
    {Nessuna, Proporzionale(600, 1700, 0.0025, T0025)},
    {Fissa(600, 800, 4, Piu4), Proporzionale(800, 1700, 0.005, T005)},
}};

// Class 3 lists the fixed range first. At t = -167 that range wins, giving 2.5 °C rather than
// 0.015·167 = 2.505.
constexpr ClassiTipo ClassiE{{
    {Fissa(-40, 375, 1.5, Piu15), Proporzionale(375, 800, 0.004, T004)},
    {Fissa(-40, 333, 2.5, Piu25), Proporzionale(333, 900, 0.0075, T0075)},
    {Fissa(-167, 40, 2.5, Piu25), Proporzionale(-200, -167, 0.015, T015)},
}};

constexpr ClassiTipo ClassiJ{{
    {Fissa(-40, 375, 1.5, Piu15), Proporzionale(375, 750, 0.004, T004)},
    {Fissa(-40, 333, 2.5, Piu25), Proporzionale(333, 750, 0.0075, T0075)},
    {Nessuna, Nessuna},
}};

// K and N share one table; ClassiDelTipo maps both indices here.
constexpr ClassiTipo ClassiKN{{
    {Fissa(-40, 375, 1.5, Piu15), Proporzionale(375, 1000, 0.004, T004)},
    {Fissa(-40, 333, 2.5, Piu25), Proporzionale(333, 1200, 0.0075, T0075)},
    {Fissa(-167, 40, 2.5, Piu25), Proporzionale(-200, -167, 0.015, T015)},
}};

// Class 1 of R and S grows by 0.003 °C per degree above 1100 °C.
constexpr ClassiTipo ClassiRS{{
    {Fissa(0, 1100, 1, Piu1), {true, 1100, 1600, {1, 0.003, 1100}, "± [1 + 0.003 (t - 1100)] °C"}},
    {Fissa(0, 600, 1.5, Piu15), Proporzionale(600, 1600, 0.0025, T0025)},
    {Nessuna, Nessuna},
}};

// In class 1 at t = 125 range 1 holds, giving 0.5 °C. Just above it, range 2 gives 0.004·125 =
// 0.5, so the tolerance runs on without a jump.
constexpr ClassiTipo ClassiT{{
    {Fissa(-40, 125, 0.5, Piu05), Proporzionale(125, 350, 0.004, T004)},
    {Fissa(-40, 133, 1, Piu1), Proporzionale(133, 350, 0.0075, T0075)},
    {Fissa(-67, 40, 1, Piu1), Proporzionale(-200, -67, 0.015, T015)},
}};

// Six absent ranges: every verdict is "N/D", and the table shows "Non definita" for each class.
constexpr ClassiTipo SenzaClassi{};

// The classes of a sensor; types the standard does not cover have none.
const ClassiTipo& ClassiDelTipo(int indice) {
    // Any other index, including sensors that are not thermocouples, gets SenzaClassi rather than
    // an out-of-table lookup.
    switch (indice) {
    case TcB:
        return ClassiB;
    case TcE:
        return ClassiE;
    case TcJ:
        return ClassiJ;
    case TcK:
    case TcN:
        return ClassiKN;
    case TcR:
    case TcS:
        return ClassiRS;
    case TcT:
        return ClassiT;
    default:
        return SenzaClassi;
    }
}

std::string VerdettoClasse(int classe) {
    // classe is 1, 2 or 3 from the three public calls, so classe - 1 indexes the array.
    const Classe& c = ClassiDelTipo(Calcolatore.IndiceSensore)[classe - 1];
    return VerdettoDueFasce(c[0], c[1], Calcolatore.TemperaturaRilevata,
                            Calcolatore.TemperaturaTeorica);
}

std::string RigaFascia(const FasciaTolleranza& f) {
    std::string riga =
        "Da " + TestoLimite(f.minimo) + " °C a " + TestoLimite(f.massimo) + " °C: Tolleranza = ";
    riga += f.testo;
    // Each row ends with its own line break, so a class with both ranges shows two rows.
    riga += ACapoMessaggio;
    return riga;
}

} // namespace

std::string Classe1_TC() {
    return VerdettoClasse(1);
}
std::string Classe2_TC() {
    return VerdettoClasse(2);
}
std::string Classe3_TC() {
    return VerdettoClasse(3);
}

void StoricoClassiTC() {
    // The history records the three classes in order, each as "SI", "NO" or "N/D".
    AggiungiStorico("Appartiene alla classe 1: " + Classe1_TC());
    AggiungiStorico("Appartiene alla classe 2: " + Classe2_TC());
    AggiungiStorico("Appartiene alla classe 3: " + Classe3_TC());
}

void MostraClassiTC() {
    const ClassiTipo& classi = ClassiDelTipo(Calcolatore.IndiceSensore);

    // The heading is the sensor code and the alloy name, followed by a blank line.
    std::string testo = CodiceSensore(Calcolatore.IndiceSensore) + " " + NomeLega() + ":";
    testo += ACapoMessaggio;
    testo += ACapoMessaggio;
    for (std::size_t i = 0; i < classi.size(); ++i) {
        testo += "CLASSE " + std::to_string(i + 1) + ":";
        testo += ACapoMessaggio;
        bool definita = false;
        for (const FasciaTolleranza& f : classi[i]) {
            if (!f.presente) continue;
            testo += RigaFascia(f);
            definita = true;
        }
        // Written when neither range of the class is present, as for class 1 of B.
        if (!definita) testo += "Non definita";
        // A blank line goes between classes but not after the third, so the message ends on its
        // last row.
        if (i + 1 < classi.size()) {
            testo += ACapoMessaggio;
            testo += ACapoMessaggio;
        }
    }

    MostraMessaggio(testo, Stile::InPrimoPiano | Stile::Informazione | Stile::SoloOk,
                    "Definizione classi di tolleranza secondo la EN60584-2");
}

} // namespace velistra
