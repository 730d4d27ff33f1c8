// Turns the user manual, written in Markdown, into the PDF that "Guida in
// linea" opens: A4 pages with margins, styled headings and tables, the
// screenshots embedded, a table of contents and numbered pages.
//
//   genera_manuale <manual.md> <output.pdf>
//
// Pictures are named in the Markdown relative to the manual's folder; a
// picture that cannot be read fails the run, so that the build never ships a
// manual with holes in it.

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int Risoluzione = 300; // dots per inch of the PDF's coordinates
constexpr double MillimetriPerPollice = 25.4;
// How far inside a page's edges a line must reach to be drawn on that page,
// in dots: far less than any line, far more than the layout's rounding.
constexpr double MarginePagina = 0.5;
const QString Titolo = QStringLiteral("Velistra TC/RTD — Manuale d'uso");
const QColor ColoreTitoli(0, 51, 102);
const QColor ColoreBordi(150, 150, 150);
const QColor SfondoIntestazione(225, 232, 240);

double Punti(double millimetri) {
    return millimetri / MillimetriPerPollice * Risoluzione;
}

// Borders, padding and margins of tables count in pixels of a 96 dpi screen,
// which the layout scales to the device itself.
double PixelTabella(double millimetri) {
    return millimetri / MillimetriPerPollice * 96;
}

// One heading of the manual, for the table of contents.
struct Titoletto {
    QTextBlock blocco;
    int livello;
    QTextTableCell cellaPagina; // where the contents table gives its page
};

// Heading sizes in points by level (1 to 3 and below).
double DimensioneTitolo(int livello) {
    switch (livello) {
    case 1:
        return 20;
    case 2:
        return 15;
    case 3:
        return 12;
    default:
        return 10.5;
    }
}

// Sets the character format of every piece of text of a block. The Markdown
// reader marks headings with a relative size, which would scale the size in
// points again: it is removed.
void FormattaTesto(const QTextBlock& blocco, const QTextCharFormat& formato) {
    std::vector<std::pair<int, int>> pezzi;
    for (auto it = blocco.begin(); !it.atEnd(); ++it)
        pezzi.emplace_back(it.fragment().position(), it.fragment().length());
    for (const auto& [inizio, lunghezza] : pezzi) {
        QTextCursor cursore(blocco);
        cursore.setPosition(inizio);
        cursore.setPosition(inizio + lunghezza, QTextCursor::KeepAnchor);
        QTextCharFormat nuovo = cursore.charFormat();
        nuovo.clearProperty(QTextFormat::FontSizeAdjustment);
        nuovo.merge(formato);
        cursore.setCharFormat(nuovo);
    }
    QTextCursor inizio(blocco);
    QTextCharFormat delBlocco = inizio.blockCharFormat();
    delBlocco.clearProperty(QTextFormat::FontSizeAdjustment);
    delBlocco.merge(formato);
    inizio.setBlockCharFormat(delBlocco);
}

void StileTitoli(QTextDocument& documento, std::vector<Titoletto>& titoli) {
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        const int livello = b.blockFormat().headingLevel();
        if (livello == 0) continue;
        QTextCharFormat carattere;
        carattere.setFontPointSize(DimensioneTitolo(livello));
        carattere.setFontWeight(QFont::Bold);
        carattere.setForeground(ColoreTitoli);
        FormattaTesto(b, carattere);

        QTextBlockFormat formato = b.blockFormat();
        formato.setTopMargin(Punti(livello <= 2 ? 6 : 3.5));
        formato.setBottomMargin(Punti(livello <= 2 ? 2.5 : 1.5));
        QTextCursor(b).setBlockFormat(formato);
        titoli.push_back({b, livello, {}});
    }
}

// The Markdown reader gives every line of a code block a block of its own,
// marked with the fence.
bool Codice(const QTextBlock& blocco) {
    return blocco.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
}

void StileParagrafi(QTextDocument& documento) {
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() != 0 || b.textList() || Codice(b)) continue;
        if (QTextCursor(b).currentTable()) continue;
        QTextBlockFormat formato = b.blockFormat();
        formato.setBottomMargin(Punti(1.8));
        formato.setLineHeight(112, QTextBlockFormat::ProportionalHeight);
        QTextCursor(b).setBlockFormat(formato);
    }
}

// One code block: its first and last line.
struct BloccoCodice {
    QTextBlock primo;
    QTextBlock ultimo;
};

// Code blocks are single-spaced, their lines without space between them and
// the usual paragraph space after the last one.
std::vector<BloccoCodice> StileCodice(QTextDocument& documento) {
    std::vector<BloccoCodice> blocchi;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        if (!Codice(b)) continue;
        if (blocchi.empty() || blocchi.back().ultimo.next() != b) blocchi.push_back({b, b});
        blocchi.back().ultimo = b;
        QTextBlockFormat formato = b.blockFormat();
        formato.setTopMargin(0);
        formato.setBottomMargin(0);
        formato.setLineHeight(100, QTextBlockFormat::SingleHeight);
        QTextCursor(b).setBlockFormat(formato);
    }
    for (const BloccoCodice& blocco : blocchi) {
        QTextBlockFormat formato = blocco.ultimo.blockFormat();
        formato.setBottomMargin(Punti(1.8));
        QTextCursor(blocco.ultimo).setBlockFormat(formato);
    }
    return blocchi;
}

void StileTabella(QTextTable* tabella) {
    QTextTableFormat formato = tabella->format();
    formato.setBorder(PixelTabella(0.2));
    formato.setBorderBrush(ColoreBordi);
    formato.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    formato.setBorderCollapse(true);
    formato.setCellSpacing(0);
    formato.setCellPadding(PixelTabella(0.8));
    formato.setTopMargin(PixelTabella(1.5));
    formato.setBottomMargin(PixelTabella(3));
    formato.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    formato.setHeaderRowCount(1);
    tabella->setFormat(formato);
    // Table text a little smaller than the body, without paragraph spacing.
    QTextCursor tutto = tabella->firstCursorPosition();
    tutto.setPosition(tabella->lastCursorPosition().position(), QTextCursor::KeepAnchor);
    QTextCharFormat piccolo;
    piccolo.setFontPointSize(9);
    tutto.mergeCharFormat(piccolo);
    QTextBlockFormat stretto;
    stretto.setBottomMargin(0);
    stretto.setTopMargin(0);
    tutto.mergeBlockFormat(stretto);
    for (int colonna = 0; colonna < tabella->columns(); ++colonna) {
        QTextTableCell cella = tabella->cellAt(0, colonna);
        QTextCharFormat intestazione = cella.format();
        intestazione.setBackground(SfondoIntestazione);
        intestazione.setFontWeight(QFont::Bold);
        cella.setFormat(intestazione);
    }
}

void StileTabelle(QTextFrame* cornice) {
    for (QTextFrame* figlia : cornice->childFrames()) {
        if (auto* tabella = qobject_cast<QTextTable*>(figlia)) StileTabella(tabella);
        StileTabelle(figlia);
    }
}

// Loads every picture the Markdown names and sizes it for the page: a
// screenshot keeps the size it has on a screen of 96 dots per inch, or less
// when the text is narrower. Picture sizes count in pixels of such a screen,
// which the layout scales to the device itself.
bool IncorporaImmagini(QTextDocument& documento, const QString& cartella, double larghezza) {
    bool tutte = true;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment pezzo = it.fragment();
            if (!pezzo.charFormat().isImageFormat()) continue;
            QTextImageFormat immagine = pezzo.charFormat().toImageFormat();
            const QString nome = immagine.name();
            const QImage figura(QDir(cartella).filePath(QUrl(nome).path()));
            if (figura.isNull()) {
                std::fprintf(stderr, "genera_manuale: picture not readable: %s\n",
                             qPrintable(nome));
                tutte = false;
                continue;
            }
            documento.addResource(QTextDocument::ImageResource, QUrl(nome), figura);
            const double larghezzaSchermo = larghezza * 96 / Risoluzione;
            const double scala = qMin(1.0, 0.85 * larghezzaSchermo / figura.width());
            immagine.setWidth(figura.width() * scala);
            immagine.setHeight(figura.height() * scala);
            QTextCursor cursore(&documento);
            cursore.setPosition(pezzo.position());
            cursore.setPosition(pezzo.position() + pezzo.length(), QTextCursor::KeepAnchor);
            cursore.setCharFormat(immagine);
        }
    }
    return tutte;
}

// The contents: one row per heading of the first two levels but the title, its page left
// empty until the layout is known (a page number never changes a row's height).
void InserisciIndice(std::vector<Titoletto>& titoli) {
    std::vector<Titoletto*> voci;
    for (Titoletto& t : titoli)
        if (t.livello <= 2 && &t != &titoli.front()) voci.push_back(&t);
    if (voci.empty()) return;
    // The contents go after the title (the first heading) and before the rest.
    QTextCursor cursore(voci.front()->blocco.previous());
    cursore.movePosition(QTextCursor::EndOfBlock);
    cursore.insertBlock();
    QTextBlockFormat formatoTitolo;
    formatoTitolo.setHeadingLevel(0);
    formatoTitolo.setTopMargin(Punti(4));
    formatoTitolo.setBottomMargin(Punti(2));
    cursore.setBlockFormat(formatoTitolo);
    QTextCharFormat carattereTitolo;
    carattereTitolo.setFontPointSize(DimensioneTitolo(2));
    carattereTitolo.setFontWeight(QFont::Bold);
    carattereTitolo.setForeground(ColoreTitoli);
    cursore.insertText(QStringLiteral("Indice"), carattereTitolo);

    QTextTableFormat formatoTabella;
    formatoTabella.setBorder(0);
    formatoTabella.setCellPadding(PixelTabella(0.4));
    formatoTabella.setCellSpacing(0);
    formatoTabella.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    formatoTabella.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 92),
                                              QTextLength(QTextLength::PercentageLength, 8)});
    formatoTabella.setBottomMargin(PixelTabella(4));
    formatoTabella.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
    const int righe = static_cast<int>(voci.size());
    QTextTable* tabella = cursore.insertTable(righe, 2, formatoTabella);
    for (int r = 0; r < righe; ++r) {
        Titoletto& t = *voci[r];
        QTextCharFormat carattere;
        carattere.setFontPointSize(10.5);
        QTextCursor voce = tabella->cellAt(r, 0).firstCursorPosition();
        voce.insertText(t.blocco.text(), carattere);
        QTextBlockFormat destra;
        destra.setAlignment(Qt::AlignRight);
        tabella->cellAt(r, 1).firstCursorPosition().setBlockFormat(destra);
        t.cellaPagina = tabella->cellAt(r, 1);
    }
}

// Lays the whole document out again and waits for the layout to finish: the
// layout otherwise catches up piece by piece and can leave blocks unplaced.
int Impagina(QTextDocument& documento) {
    documento.markContentsDirty(0, documento.characterCount());
    return documento.pageCount();
}

void NuovaPaginaPrima(const QTextBlock& blocco) {
    QTextBlockFormat formato = blocco.blockFormat();
    formato.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(blocco).setBlockFormat(formato);
}

// A heading that would stand alone at the foot of a page starts the next one,
// and so does a code block that would be split over two pages. Taken in the
// order of the document, so that a page break moves only what has not been
// placed yet.
void TieniInsieme(QTextDocument& documento, const std::vector<Titoletto>& titoli,
                  const std::vector<BloccoCodice>& codici, double altezzaPagina) {
    auto* impaginazione = documento.documentLayout();
    struct Voce {
        QTextBlock primo;
        QTextBlock ultimo;
        bool titolo;
    };
    std::vector<Voce> voci;
    for (const Titoletto& t : titoli)
        voci.push_back({t.blocco, t.blocco, true});
    // A paragraph that introduces the code ("Esempio:") goes with it.
    for (const BloccoCodice& c : codici) {
        const QTextBlock prima = c.primo.previous();
        const bool introduce = prima.isValid() && !Codice(prima) &&
                               prima.blockFormat().headingLevel() == 0 &&
                               prima.text().trimmed().endsWith(u':');
        voci.push_back({introduce ? prima : c.primo, c.ultimo, false});
    }
    std::sort(voci.begin(), voci.end(),
              [](const Voce& a, const Voce& b) { return a.primo.position() < b.primo.position(); });
    for (const Voce& v : voci) {
        Impagina(documento);
        const QRectF primo = impaginazione->blockBoundingRect(v.primo);
        const QRectF ultimo = impaginazione->blockBoundingRect(v.ultimo);
        if (v.titolo) {
            const double resto = altezzaPagina - std::fmod(primo.bottom(), altezzaPagina);
            if (resto < 0.12 * altezzaPagina) NuovaPaginaPrima(v.primo);
        } else if (std::floor(primo.top() / altezzaPagina) !=
                   std::floor(ultimo.bottom() / altezzaPagina)) {
            NuovaPaginaPrima(v.primo);
        }
    }
}

// The page (from 0) on which a point of the document stands.
int PaginaDi(double y, double altezzaPagina) {
    return static_cast<int>(std::floor(y / altezzaPagina));
}

// A paragraph that runs over a page break is cut in two there, each part a
// block of its own on its own page. With every block that meets a page the
// layout also draws the block's line just above that page: a paragraph over
// the break would put its last line before the break into the next page's
// PDF as well, clipped out of sight but still in the text that search, copy
// and text extraction find. The cut keeps the look: the first part loses its
// space below, the second its space above, and the second part of a list
// item leaves the list (no second bullet or number) at the item's indent.
void SpezzaAiCambiPagina(QTextDocument& documento, double altezzaPagina) {
    auto* impaginazione = documento.documentLayout();
    for (bool spezzato = true; spezzato;) {
        spezzato = false;
        Impagina(documento);
        for (QTextBlock b = documento.begin(); b.isValid() && !spezzato; b = b.next()) {
            const QTextLayout* righe = b.layout();
            if (!righe || righe->lineCount() < 2) continue;
            const double cima = impaginazione->blockBoundingRect(b).top();
            const int pagina = PaginaDi(cima + righe->lineAt(0).y(), altezzaPagina);
            for (int n = 1; n < righe->lineCount(); ++n) {
                const QTextLine riga = righe->lineAt(n);
                if (PaginaDi(cima + riga.y(), altezzaPagina) == pagina) continue;
                QTextBlockFormat prima = b.blockFormat();
                QTextBlockFormat dopo = prima;
                prima.setBottomMargin(0);
                dopo.setTopMargin(0);
                dopo.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
                QTextCursor cursore(b);
                cursore.setBlockFormat(prima);
                cursore.setPosition(b.position() + riga.textStart());
                cursore.insertBlock(dopo, cursore.charFormat());
                if (QTextList* lista = cursore.block().textList()) lista->remove(cursore.block());
                spezzato = true;
                break;
            }
        }
    }
}

void ScriviNumeriPagina(const std::vector<Titoletto>& titoli, double altezzaPagina,
                        QAbstractTextDocumentLayout* impaginazione) {
    for (const Titoletto& t : titoli) {
        if (!t.cellaPagina.isValid()) continue;
        const int pagina =
            static_cast<int>(impaginazione->blockBoundingRect(t.blocco).top() / altezzaPagina) + 1;
        QTextCharFormat carattere;
        carattere.setFontPointSize(10.5);
        t.cellaPagina.firstCursorPosition().insertText(QString::number(pagina), carattere);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication applicazione(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: genera_manuale <manual.md> <output.pdf>\n");
        return 2;
    }
    const QString sorgente = QString::fromLocal8Bit(argv[1]);
    const QString uscita = QString::fromLocal8Bit(argv[2]);

    QFile file(sorgente);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "genera_manuale: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString testo = QString::fromUtf8(file.readAll());

    QPdfWriter pdf(uscita);
    pdf.setResolution(Risoluzione);
    pdf.setTitle(Titolo);
    pdf.setCreator(QStringLiteral("Velistra TC/RTD"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(20, 18, 20, 14), QPageLayout::Millimeter));
    const QRect area = pdf.pageLayout().paintRectPixels(Risoluzione);
    // The foot of each page holds a rule and the page number. The layout
    // places lines in 64ths of a dot and rounds the page height to that step:
    // a height already rounded puts its page breaks exactly where the pages
    // below are drawn, however many pages there are.
    const double piede = Punti(10);
    const QSizeF pagina(area.width(), std::floor((area.height() - piede) * 64) / 64);

    QTextDocument documento;
    documento.documentLayout()->setPaintDevice(&pdf);
    QFont carattere(QStringLiteral("Liberation Sans"));
    carattere.setStyleHint(QFont::SansSerif);
    carattere.setPointSizeF(10);
    documento.setDefaultFont(carattere);
    documento.setDocumentMargin(0);
    documento.setMarkdown(testo, QTextDocument::MarkdownDialectGitHub);
    documento.setPageSize(pagina);

    std::vector<Titoletto> titoli;
    StileTitoli(documento, titoli);
    StileParagrafi(documento);
    const std::vector<BloccoCodice> codici = StileCodice(documento);
    StileTabelle(documento.rootFrame());
    if (!IncorporaImmagini(documento, QFileInfo(sorgente).absolutePath(), pagina.width())) return 1;
    InserisciIndice(titoli);
    TieniInsieme(documento, titoli, codici, pagina.height());
    SpezzaAiCambiPagina(documento, pagina.height());
    ScriviNumeriPagina(titoli, pagina.height(), documento.documentLayout());

    QPainter pittore;
    if (!pittore.begin(&pdf)) {
        std::fprintf(stderr, "genera_manuale: cannot write %s\n", argv[2]);
        return 1;
    }
    const int pagine = Impagina(documento);
    QFont piccolo = carattere;
    piccolo.setPointSizeF(8.5);
    for (int n = 0; n < pagine; ++n) {
        if (n > 0) pdf.newPage();
        pittore.save();
        const QRectF corpo(0, n * pagina.height(), pagina.width(), pagina.height());
        pittore.translate(0, -corpo.top());
        // The layout draws every block and line that meets the clip rectangle,
        // also one that only touches its edge, as the first line of the next
        // page does at this page's bottom. The painter's clipping would hide
        // that line, but its text would still be in the PDF, twice over: the
        // layout is asked only for what reaches a little inside the page.
        QAbstractTextDocumentLayout::PaintContext contesto;
        contesto.clip = corpo.adjusted(0, MarginePagina, 0, -MarginePagina);
        pittore.setClipRect(corpo);
        documento.documentLayout()->draw(&pittore, contesto);
        pittore.restore();

        const double y = pagina.height() + Punti(4);
        pittore.setPen(QPen(ColoreBordi, Punti(0.2)));
        pittore.drawLine(QPointF(0, y), QPointF(pagina.width(), y));
        pittore.setFont(piccolo);
        pittore.setPen(Qt::darkGray);
        const QRectF riga(0, y + Punti(1), pagina.width(), Punti(5));
        pittore.drawText(riga, Qt::AlignLeft | Qt::AlignTop, Titolo);
        pittore.drawText(riga, Qt::AlignRight | Qt::AlignTop,
                         QStringLiteral("Pagina %1 di %2").arg(n + 1).arg(pagine));
    }
    return pittore.end() ? 0 : 1;
}
