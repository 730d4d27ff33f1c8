#pragma once
// ITS-90 thermocouple reference functions: t in °C, EMF in µV,
// reference junction at 0 °C. No range is enforced.

namespace velistra {

double Its90_TcB(double t);
double Its90_TcE(double t);
double Its90_TcJ(double t);
double Its90_TcK(double t);
double Its90_TcN(double t);
double Its90_TcNi(double t);  // type M
double Its90_TcPl2(double t); // type P
double Its90_TcR(double t);
double Its90_TcS(double t);
double Its90_TcT(double t);
double Its90_TcW(double t);  // type G
double Its90_TcW3(double t); // type D
double Its90_TcW5(double t); // type C

} // namespace velistra
