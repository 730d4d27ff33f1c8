// Desktop entries: the quoting of the Exec line, the logon entry, the desktop
// shortcut and the special folders, all inside a temporary home folder.

#include "ambiente.h"

#include <QCoreApplication>

#include "platform/desktop.h"

namespace {

using namespace velistra::desktop;

// One parameter of ExecQuotato: nome names the test instance and is all that gets printed, and
// percorso is the program path to send through the Exec line and back.
struct PercorsoOstile {
    const char* nome;
    const char* percorso;
};

// GoogleTest prints parameters through PrintTo. Printing only the name keeps the control
// characters and newlines of the paths out of the test output.
void PrintTo(const PercorsoOstile& p, std::ostream* os) {
    *os << p.nome;
}

class ExecQuotato : public ambiente::Banco, public ::testing::WithParamInterface<PercorsoOstile> {};

// Every path is a program folder a user could pick; each must come back from
// the Exec line as the one argument it was, and nothing more.
INSTANTIATE_TEST_SUITE_P(
    Percorsi, ExecQuotato,
    ::testing::Values(PercorsoOstile{"semplice", "/opt/velistra/velistra_tc_rtd"},
                      PercorsoOstile{"spazi", "/home/u/Programmi Velistra/velistra_tc_rtd"},
                      PercorsoOstile{"spazio_finale", "/tmp/cartella /velistra "},
                      PercorsoOstile{"virgolette", "/tmp/a\"b\"/velistra"},
                      PercorsoOstile{"apice", "/tmp/l'ufficio/velistra"},
                      PercorsoOstile{"barra_rovescia", "/tmp/a\\b\\\\c/velistra"},
                      PercorsoOstile{"dollaro", "/tmp/$HOME/${PATH}/velistra"},
                      PercorsoOstile{"apice_inverso", "/tmp/`id`/$(id)/velistra"},
                      PercorsoOstile{"percento", "/tmp/100%f %u %%/velistra"},
                      PercorsoOstile{"comandi", "/tmp/x; rm -rf ~ & echo|cat>y</velistra"},
                      PercorsoOstile{"jolly", "/tmp/*?[a]#(1)~/velistra"},
                      PercorsoOstile{"a_capo", "/tmp/a\nb\tc\rd/velistra"},
                      PercorsoOstile{"escape_stringa", "/tmp/\\s\\n\\t/velistra"},
                      PercorsoOstile{"accenti", "/tmp/Temperature °C è/velistra"}),
    [](const ::testing::TestParamInfo<PercorsoOstile>& info) { return info.param.nome; });

// QuotaArgomentoExec and ArgomentiExec must undo each other. The quoted path, read as an Exec
// line, gives back exactly one argument equal to the input, whatever shell, field-code or escape
// characters it holds.
TEST_P(ExecQuotato, TornaUgualeDallaRigaExec) {
    const QString percorso = QString::fromUtf8(GetParam().percorso);
    const auto argomenti = ArgomentiExec(QuotaArgomentoExec(percorso));
    ASSERT_TRUE(argomenti.has_value());
    EXPECT_EQ(*argomenti, QStringList{percorso});
}

// Builds the whole entry text, writes it as UTF-8 and reads the program back from the file, so the
// writer, the file encoding and the reader must all agree.
TEST_P(ExecQuotato, VoceValidaCheAvviaIlPercorso) {
    const QString percorso = QString::fromUtf8(GetParam().percorso);
    const auto testo = TestoVoceDesktop(QStringLiteral("Velistra TC/RTD"), percorso);
    ASSERT_TRUE(testo.has_value());
    const QString file = radice.filePath(QStringLiteral("prova.desktop"));
    Scrivi(file, testo->toUtf8());
    EXPECT_EQ(ProgrammaVoceDesktop(file), percorso);
    ControllaValida(file);
}

TEST(Exec, FormaQuotata) {
    EXPECT_EQ(QuotaArgomentoExec(QStringLiteral("/opt/v")), QStringLiteral("\"/opt/v\""));
    // Quoting escapes " ` $ \ with a backslash; the string escapes then
    // double every backslash.
    EXPECT_EQ(QuotaArgomentoExec(QStringLiteral("/a b/\"c\"")),
              QStringLiteral(R"("/a b/\\"c\\"")"));
    EXPECT_EQ(QuotaArgomentoExec(QStringLiteral("$`\\")), QStringLiteral(R"("\\$\\`\\\\")"));
    // % is doubled to %% so that it is not read as a field code, and the newline is written as the
    // two-character escape \n.
    EXPECT_EQ(QuotaArgomentoExec(QStringLiteral("50%\n")), QStringLiteral(R"("50%%\n")"));
}

// Blanks and tabs outside quotes split arguments. %% becomes % while %f stays literal. A quoted
// part joins the text next to it, and \s becomes a space that splits. "" gives one empty argument,
// an empty line none. Refused: an unclosed quote, an unknown escape such as \q, any backslash left
// outside quotes, a trailing backslash, and a bare $ or ` inside quotes.
TEST(Exec, RigheLette) {
    struct Caso {
        const char* riga;
        std::optional<QStringList> argomenti;
    };
    const Caso casi[] = {
        {R"(/usr/bin/kcalc)", QStringList{"/usr/bin/kcalc"}},
        {"prog  uno\t\"due tre\" %%x", QStringList{"prog", "uno", "due tre", "%x"}},
        {R"(prog %f)", QStringList{"prog", "%f"}},
        {R"("/a"b)", QStringList{"/ab"}},
        {R"(prog\sx)", QStringList{"prog", "x"}},
        {R"("")", QStringList{""}},
        {"", QStringList{}},
        {R"("/aperta)", std::nullopt},
        {R"("/a\q")", std::nullopt},
        {R"("/a\\q")", std::nullopt},
        {R"(/a\\b)", std::nullopt},
        {R"(/a\)", std::nullopt},
        {R"("/a$b")", std::nullopt},
        {R"("/a`b`")", std::nullopt},
    };
    for (const Caso& caso : casi)
        EXPECT_EQ(ArgomentiExec(QString::fromUtf8(caso.riga)), caso.argomenti) << caso.riga;
}

// No text is produced for a path with a control character, for a name containing a newline, which
// would begin a new line of the entry, or for an empty path.
TEST(Exec, NessunaVoceConCaratteriDiControllo) {
    EXPECT_FALSE(TestoVoceDesktop(QStringLiteral("Velistra"), QStringLiteral("/tmp/a\x01/v")));
    EXPECT_FALSE(TestoVoceDesktop(QStringLiteral("Velistra\n"), QStringLiteral("/tmp/v")));
    EXPECT_FALSE(TestoVoceDesktop(QStringLiteral("Velistra"), QString()));
}

// Fixture for the logon entry. The program path holds quotes and a $, so the Exec quoting is
// exercised. voce is the file expected by default under ~/.config/autostart.
class AvvioAutomatico : public ambiente::Banco {
  protected:
    QString eseguibile;
    QString voce;
    void SetUp() override {
        ambiente::Banco::SetUp();
        eseguibile = radice.filePath(QStringLiteral("Programmi \"Velistra\" $x/velistra_tc_rtd"));
        voce = home + QLatin1String("/.config/autostart/velistra_tc_rtd.desktop");
    }
};

// Each change reports Fatto, and each call that finds the wanted state already in place reports
// NienteDaFare.
TEST_F(AvvioAutomatico, InseritoLettoRimosso) {
    EXPECT_EQ(FileAvvioAutomatico(eseguibile), voce);
    EXPECT_FALSE(AvvioAutomaticoAttivo(eseguibile));
    EXPECT_EQ(RimuoviAvvioAutomatico(eseguibile), EsitoAvvioAutomatico::NienteDaFare);

    EXPECT_EQ(InserisciAvvioAutomatico(eseguibile), EsitoAvvioAutomatico::Fatto);
    EXPECT_TRUE(AvvioAutomaticoAttivo(eseguibile));
    EXPECT_EQ(ProgrammaAvvioAutomatico(eseguibile), eseguibile);
    EXPECT_EQ(Elenco(QFileInfo(voce).path()), QStringList{"velistra_tc_rtd.desktop"});
    // The mask 0x0077 selects the group and other bits of QFileDevice::Permissions, which must all
    // be clear.
    EXPECT_EQ(QFileInfo(QFileInfo(voce).path()).permissions().toInt() & 0x0077, 0)
        << "a new configuration folder is the user's alone";
    const QByteArray testo = Leggi(voce);
    EXPECT_TRUE(testo.contains("\nName=Velistra TC/RTD\n")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("\nType=Application\n")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("\nIcon=velistra_tc_rtd\n")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("\nComment=Calcolatore per sensori di temperatura: termocoppie, "
                               "termoresistenze e termistori\n"))
        << testo.toStdString();
    ControllaValida(voce);

    EXPECT_EQ(InserisciAvvioAutomatico(eseguibile), EsitoAvvioAutomatico::NienteDaFare);
    EXPECT_EQ(RimuoviAvvioAutomatico(eseguibile), EsitoAvvioAutomatico::Fatto);
    EXPECT_FALSE(AvvioAutomaticoAttivo(eseguibile));
    EXPECT_FALSE(QFileInfo::exists(voce));
    EXPECT_EQ(RimuoviAvvioAutomatico(eseguibile), EsitoAvvioAutomatico::NienteDaFare);
}

// An absolute XDG_CONFIG_HOME moves the autostart folder under it. Once the value is relative, the
// entry written under cfg is no longer seen.
TEST_F(AvvioAutomatico, CartellaDiConfigurazioneDaXdg) {
    ambiente::Imposta("XDG_CONFIG_HOME", radice.filePath(QStringLiteral("cfg")));
    EXPECT_EQ(InserisciAvvioAutomatico(eseguibile), EsitoAvvioAutomatico::Fatto);
    EXPECT_TRUE(QFileInfo::exists(radice.filePath("cfg/autostart/velistra_tc_rtd.desktop")));
    // A relative value is to be ignored: back to ~/.config.
    ambiente::Imposta("XDG_CONFIG_HOME", QStringLiteral("cfg"));
    EXPECT_EQ(FileAvvioAutomatico(eseguibile), voce);
    EXPECT_FALSE(AvvioAutomaticoAttivo(eseguibile));
}

// These entries do not count: an empty or missing Exec, an unclosed quote, Hidden=true,
// X-GNOME-Autostart-enabled=false, or an Exec only in an action group. None is active, removing
// reports nothing done, and inserting replaces each one with an entry for eseguibile.
TEST_F(AvvioAutomatico, VoceSenzaProgrammaOSpentaNonConta) {
    const char* voci[] = {
        "[Desktop Entry]\nType=Application\nName=V\nExec=\n",
        "[Desktop Entry]\nType=Application\nName=V\n",
        "[Desktop Entry]\nType=Application\nName=V\nExec=\"/opt/v\nHidden=true\n",
        "[Desktop Entry]\nType=Application\nName=V\nExec=/opt/v\nHidden=true\n",
        "[Desktop Entry]\nName=V\nExec=/opt/v\nX-GNOME-Autostart-enabled=false\n",
        "[Desktop Action nuova]\nExec=/opt/v\n",
    };
    for (const char* testo : voci) {
        Scrivi(voce, testo);
        EXPECT_FALSE(AvvioAutomaticoAttivo(eseguibile)) << testo;
        EXPECT_EQ(RimuoviAvvioAutomatico(eseguibile), EsitoAvvioAutomatico::NienteDaFare);
        EXPECT_EQ(InserisciAvvioAutomatico(eseguibile), EsitoAvvioAutomatico::Fatto) << testo;
        EXPECT_EQ(ProgrammaAvvioAutomatico(eseguibile), eseguibile);
    }
}

// The reader skips the comment and the action group's Exec and allows blanks around the key and
// the =. It takes the first Exec of [Desktop Entry] and that line's first argument as the program.
// The entry counts even without a Type line.
TEST_F(AvvioAutomatico, VoceScrittaAManoLetta) {
    Scrivi(voce, "# comment\n[Desktop Action x]\nExec=/altro\n"
                 "[Desktop Entry]\nName=V\n  Exec = \"/opt/Velistra TC\" --nascosto\n"
                 "Exec=/secondo\n");
    EXPECT_TRUE(AvvioAutomaticoAttivo(eseguibile));
    EXPECT_EQ(ProgrammaAvvioAutomatico(eseguibile), QStringLiteral("/opt/Velistra TC"));
}

// A file standing where the autostart folder should be makes insertion fail, and nothing else is
// left in ~/.config.
TEST_F(AvvioAutomatico, InserimentoFallitoSenzaCartella) {
    Scrivi(home + QLatin1String("/.config/autostart"), "a file, not a folder");
    EXPECT_EQ(InserisciAvvioAutomatico(eseguibile), EsitoAvvioAutomatico::Fallito);
    EXPECT_FALSE(AvvioAutomaticoAttivo(eseguibile));
    EXPECT_EQ(Elenco(home + QLatin1String("/.config")), QStringList{"autostart"});
}

// A path with a control character, or an empty path, gives no entry text, so insertion reports
// Fallito.
TEST_F(AvvioAutomatico, PercorsoNonScrivibileInUnaVoce) {
    EXPECT_EQ(InserisciAvvioAutomatico(QStringLiteral("/tmp/a\x02/velistra")),
              EsitoAvvioAutomatico::Fallito);
    EXPECT_EQ(InserisciAvvioAutomatico(QString()), EsitoAvvioAutomatico::Fallito);
}

// The path has a space and a dash, both of which must survive the Exec quoting.
class Collegamento : public ambiente::Banco {
  protected:
    QString eseguibile = QStringLiteral("/opt/Velistra TC-RTD/velistra_tc_rtd");
};

// user-dirs.dirs points the desktop to $HOME/Scrivania. Creating twice leaves one executable file.
// Deleting twice returns true both times, so a shortcut that is already gone counts as deleted.
TEST_F(Collegamento, CreatoDueVolteEliminatoDueVolte) {
    Scrivi(home + QLatin1String("/.config/user-dirs.dirs"),
           "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Scrivania\"\n");
    const QString scrivania = home + QLatin1String("/Scrivania");
    const QString file = scrivania + QLatin1String("/Velistra TC-RTD.desktop");
    EXPECT_EQ(FileCollegamentoDesktop(), file);

    EXPECT_TRUE(CreaCollegamentoDesktop(eseguibile));
    EXPECT_TRUE(CreaCollegamentoDesktop(eseguibile));
    EXPECT_EQ(Elenco(scrivania), QStringList{"Velistra TC-RTD.desktop"});
    EXPECT_TRUE(QFileInfo(file).isExecutable());
    EXPECT_EQ(ProgrammaVoceDesktop(file), eseguibile);
    EXPECT_TRUE(Leggi(file).contains("\nName=Velistra TC-RTD\n"));
    EXPECT_TRUE(Leggi(file).contains("\nIcon=velistra_tc_rtd\n"));
    EXPECT_TRUE(Leggi(file).contains("\nComment=Calcolatore per sensori di temperatura: "
                                     "termocoppie, termoresistenze e termistori\n"));
    ControllaValida(file);

    EXPECT_TRUE(EliminaCollegamentoDesktop());
    EXPECT_TRUE(EliminaCollegamentoDesktop());
    EXPECT_EQ(Elenco(scrivania), QStringList{});
}

// Without user-dirs.dirs the desktop is ~/Desktop, and the shortcut is created there.
TEST_F(Collegamento, CartellaDesktopPredefinitaCreata) {
    EXPECT_TRUE(CreaCollegamentoDesktop(eseguibile));
    EXPECT_EQ(Elenco(home + QLatin1String("/Desktop")), QStringList{"Velistra TC-RTD.desktop"});
    EXPECT_TRUE(EliminaCollegamentoDesktop());
    EXPECT_EQ(Elenco(home + QLatin1String("/Desktop")), QStringList{});
}

struct Cartella {
    const char* nome;
    const char* richiesta;
    const char* attesa; // below the temporary folder; "" for no folder
};

void PrintTo(const Cartella& c, std::ostream* os) {
    *os << c.nome;
}

// Points XDG_CONFIG_HOME to radice/cfg and writes a user-dirs.dirs there, so DESKTOP resolves to
// home/Scrivania and STARTUP to cfg/autostart.
class CartellaSpeciale : public ambiente::Banco, public ::testing::WithParamInterface<Cartella> {
  protected:
    void SetUp() override {
        ambiente::Banco::SetUp();
        ambiente::Imposta("XDG_CONFIG_HOME", radice.filePath(QStringLiteral("cfg")));
        Scrivi(radice.filePath(QStringLiteral("cfg/user-dirs.dirs")),
               "XDG_DOCUMENTS_DIR=\"$HOME/Documenti\"\n"
               "XDG_DESKTOP_DIR=\"$HOME/Scrivania\"\n");
    }
};

// Names match regardless of case and of blanks around them. Only DESKTOP and STARTUP are known;
// any other name, the empty one included, gives an empty path.
INSTANTIATE_TEST_SUITE_P(
    Nomi, CartellaSpeciale,
    ::testing::Values(Cartella{"DESKTOP", "DESKTOP", "home/Scrivania"},
                      Cartella{"desktop_con_spazi", "  desktop ", "home/Scrivania"},
                      Cartella{"STARTUP", "STARTUP", "cfg/autostart"},
                      Cartella{"startup_con_spazi", "\tStartUp  ", "cfg/autostart"},
                      Cartella{"DESKTOPDIRECTORY", "DESKTOPDIRECTORY", ""},
                      Cartella{"PERSONAL", "PERSONAL", ""}, Cartella{"TEMP", "TEMP", ""},
                      Cartella{"vuoto", "", ""}),
    [](const ::testing::TestParamInfo<Cartella>& info) { return info.param.nome; });

TEST_P(CartellaSpeciale, Percorso) {
    // An empty attesa means a null QString is expected.
    const QString attesa = *GetParam().attesa ? radice.filePath(GetParam().attesa) : QString();
    EXPECT_EQ(PercorsoCartellaSpeciale(QString::fromUtf8(GetParam().richiesta)), attesa);
}

// Without XDG_CONFIG_HOME, the user-dirs.dirs under cfg is not read, so both names fall back to
// defaults under home.
TEST_F(CartellaSpeciale, SenzaVariabiliXdgSottoHome) {
    ambiente::Imposta("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(PercorsoCartellaSpeciale(QStringLiteral("STARTUP")),
              home + QLatin1String("/.config/autostart"));
    EXPECT_EQ(PercorsoCartellaSpeciale(QStringLiteral("DESKTOP")),
              home + QLatin1String("/Desktop"));
    // A relative value is to be ignored.
    ambiente::Imposta("XDG_CONFIG_HOME", QStringLiteral("relativa/cfg"));
    EXPECT_EQ(PercorsoCartellaSpeciale(QStringLiteral("STARTUP")),
              home + QLatin1String("/.config/autostart"));
}

// An absolute quoted path is kept. A leading $HOME is expanded and its escapes undone, and $HOME/
// gives home with no trailing slash. $HOMEBREW, a relative path or a missing pair of quotes fall
// back to ~/Desktop. A later line overrides an earlier one, and # lines are ignored.
TEST_F(CartellaSpeciale, RigheDiUserDirs) {
    struct Caso {
        const char* riga;
        QString attesa;
    };
    const Caso casi[] = {
        {"XDG_DESKTOP_DIR=\"/srv/scrivania condivisa\"", "/srv/scrivania condivisa"},
        {"XDG_DESKTOP_DIR=\"$HOME/Il \\\"mio\\\" \\$desktop\"", home + "/Il \"mio\" $desktop"},
        {"XDG_DESKTOP_DIR=\"$HOME/\"", home},
        {"XDG_DESKTOP_DIR=\"$HOMEBREW/x\"", home + "/Desktop"},
        {"XDG_DESKTOP_DIR=\"relativa\"", home + "/Desktop"},
        {"XDG_DESKTOP_DIR=$HOME/senza_virgolette", home + "/Desktop"},
        {"XDG_DESKTOP_DIR=\"/prima\"\nXDG_DESKTOP_DIR=\"/seconda\"", "/seconda"},
        {"# XDG_DESKTOP_DIR=\"/commento\"", home + "/Desktop"},
    };
    for (const Caso& caso : casi) {
        Scrivi(radice.filePath(QStringLiteral("cfg/user-dirs.dirs")), caso.riga);
        EXPECT_EQ(CartellaDesktop(), caso.attesa) << caso.riga;
    }
}

} // namespace

// The application object exists before GoogleTest takes its arguments and runs the tests.
int main(int argc, char** argv) {
    QCoreApplication applicazione(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
