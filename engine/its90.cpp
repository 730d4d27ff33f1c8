// ITS-90 thermocouple reference functions.
//
// B, E, J, K, N, R, S and T: the reference functions of IEC 60584-1, which are
// those of NIST Monograph 175, with the coefficients written for E in µV (the
// published mV values times 1000). Two breakpoints are rounded: B changes
// polynomial at 630.6 °C (published 630.615) and R and S at 1064.2 °C
// (published 1064.18). M, P, G, D and C use fitted sets of the calculator's
// own, kept for E in mV.
#include "engine/its90.h"

#include <array>
#include <cmath>

#include "engine/polinomio.h"

namespace velistra {

namespace {

// Type B, Pt-30%Rh / Pt-6%Rh.
constexpr std::array<double, 7> CoeffB1{0.0,
                                        -0.24650818346,
                                        0.0059040421171,
                                        -1.3257931636e-6,
                                        1.5668291901e-9,
                                        -1.694452924e-12,
                                        6.2990347094e-16};
// Above 630.6 °C, B uses a plain polynomial in t whose terms cancel heavily. At 1000 °C the nine
// terms, up to about 1.7·10^5 µV in size, sum to about 4834 µV.
constexpr std::array<double, 9> CoeffB2{-3893.8168621,     28.57174747,      -0.084885104785,
                                        0.00015785280164,  -1.6835344864e-7, 1.1109794013e-10,
                                        -4.4515431033e-14, 9.8975640821e-18, -9.3791330289e-22};
// CoeffB1 starts from zero with a negative linear term, so E is slightly negative at low t. At 20
// °C the first terms give −4.930 + 2.362 − 0.011 ≈ −2.58 µV.
constexpr std::array<TrattoTc, 2> TrattiB{{{{630.6, true}, CoeffB1}, {UltimoTratto, CoeffB2}}};

// Type E, Ni-Cr / Cu-Ni.
constexpr std::array<double, 14> CoeffE1{0.0,
                                         58.665508708,
                                         0.045410977124,
                                         -0.00077998048686,
                                         -2.5800160843e-5,
                                         -5.9452583057e-7,
                                         -9.3214058667e-9,
                                         -1.0287605534e-10,
                                         -8.0370123621e-13,
                                         -4.3979497391e-15,
                                         -1.6414776355e-17,
                                         -3.9673619516e-20,
                                         -5.5827328721e-23,
                                         -3.4657842013e-26};
// CoeffE2 repeats CoeffE1's zero constant and, to the written digits, its linear term 58.6655087.
// The two sets meet at 0 °C with matching value and slope.
constexpr std::array<double, 11> CoeffE2{0.0,
                                         58.66550871,
                                         0.045032275582,
                                         2.8908407212e-5,
                                         -3.3056896652e-7,
                                         6.502440327e-10,
                                         -1.9197495504e-13,
                                         -1.2536600497e-15,
                                         2.1489217569e-18,
                                         -1.4388041782e-21,
                                         3.5960899481e-25};
constexpr std::array<TrattoTc, 2> TrattiE{{{{0.0, false}, CoeffE1}, {UltimoTratto, CoeffE2}}};

// Type J, Fe / Cu-Ni.
constexpr std::array<double, 9> CoeffJ1{0.0,
                                        50.381187815,
                                        0.03047583693,
                                        -8.568106572e-5,
                                        1.3228195295e-7,
                                        -1.7052958337e-10,
                                        2.0948090697e-13,
                                        -1.2538395336e-16,
                                        1.5631725697e-20};
// J above 760 °C. At 1000 °C the six terms, up to about 3.2·10^6 µV in size, sum to about 57953
// µV, so every written digit counts.
constexpr std::array<double, 6> CoeffJ2{296456.25681,     -1497.6127786,   3.1787103924,
                                        -0.0031847686701, 1.5720819004e-6, -3.0691369056e-10};
// No separate set below 0 °C is listed, so CoeffJ1 covers everything up to 760 °C.
constexpr std::array<TrattoTc, 2> TrattiJ{{{{760.0, false}, CoeffJ1}, {UltimoTratto, CoeffJ2}}};

// Type K, Ni-Cr / Ni-Al; above 0 °C an exponential term is added (below).
constexpr std::array<double, 11> CoeffK1{0.0,
                                         39.450128025,
                                         0.023622373598,
                                         -0.00032858906784,
                                         -4.9904828777e-6,
                                         -6.7509059173e-8,
                                         -5.7410327428e-10,
                                         -3.1088872894e-12,
                                         -1.0451609365e-14,
                                         -1.9889266878e-17,
                                         -1.6322697486e-20};
// The constant −17.600413686 is met by the exponential term. At t = 0 that term is
// 118.5976·exp(−0.0001183432·126.9686²) ≈ 118.5976·0.1484 ≈ 17.60 µV, so E starts near zero above
// 0 °C.
constexpr std::array<double, 10> CoeffK2{
    -17.600413686,     38.921204975,     0.018558770032,    -9.9457592874e-5, 3.1840945719e-7,
    -5.6072844889e-10, 5.6075059059e-13, -3.2020720003e-16, 9.7151147152e-20, -1.2104721275e-23};
// The table holds only the polynomial parts. Its90_TcK adds the exponential term for t ≥ 0, and
// CoeffK1 alone serves below.
constexpr std::array<TrattoTc, 2> TrattiK{{{{0.0, false}, CoeffK1}, {UltimoTratto, CoeffK2}}};
// a0 · exp(a1 · (t − a2)²), a0 in µV.
constexpr double KA0 = 118.5976;
// Negative, so the term is a bell centred on KA2 that shrinks on both sides. 100 °C away from the
// centre, the exponent is −1.18 and the term is about 36.3 µV.
constexpr double KA1 = -0.0001183432;
// Centre of the bell in °C. At t = KA2 the term is its full KA0, 118.5976 µV.
constexpr double KA2 = 126.9686;

// Type N, Nicrosil / Nisil.
constexpr std::array<double, 9> CoeffN1{0.0,
                                        26.159105962,
                                        0.010957484228,
                                        -9.3841111554e-5,
                                        -4.6412039759e-8,
                                        -2.6303357716e-9,
                                        -2.2653438003e-11,
                                        -7.6089300791e-14,
                                        -9.3419667835e-17};
// CoeffN2 shares the zero constant with CoeffN1, but the linear terms differ (26.159 against
// 25.929 µV/°C), so the slope changes at 0 °C.
constexpr std::array<double, 11> CoeffN2{0.0,
                                         25.929394601,
                                         0.01571014188,
                                         4.3825627237e-5,
                                         -2.5261169794e-7,
                                         6.4311819339e-10,
                                         -1.0063471519e-12,
                                         9.9745338992e-16,
                                         -6.0863245607e-19,
                                         2.0849229339e-22,
                                         -3.0682196151e-26};
constexpr std::array<TrattoTc, 2> TrattiN{{{{0.0, false}, CoeffN1}, {UltimoTratto, CoeffN2}}};

// Type R, Pt-13%Rh / Pt.
constexpr std::array<double, 10> CoeffR1{0.0,
                                         5.28961729765,
                                         0.0139166589782,
                                         -2.38855693017e-5,
                                         3.56916001063e-8,
                                         -4.62347666298e-11,
                                         5.00777441034e-14,
                                         -3.73105886191e-17,
                                         1.57716482367e-20,
                                         -2.81038625251e-24};
// Second R range, 1064.2 to 1664.5 °C, in plain t starting from a constant of 2951.6 µV.
constexpr std::array<double, 6> CoeffR2{2951.57925316,     -2.52061251332,   0.0159564501865,
                                        -7.64085947576e-6, 2.05305291024e-9, -2.93359668173e-13};
// Last R range, above 1664.5 °C. At 1700 °C its terms, of order 10^5 µV, sum to about 20222 µV.
constexpr std::array<double, 5> CoeffR3{152232.118209, -268.819888545, 0.171280280471,
                                        -3.45895706453e-5, -9.34633971046e-12};
// No centre or width follows any R set here, so all three are polynomials in t itself.
constexpr std::array<TrattoTc, 3> TrattiR{
    {{{1064.2, false}, CoeffR1}, {{1664.5, false}, CoeffR2}, {UltimoTratto, CoeffR3}}};

// Type S, Pt-10%Rh / Pt.
constexpr std::array<double, 9> CoeffS1{0.0,
                                        5.40313308631,
                                        0.012593428974,
                                        -2.32477968689e-5,
                                        3.22028823036e-8,
                                        -3.31465196389e-11,
                                        2.55744251786e-14,
                                        -1.25068871393e-17,
                                        2.71443176145e-21};
// CoeffS2 covers 1064.2 to 1664.5 °C, starting from a constant of 1329.0 µV.
constexpr std::array<double, 5> CoeffS2{1329.00444085, 3.34509311344, 0.00654805192818,
                                        -1.64856259209e-6, 1.29989605174e-11};
// At 1700 °C the terms of CoeffS3 sum to about 17947 µV, after the large second and third terms
// cancel.
constexpr std::array<double, 5> CoeffS3{146628.232636, -258.430516752, 0.163693574641,
                                        -3.30439046987e-5, -9.43223690612e-12};
constexpr std::array<TrattoTc, 3> TrattiS{
    {{{1064.2, false}, CoeffS1}, {{1664.5, false}, CoeffS2}, {UltimoTratto, CoeffS3}}};

// Type T, Cu / Cu-Ni.
constexpr std::array<double, 15> CoeffT1{0.0,
                                         38.748106364,
                                         0.044194434347,
                                         0.00011844323105,
                                         2.0032973554e-5,
                                         9.0138019559e-7,
                                         2.2651156593e-8,
                                         3.6071154205e-10,
                                         3.8493939883e-12,
                                         2.8213521925e-14,
                                         1.4251594779e-16,
                                         4.8768662286e-19,
                                         1.079553927e-21,
                                         1.3945027062e-24,
                                         7.9795153927e-28};
// Both T sets share the zero constant and the linear term 38.748106364, so value and slope match
// at the 0 °C breakpoint. CoeffT1 needs 15 terms for the range below.
constexpr std::array<double, 9> CoeffT2{0.0,
                                        38.748106364,
                                        0.03329222788,
                                        0.00020618243404,
                                        -2.1882256846e-6,
                                        1.0996880928e-8,
                                        -3.0815758772e-11,
                                        4.547913529e-14,
                                        -2.7512901673e-17};
constexpr std::array<TrattoTc, 2> TrattiT{{{{0.0, true}, CoeffT1}, {UltimoTratto, CoeffT2}}};

// The calculator's own sets, E in mV.

// Type M, Ni-18%Mo / Ni-0.8%Co.
constexpr std::array<double, 8> CoeffM1{0.0,
                                        0.03690092195,
                                        4.408522682E-05,
                                        -3.142898226E-08,
                                        -1.02521613E-10,
                                        1.846977453E-13,
                                        -9.738054601E-17,
                                        -3.3943879E-19};
// CoeffM2 starts from −11.456 mV and is meant only above the 370.8 °C breakpoint, where its ten
// terms combine to the EMF.
constexpr std::array<double, 10> CoeffM2{
    -11.45582129,    0.2059913943,     -0.0008846963426, 2.650568429E-06,  -4.958763813E-09,
    6.145877457E-12, -5.041679909E-15, 2.627522669E-18,  -7.864442961E-22, 1.027600874E-25};
constexpr std::array<TrattoTc, 2> TrattiM{{{{370.8, false}, CoeffM1}, {UltimoTratto, CoeffM2}}};

// Type P, Platinel II.
constexpr std::array<double, 6> CoeffP1{0.0,           0.029819716,   3.5175152E-05, -3.4878428E-08,
                                        1.4851327E-11, -3.6375467E-15};
// CoeffP2 starts from −8.96 mV and takes over above 747 °C.
constexpr std::array<double, 7> CoeffP2{-8.9621838,     0.0853772,    -0.00010570233, 1.5424937E-07,
                                        -1.2855115E-10, 5.443876E-14, -9.3211269E-18};
constexpr std::array<TrattoTc, 2> TrattiP{{{{747.0, false}, CoeffP1}, {UltimoTratto, CoeffP2}}};

// Type G, W / W-26%Re.
constexpr std::array<double, 6> CoeffG1{0.0,           0.0012792201,  2.1634754E-05, -1.1393234E-08,
                                        4.3850022E-12, -1.7089202E-15};
// CoeffG2 is used above 630.6 °C, the same breakpoint as C's. CoeffG1 starts from zero with a
// small linear term of 0.00128 mV/°C.
constexpr std::array<double, 9> CoeffG2{-1.1064412,     0.0094962455,   -3.6467516E-06,
                                        3.114133E-08,   -3.8615222E-11, 2.4455012E-14,
                                        -8.9888053E-18, 1.8120237E-21,  -1.5534591E-25};
constexpr std::array<TrattoTc, 2> TrattiG{{{{630.6, false}, CoeffG1}, {UltimoTratto, CoeffG2}}};

// Type D, W-3%Re / W-25%Re.
constexpr std::array<double, 8> CoeffD1{
    0.0,         0.0095921299,   2.0068371E-05, -1.3786121E-08, -1.1620542E-11,
    3.98753E-14, -4.2429757E-17, 1.6821225E-20};
// CoeffD2 has a constant of 2.21 mV and a negative linear term, and serves only above the 783 °C
// breakpoint.
constexpr std::array<double, 8> CoeffD2{2.2097354,      -0.0014500612, 4.2898234E-05,
                                        -4.2816409E-08, 2.4132609E-11, -8.1885541E-15,
                                        1.5873209E-18,  -1.4320975E-22};
constexpr std::array<TrattoTc, 2> TrattiD{{{{783.0, true}, CoeffD1}, {UltimoTratto, CoeffD2}}};

// Type C, W-5%Re / W-26%Re.
constexpr std::array<double, 7> CoeffC1{
    0.0, 0.013406032, 1.1924992E-05, -7.9806354E-09, -5.0787155E-12, 1.3164197E-14, -7.9197332E-18};
// CoeffC2 serves above 630.6 °C and, like CoeffG2, starts from a nonzero constant (0.405 mV).
constexpr std::array<double, 7> CoeffC2{0.40528823,     0.011509355,   1.5696453E-05,
                                        -1.3704412E-08, 5.2290873E-12, -9.2082758E-16,
                                        4.5245112E-20};
constexpr std::array<TrattoTc, 2> TrattiC{{{{630.6, false}, CoeffC1}, {UltimoTratto, CoeffC2}}};

} // namespace

// Each function picks its table and lets SommaTratti evaluate it at t. The sum then goes through
// EmfMicroVolt or EmfMilliVolt, according to the unit its set is kept in.
double Its90_TcB(double t) {
    return EmfMicroVolt(SommaTratti(TrattiB, t));
}
double Its90_TcE(double t) {
    return EmfMicroVolt(SommaTratti(TrattiE, t));
}
double Its90_TcJ(double t) {
    return EmfMicroVolt(SommaTratti(TrattiJ, t));
}

double Its90_TcK(double t) {
    double e = SommaTratti(TrattiK, t);
    // This includes t = 0, where the term adds about 17.60 µV to whichever set SommaTratti uses at
    // 0.
    if (t >= 0.0) {
        double x = t - KA2;
        x = x * x * KA1;
        // Added in µV before EmfMicroVolt, the same unit as CoeffK1, CoeffK2 and KA0.
        e += std::exp(x) * KA0;
    }
    return EmfMicroVolt(e);
}

double Its90_TcN(double t) {
    return EmfMicroVolt(SommaTratti(TrattiN, t));
}
// TrattiM is kept in mV, hence EmfMilliVolt.
double Its90_TcNi(double t) {
    return EmfMilliVolt(SommaTratti(TrattiM, t));
}
double Its90_TcPl2(double t) {
    return EmfMilliVolt(SommaTratti(TrattiP, t));
}
double Its90_TcR(double t) {
    return EmfMicroVolt(SommaTratti(TrattiR, t));
}
double Its90_TcS(double t) {
    return EmfMicroVolt(SommaTratti(TrattiS, t));
}
double Its90_TcT(double t) {
    return EmfMicroVolt(SommaTratti(TrattiT, t));
}
// The G set is evaluated at t in °C directly.
double Its90_TcW(double t) {
    return EmfMilliVolt(SommaTratti(TrattiG, t));
}
// D and C are likewise taken at t in °C, with their mV sets through EmfMilliVolt.
double Its90_TcW3(double t) {
    return EmfMilliVolt(SommaTratti(TrattiD, t));
}
double Its90_TcW5(double t) {
    return EmfMilliVolt(SommaTratti(TrattiC, t));
}

} // namespace velistra
