#pragma once
// Custom thermocouple functions: t in °C, EMF in µV, or FuoriCampo when the
// series covering t is switched off.

namespace velistra {

double Cst_TcB(double t);
double Cst_TcE(double t);
double Cst_TcJ(double t);
double Cst_TcK(double t);
double Cst_TcN(double t);
double Cst_TcNi(double t);
double Cst_TcPl2(double t);
double Cst_TcR(double t);
double Cst_TcS(double t);
double Cst_TcT(double t);
double Cst_TcW(double t);
double Cst_TcW3(double t);
double Cst_TcW5(double t);

} // namespace velistra
