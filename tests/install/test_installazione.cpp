// Installs the build into a temporary prefix as a user would
// (`cmake --install <build> --prefix <prefix>`) and checks the result the way
// a desktop uses it: the files stand where the menu entry and the icon theme
// look for them, the entry validates, and its Exec starts the installed
// program.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <ostream>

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

TEST_P(Installazione, LaVoceDelMenuEValida) {
    const Esito valida = Esegui(ValidaVoce, {Voce()});
    EXPECT_EQ(valida.codice, 0) << valida.uscita.toStdString();
    EXPECT_FALSE(valida.uscita.contains(QStringLiteral("error"))) << valida.uscita.toStdString();

    const QMap<QString, QString> voce = ChiaviVoce();
    EXPECT_EQ(voce.value(QStringLiteral("Type")), QStringLiteral("Application"));
    EXPECT_EQ(voce.value(QStringLiteral("Name")), QStringLiteral("Velistra TC/RTD"));
    EXPECT_FALSE(voce.value(QStringLiteral("Comment")).isEmpty());
    // The icon theme's file name, and the name the window gives the desktop.
    EXPECT_EQ(voce.value(QStringLiteral("Icon")), QStringLiteral("velistra_tc_rtd"));
    EXPECT_EQ(voce.value(QStringLiteral("Categories")),
              QStringLiteral("Utility;Calculator;Science;"));
}

// The entry's Exec, read by the rules of desktop entries and started without
// a shell, starts the installed program: it is still running a second later.
TEST_P(Installazione, ExecAvviaIlProgrammaInstallato) {
    const QString exec = ChiaviVoce().value(QStringLiteral("Exec"));
    const std::optional<QStringList> argomenti = velistra::desktop::ArgomentiExec(exec);
    ASSERT_TRUE(argomenti && !argomenti->isEmpty()) << exec.toStdString();
    EXPECT_EQ(argomenti->first(), Installato(QStringLiteral("bin/velistra_tc_rtd")));

    // Nothing of the user's is touched: home and XDG folders in the temporary folder.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    const QString casa = radice.filePath(QStringLiteral("casa"));
    ASSERT_TRUE(QDir().mkpath(casa));
    ambiente.insert(QStringLiteral("HOME"), casa);
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), casa + QStringLiteral("/.config"));
    ambiente.insert(QStringLiteral("XDG_DATA_HOME"), casa + QStringLiteral("/.local/share"));
    ambiente.insert(QStringLiteral("XDG_CACHE_HOME"), casa + QStringLiteral("/.cache"));
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ambiente.remove(QStringLiteral("DISPLAY"));
    ambiente.remove(QStringLiteral("WAYLAND_DISPLAY"));

    QProcess programma;
    programma.setProcessEnvironment(ambiente);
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

} // namespace
