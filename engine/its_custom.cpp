// Placeholder until this area is built.
#include "its_custom.h"
#include "catalogo.h"

namespace velistra {

double Cst_TcB(double /*t*/) { return FuoriCampo; }
double Cst_TcE(double /*t*/) { return FuoriCampo; }
double Cst_TcJ(double /*t*/) { return FuoriCampo; }
double Cst_TcK(double /*t*/) { return FuoriCampo; }
double Cst_TcN(double /*t*/) { return FuoriCampo; }
double Cst_TcNi(double /*t*/) { return FuoriCampo; }
double Cst_TcPl2(double /*t*/) { return FuoriCampo; }
double Cst_TcR(double /*t*/) { return FuoriCampo; }
double Cst_TcS(double /*t*/) { return FuoriCampo; }
double Cst_TcT(double /*t*/) { return FuoriCampo; }
double Cst_TcW(double /*t*/) { return FuoriCampo; }
double Cst_TcW3(double /*t*/) { return FuoriCampo; }
double Cst_TcW5(double /*t*/) { return FuoriCampo; }


} // namespace velistra
