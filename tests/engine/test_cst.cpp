// The custom coefficient store and its loader from the settings file.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/catalogo.h"
#include "engine/cst.h"
#include "engine/impostazioni.h"
#include "engine/its_custom.h"
#include "finestra_finta.h"

namespace velistra {
namespace {

// The thermocouple sections of the settings file and how many coefficient
// keys each series has there ("A00" to "A06" is 7), written out.
struct SezioneTc {
    const char* sezione;
    TipoSensore sensore;
    // The key count of each series; 0 means the series has no keys in the section, and only R and
    // S have a third.
    std::array<int, MassimoSerie> chiavi;
};

// These lengths are written out apart from the store, so ChiaviELunghezzeDelleSerie checks the
// loader against them rather than against the store's own lengths.
constexpr SezioneTc SezioniTc[] = {
    {"TC J", TcJ, {9, 9, 0}},     {"TC B", TcB, {7, 9, 0}},  {"TC E", TcE, {14, 11, 0}},
    {"TC K", TcK, {11, 10, 0}},   {"TC N", TcN, {9, 11, 0}}, {"TC Ni", TcNi, {8, 10, 0}},
    {"TC Pl2", TcPl2, {6, 7, 0}}, {"TC R", TcR, {10, 6, 5}}, {"TC S", TcS, {9, 5, 5}},
    {"TC T", TcT, {15, 9, 0}},    {"TC W", TcW, {6, 9, 0}},  {"TC W3", TcW3, {8, 8, 0}},
    {"TC W5", TcW5, {7, 7, 0}},
};

// The section of every sensor, by index.
constexpr const char* Sezioni[NumeroSensori] = {
    "TC B", "TC E", "TC J", "TC K",  "TC L",  "TC N",  "TC Ni",  "TC Pl2", "TC R", "TC S",
    "TC T", "TC U", "TC W", "TC W3", "TC W5", "PT100", "PT1000", "Ni100",  "NTC",  "KTY"};

// A coefficient key written out: its series letter and two digits.
std::string Chiave(char lettera, int i) {
    char testo[16];
    // %02d pads to two digits: ('B', 8) gives B08 and ('A', 14) gives A14. The 16-byte buffer
    // leaves room for longer numbers.
    std::snprintf(testo, sizeof testo, "%c%02d", lettera, i);
    return testo;
}

// Every number of the store is 0, every switch off and every name empty.
void VerificaVuoto() {
    // Every sensor index is checked, with its section name in the trace, so a failure shows which
    // set kept a value.
    for (int i = 0; i < NumeroSensori; ++i) {
        SCOPED_TRACE(Sezioni[i]);
        const CoefficientiCST& set = DatiCST(i);
        for (const SerieCST& serie : set.serie) {
            for (double c : serie.coefficienti)
                EXPECT_EQ(c, 0.0);
            EXPECT_FALSE(serie.attiva);
        }
        EXPECT_EQ(set.k00, 0.0);
        EXPECT_EQ(set.k01, 0.0);
        EXPECT_EQ(set.r0, 0.0);
        EXPECT_EQ(set.a, 0.0);
        EXPECT_EQ(set.b, 0.0);
        EXPECT_EQ(set.c, 0.0);
        EXPECT_EQ(NomiCST(i), "");
    }
}

// A settings file as the program writes it (sections and keys, CR LF lines,
// code page 1252 text) in a folder of its own.
class ConFileImpostazioni : public test::ConIni {
  protected:
    // Binary mode writes each CR LF exactly and each string byte for byte, so a code page 1252
    // byte such as 0xB0 reaches the loader unchanged. trunc drops the previous file.
    void ScriviFile(const std::vector<std::string>& righe) {
        std::ofstream file(FileIni(), std::ios::binary | std::ios::trunc);
        for (const std::string& riga : righe)
            file << riga << "\r\n";
    }
    // Lets a test load again with no file at all.
    void TogliFile() { std::filesystem::remove(FileIni()); }
};

// The key names and the switch rule, which the editor uses as well.

TEST(ChiaveCoefficiente, LetteraEDueCifre) {
    EXPECT_EQ(ChiaveCoefficiente('A', 0), "A00");
    EXPECT_EQ(ChiaveCoefficiente('B', 8), "B08");
    EXPECT_EQ(ChiaveCoefficiente('A', 14), "A14");
    EXPECT_EQ(ChiaveCoefficiente('C', 4), "C04");
}

// The cases show that the match ignores letter case and blanks around the word, but not a blank
// inside it (S I) or extra letters (SII).
TEST(InterruttoreAcceso, SoloSIInMaiuscoloSenzaSpazi) {
    struct Caso {
        const char* testo;
        bool acceso;
    };
    for (const Caso& c : std::initializer_list<Caso>{{"SI", true},
                                                     {"si", true},
                                                     {"Si", true},
                                                     {"sI", true},
                                                     {" si ", true},
                                                     {"   SI", true},
                                                     {"S", false},
                                                     {"YES", false},
                                                     {"NO", false},
                                                     {"", false},
                                                     {"1", false},
                                                     {"S I", false},
                                                     {"SII", false}}) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(InterruttoreAcceso(c.testo), c.acceso);
    }
}

// No load happens here: the lengths are fixed per type, and L, U and PT100 have no series at all.
TEST(ArchivioCST, SerieConLeLunghezzeDiOgniTipo) {
    struct Caso {
        TipoSensore sensore;
        int serie1, serie2, serie3;
    };
    for (const Caso& c : std::initializer_list<Caso>{{TcJ, 9, 9, 0},
                                                     {TcB, 7, 9, 0},
                                                     {TcE, 14, 11, 0},
                                                     {TcK, 11, 10, 0},
                                                     {TcN, 9, 11, 0},
                                                     {TcNi, 8, 10, 0},
                                                     {TcPl2, 6, 7, 0},
                                                     {TcR, 10, 6, 5},
                                                     {TcS, 9, 5, 5},
                                                     {TcT, 15, 9, 0},
                                                     {TcW, 6, 9, 0},
                                                     {TcW3, 8, 8, 0},
                                                     {TcW5, 7, 7, 0},
                                                     {TcL, 0, 0, 0},
                                                     {TcU, 0, 0, 0},
                                                     {Pt100, 0, 0, 0}}) {
        SCOPED_TRACE(Sezioni[c.sensore]);
        const CoefficientiCST& set = DatiCST(c.sensore);
        EXPECT_EQ(set.serie[0].lunghezza, c.serie1);
        EXPECT_EQ(set.serie[1].lunghezza, c.serie2);
        EXPECT_EQ(set.serie[2].lunghezza, c.serie3);
    }
}

TEST(ArchivioCST, FuoriDaiSensoriVuotoENomeVuoto) {
    // 20 is one past the last sensor. Each index outside the range gives an empty name and an
    // empty set instead of failing.
    for (int i : {-1, 20, 1000}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(NomiCST(i), "");
        EXPECT_EQ(DatiCST(i).serie[0].lunghezza, 0);
    }
}

TEST_F(ConFileImpostazioni, SenzaFileTuttoAZero) {
    // Values left by an earlier load are overwritten with the defaults.
    ModificaCST(TcK).serie[1].coefficienti[3] = 7;
    ModificaCST(TcK).serie[1].attiva = true;
    ModificaCST(TcK).k00 = 1;
    ModificaCST(Pt1000).r0 = 1000;
    ModificaCST(Ntc).nome = "vecchio";
    CaricaCST();
    VerificaVuoto();
}

TEST_F(ConFileImpostazioni, NumeriConVirgolaDecimale) {
    struct Caso {
        const char* testo;
        double valore;
    };
    // Traced: 1,5E-3 reads as 0.0015, with the comma as the decimal sign. In 1.234,5 the dot is
    // taken as the decimal sign and reading stops at the comma, giving 1.234. 12abc keeps the
    // leading 12, 1E-400 underflows to 0, and text with no number gives 0.
    const std::vector<Caso> casi{{"1,5E-3", 0.0015},
                                 {"-2,5", -2.5},
                                 {"1.234,5", 1.234},
                                 {"abc", 0.0},
                                 {"", 0.0},
                                 {"1,5", 1.5},
                                 {"-1.5E-3", -1.5e-3},
                                 {"12abc", 12.0},
                                 {"1E-400", 0.0},
                                 {"3,9083E-03", 3.9083e-3}};
    // TC T is used because its first series has 15 keys, room for all ten cases from A00 to A09.
    std::vector<std::string> righe{"[TC T]"};
    for (std::size_t i = 0; i < casi.size(); ++i)
        righe.push_back(ChiaveCoefficiente('A', static_cast<int>(i)) + "=" + casi[i].testo);
    ScriviFile(righe);
    CaricaCST();
    for (std::size_t i = 0; i < casi.size(); ++i) {
        SCOPED_TRACE(casi[i].testo);
        EXPECT_DOUBLE_EQ(DatiCST(TcT).serie[0].coefficienti[i], casi[i].valore);
    }
}

TEST_F(ConFileImpostazioni, InterruttoriDelleSerie) {
    struct Caso {
        const char* sezione;
        TipoSensore sensore;
        const char* testo;
        bool acceso;
    };
    const std::vector<Caso> casi{
        {"TC J", TcJ, "SI", true},      {"TC B", TcB, " si ", true}, {"TC E", TcE, "Si", true},
        {"TC K", TcK, "si", true},      {"TC N", TcN, "S", false},   {"TC Ni", TcNi, "YES", false},
        {"TC Pl2", TcPl2, "NO", false}, {"TC R", TcR, "", false},    {"TC S", TcS, "1", false}};
    std::vector<std::string> righe;
    for (const Caso& c : casi) {
        righe.push_back(std::string("[") + c.sezione + "]");
        // Only Serie_1 is written, so each second series must stay off.
        righe.push_back(std::string("Serie_1=") + c.testo);
    }
    ScriviFile(righe);
    CaricaCST();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.sezione);
        EXPECT_EQ(DatiCST(c.sensore).serie[0].attiva, c.acceso);
        EXPECT_FALSE(DatiCST(c.sensore).serie[1].attiva);
    }
}

TEST_F(ConFileImpostazioni, TerzaSerieSoloPerRES) {
    // TC K has no third series, so both its Serie_3 switch and its C00 value are ignored.
    ScriviFile({"[TC R]", "Serie_3=SI", "[TC S]", "Serie_3=si", "[TC K]", "Serie_3=SI", "C00=5"});
    CaricaCST();
    EXPECT_TRUE(DatiCST(TcR).serie[2].attiva);
    EXPECT_TRUE(DatiCST(TcS).serie[2].attiva);
    EXPECT_FALSE(DatiCST(TcK).serie[2].attiva);
    EXPECT_EQ(DatiCST(TcK).serie[2].coefficienti[0], 0.0);
}

// Every key of every series is read into its own entry, and the key after
// the last one of a series is not read at all.
TEST_F(ConFileImpostazioni, ChiaviELunghezzeDelleSerie) {
    std::vector<std::string> righe;
    for (const SezioneTc& sezione : SezioniTc) {
        righe.push_back(std::string("[") + sezione.sezione + "]");
        // Each series gets one key more than it holds, valued 100 × series number + index (B03 is
        // 203). Entries below the length must hold that value, and the rest stay 0, the extra
        // key's entry included. For a series of length 0, the one key written (for example C00 =
        // 300 in TC K) must not be read.
        for (int s = 0; s < MassimoSerie; ++s)
            for (int i = 0; i <= sezione.chiavi[s]; ++i)
                righe.push_back(Chiave(static_cast<char>('A' + s), i) + "=" +
                                std::to_string(100 * (s + 1) + i));
    }
    ScriviFile(righe);
    CaricaCST();
    for (const SezioneTc& sezione : SezioniTc) {
        SCOPED_TRACE(sezione.sezione);
        for (int s = 0; s < MassimoSerie; ++s) {
            const SerieCST& serie = DatiCST(sezione.sensore).serie[s];
            for (int i = 0; i < MassimoCoefficienti; ++i)
                EXPECT_EQ(serie.coefficienti[i], i < sezione.chiavi[s] ? 100 * (s + 1) + i : 0.0)
                    << "series " << s + 1 << " entry " << i;
        }
    }
}

TEST_F(ConFileImpostazioni, SerieDueDelTipoJFinoAB08EA09MaiLetto) {
    ScriviFile(
        {"[TC J]", "A08=8", "A09=9", "B05=5", "B06=6", "B07=7", "B08=8", "B09=9", "Serie_1=SI"});
    CaricaCST();
    const CoefficientiCST& j = DatiCST(TcJ);
    EXPECT_EQ(j.serie[0].coefficienti[8], 8.0);
    EXPECT_EQ(j.serie[0].coefficienti[9], 0.0);
    for (int i = 5; i <= 8; ++i)
        EXPECT_EQ(j.serie[1].coefficienti[i], i);
    EXPECT_EQ(j.serie[1].coefficienti[9], 0.0);
    // Only A00..A08 take part: at 1 °C the series gives A08 alone.
    EXPECT_DOUBLE_EQ(Cst_TcJ(1), 8.0);

    // The second load holds only B05, so it must reset the B06 to B08 the first load set: a key
    // missing from the file gives 0, not the last value.
    ScriviFile({"[TC J]", "B05=5"});
    CaricaCST();
    for (int i = 6; i <= 8; ++i)
        EXPECT_EQ(DatiCST(TcJ).serie[1].coefficienti[i], 0.0);
}

// Every section gets a name padded with blanks. The load trims them, and L, U and Ni100 stay empty
// whatever the file says.
TEST_F(ConFileImpostazioni, NomiSenzaSpaziESempreVuotiPerLUENi100) {
    std::vector<std::string> righe;
    for (int i = 0; i < NumeroSensori; ++i) {
        righe.push_back(std::string("[") + Sezioni[i] + "]");
        righe.push_back("Nome=  Sonda " + std::to_string(i) + "  ");
    }
    ScriviFile(righe);
    CaricaCST();
    for (int i = 0; i < NumeroSensori; ++i) {
        SCOPED_TRACE(Sezioni[i]);
        const bool senzaNome = i == TcL || i == TcU || i == Ni100;
        EXPECT_EQ(NomiCST(i), senzaNome ? "" : "Sonda " + std::to_string(i));
    }
}

TEST_F(ConFileImpostazioni, CostantiDelPlatino) {
    // PT100 uses decimal commas, and PT1000 uses decimal points with its keys in reverse order.
    // Both must read the same way, with 1000,5 read as 1000.5.
    ScriviFile({"[PT100]", "R0=100", "A=3,9083E-03", "B=-5,775E-07", "C=-4,183E-12", "[PT1000]",
                "C=-4.2735E-12", "B=-5.80195E-07", "A=3.90802E-03", "R0=1000,5"});
    CaricaCST();
    const CoefficientiCST& p100 = DatiCST(Pt100);
    EXPECT_DOUBLE_EQ(p100.r0, 100);
    EXPECT_DOUBLE_EQ(p100.a, 3.9083e-3);
    EXPECT_DOUBLE_EQ(p100.b, -5.775e-7);
    EXPECT_DOUBLE_EQ(p100.c, -4.183e-12);
    const CoefficientiCST& p1000 = DatiCST(Pt1000);
    EXPECT_DOUBLE_EQ(p1000.r0, 1000.5);
    EXPECT_DOUBLE_EQ(p1000.a, 3.90802e-3);
    EXPECT_DOUBLE_EQ(p1000.b, -5.80195e-7);
    EXPECT_DOUBLE_EQ(p1000.c, -4.2735e-12);
}

// A number too large for a double leaves its entry as it was; the load goes
// on with the next value.
TEST_F(ConFileImpostazioni, NumeroTroppoGrandeLasciaIlValorePrecedente) {
    // The first load sets known values. In the second load, values too large for a double keep
    // them, while A02=2 still replaces 1, so the load goes on. This differs from a missing key,
    // which gives 0, and from 1E-400, which underflows to 0.
    ScriviFile({"[TC B]", "A00=1,5", "A01=7", "A02=1", "A03=4", "[TC K]", "K00=118,5976", "[PT100]",
                "R0=100"});
    CaricaCST();
    ScriviFile({"[TC B]", "A00=1E999", "A01=-1,5E+400", "A02=2", "A03=1E99999999999999999999",
                "[TC K]", "K00=9E9999", "[PT100]", "R0=1E309"});
    CaricaCST();
    const CoefficientiCST& b = DatiCST(TcB);
    EXPECT_EQ(b.serie[0].coefficienti[0], 1.5);
    EXPECT_EQ(b.serie[0].coefficienti[1], 7.0);
    EXPECT_EQ(b.serie[0].coefficienti[2], 2.0);
    EXPECT_EQ(b.serie[0].coefficienti[3], 4.0); // an exponent too long for any integer
    EXPECT_EQ(DatiCST(TcK).k00, 118.5976);
    EXPECT_EQ(DatiCST(Pt100).r0, 100.0);
}

TEST_F(ConFileImpostazioni, OgniCaricamentoRiscriveTutto) {
    // A full load followed by one without a file leaves every value at its default, including the
    // earlier coefficient, switch and name.
    ScriviFile({"[TC K]", "A01=39,45", "Serie_1=SI", "Nome=Forno", "[PT100]", "R0=100"});
    CaricaCST();
    EXPECT_EQ(DatiCST(TcK).serie[0].coefficienti[1], 39.45);
    TogliFile();
    CaricaCST();
    VerificaVuoto();
}

// A file as the program and a hand edit leave it: decimal commas, switches
// in small letters, keys in any order, a section the program does not know.
TEST_F(ConFileImpostazioni, FileScrittoAMano) {
    // The degree byte and the C are two literals because \xB0C would be read as one hex escape
    // that takes the C. The Finestra section, which the loader does not know, repeats keys that
    // sensor sections use; the checks show K keeps its own Nome.
    ScriviFile({"[TC K]",
                "Nome=  Forno 3 ",
                "B01=38,921204975",
                "Serie_2=si",
                "A01=39,450128025",
                "K01=-1,183432E-04",
                "CST=SI",
                "Serie_1=SI",
                "K00=118,5976",
                "B00=-17,600413686",
                "[Finestra]",
                "Sinistra=120",
                "A00=55",
                "Nome=Altro",
                "[PT100]",
                "Nome=Sonda \xB0"
                "C",
                "C=-4,183E-12",
                "A=3,9083E-03",
                "R0=100",
                "B=-5,775E-07",
                "CST=NO",
                "[TC L]",
                "Nome=Non usato",
                "[TC S]",
                "Serie_3=Si",
                "C04=-2,5",
                "Serie_2=  NO  ",
                "[NTC]",
                "R0=10000",
                "B=3977",
                "Nome=NTC 10k"});
    CaricaCST();

    const CoefficientiCST& k = DatiCST(TcK);
    EXPECT_EQ(k.serie[0].coefficienti[1], 39.450128025);
    EXPECT_EQ(k.serie[1].coefficienti[0], -17.600413686);
    EXPECT_EQ(k.serie[1].coefficienti[1], 38.921204975);
    EXPECT_EQ(k.k00, 118.5976);
    EXPECT_EQ(k.k01, -1.183432e-4);
    EXPECT_TRUE(k.serie[0].attiva);
    EXPECT_TRUE(k.serie[1].attiva);
    EXPECT_EQ(NomiCST(TcK), "Forno 3");

    const CoefficientiCST& pt = DatiCST(Pt100);
    EXPECT_EQ(pt.r0, 100.0);
    EXPECT_EQ(pt.a, 3.9083e-3);
    EXPECT_EQ(pt.b, -5.775e-7);
    EXPECT_EQ(pt.c, -4.183e-12);
    // The byte 0xB0, read as code page 1252, becomes U+00B0 in the loaded name.
    EXPECT_EQ(NomiCST(Pt100), "Sonda \u00B0C");

    const CoefficientiCST& s = DatiCST(TcS);
    EXPECT_TRUE(s.serie[2].attiva);
    // Serie_2 with blanks around NO is off, while Si turns the third series on.
    EXPECT_FALSE(s.serie[1].attiva);
    EXPECT_EQ(s.serie[2].coefficienti[4], -2.5);

    // TC L's name in the file is ignored, as for every L, U and Ni100.
    EXPECT_EQ(NomiCST(TcL), "");
    EXPECT_EQ(NomiCST(Ntc), "NTC 10k");

    // Everything the file does not hold keeps its default.
    for (int i : {TcJ, TcB, TcE, TcN, TcT, TcW5, Pt1000}) {
        SCOPED_TRACE(Sezioni[i]);
        for (const SerieCST& serie : DatiCST(i).serie) {
            EXPECT_FALSE(serie.attiva);
            for (double c : serie.coefficienti)
                EXPECT_EQ(c, 0.0);
        }
        EXPECT_EQ(DatiCST(i).r0, 0.0);
        EXPECT_EQ(NomiCST(i), "");
    }
    // Only A01 of K's first series is in the file, so from A02 on every entry stays 0.
    for (int i = 2; i < MassimoCoefficienti; ++i)
        EXPECT_EQ(k.serie[0].coefficienti[i], 0.0);
}

} // namespace
} // namespace velistra
