#include "platform/desktop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velistra::desktop {
namespace {

const QString NomeProgramma = QStringLiteral("Velistra TC/RTD");
const QString NomeCollegamento = QStringLiteral("Velistra TC-RTD");
// What the entries show beside the name: a line on the program, and the
// program's icon by its name in the icon theme.
const QString CommentoVoce = QStringLiteral(
    "Calcolatore per sensori di temperatura: termocoppie, termoresistenze e termistori");
const QString IconaVoce = QStringLiteral("velistra_tc_rtd");

// An absolute path from an XDG variable, or "" when it is unset, empty or
// relative (such a value is to be ignored).
QString CartellaDaVariabile(const char* variabile) {
    const QString valore = qEnvironmentVariable(variabile);
    return QDir::isAbsolutePath(valore) ? QDir::cleanPath(valore) : QString();
}

QString SottoHome(const QString& relativo) {
    const QString home = CartellaHome();
    return home.isEmpty() ? QString() : QDir::cleanPath(home + u'/' + relativo);
}

// Creates the folder and its missing parents with the given mode; true when
// the folder is there afterwards.
bool CreaCartella(const QString& cartella, mode_t modo) {
    if (cartella.isEmpty()) return false;
    if (QFileInfo(cartella).isDir()) return true;
    const QString genitore = QFileInfo(cartella).absolutePath();
    if (genitore != cartella && !CreaCartella(genitore, modo)) return false;
    if (::mkdir(QFile::encodeName(cartella).constData(), modo) != 0 && errno != EEXIST)
        return false;
    return QFileInfo(cartella).isDir();
}

// Writes the file as a whole: a temporary file beside it, flushed to disk,
// then renamed over it, so that a reader never sees half an entry.
bool ScriviFile(const QString& file, const QString& testo, bool eseguibile) {
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray byte = testo.toUtf8();
    if (f.write(byte) != byte.size()) return false;
    if (eseguibile &&
        !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                          QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                          QFileDevice::ExeOther))
        return false;
    return f.commit();
}

bool CarattereDiControllo(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

// A value of type string: backslash, line feed, tab and carriage return
// written as escapes.
QString EscapeStringa(const QString& testo) {
    QString esito;
    for (const QChar c : testo) {
        switch (c.unicode()) {
        case '\\':
            esito += QLatin1String("\\\\");
            break;
        case '\n':
            esito += QLatin1String("\\n");
            break;
        case '\t':
            esito += QLatin1String("\\t");
            break;
        case '\r':
            esito += QLatin1String("\\r");
            break;
        default:
            esito += c;
        }
    }
    return esito;
}

// The value of a string undone of its escapes; nothing for an unknown one.
std::optional<QString> TogliEscapeStringa(const QString& valore) {
    QString esito;
    for (qsizetype i = 0; i < valore.size(); ++i) {
        if (valore[i] != u'\\') {
            esito += valore[i];
            continue;
        }
        if (++i == valore.size()) return std::nullopt;
        switch (valore[i].unicode()) {
        case 's':
            esito += u' ';
            break;
        case 'n':
            esito += u'\n';
            break;
        case 't':
            esito += u'\t';
            break;
        case 'r':
            esito += u'\r';
            break;
        case '\\':
            esito += u'\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return esito;
}

// The keys of the [Desktop Entry] group, raw values; the first of a key
// counts. Nothing when the file cannot be read.
std::optional<QHash<QString, QString>> LeggiGruppoDesktop(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QHash<QString, QString> chiavi;
    bool nelGruppo = false;
    for (const QByteArray& grezza : f.readAll().split('\n')) {
        const QString riga = QString::fromUtf8(grezza).trimmed();
        if (riga.isEmpty() || riga.startsWith(u'#')) continue;
        if (riga.startsWith(u'[')) {
            nelGruppo = riga == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype uguale = riga.indexOf(u'=');
        if (!nelGruppo || uguale <= 0) continue;
        const QString chiave = riga.left(uguale).trimmed();
        if (!chiavi.contains(chiave)) chiavi.insert(chiave, riga.mid(uguale + 1).trimmed());
    }
    return chiavi;
}

// What `xdg-user-dir` reads: the XDG_<kind>_DIR lines of user-dirs.dirs, a
// quoted path that is absolute or starts with $HOME; the last line counts.
QString CartellaDaUserDirs(const QString& tipo) {
    const QString configurazione = CartellaConfigurazione();
    if (configurazione.isEmpty()) return {};
    QFile f(configurazione + QLatin1String("/user-dirs.dirs"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString prefisso = QLatin1String("XDG_") + tipo + QLatin1String("_DIR=");
    QString trovata;
    for (const QByteArray& grezza : f.readAll().split('\n')) {
        const QString riga = QString::fromUtf8(grezza).trimmed();
        if (!riga.startsWith(prefisso)) continue;
        QString valore = riga.mid(prefisso.size());
        if (valore.size() < 2 || !valore.startsWith(u'"') || !valore.endsWith(u'"')) continue;
        valore = valore.mid(1, valore.size() - 2);
        QString percorso;
        for (qsizetype i = 0; i < valore.size(); ++i) {
            if (valore[i] == u'\\' && i + 1 < valore.size()) ++i;
            percorso += valore[i];
        }
        if (percorso == QLatin1String("$HOME") || percorso.startsWith(QLatin1String("$HOME/"))) {
            const QString home = CartellaHome();
            if (home.isEmpty()) continue;
            percorso = home + percorso.mid(5);
        } else if (!percorso.startsWith(u'/')) {
            continue;
        }
        trovata = QDir::cleanPath(percorso);
    }
    return trovata;
}

bool AvviaStaccato(const QString& programma, const QStringList& argomenti, qint64* pid = nullptr) {
    return QProcess::startDetached(programma, argomenti, QString(), pid);
}

// Types a text into the window of a process just started, by xdotool runs
// one after the other on the event loop, so that the caller never waits:
//   1. the process's own visible window: every condition of the search must
//      hold (xdotool "--all"), so no other program's window is ever chosen;
//      searched again every 100 ms for at most 10 seconds;
//   2. activation through the window manager; where there is none (no
//      _NET_ACTIVE_WINDOW), the input focus set on the window directly;
//   3. the input focus checked every 100 ms for at most 3 seconds: the text
//      is typed only once the window has it;
//   4. the text typed, after "--" so that a text starting with "-" is no
//      option.
// Each run of xdotool is cut short by `timeout` when the remaining time is
// over (also when this program ends first); a failing step ends the attempt
// and nothing is typed. The object deletes itself at the end.
class InvioTesto : public QObject {
  public:
    InvioTesto(QString xdotool, QString timeout, qint64 pid, QString testo)
        : QObject(QCoreApplication::instance()), xdotool(std::move(xdotool)),
          timeout(std::move(timeout)), pid(pid), testo(std::move(testo)) {
        setObjectName(QStringLiteral("InvioCalcolatrice"));
        scadenza.setRemainingTime(AttesaFinestra);
        Cerca();
    }

    // A run still going when the program ends is stopped through `timeout`,
    // which passes the stop on to xdotool.
    ~InvioTesto() override {
        for (QProcess* processo : findChildren<QProcess*>()) {
            disconnect(processo, nullptr, this, nullptr);
            if (processo->state() == QProcess::NotRunning) continue;
            processo->terminate();
            processo->waitForFinished(500);
        }
    }

  private:
    static constexpr int AttesaFinestra = 10000;
    static constexpr int AttesaFuoco = 3000;
    static constexpr int AttesaDigitazione = 10000;
    static constexpr int Intervallo = 100;

    using Seguito = std::function<void(bool riuscito, const QByteArray& uscita)>;

    void Cerca() {
        Esegui({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"),
                QString::number(pid), QStringLiteral("--onlyvisible")},
               [this](bool riuscito, const QByteArray& uscita) {
                   finestra = riuscito ? uscita.split('\n').value(0).trimmed() : QByteArray();
                   if (!finestra.isEmpty()) {
                       scadenza.setRemainingTime(AttesaFuoco);
                       Attiva();
                   } else {
                       Riprova(&InvioTesto::Cerca);
                   }
               });
    }

    void Attiva() {
        const QString id = QString::fromLatin1(finestra);
        Esegui({QStringLiteral("windowactivate"), QStringLiteral("--sync"), id},
               [this, id](bool riuscito, const QByteArray&) {
                   if (riuscito) {
                       ControllaFuoco();
                       return;
                   }
                   Esegui({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id},
                          [this](bool, const QByteArray&) { ControllaFuoco(); });
               });
    }

    void ControllaFuoco() {
        Esegui({QStringLiteral("getwindowfocus")}, [this](bool riuscito, const QByteArray& uscita) {
            if (riuscito && uscita.trimmed() == finestra) {
                scadenza.setRemainingTime(AttesaDigitazione);
                Esegui({QStringLiteral("type"), QStringLiteral("--"), testo},
                       [this](bool, const QByteArray&) { deleteLater(); });
            } else {
                Riprova(&InvioTesto::ControllaFuoco);
            }
        });
    }

    // The step again after a short pause, unless the time is over.
    void Riprova(void (InvioTesto::*passo)()) {
        if (scadenza.remainingTime() <= Intervallo)
            deleteLater();
        else
            QTimer::singleShot(Intervallo, this, passo);
    }

    // Runs xdotool with the arguments, for the remaining time at most, then
    // goes on with `seguito`: whether it ended with status 0, and its output.
    void Esegui(const QStringList& argomenti, Seguito seguito) {
        if (scadenza.hasExpired()) {
            deleteLater();
            return;
        }
        auto* processo = new QProcess(this);
        processo->setStandardInputFile(QProcess::nullDevice());
        processo->setStandardErrorFile(QProcess::nullDevice());
        connect(processo, &QProcess::finished, this,
                [this, processo, seguito](int stato, QProcess::ExitStatus uscita) {
                    processo->deleteLater();
                    seguito(uscita == QProcess::NormalExit && stato == 0,
                            processo->readAllStandardOutput());
                });
        connect(processo, &QProcess::errorOccurred, this, [this](QProcess::ProcessError errore) {
            if (errore == QProcess::FailedToStart) deleteLater();
        });
        if (timeout.isEmpty()) {
            processo->start(xdotool, argomenti);
        } else {
            const double secondi = std::max<qint64>(scadenza.remainingTime(), 1000) / 1000.0;
            processo->start(timeout,
                            QStringList{QString::number(secondi, 'f', 1), xdotool} + argomenti);
        }
    }

    QString xdotool;
    QString timeout;
    qint64 pid;
    QString testo;
    QByteArray finestra;
    QDeadlineTimer scadenza;
};

} // namespace

QString CartellaHome() {
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty()) return QDir::cleanPath(home);
    const passwd* utente = ::getpwuid(::getuid());
    return utente && utente->pw_dir ? QDir::cleanPath(QFile::decodeName(utente->pw_dir))
                                    : QString();
}

QString CartellaConfigurazione() {
    const QString xdg = CartellaDaVariabile("XDG_CONFIG_HOME");
    return xdg.isEmpty() ? SottoHome(QStringLiteral(".config")) : xdg;
}

QString CartellaDesktop() {
    const QString letta = CartellaDaUserDirs(QStringLiteral("DESKTOP"));
    return letta.isEmpty() ? SottoHome(QStringLiteral("Desktop")) : letta;
}

QString PercorsoCartellaSpeciale(const QString& nome) {
    const QString chiave = nome.trimmed().toUpper();
    QString percorso;
    if (chiave == QLatin1String("DESKTOP"))
        percorso = CartellaDesktop();
    else if (chiave == QLatin1String("STARTUP"))
        percorso = CartellaConfigurazione() + QLatin1String("/autostart");
    // A base folder that could not be found leaves a relative remainder.
    return QDir::isAbsolutePath(percorso) ? percorso : QString();
}

QString QuotaArgomentoExec(const QString& argomento) {
    QString quotato = QStringLiteral("\"");
    for (const QChar c : argomento) {
        switch (c.unicode()) {
        case '"':
        case '`':
        case '$':
            quotato += QLatin1String("\\") + c;
            break;
        case '\\':
            quotato += QLatin1String("\\\\");
            break;
        case '%':
            quotato += QLatin1String("%%");
            break;
        default:
            quotato += c;
        }
    }
    quotato += u'"';
    return EscapeStringa(quotato);
}

std::optional<QStringList> ArgomentiExec(const QString& valore) {
    const std::optional<QString> testo = TogliEscapeStringa(valore);
    if (!testo) return std::nullopt;
    const QString& s = *testo;
    QStringList argomenti;
    QString corrente;
    bool inArgomento = false;
    bool traVirgolette = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        const QChar dopo = i + 1 < s.size() ? s[i + 1] : QChar();
        if (c == u'%' && dopo == u'%') {
            corrente += u'%';
            inArgomento = true;
            ++i;
        } else if (traVirgolette) {
            if (c == u'"') {
                traVirgolette = false;
            } else if (c == u'`' || c == u'$') {
                return std::nullopt;
            } else if (c == u'\\') {
                if (dopo != u'"' && dopo != u'`' && dopo != u'$' && dopo != u'\\')
                    return std::nullopt;
                corrente += dopo;
                ++i;
            } else {
                corrente += c;
            }
        } else if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inArgomento) argomenti.append(corrente);
            corrente.clear();
            inArgomento = false;
        } else if (c == u'"') {
            traVirgolette = true;
            inArgomento = true;
        } else if (c == u'\\') {
            return std::nullopt;
        } else {
            corrente += c;
            inArgomento = true;
        }
    }
    if (traVirgolette) return std::nullopt;
    if (inArgomento) argomenti.append(corrente);
    return argomenti;
}

std::optional<QString> TestoVoceDesktop(const QString& nome, const QString& eseguibile) {
    if (eseguibile.isEmpty() || nome.trimmed().isEmpty() ||
        std::any_of(nome.begin(), nome.end(), CarattereDiControllo) ||
        std::any_of(eseguibile.begin(), eseguibile.end(), [](QChar c) {
            return CarattereDiControllo(c) && c != u'\n' && c != u'\t' && c != u'\r';
        }))
        return std::nullopt;
    return QLatin1String("[Desktop Entry]\n"
                         "Type=Application\n"
                         "Name=") +
           EscapeStringa(nome) + QLatin1String("\nComment=") + CommentoVoce +
           QLatin1String("\nIcon=") + IconaVoce + QLatin1String("\nExec=") +
           QuotaArgomentoExec(eseguibile) + QLatin1String("\nTerminal=false\n");
}

QString ProgrammaVoceDesktop(const QString& file) {
    const auto chiavi = LeggiGruppoDesktop(file);
    if (!chiavi) return {};
    if (chiavi->value(QStringLiteral("Hidden")) == QLatin1String("true") ||
        chiavi->value(QStringLiteral("X-GNOME-Autostart-enabled")) == QLatin1String("false"))
        return {};
    const auto argomenti = ArgomentiExec(chiavi->value(QStringLiteral("Exec")));
    return argomenti && !argomenti->isEmpty() ? argomenti->first() : QString();
}

QString EseguibileProgramma() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

QString FileAvvioAutomatico(const QString& eseguibile) {
    const QString nome = QFileInfo(eseguibile).fileName();
    const QString cartella = PercorsoCartellaSpeciale(QStringLiteral("STARTUP"));
    if (nome.isEmpty() || cartella.isEmpty()) return {};
    return cartella + u'/' + nome + QLatin1String(".desktop");
}

QString ProgrammaAvvioAutomatico(const QString& eseguibile) {
    const QString file = FileAvvioAutomatico(eseguibile);
    return file.isEmpty() ? QString() : ProgrammaVoceDesktop(file);
}

bool AvvioAutomaticoAttivo(const QString& eseguibile) {
    return !ProgrammaAvvioAutomatico(eseguibile).isEmpty();
}

EsitoAvvioAutomatico InserisciAvvioAutomatico(const QString& eseguibile) {
    if (AvvioAutomaticoAttivo(eseguibile)) return EsitoAvvioAutomatico::NienteDaFare;
    const QString file = FileAvvioAutomatico(eseguibile);
    const auto testo = TestoVoceDesktop(NomeProgramma, eseguibile);
    if (file.isEmpty() || !testo || !CreaCartella(QFileInfo(file).path(), 0700) ||
        !ScriviFile(file, *testo, false))
        return EsitoAvvioAutomatico::Fallito;
    return AvvioAutomaticoAttivo(eseguibile) ? EsitoAvvioAutomatico::Fatto
                                             : EsitoAvvioAutomatico::Fallito;
}

EsitoAvvioAutomatico RimuoviAvvioAutomatico(const QString& eseguibile) {
    if (!AvvioAutomaticoAttivo(eseguibile)) return EsitoAvvioAutomatico::NienteDaFare;
    QFile::remove(FileAvvioAutomatico(eseguibile));
    return AvvioAutomaticoAttivo(eseguibile) ? EsitoAvvioAutomatico::Fallito
                                             : EsitoAvvioAutomatico::Fatto;
}

QString FileCollegamentoDesktop() {
    const QString cartella = PercorsoCartellaSpeciale(QStringLiteral("DESKTOP"));
    return cartella.isEmpty() ? QString()
                              : cartella + u'/' + NomeCollegamento + QLatin1String(".desktop");
}

bool CreaCollegamentoDesktop(const QString& eseguibile) {
    const QString file = FileCollegamentoDesktop();
    const auto testo = TestoVoceDesktop(NomeCollegamento, eseguibile);
    return !file.isEmpty() && testo && CreaCartella(QFileInfo(file).path(), 0755) &&
           ScriviFile(file, *testo, true);
}

bool EliminaCollegamentoDesktop() {
    const QString file = FileCollegamentoDesktop();
    if (file.isEmpty()) return false;
    QFile::remove(file);
    const QFileInfo rimasto(file);
    return !rimasto.exists() && !rimasto.isSymLink();
}

QString TrovaCalcolatrice() {
    for (const char* nome :
         {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "mate-calc", "xcalc"}) {
        const QString percorso = QStandardPaths::findExecutable(QLatin1String(nome));
        if (!percorso.isEmpty()) return percorso;
    }
    return {};
}

bool AvviaCalcolatrice() {
    const QString calcolatrice = TrovaCalcolatrice();
    return !calcolatrice.isEmpty() && AvviaStaccato(calcolatrice, {});
}

bool SessioneX11() {
    const QString tipo = qEnvironmentVariable("XDG_SESSION_TYPE");
    if (qEnvironmentVariableIsEmpty("DISPLAY") || tipo == QLatin1String("wayland")) return false;
    return tipo == QLatin1String("x11") || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool InviaACalcolatrice(const QString& testo) {
    const QString calcolatrice = TrovaCalcolatrice();
    qint64 pid = 0;
    if (calcolatrice.isEmpty() || !AvviaStaccato(calcolatrice, {}, &pid)) return false;
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (!SessioneX11() || xdotool.isEmpty() || !QCoreApplication::instance()) return true;
    new InvioTesto(xdotool, QStandardPaths::findExecutable(QStringLiteral("timeout")), pid, testo);
    return true;
}

bool ApriDocumento(const QString& file) {
    const QFileInfo documento(file);
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return documento.exists() && !xdgOpen.isEmpty() &&
           AvviaStaccato(xdgOpen, {documento.absoluteFilePath()});
}

QString IndirizzoMailto(const QString& indirizzo) {
    return QLatin1String("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(indirizzo, "@"));
}

bool ApriPosta(const QString& indirizzo) {
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return !xdgOpen.isEmpty() && AvviaStaccato(xdgOpen, {IndirizzoMailto(indirizzo)});
}

QString NomeSistemaOperativo(const QStringList& fileOsRelease) {
    for (const QString& percorso : fileOsRelease) {
        QFile f(percorso);
        if (!f.open(QIODevice::ReadOnly)) continue;
        // Shell-style assignments: a value in double quotes may escape
        // \ " $ ` with a backslash; one in single quotes is taken as it is.
        for (const QByteArray& grezza : f.readAll().split('\n')) {
            const QString riga = QString::fromUtf8(grezza).trimmed();
            if (!riga.startsWith(QLatin1String("PRETTY_NAME="))) continue;
            const QString valore = riga.mid(12);
            QString nome;
            QChar virgolette;
            for (qsizetype i = 0; i < valore.size(); ++i) {
                const QChar c = valore[i];
                if (virgolette.isNull() && (c == u'"' || c == u'\'')) {
                    virgolette = c;
                } else if (c == virgolette) {
                    virgolette = QChar();
                } else if (c == u'\\' && virgolette != u'\'' && i + 1 < valore.size()) {
                    nome += valore[++i];
                } else {
                    nome += c;
                }
            }
            if (!nome.trimmed().isEmpty()) return nome.trimmed();
        }
        break;
    }
    return QStringLiteral("Linux");
}

} // namespace velistra::desktop
