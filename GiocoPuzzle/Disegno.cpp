// SPDX-License-Identifier: LGPL-3.0-or-later
#include "Disegno.h"

#include "Partita.h"

#include <component/OleColour.h>

#include <QPainter>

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

} // namespace

Disegno::Disegno(const Partita &partita, Tela &tela, QObject *parent)
    : QObject(parent),
      m_partita(partita),
      m_tela(tela)
{
}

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

void Disegno::disegna(const Griglia &board)
{
    pulisci();
    const qint16 righe = m_partita.Righe();
    const qint16 colonne = m_partita.Colonne();
    if (righe < 2 || colonne < 2 || !m_partita.Picture().isValid() || m_superficie.isNull())
        return;
    // The sharp drawing of the same picture, where the host gave one, on a denser screen.
    const QImage &sorgente = this->sorgente();
    const QImage &nitida = this->nitida();
    const bool usaNitida = densita() != 1.0 && !nitida.isNull()
                           && (QSizeF(nitida.size()) / nitida.devicePixelRatio()).toSize() == sorgente.size();
    const QImage &picture = usaNitida ? nitida : sorgente;
    QPainter painter(&m_superficie);
    // Drawn in the picture's pixels; on a denser drawing each is several device pixels.
    const double densita = this->densita();
    const double immagine = picture.devicePixelRatio();
    const bool unoAUno = densita == 1.0 && immagine == 1.0;
    if (!unoAUno) {
        painter.scale(densita, densita);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, densita != immagine);
    }
    const Tavola &tavola = m_partita.tavola();
    if (tavola.risolto()) {
        painter.drawImage(QPoint(0, 0), picture);
        return;
    }
    if (!m_partita.aggiornata(board))
        return;

    const int th = tavola.altezzaCasella();
    const int tw = tavola.larghezzaCasella();
    if (th > 0 && tw > 0) {
        for (int r = 1; r <= righe; ++r) {
            for (int c = 1; c <= colonne; ++c) {
                const Cella home = board.pezzo({qint16(r), qint16(c)});
                if (home.riga > 0 && unoAUno)
                    painter.drawImage(QPoint((c - 1) * tw, (r - 1) * th), picture,
                                      QRect((home.colonna - 1) * tw, (home.riga - 1) * th, tw, th));
                else if (home.riga > 0)
                    painter.drawImage(QRectF((c - 1) * tw, (r - 1) * th, tw, th), picture,
                                      QRectF((home.colonna - 1) * tw * immagine, (home.riga - 1) * th * immagine,
                                             tw * immagine, th * immagine));
            }
        }
    }

    // Inner grid lines only, on the tile boundaries; a wider line spreads to both sides.
    const QColor colore = component::resolveOleColour(m_partita.ColoreLinea());
    const int spessore = qMax(1, int(m_partita.SpessoreLinea()));
    const int prima = spessore / 2;
    const int largo = unoAUno ? m_superficie.width() : qRound(m_superficie.width() / densita);
    const int alto = unoAUno ? m_superficie.height() : qRound(m_superficie.height() / densita);
    for (int j = 1; j < righe; ++j)
        painter.fillRect(QRect(0, j * th - prima, largo, spessore), colore);
    for (int k = 1; k < colonne; ++k)
        painter.fillRect(QRect(k * tw - prima, 0, spessore, alto), colore);
}

void Disegno::inverti(Cella cella)
{
    adatta();
    const Tavola &tavola = m_partita.tavola();
    const int th = tavola.altezzaCasella();
    const int tw = tavola.larghezzaCasella();
    const double densita = this->densita();
    const QRectF tile((cella.colonna - 1) * tw * densita, (cella.riga - 1) * th * densita, tw * densita, th * densita);
    const QRect casella = (densita == 1.0 ? tile.toRect() : tile.toAlignedRect()) & m_superficie.rect();
    for (int y = casella.top(); y <= casella.bottom(); ++y) {
        auto *riga = reinterpret_cast<QRgb *>(m_superficie.scanLine(y));
        for (int x = casella.left(); x <= casella.right(); ++x)
            riga[x] ^= 0x00FFFFFFu;
    }
    m_tela.aggiorna();
}

void Disegno::pulisci()
{
    adatta();
    m_superficie.fill(sfondo());
    m_tela.aggiorna();
}

void Disegno::adatta()
{
    // The surface follows the view's size, in device pixels; what was drawn stays where it was.
    const double densita = this->densita();
    const QSize tavola = m_partita.tavolaPixel();
    const QSize dimensione = densita == 1.0
        ? m_tela.dimensione()
        : (QSizeF(tavola.isValid() ? tavola : m_tela.dimensione()) * densita).toSize();
    if (m_superficie.size() == dimensione)
        return;
    QImage nuova(dimensione, QImage::Format_RGB32);
    nuova.fill(sfondo());
    if (!nuova.isNull() && !m_superficie.isNull())
        QPainter(&nuova).drawImage(QPoint(0, 0), m_superficie);
    m_superficie = nuova;
}

void Disegno::dipingi(QPainter &painter)
{
    adatta();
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
