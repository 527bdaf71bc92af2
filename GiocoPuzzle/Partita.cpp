// SPDX-License-Identifier: LGPL-3.0-or-later
// The game's rules: what a property write sets off, the shuffles, the moves and the solved
// tests, and the blink's timing. What changes on screen is only said, never drawn here.
#include "Partita.h"

#include <component/ErrorCode.h>
#include <component/Variant.h>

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

// Counts and widths are saved as 16-bit integers.
QVariant intero(qint16 valore) { return QVariant::fromValue(valore); }

} // namespace

Partita::Partita(component::Site *site, std::unique_ptr<component::Timer> timer, QObject *parent)
    : QObject(parent),
      m_site(site)
{
    usaTimer(timer ? std::move(timer) : std::make_unique<component::SystemTimer>());
}

void Partita::usaTimer(std::unique_ptr<component::Timer> timer)
{
    const bool acceso = m_timer1 && m_timer1->isEnabled();
    m_timer1 = std::move(timer);
    m_timer1->setInterval(IntervalloLampeggio);
    m_timer1->setEnabled(acceso);
    m_timer1->onTick = [this] { Timer1_Timer(); };
}

// --- Life cycle ---------------------------------------------------------------------------

void Partita::initNew()
{
    // Straight to the fields: a new instance notifies nothing and shows nothing.
    m_picture = QImage();
    m_immagine = QImage();
    m_righe = RigheIniziali;
    m_colonne = ColonneIniziali;
    m_seLampeggiare = LampeggiareIniziale;
    m_puzzleAScambio = ScambioIniziale;
}

void Partita::load(const component::PropertyBag &bag)
{
    m_righe = component::toInteger(bag.read(QStringLiteral("Righe"), intero(RigheIniziali)));
    m_colonne = component::toInteger(bag.read(QStringLiteral("Colonne"), intero(ColonneIniziali)));
    m_coloreLinea = component::toOleColour(bag.read(QStringLiteral("ColoreLinea"), component::SystemButtonText));
    m_spessoreLinea = component::toInteger(bag.read(QStringLiteral("SpessoreLinea"), intero(SpessoreIniziale)));
    // The picture goes through its property write; PuzzleAScambio is still False here,
    // so a rebuild in design mode shows the slide board.
    setPicture(bag.read(QStringLiteral("Picture")));
    m_seLampeggiare = component::toBoolean(bag.read(QStringLiteral("SeLampeggiare"), LampeggiareIniziale));
    m_puzzleAScambio = component::toBoolean(bag.read(QStringLiteral("PuzzleAScambio"), ScambioIniziale));
}

void Partita::save(component::PropertyBag &bag) const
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

void Partita::setPicture(const QVariant &picture)
{
    const bool none = !picture.isValid() || picture.metaType() == QMetaType::fromType<std::nullptr_t>();
    QImage image;
    if (picture.metaType() == QMetaType::fromType<QImage>())
        image = picture.value<QImage>();
    else if (picture.metaType() == QMetaType::fromType<QPixmap>())
        image = picture.value<QPixmap>().toImage();
    else if (!none)
        throw Failure(ErrorCode::TypeMismatch);
    // Tiles are cut pixel for pixel, whatever screen the picture was made for.
    if (image.devicePixelRatio() != 1.0)
        image.setDevicePixelRatio(1.0);
    m_immagine = image;
    m_picture = none ? QVariant() : QVariant(image);
    notifica("Picture");
    PreparaCaselle();
    emit misuraCambiata();
}

void Partita::setRighe(qint16 righe)
{
    m_righe = righe;
    notifica("Righe");
    PreparaCaselle();
}

void Partita::setColonne(qint16 colonne)
{
    m_colonne = colonne;
    notifica("Colonne");
    PreparaCaselle();
}

void Partita::setColoreLinea(quint32 colore)
{
    m_coloreLinea = colore;
    notifica("ColoreLinea");
    PreparaCaselle();
}

void Partita::setSpessoreLinea(qint16 spessore)
{
    m_spessoreLinea = spessore;
    notifica("SpessoreLinea");
    ridisegna();
}

void Partita::setSeLampeggiare(bool lampeggiare)
{
    m_seLampeggiare = lampeggiare;
    notifica("SeLampeggiare");
}

void Partita::setPuzzleAScambio(bool scambio)
{
    m_puzzleAScambio = scambio;
    notifica("PuzzleAScambio");
    emit tavolaCambiata();   // the board on play is the other one now
}

void Partita::notifica(const char *proprieta)
{
    if (m_site)
        m_site->propertyChanged(QLatin1String(proprieta));
}

bool Partita::modalitaUtente() const
{
    // Without a container nobody is designing it.
    return !m_site || m_site->userMode();
}

// --- Sizes and scale --------------------------------------------------------------------------

QSize Partita::dimensioniImmagine() const
{
    if (!m_picture.isValid())
        throw Failure(ErrorCode::ObjectNotSet);
    // A bitmap's size in hundredths of a millimetre is its pixel size at the screen's
    // resolution, so converted back it is exactly its size in pixels.
    return m_immagine.size();
}

void Partita::ridimensiona(QSize pixel)
{
    m_tavolaPixel = pixel.expandedTo(QSize(0, 0));
    emit misura(m_tavolaPixel);
}

QSize Partita::dimensioneNaturale() const
{
    QSize pixel;
    if (m_tavola.larghezzaCasella() > 0 && m_tavola.altezzaCasella() > 0)
        pixel = m_tavolaPixel;
    else if (m_picture.isValid())
        pixel = m_immagine.size();
    if (pixel.isEmpty() || m_scala == 1.0)
        return pixel;
    return (QSizeF(pixel) * m_scala).toSize();
}

void Partita::setScala(double scala, QSize vista)
{
    if (!(scala > 0) || scala == m_scala)
        return;
    m_scala = scala;
    ridimensiona(m_tavolaPixel.isValid() ? m_tavolaPixel : vista);
    mostraDiNuovo();
}

void Partita::setNitida(const QImage &picture)
{
    m_nitida = picture;
    mostraDiNuovo();
}

void Partita::ridisegna()
{
    emit mostraTavola(attuale());
}

void Partita::mostraDiNuovo()
{
    // The board as it stands, shown again; a tile waiting for its partner stays marked. Not
    // while a blink runs (its next tick shows it) nor in design mode (the preview stays).
    if (m_picture.isValid() && !m_timer1->isEnabled() && modalitaUtente()) {
        ridisegna();
        if (m_puzzleAScambio && m_tavola.casellaScelta())
            emit mostraScelta(m_tavola.scelta());
    }
}

// --- Building and shuffling -----------------------------------------------------------------

void Partita::PreparaCaselle()
{
    // The designer's preview of the picture cut into its grid, in solved order.
    if (modalitaUtente() || m_righe < 1 || m_colonne < 1 || !m_picture.isValid())
        return;
    m_tavola.misura(dimensioniImmagine(), m_righe, m_colonne);
    ridimensiona(QSize(m_tavola.larghezzaCasella() * m_colonne, m_tavola.altezzaCasella() * m_righe));
    m_tavola.preparaScorrimento(m_righe, m_colonne);
    // The preview shows the board it has just built, whatever the move mode.
    emit mostraTavola(m_tavola.scorrimento());
}

void Partita::MischiaCaselle()
{
    if (m_puzzleAScambio)
        MischiaScambio();
    else
        MischiaScorrimento();
    emit tavolaCambiata();
}

void Partita::MischiaScorrimento()
{
    m_tavola.misura(dimensioniImmagine(), m_righe, m_colonne);
    ridimensiona(QSize(m_tavola.larghezzaCasella() * m_colonne, m_tavola.altezzaCasella() * m_righe));
    m_tavola.mischiaScorrimento(m_righe, m_colonne, m_generatore);
    ridisegna();
}

void Partita::MischiaScambio()
{
    // A blink in progress stops, and so does a pending selection.
    m_timer1->setEnabled(false);
    m_tavola.annullaScelta();
    const QSize immagine = dimensioniImmagine();
    m_tavola.misura(immagine, m_righe, m_colonne);
    ridimensiona(immagine);
    m_tavola.mischiaScambio(m_righe, m_colonne, m_generatore);
    emit mostraTavola(m_tavola.scambio());
}

// --- Moves ------------------------------------------------------------------------------------

const Griglia &Partita::attuale() const
{
    return m_puzzleAScambio ? m_tavola.scambio() : m_tavola.scorrimento();
}

bool Partita::aggiornata(const Griglia &board) const
{
    // A board not built yet, or built before Righe or Colonne changed, takes no input and
    // shows nothing until the next shuffle.
    return board.righe() == m_righe && board.colonne() == m_colonne;
}

bool Partita::giocabile() const
{
    // Tiles of no size cannot be pointed at, so they are not played by keyboard either.
    return aggiornata(attuale()) && m_tavola.altezzaCasella() > 0 && m_tavola.larghezzaCasella() > 0;
}

void Partita::rilascia(QPointF posizione)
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
        emit mostraCursore();
    if (spostato)
        emit cursoreSpostato();
    gioca(*cella);
}

bool Partita::tasto(int key)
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
            emit mostraCursore();
        }
        gioca(cursore());
        return true;
    default:
        return false;
    }
}

void Partita::fuoco(bool preso, bool daTastiera)
{
    const bool visibile = preso && (daTastiera || m_cursoreVisibile);
    if (visibile == m_cursoreVisibile)
        return;
    m_cursoreVisibile = visibile;
    emit mostraCursore();
}

Cella Partita::cursore() const
{
    const Griglia &board = attuale();
    return {qBound(qint16(1), m_cursore.riga, qMax(qint16(1), board.righe())),
            qBound(qint16(1), m_cursore.colonna, qMax(qint16(1), board.colonne()))};
}

void Partita::muoviCursore(int righe, int colonne)
{
    // The first key only shows where the cursor is; the cursor stops at the edges.
    if (m_cursoreVisibile) {
        const Griglia &board = attuale();
        const Cella da = cursore();
        m_cursore = {qint16(qBound(1, da.riga + righe, int(board.righe()))),
                     qint16(qBound(1, da.colonna + colonne, int(board.colonne())))};
    }
    m_cursoreVisibile = true;
    emit mostraCursore();
    emit cursoreSpostato();
}

// One move, by pointer or keyboard alike: the rules do not know which.
void Partita::gioca(Cella cella)
{
    if (!m_puzzleAScambio) {
        if (!m_tavola.scorri(cella))
            return;
        emit mostraTavola(m_tavola.scorrimento());
        emit MossaEseguita();
        const bool risolto = VerificaSoluzione();
        emit tavolaCambiata();
        if (risolto)
            emit PuzzleRisolto();
        return;
    }

    if (m_tavola.scegli(cella) == Tavola::Scelta::Selezionata) {
        emit mostraScelta(cella);
        emit tavolaCambiata();
        return;
    }
    emit mostraTavola(m_tavola.scambio());
    const bool risolto = VerificaSoluzioneScambio();
    emit tavolaCambiata();
    if (risolto)
        emit PuzzleRisolto();
}

bool Partita::VerificaSoluzione()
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

bool Partita::VerificaSoluzioneScambio()
{
    // A solved swap puzzle always blinks.
    if (!m_tavola.scambio().risolta())
        return false;
    m_contaLampeggi = 0;
    m_timer1->setEnabled(true);
    m_tavola.setRisolto(true);
    return true;
}

void Partita::Timer1_Timer()
{
    if (m_contaLampeggi % 2 == 0)
        ridisegna();   // with Risolto set, the whole picture
    else
        emit mostraVuoto();
    ++m_contaLampeggi;
    if (m_contaLampeggi > UltimoLampeggio)
        m_timer1->setEnabled(false);
}

// --- Counting -------------------------------------------------------------------------------

int Partita::tessere() const
{
    const Griglia &board = attuale();
    if (!aggiornata(board))
        return 0;
    return board.righe() * board.colonne() - (m_puzzleAScambio ? 0 : 1);
}

int Partita::tessereAlPosto() const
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
