#pragma once
// How screen readers see the history: a list whose items are its lines.

class QAccessibleInterface;
class QObject;
class QString;

namespace velistra {

class ListaStorico;

// The accessible list of a history widget; nothing for other objects. The
// history installs it once as an accessibility factory.
QAccessibleInterface* StoricoAccessibile(const QString& classe, QObject* oggetto);

// Tell a listening screen reader that a line was added and chosen, or that
// the focus frame moved to a line; nothing when none listens.
void AnnunciaRigaAggiunta(ListaStorico& lista, int riga);
void AnnunciaRigaCorrente(ListaStorico& lista, int riga);

} // namespace velistra
