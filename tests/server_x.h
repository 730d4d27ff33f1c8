#pragma once
// A private X server for the tests that need a real one: Xvfb on a display
// it picks itself (-displayfd), with a window manager (openbox) or a
// notification area (trayer) when asked, each waited for until it is ready.
// Everything it started ends with it. Qt Core and POSIX only, for GoogleTest
// and Qt Test programs alike.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace server_x {

// The full path of program `nome`, searched in `cartelle` (empty: the PATH);
// empty when it is not there.
inline QString Programma(const char* nome, const QStringList& cartelle = {}) {
    return QStandardPaths::findExecutable(QLatin1String(nome), cartelle);
}

// The first of `programmi` that is not installed; empty when all are.
inline QString Mancante(std::initializer_list<const char*> programmi,
                        const QStringList& cartelle = {}) {
    for (const char* nome : programmi)
        if (Programma(nome, cartelle).isEmpty()) return QLatin1String(nome);
    return {};
}

// A bare client connection to display `numero`, enough to ask whether a
// selection has an owner or the root window has a property.
class Domande {
  public:
    explicit Domande(int numero) {
        char percorso[64];
        std::snprintf(percorso, sizeof percorso, "/tmp/.X11-unix/X%d", numero);
        // The server listens on the abstract name first, on the file too.
        for (const bool astratto : {true, false}) {
            Chiudi();
            canale = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (canale < 0) return;
            sockaddr_un indirizzo{};
            indirizzo.sun_family = AF_UNIX;
            const std::size_t lunghezza = std::strlen(percorso);
            std::memcpy(indirizzo.sun_path + (astratto ? 1 : 0), percorso, lunghezza);
            const auto misura = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + lunghezza +
                                                       (astratto ? 1 : 0));
            if (::connect(canale, reinterpret_cast<const sockaddr*>(&indirizzo), misura) == 0)
                break;
        }
        if (!Saluta()) Chiudi();
    }
    ~Domande() { Chiudi(); }
    Domande(const Domande&) = delete;
    Domande& operator=(const Domande&) = delete;

    // Whether selection `nome` has an owner.
    bool HaProprietario(const char* nome) {
        const std::uint32_t atomo = Atomo(nome);
        if (!atomo) return false;
        QByteArray richiesta;
        richiesta += char(23); // GetSelectionOwner
        richiesta += char(0);
        Aggiungi16(richiesta, 2);
        Aggiungi32(richiesta, atomo);
        const QByteArray risposta = Risposta(richiesta);
        return risposta.size() >= 12 && Numero32(risposta, 8) != 0;
    }

    // Whether the root window has property `nome`.
    bool RadiceHa(const char* nome) {
        const std::uint32_t atomo = Atomo(nome);
        if (!atomo) return false;
        QByteArray richiesta;
        richiesta += char(20); // GetProperty, any type, no value
        richiesta += char(0);
        Aggiungi16(richiesta, 6);
        for (const std::uint32_t parola : {radice, atomo, 0u, 0u, 0u})
            Aggiungi32(richiesta, parola);
        const QByteArray risposta = Risposta(richiesta);
        return risposta.size() >= 12 && Numero32(risposta, 8) != 0;
    }

    // The first 32-bit value of property `nome` of window `finestra`, such as
    // the window a window is transient for; 0 when it has no such property.
    std::uint32_t ValoreDi(std::uint32_t finestra, const char* nome) {
        const std::uint32_t atomo = Atomo(nome);
        if (!atomo) return 0;
        QByteArray richiesta;
        richiesta += char(20); // GetProperty, any type, one 32-bit value
        richiesta += char(0);
        Aggiungi16(richiesta, 6);
        for (const std::uint32_t parola : {finestra, atomo, 0u, 0u, 1u})
            Aggiungi32(richiesta, parola);
        const QByteArray risposta = Risposta(richiesta);
        const bool trovato =
            risposta.size() >= 36 && risposta[1] == 32 && Numero32(risposta, 16) >= 1;
        return trovato ? Numero32(risposta, 32) : 0;
    }

  private:
    static int Numero16(const QByteArray& b, int i) {
        return static_cast<unsigned char>(b[i]) | static_cast<unsigned char>(b[i + 1]) << 8;
    }
    static std::uint32_t Numero32(const QByteArray& b, int i) {
        return std::uint32_t(Numero16(b, i)) | std::uint32_t(Numero16(b, i + 2)) << 16;
    }
    static void Aggiungi16(QByteArray& b, std::uint32_t n) {
        b += char(n & 0xff);
        b += char(n >> 8 & 0xff);
    }
    static void Aggiungi32(QByteArray& b, std::uint32_t n) {
        Aggiungi16(b, n & 0xffff);
        Aggiungi16(b, n >> 16);
    }

    // The connection setup, little-endian, no authorisation; keeps the
    // root window of the first screen.
    bool Saluta() {
        if (!Invia(QByteArray("l\0\x0b\0\0\0\0\0\0\0\0\0", 12))) return false;
        const QByteArray testa = Ricevi(8);
        if (testa.size() < 8 || testa[0] != 1) return false;
        const QByteArray dati = Ricevi(4 * Numero16(testa, 6));
        if (dati.size() < 32) return false;
        const int venditore = Numero16(dati, 16);
        const int formati = static_cast<unsigned char>(dati[21]);
        const int schermo = 32 + (venditore + 3) / 4 * 4 + 8 * formati;
        if (dati.size() < schermo + 4) return false;
        radice = Numero32(dati, schermo);
        return true;
    }
    void Chiudi() {
        if (canale >= 0) ::close(canale);
        canale = -1;
    }
    bool Invia(const QByteArray& byte) {
        qsizetype fatti = 0;
        while (canale >= 0 && fatti < byte.size()) {
            const auto n = ::write(canale, byte.constData() + fatti, byte.size() - fatti);
            if (n <= 0) return false;
            fatti += n;
        }
        return canale >= 0;
    }
    QByteArray Ricevi(qsizetype quanti) {
        QByteArray byte(quanti, '\0');
        qsizetype fatti = 0;
        while (canale >= 0 && fatti < quanti) {
            pollfd attesa{canale, POLLIN, 0};
            if (::poll(&attesa, 1, 5000) != 1) break;
            const auto n = ::read(canale, byte.data() + fatti, quanti - fatti);
            if (n <= 0) break;
            fatti += n;
        }
        byte.truncate(fatti);
        return byte;
    }
    // The reply to `richiesta`; empty on an error.
    QByteArray Risposta(const QByteArray& richiesta) {
        if (!radice || !Invia(richiesta)) return {};
        QByteArray risposta = Ricevi(32);
        if (risposta.size() < 32 || risposta[0] != 1) return {};
        risposta += Ricevi(4 * qsizetype(Numero32(risposta, 4)));
        return risposta;
    }
    std::uint32_t Atomo(const char* nome) {
        const QByteArray testo(nome);
        QByteArray richiesta;
        richiesta += char(16); // InternAtom
        richiesta += char(0);
        Aggiungi16(richiesta, 2 + (testo.size() + 3) / 4);
        Aggiungi16(richiesta, testo.size());
        Aggiungi16(richiesta, 0);
        richiesta += testo;
        while (richiesta.size() % 4)
            richiesta += char(0);
        const QByteArray risposta = Risposta(richiesta);
        return risposta.size() >= 12 ? Numero32(risposta, 8) : 0;
    }

    int canale = -1;
    std::uint32_t radice = 0;
};

class ServerX {
  public:
    // Looks for the programs in `cartelle` (empty: the PATH).
    explicit ServerX(QStringList cartelle = {}) : cartelle(std::move(cartelle)) {}
    ~ServerX() {
        FermaGestore();
        Ferma(area);
        Ferma(server);
    }
    ServerX(const ServerX&) = delete;
    ServerX& operator=(const ServerX&) = delete;

    // Starts Xvfb with a screen of `schermo` ("WxHxD") and waits until it
    // says its display number.
    bool Avvia(const QString& schermo) {
        server = Nuovo(QProcessEnvironment::systemEnvironment(), true);
        server->start(Programma("Xvfb", cartelle),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), schermo, QStringLiteral("-nolisten"),
                       QStringLiteral("tcp")});
        QDeadlineTimer scadenza(20000);
        QByteArray numero;
        while (!numero.contains('\n') && server->waitForReadyRead(scadenza.remainingTime()))
            numero += server->readAllStandardOutput();
        bool letto = false;
        numeroDisplay = numero.trimmed().toInt(&letto);
        if (!numero.contains('\n') || !letto) {
            errore = QStringLiteral("Xvfb gave no display number: ") + server->errorString();
            Ferma(server);
            return false;
        }
        display = u':' + QString::number(numeroDisplay);
        return true;
    }

    // Starts the window manager and waits until it holds the screen's
    // manager selection and announces what it supports (it manages windows
    // from then on; the announcement may outlive an earlier manager).
    // A manager that ends or stays unready is started again, up to three
    // times: under a heavy load one now and then never got ready.
    bool AvviaGestore() {
        for (int prova = 0; prova < 3; ++prova) {
            Ferma(gestore);
            gestore = Nuovo(Ambiente());
            gestore->start(Programma("openbox", cartelle), {QStringLiteral("--sm-disable")});
            if (Aspetta(*gestore, "openbox", [](Domande& x) {
                    return x.HaProprietario("WM_S0") && x.RadiceHa("_NET_SUPPORTED");
                }))
                return true;
        }
        return false;
    }
    void FermaGestore() { Ferma(gestore); }

    // Starts a notification area at the top right and waits until it owns
    // the tray selection. A notification area that ends or stays unready is
    // started again, up to three times: under a heavy load trayer now and
    // then gives up before taking the selection.
    bool AvviaAreaNotifiche() {
        for (int prova = 0; prova < 3; ++prova) {
            Ferma(area);
            area = Nuovo(Ambiente());
            area->start(Programma("trayer", cartelle),
                        {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                         QStringLiteral("right"), QStringLiteral("--widthtype"),
                         QStringLiteral("pixel"), QStringLiteral("--width"), QStringLiteral("100"),
                         QStringLiteral("--height"), QStringLiteral("24")});
            if (Aspetta(*area, "trayer",
                        [](Domande& x) { return x.HaProprietario("_NET_SYSTEM_TRAY_S0"); }))
                return true;
        }
        return false;
    }

    // The DISPLAY value of the server, e.g. ":3".
    const QString& Display() const { return display; }
    // The environment of this process for a program on the server: its
    // DISPLAY, Qt's X11 platform, no Wayland display.
    QProcessEnvironment Ambiente() const {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("DISPLAY"), display);
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        ambiente.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return ambiente;
    }
    // What went wrong in the last start that failed.
    const QString& Errore() const { return errore; }

  private:
    // A process with `ambiente` whose output is read only when `uscita`.
    static std::unique_ptr<QProcess> Nuovo(const QProcessEnvironment& ambiente,
                                           bool uscita = false) {
        auto processo = std::make_unique<QProcess>();
        processo->setProcessEnvironment(ambiente);
        if (!uscita) processo->setStandardOutputFile(QProcess::nullDevice());
        processo->setStandardErrorFile(QProcess::nullDevice());
        return processo;
    }
    // Ends the program, by force when it does not end when asked.
    static void Ferma(std::unique_ptr<QProcess>& processo) {
        if (!processo) return;
        if (processo->state() != QProcess::NotRunning) {
            processo->terminate();
            if (!processo->waitForFinished(5000)) {
                processo->kill();
                processo->waitForFinished(5000);
            }
        }
        processo.reset();
    }
    // Waits until `pronto` holds on the server while `processo` runs.
    template <typename Condizione>
    bool Aspetta(QProcess& processo, const char* nome, Condizione pronto) {
        if (!processo.waitForStarted(10000)) {
            errore = QLatin1String(nome) + QStringLiteral(" did not start");
            return false;
        }
        const QDeadlineTimer scadenza(20000);
        while (!scadenza.hasExpired() && processo.state() == QProcess::Running) {
            Domande x(numeroDisplay);
            if (pronto(x)) return true;
            QThread::msleep(50);
        }
        errore =
            QLatin1String(nome) + (processo.state() == QProcess::Running
                                       ? QStringLiteral(" did not get ready in 20 s")
                                       : QStringLiteral(" ended before it was ready (status %1)")
                                             .arg(processo.exitCode()));
        return false;
    }

    QStringList cartelle;
    std::unique_ptr<QProcess> server;
    std::unique_ptr<QProcess> gestore;
    std::unique_ptr<QProcess> area;
    int numeroDisplay = -1;
    QString display;
    QString errore;
};

} // namespace server_x
