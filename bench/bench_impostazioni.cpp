// Cost of the settings file to its readers: the load of every custom set at
// start-up, with a settings file of a few kilobytes and with one of a
// megabyte, and one NTC conversion, which reads its parameters from the file.
// The files were saved well before, as at an ordinary start-up; one case
// measures the load just after a save.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>

#include "engine/catalogo.h"
#include "engine/cst.h"
#include "engine/impostazioni.h"
#include "engine/termistori.h"

namespace {

using namespace velistra;
namespace fs = std::filesystem;

// Every custom set filled in, as the editor saves it: about 5 KB.
std::string FileCompleto() {
    std::string testo;
    const auto sezione = [&testo](std::string_view nome) {
        testo += '[';
        testo += nome;
        testo += "]\r\n";
    };
    const auto chiave = [&testo](std::string_view nome, std::string_view valore) {
        testo += nome;
        testo += '=';
        testo += valore;
        testo += "\r\n";
    };
    int n = 0;
    const auto numero = [&n] { return "-1.23456789" + std::to_string(n++ % 10) + "E-05"; };
    for (const FormatoTc& formato : FormatiTc) {
        const std::string_view codice = Catalogo[formato.sensore].codice;
        sezione(codice);
        chiave("Nome", std::string("Sonda di prova ").append(codice));
        chiave("CST", "SI");
        for (int s = 0; s < MassimoSerie; ++s) {
            if (formato.lunghezze[s] == 0) continue;
            chiave(std::string("Serie_").append(std::to_string(s + 1)), "SI");
            for (int i = 0; i < formato.lunghezze[s]; ++i)
                chiave(ChiaveCoefficiente(static_cast<char>('A' + s), i), numero());
        }
        if (formato.sensore == TcK) {
            chiave("K00", numero());
            chiave("K01", numero());
        }
        testo += "\r\n";
    }
    for (const char* platino : {"PT100", "PT1000"}) {
        sezione(platino);
        testo += "Nome=Platino\r\nCST=SI\r\nR0=100\r\nA=3.9083E-03\r\nB=-5.775E-07\r\n"
                 "C=-4.183E-12\r\n\r\n";
    }
    testo += "[NTC]\r\nNome=NTC 10k\r\nR0=10000\r\nB=3435\r\n\r\n";
    testo += "[KTY]\r\nNome=KTY 2k\r\nR0=2000\r\na=7.88E-03\r\nb=1.937E-05\r\n";
    return testo;
}

// The same followed by a section of hand-written notes up to one megabyte.
std::string FileGrande() {
    std::string testo = FileCompleto() + "\r\n[Note]\r\n";
    for (int i = 0; testo.size() < (1u << 20); ++i)
        testo += "Nota" + std::to_string(i) + "=misura di confronto eseguita in laboratorio\r\n";
    return testo;
}

// A settings file in a temporary folder of its own, removed at the end.
class FileIni {
  public:
    explicit FileIni(const std::string& contenuto) {
        std::string modello = (fs::temp_directory_path() / "velistra-bench-XXXXXX").string();
        if (mkdtemp(modello.data())) cartella = modello;
        file = cartella / "Velistra_TC_RTD.ini";
        std::ofstream(file, std::ios::binary) << contenuto;
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    ~FileIni() {
        std::error_code e;
        fs::remove_all(cartella, e);
    }
    fs::path cartella;
    fs::path file;
};

// Loads every custom set from the file. Just after a save the reader cannot
// tell a later change from the file's times and compares its content at each
// read: `salvato` touches the file before each load to measure that case.
void Carica(benchmark::State& stato, const FileIni* ini, bool salvato) {
    ImpostaPercorsoIni(ini->file.string());
    stato.counters["byte"] = static_cast<double>(fs::file_size(ini->file));
    for (auto _ : stato) {
        if (salvato) {
            stato.PauseTiming();
            fs::last_write_time(ini->file, fs::file_time_type::clock::now());
            stato.ResumeTiming();
        }
        CaricaCST();
        benchmark::DoNotOptimize(NomiCST(TcK).data());
    }
    ImpostaPercorsoIni("");
}

void ConversioneNtc(benchmark::State& stato, const FileIni* ini) {
    ImpostaPercorsoIni(ini->file.string());
    double r = 5000;
    for (auto _ : stato) {
        benchmark::DoNotOptimize(Ntc_Temperatura(r));
        r = r < 20000 ? r + 1 : 5000;
    }
    ImpostaPercorsoIni("");
}

} // namespace

int main(int argc, char** argv) {
    const FileIni piccolo(FileCompleto()), grande(FileGrande());
    // At start-up the file was last changed long before: more than the few
    // seconds that file times may lag behind.
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));
    benchmark::RegisterBenchmark("CaricaCST/file_5KB", Carica, &piccolo, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CaricaCST/file_1MB", Carica, &grande, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CaricaCST/file_1MB_appena_salvato", Carica, &grande, true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Ntc_Temperatura", ConversioneNtc, &piccolo)
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
