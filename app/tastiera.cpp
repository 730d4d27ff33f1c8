// Keyboard map: keys and typed characters press the keys of the face through
// the same handlers as the mouse. The window sees each key before the control
// that has the focus, which then receives it unchanged.

#include <QAction>
#include <QKeyEvent>

#include "app/servizi.h"
#include "app/velistra.h"
#include "engine/stato.h"

namespace velistra {

namespace {

// Modifier mask of a key: 1 Shift, 2 Ctrl, 4 Alt.
enum Maiuscole : int { Nessuna = 0, Shift = 1, Ctrl = 2, Alt = 4 };

int MascheraMaiuscole(Qt::KeyboardModifiers modificatori) {
    int maschera = Nessuna;
    if (modificatori & Qt::ShiftModifier) maschera |= Shift;
    if (modificatori & Qt::ControlModifier) maschera |= Ctrl;
    if (modificatori & Qt::AltModifier) maschera |= Alt;
    return maschera;
}

// Keys without a character: each acts only with exactly its modifiers.
struct TastoSenzaCarattere {
    int codice;
    int maiuscole;
    int tastoTastierino;
};
constexpr TastoSenzaCarattere TastiFunzione[] = {
    {Qt::Key_Delete, Nessuna, 13}, // "C"
    {Qt::Key_Delete, Shift, 14},   // "Clear"
    {Qt::Key_F2, Nessuna, 16},     // signal to temperature
    {Qt::Key_F3, Nessuna, 18},     // temperature to signal
    {Qt::Key_F5, Nessuna, 17},     // "STD"
    {Qt::Key_F6, Nessuna, 15},     // "°C/°F"
    {Qt::Key_F7, Nessuna, 19},     // "CST"
};

// Characters for the keypad.
struct CarattereTastierino {
    char16_t carattere;
    int tasto;
};
constexpr CarattereTastierino CaratteriTastierino[] = {
    {u'0', 0}, {u'1', 1}, {u'2', 2}, {u'3', 3},  {u'4', 4},  {u'5', 5},  {u'6', 6},
    {u'7', 7}, {u'8', 8}, {u'9', 9}, {u',', 10}, {u'.', 10}, {u'-', 11}, {u'\b', 12},
};

// Sensor letters follow the keys the face shows.
enum class Modalita { Normale, Ni100, Termistori };
struct LetteraSensore {
    char16_t lettera; // upper case; lower case acts alike
    Modalita modalita;
    bool soloIpts68;
    int sensore;
};
constexpr LetteraSensore LettereSensori[] = {
    {u'B', Modalita::Normale, false, TcB},    {u'E', Modalita::Normale, false, TcE},
    {u'J', Modalita::Normale, false, TcJ},    {u'K', Modalita::Normale, false, TcK},
    {u'L', Modalita::Normale, true, TcL},     {u'U', Modalita::Normale, true, TcU},
    {u'N', Modalita::Normale, false, TcN},    {u'M', Modalita::Normale, false, TcNi},
    {u'P', Modalita::Normale, false, TcPl2},  {u'R', Modalita::Normale, false, TcR},
    {u'S', Modalita::Normale, false, TcS},    {u'T', Modalita::Normale, false, TcT},
    {u'G', Modalita::Normale, false, TcW},    {u'D', Modalita::Normale, false, TcW3},
    {u'C', Modalita::Normale, false, TcW5},   {u'X', Modalita::Normale, false, Pt100},
    {u'Y', Modalita::Normale, false, Pt1000}, {u'X', Modalita::Ni100, false, Ni100},
    {u'X', Modalita::Termistori, false, Ntc}, {u'Y', Modalita::Termistori, false, Kty},
};

// The typed character of a key, or 0: with Ctrl or Alt held a key types
// nothing the map knows.
char16_t Carattere(const QKeyEvent& tasto) {
    if (tasto.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
    if (tasto.key() == Qt::Key_Backspace) return u'\b';
    const QString testo = tasto.text();
    return testo.size() == 1 ? testo[0].unicode() : 0;
}

} // namespace

bool Velistra::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        const int codice = tasto->key();
        const int maiuscole = MascheraMaiuscole(tasto->modifiers());
        const char16_t carattere = Carattere(*tasto);
        EseguiInOrdine([this, codice, maiuscole, carattere] {
            Velistra_Form_KeyDown(codice, maiuscole);
            if (carattere) Velistra_Form_KeyPress(carattere);
        });
    }
    return QMainWindow::eventFilter(oggetto, evento);
}

void Velistra::Velistra_Form_KeyDown(int codice, int maiuscole) {
    servizi::EseguiMessaggiInSospeso();
    for (const TastoSenzaCarattere& t : TastiFunzione)
        if (t.codice == codice && t.maiuscole == maiuscole)
            Velistra_Lab_Num_Click(t.tastoTastierino);
    activateWindow();
}

void Velistra::Velistra_Form_KeyPress(char16_t carattere) {
    servizi::EseguiMessaggiInSospeso();
    for (const CarattereTastierino& c : CaratteriTastierino)
        if (c.carattere == carattere) Velistra_Lab_Num_Click(c.tasto);

    const Modalita modalita = Azione(QStringLiteral("MenuNi100"))->isChecked() ? Modalita::Ni100
                              : Azione(QStringLiteral("MenuNTC"))->isChecked()
                                  ? Modalita::Termistori
                                  : Modalita::Normale;
    // Only the Latin letters fold: "ſ" is no "s".
    const char16_t lettera =
        carattere >= u'a' && carattere <= u'z' ? char16_t(carattere - u'a' + u'A') : carattere;
    for (const LetteraSensore& l : LettereSensori) {
        if (l.lettera != lettera || l.modalita != modalita) continue;
        if (l.soloIpts68 && Calcolatore.Standard != 0) continue;
        Velistra_Lab_TC_Click(l.sensore);
    }
}

} // namespace velistra
