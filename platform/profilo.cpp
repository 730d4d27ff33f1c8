#include "platform/profilo.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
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
#include <sys/inotify.h>
#include <sys/mman.h>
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

// A buffer of bytes. A large one is taken from the system and given back to
// it as soon as it goes, so that a large file read leaves nothing behind in
// the program's memory; a small one comes from the heap, cheaper to take.
class Memoria {
  public:
    explicit Memoria(std::size_t byte) { Prendi(std::max<std::size_t>(byte, 1)); }
    Memoria(const Memoria&) = delete;
    Memoria& operator=(const Memoria&) = delete;
    ~Memoria() { Rilascia(); }
    char* dati() const { return dati_; }
    std::size_t byte() const { return byte_; }
    // False when it could not take the new size; it then keeps what it held.
    bool Ridimensiona(std::size_t byte) {
        byte = std::max<std::size_t>(byte, 1);
        if (mappata_) {
            void* p = ::mremap(dati_, byte_, byte, MREMAP_MAYMOVE);
            if (p == MAP_FAILED) return false;
            dati_ = static_cast<char*>(p);
            byte_ = byte;
            return true;
        }
        if (byte < Soglia) {
            void* p = std::realloc(dati_, byte);
            if (!p) return false;
            dati_ = static_cast<char*>(p);
            byte_ = byte;
            return true;
        }
        Memoria nuova(byte);
        if (!nuova.dati_) return false;
        std::memcpy(nuova.dati_, dati_, std::min(byte_, byte));
        std::swap(dati_, nuova.dati_);
        std::swap(byte_, nuova.byte_);
        std::swap(mappata_, nuova.mappata_);
        return true;
    }

  private:
    static constexpr std::size_t Soglia = std::size_t{1} << 20;
    void Prendi(std::size_t byte) {
        byte_ = byte;
        mappata_ = byte >= Soglia;
        if (!mappata_) {
            dati_ = static_cast<char*>(std::malloc(byte));
            return;
        }
        void* p = ::mmap(nullptr, byte, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        dati_ = p == MAP_FAILED ? nullptr : static_cast<char*>(p);
    }
    void Rilascia() {
        if (!dati_) return;
        if (mappata_)
            ::munmap(dati_, byte_);
        else
            std::free(dati_);
    }

    std::size_t byte_ = 0;
    char* dati_ = nullptr;
    bool mappata_ = false;
};

// FNV-1a of the bytes.
std::uint64_t Impasto(std::string_view s, std::uint64_t h = 0xcbf29ce484222325) {
    for (char c : s)
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    return h;
}

std::size_t PrendiNumero(const char*& p) {
    std::size_t n = 0;
    for (int spostamento = 0;; spostamento += 7) {
        const auto b = static_cast<unsigned char>(*p++);
        n |= std::size_t{b & 0x7Fu} << spostamento;
        if (b < 0x80) return n;
    }
}

std::string_view PrendiTesto(const char*& p) {
    const std::size_t n = PrendiNumero(p);
    const std::string_view t(p, n);
    p += n;
    return t;
}

} // namespace

// The values of a file by section and key, both folded to small letters.
// Only the first section of a name and, within it, the first key of a name
// count; lines before the first section belong to none. The file's text is
// not kept: its names and values are packed one after the other, and two
// tables with open addressing find them.
class IndiceProfilo {
  public:
    // Room for the names and values of a file of the size.
    explicit IndiceProfilo(std::size_t dimensione) : testo_(dimensione + 64) {
        if (!testo_.dati()) throw std::bad_alloc();
        posti_.assign(Capienza(dimensione / 48 + 8), 0);
    }

    // Takes the next line of the file, without its line end.
    void Aggiungi(std::string_view riga) {
        if (std::exchange(primaRiga_, false)) riga.remove_prefix(LunghezzaMarca(riga));
        if (riga.ends_with('\r')) riga.remove_suffix(1);
        const Voce v = Esamina(riga);
        if (v.genere == Voce::Sezione) {
            Piega(v.nome, piegato_);
            sezione_ = Nessuna;
            if (TrovaSezione(piegato_)) return;
            sezione_ = sezioni_.size();
            AggiungiSezione(piegato_);
        } else if (v.genere == Voce::Chiave && sezione_ != Nessuna) {
            // Only the first key of a name in its section counts.
            Piega(v.nome, piegato_);
            if (TrovaChiave(sezione_, piegato_)) return;
            if (++chiavi_ > posti_.size() - posti_.size() / 4) Allarga();
            Metti(posti_, lunghezza_, ImpastoChiave(sezione_, piegato_));
            MettiNumero(sezione_);
            MettiTesto(piegato_);
            MettiTesto(Pulisci(riga.substr(v.inizioValore)));
        }
    }

    // After the last line: the memory not needed goes back.
    void Completa() {
        testo_.Ridimensiona(lunghezza_);
        piegato_ = std::string();
    }

    // The value, in the file's bytes, or nothing.
    std::optional<std::string_view> Valore(std::string_view sezione,
                                           std::string_view chiave) const {
        std::string piegato;
        Piega(sezione, piegato);
        const auto s = TrovaSezione(piegato);
        if (!s) return std::nullopt;
        Piega(chiave, piegato);
        const auto k = TrovaChiave(*s, piegato);
        if (!k) return std::nullopt;
        const char* p = testo_.dati() + *k;
        PrendiNumero(p);
        PrendiTesto(p);
        return PrendiTesto(p);
    }

    std::size_t Byte() const {
        return testo_.byte() +
               (sezioni_.capacity() + postiSezioni_.capacity() + posti_.capacity()) *
                   sizeof(std::uint32_t);
    }

  private:
    static void Piega(std::string_view nome, std::string& piegato) {
        piegato.assign(nome);
        for (char& c : piegato)
            c = static_cast<char>(Minuscola(static_cast<unsigned char>(c)));
    }
    static std::uint64_t ImpastoChiave(std::size_t sezione, std::string_view nome) {
        return Impasto(nome) ^ (std::uint64_t{sezione} * 0x9E3779B97F4A7C15);
    }
    // Room for n entries with at least a quarter of the places free.
    static std::size_t Capienza(std::size_t n) {
        std::size_t c = 8;
        while (c - c / 4 <= n)
            c *= 2;
        return c;
    }
    // Places hold the entry plus one, 0 when free.
    static void Metti(std::vector<std::uint32_t>& posti, std::size_t voce, std::uint64_t impasto) {
        const std::size_t maschera = posti.size() - 1;
        std::size_t i = impasto & maschera;
        while (posti[i] != 0)
            i = (i + 1) & maschera;
        posti[i] = static_cast<std::uint32_t>(voce + 1);
    }
    // Appends to the packed names and values, growing them where a file of
    // very short lines needs more room than its own size.
    void MettiByte(const char* dati, std::size_t n) {
        if (lunghezza_ + n > testo_.byte() &&
            !testo_.Ridimensiona(std::max(testo_.byte() * 2, lunghezza_ + n)))
            throw std::bad_alloc();
        std::memcpy(testo_.dati() + lunghezza_, dati, n);
        lunghezza_ += n;
    }
    void MettiNumero(std::size_t n) {
        char byte[10];
        std::size_t i = 0;
        for (; n >= 0x80; n >>= 7)
            byte[i++] = static_cast<char>(0x80 | (n & 0x7F));
        byte[i++] = static_cast<char>(n);
        MettiByte(byte, i);
    }
    void MettiTesto(std::string_view t) {
        MettiNumero(t.size());
        MettiByte(t.data(), t.size());
    }
    void AggiungiSezione(std::string_view piegato) {
        sezioni_.push_back(static_cast<std::uint32_t>(lunghezza_));
        MettiTesto(piegato);
        if (postiSezioni_.size() - postiSezioni_.size() / 4 > sezioni_.size()) {
            Metti(postiSezioni_, sezioni_.size() - 1, Impasto(piegato));
            return;
        }
        postiSezioni_.assign(Capienza(sezioni_.size()) * 2, 0);
        for (std::size_t s = 0; s < sezioni_.size(); ++s) {
            const char* p = testo_.dati() + sezioni_[s];
            Metti(postiSezioni_, s, Impasto(PrendiTesto(p)));
        }
    }
    std::optional<std::size_t> TrovaSezione(std::string_view piegato) const {
        if (postiSezioni_.empty()) return std::nullopt;
        const std::size_t maschera = postiSezioni_.size() - 1;
        for (std::size_t i = Impasto(piegato) & maschera; postiSezioni_[i] != 0;
             i = (i + 1) & maschera) {
            const std::size_t s = postiSezioni_[i] - 1;
            const char* p = testo_.dati() + sezioni_[s];
            if (PrendiTesto(p) == piegato) return s;
        }
        return std::nullopt;
    }
    std::optional<std::size_t> TrovaChiave(std::size_t sezione, std::string_view piegato) const {
        if (posti_.empty()) return std::nullopt;
        const std::size_t maschera = posti_.size() - 1;
        for (std::size_t i = ImpastoChiave(sezione, piegato) & maschera; posti_[i] != 0;
             i = (i + 1) & maschera) {
            const std::size_t inizio = posti_[i] - 1;
            const char* p = testo_.dati() + inizio;
            if (PrendiNumero(p) == sezione && PrendiTesto(p) == piegato) return inizio;
        }
        return std::nullopt;
    }

    // The keys' table twice as large.
    void Allarga() {
        std::vector<std::uint32_t> vecchi(posti_.size() * 2, 0);
        vecchi.swap(posti_);
        for (std::uint32_t posto : vecchi) {
            if (posto == 0) continue;
            const char* p = testo_.dati() + posto - 1;
            const std::size_t s = PrendiNumero(p);
            Metti(posti_, posto - 1, ImpastoChiave(s, PrendiTesto(p)));
        }
    }

    static constexpr std::size_t Nessuna = SIZE_MAX;
    bool primaRiga_ = true;
    std::size_t sezione_ = Nessuna; // the section the lines belong to, if any
    std::string piegato_;
    std::size_t chiavi_ = 0;
    Memoria testo_; // names and values, packed
    std::size_t lunghezza_ = 0;
    std::vector<std::uint32_t> sezioni_;      // offset of each section's record
    std::vector<std::uint32_t> postiSezioni_; // section number + 1
    std::vector<std::uint32_t> posti_;        // offset of a key's record + 1
};

namespace {

// The index of the open regular file's content, or nothing when it is no
// regular file, is too large or cannot be read.
std::shared_ptr<const IndiceProfilo> IndicizzaFile(int fd, const struct stat& stato) {
    if (!Leggibile(stato)) return nullptr;
    try {
        const auto dimensione = static_cast<std::size_t>(stato.st_size);
        auto indice = std::make_shared<IndiceProfilo>(dimensione);
        // Read a piece at a time; a line longer than a piece makes it grow.
        Memoria memoria(std::min(dimensione + 1, std::size_t{1} << 20));
        if (!memoria.dati()) return nullptr;
        std::size_t pieni = 0, letti = 0;
        for (;;) {
            if (pieni == memoria.byte() && !memoria.Ridimensiona(memoria.byte() * 2))
                return nullptr;
            const ssize_t n = ::read(fd, memoria.dati() + pieni, memoria.byte() - pieni);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return nullptr;
            if (n == 0) break;
            // The file grew beyond the largest size while it was read.
            letti += static_cast<std::size_t>(n);
            if (letti > DimensioneMassima) return nullptr;
            pieni += static_cast<std::size_t>(n);
            const char* inizio = memoria.dati();
            const char* const fine = memoria.dati() + pieni;
            while (const void* aCapo = std::memchr(inizio, '\n', fine - inizio)) {
                const char* a = static_cast<const char*>(aCapo);
                indice->Aggiungi(std::string_view(inizio, a - inizio));
                inizio = a + 1;
            }
            pieni = fine - inizio;
            std::memmove(memoria.dati(), inizio, pieni);
        }
        // A last line without line end.
        if (pieni > 0) indice->Aggiungi(std::string_view(memoria.dati(), pieni));
        indice->Completa();
        return indice;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// The index of a text about to be saved, or nothing when memory runs short.
std::shared_ptr<const IndiceProfilo> IndicizzaTesto(std::string_view testo) {
    try {
        auto indice = std::make_shared<IndiceProfilo>(testo.size());
        while (!testo.empty()) {
            const std::size_t a = testo.find('\n');
            indice->Aggiungi(testo.substr(0, a));
            testo.remove_prefix(a == std::string_view::npos ? testo.size() : a + 1);
        }
        indice->Completa();
        return indice;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// The files read last, parsed, kept while they stay unchanged. A file counts
// as unchanged while its identity, size and times stay the same. When it was
// changed too shortly before it was read for those to show a later change,
// the system reports each later write to it (inotify) until enough time has
// passed; where it cannot, the file is read again at each use meanwhile.
struct FileLetto {
    std::string percorso;
    Impronta impronta;
    bool certo = false;    // a later change will show in the file's times
    int sorveglianza = -1; // the watch of its writes while not certain
    bool cambiato = false; // written since it was read
    std::shared_ptr<const IndiceProfilo> indice;
};

constexpr std::size_t FileInMemoria = 4;
constexpr std::size_t ByteInMemoria = std::size_t{32} << 20;

std::mutex archivioMutex;
std::list<FileLetto> archivio; // most recently used first

// The watches of the files' writes, one instance per process: a process that
// began as a copy of this one takes its own, and reads its files again.
int sorveglianze = -1;
pid_t processoSorveglianze = 0;

bool Certo(const Impronta& i, std::int64_t letturaIniziata) {
    return i.modifica < letturaIniziata - MargineOrologioNs &&
           i.cambio < letturaIniziata - MargineOrologioNs;
}

void ControllaProcesso() {
    if (processoSorveglianze == ::getpid()) return;
    if (sorveglianze >= 0) ::close(sorveglianze);
    sorveglianze = -1;
    processoSorveglianze = ::getpid();
    for (FileLetto& f : archivio)
        if (f.sorveglianza >= 0) f.sorveglianza = -1, f.cambiato = true;
}

// A watch of the writes to the open file, or -1 where there can be none.
int Sorveglia(int fd) {
    if (sorveglianze < 0) sorveglianze = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (sorveglianze < 0) return -1;
    // The open file itself, whatever its path now names.
    const std::string tramite = "/proc/self/fd/" + std::to_string(fd);
    return ::inotify_add_watch(sorveglianze, tramite.c_str(), IN_MODIFY);
}

// Ends the file's watch unless another path names the same file.
void Lascia(FileLetto& f) {
    const int w = std::exchange(f.sorveglianza, -1);
    if (w < 0) return;
    for (const FileLetto& altro : archivio)
        if (&altro != &f && altro.sorveglianza == w) return;
    ::inotify_rm_watch(sorveglianze, w);
}

// Marks the files written since the last look.
void RaccogliEventi() {
    if (sorveglianze < 0) return;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(sorveglianze, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        for (ssize_t i = 0; i < n;) {
            inotify_event evento;
            std::memcpy(&evento, buffer + i, sizeof evento);
            i += static_cast<ssize_t>(sizeof evento + evento.len);
            for (FileLetto& f : archivio) {
                if (f.sorveglianza < 0) continue;
                if ((evento.mask & IN_Q_OVERFLOW) || evento.wd == f.sorveglianza) f.cambiato = true;
                // The system ended the watch (the file is gone).
                if (evento.wd == f.sorveglianza && (evento.mask & IN_IGNORED)) f.sorveglianza = -1;
            }
        }
    }
}

void Togli(std::list<FileLetto>::iterator voce) {
    Lascia(*voce);
    archivio.erase(voce);
}

// Forgets the parsed file at the path, if any. Called with the mutex held.
void TogliPercorso(const std::string& percorso) {
    const auto voce = std::find_if(archivio.begin(), archivio.end(),
                                   [&](const FileLetto& f) { return f.percorso == percorso; });
    if (voce != archivio.end()) Togli(voce);
}

// Keeps the few files used last, the first one whatever its size.
void Riduci() {
    std::size_t byte = 0, numero = 0;
    for (auto i = archivio.begin(); i != archivio.end();) {
        byte += i->indice->Byte();
        if (++numero > 1 && (numero > FileInMemoria || byte > ByteInMemoria))
            Togli(i++);
        else
            ++i;
    }
}

// The parsed file at the path as it is now, or nothing where the path names
// no regular file of at most the largest size. Called with the mutex held.
const FileLetto* FileAttuale(const fs::path& file) {
    ControllaProcesso();
    const std::string percorso = file.string();
    auto voce = std::find_if(archivio.begin(), archivio.end(),
                             [&](const FileLetto& f) { return f.percorso == percorso; });
    struct stat stato {};
    if (::stat(file.c_str(), &stato) != 0 || !Leggibile(stato)) {
        if (voce != archivio.end()) Togli(voce);
        return nullptr;
    }
    if (voce != archivio.end() && voce->impronta == ImprontaDi(stato)) {
        if (!voce->certo && voce->sorveglianza >= 0) {
            RaccogliEventi();
            // Watched since it was read and still unwritten: a later change
            // will show in its times once they are old enough.
            if (!voce->cambiato && voce->sorveglianza >= 0 && Certo(voce->impronta, Adesso())) {
                voce->certo = true;
                Lascia(*voce);
            }
        }
        if (voce->certo || (voce->sorveglianza >= 0 && !voce->cambiato)) {
            archivio.splice(archivio.begin(), archivio, voce);
            return &archivio.front();
        }
    }
    if (voce != archivio.end()) Togli(voce);

    const std::int64_t inizio = Adesso();
    const Descrittore d(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat prima {};
    if (!d.Valido() || ::fstat(d.fd(), &prima) != 0 || !Leggibile(prima)) return nullptr;
    // Watched before it is read: a write meanwhile is seen at the next use.
    const int sorveglianza = Sorveglia(d.fd());
    FileLetto nuovo{percorso, {}, false, sorveglianza, false, IndicizzaFile(d.fd(), prima)};
    struct stat dopo {};
    if (!nuovo.indice || ::fstat(d.fd(), &dopo) != 0) {
        archivio.push_front(std::move(nuovo));
        Togli(archivio.begin());
        return nullptr;
    }
    nuovo.impronta = ImprontaDi(dopo);
    nuovo.certo = Certo(nuovo.impronta, inizio);
    archivio.push_front(std::move(nuovo));
    FileLetto& f = archivio.front();
    if (f.certo) Lascia(f);
    Riduci();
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
bool SostituisciFile(const fs::path& file, const std::string& contenuto, const struct stat* vecchio,
                     const std::string& percorso, std::shared_ptr<const IndiceProfilo> indice) {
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
    if (!ScriviTutto(d.fd(), contenuto) || ::fsync(d.fd()) != 0) return false;
    struct stat scritto {};
    if (::fstat(d.fd(), &scritto) != 0) return false;
    // The new file joins the parsed files as written, so that the next read
    // need not read it again. Its writes are watched from before its rename,
    // and no read looks at the watches until it has joined them.
    std::unique_lock guardia(archivioMutex);
    ControllaProcesso();
    const int sorveglianza = indice ? Sorveglia(d.fd()) : -1;
    const auto ricorda = [&] {
        struct stat stato {};
        TogliPercorso(percorso);
        if (sorveglianza < 0 || !indice) return;
        archivio.push_front({percorso, {}, false, sorveglianza, false, std::move(indice)});
        // The path still names the file written (read through its links).
        if (::stat(percorso.c_str(), &stato) != 0 || stato.st_dev != scritto.st_dev ||
            stato.st_ino != scritto.st_ino) {
            Togli(archivio.begin());
            return;
        }
        archivio.front().impronta = ImprontaDi(stato);
        RaccogliEventi();
        Riduci();
    };
    if (!d.Chiudi() || ::rename(provvisorio.c_str(), file.c_str()) != 0) {
        // The file stays as it was, and so does its parsed copy.
        if (sorveglianza >= 0) ::inotify_rm_watch(sorveglianze, sorveglianza);
        return false;
    }
    rinominato = true;
    ricorda();
    guardia.unlock();
    // The rename on disk too, so that a power cut cannot bring the old file back.
    const Descrittore cartella(
        ::open(Cartella(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
    if (cartella.Valido()) ::fsync(cartella.fd());
    return true;
}

} // namespace

ProfiloLetto::ProfiloLetto(const fs::path& file) {
    const std::lock_guard guardia(archivioMutex);
    if (const FileLetto* f = FileAttuale(file)) indice_ = f->indice;
}

std::string ProfiloLetto::Leggi(std::string_view sezione, std::string_view chiave,
                                std::string_view predefinito, std::size_t capienza) const {
    std::string risultato;
    const auto valore =
        indice_ ? indice_->Valore(Pulisci(Utf8ACp1252(sezione)), Pulisci(Utf8ACp1252(chiave)))
                : std::nullopt;
    if (valore)
        risultato = *valore;
    else
        risultato = Utf8ACp1252(predefinito);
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
    // The parsed copy of the file goes before the save builds the new one
    // (a failed save leaves the file to be read again at its next use), and
    // the old text goes once the new text is made: a save of the largest
    // file holds one old and one new copy at a time, not two of each, and
    // the memory it gives back is given back before the new copy is built.
    {
        const std::lock_guard guardia(archivioMutex);
        ControllaProcesso();
        TogliPercorso(file.string());
    }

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
    std::string().swap(contenuto);
    if (!nuovo) return false;
    return SostituisciFile(destinazione, *nuovo, esiste ? &vecchio : nullptr, file.string(),
                           IndicizzaTesto(*nuovo));
}

} // namespace velistra
