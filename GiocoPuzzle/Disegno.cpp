// SPDX-License-Identifier: LGPL-3.0-or-later
#include "Disegno.h"

#include "Partita.h"

#include <component/OleColour.h>

#include <QColor>
#include <QPainter>

#include <cmath>
#include <memory>

namespace {

QColor sfondo() { return component::resolveOleColour(component::SystemButtonFace); }

// What the tiles are copied from. The painter reads an indexed picture's colours from its
// table and crashes on an empty one; converted, every index has a colour (one past the
// table a fallback) and the others show as before.
QImage copiabile(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    default:
        return image;
    }
}

// The picture kept as tiles are copied from it, converted again only when it is another one.
const QImage &aggiornata(QImage &copia, qint64 &chiave, const QImage &image)
{
    if (image.isNull())
        copia = QImage();
    else if (image.cacheKey() != chiave || copia.isNull())
        copia = copiabile(image);
    chiave = image.cacheKey();
    return copia;
}

// A length in device pixels that falls on a pixel's edge.
bool intero(double pixel) { return std::abs(pixel - std::round(pixel)) < 1e-9; }

} // namespace

// A board as the rules showed it: everything its drawing reads, taken when it was shown.
struct Disegno::Quadro
{
    QSize dimensione;      // of the image, in device pixels
    bool vuoto = true;     // the background alone: no picture, too few rows or columns, an old board
    QImage picture;        // the picture the tiles are copied from, at its own density
    double densita = 1.0;
    bool risolto = false;
    Griglia board;
    int righe = 0;
    int colonne = 0;
    int th = 0;
    int tw = 0;
    QColor colore;
    int spessore = 1;
};

// One thing shown and not drawn yet: the image sized (what was drawn kept), a board drawn
// afresh, the background alone, or a tile inverted.
struct Disegno::Passo
{
    enum class Cosa { Adatta, Quadro, Vuoto, Inverti } cosa;
    QSize dimensione;
    std::unique_ptr<const Quadro> quadro;
    QRect casella;
};

Disegno::Disegno(const Partita &partita, Tela &tela, QObject *parent)
    : QObject(parent),
      m_partita(partita),
      m_tela(tela)
{
}

Disegno::~Disegno() = default;

const QImage &Disegno::sorgente()
{
    return aggiornata(m_sorgente, m_chiaveSorgente, m_partita.immagine());
}

const QImage &Disegno::nitida()
{
    return aggiornata(m_nitida, m_chiaveNitida, m_partita.nitida());
}

double Disegno::densita() const
{
    return m_partita.scala() * m_tela.rapportoSchermo();
}

QSize Disegno::dimensioneVoluta() const
{
    // The view's size, in device pixels.
    const double densita = this->densita();
    const QSize tavola = m_partita.tavolaPixel();
    return densita == 1.0 ? m_tela.dimensione()
                          : (QSizeF(tavola.isValid() ? tavola : m_tela.dimensione()) * densita).toSize();
}

void Disegno::annota(Passo passo)
{
    // A board drawn afresh, or the background alone, covers all that came before it.
    if (passo.cosa == Passo::Cosa::Quadro || passo.cosa == Passo::Cosa::Vuoto)
        m_daFare.clear();
    m_dimensione = passo.dimensione;
    m_daFare.push_back(std::move(passo));
}

void Disegno::adatta()
{
    const QSize dimensione = dimensioneVoluta();
    if (dimensione != (m_daFare.empty() ? m_superficie.size() : m_dimensione))
        annota({Passo::Cosa::Adatta, dimensione, {}, {}});
}

void Disegno::pulisci()
{
    annota({Passo::Cosa::Vuoto, dimensioneVoluta(), {}, {}});
    m_tela.aggiorna();
}

void Disegno::disegna(const Griglia &board)
{
    auto quadro = std::make_unique<Quadro>();
    quadro->dimensione = dimensioneVoluta();
    quadro->righe = m_partita.Righe();
    quadro->colonne = m_partita.Colonne();
    const Tavola &tavola = m_partita.tavola();
    quadro->risolto = tavola.risolto();
    quadro->vuoto = quadro->righe < 2 || quadro->colonne < 2 || !m_partita.Picture().isValid()
                    || quadro->dimensione.isEmpty() || (!quadro->risolto && !m_partita.aggiornata(board));
    if (!quadro->vuoto) {
        // The sharp drawing of the same picture, where the host gave one, on a denser screen.
        const QImage &sorgente = this->sorgente();
        const QImage &nitida = this->nitida();
        quadro->densita = densita();
        const bool usaNitida = quadro->densita != 1.0 && !nitida.isNull()
                               && (QSizeF(nitida.size()) / nitida.devicePixelRatio()).toSize() == sorgente.size();
        quadro->picture = usaNitida ? nitida : sorgente;
        quadro->th = tavola.altezzaCasella();
        quadro->tw = tavola.larghezzaCasella();
        if (!quadro->risolto)
            quadro->board = board;
        quadro->colore = component::resolveOleColour(m_partita.ColoreLinea());
        quadro->spessore = qMax(1, int(m_partita.SpessoreLinea()));
    }
    const QSize dimensione = quadro->dimensione;
    if (quadro->vuoto)
        annota({Passo::Cosa::Vuoto, dimensione, {}, {}});
    else
        annota({Passo::Cosa::Quadro, dimensione, std::move(quadro), {}});
    m_tela.aggiorna();
}

void Disegno::inverti(Cella cella)
{
    const Tavola &tavola = m_partita.tavola();
    const int th = tavola.altezzaCasella();
    const int tw = tavola.larghezzaCasella();
    const double densita = this->densita();
    const QRectF tile((cella.colonna - 1) * tw * densita, (cella.riga - 1) * th * densita, tw * densita, th * densita);
    annota({Passo::Cosa::Inverti, dimensioneVoluta(), {}, densita == 1.0 ? tile.toRect() : tile.toAlignedRect()});
    m_tela.aggiorna();
}

const QImage &Disegno::superficie()
{
    esegui();
    return m_superficie;
}

void Disegno::esegui()
{
    if (m_daFare.empty())
        return;
    const std::vector<Passo> daFare = std::move(m_daFare);
    m_daFare.clear();
    for (const Passo &passo : daFare) {
        switch (passo.cosa) {
        case Passo::Cosa::Adatta:
            ridimensiona(passo.dimensione, true);
            break;
        case Passo::Cosa::Vuoto:
            ridimensiona(passo.dimensione, false);
            m_superficie.fill(sfondo());
            break;
        case Passo::Cosa::Quadro:
            ridimensiona(passo.dimensione, false);
            m_superficie.fill(sfondo());
            if (!m_superficie.isNull())
                disegnaQuadro(*passo.quadro);
            break;
        case Passo::Cosa::Inverti: {
            ridimensiona(passo.dimensione, true);
            const QRect casella = passo.casella & m_superficie.rect();
            for (int y = casella.top(); y <= casella.bottom(); ++y) {
                auto *riga = reinterpret_cast<QRgb *>(m_superficie.scanLine(y));
                for (int x = casella.left(); x <= casella.right(); ++x)
                    riga[x] ^= 0x00FFFFFFu;
            }
            break;
        }
        }
    }
}

void Disegno::ridimensiona(QSize dimensione, bool conserva)
{
    // What was drawn stays where it was, where it is kept; the rest is background.
    if (m_superficie.size() == dimensione)
        return;
    QImage nuova(dimensione, QImage::Format_RGB32);
    if (conserva) {
        nuova.fill(sfondo());
        if (!nuova.isNull() && !m_superficie.isNull())
            QPainter(&nuova).drawImage(QPoint(0, 0), m_superficie);
    }
    m_superficie = nuova;
}

void Disegno::disegnaQuadro(const Quadro &quadro)
{
    const QImage &picture = quadro.picture;
    const double densita = quadro.densita;
    const double immagine = picture.devicePixelRatio();
    const int th = quadro.th;
    const int tw = quadro.tw;
    QPainter painter(&m_superficie);
    // The picture made for this density is copied pixel for pixel where its tiles fall on
    // whole device pixels: no scaled pass. (The picture's own pixels at 1x are such a case.)
    const bool stessaDensita = densita == immagine && intero(tw * densita) && intero(th * densita);
    if (stessaDensita) {
        // The same pixels, read as the image's own: a view of them, not a copy.
        const QImage pixel(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(),
                           picture.format());
        const int twd = qRound(tw * densita);
        const int thd = qRound(th * densita);
        if (quadro.risolto)
            painter.drawImage(QPoint(0, 0), pixel);
        else if (th > 0 && tw > 0) {
            for (int r = 1; r <= quadro.righe; ++r) {
                for (int c = 1; c <= quadro.colonne; ++c) {
                    const Cella home = quadro.board.pezzo({qint16(r), qint16(c)});
                    if (home.riga > 0)
                        painter.drawImage(QPoint((c - 1) * twd, (r - 1) * thd), pixel,
                                          QRect((home.colonna - 1) * twd, (home.riga - 1) * thd, twd, thd));
                }
            }
        }
        if (quadro.risolto)
            return;
        if (densita != 1.0)
            painter.scale(densita, densita);
    } else {
        // Drawn in the picture's pixels; on a denser drawing each is several device pixels.
        painter.scale(densita, densita);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, densita != immagine);
        if (quadro.risolto) {
            painter.drawImage(QPoint(0, 0), picture);
            return;
        }
        if (th > 0 && tw > 0) {
            for (int r = 1; r <= quadro.righe; ++r) {
                for (int c = 1; c <= quadro.colonne; ++c) {
                    const Cella home = quadro.board.pezzo({qint16(r), qint16(c)});
                    if (home.riga > 0)
                        painter.drawImage(QRectF((c - 1) * tw, (r - 1) * th, tw, th), picture,
                                          QRectF((home.colonna - 1) * tw * immagine, (home.riga - 1) * th * immagine,
                                                 tw * immagine, th * immagine));
                }
            }
        }
    }

    // Inner grid lines only, on the tile boundaries; a wider line spreads to both sides.
    const int prima = quadro.spessore / 2;
    const int largo = densita == 1.0 ? m_superficie.width() : qRound(m_superficie.width() / densita);
    const int alto = densita == 1.0 ? m_superficie.height() : qRound(m_superficie.height() / densita);
    for (int j = 1; j < quadro.righe; ++j)
        painter.fillRect(QRect(0, j * th - prima, largo, quadro.spessore), quadro.colore);
    for (int k = 1; k < quadro.colonne; ++k)
        painter.fillRect(QRect(k * tw - prima, 0, quadro.spessore, alto), quadro.colore);
}

void Disegno::dipingi(QPainter &painter)
{
    adatta();
    esegui();
    const double schermo = m_tela.rapportoSchermo();
    if (schermo == 1.0)
        painter.drawImage(QPoint(0, 0), m_superficie);
    else // one drawn pixel to one device pixel
        painter.drawImage(QRectF(0, 0, m_superficie.width() / schermo, m_superficie.height() / schermo), m_superficie);
    if (m_partita.cursoreVisibile() && m_partita.giocabile()) {
        painter.save();
        const double scala = m_partita.scala();
        if (scala != 1.0)
            painter.scale(scala, scala);
        disegnaCursore(painter);
        painter.restore();
    }
}

// The keyboard's cursor: a ring just inside the cell's edge, dark outside and light inside,
// so it shows on any colour of the picture and leaves the middle of the tile uncovered. It is
// drawn over the retained image, never into it.
void Disegno::disegnaCursore(QPainter &painter) const
{
    const Cella cella = m_partita.cursore();
    const Tavola &tavola = m_partita.tavola();
    const int tw = tavola.larghezzaCasella();
    const int th = tavola.altezzaCasella();
    // Clear of the grid line, and thick enough to see on a big tile without covering a small one.
    const int linea = qMax(1, int(m_partita.SpessoreLinea())) / 2 + 1;
    const int anello = qBound(1, qMin(tw, th) / 24, 4);
    QRect bordo = QRect((cella.colonna - 1) * tw, (cella.riga - 1) * th, tw, th).adjusted(linea, linea, -linea, -linea);
    painter.save();
    painter.setPen(Qt::NoPen);
    for (const QColor colore : {QColor(Qt::black), QColor(Qt::white)}) {
        if (bordo.width() <= 2 * anello || bordo.height() <= 2 * anello) {
            painter.fillRect(bordo, colore);
            break;
        }
        painter.fillRect(QRect(bordo.left(), bordo.top(), bordo.width(), anello), colore);
        painter.fillRect(QRect(bordo.left(), bordo.bottom() - anello + 1, bordo.width(), anello), colore);
        painter.fillRect(QRect(bordo.left(), bordo.top() + anello, anello, bordo.height() - 2 * anello), colore);
        painter.fillRect(QRect(bordo.right() - anello + 1, bordo.top() + anello, anello, bordo.height() - 2 * anello),
                         colore);
        bordo.adjust(anello, anello, -anello, -anello);
    }
    painter.restore();
}
