/*
 * Turns key presses on watched controls into presses of the face's keys. While the main window is
 * enabled, the event filter records each key press and queues it on the CodaPressioni. The queued
 * work first runs Velistra_Form_KeyDown with the key code and modifier mask, then
 * Velistra_Form_KeyPress with the typed character when there is one. Both look the key up in fixed
 * tables and call the Pulsantiera hub, the same route a mouse click takes. Sensor letters also
 * depend on the current sensor mode and standard.
 */
#include "app/tastiera.h"

#include <QKeyEvent>
#include <QWidget>

#include "app/coda.h"
#include "app/modi.h"
#include "app/pressione.h"
#include "engine/catalogo.h"
#include "engine/stato.h"
#include "servizi/servizi.h"

namespace velistra {

namespace {

// Modifier mask of a key.
enum Maiuscole : int { Nessuna = 0, Shift = 1, Ctrl = 2, Alt = 4 };

// Meta and the keypad flag are left out, so Delete on the numeric keypad counts as plain Delete.
// Ctrl+Shift gives 3.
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
    TastoNum tasto;
};
// Each code and mask pair appears once, so one key press triggers at most one face key.
// Ctrl+Delete and Shift+F2 match nothing.
constexpr TastoSenzaCarattere TastiFunzione[] = {
    {Qt::Key_Delete, Nessuna, TastoNum::C},      {Qt::Key_Delete, Shift, TastoNum::Clear},
    {Qt::Key_F2, Nessuna, TastoNum::VersoGradi}, {Qt::Key_F3, Nessuna, TastoNum::VersoSegnale},
    {Qt::Key_F5, Nessuna, TastoNum::Std},        {Qt::Key_F6, Nessuna, TastoNum::Unita},
    {Qt::Key_F7, Nessuna, TastoNum::Cst},
};

// Characters for the keypad.
struct CarattereTastierino {
    char16_t carattere;
    TastoNum tasto;
};
// Comma and point both give the decimal point, so the decimal key of either keyboard layout works.
constexpr CarattereTastierino CaratteriTastierino[] = {
    {u'0', TastoNum::Zero},  {u'1', TastoNum::Uno},       {u'2', TastoNum::Due},
    {u'3', TastoNum::Tre},   {u'4', TastoNum::Quattro},   {u'5', TastoNum::Cinque},
    {u'6', TastoNum::Sei},   {u'7', TastoNum::Sette},     {u'8', TastoNum::Otto},
    {u'9', TastoNum::Nove},  {u',', TastoNum::Punto},     {u'.', TastoNum::Punto},
    {u'-', TastoNum::Segno}, {u'\b', TastoNum::Indietro},
};

// Sensor letters follow the keys the face shows.
struct LetteraSensore {
    char16_t lettera; // upper case; lower case acts alike
    ModoSensori modo;
    bool soloIpts68;
    int sensore;
};
// A letter appears at most once per sensor mode. X is Pt100 in the normal mode, Ni100 in the Ni100
// mode and Ntc in the thermistor mode.
constexpr LetteraSensore LettereSensori[] = {
    {u'B', ModoSensori::Normale, false, TcB},    {u'E', ModoSensori::Normale, false, TcE},
    {u'J', ModoSensori::Normale, false, TcJ},    {u'K', ModoSensori::Normale, false, TcK},
    {u'L', ModoSensori::Normale, true, TcL},     {u'U', ModoSensori::Normale, true, TcU},
    {u'N', ModoSensori::Normale, false, TcN},    {u'M', ModoSensori::Normale, false, TcNi},
    {u'P', ModoSensori::Normale, false, TcPl2},  {u'R', ModoSensori::Normale, false, TcR},
    {u'S', ModoSensori::Normale, false, TcS},    {u'T', ModoSensori::Normale, false, TcT},
    {u'G', ModoSensori::Normale, false, TcW},    {u'D', ModoSensori::Normale, false, TcW3},
    {u'C', ModoSensori::Normale, false, TcW5},   {u'X', ModoSensori::Normale, false, Pt100},
    {u'Y', ModoSensori::Normale, false, Pt1000}, {u'X', ModoSensori::Ni100, false, Ni100},
    {u'X', ModoSensori::Termistori, false, Ntc}, {u'Y', ModoSensori::Termistori, false, Kty},
};

// The typed character of a key, or 0: with Ctrl or Alt held a key types
// nothing the map knows.
char16_t Carattere(const QKeyEvent& tasto) {
    // Ctrl+C or Alt with a digit therefore act only through the key code table, never as
    // characters.
    if (tasto.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
    if (tasto.key() == Qt::Key_Backspace) return u'\b';
    const QString testo = tasto.text();
    // A text of more or fewer than one code unit, such as a surrogate pair or an empty text,
    // yields 0, which means no character.
    return testo.size() == 1 ? testo[0].unicode() : 0;
}

} // namespace

MappaTastiera::MappaTastiera(QWidget* finestra, CodaPressioni& coda, Pulsantiera& pulsantiera,
                             const Modi& modi)
    : QObject(finestra), finestra(finestra), coda(coda), pulsantiera(pulsantiera), modi(modi) {}

bool MappaTastiera::eventFilter(QObject* oggetto, QEvent* evento) {
    // While a secondary window is shown the main window is disabled and its
    // keys act on nothing.
    if (evento->type() == QEvent::KeyPress && finestra->isEnabled()) {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        const int codice = tasto->key();
        const int maiuscole = MascheraMaiuscole(tasto->modifiers());
        const char16_t carattere = Carattere(*tasto);
        // The values are captured by copy, so the queued work does not depend on the event object
        // when the queue reaches it.
        coda.Esegui([this, codice, maiuscole, carattere] {
            Velistra_Form_KeyDown(codice, maiuscole);
            if (carattere) Velistra_Form_KeyPress(carattere);
        });
    }
    // The base filter does not consume the key, so it still reaches the watched control.
    return QObject::eventFilter(oggetto, evento);
}

void MappaTastiera::Velistra_Form_KeyDown(int codice, int maiuscole) {
    servizi::EseguiMessaggiInSospeso();
    for (const TastoSenzaCarattere& t : TastiFunzione)
        if (t.codice == codice && t.maiuscole == maiuscole)
            pulsantiera.Velistra_Lab_Num_Click(t.tasto);
    // A key that arrives while the window is not active brings the window forward.
    if (!finestra->isActiveWindow()) finestra->activateWindow();
}

void MappaTastiera::Velistra_Form_KeyPress(char16_t carattere) {
    servizi::EseguiMessaggiInSospeso();
    for (const CarattereTastierino& c : CaratteriTastierino)
        if (c.carattere == carattere) pulsantiera.Velistra_Lab_Num_Click(c.tasto);

    const ModoSensori modo = modi.Sensori();
    // Only the Latin letters fold: "ſ" is no "s".
    const char16_t lettera =
        carattere >= u'a' && carattere <= u'z' ? char16_t(carattere - u'a' + u'A') : carattere;
    for (const LetteraSensore& l : LettereSensori) {
        if (l.lettera != lettera || l.modo != modo) continue;
        // The standard is read from the shared Calcolatore state at the moment the letter is
        // handled, so L and U do nothing under ITS-90.
        if (l.soloIpts68 && Calcolatore.Standard != StandardIpts68) continue;
        pulsantiera.Velistra_Lab_TC_Click(l.sensore);
    }
}

} // namespace velistra
