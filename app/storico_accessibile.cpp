/*
 * Exposes the history widget to screen readers as a list whose children are its lines.
 * StoricoAccessibile is the factory that builds a ListaAccessibile for a ListaStorico. That list
 * creates one RigaAccessibile per line index when it is first asked for, registers it with
 * QAccessible, keeps its id by index and deletes every registered item in its destructor. Each
 * item reads its text, rectangle and state from the list at the moment it is asked, so scrolling
 * and selection changes need no update. The Annuncia functions send events that name a line by its
 * child index.
 */
#include "app/storico_accessibile.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include "app/storico.h"

namespace velistra {

namespace {

// One line of the history.
class RigaAccessibile : public QAccessibleInterface {
  public:
    // Holds only the list and an index; the text, geometry and state are fetched from the list on
    // every call.
    RigaAccessibile(ListaStorico* lista, int riga) : lista(lista), riga(riga) {}

    int Riga() const { return riga; }

    // False once the list is gone (the QPointer turns null) or the history has been cleared below
    // this index. A cached item becomes valid again when the history grows back past its index.
    bool isValid() const override { return lista && riga < lista->Righe(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return lista ? lista->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(lista.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text tipo) const override {
        return tipo == QAccessible::Name && isValid() ? lista->Riga(riga) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The row rectangle in viewport coordinates is moved to screen coordinates, keeping its size.
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = lista->RettangoloRiga(riga);
        return {lista->viewport()->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State stato;
        if (!isValid()) {
            stato.invalid = true;
            return stato;
        }
        stato.selectable = true;
        stato.focusable = true;
        stato.selected = lista->Selezionata(riga);
        stato.focused = riga == lista->RigaCorrente() && lista->hasFocus();
        // A line scrolled out of the viewport is reported both offscreen and invisible.
        stato.offscreen = !lista->viewport()->rect().intersects(lista->RettangoloRiga(riga));
        stato.invisible = stato.offscreen;
        return stato;
    }

  private:
    QPointer<ListaStorico> lista;
    int riga;
};

// The history as a list of lines. The items are made when a screen reader
// first asks for them, and live as long as the list.
class ListaAccessibile : public QAccessibleWidget {
  public:
    explicit ListaAccessibile(ListaStorico* lista) : QAccessibleWidget(lista, QAccessible::List) {}
    ~ListaAccessibile() override {
        for (QAccessible::Id id : std::as_const(righe))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Lista()->Righe(); }
    QAccessibleInterface* child(int indice) const override {
        if (indice < 0 || indice >= childCount()) return nullptr;
        if (auto trovata = righe.constFind(indice); trovata != righe.constEnd())
            return QAccessible::accessibleInterface(*trovata);
        auto* riga = new RigaAccessibile(Lista(), indice);
        righe.insert(indice, QAccessible::registerAccessibleInterface(riga));
        return riga;
    }
    int indexOfChild(const QAccessibleInterface* figlio) const override {
        const auto* riga = dynamic_cast<const RigaAccessibile*>(figlio);
        return riga && riga->isValid() ? riga->Riga() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const ListaStorico* lista = Lista();
        const QPoint punto = lista->viewport()->mapFromGlobal(QPoint(x, y));
        if (!lista->viewport()->rect().contains(punto)) return nullptr;
        // The screen point is mapped into the viewport, and the list tells which line lies at that
        // height.
        return child(lista->RigaAllAltezza(punto.y()));
    }
    QAccessibleInterface* focusChild() const override {
        const ListaStorico* lista = Lista();
        // With no current line RigaCorrente gives -1, which child turns into null.
        return lista->hasFocus() ? child(lista->RigaCorrente()) : nullptr;
    }
    QAccessible::State state() const override {
        QAccessible::State stato = QAccessibleWidget::state();
        stato.multiSelectable = true;
        stato.extSelectable = true;
        return stato;
    }

  private:
    ListaStorico* Lista() const { return static_cast<ListaStorico*>(widget()); }

    mutable QHash<int, QAccessible::Id> righe;
};

// Sends nothing when no assistive technology is active or the list has no accessible interface.
// The event names the line as child index riga of the list.
void Annuncia(ListaStorico& lista, int riga, QAccessible::Event evento) {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(&lista);
    if (!interfaccia) return;
    QAccessibleEvent annuncio(interfaccia, evento);
    annuncio.setChild(riga);
    QAccessible::updateAccessibility(&annuncio);
}

} // namespace

QAccessibleInterface* StoricoAccessibile(const QString& classe, QObject* oggetto) {
    // Answers only for exactly the ListaStorico class name and an object that really is one; every
    // other request returns null.
    if (classe != QLatin1String(ListaStorico::staticMetaObject.className())) return nullptr;
    auto* lista = qobject_cast<ListaStorico*>(oggetto);
    return lista ? new ListaAccessibile(lista) : nullptr;
}

void AnnunciaRigaAggiunta(ListaStorico& lista, int riga) {
    // A new line is announced as created and then as added to the selection, matching Aggiungi
    // making it the selected line.
    Annuncia(lista, riga, QAccessible::ObjectCreated);
    Annuncia(lista, riga, QAccessible::SelectionAdd);
}

void AnnunciaRigaCorrente(ListaStorico& lista, int riga) {
    Annuncia(lista, riga, QAccessible::Focus);
}

} // namespace velistra
