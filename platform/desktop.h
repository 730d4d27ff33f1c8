#pragma once
// The program's desktop services on a freedesktop.org (XDG) desktop: the
// logon start, the desktop shortcut, the special folders, the system
// calculator, opening documents and mail addresses, and the name of the
// operating system.
//
// Every folder comes from the XDG variables and HOME at the moment of the
// call, so that a caller (a test) that points them elsewhere never touches the
// user's files. Programs are started with their arguments handed over as a
// list, never through a shell; those the user sees (the calculator, the
// document viewer, the mail program) are started detached.

#include <QString>
#include <QStringList>

#include <optional>

namespace velistra::desktop {

// $HOME, or the home folder of the user's account when HOME is not set.
QString CartellaHome();
// $XDG_CONFIG_HOME when it is an absolute path, otherwise ~/.config.
QString CartellaConfigurazione();
// The user's desktop folder as `xdg-user-dir DESKTOP` gives it: the
// XDG_DESKTOP_DIR line of user-dirs.dirs in the configuration folder,
// otherwise ~/Desktop.
QString CartellaDesktop();

// The path of a special folder by its name, which counts without regard to
// letter case and blanks at both ends; "" for any other name. The folder need
// not exist yet.
//   DESKTOP   the desktop folder (CartellaDesktop)
//   STARTUP   <config>/autostart, the folder of the logon entries
QString PercorsoCartellaSpeciale(const QString& nome);

// One argument of an Exec line, quoted as desktop entries (freedesktop.org)
// require: within double quotes, with " ` $ \ escaped by a backslash, "%"
// doubled, and the string escapes (\\ \n \t \r) applied on top. Always
// quoted, so that blanks and the shell's special characters reach the
// program as they are.
QString QuotaArgomentoExec(const QString& argomento);

// The arguments of an Exec value as it stands in the file, by the rules of
// desktop entries (freedesktop.org) (string escapes, then quoting, "%%" for
// "%"; other field codes are kept as they are). Nothing for a value that
// breaks them: an unknown escape, an unclosed quote, a ` or $ not escaped
// within quotes, a backslash outside quotes.
std::optional<QStringList> ArgomentiExec(const QString& valore);

// The text of a desktop entry of type Application named `nome` that starts
// `eseguibile` (a full path) without arguments, with the comment
// "Calcolatore per sensori di temperatura: termocoppie, termoresistenze e termistori" and the icon
// "velistra_tc_rtd" of the icon theme. Nothing when the name or the
// path holds a control character that a desktop entry cannot carry, or the
// path is empty.
std::optional<QString> TestoVoceDesktop(const QString& nome, const QString& eseguibile);

// The path of the program that the desktop entry in `file` starts: the first
// argument of its Exec line. "" when the file cannot be read, has no
// [Desktop Entry] group, no valid Exec, or is switched off (Hidden=true,
// X-GNOME-Autostart-enabled=false).
QString ProgrammaVoceDesktop(const QString& file);

// The running program's executable, full path.
QString EseguibileProgramma();

// <config>/autostart/<file name of the executable>.desktop
QString FileAvvioAutomatico(const QString& eseguibile = EseguibileProgramma());

// True when the logon entry of the executable can be read and names a
// program (the empty text counts as no entry).
bool AvvioAutomaticoAttivo(const QString& eseguibile = EseguibileProgramma());

// The program path that the logon entry holds, "" as above.
QString ProgrammaAvvioAutomatico(const QString& eseguibile = EseguibileProgramma());

enum class EsitoAvvioAutomatico {
    NienteDaFare, // already in the wanted state: nothing was changed
    Fatto,        // changed, and a fresh reading confirms the change
    Fallito       // the change failed or did not take effect
};

// When no entry is active: writes the entry starting `eseguibile` (the file
// replaced as a whole) and reads it back.
EsitoAvvioAutomatico InserisciAvvioAutomatico(const QString& eseguibile = EseguibileProgramma());
// When the entry is active: deletes its file and reads it back.
EsitoAvvioAutomatico RimuoviAvvioAutomatico(const QString& eseguibile = EseguibileProgramma());

// "Velistra TC-RTD.desktop" in the desktop folder, "" when there is none.
QString FileCollegamentoDesktop();

// Writes (or replaces) the shortcut that starts `eseguibile`, executable as
// desktops require for a launcher they trust, creating the desktop folder
// when it is missing. True when the shortcut is there.
bool CreaCollegamentoDesktop(const QString& eseguibile = EseguibileProgramma());
// Deletes the shortcut. True when it is no longer there (also when it never
// was).
bool EliminaCollegamentoDesktop();

// The first of gnome-calculator, kcalc, galculator, qalculate-gtk, mate-calc,
// xcalc on the PATH, full path; "" when none is there.
QString TrovaCalcolatrice();

// Starts the system calculator detached. False when none is found or it
// could not start.
bool AvviaCalcolatrice();

// True when keystrokes can be sent to other windows: an X11 session
// (XDG_SESSION_TYPE x11, or DISPLAY set without WAYLAND_DISPLAY; never
// under Wayland).
bool SessioneX11();

// Starts a new calculator and, in an X11 session with xdotool on the PATH,
// types `testo` into that process's own window once it shows and has the
// input focus (activated through the window manager, or given the focus
// where there is none); nothing is typed when that does not happen within a
// few seconds, and no other window ever receives the text. Elsewhere the
// calculator is only started. Returns at once; the typing goes on in the
// event loop. False when no calculator could be started.
bool InviaACalcolatrice(const QString& testo);

// Opens the file with the program that the desktop associates with it
// (xdg-open, detached). False when the file does not exist or xdg-open
// cannot be started.
bool ApriDocumento(const QString& file);

// "mailto:" and the address, every character but letters, digits, "-._~" and
// "@" percent-encoded, so that the address cannot add headers or recipients.
QString IndirizzoMailto(const QString& indirizzo);

// Opens a new mail to the address with the desktop's mail program
// (xdg-open, detached). False when xdg-open cannot be started.
bool ApriPosta(const QString& indirizzo);

// PRETTY_NAME of the first os-release file of the list that can be read
// (/etc/os-release, else /usr/lib/os-release); "Linux" when none can be read
// or the key is missing.
QString NomeSistemaOperativo(const QStringList& fileOsRelease = {
                                 QStringLiteral("/etc/os-release"),
                                 QStringLiteral("/usr/lib/os-release")});

} // namespace velistra::desktop
