// Placeholder until this area is built.
#include "its90.h"
#include "catalogo.h"

namespace velistra {

double Its90_TcB(double /*t*/) { return FuoriCampo; }
double Its90_TcE(double /*t*/) { return FuoriCampo; }
double Its90_TcJ(double /*t*/) { return FuoriCampo; }
double Its90_TcK(double /*t*/) { return FuoriCampo; }
double Its90_TcN(double /*t*/) { return FuoriCampo; }
double Its90_TcNi(double /*t*/) { return FuoriCampo; }
double Its90_TcPl2(double /*t*/) { return FuoriCampo; }
double Its90_TcR(double /*t*/) { return FuoriCampo; }
double Its90_TcS(double /*t*/) { return FuoriCampo; }
double Its90_TcT(double /*t*/) { return FuoriCampo; }
double Its90_TcW(double /*t*/) { return FuoriCampo; }
double Its90_TcW3(double /*t*/) { return FuoriCampo; }
double Its90_TcW5(double /*t*/) { return FuoriCampo; }


} // namespace velistra
