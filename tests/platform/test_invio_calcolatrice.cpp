// "Invia alla velistra" under a real X server (Xvfb, bare or with the openbox
// window manager) with the real xdotool: a stand-in program whose own window
// has the input focus sends a value to a stand-in calculator. The
// calculator's window receives the text exactly, the program's own window
// nothing. Skipped where Xvfb, xdotool or (for its cases) openbox is missing.

#include "ambiente.h"
#include "tests/server_x.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

#include <csignal>
#include <memory>
#include <string>
#include <tuple>

namespace {

// The programs of the system; the cases put a folder of their own in the PATH.
const QStringList sistema = {QStringLiteral("/usr/bin"), QStringLiteral("/bin")};

class InvioReale : public ambiente::Banco {
  protected:
    // One X server for every case; nothing when it cannot be started.
    static inline std::unique_ptr<server_x::ServerX> server;

    static void SetUpTestSuite() {
        if (!server_x::Mancante({"Xvfb", "xdotool"}, sistema).isEmpty()) return;
        server = std::make_unique<server_x::ServerX>(sistema);
        if (!server->Avvia(QStringLiteral("800x600x24"))) server.reset();
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        ambiente::Banco::SetUp();
        if (!server) GTEST_SKIP() << "Xvfb or xdotool is missing";
        ASSERT_TRUE(QFile::link(QStringLiteral(FINTA_CALCOLATRICE), bin + "/xcalc"));
        for (const char* nome : {"xdotool", "timeout"}) {
            const QString reale = server_x::Programma(nome, sistema);
            if (reale.isEmpty()) continue;
            ASSERT_TRUE(QFile::link(reale, bin + u'/' + QLatin1String(nome)));
        }
    }
    // Starts the window manager on the server and waits until it manages
    // the activation of windows.
    void AvviaGestore() {
        if (!server_x::Mancante({"openbox"}, sistema).isEmpty())
            GTEST_SKIP() << "openbox is missing";
        ASSERT_TRUE(server->AvviaGestore()) << server->Errore().toStdString();
    }

    void TearDown() override {
        if (server) server->FermaGestore();
        if (programma) {
            programma->kill();
            programma->waitForFinished(5000);
        }
        // The calculator, started by the program, gives its own id.
        bool numero = false;
        const int pid = Leggi(radice.filePath(QStringLiteral("calcolatrice.pid"))).toInt(&numero);
        if (numero && pid > 0) ::kill(pid, SIGKILL);
        ambiente::Banco::TearDown();
    }

    // Starts the stand-in program on the X server: it sends `testo`.
    void AvviaProgramma(const QString& testo, bool calcolatriceMuta = false) {
        QProcessEnvironment ambienteFiglio = server->Ambiente();
        ambienteFiglio.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
        ambienteFiglio.insert(QStringLiteral("VELISTRA_REGISTRO"), radice.path());
        if (calcolatriceMuta)
            ambienteFiglio.insert(QStringLiteral("VELISTRA_CALCOLATRICE_MUTA"),
                                  QStringLiteral("1"));
        programma = std::make_unique<QProcess>();
        programma->setProcessEnvironment(ambienteFiglio);
        programma->setWorkingDirectory(radice.path());
        programma->start(QStringLiteral(FINTA_CALCOLATRICE), {testo});
        ASSERT_TRUE(programma->waitForStarted(10000));
    }

    // The text of a record file once `pronto` accepts it, or as it stands
    // after `attesa` milliseconds.
    QString Registro(const char* nome, const std::function<bool(const QString&)>& pronto,
                     int attesa) const {
        const QString file = radice.filePath(QLatin1String(nome));
        QDeadlineTimer scadenza(attesa);
        QString testo = QString::fromUtf8(Leggi(file));
        while (!pronto(testo) && !scadenza.hasExpired()) {
            QThread::msleep(50);
            testo = QString::fromUtf8(Leggi(file));
        }
        return testo;
    }
    QString Esito(int attesa) const {
        return Registro(
            "esito.txt", [](const QString& t) { return t.contains(QLatin1String("finito")); },
            attesa);
    }

    std::unique_ptr<QProcess> programma;
};

struct Valore {
    const char* nome;
    const char* testo;
};

void PrintTo(const Valore& v, std::ostream* os) {
    *os << v.nome;
}

class InvioValore : public InvioReale,
                    public ::testing::WithParamInterface<std::tuple<Valore, bool>> {};

INSTANTIATE_TEST_SUITE_P(
    Testi, InvioValore,
    ::testing::Combine(::testing::Values(Valore{"virgola", "12,5"}, Valore{"negativo", "-12.5"},
                                         Valore{"esponente", "1,5E-07"},
                                         Valore{"comandi", "$(touch preso)`touch preso`;"
                                                           " touch preso & echo \"x\" 'y'"}),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<Valore, bool>>& info) {
        return std::string(std::get<0>(info.param).nome) +
               (std::get<1>(info.param) ? "_openbox" : "_senza_gestore");
    });

// The value lands in the calculator's window, whole and as it was; the
// program's window, which had the focus, receives nothing; no shell ever
// reads the text.
TEST_P(InvioValore, SoloLaCalcolatriceRiceveIlTesto) {
    if (std::get<1>(GetParam())) AvviaGestore();
    if (IsSkipped() || HasFatalFailure()) return;
    const QString testo = QString::fromUtf8(std::get<0>(GetParam()).testo);
    AvviaProgramma(testo);
    const QString ricevuto = Registro(
        "calcolatrice.txt", [&testo](const QString& t) { return t == testo; }, 30000);
    const QString esito = Esito(15000);
    EXPECT_EQ(ricevuto, testo);
    EXPECT_TRUE(esito.contains(QLatin1String("attiva"))) << "the program's window had no focus";
    EXPECT_TRUE(esito.contains(QLatin1String("finito")));
    EXPECT_EQ(Leggi(radice.filePath(QStringLiteral("programma.txt"))), QByteArray());
    EXPECT_FALSE(QFileInfo::exists(radice.filePath(QStringLiteral("preso"))));
}

// A calculator that never shows a window: the attempt ends by itself within
// a few seconds and types nothing anywhere.
TEST_F(InvioReale, CalcolatriceSenzaFinestraNessunTesto) {
    AvviaProgramma(QStringLiteral("12,5"), true);
    const QString esito = Esito(20000);
    EXPECT_TRUE(esito.contains(QLatin1String("attiva")));
    EXPECT_TRUE(esito.contains(QLatin1String("finito")));
    EXPECT_EQ(Leggi(radice.filePath(QStringLiteral("programma.txt"))), QByteArray());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication applicazione(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
