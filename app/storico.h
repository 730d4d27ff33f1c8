#pragma once
// The history list and the focus sink beneath it.

#include <QAbstractScrollArea>
#include <QHash>
#include <QStaticText>
#include <QStringList>

#include <vector>

class QMenu;

namespace velistra {

// Takes the keyboard focus after every change of the history, so that typed
// keys reach no visible control; it lies beneath the list.
class CampoFuoco : public QWidget {
    Q_OBJECT
  public:
    explicit CampoFuoco(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
};

// The history: every input and result, one line each, in rows of one
// height. Adding a line costs the same to a long history as to a short one:
// the list scrolls what it already shows and paints only the rows that
// changed. The user selects lines as in any list (click, Ctrl+click,
// Shift+click, dragging, the arrow and page keys with or without Shift,
// Ctrl+A). Every key it is given is its last stop (the window has seen the
// key before it); the right button opens the edit menu and leaves the
// selection alone.
class ListaStorico : public QAbstractScrollArea {
    Q_OBJECT
  public:
    ListaStorico(QWidget* faccia, CampoFuoco* campoFuoco);

    // Appends a line and makes it the only selected one.
    void Aggiungi(const QString& riga);
    // The same for a line built with the user's decimal sign that must show ".".
    void AggiungiConPunti(QString riga);
    void Cancella();
    void Deseleziona();

    int Righe() const { return static_cast<int>(righe.size()); }
    const QString& Riga(int indice) const { return righe[static_cast<std::size_t>(indice)]; }
    // The selected lines, top to bottom.
    QStringList RigheSelezionate() const;
    bool Selezionata(int riga) const;
    // The line with the focus frame, -1 for none.
    int RigaCorrente() const { return corrente; }
    // Where a line lies in the viewport (outside it when scrolled away).
    QRect RettangoloRiga(int riga) const;
    // The line at a height of the viewport, beyond the ends when outside them.
    int RigaAllAltezza(int y) const;

    // The menu a right click opens.
    void ImpostaMenuContestuale(QMenu* menu) { menuContestuale = menu; }

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    int PrimaVisibile() const;
    // Lines that fit whole in the viewport, at least one.
    int RigheIntere() const;
    void AggiornaBarre();
    void TogliBarre();
    // A line laid out for painting, kept while the line is near the view.
    const QStaticText& TestoPronto(int riga) const;
    void PotaTestiPronti() const;
    void MostraRiga(int riga);
    // Repaints lines da..a where they are in sight.
    void RidisegnaRighe(int da, int a);

    void SvuotaScelta();
    void Scegli(int riga, bool scelta);
    void SceglieSolo(int riga);
    void SceglieIntervallo(int da, int a, bool aggiungendo);
    void CambiaCorrente(int riga);

    std::vector<QString> righe;
    // The selection: one flag a line; only lines primaScelta..ultimaScelta
    // can be set, so that clearing costs no more than what was chosen.
    std::vector<bool> scelte;
    int primaScelta = 0;
    int ultimaScelta = -1;
    int corrente = -1;
    int ancora = -1; // where Shift starts a range
    bool trascinando = false;
    int altezzaRiga = 1;    // set from the font
    int larghezzaRighe = 0; // the widest line so far, in pixels, margins included
    // Laying a line out is the dearest part of painting it: the lines in or
    // near the view keep theirs.
    mutable QHash<int, QStaticText> testiPronti;
    CampoFuoco* campoFuoco;
    QMenu* menuContestuale = nullptr;
};

} // namespace velistra
