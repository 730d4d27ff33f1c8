// Starting other programs (the system calculator, the document viewer, the
// mail program) through fake programs on a temporary PATH, and the name of
// the operating system.

#include "ambiente.h"

#include <QCoreApplication>

#include "platform/desktop.h"

namespace {

using namespace velistra::desktop;

// Fixture for the program-starting tests. Banco gives the temporary folders radice and bin, and
// the expectations below show that programs placed in bin are the ones found.
class Programmi : public ambiente::Banco {
  protected:
    void SetUp() override {
        ambiente::Banco::SetUp();
        // The real timeout program, when there is one, so that the sending
        // runs as it does on a desktop.
        const QString timeout = QStandardPaths::findExecutable(
            QStringLiteral("timeout"), {QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
        // A failed link, or no timeout found at all, is not an error: the tests then run with no
        // timeout in bin.
        if (!timeout.isEmpty()) QFile::link(timeout, bin + QLatin1String("/timeout"));
    }
    // Sets the three variables to a combination that SessioneX11 accepts: an x11 type, a non-empty
    // DISPLAY and no WAYLAND_DISPLAY. This lets the sending step be reached.
    static void SessioneX11Attiva() {
        ambiente::Imposta("XDG_SESSION_TYPE", QStringLiteral("x11"));
        ambiente::Imposta("DISPLAY", QStringLiteral(":99"));
        ambiente::Imposta("WAYLAND_DISPLAY", std::nullopt);
    }
};

// Checks the order of preference rather than the search itself. With none installed the answer is
// empty; mate-calc wins over xcalc, kcalc over mate-calc, and gnome-calculator over all of them.
TEST_F(Programmi, PrimaCalcolatriceDellElenco) {
    EXPECT_EQ(TrovaCalcolatrice(), QString());
    FintoProgramma(QStringLiteral("xcalc"));
    FintoProgramma(QStringLiteral("mate-calc"));
    EXPECT_EQ(TrovaCalcolatrice(), bin + QLatin1String("/mate-calc"));
    FintoProgramma(QStringLiteral("kcalc"));
    EXPECT_EQ(TrovaCalcolatrice(), bin + QLatin1String("/kcalc"));
    FintoProgramma(QStringLiteral("gnome-calculator"));
    EXPECT_EQ(TrovaCalcolatrice(), bin + QLatin1String("/gnome-calculator"));
}

// xdotool is present and the session is X11, so only the missing calculator can stop the sending.
// The absence of xdotool.fatto shows that xdotool was never run.
TEST_F(Programmi, SenzaCalcolatriceNienteAvviato) {
    FintoProgramma(QStringLiteral("xdotool"));
    SessioneX11Attiva();
    EXPECT_FALSE(AvviaCalcolatrice());
    EXPECT_FALSE(InviaACalcolatrice(QStringLiteral("12,5")));
    EXPECT_FALSE(QFileInfo::exists(radice.filePath(QStringLiteral("xdotool.fatto"))));
}

// The recorded call holds the program first, as the mid(1) comparisons elsewhere show, so a size
// of 1 means it got no arguments.
TEST_F(Programmi, CalcolatriceAvviataSenzaArgomenti) {
    FintoProgramma(QStringLiteral("galculator"));
    ASSERT_TRUE(AvviaCalcolatrice());
    const auto chiamata = Chiamata(QStringLiteral("galculator"));
    ASSERT_TRUE(chiamata.has_value());
    EXPECT_EQ(chiamata->size(), 1) << chiamata->join(u' ').toStdString();
}

// A Wayland session that also has XWayland's DISPLAY. Sending still counts as done once the
// calculator starts, but xdotool must not be run.
TEST_F(Programmi, FuoriDaX11SoloAvviata) {
    FintoProgramma(QStringLiteral("kcalc"));
    FintoProgramma(QStringLiteral("xdotool"));
    ambiente::Imposta("XDG_SESSION_TYPE", QStringLiteral("wayland"));
    ambiente::Imposta("DISPLAY", QStringLiteral(":0"));
    ambiente::Imposta("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    ASSERT_TRUE(InviaACalcolatrice(QStringLiteral("12,5")));
    EXPECT_TRUE(Chiamata(QStringLiteral("kcalc")).has_value());
    // xdotool would have been started before the calculator's own start
    // returned; give a started one time to write its log all the same.
    QThread::msleep(300);
    EXPECT_FALSE(QFileInfo::exists(radice.filePath(QStringLiteral("xdotool.fatto"))));
}

// With X11 but no xdotool, InviaACalcolatrice still returns true, because the calculator itself
// was started.
TEST_F(Programmi, SenzaXdotoolSoloAvviata) {
    FintoProgramma(QStringLiteral("kcalc"));
    SessioneX11Attiva();
    ASSERT_TRUE(InviaACalcolatrice(QStringLiteral("12,5")));
    EXPECT_TRUE(Chiamata(QStringLiteral("kcalc")).has_value());
}

// The cases give the rule. DISPLAY must be set and non-empty. Any WAYLAND_DISPLAY, or a session
// type of wayland, rules X11 out; other types, such as tty or none, do not.
TEST_F(Programmi, SessioneX11) {
    struct Caso {
        std::optional<QString> tipo, display, wayland;
        bool x11;
    };
    const Caso casi[] = {
        {QStringLiteral("x11"), QStringLiteral(":0"), std::nullopt, true},
        {std::nullopt, QStringLiteral(":0"), std::nullopt, true},
        {QStringLiteral("tty"), QStringLiteral(":0"), std::nullopt, true},
        // XWayland gives a DISPLAY too, but other programs' windows cannot be
        // reached from it.
        {std::nullopt, QStringLiteral(":0"), QStringLiteral("wayland-0"), false},
        {QStringLiteral("wayland"), QStringLiteral(":0"), std::nullopt, false},
        {QStringLiteral("x11"), std::nullopt, std::nullopt, false},
        {QStringLiteral("x11"), QString(), std::nullopt, false},
        {std::nullopt, std::nullopt, std::nullopt, false},
    };
    for (const Caso& caso : casi) {
        ambiente::Imposta("XDG_SESSION_TYPE", caso.tipo);
        ambiente::Imposta("DISPLAY", caso.display);
        ambiente::Imposta("WAYLAND_DISPLAY", caso.wayland);
        EXPECT_EQ(SessioneX11(), caso.x11) << caso.tipo.value_or("-").toStdString() << " "
                                           << caso.display.value_or("-").toStdString() << " "
                                           << caso.wayland.value_or("-").toStdString();
    }
}

// The first call, on a file not yet written, fails without running xdg-open. Once the file exists,
// its path, spaces included, is the only argument.
TEST_F(Programmi, DocumentoApertoConXdgOpen) {
    FintoProgramma(QStringLiteral("xdg-open"));
    const QString manuale =
        radice.filePath(QStringLiteral("Programmi Velistra/Velistra_TC_RTD.pdf"));
    EXPECT_FALSE(ApriDocumento(manuale));
    EXPECT_FALSE(QFileInfo::exists(radice.filePath(QStringLiteral("xdg-open.fatto"))));
    Scrivi(manuale, "%PDF-1.4\n");
    ASSERT_TRUE(ApriDocumento(manuale));
    const auto chiamata = Chiamata(QStringLiteral("xdg-open"));
    ASSERT_TRUE(chiamata.has_value());
    EXPECT_EQ(chiamata->mid(1), QStringList{manuale});
}

// With no xdg-open in bin, both the document and the mail program fail to open, even though the
// document exists.
TEST_F(Programmi, SenzaXdgOpenNienteAperto) {
    const QString manuale = radice.filePath(QStringLiteral("Velistra_TC_RTD.pdf"));
    Scrivi(manuale, "%PDF-1.4\n");
    EXPECT_FALSE(ApriDocumento(manuale));
    EXPECT_FALSE(ApriPosta(QStringLiteral("info@velistra.example")));
}

// xdg-open receives the address as one single mailto: URL argument.
TEST_F(Programmi, PostaApertaConXdgOpen) {
    FintoProgramma(QStringLiteral("xdg-open"));
    ASSERT_TRUE(ApriPosta(QStringLiteral("info@velistra.example")));
    const auto chiamata = Chiamata(QStringLiteral("xdg-open"));
    ASSERT_TRUE(chiamata.has_value());
    EXPECT_EQ(chiamata->mid(1), QStringList{QStringLiteral("mailto:info@velistra.example")});
}

// Letters, digits and . _ - ~ @ stay as they are. Space, ? = & , ; % and # are percent-encoded, so
// text after ? cannot act as cc or body fields. % itself becomes %25, so %0A stays literal. è
// becomes its UTF-8 bytes %C3%A8. A leading dash is kept, after the mailto: prefix.
TEST(Mailto, IndirizzoCodificato) {
    struct Caso {
        const char* indirizzo;
        const char* url;
    };
    const Caso casi[] = {
        {"info@velistra.example", "mailto:info@velistra.example"},
        {"mario.rossi_1-a~b@velistra.example", "mailto:mario.rossi_1-a~b@velistra.example"},
        {"a b@x?cc=altro@y&body=z", "mailto:a%20b@x%3Fcc%3Daltro@y%26body%3Dz"},
        {"x@y,z@w;%0A#q", "mailto:x@y%2Cz@w%3B%250A%23q"},
        {"andrè@x", "mailto:andr%C3%A8@x"},
        {"-x@y", "mailto:-x@y"},
    };
    for (const Caso& caso : casi)
        EXPECT_EQ(IndirizzoMailto(QString::fromUtf8(caso.indirizzo)), QString::fromUtf8(caso.url))
            << caso.indirizzo;
}

class SistemaOperativo : public ambiente::Banco {};

TEST_F(SistemaOperativo, NomeDaOsRelease) {
    struct Caso {
        const char* testo;
        const char* nome;
    };
    const Caso casi[] = {
        {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n",
         "Debian GNU/Linux 12 (bookworm)"},
        {"PRETTY_NAME='Fedora Linux 40 (Workstation Edition)'\n",
         "Fedora Linux 40 (Workstation Edition)"},
        {"PRETTY_NAME=Arch\\ Linux\n", "Arch Linux"},
        {"PRETTY_NAME=\"Il \\\"mio\\\" \\$sistema \\\\ \\`x\\`\"\n", "Il \"mio\" $sistema \\ `x`"},
        {"# PRETTY_NAME=\"commento\"\nPRETTY_NAME=\"Ubuntu 24.04 LTS\"\r\n", "Ubuntu 24.04 LTS"},
        {"NAME=Alpine\n", "Linux"},
        {"PRETTY_NAME=\"\"\n", "Linux"},
        {"", "Linux"},
    };
    const QString file = radice.filePath(QStringLiteral("os-release"));
    for (const Caso& caso : casi) {
        Scrivi(file, caso.testo);
        EXPECT_EQ(NomeSistemaOperativo({file}), QString::fromUtf8(caso.nome)) << caso.testo;
    }
}

// With neither file present the name is Linux. The usr/lib file is used only while the etc file is
// absent.
TEST_F(SistemaOperativo, SecondoFileSeMancaIlPrimo) {
    const QString etc = radice.filePath(QStringLiteral("etc/os-release"));
    const QString lib = radice.filePath(QStringLiteral("usr/lib/os-release"));
    EXPECT_EQ(NomeSistemaOperativo({etc, lib}), QStringLiteral("Linux"));
    Scrivi(lib, "PRETTY_NAME=\"Da usr/lib\"\n");
    EXPECT_EQ(NomeSistemaOperativo({etc, lib}), QStringLiteral("Da usr/lib"));
    Scrivi(etc, "PRETTY_NAME=\"Da etc\"\n");
    EXPECT_EQ(NomeSistemaOperativo({etc, lib}), QStringLiteral("Da etc"));
    // The first file that can be read is the one that counts.
    Scrivi(etc, "NAME=x\n");
    EXPECT_EQ(NomeSistemaOperativo({etc, lib}), QStringLiteral("Linux"));
}

} // namespace

// A QCoreApplication is built before GoogleTest parses its arguments, so the Qt calls made by the
// tests have an application object.
int main(int argc, char** argv) {
    QCoreApplication applicazione(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
