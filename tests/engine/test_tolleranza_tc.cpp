// Thermocouple tolerance classes 1 to 3 (EN 60584-2): verdicts, history lines and the
// class table shown in a message box.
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

// Every thermocouple table box uses this style: information icon, OK only, kept in front.
constexpr Stile StileInformazione = Stile::Informazione | Stile::SoloOk | Stile::InPrimoPiano;
const std::string TitoloTC = "Definizione classi di tolleranza secondo la EN60584-2";

// Fixture that adds a mapper from a class number to its verdict getter.
class TolleranzaTC : public ConFinestra {
  protected:
    // Classes 1 and 2 pick their own getters, and any other number falls through to class 3.
    static std::string Verdetto(int classe) {
        switch (classe) {
        case 1:
            return Classe1_TC();
        case 2:
            return Classe2_TC();
        default:
            return Classe3_TC();
        }
    }
};

// One measurement with the expected "SI", "NO" or "N/D" for classes 1 to 3.
struct CasoVerdetti {
    const char* nome;
    int sensore;
    double teorica;
    double rilevata;
    std::array<const char*, 3> attesi; // classes 1, 2, 3
};

// The tolerance is computed from the theoretical temperature, and outside every range the verdict
// is "N/D" whatever the deviation. For K at 500 °C with a deviation of 3, class 1 allows 0.004·500
// = 2.0 and fails, class 2 allows 0.0075·500 = 3.75 and passes, and class 3 ends at 40 °C. Where
// two ranges share a boundary, the lower range's value applies: T at −67 °C gets 1 rather than
// 0.015·67 = 1.005, so a deviation of 1.004 fails.
TEST_F(TolleranzaTC, VerdettiDelleTreClassi) {
    const std::vector<CasoVerdetti> casi = {
        {"K 500/503: tolerances 2.0, 3.75, no class 3", TcK, 500, 503, {"NO", "SI", "N/D"}},
        {"K 0/2: tolerances 1.5, 2.5, 2.5", TcK, 0, 2, {"NO", "SI", "SI"}},
        {"K 0/1.5: each deviation on or within its tolerance", TcK, 0, 1.5, {"SI", "SI", "SI"}},
        {"K measured below theoretical", TcK, 500, 497, {"NO", "SI", "N/D"}},
        {"typed decimals exactly on the tolerance 0.004*200", TcT, 200, 200.8, {"SI", "SI", "N/D"}},
        {"typed decimals below, exactly on the tolerance", TcT, 200, 199.2, {"SI", "SI", "N/D"}},
        {"just outside 0.8", TcT, 200, 200.81, {"NO", "SI", "N/D"}},
        {"TC E at 333: range 1 (2.5) wins over 0.0075*333", TcE, 333, 335.5, {"NO", "SI", "N/D"}},
        {"TC T at -67: range 1 (1) wins over 0.015*67", TcT, -67, -65.996, {"N/D", "N/D", "NO"}},
        {"TC T at -67, deviation 1", TcT, -67, -66, {"N/D", "N/D", "SI"}},
        {"R 1300: class 1 tolerance 1.6", TcR, 1300, 1301.6, {"SI", "SI", "N/D"}},
        {"R 1300: just outside 1.6", TcR, 1300, 1301.61, {"NO", "SI", "N/D"}},
        {"S 1300: as R", TcS, 1300, 1298.4, {"SI", "SI", "N/D"}},
        {"B never has class 1", TcB, 1000, 1000, {"N/D", "SI", "SI"}},
        {"B at 600: class 2 starts above 600", TcB, 600, 604, {"N/D", "N/D", "SI"}},
        {"J has no class 3", TcJ, 0, 0, {"SI", "SI", "N/D"}},
        {"N as K", TcN, 0, 2, {"NO", "SI", "SI"}},
        {"E at -200: lower bound of range 2 excluded", TcE, -200, -200, {"N/D", "N/D", "N/D"}},
        {"K at -200", TcK, -200, -200, {"N/D", "N/D", "N/D"}},
        {"N at -200", TcN, -200, -200, {"N/D", "N/D", "N/D"}},
        {"T at -200", TcT, -200, -200, {"N/D", "N/D", "N/D"}},
        {"K just above -200", TcK, -199.99, -197, {"N/D", "N/D", "SI"}},
        {"W has no classes", TcW, 500, 500, {"N/D", "N/D", "N/D"}},
        {"start-up state: K, both temperatures 0", TcK, 0, 0, {"SI", "SI", "SI"}},
    };
    // Decimal deviations such as 200.8 − 200 must count as exactly on the tolerance 0.8, although
    // their binary difference is slightly larger.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ImpostaMisura(c.sensore, c.teorica, c.rilevata);
        EXPECT_EQ(Classe1_TC(), c.attesi[0]);
        EXPECT_EQ(Classe2_TC(), c.attesi[1]);
        EXPECT_EQ(Classe3_TC(), c.attesi[2]);
    }
}

// Every range of the table at a temperature inside it: a deviation equal to the tolerance
// (either sign) satisfies the class, one a thousandth of a degree larger does not.
struct CasoTolleranza {
    int sensore;
    int classe;
    double teorica;
    // Expected tolerance at the theoretical temperature. For R class 1 at 1600 °C it is 1 +
    // 0.003·(1600 − 1100) = 2.5.
    double tolleranza;
};

// Each range is checked on both sides: exactly the tolerance passes and 0.001 °C more fails, for
// positive and for negative deviations.
TEST_F(TolleranzaTC, TolleranzaDiOgniFascia) {
    const std::vector<CasoTolleranza> casi = {
        {TcB, 2, 1000, 2.5},       {TcB, 2, 1700, 4.25}, {TcB, 3, 600, 4},
        {TcB, 3, 800, 4},          {TcB, 3, 1000, 5},    {TcB, 3, 1700, 8.5},
        {TcE, 1, -40, 1.5},        {TcE, 1, 375, 1.5},   {TcE, 1, 800, 3.2},
        {TcE, 2, 333, 2.5},        {TcE, 2, 900, 6.75},  {TcE, 3, -167, 2.5},
        {TcE, 3, 40, 2.5},         {TcE, 3, -180, 2.7},  {TcJ, 1, 500, 2},
        {TcJ, 1, 750, 3},          {TcJ, 2, -40, 2.5},   {TcJ, 2, 750, 5.625},
        {TcK, 1, 1000, 4},         {TcK, 2, 1200, 9},    {TcK, 3, -100, 2.5},
        {TcK, 3, -200 + 1, 2.985}, {TcN, 1, 375, 1.5},   {TcN, 2, 600, 4.5},
        {TcN, 3, -180, 2.7},       {TcR, 1, 0, 1},       {TcR, 1, 1100, 1},
        {TcR, 1, 1600, 2.5},       {TcR, 2, 600, 1.5},   {TcR, 2, 1000, 2.5},
        {TcS, 1, 1200, 1.3},       {TcS, 2, 1600, 4},    {TcT, 1, -40, 0.5},
        {TcT, 1, 125, 0.5},        {TcT, 1, 350, 1.4},   {TcT, 2, 133, 1},
        {TcT, 2, 200, 1.5},        {TcT, 3, 40, 1},      {TcT, 3, -67, 1},
        {TcT, 3, -100, 1.5},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(CodiceSensore(c.sensore) + " classe " + std::to_string(c.classe) + " a " +
                     std::to_string(c.teorica));
        for (double segno : {1.0, -1.0}) {
            ImpostaMisura(c.sensore, c.teorica, c.teorica + segno * c.tolleranza);
            EXPECT_EQ(Verdetto(c.classe), "SI");
            ImpostaMisura(c.sensore, c.teorica, c.teorica + segno * (c.tolleranza + 0.001));
            EXPECT_EQ(Verdetto(c.classe), "NO");
        }
    }
}

// Temperatures that no range of the class holds.
struct CasoFuori {
    int sensore;
    int classe;
    double teorica;
};

// Range ends that are excluded or absent. B class 2 starts above 600 °C. E, K, N and T class 3
// start above −200 °C. J, R and S have no class 3. A hundredth of a degree past each top is
// already out.
TEST_F(TolleranzaTC, FuoriDalleFasceNonDefinito) {
    const std::vector<CasoFuori> casi = {
        {TcB, 1, 1000},    {TcB, 2, 600},     {TcB, 2, 1700.01}, {TcB, 3, 599.99},
        {TcB, 3, 1700.01}, {TcE, 1, -40.01},  {TcE, 1, 800.01},  {TcE, 2, 900.01},
        {TcE, 3, 40.01},   {TcE, 3, -200},    {TcJ, 1, 750.01},  {TcJ, 2, -40.01},
        {TcJ, 3, 0},       {TcK, 1, 1000.01}, {TcK, 2, 1200.01}, {TcK, 3, -200},
        {TcK, 3, 40.01},   {TcN, 3, -200},    {TcR, 1, -0.01},   {TcR, 1, 1600.01},
        {TcR, 2, 1600.01}, {TcR, 3, 500},     {TcS, 3, 500},     {TcT, 1, 350.01},
        {TcT, 2, -40.01},  {TcT, 3, -200},    {TcT, 3, 40.01},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(CodiceSensore(c.sensore) + " classe " + std::to_string(c.classe) + " a " +
                     std::to_string(c.teorica));
        ImpostaMisura(c.sensore, c.teorica, c.teorica);
        EXPECT_EQ(Verdetto(c.classe), "N/D");
    }
}

// Types with no class table, resistance sensors, the KTY and −1 answer "N/D" for every class at
// every temperature, even with zero deviation.
TEST_F(TolleranzaTC, TipiSenzaClassiNonDefinitiSempre) {
    for (int sensore : std::initializer_list<int>{TcL, TcNi, TcPl2, TcU, TcW, TcW3, TcW5, Pt100,
                                                  Ni100, Kty, -1}) {
        for (double t : {-200.0, 0.0, 500.0, 1200.0}) {
            SCOPED_TRACE("sensore " + std::to_string(sensore) + " a " + std::to_string(t));
            ImpostaMisura(sensore, t, t);
            EXPECT_EQ(Classe1_TC(), "N/D");
            EXPECT_EQ(Classe2_TC(), "N/D");
            EXPECT_EQ(Classe3_TC(), "N/D");
        }
    }
}

// StoricoClassiTC appends after the existing lines, in class order, and opens no box.
TEST_F(TolleranzaTC, StoricoTreRigheInOrdine) {
    ImpostaMisura(TcK, 500, 503);
    finestra.storico.push_back("riga precedente");
    StoricoClassiTC();
    EXPECT_EQ(finestra.storico,
              (std::vector<std::string>{"riga precedente", "Appartiene alla classe 1: NO",
                                        "Appartiene alla classe 2: SI",
                                        "Appartiene alla classe 3: N/D"}));
    EXPECT_TRUE(finestra.messaggi.empty());
}

// A type without classes still writes all three lines.
TEST_F(TolleranzaTC, StoricoTipoSenzaClassi) {
    ImpostaMisura(TcW, 1000, 1000);
    StoricoClassiTC();
    EXPECT_EQ(finestra.storico, (std::vector<std::string>{"Appartiene alla classe 1: N/D",
                                                          "Appartiene alla classe 2: N/D",
                                                          "Appartiene alla classe 3: N/D"}));
}

// K and N have the same classes, and so have R and S.
const std::string ClassiKN = "CLASSE 1:\r"
                             "Da -40 °C a 375 °C: Tolleranza = ± 1.5 °C\r"
                             "Da 375 °C a 1000 °C: Tolleranza = ± 0.004 t °C\r\r\r"
                             "CLASSE 2:\r"
                             "Da -40 °C a 333 °C: Tolleranza = ± 2.5 °C\r"
                             "Da 333 °C a 1200 °C: Tolleranza = ± 0.0075 t °C\r\r\r"
                             "CLASSE 3:\r"
                             "Da -167 °C a 40 °C: Tolleranza = ± 2.5 °C\r"
                             "Da -200 °C a -167 °C: Tolleranza = ± 0.015 |t| °C\r";
// R and S share this text. An undefined class reads "Non definita" with no carriage return after
// it, whereas a defined class ends its last row with one.
const std::string ClassiRS = "CLASSE 1:\r"
                             "Da 0 °C a 1100 °C: Tolleranza = ± 1 °C\r"
                             "Da 1100 °C a 1600 °C: Tolleranza = ± [1 + 0.003 (t - 1100)] °C\r\r\r"
                             "CLASSE 2:\r"
                             "Da 0 °C a 600 °C: Tolleranza = ± 1.5 °C\r"
                             "Da 600 °C a 1600 °C: Tolleranza = ± 0.0025 t °C\r\r\r"
                             "CLASSE 3:\r"
                             "Non definita";

struct CasoTabella {
    int sensore;
    std::string testo;
};

// Each box holds a head with the type code and its alloys in parentheses, an empty line, then the
// three classes. The text does not depend on the measurement, and the history stays untouched.
TEST_F(TolleranzaTC, TabellaDelleClassi) {
    const std::vector<CasoTabella> casi = {
        {TcK, "TC K   (Ni-Cr/Ni-Al):\r\r" + ClassiKN},
        {TcN, "TC N   (Nicrosil/Nisil):\r\r" + ClassiKN},
        {TcE, "TC E   (Cromel/Costantana):\r\r"
              "CLASSE 1:\r"
              "Da -40 °C a 375 °C: Tolleranza = ± 1.5 °C\r"
              "Da 375 °C a 800 °C: Tolleranza = ± 0.004 t °C\r\r\r"
              "CLASSE 2:\r"
              "Da -40 °C a 333 °C: Tolleranza = ± 2.5 °C\r"
              "Da 333 °C a 900 °C: Tolleranza = ± 0.0075 t °C\r\r\r"
              "CLASSE 3:\r"
              "Da -167 °C a 40 °C: Tolleranza = ± 2.5 °C\r"
              "Da -200 °C a -167 °C: Tolleranza = ± 0.015 |t| °C\r"},
        {TcB, "TC B   (Pt-30%Rh / Pt-6%Rh):\r\r"
              "CLASSE 1:\r"
              "Non definita\r\r"
              "CLASSE 2:\r"
              "Da 600 °C a 1700 °C: Tolleranza = ± 0.0025 t °C\r\r\r"
              "CLASSE 3:\r"
              "Da 600 °C a 800 °C: Tolleranza = ± 4 °C\r"
              "Da 800 °C a 1700 °C: Tolleranza = ± 0.005 t °C\r"},
        {TcJ, "TC J   (Fe/Costantana):\r\r"
              "CLASSE 1:\r"
              "Da -40 °C a 375 °C: Tolleranza = ± 1.5 °C\r"
              "Da 375 °C a 750 °C: Tolleranza = ± 0.004 t °C\r\r\r"
              "CLASSE 2:\r"
              "Da -40 °C a 333 °C: Tolleranza = ± 2.5 °C\r"
              "Da 333 °C a 750 °C: Tolleranza = ± 0.0075 t °C\r\r\r"
              "CLASSE 3:\r"
              "Non definita"},
        {TcR, "TC R   (Pt/Pt-13%Rh):\r\r" + ClassiRS},
        {TcS, "TC S   (Pt/Pt-10%Rh):\r\r" + ClassiRS},
        {TcT, "TC T   (Cu/Costantana):\r\r"
              "CLASSE 1:\r"
              "Da -40 °C a 125 °C: Tolleranza = ± 0.5 °C\r"
              "Da 125 °C a 350 °C: Tolleranza = ± 0.004 t °C\r\r\r"
              "CLASSE 2:\r"
              "Da -40 °C a 133 °C: Tolleranza = ± 1 °C\r"
              "Da 133 °C a 350 °C: Tolleranza = ± 0.0075 t °C\r\r\r"
              "CLASSE 3:\r"
              "Da -67 °C a 40 °C: Tolleranza = ± 1 °C\r"
              "Da -200 °C a -67 °C: Tolleranza = ± 0.015 |t| °C\r"},
        {TcW, "TC W   (W/W-26%Re):\r\r"
              "CLASSE 1:\rNon definita\r\r"
              "CLASSE 2:\rNon definita\r\r"
              "CLASSE 3:\rNon definita"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(CodiceSensore(c.sensore));
        finestra.messaggi.clear();
        ImpostaMisura(c.sensore, 0, 0);
        MostraClassiTC();
        ASSERT_EQ(finestra.messaggi.size(), 1u);
        EXPECT_EQ(finestra.messaggi[0].testo, c.testo);
        EXPECT_EQ(finestra.messaggi[0].stile, StileInformazione);
        EXPECT_EQ(finestra.messaggi[0].titolo, TitoloTC);
        EXPECT_TRUE(finestra.storico.empty());
    }
}

// The lines of a message box are separated by a carriage return alone: no line feed, and
// no carriage return doubled into CR LF.
TEST_F(TolleranzaTC, RigheSeparateDaUnRitornoACapoSolo) {
    // Iterates over every code from TcB to TcW5, types without classes included, and each must
    // still open exactly one box.
    for (int sensore = TcB; sensore <= TcW5; ++sensore) {
        SCOPED_TRACE(CodiceSensore(sensore));
        finestra.messaggi.clear();
        ImpostaMisura(sensore, 0, 0);
        MostraClassiTC();
        ASSERT_EQ(finestra.messaggi.size(), 1u);
        const std::string& testo = finestra.messaggi[0].testo;
        EXPECT_EQ(testo.find('\n'), std::string::npos);
        // The first colon closes the head, which is followed by one empty line and then "CLASSE
        // 1:".
        EXPECT_EQ(testo.find(":\r\rCLASSE 1:\r"), testo.find(':')) << "head, an empty line";
        // Class 3 is always preceded by an empty line, whether or not class 2 is defined.
        EXPECT_NE(testo.find("\r\rCLASSE 3:\r"), std::string::npos);
    }
}

// The tables hold whole degrees and fixed texts: a comma locale changes nothing.
TEST_F(TolleranzaTC, TabellaUgualeConLaVirgola) {
    ImpostaMisura(TcR, 0, 0);
    MostraClassiTC();
    // The same box is shown again after ImpostaSeparatori(",", "."). Nothing is cleared, so the
    // two boxes can be compared.
    ImpostaSeparatori(",", ".");
    MostraClassiTC();
    ASSERT_EQ(finestra.messaggi.size(), 2u);
    EXPECT_EQ(finestra.messaggi[1].testo, finestra.messaggi[0].testo);
}

// Pressing Cancel on the table changes nothing: the button is not used.
TEST_F(TolleranzaTC, TastoDellaTabellaIgnorato) {
    // With Cancel queued as the reply there is still one box, no second one, and no history line.
    finestra.risposte = {Risposta::Annulla};
    ImpostaMisura(TcK, 0, 0);
    MostraClassiTC();
    EXPECT_EQ(finestra.messaggi.size(), 1u);
    EXPECT_TRUE(finestra.storico.empty());
}

} // namespace
} // namespace velistra
