// The tests' private X server (server_x.h): a window manager or a
// notification area started again on the same server counts as ready once
// the new one is, within one start's time limit, and the window manager then
// frames a new window. A client stays connected all along, as a test's own
// programs do, so the server keeps what the ended program left on the root
// window. Skipped where Xvfb, openbox or trayer is missing.

#include "tests/server_x.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <csignal>
#include <string>

namespace {

using server_x::Domande;
using server_x::ServerX;

// A client of the server for a whole case.
class Cliente {
  public:
    explicit Cliente(const QString& display) {
        connessione = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        if (!xcb_connection_has_error(connessione))
            radice = xcb_setup_roots_iterator(xcb_get_setup(connessione)).data->root;
    }
    ~Cliente() { xcb_disconnect(connessione); }
    Cliente(const Cliente&) = delete;
    Cliente& operator=(const Cliente&) = delete;

    bool Connesso() const { return radice != XCB_NONE; }

    // Maps a new top-level window and tells whether the window manager puts
    // it into a frame of its own within `attesa` milliseconds.
    bool FinestraIncorniciata(int attesa) {
        const xcb_window_t finestra = xcb_generate_id(connessione);
        xcb_create_window(connessione, XCB_COPY_FROM_PARENT, finestra, radice, 10, 10, 120, 80, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_map_window(connessione, finestra);
        xcb_flush(connessione);
        const QDeadlineTimer scadenza(attesa);
        bool incorniciata = false;
        while (!incorniciata && !scadenza.hasExpired()) {
            xcb_generic_error_t* errore = nullptr;
            xcb_query_tree_reply_t* albero =
                xcb_query_tree_reply(connessione, xcb_query_tree(connessione, finestra), &errore);
            incorniciata = albero && albero->parent != radice;
            std::free(albero);
            std::free(errore);
            if (!incorniciata) QThread::msleep(20);
        }
        xcb_destroy_window(connessione, finestra);
        xcb_flush(connessione);
        return incorniciata;
    }

  private:
    xcb_connection_t* connessione = nullptr;
    xcb_window_t radice = XCB_NONE;
};

int Numero(const ServerX& server) {
    return server.Display().mid(1).toInt();
}

// Waits up to 10 s until selection `nome` has no owner.
bool SenzaProprietario(const ServerX& server, const char* nome) {
    const QDeadlineTimer scadenza(10000);
    while (Domande(Numero(server)).HaProprietario(nome))
        if (scadenza.hasExpired())
            return false;
        else
            QThread::msleep(20);
    return true;
}

// How the first window manager ends before the second starts.
enum class Fine { Fermato, Ucciso, NessunaFine };

struct Riga {
    const char* nome;
    Fine fine;
};

void PrintTo(const Riga& r, std::ostream* os) {
    *os << r.nome;
}

class GestoreDiNuovo : public ::testing::TestWithParam<Riga> {};

INSTANTIATE_TEST_SUITE_P(Fini, GestoreDiNuovo,
                         ::testing::Values(Riga{"fermato_su_richiesta", Fine::Fermato},
                                           Riga{"ucciso", Fine::Ucciso},
                                           Riga{"avviato_due_volte", Fine::NessunaFine}),
                         [](const ::testing::TestParamInfo<Riga>& info) {
                             return std::string(info.param.nome);
                         });

// The first manager ends (or not: the second start stops it); the second
// gets ready within one start's limit and frames a new window.
TEST_P(GestoreDiNuovo, ProntoAncheLaSecondaVolta) {
    if (const QString manca = server_x::Mancante({"Xvfb", "openbox"}); !manca.isEmpty())
        GTEST_SKIP() << manca.toStdString() << " is not installed";
    ServerX server;
    ASSERT_TRUE(server.Avvia(QStringLiteral("800x600x24"))) << server.Errore().toStdString();
    Cliente cliente(server.Display());
    ASSERT_TRUE(cliente.Connesso());

    ASSERT_TRUE(server.AvviaGestore()) << server.Errore().toStdString();
    EXPECT_TRUE(cliente.FinestraIncorniciata(10000)) << "the first manager framed no window";
    const xcb_window_t primoControllo = [&] {
        Domande x(Numero(server));
        return x.Valore(x.Radice(), "_NET_SUPPORTING_WM_CHECK");
    }();
    ASSERT_NE(primoControllo, XCB_NONE);

    switch (GetParam().fine) {
    case Fine::Fermato:
        server.FermaGestore();
        ASSERT_TRUE(SenzaProprietario(server, "WM_S0"));
        break;
    case Fine::Ucciso: {
        Domande x(Numero(server));
        const auto pid = static_cast<pid_t>(x.Valore(x.Radice(), "_OPENBOX_PID"));
        ASSERT_GT(pid, 0);
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        ASSERT_TRUE(SenzaProprietario(server, "WM_S0"));
        // What the second manager meets: the announcement of the first,
        // naming a window that is gone.
        Domande dopo(Numero(server));
        EXPECT_TRUE(dopo.RadiceHa("_NET_SUPPORTED"));
        EXPECT_EQ(dopo.Valore(dopo.Radice(), "_NET_SUPPORTING_WM_CHECK"), primoControllo);
        EXPECT_EQ(dopo.Valore(primoControllo, "_NET_SUPPORTING_WM_CHECK"), 0u);
        break;
    }
    case Fine::NessunaFine:
        break;
    }

    ASSERT_TRUE(server.AvviaGestore()) << server.Errore().toStdString();
    EXPECT_EQ(server.Avvii(), 1) << "the second manager was started more than once";
    {
        Domande x(Numero(server));
        const xcb_window_t controllo = x.Valore(x.Radice(), "_NET_SUPPORTING_WM_CHECK");
        EXPECT_NE(controllo, XCB_NONE);
        EXPECT_EQ(x.Valore(controllo, "_NET_SUPPORTING_WM_CHECK"), controllo);
    }
    EXPECT_TRUE(cliente.FinestraIncorniciata(10000)) << "the second manager framed no window";
}

// The notification area started twice: the second start stops the first
// and gets ready within one start's limit.
TEST(AreaNotificheDiNuovo, ProntaAncheLaSecondaVolta) {
    if (const QString manca = server_x::Mancante({"Xvfb", "trayer"}); !manca.isEmpty())
        GTEST_SKIP() << manca.toStdString() << " is not installed";
    ServerX server;
    ASSERT_TRUE(server.Avvia(QStringLiteral("800x600x24"))) << server.Errore().toStdString();
    Cliente cliente(server.Display());
    ASSERT_TRUE(cliente.Connesso());

    ASSERT_TRUE(server.AvviaAreaNotifiche()) << server.Errore().toStdString();
    ASSERT_TRUE(server.AvviaAreaNotifiche()) << server.Errore().toStdString();
    EXPECT_EQ(server.Avvii(), 1) << "the second notification area was started more than once";
    EXPECT_TRUE(Domande(Numero(server)).HaProprietario("_NET_SYSTEM_TRAY_S0"));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication applicazione(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
