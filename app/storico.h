#pragma once
// The history list and the focus sink beneath it.

#include <QStringList>
#include <QTableView>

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

class ModelloStorico;

// The history: every input and result, one line each, in a table of one
// column whose rows all have the same height, so that a new line costs the
// same to a long history as to a short one. The user selects lines as in any
// list (click, Ctrl+click, Shift+click, dragging, the arrow and page keys
// with or without Shift, Ctrl+A); Shift without Ctrl chooses only the range
// from the anchor. Every key it is given is its last stop (the window has
// seen the key before it); the right button opens the edit menu and leaves
// the selection alone.
class ListaStorico : public QTableView {
    Q_OBJECT
  public:
    ListaStorico(QWidget* faccia, CampoFuoco* campoFuoco);

    // Appends a line, makes it the only selected one and the current one,
    // and brings it into sight.
    void Aggiungi(const QString& riga);
    // The same for a line built with the user's decimal sign that must show ".".
    void AggiungiConPunti(QString riga);
    void Cancella();
    void Deseleziona();

    int Righe() const;
    const QString& Riga(int indice) const;
    // The selected lines, top to bottom.
    QStringList RigheSelezionate() const;
    // The line with the focus frame, -1 for none.
    int RigaCorrente() const;
    // Where a line lies in the viewport, as wide as the viewport (outside it
    // when scrolled away).
    QRect RettangoloRiga(int riga) const;

    // The menu a right click opens.
    void ImpostaMenuContestuale(QMenu* menu) { menuContestuale = menu; }

    void keyboardSearch(const QString& testo) override;

  protected:
    QModelIndex moveCursor(CursorAction azione, Qt::KeyboardModifiers tasti) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& indice,
                                                         const QEvent* evento) const override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

  private:
    // The column is as wide as the widest line, at least as wide as the view.
    void AdattaColonna();
    void MisuraRighe();
    void MostraUltimaSeCorrente();
    // A press of the left button in progress ends: the rest of it (moves,
    // release) chooses nothing.
    void ChiudiPressione();

    ModelloStorico* modello;
    CampoFuoco* campoFuoco;
    QMenu* menuContestuale = nullptr;
    int larghezzaRighe = 0; // the widest line so far, in pixels, margins included
    bool premuto = false;   // the left button went down on the list and is held
    bool pressioneChiusa = false;
};

} // namespace velistra
