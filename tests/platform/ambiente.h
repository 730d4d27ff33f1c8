#pragma once
// What the desktop-service tests share: a home folder in a temporary folder,
// the environment pointed at it (and put back afterwards), a PATH of fake
// programs that record the arguments they were started with.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <map>
#include <optional>
#include <string>

namespace ambiente {

// Sets or (with nothing) removes an environment variable.
inline void Imposta(const char* nome, const std::optional<QString>& valore) {
    if (valore)
        qputenv(nome, valore->toLocal8Bit());
    else
        qunsetenv(nome);
}

class Banco : public ::testing::Test {
  protected:
    QTemporaryDir radice;
    QString home;
    QString bin;

    void SetUp() override {
        ASSERT_TRUE(radice.isValid());
        for (const char* nome : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "PATH", "DISPLAY",
                                 "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
            salvate[nome] = qEnvironmentVariableIsSet(nome)
                                ? std::optional<QString>(qEnvironmentVariable(nome))
                                : std::nullopt;
        home = radice.filePath(QStringLiteral("home"));
        bin = radice.filePath(QStringLiteral("bin"));
        ASSERT_TRUE(QDir().mkpath(home));
        ASSERT_TRUE(QDir().mkpath(bin));
        Imposta("HOME", home);
        Imposta("XDG_CONFIG_HOME", std::nullopt);
        Imposta("XDG_DATA_HOME", std::nullopt);
        Imposta("PATH", bin);
    }
    void TearDown() override {
        for (const auto& [nome, valore] : salvate)
            Imposta(nome.c_str(), valore);
    }

    // Writes a file (and its folder).
    static void Scrivi(const QString& file, const QByteArray& byte) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(byte);
    }
    static QByteArray Leggi(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QStringList Elenco(const QString& cartella) {
        return QDir(cartella).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot);
    }

    // A fake program in the PATH folder: it writes its process id and its
    // arguments, each ended by NUL, to <name>.log in the temporary folder,
    // then creates <name>.fatto to say the log is whole.
    void FintoProgramma(const QString& nome) const {
        const QString log = radice.filePath(nome);
        const QString script = QStringLiteral("#!/bin/sh\n"
                                              "printf '%s\\0' \"$$\" \"$@\" > '%1.log'\n"
                                              ": > '%1.fatto'\n")
                                   .arg(log);
        const QString file = bin + u'/' + nome;
        Scrivi(file, script.toUtf8());
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The process id and the arguments a fake program was started with;
    // nothing when it has not run within ten seconds.
    std::optional<QStringList> Chiamata(const QString& nome) const {
        const QString fatto = radice.filePath(nome + QLatin1String(".fatto"));
        QDeadlineTimer scadenza(10000);
        while (!QFileInfo::exists(fatto)) {
            if (scadenza.hasExpired()) return std::nullopt;
            QThread::msleep(20);
        }
        QByteArray log = Leggi(radice.filePath(nome + QLatin1String(".log")));
        log.chop(1);
        QStringList parti;
        for (const QByteArray& parte : log.split('\0'))
            parti.append(QString::fromUtf8(parte));
        return parti;
    }

    // The file passes desktop-file-validate, where it is installed.
    static void ControllaValida(const QString& file) {
        static const QString validatore = QStandardPaths::findExecutable(
            QStringLiteral("desktop-file-validate"),
            {QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/bin"), QStringLiteral("/bin")});
        if (validatore.isEmpty()) return;
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(validatore, {file});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString uscita = QString::fromUtf8(p.readAll());
        EXPECT_EQ(p.exitCode(), 0) << uscita.toStdString() << Leggi(file).toStdString();
        EXPECT_EQ(uscita, QString()) << Leggi(file).toStdString();
    }

  private:
    std::map<std::string, std::optional<QString>> salvate;
};

} // namespace ambiente
