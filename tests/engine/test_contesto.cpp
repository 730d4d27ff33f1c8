// One call resets every piece of engine state.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/catalogo.h"
#include "engine/contesto.h"
#include "engine/cst.h"
#include "engine/finestra.h"
#include "engine/impostazioni.h"
#include "engine/its90.h"
#include "engine/limiti.h"
#include "engine/numeri.h"
#include "engine/ricerca.h"
#include "engine/stato.h"
#include "engine/termistori.h"
#include "finestra_finta.h"

namespace velistra::test {
namespace {

// ConIni keeps the values written here in a temporary settings file. The path check after the
// reset shows the reset moves the path away from it.
class Contesto : public ConIni {};

TEST_F(Contesto, AzzeraMotoreRiportaTuttoAllAvvio) {
    // Every piece of state first gets a non-default value: parameters and names loaded from the
    // file, the cold junction, three kinds of limits, a search count, the separators and the path.
    ScriviIni("NTC", "R0", "10000");
    ScriviIni("NTC", "B", "3435");
    ScriviIni("KTY", "R0", "2000");
    ScriviIni("KTY", "a", "7.88E-3");
    ScriviIni("KTY", "b", "1.937E-5");
    ScriviIni("TC K", "Nome", "Sonda forno");
    CaricaCST();
    // These asserts confirm the state really changed; otherwise the checks after the reset would
    // prove nothing.
    ASSERT_EQ(ParametriLetti().NtcR0, 10000.0);
    ASSERT_EQ(NomiCST(TcK), "Sonda forno");
    Calcolatore.GiuntoFreddoMv = 1.5;
    VerificaLimiti(0, LimiteSegnale);
    VerificaLimiti(0, LimiteGradiC);
    VerificaLimiti(0, LimiteGradiF);
    Its90_TcInversa(4096.23);
    ASSERT_GT(ValutazioniUltimaRicerca(), 0);
    ImpostaSeparatori(",", ".");
    const std::string percorsoTemporaneo = PercorsoIni();

    AzzeraMotore();

    EXPECT_EQ(Calcolatore.IndiceSensore, 0);
    EXPECT_EQ(Calcolatore.Standard, velistra::StandardIpts68);
    EXPECT_EQ(Calcolatore.GiuntoFreddoMv, 0.0);
    EXPECT_EQ(Calcolatore.FormatoGradi, "");
    EXPECT_EQ(Calcolatore.LimiteMin, 0.0);
    EXPECT_EQ(Calcolatore.LimiteMax, 0.0);
    EXPECT_EQ(ParametriLetti().NtcR0, 0.0);
    EXPECT_EQ(ParametriLetti().NtcB, 0.0);
    EXPECT_EQ(ParametriLetti().KtyR0, 0.0);
    EXPECT_EQ(ParametriLetti().KtyAlfa, 0.0);
    EXPECT_EQ(ParametriLetti().KtyBeta, 0.0);
    EXPECT_EQ(NomiCST(TcK), "");
    // Series lengths belong to the sensor type, so the reset keeps them while it clears the names.
    EXPECT_EQ(DatiCST(TcK).serie[0].lunghezza, 11) << "the series keep their lengths";
    EXPECT_EQ(SeparatoreDecimale(), ".");
    EXPECT_EQ(SeparatoreMigliaia(), ",");
    EXPECT_NE(PercorsoIni(), percorsoTemporaneo);
    EXPECT_EQ(std::filesystem::path(PercorsoIni()).parent_path(),
              std::filesystem::read_symlink("/proc/self/exe").parent_path());
    EXPECT_EQ(ValutazioniUltimaRicerca(), 0);
    // The reset also unregisters the fake window, and ConFinestra's TearDown then resets the
    // cleared engine once more.
    EXPECT_EQ(FinestraRegistrata(), nullptr);

    // The remembered limit pairs are gone too: an unknown kind of check keeps
    // the pair in force, which is now 0 to 0.
    Calcolatore.IndiceSensore = TcL;
    Calcolatore.Standard = velistra::StandardIts90;
    EXPECT_TRUE(VerificaLimiti(0, LimiteSegnale));
    // With the pair at 0 to 0, only 0 itself passes.
    EXPECT_FALSE(VerificaLimiti(1, LimiteSegnale));
}

} // namespace
} // namespace velistra::test
