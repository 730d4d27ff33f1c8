#include "finestra_finta.h"

#include "engine/catalogo.h"

namespace velistra::test {

std::string FinestraFinta::DidascaliaSensore(int indice) const {
    return SensoreValido(indice) ? std::string(Catalogo[indice].didascalia) : std::string();
}

} // namespace velistra::test
