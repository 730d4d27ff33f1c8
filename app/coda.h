#pragma once
// Runs what the user's keys, clicks and commands do, one after the other.

#include <deque>
#include <functional>

namespace velistra {

// A press lets waiting window events run; a key or click that arrives
// meanwhile waits until the press has finished, so that presses act in the
// order the user gave them.
class CodaPressioni {
  public:
    void Esegui(std::function<void()> pressione);

  private:
    bool inCorso = false;
    std::deque<std::function<void()>> inAttesa;
};

} // namespace velistra
