#pragma once
// IPTS-68 thermocouple reference functions: t in °C, EMF in µV,
// reference junction at 0 °C. No range is enforced.

namespace velistra {

double Ipts68_TcB(double t);
double Ipts68_TcE(double t);
double Ipts68_TcJ(double t);
double Ipts68_TcK(double t);
double Ipts68_TcL(double t);
double Ipts68_TcN(double t);
double Ipts68_TcNi(double t);  // type M
double Ipts68_TcPl2(double t); // type P
double Ipts68_TcR(double t);
double Ipts68_TcS(double t);
double Ipts68_TcT(double t);
double Ipts68_TcU(double t);
double Ipts68_TcW(double t);  // type G
double Ipts68_TcW3(double t); // type D
double Ipts68_TcW5(double t); // type C

} // namespace velistra
