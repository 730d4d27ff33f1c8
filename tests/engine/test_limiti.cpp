/*
 * Tests the range checks on the selected sensor. Seleziona picks a sensor and a standard, where 1
 * and 0 are the ITS-90 and IPTS-68 of the case names. VerificaLimiti or ControllaLimiti then
 * checks a value against that pair's signal, °C or °F range. Each check leaves the range it used
 * in Calcolatore.LimiteMin and LimiteMax, so a later check of an unknown kind, or of a sensor with
 * no range, inherits what the previous check left. CampoSegnale and CampoGradiC read the stated
 * ranges without touching that state, and UnitaUltimaCifra gives the step of a limit's last
 * printed digit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/catalogo.h"
#include "engine/gradi.h"
#include "engine/limiti.h"
#include "finestra_finta.h"

namespace velistra::test {
namespace {

// One VerificaLimiti case: sensor, standard (1 ITS-90, 0 IPTS-68), the kind of limit checked, the
// value, and whether it must pass.
struct CasoLimite {
    const char* nome;
    int sensore;
    int standard;
    int tipo;
    double valore;
    bool ammesso;
};

// gtest prints a parameter through this overload, so a failing case shows its name instead of the
// raw bytes of the struct.
void PrintTo(const CasoLimite& c, std::ostream* os) {
    *os << c.nome;
}

class Limiti : public ConFinestra, public ::testing::WithParamInterface<CasoLimite> {};

TEST_P(Limiti, VerificaLimiti) {
    const CasoLimite& c = GetParam();
    Seleziona(c.sensore, c.standard);
    EXPECT_EQ(VerificaLimiti(c.valore, c.tipo), c.ammesso);
}

// Each pair of rows sits one unit of the last stated digit apart: K ITS-90 accepts 54.81856 mV and
// rejects 54.81857, so both ends of a range are inclusive. Infinity and NaN fail even though K has
// a finite range.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Limiti,
    ::testing::Values(CasoLimite{"K_its90_massimo", TcK, 1, LimiteSegnale, 54.81856, true},
                      CasoLimite{"K_its90_oltre", TcK, 1, LimiteSegnale, 54.81857, false},
                      CasoLimite{"K_its90_minimo", TcK, 1, LimiteSegnale, -6.45774, true},
                      CasoLimite{"K_its90_sotto", TcK, 1, LimiteSegnale, -6.45775, false},
                      CasoLimite{"L_ipts68_900C", TcL, 0, LimiteSegnale, 53.14, true},
                      CasoLimite{"L_ipts68_oltre", TcL, 0, LimiteSegnale, 72.37, false},
                      CasoLimite{"Ni100_ipts68_60ohm", Ni100, 0, LimiteSegnale, 60, false},
                      CasoLimite{"Ni100_meno90C", Ni100, 0, LimiteGradiC, -90, true},
                      CasoLimite{"Ni100_its90_60ohm", Ni100, 1, LimiteSegnale, 60, true},
                      CasoLimite{"Pt100_ipts68_18_50", Pt100, 0, LimiteSegnale, 18.50, false},
                      CasoLimite{"R_F_3214", TcR, 1, LimiteGradiF, 3214, true},
                      CasoLimite{"R_F_3214_2", TcR, 1, LimiteGradiF, 3214.2, false},
                      CasoLimite{"R_C_1768", TcR, 1, LimiteGradiC, 1768, true},
                      CasoLimite{"Ntc_0ohm", Ntc, 1, LimiteSegnale, 0, true},
                      CasoLimite{"Ntc_oltre", Ntc, 1, LimiteSegnale, 900000.5, false},
                      CasoLimite{"G_ipts68_fino_a_38_56", TcW, 0, LimiteSegnale, 38.56, true},
                      CasoLimite{"E_its90_minimo", TcE, 1, LimiteSegnale, -9.83496, true},
                      CasoLimite{"E_its90_sotto", TcE, 1, LimiteSegnale, -9.83497, false},
                      CasoLimite{"N_its90_minimo", TcN, 1, LimiteSegnale, -4.34514, true},
                      CasoLimite{"N_its90_sotto", TcN, 1, LimiteSegnale, -4.34515, false},
                      CasoLimite{"T_its90_minimo", TcT, 1, LimiteSegnale, -6.25751, true},
                      CasoLimite{"T_its90_sotto", TcT, 1, LimiteSegnale, -6.25752, false},
                      CasoLimite{"E_ipts68_minimo", TcE, 0, LimiteSegnale, -9.83503, true},
                      CasoLimite{"E_ipts68_sotto", TcE, 0, LimiteSegnale, -9.83504, false},
                      CasoLimite{"T_ipts68_minimo", TcT, 0, LimiteSegnale, -6.25759, true},
                      CasoLimite{"T_ipts68_sotto", TcT, 0, LimiteSegnale, -6.25760, false},
                      CasoLimite{"infinito_rifiutato", TcK, 1, LimiteSegnale, INFINITY, false},
                      CasoLimite{"nan_rifiutato", TcK, 1, LimiteSegnale, NAN, false}),
    NomeRiga);

using Campi = ConFinestra;

// ControllaLimiti gives the range it used along with the verdict: the range
// of the kind for the sensor, the pair that kind last used where the sensor
// has no range of its own, or the previous check's range for an unknown kind.
struct CasoEsito {
    const char* nome;
    int sensore;
    int standard;
    int tipo;
    double valore;
    EsitoLimiti atteso;
};

void PrintTo(const CasoEsito& c, std::ostream* os) {
    *os << c.nome;
}

class Esito : public ConFinestra, public ::testing::WithParamInterface<CasoEsito> {};

// Fixing the state first makes each row independent of the order the cases run in. The L and
// unknown-kind rows expect exactly the K signal range of -6.45774 to 54.81856.
TEST_P(Esito, ControllaLimiti) {
    const CasoEsito& c = GetParam();
    // A K signal check first: the range in force before the case's own.
    Seleziona(TcK, 1);
    VerificaLimiti(0, LimiteSegnale);
    Seleziona(c.sensore, c.standard);
    const EsitoLimiti esito = ControllaLimiti(c.valore, c.tipo);
    EXPECT_EQ(esito.ammesso, c.atteso.ammesso);
    EXPECT_EQ(esito.minimo, c.atteso.minimo);
    EXPECT_EQ(esito.massimo, c.atteso.massimo);
    // The returned range must also be the one left in the calculator, which is the state the next
    // check would inherit.
    EXPECT_EQ(Calcolatore.LimiteMin, esito.minimo);
    EXPECT_EQ(Calcolatore.LimiteMax, esito.massimo);
}

// The NaN row checks °C on K, so it reports -270 to 1370. The R °F row rejects 3214.4 because its
// upper °F limit is 3214.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Esito,
    ::testing::Values(
        CasoEsito{"K_its90_segnale", TcK, 1, LimiteSegnale, 20, {true, -6.45774, 54.81856}},
        CasoEsito{"N_ipts68_segnale_oltre", TcN, 0, LimiteSegnale, 52, {false, -8.0423, 51.44571}},
        CasoEsito{"Pt1000_its90_ohm", Pt1000, 1, LimiteSegnale, 1000, {true, 185.2, 3904.81}},
        CasoEsito{"R_gradi_F", TcR, 1, LimiteGradiF, 3214.4, {false, -58, 3214}},
        CasoEsito{"Ntc_gradi_C", Ntc, 1, LimiteGradiC, -100, {true, -100, 500}},
        CasoEsito{
            "L_its90_tiene_il_campo_di_K", TcL, 1, LimiteSegnale, 60, {false, -6.45774, 54.81856}},
        CasoEsito{
            "tipo_sconosciuto_tiene_il_campo_di_K", Pt100, 1, 9, 0, {true, -6.45774, 54.81856}},
        CasoEsito{"nan_rifiutato", TcK, 1, LimiteGradiC, NAN, {false, -270, 1370}}),
    NomeRiga);

// Each check replaces the stored range with the one it used: K's -270 to 1370 °C becomes -454 to
// 2498 °F (1370 × 1.8 + 32 = 2498).
TEST_F(Campi, VerificaLimitiLasciaIlCampoUsato) {
    Seleziona(TcK, 1);
    VerificaLimiti(0, LimiteSegnale);
    EXPECT_EQ(Calcolatore.LimiteMin, -6.45774);
    EXPECT_EQ(Calcolatore.LimiteMax, 54.81856);
    VerificaLimiti(0, LimiteGradiF);
    EXPECT_EQ(Calcolatore.LimiteMin, -454);
    EXPECT_EQ(Calcolatore.LimiteMax, 2498);
}

TEST_F(Campi, UnTipoSconosciutoOUnSensoreSenzaRigaLascianoILimitiPrecedenti) {
    Seleziona(TcK, 1);
    VerificaLimiti(0, LimiteSegnale);
    // Kind 9 matches no range, so 60 is judged against K's signal range still in force. It fails,
    // and LimiteMax stays 54.81856.
    EXPECT_FALSE(VerificaLimiti(60, 9));
    EXPECT_EQ(Calcolatore.LimiteMax, 54.81856);

    // L has no ITS-90 row: the K signal range stays in force.
    Seleziona(TcL, 1);
    EXPECT_TRUE(VerificaLimiti(50, LimiteSegnale));
    EXPECT_EQ(Calcolatore.LimiteMin, -6.45774);
    EXPECT_EQ(Calcolatore.LimiteMax, 54.81856);
}

// The ranges as stated, read without a check: the limits of the last check
// stay as they were.
TEST_F(Campi, ICampiDelSensoreNonToccanoILimitiDellUltimoControllo) {
    Seleziona(TcK, 1);
    // The °F check leaves -454 and 2498 in the calculator, and these must survive the reading of E
    // IPTS-68's ranges below.
    VerificaLimiti(0, LimiteGradiF);
    Seleziona(TcE, 0);
    ASSERT_TRUE(CampoSegnale().has_value());
    EXPECT_EQ(CampoSegnale()->min, -9.83503);
    EXPECT_EQ(CampoSegnale()->max, 76.35751);
    ASSERT_TRUE(CampoGradiC().has_value());
    EXPECT_EQ(CampoGradiC()->min, -270);
    EXPECT_EQ(CampoGradiC()->max, 1000);
    EXPECT_EQ(Calcolatore.LimiteMin, -454);
    EXPECT_EQ(Calcolatore.LimiteMax, 2498);
    // L has no ITS-90 range, no sensor has no range at all.
    Seleziona(TcL, 1);
    EXPECT_FALSE(CampoSegnale().has_value());
    EXPECT_TRUE(CampoGradiC().has_value());
    Seleziona(NessunSensore, 1);
    EXPECT_FALSE(CampoSegnale().has_value());
    EXPECT_FALSE(CampoGradiC().has_value());
}

// The last digit of a limit as the range message writes it ("####0.0#####").
TEST(UnitaUltimaCifra, DalleCifreDelLimite) {
    // The format keeps at least one decimal, so 391.0, 0 and 900000 all give 0.1, while -9.83496,
    // with five decimals, gives 1e-5.
    struct Caso {
        double limite;
        double unita;
    };
    for (const Caso& c : {Caso{-9.83496, 1e-5}, Caso{13.8135, 1e-4}, Caso{52.078, 1e-3},
                          Caso{18.52, 1e-2}, Caso{-0.1, 0.1}, Caso{391.0, 0.1}, Caso{0, 0.1},
                          Caso{900000, 0.1}, Caso{0.00227, 1e-5}, Caso{-6.2576, 1e-4}}) {
        // Names the limit in a failure message, since all the cases run inside one test.
        SCOPED_TRACE(c.limite);
        EXPECT_DOUBLE_EQ(UnitaUltimaCifra(c.limite), c.unita);
    }
}

// For each sensor, the °C range is captured from the calculator before the °F check overwrites it.
TEST_F(Campi, OgniLimiteInFahrenheitEQuelloInCelsiusConvertito) {
    for (int i = 0; i < NumeroSensori; ++i) {
        SCOPED_TRACE(CodiceSensore(i));
        Seleziona(i);
        VerificaLimiti(0, LimiteGradiC);
        const double minC = Calcolatore.LimiteMin, maxC = Calcolatore.LimiteMax;
        VerificaLimiti(0, LimiteGradiF);
        // The lower °F limit must equal the converted °C one; EXPECT_DOUBLE_EQ allows for a few
        // ULPs of rounding in the conversion.
        EXPECT_DOUBLE_EQ(Calcolatore.LimiteMin, CelsiusInFahrenheit(minC));
        // R and S stop at 3214 °F, not at the 3214.4 °F of 1768 °C.
        const double maxF = (i == TcR || i == TcS) ? 3214 : CelsiusInFahrenheit(maxC);
        EXPECT_DOUBLE_EQ(Calcolatore.LimiteMax, maxF);
    }
}

} // namespace
} // namespace velistra::test
