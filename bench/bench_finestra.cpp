// Speed of the calculator window, offscreen: start-up to the first complete
// frame, one history line added to a short or a long history, and single
// key presses (by the hub, and typed through the keyboard map). Every timed step ends by letting
// the waiting events run, so that the layout and repaint it causes are part of the figure. The
// counter "ridisegni" is the number of widget paints per timed step.
//
// The window is driven only through its public members; the history list is
// reached by its object name only outside the timed
// steps: to fill it before a run and to take back the line a step added.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPixmap>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>

#include "app/storico.h"
#include "app/velistra.h"
#include "engine/impostazioni.h"
#include "engine/limiti.h"
#include "engine/numeri.h"

namespace {

using velistra::TastoNum;
using velistra::Velistra;

// Counts the paints of every widget while a timed step runs.
class ContaRidisegni : public QObject {
  public:
    bool attivo = false;
    long long conteggio = 0;

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (attivo && evento->type() == QEvent::Paint) ++conteggio;
        return QObject::eventFilter(oggetto, evento);
    }
};

ContaRidisegni* ridisegni = nullptr;

void IniziaConteggio() {
    ridisegni->conteggio = 0;
    ridisegni->attivo = true;
}

void ChiudiConteggio(benchmark::State& stato) {
    ridisegni->attivo = false;
    stato.counters["ridisegni"] =
        benchmark::Counter(double(ridisegni->conteggio), benchmark::Counter::kAvgIterations);
}

void EventiInSospeso() {
    QCoreApplication::processEvents();
}

// The engine talks to the window built last, so one window at a time is
// alive: the one the step benchmarks share, built on first use.
std::unique_ptr<Velistra> condivisa;

Velistra& Condivisa() {
    if (!condivisa) {
        velistra::AzzeraLimiti();
        condivisa = std::make_unique<Velistra>();
        condivisa->show();
        (void)condivisa->grab();
        EventiInSospeso();
    }
    return *condivisa;
}

int RigheStorico(Velistra& finestra) {
    return finestra.findChild<velistra::ListaStorico*>(QStringLiteral("Lst_Storico"))->Righe();
}

std::string Riga(int i) {
    return "Riga di prova " + std::to_string(i) + " [mV] = 1.234 [°C]";
}

// Brings the history to exactly `righe` lines, starting it afresh when it is
// longer.
void PreparaStorico(Velistra& finestra, int righe) {
    if (RigheStorico(finestra) > righe) finestra.CancellaStorico();
    for (int i = RigheStorico(finestra); i < righe; ++i) {
        finestra.AggiungiStorico(Riga(i));
        if (i % 1000 == 0) EventiInSospeso();
    }
    EventiInSospeso();
}

// The lines that steps add stay; once they are many, the history is brought
// back to its length, so that every step meets a history of about the same
// length.
void RiportaStorico(Velistra& finestra, int righe) {
    if (RigheStorico(finestra) > righe + 1000) PreparaStorico(finestra, righe);
}

void Premi(Velistra& finestra, TastoNum tasto) {
    finestra.Velistra_Lab_Num_Click(tasto);
    EventiInSospeso();
}

// Construction, first show and the paint of the whole window, destruction.
void BM_AvvioFinestra(benchmark::State& stato) {
    condivisa.reset();
    EventiInSospeso();
    long long ridisegniTotali = 0;
    for (auto _ : stato) {
        velistra::AzzeraLimiti();
        IniziaConteggio();
        auto finestra = std::make_unique<Velistra>();
        finestra->show();
        QPixmap immagine = finestra->grab();
        benchmark::DoNotOptimize(immagine);
        finestra.reset();
        ridisegniTotali += ridisegni->conteggio;
        ridisegni->attivo = false;
        stato.PauseTiming();
        EventiInSospeso();
        stato.ResumeTiming();
    }
    ridisegni->conteggio = ridisegniTotali;
    ChiudiConteggio(stato);
}
BENCHMARK(BM_AvvioFinestra)->Unit(benchmark::kMillisecond);

// One line added to a history of stato.range(0) lines.
void BM_AggiungiStorico(benchmark::State& stato) {
    const int righe = int(stato.range(0));
    Velistra& finestra = Condivisa();
    PreparaStorico(finestra, righe);
    const std::string riga = "100.0 [°C] = 4.096 [mV]";
    long long ridisegniTotali = 0;
    for (auto _ : stato) {
        IniziaConteggio();
        finestra.AggiungiStorico(riga);
        EventiInSospeso();
        ridisegniTotali += ridisegni->conteggio;
        ridisegni->attivo = false;
        stato.PauseTiming();
        RiportaStorico(finestra, righe);
        stato.ResumeTiming();
    }
    ridisegni->conteggio = ridisegniTotali;
    ChiudiConteggio(stato);
}
BENCHMARK(BM_AggiungiStorico)->Arg(10)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Times `digita` typing one digit, over and over; the display is cleared
// (untimed) every eight digits so the number stays short.
void CifreRipetute(benchmark::State& stato, Velistra& finestra,
                   const std::function<void()>& digita) {
    Premi(finestra, TastoNum::C);
    int cifre = 0;
    long long ridisegniTotali = 0;
    for (auto _ : stato) {
        if (cifre == 8) {
            stato.PauseTiming();
            Premi(finestra, TastoNum::C);
            cifre = 0;
            stato.ResumeTiming();
        }
        IniziaConteggio();
        digita();
        ++cifre;
        ridisegniTotali += ridisegni->conteggio;
        ridisegni->attivo = false;
    }
    ridisegni->conteggio = ridisegniTotali;
}

// One press of digit key 5 over a history of stato.range(0) lines.
void BM_TastoCifra(benchmark::State& stato) {
    Velistra& finestra = Condivisa();
    PreparaStorico(finestra, int(stato.range(0)));
    CifreRipetute(stato, finestra, [&finestra] { Premi(finestra, TastoNum::Cinque); });
    ChiudiConteggio(stato);
}
BENCHMARK(BM_TastoCifra)->Arg(0)->Arg(100000)->Unit(benchmark::kMicrosecond);

// One press of the °C to mV key with type K and "100" in the display, over a
// history of stato.range(0) lines.
void BM_TastoConversione(benchmark::State& stato) {
    const int righe = int(stato.range(0));
    Velistra& finestra = Condivisa();
    PreparaStorico(finestra, righe);
    long long ridisegniTotali = 0;
    for (auto _ : stato) {
        stato.PauseTiming();
        RiportaStorico(finestra, righe);
        for (TastoNum tasto : {TastoNum::C, TastoNum::Uno, TastoNum::Zero, TastoNum::Zero})
            Premi(finestra, tasto);
        stato.ResumeTiming();
        IniziaConteggio();
        Premi(finestra, TastoNum::VersoSegnale);
        ridisegniTotali += ridisegni->conteggio;
        ridisegni->attivo = false;
    }
    if (finestra.TestoDisplay() == "Errore") stato.SkipWithError("conversion failed");
    ridisegni->conteggio = ridisegniTotali;
    ChiudiConteggio(stato);
}
BENCHMARK(BM_TastoConversione)->Arg(0)->Arg(300)->Arg(100000)->Unit(benchmark::kMicrosecond);

// One digit typed on the keyboard, through the keyboard map: the press and
// the release of key 5 sent to the control that has the focus of the active
// window.
void BM_TastoDaTastiera(benchmark::State& stato) {
    Velistra& finestra = Condivisa();
    PreparaStorico(finestra, 0);
    finestra.activateWindow();
    EventiInSospeso();
    CifreRipetute(stato, finestra, [&finestra] {
        QWidget* fuoco = QApplication::focusWidget();
        if (!fuoco) fuoco = &finestra;
        QKeyEvent premuto(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QKeyEvent rilasciato(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QApplication::sendEvent(fuoco, &premuto);
        QApplication::sendEvent(fuoco, &rilasciato);
        EventiInSospeso();
    });
    if (finestra.TestoDisplay().empty() || finestra.TestoDisplay().back() != '5')
        stato.SkipWithError("the key did not reach the display");
    ChiudiConteggio(stato);
}
BENCHMARK(BM_TastoDaTastiera)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QApplication applicazione(argc, argv);
    // The settings file lives in a temporary folder, never beside the
    // executable.
    QTemporaryDir cartella;
    if (!cartella.isValid()) return 1;
    velistra::ImpostaPercorsoIni(cartella.path().toStdString());
    velistra::ImpostaSeparatori(".", ",");

    ContaRidisegni conta;
    ridisegni = &conta;
    applicazione.installEventFilter(&conta);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    condivisa.reset();
    applicazione.removeEventFilter(&conta);
    velistra::ImpostaPercorsoIni("");
    return 0;
}
