#pragma once
// A private X server for the tests that need a real one: Xvfb on a display
// it picks itself (-displayfd), with a window manager (openbox) or a
// notification area (trayer) when asked, each waited for until it is ready.
// Everything it started ends with it. Qt Core and libxcb only, for GoogleTest
// and Qt Test programs alike.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include <xcb/xcb.h>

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

// Questions to the server at display `numero`, over a connection of its
// own that ends with the object (libxcb). A request the server refuses, for
// instance about a window that no longer exists, gets no answer here (a null
// window, no property) instead of ending the program.
class Domande {
  public:
    explicit Domande(int numero) {
        const std::string nome = ':' + std::to_string(numero);
        connessione = xcb_connect(nome.c_str(), nullptr);
        if (!xcb_connection_has_error(connessione))
            radice = xcb_setup_roots_iterator(xcb_get_setup(connessione)).data->root;
    }
    ~Domande() { xcb_disconnect(connessione); }
    Domande(const Domande&) = delete;
    Domande& operator=(const Domande&) = delete;

    // Whether the connection stands.
    bool Connessa() const { return radice && !xcb_connection_has_error(connessione); }
    // The root window of the screen; none when the server did not answer.
    xcb_window_t Radice() const { return radice; }

    // Whether selection `nome` has an owner. The server drops the owner as
    // soon as its window is gone.
    bool HaProprietario(const char* nome) {
        const xcb_atom_t atomo = Atomo(nome);
        if (!atomo) return false;
        const auto risposta =
            Chiedi(xcb_get_selection_owner_reply, xcb_get_selection_owner(connessione, atomo));
        return risposta && risposta->owner != XCB_NONE;
    }

    // Whether window `finestra` has property `nome`.
    bool Ha(xcb_window_t finestra, const char* nome) {
        return Proprieta(finestra, nome) != nullptr;
    }
    bool RadiceHa(const char* nome) { return Ha(radice, nome); }

    // The first 32-bit value of property `nome` of `finestra` (a window, a
    // number); 0 when it has none.
    std::uint32_t Valore(xcb_window_t finestra, const char* nome) {
        const auto risposta = Proprieta(finestra, nome);
        if (!risposta || risposta->format != 32 ||
            xcb_get_property_value_length(risposta.get()) < 4)
            return 0;
        return *static_cast<const std::uint32_t*>(xcb_get_property_value(risposta.get()));
    }

    // Whether a window manager has answered from its event loop: asks it
    // (again) for the frame extents of a window of this connection, a window
    // never shown, and tells whether they have been set.
    bool GestoreRisponde() {
        if (!Connessa()) return false;
        if (!sonda) {
            sonda = xcb_generate_id(connessione);
            xcb_create_window(connessione, XCB_COPY_FROM_PARENT, sonda, radice, -10, -10, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        } else if (Ha(sonda, "_NET_FRAME_EXTENTS")) {
            return true;
        }
        xcb_client_message_event_t richiesta{};
        richiesta.response_type = XCB_CLIENT_MESSAGE;
        richiesta.format = 32;
        richiesta.window = sonda;
        richiesta.type = Atomo("_NET_REQUEST_FRAME_EXTENTS");
        xcb_send_event(connessione, 0, radice,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&richiesta));
        xcb_flush(connessione);
        return false;
    }

  private:
    struct Libera {
        void operator()(void* p) const { std::free(p); }
    };
    template <typename T> using Risposta = std::unique_ptr<T, Libera>;

    // The reply to the request of `biglietto`; null when the server refused
    // it or the connection failed.
    template <typename T, typename Biglietto>
    Risposta<T> Chiedi(T* (*risposta)(xcb_connection_t*, Biglietto, xcb_generic_error_t**),
                       Biglietto biglietto) {
        xcb_generic_error_t* errore = nullptr;
        Risposta<T> esito(risposta(connessione, biglietto, &errore));
        std::free(errore);
        return esito;
    }
    xcb_atom_t Atomo(const char* nome) {
        if (!radice) return XCB_NONE;
        const auto risposta = Chiedi(
            xcb_intern_atom_reply,
            xcb_intern_atom(connessione, 0, static_cast<std::uint16_t>(std::strlen(nome)), nome));
        return risposta ? risposta->atom : XCB_NONE;
    }
    // Property `nome` of `finestra`, its first word only.
    Risposta<xcb_get_property_reply_t> Proprieta(xcb_window_t finestra, const char* nome) {
        const xcb_atom_t atomo = Atomo(nome);
        if (!atomo || !finestra) return nullptr;
        auto risposta =
            Chiedi(xcb_get_property_reply, xcb_get_property(connessione, 0, finestra, atomo,
                                                            XCB_GET_PROPERTY_TYPE_ANY, 0, 1));
        if (risposta && risposta->type == XCB_NONE) risposta.reset();
        return risposta;
    }

    xcb_connection_t* connessione = nullptr;
    xcb_window_t radice = XCB_NONE;
    xcb_window_t sonda = XCB_NONE;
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

    // Starts the window manager and waits until it manages windows: it owns
    // the screen's manager selection, the root window lists what it supports,
    // and it has answered, from its event loop, a request of this start's
    // connection (GestoreRisponde).
    //
    // The answer is the proof. openbox takes the selection and sets its root
    // window properties before the end of its start: a window mapped in the
    // next 50-200 ms is never served and stays unmapped for good. A second
    // openbox on the same server makes it worse. The root window keeps the
    // first one's properties, as the server clears them only when its last
    // client leaves and the tests' own programs stay connected:
    // _NET_SUPPORTING_WM_CHECK even after SIGTERM, _NET_SUPPORTED and the
    // rest after SIGKILL. A check built on them says "ready" the instant the
    // new openbox takes the selection, before it has set anything, and a
    // window then mapped and waited for never shows: the second start stalls.
    // The check window's id cannot tell the two apart either: the new openbox
    // gets the old one's client slot, hence the same window ids; and asking
    // about that window before the new one has made it is refused (BadWindow),
    // which Xlib's default error handler turns into the end of the program.
    // The selection owner and the answer are facts of the running manager:
    // the server drops the owner with the old manager, the answer lands on a
    // window of a connection closed before any restart, and a refused request
    // here only means "not yet".
    //
    // A manager that ends or stays unready is started again, up to three
    // times: under a heavy load one now and then never got ready.
    bool AvviaGestore() {
        for (avvii = 1; avvii <= 3; ++avvii) {
            Ferma(gestore);
            gestore = Nuovo(Ambiente());
            gestore->start(Programma("openbox", cartelle), {QStringLiteral("--sm-disable")});
            if (Aspetta(*gestore, "openbox", [](Domande& x) {
                    return x.HaProprietario("WM_S0") && x.RadiceHa("_NET_SUPPORTED") &&
                           x.GestoreRisponde();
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
        for (avvii = 1; avvii <= 3; ++avvii) {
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
    // How many times the last call of AvviaGestore or AvviaAreaNotifiche
    // started its program: 1 when the first start got ready.
    int Avvii() const { return avvii; }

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
        // A connection for this start only: it ends before any new start.
        auto x = std::make_unique<Domande>(numeroDisplay);
        while (!scadenza.hasExpired() && processo.state() == QProcess::Running) {
            if (!x->Connessa())
                x = std::make_unique<Domande>(numeroDisplay);
            else if (pronto(*x))
                return true;
            // Also notices at once a program that has ended.
            processo.waitForFinished(50);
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
    int avvii = 0;
};

} // namespace server_x
