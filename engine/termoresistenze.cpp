// Placeholder until this area is built.
#include "termoresistenze.h"
#include "catalogo.h"

namespace velistra {

double Ipts68_Pt(double /*t*/, double /*r0*/) { return FuoriCampo; }
double Its90_Pt(double /*t*/, double /*r0*/) { return FuoriCampo; }
double Cst_Rtd(double /*t*/) { return FuoriCampo; }


} // namespace velistra
