// Placeholder until this area is built.
#include "ipts68.h"
#include "catalogo.h"

namespace velistra {

double Ipts68_TcB(double /*t*/) { return FuoriCampo; }
double Ipts68_TcE(double /*t*/) { return FuoriCampo; }
double Ipts68_TcJ(double /*t*/) { return FuoriCampo; }
double Ipts68_TcK(double /*t*/) { return FuoriCampo; }
double Ipts68_TcL(double /*t*/) { return FuoriCampo; }
double Ipts68_TcN(double /*t*/) { return FuoriCampo; }
double Ipts68_TcNi(double /*t*/) { return FuoriCampo; }
double Ipts68_TcPl2(double /*t*/) { return FuoriCampo; }
double Ipts68_TcR(double /*t*/) { return FuoriCampo; }
double Ipts68_TcS(double /*t*/) { return FuoriCampo; }
double Ipts68_TcT(double /*t*/) { return FuoriCampo; }
double Ipts68_TcU(double /*t*/) { return FuoriCampo; }
double Ipts68_TcW(double /*t*/) { return FuoriCampo; }
double Ipts68_TcW3(double /*t*/) { return FuoriCampo; }
double Ipts68_TcW5(double /*t*/) { return FuoriCampo; }


} // namespace velistra
