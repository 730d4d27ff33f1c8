// The program's first start in a process of its own, from the process's
// birth to its first frame, side by side with a bare Qt main window of the
// same size with a menu bar and a label (bench/finestra_nuda.cpp). Each
// iteration starts both, one after the other; the time is the program's, and
// the counters give the bare window's time, both peak memories (maximum
// resident set) and the two ratios. The program ends after its first frame by
// the environment variable VELISTRA_FINE_AL_PRIMO_FRAME; it runs offscreen
// unless QT_QPA_PLATFORM says otherwise, with a home of its own (no autostart
// entry, so the window is shown).
//
// With VELISTRA_AVVIO_CONFRONTO naming another build of the program (say, an
// older one), each iteration starts it too, and the counters add its time
// and peak memory (confronto_ms, rss_confronto_KiB): two builds compared in
// one run, under the same load.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Avvio {
    bool riuscito = false;
    double secondi = 0;
    double rssKib = 0;
};

// The environment of the started programs.
class Ambiente {
  public:
    explicit Ambiente(const std::string& casa) {
        for (char** v = environ; *v; ++v) {
            const std::string voce(*v);
            const std::string nome = voce.substr(0, voce.find('='));
            if (nome != "HOME" && nome != "XDG_CONFIG_HOME" && nome != "XDG_DATA_HOME")
                voci.push_back(voce);
        }
        voci.push_back("HOME=" + casa);
        voci.push_back("XDG_CONFIG_HOME=" + casa + "/config");
        voci.push_back("XDG_DATA_HOME=" + casa + "/dati");
        voci.push_back("VELISTRA_FINE_AL_PRIMO_FRAME=1");
        if (!std::getenv("QT_QPA_PLATFORM")) voci.push_back("QT_QPA_PLATFORM=offscreen");
        for (std::string& voce : voci)
            puntatori.push_back(voce.data());
        puntatori.push_back(nullptr);
    }
    char** Voci() { return puntatori.data(); }

  private:
    std::vector<std::string> voci;
    std::vector<char*> puntatori;
};

// Starts `programma` with no arguments and waits for its end, at most 30 s.
Avvio Avvia(const char* programma, Ambiente& ambiente) {
    Avvio avvio;
    char* argomenti[] = {const_cast<char*>(programma), nullptr};
    const auto inizio = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, programma, nullptr, nullptr, argomenti, ambiente.Voci()) != 0)
        return avvio;
    int stato = 0;
    rusage uso{};
    const auto scadenza = inizio + std::chrono::seconds(30);
    pid_t finito = 0;
    while ((finito = wait4(pid, &stato, WNOHANG, &uso)) == 0) {
        if (std::chrono::steady_clock::now() > scadenza) {
            kill(pid, SIGKILL);
            wait4(pid, &stato, 0, &uso);
            return avvio;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    avvio.secondi =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    avvio.riuscito = finito == pid && WIFEXITED(stato) && WEXITSTATUS(stato) == 0;
    avvio.rssKib = double(uso.ru_maxrss);
    return avvio;
}

void BM_PrimoAvvioAConfronto(benchmark::State& stato) {
    QTemporaryDir casa;
    if (!casa.isValid()) {
        stato.SkipWithError("no temporary folder");
        return;
    }
    Ambiente ambiente(casa.path().toStdString());
    const char* confronto = std::getenv("VELISTRA_AVVIO_CONFRONTO");
    double nuda = 0, rssProgramma = 0, rssNuda = 0, programma = 0;
    double altro = 0, rssAltro = 0;
    for (auto _ : stato) {
        const Avvio p = Avvia(VELISTRA_PROGRAMMA, ambiente);
        const Avvio n = Avvia(VELISTRA_FINESTRA_NUDA, ambiente);
        if (!p.riuscito || !n.riuscito) {
            stato.SkipWithError(p.riuscito ? "the bare window did not end"
                                           : "the program did not end after its first frame");
            return;
        }
        if (confronto) {
            const Avvio c = Avvia(confronto, ambiente);
            if (!c.riuscito) {
                stato.SkipWithError("the compared program did not end after its first frame");
                return;
            }
            altro += c.secondi;
            rssAltro += c.rssKib;
        }
        stato.SetIterationTime(p.secondi);
        programma += p.secondi;
        nuda += n.secondi;
        rssProgramma += p.rssKib;
        rssNuda += n.rssKib;
    }
    const double volte = double(stato.iterations());
    stato.counters["nuda_ms"] = 1000 * nuda / volte;
    stato.counters["rss_KiB"] = rssProgramma / volte;
    stato.counters["rss_nuda_KiB"] = rssNuda / volte;
    stato.counters["tempo_x"] = programma / nuda;
    stato.counters["rss_x"] = rssProgramma / rssNuda;
    if (confronto) {
        stato.counters["confronto_ms"] = 1000 * altro / volte;
        stato.counters["rss_confronto_KiB"] = rssAltro / volte;
    }
}
BENCHMARK(BM_PrimoAvvioAConfronto)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
