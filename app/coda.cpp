/*
 * Runs a press at once when none is running, or else queues it; the running call drains the queue
 * in arrival order before clearing inCorso.
 */
#include "app/coda.h"

namespace velistra {

void CodaPressioni::Esegui(std::function<void()> pressione) {
    if (inCorso) {
        inAttesa.push_back(std::move(pressione));
        return;
    }
    inCorso = true;
    pressione();
    while (!inAttesa.empty()) {
        const std::function<void()> successiva = std::move(inAttesa.front());
        inAttesa.pop_front();
        successiva();
    }
    inCorso = false;
}

} // namespace velistra
