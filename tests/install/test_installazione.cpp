// Installs the build into a temporary prefix as a user would
// (`cmake --install <build> --prefix <prefix>`) and checks the result the way
// a desktop uses it: the files stand where the menu entry and the icon theme
// look for them, the entry validates without a remark, and its Exec starts
// the installed program, read by the program's own rules and by GLib's
// launcher (`gio launch`), which GLib-based menus use.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <ostream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop.h"

// Failure messages show texts as text.
void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

const QString Cmake = QStringLiteral(CMAKE_PROGRAMMA);
const QString CartellaBuild = QStringLiteral(CARTELLA_BUILD);
const QString ValidaVoce = QStringLiteral(DESKTOP_FILE_VALIDATE);

// The prefixes: a plain one, and one whose blanks and signs the Exec line must quote.
const char* const Prefissi[] = {"prefisso", "con spazio, $dollaro, \"virgolette\", `apice` e 100%"};
// The prefixes for GLib's launcher: GLib refuses an entry whose Exec holds a
// "%" (written "%%" as the rules require), so none has one.
const char* const PrefissiGio[] = {"prefisso", "con spazio, $dollaro, \"virgolette\" e `apice`"};

struct Esito {
    int codice;
    QString uscita;
};

Esito Esegui(const QString& programma, const QStringList& argomenti) {
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(programma, argomenti);
    if (!processo.waitForFinished(120000)) return {-1, processo.errorString()};
    return {processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1,
            QString::fromLocal8Bit(processo.readAll())};
}

class Installazione : public ::testing::TestWithParam<const char*> {
  protected:
    QTemporaryDir radice;
    QString prefisso;

    void SetUp() override {
        ASSERT_TRUE(radice.isValid());
        prefisso = radice.filePath(QString::fromUtf8(GetParam()));
        const Esito installa = Esegui(Cmake, {QStringLiteral("--install"), CartellaBuild,
                                              QStringLiteral("--prefix"), prefisso});
        ASSERT_EQ(installa.codice, 0) << installa.uscita.toStdString();
    }

    QString Installato(const QString& percorso) const { return prefisso + u'/' + percorso; }
    // The environment of a start that touches nothing of the user's: home
    // and XDG folders in the temporary folder, no display, no session bus.
    QProcessEnvironment AmbienteProva() const {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        const QString casa = radice.filePath(QStringLiteral("casa"));
        const QString esecuzione = radice.filePath(QStringLiteral("esecuzione"));
        EXPECT_TRUE(QDir().mkpath(casa));
        EXPECT_TRUE(QDir().mkpath(esecuzione));
        QFile::setPermissions(esecuzione, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
        ambiente.insert(QStringLiteral("HOME"), casa);
        ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), casa + QStringLiteral("/.config"));
        ambiente.insert(QStringLiteral("XDG_DATA_HOME"), casa + QStringLiteral("/.local/share"));
        ambiente.insert(QStringLiteral("XDG_CACHE_HOME"), casa + QStringLiteral("/.cache"));
        ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), esecuzione);
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const char* variabile : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
            ambiente.remove(QLatin1String(variabile));
        return ambiente;
    }
    QString Voce() const {
        return Installato(QStringLiteral("share/applications/velistra_tc_rtd.desktop"));
    }
    // The keys of the menu entry, as they stand in the file.
    QMap<QString, QString> ChiaviVoce() const {
        QMap<QString, QString> chiavi;
        QFile file(Voce());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return chiavi;
        for (const QString& riga : QString::fromUtf8(file.readAll()).split(u'\n')) {
            const qsizetype uguale = riga.indexOf(u'=');
            if (uguale > 0) chiavi.insert(riga.left(uguale), riga.mid(uguale + 1));
        }
        return chiavi;
    }
};

TEST_P(Installazione, OgniFileDoveLaVoceEIlTemaLoCercano) {
    const QFileInfo eseguibile(Installato(QStringLiteral("bin/velistra_tc_rtd")));
    EXPECT_TRUE(eseguibile.isFile() && eseguibile.isExecutable());

    QFile manuale(Installato(QStringLiteral("bin/Velistra_TC_RTD.pdf")));
    ASSERT_TRUE(manuale.open(QIODevice::ReadOnly));
    EXPECT_TRUE(manuale.read(5) == "%PDF-");

    EXPECT_TRUE(QFileInfo(Voce()).isFile());
    for (int lato : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString icona = Installato(
            QStringLiteral("share/icons/hicolor/%1x%1/apps/velistra_tc_rtd.png").arg(lato));
        const QImage immagine(icona);
        ASSERT_FALSE(immagine.isNull()) << icona.toStdString();
        EXPECT_EQ(immagine.size(), QSize(lato, lato)) << icona.toStdString();
        EXPECT_TRUE(immagine.hasAlphaChannel()) << icona.toStdString();
    }
}

// desktop-file-validate finds nothing to say: no error, no warning, and no
// hint either (such as two main categories, which list the program twice in
// some menus).
TEST_P(Installazione, LaVoceDelMenuEValida) {
    const Esito valida = Esegui(ValidaVoce, {Voce()});
    EXPECT_EQ(valida.codice, 0) << valida.uscita.toStdString();
    EXPECT_EQ(valida.uscita.trimmed(), QString());

    const QMap<QString, QString> voce = ChiaviVoce();
    EXPECT_EQ(voce.value(QStringLiteral("Type")), QStringLiteral("Application"));
    EXPECT_EQ(voce.value(QStringLiteral("Name")), QStringLiteral("Velistra TC/RTD"));
    EXPECT_FALSE(voce.value(QStringLiteral("Comment")).isEmpty());
    // The icon theme's file name, and the name the window gives the desktop.
    EXPECT_EQ(voce.value(QStringLiteral("Icon")), QStringLiteral("velistra_tc_rtd"));
    EXPECT_EQ(voce.value(QStringLiteral("Categories")), QStringLiteral("Utility;Calculator;"));
}

// The entry's Exec, read by the rules of desktop entries and started without
// a shell, starts the installed program: it is still running a second later.
TEST_P(Installazione, ExecAvviaIlProgrammaInstallato) {
    const QString exec = ChiaviVoce().value(QStringLiteral("Exec"));
    const std::optional<QStringList> argomenti = velistra::desktop::ArgomentiExec(exec);
    ASSERT_TRUE(argomenti && !argomenti->isEmpty()) << exec.toStdString();
    EXPECT_EQ(argomenti->first(), Installato(QStringLiteral("bin/velistra_tc_rtd")));

    QProcess programma;
    programma.setProcessEnvironment(AmbienteProva());
    programma.setProcessChannelMode(QProcess::MergedChannels);
    programma.start(argomenti->first(), argomenti->mid(1));
    ASSERT_TRUE(programma.waitForStarted(10000)) << programma.errorString().toStdString();
    const bool finito = programma.waitForFinished(1500);
    EXPECT_FALSE(finito) << "the program ended at once: "
                         << QString::fromLocal8Bit(programma.readAll()).toStdString();
    programma.terminate();
    if (!programma.waitForFinished(10000)) {
        programma.kill();
        programma.waitForFinished(10000);
    }
}

INSTANTIATE_TEST_SUITE_P(Prefissi, Installazione, ::testing::ValuesIn(Prefissi));

// A process of this one's: its id and its name (the kernel's, at most 15
// characters: the file name of the program it runs).
struct Figlio {
    pid_t pid;
    QString nome;
};

// The children of this process as /proc lists them, also those that ended
// and are not yet waited for.
QList<Figlio> Figli() {
    QList<Figlio> figli;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& voce : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numero = false;
        const pid_t pid = voce.toInt(&numero);
        if (!numero) continue;
        QFile stato(proc.filePath(voce + QStringLiteral("/stat")));
        if (!stato.open(QIODevice::ReadOnly)) continue;
        // "pid (name) state ppid ...": the name may hold blanks and brackets.
        const QByteArray riga = stato.readAll();
        const qsizetype apre = riga.indexOf('(');
        const qsizetype chiude = riga.lastIndexOf(')');
        if (apre < 0 || chiude < apre) continue;
        const QList<QByteArray> campi = riga.mid(chiude + 2).split(' ');
        if (campi.size() > 1 && campi[1].toInt() == ::getpid())
            figli.append({pid, QString::fromUtf8(riga.mid(apre + 1, chiude - apre - 1))});
    }
    return figli;
}

// While it lives, this process takes in the processes that its descendants
// leave behind, as their parent: it learns how they end.
class Raccoglitore {
  public:
    Raccoglitore() : attivo(::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0) {}
    ~Raccoglitore() {
        if (attivo) ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    }
    Raccoglitore(const Raccoglitore&) = delete;
    Raccoglitore& operator=(const Raccoglitore&) = delete;
    const bool attivo;
};

class LancioGio : public Installazione {};

// The entry started by GLib's launcher, as a GLib-based applications menu
// starts it: the installed program starts from the prefix with blanks and
// the shell's signs, paints its first frame and ends with status 0
// (VELISTRA_FINE_AL_PRIMO_FRAME). gio starts the program detached and ends at
// once; the program, left behind, becomes this process's child and is waited
// for here. No session bus is needed.
TEST_P(LancioGio, GioLaunchAvviaIlProgrammaInstallato) {
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty()) GTEST_SKIP() << "gio (libglib2.0-bin) is not installed";
    ASSERT_TRUE(Figli().isEmpty());
    const Raccoglitore raccoglitore;
    ASSERT_TRUE(raccoglitore.attivo);

    QProcessEnvironment ambiente = AmbienteProva();
    ambiente.insert(QStringLiteral("VELISTRA_FINE_AL_PRIMO_FRAME"), QStringLiteral("1"));
    // The program inherits gio's output: a file, which outlives gio (a pipe
    // closed with gio would end the program's first message with SIGPIPE).
    const QString registro = radice.filePath(QStringLiteral("gio.txt"));
    QProcess lancio;
    lancio.setProcessEnvironment(ambiente);
    lancio.setStandardInputFile(QProcess::nullDevice());
    lancio.setProcessChannelMode(QProcess::MergedChannels);
    lancio.setStandardOutputFile(registro);
    lancio.start(gio, {QStringLiteral("launch"), Voce()});
    ASSERT_TRUE(lancio.waitForFinished(30000)) << lancio.errorString().toStdString();
    const auto Uscita = [&registro] {
        QFile file(registro);
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    };
    const QString uscita = Uscita();
    ASSERT_EQ(lancio.exitStatus(), QProcess::NormalExit) << uscita.toStdString();
    ASSERT_EQ(lancio.exitCode(), 0) << uscita.toStdString();

    // The program, once gio has handed it over: it ends by itself after its
    // first frame.
    QList<Figlio> figli;
    QDeadlineTimer attesa(10000);
    while ((figli = Figli()).isEmpty() && !attesa.hasExpired())
        QThread::msleep(20);
    ASSERT_EQ(figli.size(), 1) << "gio left no program running";
    const Figlio programma = figli.first();
    int stato = 0;
    pid_t finito = 0;
    attesa.setRemainingTime(30000);
    while ((finito = ::waitpid(programma.pid, &stato, WNOHANG)) == 0 && !attesa.hasExpired())
        QThread::msleep(20);
    if (finito == 0) {
        ::kill(programma.pid, SIGKILL);
        ::waitpid(programma.pid, &stato, 0);
    }
    EXPECT_EQ(programma.nome, QStringLiteral("velistra_tc_rtd"));
    ASSERT_EQ(finito, programma.pid)
        << "the program did not end after its first frame: " << Uscita().toStdString();
    ASSERT_TRUE(WIFEXITED(stato)) << "the program ended by signal " << WTERMSIG(stato) << ": "
                                  << Uscita().toStdString();
    EXPECT_EQ(WEXITSTATUS(stato), 0) << Uscita().toStdString();
}

INSTANTIATE_TEST_SUITE_P(PrefissiGio, LancioGio, ::testing::ValuesIn(PrefissiGio));

} // namespace
