// Cost of the settings file to its readers and its writer, with a settings
// file of a few kilobytes and of a megabyte: start-up (the load of every
// custom set and the thermistor parameters in a new process) with the memory
// it adds; the save of a sensor's whole set, as "Applica" does; the load just
// after a save; and NTC conversions, which read their parameters from the
// file, long after a save, right after one and in the few seconds after one.
// The same rows with a file of 16 MB, the largest one read, and the memory a
// save of it takes only check that such a file still works.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <sys/wait.h>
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

// The same followed by a section of hand-written notes up to the size.
std::string FileGrande(std::size_t byte) {
    std::string testo = FileCompleto() + "\r\n[Note]\r\n";
    for (int i = 0; testo.size() < byte; ++i)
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

// Pages the process holds in memory, in bytes.
double Residente() {
    long pagine = 0, residenti = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pagine, &residenti) != 2) residenti = 0;
        std::fclose(f);
    }
    return static_cast<double>(residenti) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// The most memory the process held, in bytes, since the last call of
// AzzeraPicco().
double Picco() {
    long kib = 0;
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char riga[256];
        while (std::fgets(riga, sizeof riga, f))
            if (std::strncmp(riga, "VmHWM:", 6) == 0) kib = std::atol(riga + 6);
        std::fclose(f);
    }
    return static_cast<double>(kib) * 1024;
}
void AzzeraPicco() {
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// At each iteration, in a new process (a copy of this one): `prepara`, then
// `lavoro`, whose time and the growth of `memoria` across it come back
// through a pipe. The largest growth is the counter `contatore`, in MiB; the
// processor time the work took, the counter "ms_processore" (on a busy
// machine the time elapsed also holds the waits for a processor).
template <typename Prepara, typename Lavoro, typename Memoria>
void InUnNuovoProcesso(benchmark::State& stato, const FileIni* ini, const char* contatore,
                       Prepara prepara, Lavoro lavoro, Memoria memoria) {
    ImpostaPercorsoIni(ini->file.string());
    stato.counters["byte"] = static_cast<double>(fs::file_size(ini->file));
    double crescita = 0, processore = 0;
    for (auto _ : stato) {
        int tubo[2];
        if (::pipe(tubo) != 0) {
            stato.SkipWithError("pipe");
            break;
        }
        const pid_t figlio = ::fork();
        if (figlio == 0) {
            prepara();
            const double prima = memoria();
            const auto inizio = std::chrono::steady_clock::now();
            const std::clock_t inizioProcessore = std::clock();
            lavoro();
            const double durata =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
            const double misure[3] = {durata, memoria() - prima,
                                      static_cast<double>(std::clock() - inizioProcessore) /
                                          CLOCKS_PER_SEC};
            const bool scritto = ::write(tubo[1], misure, sizeof misure) == sizeof misure;
            ::_exit(scritto ? 0 : 1);
        }
        ::close(tubo[1]);
        double misure[3] = {};
        const bool letto = ::read(tubo[0], misure, sizeof misure) == sizeof misure;
        ::close(tubo[0]);
        int esito = 0;
        ::waitpid(figlio, &esito, 0);
        if (figlio < 0 || !letto) {
            stato.SkipWithError("the measuring process failed");
            break;
        }
        stato.SetIterationTime(misure[0]);
        crescita = std::max(crescita, misure[1]);
        processore += misure[2];
    }
    stato.counters[contatore] = crescita / (1 << 20);
    stato.counters["ms_processore"] =
        1000 * processore /
        static_cast<double>(std::max<benchmark::IterationCount>(stato.iterations(), 1));
    ImpostaPercorsoIni("");
}

// Start-up: in a process that has read no settings file, the first load of
// every custom set and of the thermistor parameters, and the memory it adds.
void Avvio(benchmark::State& stato, const FileIni* ini) {
    InUnNuovoProcesso(
        stato, ini, "MiB_aggiunti", [] {},
        [] {
            CaricaCST();
            benchmark::DoNotOptimize(NomiCST(TcK).data());
        },
        Residente);
}

// One save of a file already read, and the memory it takes beyond what the
// process held before.
void Salvataggio(benchmark::State& stato, const FileIni* ini) {
    InUnNuovoProcesso(
        stato, ini, "MiB_in_piu",
        [] {
            benchmark::DoNotOptimize(Ntc_Temperatura(5000));
            AzzeraPicco();
        },
        [] { ScriviIni("NTC", "Nome", "NTC 10 k"); }, Picco);
}

// A save by the editor: one key of the NTC section, its value alternating.
void Salva() {
    static int n = 0;
    ScriviIni("NTC", "Nome", (n++ % 2) ? "NTC 10k" : "NTC 10 k");
}

// Loads every custom set from the file, each time right after a save (as
// "Applica" does).
void CaricaDopoUnSalvataggio(benchmark::State& stato, const FileIni* ini) {
    ImpostaPercorsoIni(ini->file.string());
    stato.counters["byte"] = static_cast<double>(fs::file_size(ini->file));
    for (auto _ : stato) {
        stato.PauseTiming();
        Salva();
        stato.ResumeTiming();
        CaricaCST();
        benchmark::DoNotOptimize(NomiCST(TcK).data());
    }
    ImpostaPercorsoIni("");
}

// The save of the whole set of a sensor, as "Applica" does: its name, its
// switches and every coefficient of "TC K", the values changing at each save.
void SalvataggioSet(benchmark::State& stato, const FileIni* ini) {
    ImpostaPercorsoIni(ini->file.string());
    stato.counters["byte"] = static_cast<double>(fs::file_size(ini->file));
    int n = 0;
    for (auto _ : stato) {
        std::vector<VoceIni> voci{{"Nome", "Sonda K " + std::to_string(n)},
                                  {"CST", "SI"},
                                  {"Serie_1", "SI"},
                                  {"Serie_2", "SI"}};
        for (int i = 0; i <= 10; ++i)
            voci.push_back({ChiaveCoefficiente('A', i), std::to_string(n + i) + "E-05"});
        for (int i = 0; i <= 9; ++i)
            voci.push_back({ChiaveCoefficiente('B', i), std::to_string(n - i) + "E-04"});
        voci.push_back({"K00", std::to_string(n) + ".5"});
        voci.push_back({"K01", "-1.25E-04"});
        ++n;
        if (ScriviIni("TC K", voci) == 0) {
            stato.SkipWithError("the save failed");
            break;
        }
    }
    ImpostaPercorsoIni("");
}

enum class Momento { MoltoDopo, Primo, Seguenti };

// One NTC conversion. `MoltoDopo`: the file was saved long before.
// `Primo`: the first conversion right after a save. `Seguenti`: the next
// ones, in the few seconds after a save when the file's times cannot yet
// tell a later change and each conversion reads the file again (a save
// every 1000 conversions keeps it so).
void ConversioneNtc(benchmark::State& stato, const FileIni* ini, Momento momento) {
    ImpostaPercorsoIni(ini->file.string());
    stato.counters["byte"] = static_cast<double>(fs::file_size(ini->file));
    double r = 5000;
    long n = 0;
    // Long after a save, the file has been read before.
    if (momento == Momento::MoltoDopo) benchmark::DoNotOptimize(Ntc_Temperatura(r));
    for (auto _ : stato) {
        if ((momento == Momento::Primo) || (momento == Momento::Seguenti && n++ % 1000 == 0)) {
            stato.PauseTiming();
            Salva();
            if (momento == Momento::Seguenti) benchmark::DoNotOptimize(Ntc_Temperatura(r));
            stato.ResumeTiming();
        }
        benchmark::DoNotOptimize(Ntc_Temperatura(r));
        r = r < 20000 ? r + 1 : 5000;
    }
    ImpostaPercorsoIni("");
}

} // namespace

int main(int argc, char** argv) {
    const FileIni piccolo(FileCompleto()), mega(FileGrande(1u << 20)),
        sedici(FileGrande((16u << 20) - 4096));
    // At start-up the file was last changed long before: more than the few
    // seconds that file times may lag behind.
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));
    for (const auto& [nome, ini] : {std::pair{"file_5KB", &piccolo}, std::pair{"file_1MB", &mega},
                                    std::pair{"file_16MB", &sedici}}) {
        benchmark::RegisterBenchmark((std::string("Avvio/") + nome).c_str(), Avvio, ini)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    // Before any save, while the files are still old.
    for (const auto& [nome, ini] : {std::pair{"file_5KB", &piccolo}, std::pair{"file_1MB", &mega},
                                    std::pair{"file_16MB", &sedici}}) {
        benchmark::RegisterBenchmark(
            (std::string("Ntc_Temperatura/molto_dopo_un_salvataggio/") + nome).c_str(),
            ConversioneNtc, ini, Momento::MoltoDopo)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("Salvataggio/file_16MB", Salvataggio, &sedici)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    // A save of the larger files takes long: a fixed number of them.
    for (const auto& [nome, ini, salvataggi] :
         {std::tuple{"file_5KB", &piccolo, 100}, std::tuple{"file_1MB", &mega, 20},
          std::tuple{"file_16MB", &sedici, 4}}) {
        benchmark::RegisterBenchmark((std::string("SalvataggioSet/") + nome).c_str(),
                                     SalvataggioSet, ini)
            ->Iterations(salvataggi)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("CaricaCST/appena_salvato/") + nome).c_str(),
                                     CaricaDopoUnSalvataggio, ini)
            ->Iterations(salvataggi)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            (std::string("Ntc_Temperatura/prima_dopo_un_salvataggio/") + nome).c_str(),
            ConversioneNtc, ini, Momento::Primo)
            ->Iterations(salvataggi)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(
            (std::string("Ntc_Temperatura/seguenti_dopo_un_salvataggio/") + nome).c_str(),
            ConversioneNtc, ini, Momento::Seguenti)
            ->Iterations(salvataggi * 1000)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
