#include "platform/profilo.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <list>
#include <mutex>
#include <new>
#include <optional>
#include <random>
#include <span>
#include <string_view>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace velistra {

namespace {

namespace fs = std::filesystem;

// Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves
// undefined map to the control characters of the same number, so that they
// survive a read and a write.
constexpr std::array<char32_t, 32> Cp1252Alto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t DaCp1252(unsigned char b) {
    return b >= 0x80 && b < 0xA0 ? Cp1252Alto[b - 0x80] : char32_t{b};
}

char ACp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < Cp1252Alto.size(); ++i)
        if (Cp1252Alto[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

void AggiungiUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Cp1252AUtf8(std::string_view testo) {
    std::string s;
    for (char b : testo)
        AggiungiUtf8(s, DaCp1252(static_cast<unsigned char>(b)));
    return s;
}

// The next code point of UTF-8 text, or nothing for a malformed sequence
// (then one byte is consumed). Overlong forms and surrogates are malformed.
std::optional<char32_t> ProssimoUtf8(std::string_view t, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(t[i++]);
    if (b0 < 0x80) return b0;
    int seguito;
    char32_t c, minimo;
    if ((b0 & 0xE0) == 0xC0) {
        seguito = 1, c = b0 & 0x1F, minimo = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        seguito = 2, c = b0 & 0x0F, minimo = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        seguito = 3, c = b0 & 0x07, minimo = 0x10000;
    } else {
        return std::nullopt;
    }
    if (i + seguito > t.size()) return std::nullopt;
    for (int k = 0; k < seguito; ++k) {
        const auto b = static_cast<unsigned char>(t[i + k]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    i += seguito;
    return c;
}

// The text as the ANSI profile calls receive it: up to its first NUL (they
// take C strings), in Windows-1252.
std::string Utf8ACp1252(std::string_view testo) {
    testo = testo.substr(0, testo.find('\0'));
    std::string s;
    for (std::size_t i = 0; i < testo.size();) {
        const auto c = ProssimoUtf8(testo, i);
        s += c ? ACp1252(*c) : '?';
    }
    return s;
}

bool Vuoto(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Pulisci(std::string_view s) {
    while (!s.empty() && Vuoto(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && Vuoto(s.back()))
        s.remove_suffix(1);
    return s;
}

// Windows-1252 letters folded to small letters: ASCII, the accented
// letters of 0xC0 to 0xDE (not the sign of multiplication) and the four
// capitals among 0x80 to 0x9F.
unsigned char Minuscola(unsigned char b) {
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) return b + 0x20;
    if (b == 0x8A || b == 0x8C || b == 0x8E) return b + 0x10;
    if (b == 0x9F) return 0xFF;
    return b;
}

bool StessoNome(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Minuscola(static_cast<unsigned char>(a[i])) !=
            Minuscola(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

struct Riga {
    std::string testo; // without its line end
    std::string fine;  // "\r\n", "\n", or empty for a last line without one
};

// A line as the profile format reads it.
struct Voce {
    enum Genere { Vuota, Commento, Sezione, Chiave, Altro } genere = Vuota;
    std::string_view nome;
    std::size_t inizioValore = 0; // first character of the value, blanks skipped
};

Voce Esamina(std::string_view riga) {
    Voce v;
    const std::string_view t = Pulisci(riga);
    if (t.empty()) return v;
    if (t.front() == ';') {
        v.genere = Voce::Commento;
    } else if (t.front() == '[') {
        const std::string_view dentro = t.substr(1);
        v.genere = Voce::Sezione;
        v.nome = Pulisci(dentro.substr(0, dentro.find(']')));
    } else if (const std::size_t uguale = riga.find('='); uguale != std::string_view::npos) {
        v.genere = Voce::Chiave;
        v.nome = Pulisci(riga.substr(0, uguale));
        v.inizioValore = uguale + 1;
        while (v.inizioValore < riga.size() && Vuoto(riga[v.inizioValore]))
            ++v.inizioValore;
    } else {
        v.genere = Voce::Altro;
    }
    return v;
}

std::vector<Riga> Righe(std::string_view contenuto) {
    std::vector<Riga> righe;
    while (!contenuto.empty()) {
        const std::size_t a = contenuto.find('\n');
        std::string_view testo = contenuto.substr(0, a);
        std::string_view fine;
        if (a != std::string_view::npos) {
            const bool cr = !testo.empty() && testo.back() == '\r';
            if (cr) testo.remove_suffix(1);
            fine = cr ? "\r\n" : "\n";
            contenuto.remove_prefix(a + 1);
        } else {
            contenuto = {};
        }
        righe.push_back({std::string(testo), std::string(fine)});
    }
    return righe;
}

// Where a section and a key stand among the lines.
struct Posizione {
    std::optional<std::size_t> sezione;
    std::optional<std::size_t> chiave;
    std::size_t ultima = 0; // last line of the section that is neither blank nor comment
};

Posizione Trova(const std::vector<Riga>& righe, std::string_view sezione, std::string_view chiave) {
    Posizione p;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const Voce v = Esamina(righe[i].testo);
        if (!p.sezione) {
            if (v.genere == Voce::Sezione && StessoNome(v.nome, sezione)) p.sezione = p.ultima = i;
        } else if (v.genere == Voce::Sezione) {
            break;
        } else if (v.genere == Voce::Chiave || v.genere == Voce::Altro) {
            if (v.genere == Voce::Chiave && !p.chiave && StessoNome(v.nome, chiave)) p.chiave = i;
            p.ultima = i;
        }
    }
    return p;
}

// Larger files are taken for something other than a settings file: they read
// as missing and are not replaced, and no save makes a file larger.
constexpr std::size_t DimensioneMassima = std::size_t{16} << 20;

// A UTF-8 byte-order mark at the start of the file is no part of its first line.
constexpr std::string_view MarcaUtf8 = "\xEF\xBB\xBF";

std::size_t LunghezzaMarca(std::string_view contenuto) {
    return contenuto.starts_with(MarcaUtf8) ? MarcaUtf8.size() : 0;
}

// Where the lines of the first section of the name stand in the content:
// from its header to the next header or the end. Nothing when it is missing.
std::optional<std::pair<std::size_t, std::size_t>> TrovaSezione(std::string_view contenuto,
                                                                std::string_view sezione) {
    std::optional<std::size_t> inizio;
    for (std::size_t a = 0; a < contenuto.size();) {
        const std::size_t b = std::min(contenuto.find('\n', a), contenuto.size());
        const Voce v = Esamina(contenuto.substr(a, b - a));
        if (v.genere == Voce::Sezione) {
            if (inizio) return std::pair{*inizio, a};
            if (StessoNome(v.nome, sezione)) inizio = a;
        }
        a = b + 1;
    }
    if (inizio) return std::pair{*inizio, contenuto.size()};
    return std::nullopt;
}

// The content with the keys of the section set to their values, in order, as
// that many saves of one key each would leave it; nothing when it would grow
// beyond the largest size. Lines outside the section stay as they are.
std::optional<std::string> ConChiavi(std::string_view contenuto, std::string_view sezione,
                                     const std::vector<std::pair<std::string, std::string>>& voci) {
    const std::string_view marca = contenuto.substr(0, LunghezzaMarca(contenuto));
    const std::string_view corpo = contenuto.substr(marca.size());
    std::size_t inizio = 0, fine = 0;
    std::vector<Riga> righe;
    if (const auto trovata = TrovaSezione(corpo, sezione)) {
        std::tie(inizio, fine) = *trovata;
        righe = Righe(corpo.substr(inizio, fine - inizio));
    } else {
        // The section goes at the end, after a blank line; the last line
        // gets a line end.
        if (!corpo.empty()) {
            const std::size_t senzaFine = corpo.back() == '\n' ? corpo.size() - 1 : corpo.size();
            const std::size_t a =
                senzaFine == 0 ? std::string_view::npos : corpo.rfind('\n', senzaFine - 1);
            inizio = a == std::string_view::npos ? 0 : a + 1;
        }
        fine = corpo.size();
        righe = Righe(corpo.substr(inizio));
        if (!righe.empty()) {
            if (righe.back().fine.empty()) righe.back().fine = "\r\n";
            if (!Pulisci(righe.back().testo).empty()) righe.push_back({"", "\r\n"});
        }
        righe.push_back({"[" + std::string(sezione) + "]", "\r\n"});
    }

    for (const auto& [chiave, valore] : voci) {
        const Posizione p = Trova(righe, sezione, chiave);
        if (p.chiave) {
            std::string& testo = righe[*p.chiave].testo;
            testo = testo.substr(0, Esamina(testo).inizioValore) + valore;
        } else {
            if (righe[p.ultima].fine.empty()) righe[p.ultima].fine = "\r\n";
            righe.insert(righe.begin() + static_cast<std::ptrdiff_t>(p.ultima) + 1,
                         {chiave + "=" + valore, "\r\n"});
        }
    }

    std::size_t lunghezza = contenuto.size() - (fine - inizio);
    for (const Riga& r : righe)
        lunghezza += r.testo.size() + r.fine.size();
    if (lunghezza > DimensioneMassima) return std::nullopt;
    std::string nuovo;
    nuovo.reserve(lunghezza);
    nuovo += marca;
    nuovo += corpo.substr(0, inizio);
    for (const Riga& r : righe) {
        nuovo += r.testo;
        nuovo += r.fine;
    }
    nuovo += corpo.substr(fine);
    return nuovo;
}

// How long a save waits for another save of the same file to end.
constexpr auto AttesaMassima = std::chrono::seconds(5);

// A new file of a save that was stopped (the process killed, the power cut)
// is removed by a later save once it is this old: a running save writes its
// file within seconds and holds the lock meanwhile.
constexpr auto EtaAbbandono = std::chrono::seconds(60);

// File times are taken from a clock that may lag the one the program reads
// and are stored with a coarse step (two seconds on some file systems): a file
// changed less than this long before it was read may change again without a
// new modification time.
constexpr std::int64_t MargineOrologioNs = 3'000'000'000;

std::int64_t Nanosecondi(const timespec& t) {
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

std::int64_t Adesso() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return Nanosecondi(t);
}

// A file's identity and its last change, as far as the file system tells them.
struct Impronta {
    dev_t dispositivo = 0;
    ino_t inode = 0;
    off_t dimensione = 0;
    std::int64_t modifica = 0; // contents, ns
    std::int64_t cambio = 0;   // contents or attributes, ns; not settable by programs
    bool operator==(const Impronta&) const = default;
};

Impronta ImprontaDi(const struct stat& s) {
    return {s.st_dev, s.st_ino, s.st_size, Nanosecondi(s.st_mtim), Nanosecondi(s.st_ctim)};
}

bool Leggibile(const struct stat& s) {
    return S_ISREG(s.st_mode) && static_cast<std::uint64_t>(s.st_size) <= DimensioneMassima;
}

// Closes a descriptor when it goes out of scope.
class Descrittore {
  public:
    explicit Descrittore(int fd = -1) : fd_(fd) {}
    Descrittore(const Descrittore&) = delete;
    Descrittore& operator=(const Descrittore&) = delete;
    ~Descrittore() { Chiudi(); }
    int fd() const { return fd_; }
    bool Valido() const { return fd_ >= 0; }
    // False when the close reports an error (a write that did not reach the disk).
    bool Chiudi() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }
    // Hands the descriptor over, no longer to be closed here.
    int Cedi() { return std::exchange(fd_, -1); }
    // Takes a new descriptor (the one held is known to be none).
    void Prendi(int fd) { fd_ = fd; }

  private:
    int fd_;
};

// The whole content of an open regular file, or nothing when it is no regular
// file, is too large or cannot be read.
std::optional<std::string> LeggiTutto(int fd, const struct stat& stato) {
    if (!Leggibile(stato)) return std::nullopt;
    std::string contenuto;
    try {
        contenuto.resize(static_cast<std::size_t>(stato.st_size) + 1);
        std::size_t letti = 0;
        for (;;) {
            if (letti == contenuto.size()) {
                // The file grew while it was read.
                if (contenuto.size() > DimensioneMassima) return std::nullopt;
                contenuto.resize(std::min(contenuto.size() * 2, DimensioneMassima + 1));
            }
            const ssize_t n = ::read(fd, contenuto.data() + letti, contenuto.size() - letti);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return std::nullopt;
            if (n == 0) break;
            letti += static_cast<std::size_t>(n);
        }
        contenuto.resize(letti);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    return contenuto;
}

struct Lettura {
    std::string contenuto;
    struct stat stato; // after the read
};

// Opens without waiting: a FIFO or device put at the path cannot block the
// program; only a regular file of at most the largest size is read.
std::optional<Lettura> LeggiFile(const fs::path& file) {
    const Descrittore d(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat prima {};
    if (!d.Valido() || ::fstat(d.fd(), &prima) != 0) return std::nullopt;
    auto contenuto = LeggiTutto(d.fd(), prima);
    Lettura l{};
    if (!contenuto || ::fstat(d.fd(), &l.stato) != 0) return std::nullopt;
    l.contenuto = std::move(*contenuto);
    return l;
}

std::string NomePiegato(std::string_view nome) {
    std::string s(nome);
    for (char& c : s)
        c = static_cast<char>(Minuscola(static_cast<unsigned char>(c)));
    return s;
}

// The values of a file by section and key, both folded to small letters.
// Only the first section of a name and, within it, the first key of a name
// count; lines before the first section belong to none.
using Sezione = std::unordered_map<std::string, std::string>;
using Indice = std::unordered_map<std::string, Sezione>;

Indice Indicizza(std::string_view contenuto) {
    Indice indice;
    Sezione* corrente = nullptr;
    for (const Riga& riga : Righe(contenuto.substr(LunghezzaMarca(contenuto)))) {
        const Voce v = Esamina(riga.testo);
        if (v.genere == Voce::Sezione) {
            const auto [posto, nuova] = indice.try_emplace(NomePiegato(v.nome));
            corrente = nuova ? &posto->second : nullptr;
        } else if (v.genere == Voce::Chiave && corrente) {
            corrente->try_emplace(NomePiegato(v.nome),
                                  Pulisci(std::string_view(riga.testo).substr(v.inizioValore)));
        }
    }
    return indice;
}

// The files read last, parsed, kept while they stay unchanged. A file counts
// as unchanged while its identity, size and times stay the same; when it was
// changed too shortly before it was read for those to show a later change,
// its content is read again and compared until enough time has passed.
struct FileLetto {
    std::string percorso;
    Impronta impronta;
    bool certo = false; // a later change will show in the file's times
    std::string contenuto;
    Indice indice;
};

constexpr std::size_t FileInMemoria = 4;
constexpr std::size_t ByteInMemoria = std::size_t{32} << 20;

std::mutex archivioMutex;
std::list<FileLetto> archivio; // most recently used first

bool Certo(const Impronta& i, std::int64_t letturaIniziata) {
    return i.modifica < letturaIniziata - MargineOrologioNs &&
           i.cambio < letturaIniziata - MargineOrologioNs;
}

// The parsed file at the path as it is now, or nothing where the path names
// no regular file of at most the largest size. Called with the mutex held.
const FileLetto* FileAttuale(const fs::path& file) {
    const std::string percorso = file.string();
    auto voce = std::find_if(archivio.begin(), archivio.end(),
                             [&](const FileLetto& f) { return f.percorso == percorso; });
    struct stat stato {};
    if (::stat(file.c_str(), &stato) != 0 || !Leggibile(stato)) {
        if (voce != archivio.end()) archivio.erase(voce);
        return nullptr;
    }
    if (voce != archivio.end() && voce->certo && voce->impronta == ImprontaDi(stato)) {
        archivio.splice(archivio.begin(), archivio, voce);
        return &archivio.front();
    }
    const std::int64_t inizio = Adesso();
    auto lettura = LeggiFile(file);
    if (!lettura) {
        if (voce != archivio.end()) archivio.erase(voce);
        return nullptr;
    }
    if (voce == archivio.end() || voce->contenuto != lettura->contenuto) {
        if (voce != archivio.end()) archivio.erase(voce);
        archivio.push_front({percorso, {}, false, std::move(lettura->contenuto), {}});
        archivio.front().indice = Indicizza(archivio.front().contenuto);
    } else {
        archivio.splice(archivio.begin(), archivio, voce);
    }
    FileLetto& f = archivio.front();
    f.impronta = ImprontaDi(lettura->stato);
    f.certo = Certo(f.impronta, inizio);
    std::size_t byte = 0, numero = 0;
    for (auto i = archivio.begin(); i != archivio.end();) {
        byte += i->contenuto.size();
        if (++numero > 1 && (numero > FileInMemoria || byte > ByteInMemoria))
            i = archivio.erase(i);
        else
            ++i;
    }
    return &f;
}

// The path with every link at its end followed, also to a file that does not
// exist yet; nothing for a loop of links or a link that cannot be read.
std::optional<fs::path> SeguiCollegamenti(fs::path p) {
    for (int salti = 0; salti < 40; ++salti) {
        struct stat stato {};
        if (::lstat(p.c_str(), &stato) != 0) {
            if (errno == ENOENT) return p;
            return std::nullopt;
        }
        if (!S_ISLNK(stato.st_mode)) return p;
        std::error_code e;
        const fs::path bersaglio = fs::read_symlink(p, e);
        if (e) return std::nullopt;
        p = bersaglio.is_absolute() ? bersaglio : p.parent_path() / bersaglio;
    }
    return std::nullopt;
}

fs::path Cartella(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// A write beyond the size limit of the process fails with an error instead
// of ending the process, so that the save can report it. A handler the
// program installed stays.
void IgnoraLimiteDimensione() {
    struct sigaction attuale {};
    if (::sigaction(SIGXFSZ, nullptr, &attuale) == 0 && attuale.sa_handler == SIG_DFL) {
        struct sigaction ignora {};
        ignora.sa_handler = SIG_IGN;
        ::sigemptyset(&ignora.sa_mask);
        ::sigaction(SIGXFSZ, &ignora, nullptr);
    }
}

// ".<name of the file><coda>", the name of a hidden companion of the file.
std::string NomeNascosto(const fs::path& file, std::string_view coda) {
    std::string nome = ".";
    nome += file.filename().string();
    nome += coda;
    return nome;
}

// Saves of one file exclude each other, in every process and thread, through
// an advisory lock on a file beside it, ".<name>.lock". The holder removes the
// lock file before it lets go; a lock taken on a file that is no longer at
// that name therefore counts for nothing and is taken again. A lock file left
// by a stopped save is taken over by the next one.
class BloccoSalvataggio {
  public:
    explicit BloccoSalvataggio(const fs::path& file)
        : percorso_(Cartella(file) / NomeNascosto(file, ".lock")) {
        const auto scadenza = std::chrono::steady_clock::now() + AttesaMassima;
        auto pausa = std::chrono::microseconds(200);
        const auto attendi = [&] {
            if (std::chrono::steady_clock::now() >= scadenza) return false;
            std::this_thread::sleep_for(pausa);
            pausa = std::min(pausa * 2, std::chrono::microseconds(5000));
            return true;
        };
        for (;;) {
            // Open for writing where possible: some network file systems
            // lock only files open for writing.
            constexpr int modi = O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY;
            int fd = ::open(percorso_.c_str(), O_RDWR | modi, 0644);
            if (fd < 0 && errno == EACCES) fd = ::open(percorso_.c_str(), O_RDONLY | modi, 0644);
            Descrittore d(fd);
            if (!d.Valido()) {
                if (errno == EINTR) continue;
                return;
            }
            while (::flock(d.fd(), LOCK_EX | LOCK_NB) != 0) {
                if ((errno != EWOULDBLOCK && errno != EINTR) || !attendi()) return;
            }
            struct stat tenuto {};
            struct stat attuale {};
            if (::fstat(d.fd(), &tenuto) == 0 && ::lstat(percorso_.c_str(), &attuale) == 0 &&
                tenuto.st_dev == attuale.st_dev && tenuto.st_ino == attuale.st_ino) {
                fd_ = d.Cedi();
                return;
            }
            // Removed by its holder meanwhile: the next one is at the name.
            if (std::chrono::steady_clock::now() >= scadenza) return;
        }
    }
    BloccoSalvataggio(const BloccoSalvataggio&) = delete;
    BloccoSalvataggio& operator=(const BloccoSalvataggio&) = delete;
    ~BloccoSalvataggio() {
        if (fd_ < 0) return;
        ::unlink(percorso_.c_str());
        ::close(fd_);
    }
    bool Preso() const { return fd_ >= 0; }

  private:
    fs::path percorso_;
    int fd_ = -1;
};

constexpr std::string_view SuffissoProvvisorio = ".tmp";

// A name for the new file beside the old one that no other file has:
// ".<name>.<random number>.<counter>.tmp".
fs::path NomeProvvisorio(const fs::path& file) {
    thread_local unsigned contatore = 0;
    thread_local std::mt19937_64 caso;
    // Seeded again in a process that began as a copy of this one, so that
    // the two draw different names.
    thread_local pid_t processo = 0;
    if (processo != ::getpid()) {
        processo = ::getpid();
        caso.seed(std::random_device{}() ^ static_cast<std::uint64_t>(processo) ^
                  static_cast<std::uint64_t>(
                      std::chrono::steady_clock::now().time_since_epoch().count()));
    }
    std::string nome = NomeNascosto(file, ".");
    nome += std::to_string(caso());
    nome += '.';
    nome += std::to_string(contatore++);
    nome += SuffissoProvvisorio;
    return Cartella(file) / nome;
}

bool SoloCifre(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the name is one NomeProvvisorio gives for the file.
bool NomeProvvisorioDi(std::string_view nome, const fs::path& file) {
    const std::string inizio = NomeNascosto(file, ".");
    if (nome.size() <= inizio.size() + SuffissoProvvisorio.size() || !nome.starts_with(inizio) ||
        !nome.ends_with(SuffissoProvvisorio))
        return false;
    nome.remove_prefix(inizio.size());
    nome.remove_suffix(SuffissoProvvisorio.size());
    const std::size_t punto = nome.find('.');
    return punto != nome.npos && SoloCifre(nome.substr(0, punto)) &&
           SoloCifre(nome.substr(punto + 1));
}

// Removes the new files that stopped saves of this file left beside it.
// Called with the lock held.
void RimuoviProvvisoriAbbandonati(const fs::path& file) {
    const fs::path cartella = Cartella(file);
    std::error_code e;
    fs::directory_iterator voci(cartella, e);
    if (e) return;
    const std::int64_t limite =
        Adesso() - std::chrono::duration_cast<std::chrono::nanoseconds>(EtaAbbandono).count();
    for (auto i = fs::begin(voci); i != fs::end(voci); i.increment(e)) {
        if (e) return;
        const std::string nome = i->path().filename().string();
        if (!NomeProvvisorioDi(nome, file)) continue;
        struct stat stato {};
        const fs::path p = cartella / nome;
        if (::lstat(p.c_str(), &stato) == 0 && S_ISREG(stato.st_mode) &&
            Nanosecondi(stato.st_mtim) < limite)
            ::unlink(p.c_str());
    }
}

// Writes everything, resuming after interruptions and partial writes.
bool ScriviTutto(int fd, std::string_view testo) {
    while (!testo.empty()) {
        const ssize_t n = ::write(fd, testo.data(), testo.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        testo.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes the content to a new file beside `file` and renames it over `file`:
// a crash, a power cut or a full disk leaves either the old file or the new
// one, whole. The new file takes the owner and permissions of the old one
// where the process may give them. Whatever fails, the new file is removed.
bool SostituisciFile(const fs::path& file, const std::string& contenuto,
                     const struct stat* vecchio) {
    // O_EXCL: fails rather than reuse a file that already has the name; a
    // name taken (by a stopped save of a process that began as a copy of
    // this one) makes way for another.
    fs::path provvisorio;
    Descrittore d;
    for (int tentativo = 0; tentativo < 8 && !d.Valido(); ++tentativo) {
        provvisorio = NomeProvvisorio(file);
        d.Prendi(::open(provvisorio.c_str(),
                        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0666));
        if (!d.Valido() && errno != EEXIST) return false;
    }
    if (!d.Valido()) return false;
    bool rinominato = false;
    struct Rimozione {
        const fs::path& p;
        const bool& fatto;
        ~Rimozione() {
            if (!fatto) ::unlink(p.c_str());
        }
    } rimozione{provvisorio, rinominato};

    if (vecchio) {
        // The group or owner may be out of the process's reach; then the
        // file gets the process's own.
        [[maybe_unused]] const int ignorato = ::fchown(d.fd(), vecchio->st_uid, vecchio->st_gid);
        if (::fchmod(d.fd(), vecchio->st_mode & 07777) != 0) return false;
    }
    // On disk before the rename, so that a power cut cannot leave the new
    // name on an empty file.
    if (!ScriviTutto(d.fd(), contenuto) || ::fsync(d.fd()) != 0 || !d.Chiudi()) return false;
    if (::rename(provvisorio.c_str(), file.c_str()) != 0) return false;
    rinominato = true;
    // The rename on disk too, so that a power cut cannot bring the old file back.
    const Descrittore cartella(
        ::open(Cartella(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
    if (cartella.Valido()) ::fsync(cartella.fd());
    return true;
}

} // namespace

std::string LeggiProfilo(std::string_view sezione, std::string_view chiave,
                         std::string_view predefinito, const fs::path& file, std::size_t capienza) {
    std::string risultato = Utf8ACp1252(predefinito);
    {
        const std::lock_guard guardia(archivioMutex);
        if (const FileLetto* f = FileAttuale(file)) {
            const auto s = f->indice.find(NomePiegato(Pulisci(Utf8ACp1252(sezione))));
            if (s != f->indice.end()) {
                const auto k = s->second.find(NomePiegato(Pulisci(Utf8ACp1252(chiave))));
                if (k != s->second.end()) risultato = k->second;
            }
        }
    }
    risultato.resize(std::min(risultato.size(), capienza > 0 ? capienza - 1 : 0));
    return Cp1252AUtf8(risultato);
}

bool ScriviProfilo(std::string_view sezione, std::string_view chiave, std::string_view valore,
                   const fs::path& file) {
    const VoceProfilo voce{chiave, valore};
    return ScriviProfilo(sezione, std::span(&voce, 1), file);
}

bool ScriviProfilo(std::string_view sezione, std::span<const VoceProfilo> voci,
                   const fs::path& file) {
    const std::string nomeSezione{Pulisci(Utf8ACp1252(sezione))};
    const auto aCapo = [](std::string_view s) { return s.find_first_of("\r\n") != s.npos; };
    if (aCapo(nomeSezione) || nomeSezione.find(']') != std::string::npos) return false;
    std::vector<std::pair<std::string, std::string>> righeNuove;
    righeNuove.reserve(voci.size());
    for (const VoceProfilo& voce : voci) {
        std::string nomeChiave{Pulisci(Utf8ACp1252(voce.chiave))};
        if (aCapo(nomeChiave) || nomeChiave.find('=') != std::string::npos ||
            (!nomeChiave.empty() && (nomeChiave.front() == '[' || nomeChiave.front() == ';')))
            return false;
        std::string testoValore = Utf8ACp1252(voce.valore);
        for (char& c : testoValore)
            if (c == '\r' || c == '\n') c = ' ';
        righeNuove.emplace_back(std::move(nomeChiave), std::move(testoValore));
    }
    if (righeNuove.empty()) return true;

    IgnoraLimiteDimensione();
    // A link is followed: the file it names is the one replaced, or created.
    const auto trovata = SeguiCollegamenti(file);
    if (!trovata) return false;
    const fs::path& destinazione = *trovata;
    // Nothing but a regular file (of at most the largest size) is replaced,
    // and no lock is taken beside anything else: a link to a device leads
    // to the devices' folder.
    struct stat vecchio {};
    if (::lstat(destinazione.c_str(), &vecchio) == 0 ? !Leggibile(vecchio) : errno != ENOENT)
        return false;

    // The whole read, change and replacement under the lock, so that two
    // saves cannot each write back the file without the other's keys.
    const BloccoSalvataggio blocco(destinazione);
    if (!blocco.Preso()) return false;
    RimuoviProvvisoriAbbandonati(destinazione);

    // Looked at again under the lock: the file may have changed meanwhile.
    std::string contenuto;
    bool esiste = false;
    if (::lstat(destinazione.c_str(), &vecchio) == 0) {
        // A file that may not be written is not replaced: the new file would
        // otherwise take the place of a read-only one. Opening without
        // waiting keeps a FIFO put there meanwhile from blocking.
        if (!Leggibile(vecchio)) return false;
        const Descrittore d(
            ::open(destinazione.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY));
        if (!d.Valido() || ::fstat(d.fd(), &vecchio) != 0) return false;
        auto letto = LeggiTutto(d.fd(), vecchio);
        if (!letto) return false;
        contenuto = std::move(*letto);
        esiste = true;
    } else if (errno != ENOENT) {
        return false;
    }

    const auto nuovo = ConChiavi(contenuto, nomeSezione, righeNuove);
    if (!nuovo) return false;
    return SostituisciFile(destinazione, *nuovo, esiste ? &vecchio : nullptr);
}

} // namespace velistra
