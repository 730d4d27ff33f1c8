/*
 * Gives each profile test a fresh folder, made by mkdtemp in SetUp and removed with its contents
 * in TearDown, with prova.ini as the path the profile calls use. The file itself is not created:
 * tests write it with Metti or let ScriviProfilo make it, and read its raw bytes back with Byte.
 * Leggi calls LeggiProfilo with PRED as the default and 255 as the capacity unless told otherwise;
 * LeggiDa always uses those.
 */
#pragma once
// A temporary folder with a profile file "prova.ini" in it, and the ways the
// profile tests read and write it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/profilo.h"

namespace velistra {

class CartellaProfilo : public ::testing::Test {
  protected:
    std::filesystem::path cartella;
    std::filesystem::path file;

    void SetUp() override {
        std::string modello =
            (std::filesystem::temp_directory_path() / "velistra-profilo-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in modello's own buffer, so modello holds the created name
        // afterwards. A null result stops SetUp.
        ASSERT_NE(::mkdtemp(modello.data()), nullptr);
        cartella = modello;
        file = cartella / "prova.ini";
    }
    void TearDown() override {
        std::error_code e;
        // Owner rights are added back first so that remove_all can enter a folder a test locked.
        // The error_code overloads keep TearDown from throwing.
        std::filesystem::permissions(cartella, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, e);
        std::filesystem::remove_all(cartella, e);
    }

    static void Metti(const std::filesystem::path& p, const std::string& byte) {
        std::ofstream(p, std::ios::binary | std::ios::trunc) << byte;
    }
    void Metti(const std::string& byte) const { Metti(file, byte); }
    static std::string Byte(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        // A missing file opens no stream and gives the empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string Byte() const { return Byte(file); }
    std::string Leggi(const std::string& sezione, const std::string& chiave,
                      const std::string& predefinito = "PRED", std::size_t capienza = 255) const {
        return LeggiProfilo(sezione, chiave, predefinito, file, capienza);
    }
    static std::string LeggiDa(const std::filesystem::path& p, const std::string& sezione,
                               const std::string& chiave) {
        return LeggiProfilo(sezione, chiave, "PRED", p, 255);
    }
    bool Scrivi(const std::string& sezione, const std::string& chiave,
                const std::string& valore) const {
        return ScriviProfilo(sezione, chiave, valore, file);
    }
    // The names in the folder, in alphabetical order.
    std::vector<std::string> FileNellaCartella() const {
        std::vector<std::string> nomi;
        for (const auto& voce : std::filesystem::directory_iterator(cartella))
            nomi.push_back(voce.path().filename().string());
        std::sort(nomi.begin(), nomi.end());
        return nomi;
    }
    static bool Amministratore() { return geteuid() == 0; }
};

} // namespace velistra
