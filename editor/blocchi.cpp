// Loading a sensor's coefficient blocks from the settings file into the boxes
// and check boxes of the editor, and writing them back.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cctype>
#include <vector>

#include "editor/casella.h"
#include "editor/equazione.h"
#include "editor/frm_custom.h"
#include "engine/cst.h"
#include "engine/impostazioni.h"
#include "engine/numeri.h"
#include "servizi/servizi.h"

namespace velistra {

namespace {

enum class Termistore { Nessuno, Ntc, Kty };

// Which blocks of boxes a sensor has.
struct Blocchi {
    std::array<int, MassimoSerie> serie{}; // boxes of series 1, 2, 3 (0: absent)
    bool terminaleK = false;               // "K00", "K01"
    bool platino = false;                  // "R0", "A", "B", "C"
    Termistore termistore = Termistore::Nessuno;
    bool personalizzabile = false;
};

// First box and key letter of each series, and its check box key.
constexpr std::array<int, MassimoSerie> PrimaCasella{0, 16, 29};
constexpr std::array<char, MassimoSerie> LetteraSerie{'A', 'B', 'C'};
constexpr std::array<const char*, MassimoSerie> ChiaveSerie{"Serie_1", "Serie_2", "Serie_3"};
constexpr int CaselleK = 27;
constexpr int CasellePlatino = 34;
// Series 2 of type J: the editor shows six of the nine coefficients.
constexpr int SerieBMostrataJ = 6;

// Keys of boxes 34 to 41.
constexpr std::array<const char*, 8> ChiaviParametri{"R0", "A", "B", "C", "R0", "B", "a", "b"};

std::string Maiuscolo(std::string_view testo) {
    std::string s(Rifila(testo));
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// The blocks of the sensor with this code, compared in capitals without the
// blanks at either end; an unknown code (TC L, TC U, Ni100) has none.
Blocchi BlocchiDi(const std::string& codice) {
    const std::string cercato = Maiuscolo(codice);
    const auto stesso = [&cercato](int sensore) {
        return Maiuscolo(Catalogo[sensore].codice) == cercato;
    };
    Blocchi b;
    for (const FormatoTc& formato : FormatiTc) {
        if (!stesso(formato.sensore)) continue;
        b.serie = formato.lunghezze;
        if (formato.sensore == TcJ) b.serie[1] = SerieBMostrataJ;
        b.terminaleK = formato.sensore == TcK;
        b.personalizzabile = true;
        return b;
    }
    b.platino = stesso(Pt100) || stesso(Pt1000);
    b.termistore = stesso(Ntc) ? Termistore::Ntc : stesso(Kty) ? Termistore::Kty : b.termistore;
    b.personalizzabile = b.platino || b.termistore != Termistore::Nessuno;
    return b;
}

QString Leggi(const std::string& sezione, const std::string& chiave, const char* predefinito) {
    return QString::fromStdString(LeggiIni(sezione, chiave, predefinito));
}

} // namespace

void Frm_Custom::ImpostaCasella(int indice, bool inUso, const QString& testo) {
    Lab_A[indice]->setEnabled(inUso);
    CasellaCoefficiente* casella = Txt_A[indice];
    casella->setEnabled(inUso);
    // In use: the background of a text field; out of use: that of a button.
    const QColor sfondo =
        QApplication::palette(casella).color(inUso ? QPalette::Base : QPalette::Button);
    QPalette tavolozza = casella->palette();
    tavolozza.setColor(QPalette::Base, sfondo);
    casella->setPalette(tavolozza);
    casella->setText(testo);
}

void Frm_Custom::ImpostaSerie(QCheckBox* casella, bool inUso, const std::string& codice,
                              const char* chiave) {
    casella->setEnabled(inUso);
    casella->setChecked(inUso && InterruttoreAcceso(LeggiIni(codice, chiave, "NO")));
}

void Frm_Custom::CaricaCoefficienti(const std::string& codice) {
    Cmd_Funzione->hide();
    NascondiEquazione();
    for (int i = 0; i < NumeroCaselle; ++i)
        ImpostaCasella(i, false);

    const Blocchi blocchi = BlocchiDi(codice);
    if (blocchi.termistore != Termistore::Nessuno) Cmd_Funzione->show();

    const std::array<QCheckBox*, MassimoSerie> spunte{Chk_SerieA, Chk_SerieB, Chk_SerieC};
    for (int s = 0; s < MassimoSerie; ++s) {
        for (int i = 0; i < blocchi.serie[s]; ++i)
            ImpostaCasella(PrimaCasella[s] + i, true,
                           Leggi(codice, ChiaveCoefficiente(LetteraSerie[s], i), "0"));
        if (s == 1 && blocchi.terminaleK)
            for (int i = 0; i < 2; ++i)
                ImpostaCasella(CaselleK + i, true, Leggi(codice, ChiaveCoefficiente('K', i), "0"));
        ImpostaSerie(spunte[s], blocchi.serie[s] > 0, codice, ChiaveSerie[s]);
    }

    const auto parametro = [&](int casella) {
        ImpostaCasella(casella, true,
                       Leggi(codice, ChiaviParametri[casella - CasellePlatino], "0"));
    };
    if (blocchi.platino)
        for (int i = 0; i < 4; ++i)
            parametro(CasellePlatino + i);
    if (blocchi.termistore == Termistore::Ntc)
        for (int casella : {38, 39})
            parametro(casella);
    if (blocchi.termistore == Termistore::Kty)
        for (int casella : {38, 40, 41})
            parametro(casella);

    // A thermistor always uses its stored parameters: its switch shows on
    // and cannot be changed.
    if (blocchi.termistore != Termistore::Nessuno) {
        Chk_UsaSensore->setEnabled(false);
        Chk_UsaSensore->setChecked(true);
    } else {
        ImpostaSerie(Chk_UsaSensore, blocchi.personalizzabile, codice, "CST");
    }

    nomeSensore = servizi::RifilaSpazi(Leggi(codice, "Nome", ""));
}

bool Frm_Custom::SalvaCoefficienti(const std::string& codice) {
    // The whole block goes to the file in one replacement: it holds the old
    // set or the new one, never part of each.
    std::vector<VoceIni> voci;
    const auto scrivi = [&voci](const std::string& chiave, const QString& valore) {
        voci.push_back({chiave, valore.toStdString()});
    };
    const auto scriviCasella = [&](int casella, const std::string& chiave) {
        if (Txt_A[casella]->isEnabledTo(this)) scrivi(chiave, Txt_A[casella]->text());
    };
    const auto scriviSpunta = [&](const QCheckBox* spunta, const std::string& chiave) {
        if (spunta->isEnabledTo(this))
            scrivi(chiave, spunta->isChecked() ? QStringLiteral("SI") : QStringLiteral("NO"));
    };
    // The number of boxes each series may have, whatever the sensor.
    constexpr std::array<int, MassimoSerie> caselleSerie{16, 11, 5};
    const std::array<const QCheckBox*, MassimoSerie> spunte{Chk_SerieA, Chk_SerieB, Chk_SerieC};

    for (int s = 0; s < MassimoSerie; ++s) {
        for (int i = 0; i < caselleSerie[s]; ++i)
            scriviCasella(PrimaCasella[s] + i, ChiaveCoefficiente(LetteraSerie[s], i));
        if (s == 1)
            for (int i = 0; i < 2; ++i)
                scriviCasella(CaselleK + i, ChiaveCoefficiente('K', i));
        scriviSpunta(spunte[s], ChiaveSerie[s]);
    }
    for (int i = 0; i < static_cast<int>(ChiaviParametri.size()); ++i)
        scriviCasella(CasellePlatino + i, ChiaviParametri[i]);
    scriviSpunta(Chk_UsaSensore, "CST");
    scrivi("Nome", nomeSensore);
    return ScriviIni(codice, voci) != 0;
}

} // namespace velistra
