/*
 * Builds the face's sensor keys and keypad keys as labels, and keeps track of how they look as the
 * pointer moves. FilaTasti holds each group's labels by index, with their rest and highlight
 * colours. It also remembers the index highlighted last, so a new highlight first restores the old
 * one. VistaTasti creates the hit areas, the keys and their event watchers. Every pointer event
 * and every click is handed to CodaPressioni, and it acts only when its turn comes: it changes a
 * highlight, or calls the handler set by SuClicSensore or SuClicTastierino if the key is still
 * enabled and shown.
 */
#include "app/vista_tasti.h"

#include <QEvent>

#include <algorithm>
#include <utility>

#include "app/coda.h"
#include "app/comandi.h"
#include "app/disegni.h"
#include "app/etichetta.h"
#include "app/testi.h"
#include "servizi/servizi.h"

namespace velistra {

// Each group's caption colour at rest; a value outside the enum falls through to an invalid
// QColor.
QColor ColoreNormale(GruppoTasti gruppo) {
    switch (gruppo) {
    case GruppoTasti::Sensori:
        return QColor(128, 64, 0);
    case GruppoTasti::Numeri:
        return QColor(0, 0, 64);
    case GruppoTasti::Funzioni:
        return QColor(192, 0, 0);
    }
    return {};
}

QColor ColoreEvidenziato(GruppoTasti gruppo) {
    switch (gruppo) {
    case GruppoTasti::Sensori:
        return QColor(255, 128, 0);
    case GruppoTasti::Numeri:
        return QColor(128, 128, 255);
    case GruppoTasti::Funzioni:
        return QColor(255, 128, 128);
    }
    return {};
}

namespace {

// Runs an action when one of the given events reaches an enabled widget.
class Osservatore : public QObject {
  public:
    // Parented to the watched widget, so it is destroyed with that widget; installed as its event
    // filter, it sees every event the widget receives.
    Osservatore(QWidget* controllo, std::vector<QEvent::Type> tipi, std::function<void()> azione)
        : QObject(controllo), controllo(controllo), tipi(std::move(tipi)),
          azione(std::move(azione)) {
        controllo->installEventFilter(this);
    }

  protected:
    // The action runs on a listed event type only while the widget is enabled, so a disabled key
    // neither takes nor ends a highlight. The event is never swallowed, because the base filter
    // returns false and the widget still gets it.
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (oggetto == controllo && controllo->isEnabled() &&
            std::find(tipi.begin(), tipi.end(), evento->type()) != tipi.end())
            azione();
        return QObject::eventFilter(oggetto, evento);
    }

  private:
    QWidget* controllo;
    std::vector<QEvent::Type> tipi;
    std::function<void()> azione;
};

// The pointer over a widget: it moves on it or enters it.
void SulPassaggio(QWidget* controllo, std::function<void()> azione) {
    // Without mouse tracking, Qt delivers MouseMove only while a button is held, so hovering would
    // react only on Enter.
    controllo->setMouseTracking(true);
    new Osservatore(controllo, {QEvent::Enter, QEvent::MouseMove}, std::move(azione));
}

// An invisible area beneath a group of keys; it receives the pointer only
// where no key covers it.
QWidget* CreaAreaNulla(QWidget* faccia, const QString& nome, const RettangoloTwip& posizione) {
    auto* area = new QWidget(faccia);
    area->setObjectName(nome);
    area->setGeometry(posizione.InPixel());
    return area;
}

Etichetta* CreaTasto(QWidget* faccia, const QString& nome, std::string_view didascalia,
                     std::string_view suggerimento, const RettangoloTwip& posizione) {
    auto* tasto = new Etichetta(faccia);
    tasto->setObjectName(nome);
    tasto->setText(Testo(didascalia));
    tasto->setToolTip(Testo(suggerimento));
    tasto->setAlignment(Qt::AlignCenter);
    tasto->setFont(CarattereFaccia(9.75));
    tasto->setGeometry(posizione.InPixel());
    return tasto;
}

} // namespace

void FilaTasti::Aggiungi(Etichetta* tasto, const QColor& normale, const QColor& evidenziato) {
    tasti.push_back({tasto, normale, evidenziato});
}

QString FilaTasti::Didascalia(int indice) const {
    return Tasto(indice)->text();
}

void FilaTasti::ImpostaDidascalia(int indice, const QString& testo, const QString& suggerimento) {
    Etichetta* tasto = Tasto(indice);
    tasto->setText(testo);
    tasto->setToolTip(suggerimento);
}

void FilaTasti::Mostra(int indice, bool visibile) {
    Tasto(indice)->setVisible(visibile);
}

void FilaTasti::Abilita(int indice, bool abilitato) {
    Tasto(indice)->setEnabled(abilitato);
}

bool FilaTasti::Disponibile(int indice) const {
    const Etichetta* tasto = Tasto(indice);
    return tasto->isEnabled() && !tasto->isHidden();
}

void FilaTasti::ColoraNormali() {
    for (const Voce& voce : tasti)
        voce.tasto->ImpostaColoreTesto(voce.normale);
}

// A change of colour or of underline alone is enough to restyle; the bold flag and the rest of the
// font are kept, because the current font is copied.
void FilaTasti::Stile(int indice, const QColor& colore, bool sottolineato) {
    Etichetta* tasto = Tasto(indice);
    if (tasto->palette().color(QPalette::Active, QPalette::WindowText) != colore)
        tasto->ImpostaColoreTesto(colore);
    if (tasto->font().underline() != sottolineato) {
        QFont carattere = tasto->font();
        carattere.setUnderline(sottolineato);
        tasto->setFont(carattere);
    }
}

// Example: with key 3 highlighted, Evidenzia(5, false) gives key 3 its rest colour without
// underline, then key 5 its highlight colour, and evidenziato becomes 5. Evidenzia(5, true)
// afterwards skips the restore and only adds the underline. An index out of range changes nothing.
void FilaTasti::Evidenzia(int indice, bool sottolineato) {
    if (indice < 0 || indice >= Quanti()) return;
    if (indice != evidenziato) Ripristina();
    Stile(indice, tasti[static_cast<std::size_t>(indice)].evidenziato, sottolineato);
    evidenziato = indice;
}

void FilaTasti::Ripristina() {
    // evidenziato starts at 0, so before any highlight this targets key 0. The index is never
    // cleared, so repeated calls find nothing left for Stile to change.
    if (evidenziato < 0 || evidenziato >= Quanti()) return;
    Stile(evidenziato, tasti[static_cast<std::size_t>(evidenziato)].normale, false);
}

void FilaTasti::ImpostaGrassetto(bool grassetto) {
    for (const Voce& voce : tasti) {
        // Copying the current font keeps an underline left by a highlight when the weight changes.
        QFont carattere = voce.tasto->font();
        carattere.setBold(grassetto);
        voce.tasto->setFont(carattere);
    }
}

VistaTasti::VistaTasti(QWidget* faccia, CodaPressioni& coda, Collegamenti& comandi) {
    // The menu items toggle from the stored flags, not from the actions' tick; each setter then
    // sets the tick to match.
    MenuGrassetto =
        comandi.Collega(&AzioniMenu::MenuGrassetto, [this] { ImpostaGrassetto(!grassetto); });
    MenuSottolinea = comandi.Collega(&AzioniMenu::MenuSottolinea,
                                     [this] { ImpostaSottolinea(!SottolineaPassaggio); });
    // The hit areas come first, so that the keys lie over them.
    SulPassaggio(CreaAreaNulla(faccia, QStringLiteral("Img_TC_Null"), AreaSensori),
                 [this, &coda] { coda.Esegui([this] { Velistra_Img_TC_Null_MouseMove(); }); });
    SulPassaggio(CreaAreaNulla(faccia, QStringLiteral("Img_Num_Null"), AreaTastierino),
                 [this, &coda] { coda.Esegui([this] { Velistra_Img_Num_Null_MouseMove(); }); });
    // Leaving the window leaves every key.
    new Osservatore(faccia->window(), {QEvent::Leave}, [this, &coda] {
        coda.Esegui([this] {
            sensori.Ripristina();
            tastierino.Ripristina();
        });
    });

    for (int i = 0; i < NumeroSensori; ++i) {
        Etichetta* tasto = CreaTasto(faccia, QStringLiteral("Lab_TC_%1").arg(i),
                                     Catalogo[static_cast<std::size_t>(i)].didascalia,
                                     Catalogo[static_cast<std::size_t>(i)].suggerimento,
                                     PosizioniSensori[static_cast<std::size_t>(i)]);
        sensori.Aggiungi(tasto, ColoreNormale(GruppoTasti::Sensori),
                         ColoreEvidenziato(GruppoTasti::Sensori));
        SulPassaggio(
            tasto, [this, &coda, i] { coda.Esegui([this, i] { Velistra_Lab_TC_MouseMove(i); }); });
        QObject::connect(tasto, &Etichetta::cliccata, tasto, [this, &coda, i] {
            // The availability test runs in the queued step, not at the click. A key hidden or
            // disabled while the press waited is skipped, and so is a click that comes before a
            // handler is set.
            coda.Esegui([this, i] {
                if (sensori.Disponibile(i) && clicSensore) clicSensore(i);
            });
        });
    }
    for (const auto& [speciale, cella] :
         {std::pair{Ni100, Pt100}, std::pair{Ntc, Pt100}, std::pair{Kty, Pt1000}}) {
        // Uses the position of the cell's key, already placed by the loop above, so this loop must
        // come after it.
        sensori.Tasto(speciale)->move(sensori.Tasto(cella)->pos());
        sensori.Mostra(speciale, false);
    }
    for (int i = 0; i < NumeroTastiTastierino; ++i) {
        const DescrizioneTasto& disegno = DisegnoTastierino[static_cast<std::size_t>(i)];
        // The same index names the label Lab_Num_i, picks its colours from the key's group, and is
        // turned by TastoDi into the key the handler expects.
        Etichetta* tasto = CreaTasto(faccia, QStringLiteral("Lab_Num_%1").arg(i),
                                     disegno.didascalia, disegno.suggerimento, disegno.posizione);
        tastierino.Aggiungi(tasto, ColoreNormale(disegno.gruppo),
                            ColoreEvidenziato(disegno.gruppo));
        SulPassaggio(
            tasto, [this, &coda, i] { coda.Esegui([this, i] { Velistra_Lab_Num_MouseMove(i); }); });
        QObject::connect(tasto, &Etichetta::cliccata, tasto, [this, &coda, i] {
            coda.Esegui([this, i] {
                if (tastierino.Disponibile(i) && clicTastierino) clicTastierino(TastoDi(i));
            });
        });
    }
}

// Waiting clicks and keys act before the highlight changes.
void VistaTasti::Velistra_Lab_TC_MouseMove(int indice) {
    servizi::EseguiMessaggiInSospeso();
    // SottolineaPassaggio is read at each highlight, so a change of the option takes effect with
    // the next key the pointer reaches.
    sensori.Evidenzia(indice, SottolineaPassaggio);
}

void VistaTasti::Velistra_Img_TC_Null_MouseMove() {
    servizi::EseguiMessaggiInSospeso();
    sensori.Ripristina();
}

void VistaTasti::Velistra_Lab_Num_MouseMove(int indice) {
    servizi::EseguiMessaggiInSospeso();
    tastierino.Evidenzia(indice, SottolineaPassaggio);
}

void VistaTasti::Velistra_Img_Num_Null_MouseMove() {
    servizi::EseguiMessaggiInSospeso();
    tastierino.Ripristina();
}

void VistaTasti::ColoraNormali() {
    sensori.ColoraNormali();
    tastierino.ColoraNormali();
}

void VistaTasti::ImpostaGrassetto(bool attivo) {
    grassetto = attivo;
    MenuGrassetto->setChecked(attivo);
    sensori.ImpostaGrassetto(attivo);
    tastierino.ImpostaGrassetto(attivo);
}

void VistaTasti::ImpostaSottolinea(bool attivo) {
    SottolineaPassaggio = attivo;
    MenuSottolinea->setChecked(attivo);
}

} // namespace velistra
