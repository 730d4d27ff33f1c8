/*
 * Out-of-line members of the fake window, and of the fixture that points the engine's settings
 * file into a temporary folder.
 */
#include "finestra_finta.h"

#include <cstdlib>

#include "engine/catalogo.h"
#include "engine/impostazioni.h"

namespace velistra::test {

std::string FinestraFinta::DidascaliaSensore(int indice) const {
    return SensoreValido(indice) ? std::string(Catalogo[indice].didascalia) : std::string();
}

void ConIni::SetUp() {
    ConFinestra::SetUp();
    std::string modello = (std::filesystem::temp_directory_path() / "velistra-ini-XXXXXX").string();
    ASSERT_NE(mkdtemp(modello.data()), nullptr);
    cartella = modello;
    // This comes after the base SetUp because the AzzeraMotore call there resets the settings path
    // to its default.
    ImpostaPercorsoIni(FileIni().string());
}

void ConIni::TearDown() {
    std::error_code ignorato;
    std::filesystem::remove_all(cartella, ignorato);
    ConFinestra::TearDown();
}

} // namespace velistra::test
