#include "platform/profilo.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <random>
#include <span>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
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

// The text as the file stores it: in Windows-1252, ending at its first NUL.
// A malformed UTF-8 sequence becomes "?".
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

// The name with its letters folded to small ones, as the parsed file keeps it.
void Piega(std::string_view nome, std::string& piegato) {
    piegato.assign(nome);
    for (char& c : piegato)
        c = static_cast<char>(Minuscola(static_cast<unsigned char>(c)));
}

// The one reading of lines that the reader and the writer share, so that a
// save changes exactly the section and key that a read finds.
//
// A line ends at a line feed; a carriage return just before it belongs to
// the line end, and so does one at the very end of the file. The text of a
// line is what a read looks at; the writer puts the text and its line end
// back as they were unless it changes that line.
struct Riga {
    std::string_view testo;
    std::string_view fine; // "\r\n", "\n", "\r" at the end of the file, or empty
};

// Takes the first line off the content, which is not empty.
Riga ProssimaRiga(std::string_view& resto) {
    const std::size_t a = resto.find('\n');
    std::size_t testo = a == std::string_view::npos ? resto.size() : a;
    std::size_t fine = a == std::string_view::npos ? 0 : 1;
    if (testo > 0 && resto[testo - 1] == '\r') --testo, ++fine;
    const Riga riga{resto.substr(0, testo), resto.substr(testo, fine)};
    resto.remove_prefix(testo + fine);
    return riga;
}

// A line as the profile format reads it: a header "[name]" (its "]" may be
// missing), a comment, a key "name=value", a blank line or any other text.
struct Voce {
    enum Genere { Vuota, Commento, Sezione, Chiave, Altro } genere = Vuota;
    std::string_view nome;        // of the section or key, blanks removed
    std::string_view valore;      // of the key, blanks removed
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
        v.valore = Pulisci(riga.substr(v.inizioValore));
    } else {
        v.genere = Voce::Altro;
    }
    return v;
}

// Calls fai(riga, voce, inizio) for each line of the text, `inizio` being
// where the line starts, until it returns false.
template <typename Fai> void PerOgniRiga(std::string_view testo, Fai&& fai) {
    for (std::string_view resto = testo; !resto.empty();) {
        const std::size_t inizio = testo.size() - resto.size();
        const Riga riga = ProssimaRiga(resto);
        if (!fai(riga, Esamina(riga.testo), inizio)) return;
    }
}

// Larger files are taken for something other than a settings file: they read
// as missing and are not replaced, and no save makes a file larger.
constexpr std::size_t DimensioneMassima = std::size_t{16} << 20;

// A UTF-8 byte-order mark at the start of the file is no part of its first
// line: a read skips it, a save keeps it.
constexpr std::string_view MarcaUtf8 = "\xEF\xBB\xBF";

std::size_t LunghezzaMarca(std::string_view contenuto) {
    return contenuto.starts_with(MarcaUtf8) ? MarcaUtf8.size() : 0;
}

} // namespace

// The values of a file by section and key. The names in the file's text,
// kept here, are folded to small letters, and the tables point into it. Only
// the first section of a name and, within it, the first key of a name count;
// lines before the first section belong to none.
struct ContenutoProfilo {
    using Chiavi = std::unordered_map<std::string_view, std::string_view>;
    std::string testo;
    std::unordered_map<std::string_view, Chiavi> sezioni;
};

namespace {

std::shared_ptr<const ContenutoProfilo> Analizza(std::string testo) {
    auto analizzato = std::make_shared<ContenutoProfilo>();
    std::string& t = analizzato->testo;
    t = std::move(testo);
    // The name, a piece of the text, folded where it stands.
    const auto piega = [&t](std::string_view nome) {
        const auto inizio = static_cast<std::size_t>(nome.data() - t.data());
        for (std::size_t i = inizio; i < inizio + nome.size(); ++i)
            t[i] = static_cast<char>(Minuscola(static_cast<unsigned char>(t[i])));
        return nome;
    };
    ContenutoProfilo::Chiavi* sezione = nullptr;
    const std::string_view contenuto = t;
    PerOgniRiga(contenuto.substr(LunghezzaMarca(contenuto)),
                [&](const Riga&, const Voce& v, std::size_t) {
                    if (v.genere == Voce::Sezione) {
                        const auto [voce, nuova] = analizzato->sezioni.try_emplace(piega(v.nome));
                        sezione = nuova ? &voce->second : nullptr;
                    } else if (v.genere == Voce::Chiave && sezione) {
                        sezione->try_emplace(piega(v.nome), v.valore);
                    }
                    return true;
                });
    return analizzato;
}

// A line of the section a save changes, held apart from the file's text.
struct RigaScritta {
    std::string testo;
    std::string fine;
};

// A line that another line is to follow ends in a line end ("\r\n" where it
// had none, or only a carriage return): its text stays as it was read.
void Termina(RigaScritta& riga) {
    if (!riga.fine.ends_with('\n')) riga.fine = "\r\n";
}

// Where a section and a key stand among the lines.
struct Posizione {
    std::optional<std::size_t> sezione;
    std::optional<std::size_t> chiave;
    std::size_t ultima = 0; // last line of the section that is neither blank nor comment
};

Posizione Trova(const std::vector<RigaScritta>& righe, std::string_view sezione,
                std::string_view chiave) {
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

// The content with the keys of the section set to their values, in order, as
// that many saves of one key each would leave it; nothing when it would grow
// beyond the largest size. Lines outside the section stay as they are. A
// missing section goes at the end, after a blank line.
std::optional<std::string> ConChiavi(std::string_view contenuto, std::string_view sezione,
                                     const std::vector<std::pair<std::string, std::string>>& voci) {
    const std::string_view marca = contenuto.substr(0, LunghezzaMarca(contenuto));
    const std::string_view corpo = contenuto.substr(marca.size());
    // The first section of the name runs from its header to the next header.
    bool trovata = false;
    std::size_t inizio = 0, fine = corpo.size(), ultima = 0;
    PerOgniRiga(corpo, [&](const Riga&, const Voce& v, std::size_t a) {
        ultima = a;
        if (v.genere != Voce::Sezione) return true;
        if (trovata) {
            fine = a;
            return false;
        }
        if (StessoNome(v.nome, sezione)) trovata = true, inizio = a;
        return true;
    });
    // Without the section, the last line is changed: it gets a line end.
    if (!trovata) inizio = ultima;
    std::vector<RigaScritta> righe;
    PerOgniRiga(corpo.substr(inizio, fine - inizio), [&](const Riga& r, const Voce&, std::size_t) {
        righe.push_back({std::string(r.testo), std::string(r.fine)});
        return true;
    });
    if (!trovata) {
        if (!righe.empty()) {
            Termina(righe.back());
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
            Termina(righe[p.ultima]);
            righe.insert(righe.begin() + static_cast<std::ptrdiff_t>(p.ultima) + 1,
                         {chiave + "=" + valore, "\r\n"});
        }
    }

    std::size_t lunghezza = contenuto.size() - (fine - inizio);
    for (const RigaScritta& r : righe)
        lunghezza += r.testo.size() + r.fine.size();
    if (lunghezza > DimensioneMassima) return std::nullopt;
    std::string nuovo;
    nuovo.reserve(lunghezza);
    nuovo += marca;
    nuovo += corpo.substr(0, inizio);
    for (const RigaScritta& r : righe) {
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

// Whether a later change of the file will show in its identity, size or
// times: when both its times were older than the margin above as its read
// began. Only such a file is kept parsed; one changed more recently is parsed
// again at each use.
bool Certo(const Impronta& i, std::int64_t letturaIniziata) {
    return i.modifica < letturaIniziata - MargineOrologioNs &&
           i.cambio < letturaIniziata - MargineOrologioNs;
}

// A file kept parsed, used again while its identity, size and times stay
// the same.
struct FileLetto {
    Impronta impronta;
    std::shared_ptr<const ContenutoProfilo> contenuto;
};

// The few files read last, most recently used first. The first stays
// whatever its size; others while the files kept add up to a few of the
// largest.
constexpr std::size_t FileInMemoria = 4;
constexpr std::uint64_t ByteInMemoria = std::uint64_t{32} << 20;

std::mutex copieMutex;
std::vector<FileLetto> copie;

// Forgets the parsed copies of the file (device and inode of its stat).
void Dimentica(const struct stat& s) {
    const std::lock_guard guardia(copieMutex);
    std::erase_if(copie, [&](const FileLetto& f) {
        return f.impronta.dispositivo == s.st_dev && f.impronta.inode == s.st_ino;
    });
}

// The file's values as it is now, or nothing where the path names no regular
// file of at most the largest size, or it cannot be read.
std::shared_ptr<const ContenutoProfilo> Contenuto(const fs::path& file) {
    struct stat stato {};
    if (::stat(file.c_str(), &stato) != 0 || !Leggibile(stato)) return nullptr;
    {
        const std::lock_guard guardia(copieMutex);
        const auto copia = std::find_if(copie.begin(), copie.end(), [&](const FileLetto& f) {
            return f.impronta == ImprontaDi(stato);
        });
        if (copia != copie.end()) {
            std::rotate(copie.begin(), copia, copia + 1);
            return copie.front().contenuto;
        }
    }

    const std::int64_t inizio = Adesso();
    // Opening without waiting keeps a FIFO put there meanwhile from blocking.
    const Descrittore d(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat prima {};
    if (!d.Valido() || ::fstat(d.fd(), &prima) != 0) return nullptr;
    std::shared_ptr<const ContenutoProfilo> contenuto;
    try {
        auto testo = LeggiTutto(d.fd(), prima);
        if (!testo) return nullptr;
        contenuto = Analizza(std::move(*testo));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    struct stat dopo {};
    if (::fstat(d.fd(), &dopo) != 0) return nullptr;
    const Impronta impronta = ImprontaDi(dopo);
    const std::lock_guard guardia(copieMutex);
    // Copies of the file as it was before are of no more use.
    std::erase_if(copie, [&](const FileLetto& f) {
        return f.impronta.dispositivo == impronta.dispositivo && f.impronta.inode == impronta.inode;
    });
    if (impronta == ImprontaDi(prima) && Certo(impronta, inizio)) {
        copie.insert(copie.begin(), {impronta, contenuto});
        std::uint64_t byte = 0;
        for (std::size_t i = 0; i < copie.size(); ++i) {
            byte += static_cast<std::uint64_t>(copie[i].impronta.dimensione);
            if (i > 0 && (i >= FileInMemoria || byte > ByteInMemoria)) {
                copie.resize(i);
                break;
            }
        }
    }
    return contenuto;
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
bool SostituisciFile(const fs::path& file, std::string_view contenuto, const struct stat* vecchio) {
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
    if (!ScriviTutto(d.fd(), contenuto) || ::fsync(d.fd()) != 0 || !d.Chiudi() ||
        ::rename(provvisorio.c_str(), file.c_str()) != 0)
        return false;
    rinominato = true;
    // The rename on disk too, so that a power cut cannot bring the old file back.
    const Descrittore cartella(
        ::open(Cartella(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
    if (cartella.Valido()) ::fsync(cartella.fd());
    return true;
}

// Whether a file of this size may be written under the process's file size
// limit. A write beyond it would fail, and first raise a signal that ends the
// process unless the program handles it: such a save is refused before it
// writes anything.
bool EntroIlLimite(std::size_t byte) {
    rlimit limite{};
    return ::getrlimit(RLIMIT_FSIZE, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY ||
           byte <= limite.rlim_cur;
}

} // namespace

ProfiloLetto::ProfiloLetto(const fs::path& file) : contenuto_(Contenuto(file)) {}

std::string ProfiloLetto::Leggi(std::string_view sezione, std::string_view chiave,
                                std::string_view predefinito, std::size_t capienza) const {
    std::string risultato = Utf8ACp1252(predefinito);
    if (contenuto_) {
        std::string nome;
        Piega(Pulisci(Utf8ACp1252(sezione)), nome);
        if (const auto s = contenuto_->sezioni.find(nome); s != contenuto_->sezioni.end()) {
            Piega(Pulisci(Utf8ACp1252(chiave)), nome);
            if (const auto k = s->second.find(nome); k != s->second.end()) risultato = k->second;
        }
    }
    risultato.resize(std::min(risultato.size(), capienza > 0 ? capienza - 1 : 0));
    return Cp1252AUtf8(risultato);
}

std::string LeggiProfilo(std::string_view sezione, std::string_view chiave,
                         std::string_view predefinito, const fs::path& file, std::size_t capienza) {
    return ProfiloLetto(file).Leggi(sezione, chiave, predefinito, capienza);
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
            ::open(destinazione.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW));
        if (!d.Valido() || ::fstat(d.fd(), &vecchio) != 0) return false;
        auto letto = LeggiTutto(d.fd(), vecchio);
        if (!letto) return false;
        contenuto = std::move(*letto);
        esiste = true;
        // Its parsed copy is of no more use: its memory goes before the new
        // text is made.
        Dimentica(vecchio);
    } else if (errno != ENOENT) {
        return false;
    }

    std::optional<std::string> nuovo;
    try {
        nuovo = ConChiavi(contenuto, nomeSezione, righeNuove);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::string().swap(contenuto);
    if (!nuovo || !EntroIlLimite(nuovo->size())) return false;
    return SostituisciFile(destinazione, *nuovo, esiste ? &vecchio : nullptr);
}

} // namespace velistra
