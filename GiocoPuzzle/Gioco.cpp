// SPDX-License-Identifier: LGPL-3.0-or-later
#include "Gioco.h"

#include "Traduzioni.h"

#include <component/Variant.h>

#include <QPainter>
#include <QPixmap>

using component::ErrorCode;
using component::Failure;

namespace {

constexpr qint16 RigheIniziali = 2;
constexpr qint16 ColonneIniziali = 2;
constexpr qint16 SpessoreIniziale = 1;
constexpr bool LampeggiareIniziale = true;
constexpr bool ScambioIniziale = false;

// The blink: one tick every 200 ms; ticks at counts 0 to 16, even ones show the picture.
constexpr int IntervalloLampeggio = 200;
constexpr qint16 UltimoLampeggio = 16;

QColor sfondo() { return component::resolveOleColour(component::SystemButtonFace); }

// Counts and widths are saved as 16-bit integers.
QVariant intero(qint16 valore) { return QVariant::fromValue(valore); }

// What the tiles are copied from. The painter reads an indexed picture's colours from its
// table and crashes on an empty one; converted, every index has a colour (one past the
// table a fallback) and the others show as before.
QImage sorgente(const QImage &image)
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

} // namespace

Gioco::Gioco(Vista &vista, component::Site *site, std::unique_ptr<component::Timer> timer, QObject *parent)
    : QObject(parent),
      m_vista(vista),
      m_site(site)
{
    traduzioni::installa();
    usaTimer(timer ? std::move(timer) : std::make_unique<component::SystemTimer>());
}

void Gioco::usaTimer(std::unique_ptr<component::Timer> timer)
{
    const bool acceso = m_timer1 && m_timer1->isEnabled();
    m_timer1 = std::move(timer);
    m_timer1->setInterval(IntervalloLampeggio);
    m_timer1->setEnabled(acceso);
    m_timer1->onTick = [this] { Timer1_Timer(); };
}

// --- Life cycle ---------------------------------------------------------------------------

void Gioco::initNew()
{
    // Straight to the fields: a new instance notifies nothing and draws nothing.
    m_picture = QImage();
    m_sorgente = QImage();
    m_righe = RigheIniziali;
    m_colonne = ColonneIniziali;
    m_seLampeggiare = LampeggiareIniziale;
    m_puzzleAScambio = ScambioIniziale;
}

void Gioco::load(const component::PropertyBag &bag)
{
    m_righe = component::toInteger(bag.read(QStringLiteral("Righe"), intero(RigheIniziali)));
    m_colonne = component::toInteger(bag.read(QStringLiteral("Colonne"), intero(ColonneIniziali)));
    m_coloreLinea = component::toOleColour(bag.read(QStringLiteral("ColoreLinea"), component::SystemButtonText));
    m_spessoreLinea = component::toInteger(bag.read(QStringLiteral("SpessoreLinea"), intero(SpessoreIniziale)));
    // The picture goes through its property write; PuzzleAScambio is still False here,
    // so a rebuild in design mode draws the slide board.
    setPicture(bag.read(QStringLiteral("Picture")));
    m_seLampeggiare = component::toBoolean(bag.read(QStringLiteral("SeLampeggiare"), LampeggiareIniziale));
    m_puzzleAScambio = component::toBoolean(bag.read(QStringLiteral("PuzzleAScambio"), ScambioIniziale));
}

void Gioco::save(component::PropertyBag &bag) const
{
    bag.write(QStringLiteral("Righe"), intero(m_righe), intero(RigheIniziali));
    bag.write(QStringLiteral("Colonne"), intero(m_colonne), intero(ColonneIniziali));
    bag.write(QStringLiteral("SpessoreLinea"), intero(m_spessoreLinea), intero(SpessoreIniziale));
    bag.write(QStringLiteral("ColoreLinea"), m_coloreLinea, component::SystemButtonText);
    bag.write(QStringLiteral("Picture"), m_picture);
    bag.write(QStringLiteral("SeLampeggiare"), m_seLampeggiare, LampeggiareIniziale);
    bag.write(QStringLiteral("PuzzleAScambio"), m_puzzleAScambio, ScambioIniziale);
}

// --- Properties -----------------------------------------------------------------------------
// No write checks its value: whatever comes is stored, and what it sets off may fail.

void Gioco::setPicture(const QVariant &picture)
{
    const bool none = !picture.isValid() || picture.metaType() == QMetaType::fromType<std::nullptr_t>();
    QImage image;
    if (picture.metaType() == QMetaType::fromType<QImage>())
        image = picture.value<QImage>();
    else if (picture.metaType() == QMetaType::fromType<QPixmap>())
        image = picture.value<QPixmap>().toImage();
    else if (!none)
        throw Failure(ErrorCode::TypeMismatch);
    // Tiles are copied pixel for pixel, whatever screen the picture was made for.
    if (image.devicePixelRatio() != 1.0)
        image.setDevicePixelRatio(1.0);
    m_sorgente = sorgente(image);
    m_picture = none ? QVariant() : QVariant(image);
    notifica("Picture");
    PreparaCaselle();
    m_vista.misuraCambiata();
}

void Gioco::setRighe(qint16 righe)
{
    m_righe = righe;
    notifica("Righe");
    PreparaCaselle();
}

void Gioco::setColonne(qint16 colonne)
{
    m_colonne = colonne;
    notifica("Colonne");
    PreparaCaselle();
}

void Gioco::setColoreLinea(quint32 colore)
{
    m_coloreLinea = colore;
    notifica("ColoreLinea");
    PreparaCaselle();
}

void Gioco::setSpessoreLinea(qint16 spessore)
{
    m_spessoreLinea = spessore;
    notifica("SpessoreLinea");
    ridisegna();
}

void Gioco::setSeLampeggiare(bool lampeggiare)
{
    m_seLampeggiare = lampeggiare;
    notifica("SeLampeggiare");
}

void Gioco::setPuzzleAScambio(bool scambio)
{
    m_puzzleAScambio = scambio;
    notifica("PuzzleAScambio");
    emit tavolaCambiata();   // the board on play is the other one now
}

void Gioco::notifica(const char *proprieta)
{
    if (m_site)
        m_site->propertyChanged(QLatin1String(proprieta));
}

bool Gioco::modalitaUtente() const
{
    // Without a container nobody is designing it.
    return !m_site || m_site->userMode();
}

// --- Building and shuffling -----------------------------------------------------------------

QSize Gioco::dimensioniImmagine() const
{
    if (!m_picture.isValid())
        throw Failure(ErrorCode::ObjectNotSet);
    // A bitmap's size in hundredths of a millimetre is its pixel size at the screen's
    // resolution, so converted back it is exactly its size in pixels.
    return m_picture.value<QImage>().size();
}

void Gioco::ridimensiona(QSize pixel)
{
    m_tavolaPixel = pixel.expandedTo(QSize(0, 0));
    m_vista.ridimensiona(m_scala == 1.0 ? m_tavolaPixel : (QSizeF(m_tavolaPixel) * m_scala).toSize());
    adattaSuperficie();
    m_vista.misuraCambiata();
}

QSize Gioco::dimensioneNaturale() const
{
    QSize pixel;
    if (m_tavola.larghezzaCasella() > 0 && m_tavola.altezzaCasella() > 0)
        pixel = m_tavolaPixel;
    else if (m_picture.isValid())
        pixel = m_picture.value<QImage>().size();
    if (pixel.isEmpty() || m_scala == 1.0)
        return pixel;
    return (QSizeF(pixel) * m_scala).toSize();
}

void Gioco::setScala(double scala)
{
    if (!(scala > 0) || scala == m_scala)
        return;
    m_scala = scala;
    ridimensiona(m_tavolaPixel.isValid() ? m_tavolaPixel : m_vista.dimensione());
    mostraDiNuovo();
}

void Gioco::setNitida(const QImage &picture)
{
    m_nitida = sorgente(picture);
    mostraDiNuovo();
}

void Gioco::mostraDiNuovo()
{
    // The board as it stands, drawn again; a tile waiting for its partner stays marked.
    if (m_picture.isValid() && !m_timer1->isEnabled() && modalitaUtente()) {
        ridisegna();
        if (m_puzzleAScambio && m_tavola.casellaScelta())
            invertiCasella(m_tavola.scelta());
    }
}

double Gioco::densita() const
{
    return m_scala * m_vista.rapportoSchermo();
}

void Gioco::PreparaCaselle()
{
    // The designer's preview of the picture cut into its grid, in solved order.
    if (modalitaUtente() || m_righe < 1 || m_colonne < 1 || !m_picture.isValid())
        return;
    m_tavola.misura(dimensioniImmagine(), m_righe, m_colonne);
    ridimensiona(QSize(m_tavola.larghezzaCasella() * m_colonne, m_tavola.altezzaCasella() * m_righe));
    m_tavola.preparaScorrimento(m_righe, m_colonne);
    // The preview shows the board it has just built, whatever the move mode.
    DisegnaCaselle();
}

void Gioco::MischiaCaselle()
{
    if (m_puzzleAScambio)
        MischiaScambio();
    else
        MischiaScorrimento();
    emit tavolaCambiata();
}

void Gioco::MischiaScorrimento()
{
    m_tavola.misura(dimensioniImmagine(), m_righe, m_colonne);
    ridimensiona(QSize(m_tavola.larghezzaCasella() * m_colonne, m_tavola.altezzaCasella() * m_righe));
    m_tavola.mischiaScorrimento(m_righe, m_colonne, m_generatore);
    ridisegna();
}

void Gioco::MischiaScambio()
{
    // A blink in progress stops, and so does a pending selection.
    m_timer1->setEnabled(false);
    m_tavola.annullaScelta();
    const QSize immagine = dimensioniImmagine();
    m_tavola.misura(immagine, m_righe, m_colonne);
    ridimensiona(immagine);
    m_tavola.mischiaScambio(m_righe, m_colonne, m_generatore);
    DisegnaCaselleScambio();
}

// --- Moves ------------------------------------------------------------------------------------

const Griglia &Gioco::attuale() const
{
    return m_puzzleAScambio ? m_tavola.scambio() : m_tavola.scorrimento();
}

bool Gioco::aggiornata(const Griglia &board) const
{
    // A board not built yet, or built before Righe or Colonne changed, takes no input and
    // shows nothing until the next shuffle.
    return board.righe() == m_righe && board.colonne() == m_colonne;
}

bool Gioco::giocabile() const
{
    // Tiles of no size cannot be pointed at, so they are not played by keyboard either.
    return aggiornata(attuale()) && m_tavola.altezzaCasella() > 0 && m_tavola.larghezzaCasella() > 0;
}

void Gioco::rilascia(QPointF posizione)
{
    const Griglia &board = attuale();
    if (!aggiornata(board))
        return;
    // Releases off the board (beyond the grid, or a tile or more before it) are ignored.
    const std::optional<Cella> cella = m_tavola.cellaSotto(posizione, board);
    if (!cella)
        return;
    // The pointer is playing: the keyboard's cursor hides and waits where the pointer was.
    const bool nascosto = m_cursoreVisibile;
    const bool spostato = cursore() != *cella;
    m_cursore = *cella;
    m_cursoreVisibile = false;
    if (nascosto)
        m_vista.aggiorna();
    if (spostato)
        emit cursoreSpostato();
    gioca(*cella);
}

bool Gioco::tasto(int key)
{
    if (!giocabile())
        return false;
    switch (key) {
    case Qt::Key_Left: muoviCursore(0, -1); return true;
    case Qt::Key_Right: muoviCursore(0, 1); return true;
    case Qt::Key_Up: muoviCursore(-1, 0); return true;
    case Qt::Key_Down: muoviCursore(1, 0); return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        if (!m_cursoreVisibile) {
            m_cursoreVisibile = true;
            m_vista.aggiorna();
        }
        gioca(cursore());
        return true;
    default:
        return false;
    }
}

void Gioco::fuoco(bool preso, bool daTastiera)
{
    const bool visibile = preso && (daTastiera || m_cursoreVisibile);
    if (visibile == m_cursoreVisibile)
        return;
    m_cursoreVisibile = visibile;
    m_vista.aggiorna();
}

Cella Gioco::cursore() const
{
    const Griglia &board = attuale();
    return {qBound(qint16(1), m_cursore.riga, qMax(qint16(1), board.righe())),
            qBound(qint16(1), m_cursore.colonna, qMax(qint16(1), board.colonne()))};
}

void Gioco::muoviCursore(int righe, int colonne)
{
    // The first key only shows where the cursor is; the cursor stops at the edges.
    if (m_cursoreVisibile) {
        const Griglia &board = attuale();
        const Cella da = cursore();
        m_cursore = {qint16(qBound(1, da.riga + righe, int(board.righe()))),
                     qint16(qBound(1, da.colonna + colonne, int(board.colonne())))};
    }
    m_cursoreVisibile = true;
    m_vista.aggiorna();
    emit cursoreSpostato();
}

// One move, by pointer or keyboard alike: the rules do not know which.
void Gioco::gioca(Cella cella)
{
    if (!m_puzzleAScambio) {
        if (!m_tavola.scorri(cella))
            return;
        DisegnaCaselle();
        emit MossaEseguita();
        const bool risolto = VerificaSoluzione();
        emit tavolaCambiata();
        if (risolto)
            emit PuzzleRisolto();
        return;
    }

    if (m_tavola.scegli(cella) == Tavola::Scelta::Selezionata) {
        invertiCasella(cella);
        emit tavolaCambiata();
        return;
    }
    DisegnaCaselleScambio();
    const bool risolto = VerificaSoluzioneScambio();
    emit tavolaCambiata();
    if (risolto)
        emit PuzzleRisolto();
}

bool Gioco::VerificaSoluzione()
{
    if (!m_tavola.scorrimento().risolta())
        return false;
    if (!m_seLampeggiare) {
        m_tavola.setRisolto(true);
        ridisegna();
    } else {
        m_contaLampeggi = 0;
        m_tavola.setRisolto(true);
        m_timer1->setEnabled(true);
    }
    return true;
}

bool Gioco::VerificaSoluzioneScambio()
{
    // A solved swap puzzle always blinks.
    if (!m_tavola.scambio().risolta())
        return false;
    m_contaLampeggi = 0;
    m_timer1->setEnabled(true);
    m_tavola.setRisolto(true);
    return true;
}

// --- Drawing ----------------------------------------------------------------------------------

void Gioco::ridisegna()
{
    if (m_puzzleAScambio)
        DisegnaCaselleScambio();
    else
        DisegnaCaselle();
}

void Gioco::disegna(const Griglia &board)
{
    pulisci();
    if (m_righe < 2 || m_colonne < 2 || !m_picture.isValid() || m_superficie.isNull())
        return;
    // The sharp drawing of the same picture, where the host gave one, on a denser screen.
    const bool nitida = densita() != 1.0 && !m_nitida.isNull()
                        && (QSizeF(m_nitida.size()) / m_nitida.devicePixelRatio()).toSize() == m_sorgente.size();
    const QImage &picture = nitida ? m_nitida : m_sorgente;
    QPainter painter(&m_superficie);
    // Drawn in the picture's pixels; on a denser drawing each is several device pixels.
    const double densita = this->densita();
    const double immagine = picture.devicePixelRatio();
    const bool unoAUno = densita == 1.0 && immagine == 1.0;
    if (!unoAUno) {
        painter.scale(densita, densita);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, densita != immagine);
    }
    if (m_tavola.risolto()) {
        painter.drawImage(QPoint(0, 0), picture);
        return;
    }
    if (!aggiornata(board))
        return;

    const int th = m_tavola.altezzaCasella();
    const int tw = m_tavola.larghezzaCasella();
    if (th > 0 && tw > 0) {
        for (int r = 1; r <= m_righe; ++r) {
            for (int c = 1; c <= m_colonne; ++c) {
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
    const QColor colore = component::resolveOleColour(m_coloreLinea);
    const int spessore = qMax(1, int(m_spessoreLinea));
    const int prima = spessore / 2;
    const int largo = unoAUno ? m_superficie.width() : qRound(m_superficie.width() / densita);
    const int alto = unoAUno ? m_superficie.height() : qRound(m_superficie.height() / densita);
    for (int j = 1; j < m_righe; ++j)
        painter.fillRect(QRect(0, j * th - prima, largo, spessore), colore);
    for (int k = 1; k < m_colonne; ++k)
        painter.fillRect(QRect(k * tw - prima, 0, spessore, alto), colore);
}

void Gioco::invertiCasella(Cella cella)
{
    adattaSuperficie();
    const int th = m_tavola.altezzaCasella();
    const int tw = m_tavola.larghezzaCasella();
    const double densita = this->densita();
    const QRectF tile((cella.colonna - 1) * tw * densita, (cella.riga - 1) * th * densita, tw * densita, th * densita);
    const QRect casella = (densita == 1.0 ? tile.toRect() : tile.toAlignedRect()) & m_superficie.rect();
    for (int y = casella.top(); y <= casella.bottom(); ++y) {
        auto *riga = reinterpret_cast<QRgb *>(m_superficie.scanLine(y));
        for (int x = casella.left(); x <= casella.right(); ++x)
            riga[x] ^= 0x00FFFFFFu;
    }
    m_vista.aggiorna();
}

void Gioco::pulisci()
{
    adattaSuperficie();
    m_superficie.fill(sfondo());
    m_vista.aggiorna();
}

void Gioco::adattaSuperficie()
{
    // The surface follows the view's size, in device pixels; what was drawn stays where it was.
    const double densita = this->densita();
    const QSize dimensione = densita == 1.0
        ? m_vista.dimensione()
        : (QSizeF(m_tavolaPixel.isValid() ? m_tavolaPixel : m_vista.dimensione()) * densita).toSize();
    if (m_superficie.size() == dimensione)
        return;
    QImage nuova(dimensione, QImage::Format_RGB32);
    nuova.fill(sfondo());
    if (!nuova.isNull() && !m_superficie.isNull())
        QPainter(&nuova).drawImage(QPoint(0, 0), m_superficie);
    m_superficie = nuova;
}

void Gioco::dipingi(QPainter &painter)
{
    adattaSuperficie();
    const double schermo = m_vista.rapportoSchermo();
    if (schermo == 1.0)
        painter.drawImage(QPoint(0, 0), m_superficie);
    else // one drawn pixel to one device pixel
        painter.drawImage(QRectF(0, 0, m_superficie.width() / schermo, m_superficie.height() / schermo), m_superficie);
    if (m_cursoreVisibile && giocabile()) {
        painter.save();
        if (m_scala != 1.0)
            painter.scale(m_scala, m_scala);
        disegnaCursore(painter);
        painter.restore();
    }
}

// The keyboard's cursor: a ring just inside the cell's edge, dark outside and light inside,
// so it shows on any colour of the picture and leaves the middle of the tile uncovered. It is
// drawn over the retained image, never into it.
void Gioco::disegnaCursore(QPainter &painter) const
{
    const Cella cella = cursore();
    const int tw = m_tavola.larghezzaCasella();
    const int th = m_tavola.altezzaCasella();
    // Clear of the grid line, and thick enough to see on a big tile without covering a small one.
    const int linea = qMax(1, int(m_spessoreLinea)) / 2 + 1;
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

void Gioco::Timer1_Timer()
{
    if (m_contaLampeggi % 2 == 0)
        ridisegna();   // with Risolto set, the whole picture
    else
        pulisci();
    ++m_contaLampeggi;
    if (m_contaLampeggi > UltimoLampeggio)
        m_timer1->setEnabled(false);
}

// --- What a person is told ------------------------------------------------------------------

int Gioco::tessere() const
{
    const Griglia &board = attuale();
    if (!aggiornata(board))
        return 0;
    return board.righe() * board.colonne() - (m_puzzleAScambio ? 0 : 1);
}

int Gioco::tessereAlPosto() const
{
    const Griglia &board = attuale();
    if (!aggiornata(board))
        return 0;
    int alPosto = 0;
    for (qint16 r = 1; r <= board.righe(); ++r) {
        for (qint16 c = 1; c <= board.colonne(); ++c) {
            if (board.pezzo({r, c}) == Cella{r, c})
                ++alPosto;
        }
    }
    return alPosto;
}

QString Gioco::nomeAccessibile() const
{
    const QString puzzle = m_tavola.risolto() ? tr("Puzzle risolto") : tr("Puzzle");
    if (!giocabile())
        return puzzle;
    const Griglia &board = attuale();
    const Cella cella = cursore();
    const Cella pezzo = board.pezzo(cella);
    QString stato = pezzo.riga == 0 ? tr("posto vuoto") : pezzo == cella ? tr("tessera al suo posto")
                                                                        : tr("tessera fuori posto");
    if (m_puzzleAScambio && m_tavola.casellaScelta() && m_tavola.scelta() == cella)
        stato = tr("%1, scelta").arg(stato);
    // Cells are counted in reading order, as a person reads the picture.
    return tr("%1: casella %2 di %3, riga %4, colonna %5, %6")
        .arg(puzzle)
        .arg((cella.riga - 1) * board.colonne() + cella.colonna)
        .arg(board.righe() * board.colonne())
        .arg(cella.riga)
        .arg(cella.colonna)
        .arg(stato);
}

QString Gioco::descrizioneAccessibile() const
{
    if (!giocabile())
        return tr("Un puzzle: le sue tessere non sono ancora state mescolate.");
    const QString gioco = m_puzzleAScambio
        ? tr("Un puzzle di %1 righe e %2 colonne: scegli una tessera e poi un'altra per scambiarle di posto.")
        : tr("Un puzzle di %1 righe e %2 colonne: fai scivolare una tessera accanto al posto vuoto.");
    const QString stato = m_tavola.risolto() ? tr("Il puzzle è risolto!")
                                             : tr("%1 tessere su %2 sono al loro posto.")
                                                   .arg(tessereAlPosto())
                                                   .arg(tessere());
    return QStringLiteral("%1 %2 %3")
        .arg(gioco.arg(m_righe).arg(m_colonne), stato,
             tr("Le frecce muovono il riquadro, Spazio o Invio muove la tessera."));
}
