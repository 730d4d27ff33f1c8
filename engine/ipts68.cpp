// IPTS-68 thermocouple reference functions.
//
// B, E, J, K, R, S and T: the IPTS-68 reference functions of IEC 584-1 (1977),
// with E in µV; R and S change polynomial at 630 and 1064 °C (published 630.74
// and 1064.43) and their two upper ranges are written in a reduced variable.
// N: the IPTS-68 type N function of 0 to 1300 °C, used below 0 °C as well.
// L and U: polynomials through the DIN 43710 table values. M, P, G, D and C:
// fitted sets of the calculator's own. The sets of L, U, M, P, G, D and C are
// kept for E in mV.
#include "engine/ipts68.h"

#include <array>
#include <cmath>

#include "engine/gradi.h"
#include "engine/polinomio.h"

namespace velistra {

namespace {

// Type B.
constexpr std::array<double, 9> CoeffB{0.0,
                                       -0.2467460162,
                                       0.0059102111169,
                                       -1.430712343E-06,
                                       2.150914975E-09,
                                       -3.175780072E-12,
                                       2.4010367459E-15,
                                       -9.0928148159E-19,
                                       1.3299505137E-22};
// A single entry ending in UltimoTratto, so CoeffB serves every t. With its zero constant and
// negative linear term, E dips below zero just above 0 °C. At 20 °C the first terms give −4.93 +
// 2.36 − 0.01 ≈ −2.58 µV.
constexpr std::array<TrattoTc, 1> TrattiB{{{UltimoTratto, CoeffB}}};

// Type E.
constexpr std::array<double, 14> CoeffE1{0.0,
                                         58.695857799,
                                         0.051667517705,
                                         -0.00044652683347,
                                         -1.7346270909E-05,
                                         -4.8719368427E-07,
                                         -8.8896550447E-09,
                                         -1.0930767375E-10,
                                         -9.1784535039E-13,
                                         -5.2575158521E-15,
                                         -2.0169601996E-17,
                                         -4.9502138782E-20,
                                         -7.0177980633E-23,
                                         -4.3671808488E-26};
// Shares the zero constant and the linear term 58.695857799 with CoeffE1. The two sets therefore
// meet at 0 °C with the same value and the same slope, and only the higher terms change there.
constexpr std::array<double, 10> CoeffE2{0.0,
                                         58.695857799,
                                         0.043110945462,
                                         5.7220358502E-05,
                                         -5.4020668085E-07,
                                         1.5425922111E-09,
                                         -2.4850089136E-12,
                                         2.3389721459E-15,
                                         -1.1946296815E-18,
                                         2.5561127497E-22};
// Entries are listed by rising breakpoint, each pairing the breakpoint and its flag with a set,
// and every table closes with UltimoTratto for all t beyond the last breakpoint.
constexpr std::array<TrattoTc, 2> TrattiE{{{{0.0, false}, CoeffE1}, {UltimoTratto, CoeffE2}}};

// Type J.
constexpr std::array<double, 8> CoeffJ1{0.0,
                                        50.372753027,
                                        0.030425491284,
                                        -8.5669750464E-05,
                                        1.3348825735E-07,
                                        -1.7022405966E-10,
                                        1.9416091001E-13,
                                        -9.6391844859E-17};
// Above 760 °C the set is a plain polynomial in t whose terms run to millions of µV and cancel. At
// 1000 °C they are about 297218, −1505963, 3205106, −3221017, 1594997 and −312398, summing to
// about 57942 µV, so every written digit counts.
constexpr std::array<double, 6> CoeffJ2{297217.51778,    -1505.9632873,    3.2051064215,
                                        -0.003221017423, 1.5949968788E-06, -3.1239801752E-10};
// No separate set below 0 °C is listed, so CoeffJ1 covers everything up to the 760 °C breakpoint.
constexpr std::array<TrattoTc, 2> TrattiJ{{{{760.0, false}, CoeffJ1}, {UltimoTratto, CoeffJ2}}};

// Type K; above 0 °C the exponential term 125 · exp(−0.5 · ((t − 127)/65)²) µV is added.
constexpr std::array<double, 11> CoeffK1{0.0,
                                         39.475433139,
                                         0.027465251138,
                                         -0.00016565406716,
                                         -1.5190912392E-06,
                                         -2.4581670924E-08,
                                         -2.4757917816E-10,
                                         -1.5585276173E-12,
                                         -5.9729921255E-15,
                                         -1.2688801216E-17,
                                         -1.1382797374E-20};
// The constant −18.533063273 is met by the exponential term Ipts68_TcK adds. Just above 0 °C that
// term is 125·exp(−0.5·(127/65)²) ≈ 125·0.1483 ≈ 18.53 µV, so E starts near zero.
constexpr std::array<double, 9> CoeffK2{-18.533063273,     38.918344612,      0.016645154356,
                                        -7.8702374448E-05, 2.2835785557E-07,  -3.5700231258E-10,
                                        2.9932909136E-13,  -1.2849848798E-16, 2.2239974336E-20};
// The table holds only the polynomial parts. The exponential term is added in Ipts68_TcK, so
// SommaTratti alone does not give the K EMF above 0 °C.
constexpr std::array<TrattoTc, 2> TrattiK{{{{0.0, true}, CoeffK1}, {UltimoTratto, CoeffK2}}};

// Type L (DIN 43710), mV.
constexpr std::array<double, 5> CoeffL1{2.9652929417479E-17, 0.05105, -8.5E-06, -5.8E-07, -1.4E-09};
// CoeffL2 and CoeffL3 agree at the 500 °C breakpoint. CoeffL3 there gives −23 + 97.91 − 78.99 +
// 38.44 − 6.51 ≈ 27.85 mV, and CoeffL2 gives 25.85 + 6.48 − 8.13 + 3.65 ≈ 27.85 mV.
constexpr std::array<double, 5> CoeffL2{2.0088097851811E-15, 0.0517, 2.5916666666668E-05,
                                        -6.5000000000003E-08, 5.8333333333337E-11};
constexpr std::array<double, 5> CoeffL3{-23.00000000002, 0.19582500000001, -0.00031595833333336,
                                        3.07500000000002E-07, -1.041666666667E-10};
// The constants of CoeffL1 and CoeffL2 are of order 1e-17 and 1e-15 mV, leaving E effectively 0 at
// 0 °C.
constexpr std::array<TrattoTc, 3> TrattiL{
    {{{0.0, false}, CoeffL1}, {{500.0, true}, CoeffL2}, {UltimoTratto, CoeffL3}}};

// Type N.
constexpr std::array<double, 10> CoeffN{0.0,
                                        25.897798582,
                                        0.016656127713,
                                        3.1234962101E-05,
                                        -1.7248130773E-07,
                                        3.652666592E-10,
                                        -4.4390833504E-13,
                                        3.1553382729E-16,
                                        -1.2150879468E-19,
                                        1.9557197559E-23};
// The single set has a zero constant, so E is 0 µV at 0 °C, and the same polynomial is extended on
// both sides.
constexpr std::array<TrattoTc, 1> TrattiN{{{UltimoTratto, CoeffN}}};

// Type M, mV.
constexpr std::array<double, 8> CoeffM1{0.0,
                                        0.0368994588841,
                                        4.39686071355E-05,
                                        -3.37804950021E-08,
                                        -5.79370926022E-11,
                                        -7.65325909796E-14,
                                        5.60020320609E-16,
                                        -9.47435385341E-19};
// CoeffM2 starts from 2.514 mV and is meant only for t above the 370.8 °C breakpoint, where its
// higher terms bring it in line with CoeffM1.
constexpr std::array<double, 9> CoeffM2{2.51425685924,      0.027072656418,     9.94660461428E-05,
                                        -3.99860867244E-07, 9.14177916533E-10,  -1.14596015056E-12,
                                        8.07413631673E-16,  -3.01851457265E-19, 4.66966310699E-23};
constexpr std::array<TrattoTc, 2> TrattiM{{{{370.8, false}, CoeffM1}, {UltimoTratto, CoeffM2}}};

// Type P, mV.
constexpr std::array<double, 6> CoeffP1{0.0,           0.029812315,   3.5110397E-05, -3.4322815E-08,
                                        1.3499559E-11, -2.6311523E-15};
// Both P sets start from zero, with linear terms of 0.0298 and 0.0289 mV/°C. CoeffP2 takes over
// above 800 °C.
constexpr std::array<double, 6> CoeffP2{0.0,           0.028941307,   3.9990839E-05, -4.2903013E-08,
                                        1.8935861E-11, -3.4435353E-15};
constexpr std::array<TrattoTc, 2> TrattiP{{{{800.0, false}, CoeffP1}, {UltimoTratto, CoeffP2}}};

// Type R. Above 1064 °C the polynomials are in x = (t − 1365)/300 and, above
// 1665 °C, in x = (t − 1715)/50.
constexpr std::array<double, 8> CoeffR1{0.0,          5.289139,      0.01391111,   -2.400524E-05,
                                        3.620141E-08, -4.464502E-11, 3.849769E-14, -1.537264E-17};
// Second range of R, 630 to 1064 °C, as a cubic in t itself.
constexpr std::array<double, 4> CoeffR2{-264.1801, 8.046868, 0.002989229, -2.687606E-07};
// CoeffR3 and CoeffR4 are in the reduced variable whose centre and width follow each set in
// TrattiR. At 1365 °C, x = 0, and CoeffR3 gives just its constant, 15540.414 µV.
constexpr std::array<double, 4> CoeffR3{15540.414, 4235.7773, 14.693087, -52.21389};
// The reduced sets meet at 1665 °C. CoeffR3 at x = 1 sums to 15540.414 + 4235.777 + 14.693 −
// 52.214 ≈ 19738.67 µV. CoeffR4 at x = (1665 − 1715)/50 = −1 gives 20416.695 − 668.509 − 12.301 +
// 2.786 ≈ 19738.67 µV.
constexpr std::array<double, 4> CoeffR4{20416.695, 668.50914, -12.301472, -2.7861521};
// Only the two upper entries carry a centre and a width after the set; the first two carry none.
constexpr std::array<TrattoTc, 4> TrattiR{{{{630.0, false}, CoeffR1},
                                           {{1064.0, true}, CoeffR2},
                                           {{1665.0, true}, CoeffR3, 1365.0, 300.0},
                                           {UltimoTratto, CoeffR4, 1715.0, 50.0}}};

// Type S, reduced variables as for R.
constexpr std::array<double, 7> CoeffS1{0.0,          5.399578,      0.01251977,  -2.244822E-05,
                                        2.845216E-08, -2.244058E-11, 8.505417E-15};
// CoeffS2 has three terms, one fewer than CoeffR2, over the same 630 to 1064 °C range.
constexpr std::array<double, 3> CoeffS2{-298.2448, 8.237553, 0.001645391};
constexpr std::array<double, 4> CoeffS3{13943.439, 3639.8687, -5.0281206, -42.450546};
constexpr std::array<double, 4> CoeffS4{18113.083, 567.95375, -12.112492, -2.8117589};
constexpr std::array<TrattoTc, 4> TrattiS{{{{630.0, false}, CoeffS1},
                                           {{1064.0, true}, CoeffS2},
                                           {{1665.0, true}, CoeffS3, 1365.0, 300.0},
                                           {UltimoTratto, CoeffS4, 1715.0, 50.0}}};

// Type T.
constexpr std::array<double, 15> CoeffT1{0.0,
                                         38.74077384,
                                         0.044123932482,
                                         0.00011405238498,
                                         1.9974406568E-05,
                                         9.0445401187E-07,
                                         2.2766018504E-08,
                                         3.624740938E-10,
                                         3.8648924201E-12,
                                         2.8298678519E-14,
                                         1.4281383349E-16,
                                         4.8833254364E-19,
                                         1.0803474683E-21,
                                         1.3949291026E-24,
                                         7.9795893156E-28};
// Both T sets share the zero constant and the linear term 38.74077384, so value and slope match at
// the 0 °C breakpoint. CoeffT1 needs 15 terms for the range below.
constexpr std::array<double, 9> CoeffT2{0.0,
                                        38.74077384,
                                        0.033190198092,
                                        0.00020714183645,
                                        -2.1945834823E-06,
                                        1.103190055E-08,
                                        -3.0927581898E-11,
                                        4.5653337165E-14,
                                        -2.761687804E-17};
constexpr std::array<TrattoTc, 2> TrattiT{{{{0.0, true}, CoeffT1}, {UltimoTratto, CoeffT2}}};

// Type U (DIN 43710), mV.
constexpr std::array<double, 7> CoeffU1{
    -2.3276194340005E-15, 0.038947420634917,    -1.9758597911336E-07, -1.3978794642923E-06,
    -1.4837032903507E-08, -7.0723276290007E-11, -1.2465381117782E-13};
constexpr std::array<double, 7> CoeffU2{-4.3366392333526E-16, 0.03902,
                                        5.1988888888868E-05,  -3.5166666666636E-07,
                                        2.3888888888869E-09,  -6.5333333333271E-12,
                                        6.2222222222152E-15};
// At 300 °C the terms of CoeffU3 reach about 240 mV and cancel to about 15 mV, so the long
// coefficients are kept as written.
constexpr std::array<double, 7> CoeffU3{
    32.340000000015,     -0.41871000000021,    0.0026549222222234, -7.7300000000038E-06,
    1.2422222222229E-08, -1.0400000000006E-11, 3.5555555555577E-15};
constexpr std::array<TrattoTc, 3> TrattiU{
    {{{0.0, false}, CoeffU1}, {{300.0, true}, CoeffU2}, {UltimoTratto, CoeffU3}}};

// Type G, mV. This set was fitted against the temperature in °F, so the
// polynomial is evaluated at t · 9/5 + 32: fed the Celsius value it would
// give every EMF at about 1.8 times the temperature it belongs to.
constexpr std::array<double, 6> CoeffG{-0.01580014,   0.0002883146, 6.783829E-06,
                                       -1.795965E-09, 2.12527E-13,  -1.176051E-17};
// Evaluated at the Fahrenheit value. At 0 °C the argument is 32 and the set gives −0.01580 +
// 0.00923 + 0.00695 − 0.00006 ≈ 0.0003 mV.
constexpr std::array<TrattoTc, 1> TrattiG{{{UltimoTratto, CoeffG}}};

// Type D, mV.
constexpr std::array<double, 6> CoeffD1{0.0,           0.0095685256,  2.0592621E-05, -1.8464576E-08,
                                        7.9498033E-12, -1.4240735E-15};
// Both D sets start from zero, with linear terms 0.00957 and 0.00991 mV/°C. The 783 °C breakpoint
// separates them.
constexpr std::array<double, 6> CoeffD2{0.0,           0.0099109462,  1.8666488E-05, -1.4935266E-08,
                                        5.3743821E-12, -7.9026726E-16};
constexpr std::array<TrattoTc, 2> TrattiD{{{{783.0, true}, CoeffD1}, {UltimoTratto, CoeffD2}}};

// Type C, mV.
constexpr std::array<double, 6> CoeffC{0.0,           0.013387723,   1.2252599E-05, -1.0489145E-08,
                                       3.6006582E-12, -4.9446064E-16};
// A single set with a zero constant, used for every t.
constexpr std::array<TrattoTc, 1> TrattiC{{{UltimoTratto, CoeffC}}};

} // namespace

// Each function below picks its table and lets SommaTratti evaluate it at t. The sum then goes
// through EmfMicroVolt or EmfMilliVolt, according to the unit its set is kept in.
double Ipts68_TcB(double t) {
    return EmfMicroVolt(SommaTratti(TrattiB, t));
}
double Ipts68_TcE(double t) {
    return EmfMicroVolt(SommaTratti(TrattiE, t));
}
double Ipts68_TcJ(double t) {
    return EmfMicroVolt(SommaTratti(TrattiJ, t));
}

// The exponential term is added to the table sum before EmfMicroVolt, since it is in µV like
// CoeffK1 and CoeffK2.
double Ipts68_TcK(double t) {
    double e = SommaTratti(TrattiK, t);
    // Strictly above zero, so at t = 0 only the table sum is returned. The term peaks at 125 µV at
    // 127 °C. At 192 °C, one width of 65 away, it is 125·e^−0.5 ≈ 75.8 µV.
    if (t > 0.0) {
        double y = (t - 127.0) / 65.0;
        y = y * y * -0.5;
        e = 125.0 * std::exp(y) + e;
    }
    return EmfMicroVolt(e);
}

// The L set is kept in mV, hence EmfMilliVolt.
double Ipts68_TcL(double t) {
    return EmfMilliVolt(SommaTratti(TrattiL, t));
}
double Ipts68_TcN(double t) {
    return EmfMicroVolt(SommaTratti(TrattiN, t));
}
// TrattiM is kept in mV, hence EmfMilliVolt.
double Ipts68_TcNi(double t) {
    return EmfMilliVolt(SommaTratti(TrattiM, t));
}
double Ipts68_TcPl2(double t) {
    return EmfMilliVolt(SommaTratti(TrattiP, t));
}
double Ipts68_TcR(double t) {
    return EmfMicroVolt(SommaTratti(TrattiR, t));
}
double Ipts68_TcS(double t) {
    return EmfMicroVolt(SommaTratti(TrattiS, t));
}
double Ipts68_TcT(double t) {
    return EmfMicroVolt(SommaTratti(TrattiT, t));
}
double Ipts68_TcU(double t) {
    return EmfMilliVolt(SommaTratti(TrattiU, t));
}

// CelsiusInFahrenheit maps t to t·9/5 + 32 before SommaTratti, so the table's breakpoints and
// coefficients all meet the Fahrenheit value. At 100 °C the set is evaluated at 212.
double Ipts68_TcW(double t) {
    return EmfMilliVolt(SommaTratti(TrattiG, CelsiusInFahrenheit(t)));
}

// Unlike G, the D and C sets are evaluated at t in °C directly.
double Ipts68_TcW3(double t) {
    return EmfMilliVolt(SommaTratti(TrattiD, t));
}
double Ipts68_TcW5(double t) {
    return EmfMilliVolt(SommaTratti(TrattiC, t));
}

} // namespace velistra
