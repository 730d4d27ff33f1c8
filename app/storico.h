#pragma once
// The history list and the focus sink beneath it.

#include <QAbstractListModel>
#include <QTableView>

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

// The lines of the history, one row each.
class RigheStorico : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;

    void Aggiungi(const QString& riga);
    void Svuota();
    const QString& Riga(int indice) const { return righe[static_cast<std::size_t>(indice)]; }

  private:
    std::vector<QString> righe;
};

// The history: every input and result, one line each, in rows of one
// height, so that a line costs the same to add to a long history as to a
// short one. Every key it is given is its last stop (the window has seen
// the key before it); the right button opens the edit menu and leaves the
// selection alone.
class ListaStorico : public QTableView {
    Q_OBJECT
  public:
    ListaStorico(QWidget* faccia, CampoFuoco* campoFuoco);

    // Appends a line and makes it the only selected one.
    void Aggiungi(const QString& riga);
    // The same for a line built with the user's decimal sign that must show ".".
    void AggiungiConPunti(QString riga);
    void Cancella();
    void Deseleziona();

    int Righe() const { return modello.rowCount(); }
    const QString& Riga(int indice) const { return modello.Riga(indice); }
    // The selected lines, top to bottom.
    QStringList RigheSelezionate() const;
    // The line with the focus frame, -1 for none.
    int RigaCorrente() const { return currentIndex().row(); }

    // The menu a right click opens.
    void ImpostaMenuContestuale(QMenu* menu) { menuContestuale = menu; }

  protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

  private:
    void AdattaColonna();

    RigheStorico modello;
    CampoFuoco* campoFuoco;
    QMenu* menuContestuale = nullptr;
    int larghezzaRighe = 0; // the widest line so far, in pixels
};

} // namespace velistra
