// Tolerance classes of resistance thermometers: EN 60751 categories of PT100 and PT1000,
// the DIN 43760 class of Ni100, their history lines and message boxes.
#include <array>
#include <string>
#include <vector>

#include "engine/catalogo.h"
#include "engine/numeri.h"
#include "engine/tolleranza.h"
#include "finestra_finta.h"

namespace velistra {
namespace {

using test::ConFinestra;

// Style of the last or only box: information icon, OK alone, kept in front.
constexpr Stile StileInformazione = Stile::Informazione | Stile::SoloOk | Stile::InPrimoPiano;
// The first platinum box offers OK and Cancel, so the user can stop before the second table
// appears.
constexpr Stile StileInformazioneAnnulla =
    Stile::Informazione | Stile::OkAnnulla | Stile::InPrimoPiano;
// Both platinum boxes share this title, while Ni100 uses the DIN one below.
const std::string TitoloEN60751 = "Definizione classi di tolleranza secondo la EN60751";
const std::string TitoloDIN43760 = "Definizione classi di tolleranza secondo la DIN43760";

// First of the two platinum boxes. It ends with an empty line and "segue..." because the
// thermometer table follows in a second box.
const std::string TabellaResistori =
    "Termoelementi al platino:\r\r"
    "RESISTORI A FILO AVVOLTO:\r"
    "Da -100°C a 350°C / Classe W 0.1: Tolleranza = ±(0.1 + 0.0017 |t|) °C\r"
    "Da -100°C a 450°C / Classe W 0.15: Tolleranza = ±(0.15 + 0.002 |t|) °C\r"
    "Da -196°C a 660°C / Classe W 0.3: Tolleranza = ±(0.3 + 0.005 |t|) °C\r"
    "Da -196°C a 660°C / Classe W 0.6: Tolleranza = ±(0.6 + 0.01 |t|) °C\r"
    "\r"
    "RESISTORI A FILM:\r"
    "Da 0°C a 150°C / Classe F 0.1: Tolleranza = ±(0.1 + 0.0017 |t|) °C\r"
    "Da -30°C a 300°C / Classe F 0.15: Tolleranza = ±(0.15 + 0.002 |t|) °C\r"
    "Da -50°C a 500°C / Classe F 0.3: Tolleranza = ±(0.3 + 0.005 |t|) °C\r"
    "Da -50°C a 600°C / Classe F 0.6: Tolleranza = ±(0.6 + 0.01 |t|) °C\r"
    "\r\r"
    "segue...";

// Second platinum box; its last row has no trailing carriage return.
const std::string TabellaTermometri =
    "Termoelementi al platino:\r\r"
    "TERMOMETRI A FILO AVVOLTO:\r"
    "Da -50°C a 250°C / Classe AA: Tolleranza = ±(0.1 + 0.0017 |t|) °C\r"
    "Da -100°C a 450°C / Classe A: Tolleranza = ±(0.15 + 0.002 |t|) °C\r"
    "Da -196°C a 600°C / Classe B: Tolleranza = ±(0.3 + 0.005 |t|) °C\r"
    "Da -196°C a 600°C / Classe C: Tolleranza = ±(0.6 + 0.01 |t|) °C\r"
    "\r"
    "TERMOMETRI A FILM:\r"
    "Da 0°C a 150°C / Classe AA: Tolleranza = ±(0.1 + 0.0017 |t|) °C\r"
    "Da -30°C a 300°C / Classe A: Tolleranza = ±(0.15 + 0.002 |t|) °C\r"
    "Da -50°C a 500°C / Classe B: Tolleranza = ±(0.3 + 0.005 |t|) °C\r"
    "Da -50°C a 600°C / Classe C: Tolleranza = ±(0.6 + 0.01 |t|) °C";

// Below 0 °C the nickel tolerance uses |t| and above it uses t, so both ranges give 0.4 °C at 0.
const std::string TabellaNi100 = "Termoelementi al nickel:\r\r"
                                 "CLASSE UNICA:\r"
                                 "Da -60°C a 0°C: Tolleranza = ±(0.4 + 0.028 |t|) °C\r"
                                 "Da 0°C a 180°C: Tolleranza = ±(0.4 + 0.007 t) °C";

// Fixture only: each case sets the sensor and both temperatures with ImpostaMisura before asking
// for a verdict.
class TolleranzaRTD : public ConFinestra {};

// One measurement with its expected class lists. Admitted classes are joined with " / ", and "N/D"
// stands for none.
struct CasoPlatino {
    const char* nome;
    int sensore;
    double teorica;
    double rilevata;
    // wire-wound resistors, film resistors, wire-wound thermometers, film thermometers
    std::array<const char*, 4> attesi;
};

// A class is listed when the theoretical temperature lies in its range, both ends included, and
// |measured − theoretical| is at most a + k·|theoretical|. A deviation equal to the tolerance
// counts as inside. For 100/99.65 the deviation of 0.35 exceeds W 0.1's 0.27 but equals W 0.15's
// 0.15 + 0.002·100, so the list starts at W 0.15. At 400 °C, W 0.1 (up to 350) drops out by range,
// not by tolerance.
TEST_F(TolleranzaRTD, ClassiDelleQuattroCategorie) {
    const std::vector<CasoPlatino> casi = {
        {"100/100.2: within every class",
         Pt100,
         100,
         100.2,
         {"W 0.1 / W 0.15 / W 0.3 / W 0.6", "F 0.1 / F 0.15 / F 0.3 / F 0.6", "AA / A / B / C",
          "AA / A / B / C"}},
        {"100/100.3: beyond 0.27, within 0.35",
         Pt100,
         100,
         100.3,
         {"W 0.15 / W 0.3 / W 0.6", "F 0.15 / F 0.3 / F 0.6", "A / B / C", "A / B / C"}},
        {"100/100.27: exactly 0.1 + 0.0017*100",
         Pt100,
         100,
         100.27,
         {"W 0.1 / W 0.15 / W 0.3 / W 0.6", "F 0.1 / F 0.15 / F 0.3 / F 0.6", "AA / A / B / C",
          "AA / A / B / C"}},
        {"100/99.65: exactly 0.15 + 0.002*100, below",
         Pt100,
         100,
         99.65,
         {"W 0.15 / W 0.3 / W 0.6", "F 0.15 / F 0.3 / F 0.6", "A / B / C", "A / B / C"}},
        {"100/100.8: exactly 0.3 + 0.005*100",
         Pt100,
         100,
         100.8,
         {"W 0.3 / W 0.6", "F 0.3 / F 0.6", "B / C", "B / C"}},
        {"100/101.6: exactly 0.6 + 0.01*100", Pt100, 100, 101.6, {"W 0.6", "F 0.6", "C", "C"}},
        {"100/101.601: beyond every class", Pt100, 100, 101.601, {"N/D", "N/D", "N/D", "N/D"}},
        {"400/400: W 0.1 ends at 350",
         Pt100,
         400,
         400,
         {"W 0.15 / W 0.3 / W 0.6", "F 0.3 / F 0.6", "A / B / C", "B / C"}},
        {"PT1000 550/550", Pt1000, 550, 550, {"W 0.3 / W 0.6", "F 0.6", "B / C", "C"}},
        {"700: no range reaches it", Pt100, 700, 700, {"N/D", "N/D", "N/D", "N/D"}},
        {"0/0.1: exactly the tolerance 0.1",
         Pt100,
         0,
         0.1,
         {"W 0.1 / W 0.15 / W 0.3 / W 0.6", "F 0.1 / F 0.15 / F 0.3 / F 0.6", "AA / A / B / C",
          "AA / A / B / C"}},
        {"-100/-99.73: the tolerance grows with |t|",
         Pt1000,
         -100,
         -99.73,
         {"W 0.1 / W 0.15 / W 0.3 / W 0.6", "N/D", "A / B / C", "N/D"}},
        {"-196: lowest bound, both included",
         Pt100,
         -196,
         -196,
         {"W 0.3 / W 0.6", "N/D", "B / C", "N/D"}},
        {"-196.01: below every range", Pt100, -196.01, -196.01, {"N/D", "N/D", "N/D", "N/D"}},
        {"660: highest bound", Pt100, 660, 660, {"W 0.3 / W 0.6", "N/D", "N/D", "N/D"}},
        {"150: upper bound of the film AA classes",
         Pt100,
         150,
         150,
         {"W 0.1 / W 0.15 / W 0.3 / W 0.6", "F 0.1 / F 0.15 / F 0.3 / F 0.6", "AA / A / B / C",
          "AA / A / B / C"}},
        {"150.01: above the film AA classes",
         Pt100,
         150.01,
         150.01,
         {"W 0.1 / W 0.15 / W 0.3 / W 0.6", "F 0.15 / F 0.3 / F 0.6", "AA / A / B / C",
          "A / B / C"}},
        {"-0.01: below the film AA classes",
         Pt100,
         -0.01,
         -0.01,
         {"W 0.1 / W 0.15 / W 0.3 / W 0.6", "F 0.15 / F 0.3 / F 0.6", "AA / A / B / C",
          "A / B / C"}},
    };
    // All four getters read the same stored measurement, so one ImpostaMisura per case is enough.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ImpostaMisura(c.sensore, c.teorica, c.rilevata);
        EXPECT_EQ(ClassiResFilo(), c.attesi[0]);
        EXPECT_EQ(ClassiResFilm(), c.attesi[1]);
        EXPECT_EQ(ClassiTermFilo(), c.attesi[2]);
        EXPECT_EQ(ClassiTermFilm(), c.attesi[3]);
    }
}

struct CasoNi100 {
    const char* nome;
    double teorica;
    double rilevata;
    const char* atteso;
};

TEST_F(TolleranzaRTD, ClasseUnicaNi100) {
    const std::vector<CasoNi100> casi = {
        {"0 belongs to range 1: tolerance 0.4", 0, 0.4, "SI"},
        {"0, just outside 0.4", 0, -0.41, "NO"},
        {"100: deviation 1.0 within 1.1", 100, 101, "SI"},
        {"100: deviation 1.1 exactly on the tolerance", 100, 101.1, "SI"},
        {"100: deviation 1.2 outside", 100, 101.2, "NO"},
        {"100: measured below", 100, 98.9, "SI"},
        {"-30: tolerance 0.4 + 0.028*30", -30, -28.76, "SI"},
        {"-30: just outside 1.24", -30, -31.25, "NO"},
        {"-60: lower bound included, tolerance 2.08", -60, -57.92, "SI"},
        {"180: upper bound included, tolerance 1.66", 180, 181.66, "SI"},
        {"180: just outside 1.66", 180, 178.33, "NO"},
        {"-70: below the class", -70, -70, "N/D"},
        {"-60.01: just below", -60.01, -60.01, "N/D"},
        {"180.01: just above", 180.01, 180.01, "N/D"},
        {"190: above the class", 190, 190, "N/D"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ImpostaMisura(Ni100, c.teorica, c.rilevata);
        EXPECT_EQ(ClasseNi100(), c.atteso);
    }
}

// One measurement and the exact lines it must leave in the history, in order.
struct CasoStorico {
    const char* nome;
    int sensore;
    double teorica;
    double rilevata;
    std::vector<std::string> righe;
};

// These lines go to the history only, never to a box. Platinum writes a head and a " - Classe: "
// line for each of the four categories in a fixed order. Ni100 writes two lines, and thermistors
// and thermocouples write nothing.
TEST_F(TolleranzaRTD, StoricoDelSensoreSelezionato) {
    const std::vector<CasoStorico> casi = {
        {"PT100: eight lines, the last the film thermometers",
         Pt100,
         400,
         400,
         {"Resistori a filo avvolto:", " - Classe: W 0.15 / W 0.3 / W 0.6", "Resistori a film:",
          " - Classe: F 0.3 / F 0.6", "Termometro a filo avvolto:", " - Classe: A / B / C",
          "Termometro a film:", " - Classe: B / C"}},
        {"PT1000 out of every range",
         Pt1000,
         700,
         700,
         {"Resistori a filo avvolto:", " - Classe: N/D", "Resistori a film:", " - Classe: N/D",
          "Termometro a filo avvolto:", " - Classe: N/D", "Termometro a film:", " - Classe: N/D"}},
        {"Ni100: two lines", Ni100, 100, 101.2, {"Resistori al nickel:", " - Classe unica: NO"}},
        {"Ni100 out of range", Ni100, 190, 190, {"Resistori al nickel:", " - Classe unica: N/D"}},
        {"NTC: nothing", Ntc, 25, 25, {}},
        {"KTY: nothing", Kty, 25, 25, {}},
        {"a thermocouple: nothing", TcK, 25, 25, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // The history accumulates across calls, so each case empties it first.
        finestra.storico.clear();
        ImpostaMisura(c.sensore, c.teorica, c.rilevata);
        StoricoClassiRTD();
        EXPECT_EQ(finestra.storico, c.righe);
        EXPECT_TRUE(finestra.messaggi.empty());
    }
}

// The tables depend neither on the measurement nor on PT100 versus PT1000. The resistor table
// comes first with OK and Cancel, the thermometer table second with OK only, and nothing goes into
// the history.
TEST_F(TolleranzaRTD, TabellePlatinoConOk) {
    for (int sensore : {Pt100, Pt1000}) {
        SCOPED_TRACE(CodiceSensore(sensore));
        // Boxes accumulate in the fake window; clearing them keeps the size check per sensor.
        finestra.messaggi.clear();
        ImpostaMisura(sensore, 0, 0);
        MostraClassiRTD();
        ASSERT_EQ(finestra.messaggi.size(), 2u);
        EXPECT_EQ(finestra.messaggi[0].testo, TabellaResistori);
        EXPECT_EQ(finestra.messaggi[0].stile, StileInformazioneAnnulla);
        EXPECT_EQ(finestra.messaggi[0].titolo, TitoloEN60751);
        EXPECT_EQ(finestra.messaggi[1].testo, TabellaTermometri);
        EXPECT_EQ(finestra.messaggi[1].stile, StileInformazione);
        EXPECT_EQ(finestra.messaggi[1].titolo, TitoloEN60751);
        EXPECT_TRUE(finestra.storico.empty());
    }
}

TEST_F(TolleranzaRTD, AnnullaSullaPrimaTabellaNonMostraLaSeconda) {
    // Queued reply for the first box; Cancel there ends the sequence after one box.
    finestra.risposte = {Risposta::Annulla};
    ImpostaMisura(Pt100, 0, 0);
    MostraClassiRTD();
    ASSERT_EQ(finestra.messaggi.size(), 1u);
    EXPECT_EQ(finestra.messaggi[0].testo, TabellaResistori);
    EXPECT_EQ(finestra.messaggi[0].stile, StileInformazioneAnnulla);
}

// Ni100 has a single DIN 43760 table with OK only.
TEST_F(TolleranzaRTD, TabellaNi100) {
    ImpostaMisura(Ni100, 0, 0);
    MostraClassiRTD();
    ASSERT_EQ(finestra.messaggi.size(), 1u);
    EXPECT_EQ(finestra.messaggi[0].testo, TabellaNi100);
    EXPECT_EQ(finestra.messaggi[0].stile, StileInformazione);
    EXPECT_EQ(finestra.messaggi[0].titolo, TitoloDIN43760);
}

TEST_F(TolleranzaRTD, NessunaTabellaPerTermistoriETermocoppie) {
    // Nothing is cleared between iterations, so an empty list at each step shows that none of
    // these sensors, nor the invalid −1, opened a box.
    for (int sensore : std::initializer_list<int>{Ntc, Kty, TcK, -1}) {
        SCOPED_TRACE(sensore);
        ImpostaMisura(sensore, 0, 0);
        MostraClassiRTD();
        EXPECT_TRUE(finestra.messaggi.empty());
    }
}

// The lines of every box are separated by a carriage return alone, never a line feed.
TEST_F(TolleranzaRTD, RigheSeparateDaUnRitornoACapoSolo) {
    for (int sensore : {Pt100, Pt1000, Ni100}) {
        SCOPED_TRACE(CodiceSensore(sensore));
        finestra.messaggi.clear();
        ImpostaMisura(sensore, 0, 0);
        MostraClassiRTD();
        ASSERT_FALSE(finestra.messaggi.empty());
        for (const auto& m : finestra.messaggi) {
            EXPECT_EQ(m.testo.find('\n'), std::string::npos);
            // The first colon ends the heading, which must be followed by exactly one empty line.
            EXPECT_EQ(m.testo.find(":\r\r"), m.testo.find(':')) << "head, an empty line";
        }
    }
}

// Whole degrees and fixed texts: a comma locale changes nothing.
TEST_F(TolleranzaRTD, TabelleUgualiConLaVirgola) {
    // ImpostaSeparatori(",", ".") switches the separators. The tables hold no computed numbers, so
    // the texts still match exactly.
    ImpostaSeparatori(",", ".");
    ImpostaMisura(Pt100, 0, 0);
    MostraClassiRTD();
    ImpostaMisura(Ni100, 0, 0);
    MostraClassiRTD();
    // Pt100 adds two boxes and Ni100 one, with nothing cleared in between.
    ASSERT_EQ(finestra.messaggi.size(), 3u);
    EXPECT_EQ(finestra.messaggi[0].testo, TabellaResistori);
    EXPECT_EQ(finestra.messaggi[1].testo, TabellaTermometri);
    EXPECT_EQ(finestra.messaggi[2].testo, TabellaNi100);
}

} // namespace
} // namespace velistra
