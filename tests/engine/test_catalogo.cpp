/*
 * Checks the catalogue helpers: the section code of a sensor index, which sensors give a millivolt
 * signal, the alloy name, and the single history line DescriviSensore writes into the fake window.
 * Each fixture test starts from ConFinestra's reset engine state, so the sensor and custom names
 * it sets end with it.
 */
#include <gtest/gtest.h>

#include "engine/catalogo.h"
#include "engine/cst.h"
#include "finestra_finta.h"

namespace velistra::test {
namespace {

using Sensori = ConFinestra;

TEST_F(Sensori, CodiceSensore) {
    EXPECT_EQ(CodiceSensore(6), "TC Ni");
    EXPECT_EQ(CodiceSensore(7), "TC Pl2");
    EXPECT_EQ(CodiceSensore(19), "KTY");
    // Indices past the last sensor, or below -1, give an empty code.
    EXPECT_EQ(CodiceSensore(20), "");
    EXPECT_EQ(CodiceSensore(-2), "");
    // -1 stands for the sensor selected in Calcolatore, and gives empty when none is selected.
    Calcolatore.IndiceSensore = TcW5;
    EXPECT_EQ(CodiceSensore(-1), "TC W5");
    Calcolatore.IndiceSensore = -1;
    EXPECT_EQ(CodiceSensore(-1), "");
}

TEST(SegnaleInMillivolt, TermocoppieENessunSensoreInMvGliAltriInOhm) {
    // NessunSensore counts as millivolt; among catalogue sensors only thermocouples do.
    EXPECT_TRUE(SegnaleInMillivolt(NessunSensore));
    for (int i = 0; i < NumeroSensori; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(SegnaleInMillivolt(i), Catalogo[i].genere == Genere::Termocoppia);
    }
}

TEST_F(Sensori, NomeLega) {
    Calcolatore.IndiceSensore = TcK;
    // The alloy begins with two blanks, which separate it from the type letter in the history
    // line.
    EXPECT_EQ(NomeLega(), "  (Ni-Cr/Ni-Al)");
    Calcolatore.IndiceSensore = Pt100;
    EXPECT_EQ(NomeLega(), "");
}

TEST_F(Sensori, DescriviSensoreFuoriDaiSetPersonalizzati) {
    const struct {
        int sensore;
        const char* riga;
    } casi[] = {
        {TcK, "Termocoppia: K  (Ni-Cr/Ni-Al)"},      {TcB, "Termocoppia: B  (Pt-30%Rh / Pt-6%Rh)"},
        {TcW3, "Termocoppia: W3  (W-3%Re/W-25%Re)"}, {Pt1000, "Termoresistenza: PT1000"},
        {Ni100, "Termoresistenza: Ni100"},           {Kty, "Termistore: KTY"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        // Cleared per case so that the size check counts only this call's line.
        finestra.storico.clear();
        Calcolatore.IndiceSensore = c.sensore;
        DescriviSensore();
        ASSERT_EQ(finestra.storico.size(), 1u);
        EXPECT_EQ(finestra.storico[0], c.riga);
    }
}

TEST_F(Sensori, DescriviSensoreInModoCstSenzaNomeUsaLaDidascalia) {
    Calcolatore.IndiceSensore = TcJ;
    Calcolatore.ModoCST = true;
    DescriviSensore();
    EXPECT_EQ(finestra.storico.back(), "Termocoppia: J");
}

TEST_F(Sensori, DescriviSensoreConINomiPersonali) {
    // Names go straight into the store without any settings file. TcK gets none, so its custom
    // line falls back to the letter.
    ModificaCST(TcJ).nome = "Forno 3";
    ModificaCST(Pt100).nome = "Sonda bagno";
    ModificaCST(Ntc).nome = "NTC 10k";
    const struct {
        int sensore;
        bool cst;
        const char* riga;
    } casi[] = {
        // Custom sets in use: the custom name, no alloy.
        {TcJ, true, "Termocoppia: Forno 3"},
        {Pt100, true, "Termoresistenza: Sonda bagno"},
        {TcK, true, "Termocoppia: K"},
        {Ntc, true, "Termistore: NTC 10k"},
        // Outside them a thermocouple's or a thermometer's name is ignored,
        // a thermistor's is shown.
        {TcJ, false, "Termocoppia: J  (Fe/Costantana)"},
        {Pt100, false, "Termoresistenza: PT100"},
        {Ntc, false, "Termistore: NTC 10k"},
        {Kty, false, "Termistore: KTY"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        finestra.storico.clear();
        Seleziona(c.sensore, 1, c.cst);
        DescriviSensore();
        ASSERT_EQ(finestra.storico.size(), 1u);
        EXPECT_EQ(finestra.storico[0], c.riga);
    }
    // The custom switch decides even under IPTS-68, where the conversions
    // ignore it.
    finestra.storico.clear();
    Seleziona(TcJ, 0, true);
    DescriviSensore();
    EXPECT_EQ(finestra.storico.back(), "Termocoppia: Forno 3");
}

TEST_F(Sensori, DescriviSensoreSenzaSensoreNonScrive) {
    // With no sensor selected nothing is written, not even an empty line.
    Calcolatore.IndiceSensore = -1;
    DescriviSensore();
    EXPECT_TRUE(finestra.storico.empty());
}

} // namespace
} // namespace velistra::test
