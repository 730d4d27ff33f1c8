// The profile reader and writer against what can go wrong around the file:
// stopped saves, saves running at once, things other than a file at its
// path, changes made by other programs, limits of the system.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cartella_profilo.h"
#include "platform/profilo.h"

namespace velistra {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Ends the test process instead of letting a blocked call hang it.
class Sveglia {
  public:
    // If a blocked call never returns, SIGALRM ends the process after `secondi` seconds; the
    // destructor cancels it.
    explicit Sveglia(unsigned secondi) { ::alarm(secondi); }
    ~Sveglia() { ::alarm(0); }
};

// Runs the function in a child process; its result is the child's exit code.
pid_t Figlio(int (*corpo)(const fs::path&), const fs::path& file) {
    // A fork failure returns -1, which callers reject with ASSERT_GT.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(60);
        ::_exit(corpo(file));
    }
    return pid;
}

// The exit code of the child, or -1 when it did not end normally within the time.
int Esito(pid_t pid, std::chrono::seconds attesa = 90s) {
    // The loop polls every 10 ms. Past the deadline the child is killed and reaped, so no zombie
    // is left, and the result is -1.
    const auto scadenza = std::chrono::steady_clock::now() + attesa;
    int stato = 0;
    while (::waitpid(pid, &stato, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > scadenza) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &stato, 0);
            return -1;
        }
        std::this_thread::sleep_for(10ms);
    }
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
}

class ProfiloGuasti : public CartellaProfilo {
  protected:
    // Sets the modification time `eta` seconds in the past, so temporary files can look old or
    // fresh.
    static void Invecchia(const fs::path& p, std::chrono::seconds eta) {
        fs::last_write_time(p, fs::file_time_type::clock::now() - eta);
    }
};

const std::string Originale = "[NTC]\r\nR0=10000\r\nB=3435\r\n";

// Leftover files named "." + file name + two numeric fields + ".tmp" are removed only when they
// are old regular files beside the saved file. Fresh files (0 s) may belong to a save in progress.
// Other names, folders and other directories stay: 600 s and 3600 s old go, 0 s stays.
TEST_F(ProfiloGuasti, FileNuoviDiSalvataggiInterrottiRimossiDalSalvataggioSeguente) {
    Metti(Originale);
    struct Caso {
        const char* nome;
        bool cartella;
        std::chrono::seconds eta;
        bool rimosso;
    };
    const Caso casi[] = {
        {".prova.ini.8051623946.0.tmp", false, 3600s, true},
        {".prova.ini.17.3.tmp", false, 600s, true},
        {".prova.ini.42.1.tmp", false, 0s, false}, // a save may be writing it
        {".altro.ini.8051623946.0.tmp", false, 3600s, false},
        {".prova.ini.appunti.tmp", false, 3600s, false},
        {"prova.ini.17.3.tmp", false, 3600s, false},
        {".prova.ini.17.3.tmp.bak", false, 3600s, false},
        {".prova.ini.99.9.tmp", true, 3600s, false},
    };
    for (const Caso& caso : casi) {
        const fs::path p = cartella / caso.nome;
        if (caso.cartella)
            fs::create_directory(p);
        else
            Metti(p, "[NTC]\r\nR0=1");
        Invecchia(p, caso.eta);
    }
    // Only beside the file saved.
    const fs::path altrove = cartella / "altrove";
    fs::create_directory(altrove);
    Metti(altrove / ".prova.ini.5.5.tmp", "x");
    Invecchia(altrove / ".prova.ini.5.5.tmp", 3600s);

    EXPECT_TRUE(Scrivi("NTC", "B", "3950"));
    for (const Caso& caso : casi)
        EXPECT_EQ(fs::exists(cartella / caso.nome), !caso.rimosso) << caso.nome;
    EXPECT_TRUE(fs::exists(altrove / ".prova.ini.5.5.tmp"));
    EXPECT_EQ(Leggi("NTC", "B"), "3950");
}

TEST_F(ProfiloGuasti, UnBloccoLasciatoDaUnSalvataggioInterrottoNonFermaIlSeguente) {
    Metti(Originale);
    // A lock file left by a dead save is only a name and holds no lock. The save must go through,
    // and the folder holds only the file afterwards.
    Metti(cartella / ".prova.ini.lock", "");
    EXPECT_TRUE(Scrivi("NTC", "B", "3950"));
    EXPECT_EQ(FileNellaCartella(), std::vector<std::string>{"prova.ini"});
}

// Disjoint keys saved by two writers at once, each as often as it can.
constexpr int ChiaviPerScrittore = 120;

// For example, Chiave('P', 3) is "P3"; each writer's letter keeps its keys apart from the other's.
std::string Chiave(char scrittore, int i) {
    std::string chiave(1, scrittore);
    chiave += std::to_string(i);
    return chiave;
}

// The failure count is capped at 100 because it becomes a child's exit status, which holds only 0
// to 255.
int ScriviChiavi(const fs::path& file, char scrittore) {
    int falliti = 0;
    for (int i = 0; i < ChiaviPerScrittore; ++i)
        if (!ScriviProfilo("Prove", Chiave(scrittore, i), std::to_string(i), file)) ++falliti;
    return std::min(falliti, 100);
}

// Every key of every writer must hold its own index; a lost update from interleaved saves shows up
// as a missing key.
void ControllaChiavi(const fs::path& file, const std::string& scrittori) {
    int mancanti = 0;
    for (char s : scrittori)
        for (int i = 0; i < ChiaviPerScrittore; ++i)
            if (LeggiProfilo("Prove", Chiave(s, i), "", file, 255) != std::to_string(i)) ++mancanti;
    EXPECT_EQ(mancanti, 0);
}

// Each save reads, changes and rewrites the whole file, so without locking between processes one
// writer's keys would be lost. The untouched B and the lack of extra files are checked too.
TEST_F(ProfiloGuasti, DueProcessiCheSalvanoInsiemeConservanoOgniChiave) {
    Metti(Originale);
    const pid_t uno = Figlio([](const fs::path& f) { return ScriviChiavi(f, 'P'); }, file);
    const pid_t due = Figlio([](const fs::path& f) { return ScriviChiavi(f, 'Q'); }, file);
    ASSERT_GT(uno, 0);
    ASSERT_GT(due, 0);
    EXPECT_EQ(Esito(uno), 0) << "saves failed in the first process";
    EXPECT_EQ(Esito(due), 0) << "saves failed in the second process";
    ControllaChiavi(file, "PQ");
    EXPECT_EQ(Leggi("NTC", "B"), "3435");
    EXPECT_EQ(FileNellaCartella(), std::vector<std::string>{"prova.ini"});
}

TEST_F(ProfiloGuasti, DueFiliDiEsecuzioneCheSalvanoInsiemeConservanoOgniChiave) {
    const Sveglia sveglia(120);
    Metti(Originale);
    int falliti[2] = {};
    std::atomic<bool> finito = false;
    int lettureSbagliate = 0;
    // The same check within one process, plus a reader thread that must never see a half-written
    // file: B must always read 3435.
    std::thread uno([&] { falliti[0] = ScriviChiavi(file, 'T'); });
    std::thread due([&] { falliti[1] = ScriviChiavi(file, 'U'); });
    // Meanwhile every read finds the file whole.
    std::thread lettore([&] {
        while (!finito)
            if (Leggi("NTC", "B") != "3435") ++lettureSbagliate;
    });
    uno.join();
    due.join();
    finito = true;
    lettore.join();
    EXPECT_EQ(falliti[0] + falliti[1], 0);
    EXPECT_EQ(lettureSbagliate, 0);
    ControllaChiavi(file, "TU");
    EXPECT_EQ(FileNellaCartella(), std::vector<std::string>{"prova.ini"});
}

TEST_F(ProfiloGuasti, UnSalvataggioAttendeQuelloInCorso) {
    Metti(Originale);
    const fs::path blocco = cartella / ".prova.ini.lock";
    // This lock on the lock file stands in for a save in progress.
    const int fd = ::open(blocco.c_str(), O_RDONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // The running save ends after a while, as a save does: its lock file goes.
    std::thread altro([&] {
        std::this_thread::sleep_for(300ms);
        ::unlink(blocco.c_str());
        ::close(fd);
    });
    EXPECT_TRUE(Scrivi("NTC", "B", "3950"));
    altro.join();
    EXPECT_EQ(Leggi("NTC", "B"), "3950");
}

// The lock is never released, so the save must give up and return false rather than wait forever.
// The alarm ends the process if it does not.
TEST_F(ProfiloGuasti, UnSalvataggioSenzaIlBloccoFallisceELasciaIntattoIlFile) {
    const Sveglia sveglia(60);
    Metti(Originale);
    const int fd = ::open((cartella / ".prova.ini.lock").c_str(), O_RDONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_FALSE(Scrivi("NTC", "B", "3950"));
    ::close(fd);
    EXPECT_EQ(Byte(file), Originale);
}

// A FIFO, a link to an endless device, a folder and a file over 16 MiB all read as missing. A save
// to any of them is refused and leaves the thing as it was.
TEST_F(ProfiloGuasti, AltroCheUnFileAlPercorsoSiLeggeComeMancanteENonSiSostituisce) {
    const Sveglia sveglia(30); // a FIFO opened the ordinary way blocks for ever
    struct Caso {
        const char* nome;
        void (*prepara)(const fs::path&);
        bool (*intatto)(const fs::path&);
    };
    const Caso casi[] = {
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         [](const fs::path& p) { return fs::is_fifo(p); }},
        {"link to an endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         [](const fs::path& p) { return fs::read_symlink(p) == "/dev/zero"; }},
        {"folder", [](const fs::path& p) { fs::create_directory(p); },
         [](const fs::path& p) { return fs::is_directory(p) && fs::is_empty(p); }},
        {"file larger than 16 MiB",
         [](const fs::path& p) {
             Metti(p, Originale);
             // 16 << 20 is 16777216, so 16777217 is one byte over the limit.
             fs::resize_file(p, (std::uintmax_t{16} << 20) + 1);
         },
         [](const fs::path& p) { return fs::file_size(p) == (std::uintmax_t{16} << 20) + 1; }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        fs::remove_all(file);
        caso.prepara(file);
        EXPECT_EQ(Leggi("NTC", "R0"), "PRED");
        EXPECT_FALSE(Scrivi("NTC", "R0", "1"));
        EXPECT_TRUE(caso.intatto(file));
        EXPECT_EQ(FileNellaCartella(), std::vector<std::string>{"prova.ini"});
    }
}

// The file is 16777212 bytes. Adding a new key line would pass 16 MiB, so that save is refused
// with the size unchanged. Replacing 3435 with 3950 keeps the size, so that save succeeds.
TEST_F(ProfiloGuasti, NessunSalvataggioPortaIlFileOltre16MiB) {
    // A file just under the limit, mostly empty space.
    Metti(Originale + "[Note]\r\nTesto=");
    fs::resize_file(file, (std::uintmax_t{16} << 20) - 4);
    EXPECT_EQ(Leggi("NTC", "B"), "3435");
    EXPECT_FALSE(Scrivi("NTC", "Nome", "Sonda di prova"));
    EXPECT_EQ(fs::file_size(file), (std::uintmax_t{16} << 20) - 4);
    EXPECT_TRUE(Scrivi("NTC", "B", "3950")) << "the same size";
    EXPECT_EQ(Leggi("NTC", "B"), "3950");
}

// Each change keeps the file's size, and some keep its modification time. The reader must still
// see the new value, so nothing it carries between reads can rest on size and time alone; the
// rename also gives a new inode.
TEST_F(ProfiloGuasti, UnaModificaDiUnAltroProgrammaSiVedeAllaLetturaSeguente) {
    // Each change keeps the size; some keep the modification time too.
    struct Caso {
        const char* nome;
        void (*cambia)(const fs::path&, const std::string&, fs::file_time_type);
    };
    const Caso casi[] = {
        {"rewritten in place",
         [](const fs::path& p, const std::string& b, fs::file_time_type) { Metti(p, b); }},
        {"rewritten in place, old time put back",
         [](const fs::path& p, const std::string& b, fs::file_time_type prima) {
             Metti(p, b);
             fs::last_write_time(p, prima);
         }},
        {"replaced by a renamed file, old time put back",
         [](const fs::path& p, const std::string& b, fs::file_time_type prima) {
             const fs::path nuovo = p.string() + ".nuovo";
             Metti(nuovo, b);
             fs::last_write_time(nuovo, prima);
             fs::rename(nuovo, p);
         }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Metti("[NTC]\r\nR0=1111\r\n");
        const auto prima = fs::last_write_time(file);
        // Two reads before the change, so the next one follows at least one earlier read of the
        // same file.
        EXPECT_EQ(Leggi("NTC", "R0"), "1111");
        EXPECT_EQ(Leggi("NTC", "R0"), "1111");
        caso.cambia(file, "[NTC]\r\nR0=2222\r\n", prima);
        EXPECT_EQ(Leggi("NTC", "R0"), "2222");
    }
    fs::remove(file);
    EXPECT_EQ(Leggi("NTC", "R0"), "PRED") << "removed";
    Metti("[NTC]\r\nR0=33\r\n");
    EXPECT_EQ(Leggi("NTC", "R0"), "33") << "created again";
}

TEST_F(ProfiloGuasti, UnaModificaDiUnAltroProcessoAppenaDopoUnSalvataggioSiVede) {
    EXPECT_TRUE(Scrivi("NTC", "R0", "1111"));
    EXPECT_EQ(Leggi("NTC", "R0"), "1111");
    EXPECT_EQ(Leggi("NTC", "R0"), "1111");
    // Another process rewrites it in place at once: the same size, the same
    // inode, the old times put back.
    const pid_t pid = Figlio(
        [](const fs::path& f) {
            const auto prima = fs::last_write_time(f);
            std::string byte = Byte(f);
            byte.replace(byte.find("1111"), 4, "2222");
            std::ofstream(f, std::ios::binary | std::ios::in | std::ios::out) << byte;
            fs::last_write_time(f, prima);
            return 0;
        },
        file);
    ASSERT_GT(pid, 0);
    ASSERT_EQ(Esito(pid), 0);
    EXPECT_EQ(Leggi("NTC", "R0"), "2222");
}

// A file untouched for an hour and rewritten with its old time must still be read anew.
TEST_F(ProfiloGuasti, UnFileFermoDaTempoSiVedeComunqueCambiare) {
    Metti("[NTC]\r\nR0=1111\r\n");
    Invecchia(file, 3600s);
    const auto prima = fs::last_write_time(file);
    EXPECT_EQ(Leggi("NTC", "R0"), "1111");
    Metti("[NTC]\r\nR0=2222\r\n");
    fs::last_write_time(file, prima);
    EXPECT_EQ(Leggi("NTC", "R0"), "2222");
}

TEST_F(ProfiloGuasti, FileLettiATurnoTengonoIPropriValori) {
    // Eight files with different values, read in turn three times: a read of one path must never
    // return another file's value.
    std::vector<fs::path> files;
    for (int i = 0; i < 8; ++i) {
        files.push_back(cartella / Chiave('f', i).append(".ini"));
        Metti(files.back(), "[S]\r\nK=" + std::to_string(i) + "\r\n");
    }
    for (int giro = 0; giro < 3; ++giro)
        for (std::size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(LeggiDa(files[i], "S", "K"), std::to_string(i));
}

// With SIGXFSZ at its default, going past the limit would end the child. It must exit 0: 1 means
// the save passed, 3 means the limit could not be set, and -1 means it was killed. The file must
// be unchanged and no temporary file left.
TEST_F(ProfiloGuasti, UnSalvataggioOltreIlLimiteDelProcessoFallisceENonLasciaNulla) {
    Metti(Originale);
    // In a child process, with the signal of the size limit as the system
    // sets it: the save must not end the process.
    const pid_t pid = Figlio(
        [](const fs::path& f) {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit stretto{};
            getrlimit(RLIMIT_FSIZE, &stretto);
            stretto.rlim_cur = Originale.size() + 8;
            if (setrlimit(RLIMIT_FSIZE, &stretto) != 0) return 3;
            return ScriviProfilo("NTC", "Nome", std::string(100, 'n'), f) ? 1 : 0;
        },
        file);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(Esito(pid), 0);
    EXPECT_EQ(Byte(file), Originale);
    EXPECT_EQ(FileNellaCartella(), std::vector<std::string>{"prova.ini"});
}

// Exit codes: 1 means the first save failed, 4 means the limited save passed, 5 means the handler
// could not be read, and 2 means the handler was changed. The first save shows the file's content
// afterwards.
TEST_F(ProfiloGuasti, UnSalvataggioNonCambiaComeIlProcessoTrattaIlSegnaleDelLimite) {
    // In a child process: what the process does on the signal of the size
    // limit is the program's choice, left as it was by saves that succeed
    // and by saves refused for the limit.
    const pid_t pid = Figlio(
        [](const fs::path& f) {
            std::signal(SIGXFSZ, SIG_DFL);
            if (!ScriviProfilo("NTC", "R0", "10000", f)) return 1;
            rlimit stretto{};
            getrlimit(RLIMIT_FSIZE, &stretto);
            stretto.rlim_cur = fs::file_size(f) + 4;
            if (setrlimit(RLIMIT_FSIZE, &stretto) != 0) return 3;
            if (ScriviProfilo("NTC", "Nome", std::string(100, 'n'), f)) return 4;
            struct sigaction attuale {};
            if (::sigaction(SIGXFSZ, nullptr, &attuale) != 0) return 5;
            return attuale.sa_handler == SIG_DFL ? 0 : 2;
        },
        file);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(Esito(pid), 0);
    EXPECT_EQ(Byte(file), "[NTC]\r\nR0=10000\r\n");
}

// A set of coefficients saved as a block: every key of set `n` holds "n.<i>".
constexpr int ChiaviDelSet = 24;

// Key names are zero-padded below ten: A00 to A09, then A10 to A23.
std::vector<std::string> ChiaviSet() {
    std::vector<std::string> chiavi;
    for (int i = 0; i < ChiaviDelSet; ++i)
        chiavi.push_back((i < 10 ? "A0" : "A") + std::to_string(i));
    return chiavi;
}

// Set n writes "n.i" under key i, so set 3 puts "3.5" under A05, and the 24 keys go in one block
// save.
bool SalvaSet(const fs::path& file, int n) {
    const std::vector<std::string> chiavi = ChiaviSet();
    std::vector<std::string> valori;
    for (int i = 0; i < ChiaviDelSet; ++i)
        valori.push_back(std::to_string(n) + "." + std::to_string(i));
    std::vector<VoceProfilo> voci;
    for (int i = 0; i < ChiaviDelSet; ++i)
        voci.push_back({chiavi[i], valori[i]});
    return ScriviProfilo("TC K", voci, file);
}

// Saves the set twenty times; 0 when every save succeeded.
int SalvaSetVolte(const fs::path& file, int n) {
    for (int i = 0; i < 20; ++i)
        if (!SalvaSet(file, n)) return 1;
    return 0;
}

// The number of the set the file holds whole, or -1 for a mix or a missing key.
int SetNelFile(const fs::path& file) {
    int set = -1;
    // ProfiloLetto reads the file once, so all 24 keys come from one snapshot, not from files that
    // change between lookups.
    const ProfiloLetto letto(file); // every key from the same file
    for (const std::string& chiave : ChiaviSet()) {
        const std::string valore = letto.Leggi("TC K", chiave, "", 255);
        const std::size_t punto = valore.find('.');
        if (punto == std::string::npos) return -1;
        const int n = std::stoi(valore.substr(0, punto));
        if (set >= 0 && n != set) return -1;
        set = n;
    }
    return set;
}

TEST_F(ProfiloGuasti, UnBloccoCheNonStaNelLimiteLasciaIlFileComEra) {
    // 16 MiB less 10 bytes: the first key of the block alone would still fit.
    const std::string inizio = "[TC K]\r\nA00=1\r\nCST=NO\r\n[Note]\r\nTesto=";
    Metti(inizio);
    // The file is padded to 16777206 bytes. The block adds A01 and A02 and lengthens A00, so it
    // exceeds 16 MiB and is refused whole, leaving A00 at 1 and CST at NO.
    fs::resize_file(file, (std::uintmax_t{16} << 20) - 10);
    const std::string prima = Byte(file);
    EXPECT_TRUE(ScriviProfilo("TC K", "A00", "2", cartella / "prova_uno.ini"));
    const VoceProfilo voci[] = {{"A00", "3.5"}, {"A01", "0"}, {"A02", "0"}, {"CST", "SI"}};
    EXPECT_FALSE(ScriviProfilo("TC K", voci, file));
    EXPECT_TRUE(Byte(file) == prima);
    EXPECT_EQ(Leggi("TC K", "A00"), "1");
    EXPECT_EQ(Leggi("TC K", "CST"), "NO");
}

TEST_F(ProfiloGuasti, UnBloccoOltreIlLimiteDelProcessoLasciaIlFileComEra) {
    ASSERT_TRUE(SalvaSet(file, 1));
    const std::string prima = Byte(file);
    // The limit lets the file grow by a few bytes: the block's first key
    // alone would fit, the whole block not.
    const pid_t pid = Figlio(
        [](const fs::path& f) {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit stretto{};
            getrlimit(RLIMIT_FSIZE, &stretto);
            // The limit allows 4 more bytes per file. The ".uno" file is new and small, so a
            // single key fits there. Set 1000 makes every value longer, so it cannot fit, and the
            // original must stay set 1.
            stretto.rlim_cur = fs::file_size(f) + 4;
            if (setrlimit(RLIMIT_FSIZE, &stretto) != 0) return 3;
            if (!ScriviProfilo("TC K", "A00", "10.0", f.string() + ".uno")) return 4;
            return SalvaSet(f, 1000) ? 1 : 0;
        },
        file);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(Esito(pid), 0);
    EXPECT_TRUE(Byte(file) == prima);
    EXPECT_EQ(SetNelFile(file), 1);
    fs::remove(cartella / "prova.ini.uno");
    EXPECT_EQ(FileNellaCartella(), std::vector<std::string>{"prova.ini"});
}

TEST_F(ProfiloGuasti, UnSalvataggioInterrottoLasciaIlSetVecchioOQuelloNuovoInteri) {
    const Sveglia sveglia(240);
    ASSERT_TRUE(SalvaSet(file, 0));
    // A fixed seed repeats the same kill delays from run to run.
    std::mt19937 caso(12345);
    int nuovi = 0;
    for (int giro = 1; giro <= 40; ++giro) {
        SCOPED_TRACE(giro);
        // The child saves new sets one after the other until it is killed.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int n = giro * 1000;; ++n)
                SalvaSet(file, n);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(caso() % 20000));
        ::kill(pid, SIGKILL);
        int stato = 0;
        ::waitpid(pid, &stato, 0);
        const int set = SetNelFile(file);
        ASSERT_GE(set, 0) << "a mixed set";
        // Sets from 1000 up come from a child; at least one must have finished a save, or the test
        // never reached a new set.
        if (set >= 1000) ++nuovi;
    }
    EXPECT_GT(nuovi, 0) << "no save ended before its kill";
    // Killed children may leave a lock file and temporary files behind; a normal save must still
    // succeed and write set 7.
    EXPECT_TRUE(SalvaSet(file, 7)) << "a later save takes over the lock and the new files left";
    EXPECT_EQ(SetNelFile(file), 7);
}

TEST_F(ProfiloGuasti, DueProcessiCheSalvanoLoStessoSensoreLascianoUnSetIntero) {
    const Sveglia sveglia(120);
    ASSERT_TRUE(SalvaSet(file, 0));
    // Two processes each save their own set 20 times while the parent keeps checking that the file
    // holds one whole set.
    const pid_t figli[] = {Figlio([](const fs::path& f) { return SalvaSetVolte(f, 1); }, file),
                           Figlio([](const fs::path& f) { return SalvaSetVolte(f, 2); }, file)};
    ASSERT_GT(figli[0], 0);
    ASSERT_GT(figli[1], 0);
    // Meanwhile, and at the end, the file holds one whole set.
    int misti = 0;
    for (pid_t figlio : figli) {
        int stato = 0;
        // The parent polls until each child ends; any mixed read counts against the test.
        while (::waitpid(figlio, &stato, WNOHANG) == 0)
            if (SetNelFile(file) < 0) ++misti;
        EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << "saves failed";
    }
    EXPECT_EQ(misti, 0);
    const int set = SetNelFile(file);
    EXPECT_TRUE(set == 1 || set == 2) << set;
    EXPECT_EQ(FileNellaCartella(), std::vector<std::string>{"prova.ini"});
}

// A save through a link whose target does not exist creates the target. A relative target is
// resolved from the link's folder, and the link itself stays.
TEST_F(ProfiloGuasti, UnCollegamentoAUnFileNonAncoraPresenteCreaQuelFile) {
    fs::create_directory(cartella / "dati");
    struct Caso {
        const char* nome;
        fs::path bersaglio; // as the link holds it
        fs::path creato;
    };
    const Caso casi[] = {
        {"full path", cartella / "dati" / "vero.ini", cartella / "dati" / "vero.ini"},
        {"path from the link's folder", "dati/relativo.ini", cartella / "dati" / "relativo.ini"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        fs::remove(file);
        fs::create_symlink(caso.bersaglio, file);
        EXPECT_TRUE(Scrivi("NTC", "R0", "10000"));
        EXPECT_TRUE(fs::is_symlink(file));
        EXPECT_EQ(Byte(caso.creato), "[NTC]\r\nR0=10000\r\n");
        EXPECT_EQ(Leggi("NTC", "R0"), "10000");
    }
    // A chain of links leads to its last file.
    fs::remove(file);
    // A chain leads through tramite.ini to dati/catena.ini, where the file is created.
    fs::create_symlink("tramite.ini", file);
    fs::create_symlink("dati/catena.ini", cartella / "tramite.ini");
    EXPECT_TRUE(Scrivi("NTC", "R0", "1"));
    EXPECT_EQ(Byte(cartella / "dati" / "catena.ini"), "[NTC]\r\nR0=1\r\n");
    // A loop of links names no file.
    fs::remove(file);
    // The two links point at each other, so no file can be reached. The save fails and reading
    // gives the default.
    fs::create_symlink("anello.ini", file);
    fs::create_symlink("prova.ini", cartella / "anello.ini");
    EXPECT_FALSE(Scrivi("NTC", "R0", "1"));
    EXPECT_EQ(Leggi("NTC", "R0"), "PRED");
}

TEST_F(ProfiloGuasti, IlSalvataggioConservaIlProprietario) {
    // Only root can give the file to another owner with chown.
    if (::geteuid() != 0) GTEST_SKIP() << "only the administrator may give a file away";
    Metti(Originale);
    // The uid and gid 65534 differ from the test's own, so a save that created a new file would
    // show up as an owner change.
    ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(Scrivi("NTC", "B", "3950"));
    struct stat stato {};
    ASSERT_EQ(::stat(file.c_str(), &stato), 0);
    EXPECT_EQ(stato.st_uid, 65534u);
    EXPECT_EQ(stato.st_gid, 65534u);
    // The save keeps owner, group and mode 0600 in the low 12 mode bits.
    EXPECT_EQ(stato.st_mode & 07777, 0600u);
}

} // namespace
} // namespace velistra
