// SPDX-License-Identifier: LGPL-3.0-or-later
#include "GiocoPuzzle.h"

#include <component/OleColour.h>
#include <component/Variant.h>

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

using component::ErrorCode;
using component::Failure;

namespace {

constexpr int TwipsPerPixel = 15;
// A new instance placed in a container, in twips.
constexpr int LarghezzaIniziale = 8745;
constexpr int AltezzaIniziale = 8550;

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

GiocoPuzzle::GiocoPuzzle(const component::ClassInfo &description, component::Site *site, QWidget *parent,
                         std::unique_ptr<component::Timer> timer)
    : QWidget(parent),
      m_site(site),
      m_dispatcher(description, this, site),
      m_timer1(timer ? std::move(timer) : std::make_unique<component::SystemTimer>())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(QCursor(QPixmap(QStringLiteral(":/GiocoPuzzle/cursor.png")), 3, 1));
    m_timer1->setInterval(IntervalloLampeggio);
    m_timer1->setEnabled(false);
    m_timer1->onTick = [this] { Timer1_Timer(); };
    resize(LarghezzaIniziale / TwipsPerPixel, AltezzaIniziale / TwipsPerPixel);
    adattaSuperficie();
}

// --- Life cycle ---------------------------------------------------------------------------

ErrorCode GiocoPuzzle::initNew()
{
    // Straight to the fields: a new instance notifies nothing and draws nothing.
    return component::guarded([this] {
        m_picture = QImage();
        m_sorgente = QImage();
        m_righe = RigheIniziali;
        m_colonne = ColonneIniziali;
        m_seLampeggiare = LampeggiareIniziale;
        m_puzzleAScambio = ScambioIniziale;
    });
}

ErrorCode GiocoPuzzle::load(const component::PropertyBag &bag)
{
    return component::guarded([&] {
        m_righe = component::toInteger(bag.read(QStringLiteral("Righe"), intero(RigheIniziali)));
        m_colonne = component::toInteger(bag.read(QStringLiteral("Colonne"), intero(ColonneIniziali)));
        m_coloreLinea = component::toOleColour(bag.read(QStringLiteral("ColoreLinea"), component::SystemButtonText));
        m_spessoreLinea = component::toInteger(bag.read(QStringLiteral("SpessoreLinea"), intero(SpessoreIniziale)));
        // The picture goes through its property write; PuzzleAScambio is still False here,
        // so a rebuild in design mode draws the slide board.
        setPicture(bag.read(QStringLiteral("Picture")));
        m_seLampeggiare = component::toBoolean(bag.read(QStringLiteral("SeLampeggiare"), LampeggiareIniziale));
        m_puzzleAScambio = component::toBoolean(bag.read(QStringLiteral("PuzzleAScambio"), ScambioIniziale));
    });
}

ErrorCode GiocoPuzzle::save(component::PropertyBag &bag) const
{
    return component::guarded([&] {
        bag.write(QStringLiteral("Righe"), intero(m_righe), intero(RigheIniziali));
        bag.write(QStringLiteral("Colonne"), intero(m_colonne), intero(ColonneIniziali));
        bag.write(QStringLiteral("SpessoreLinea"), intero(m_spessoreLinea), intero(SpessoreIniziale));
        bag.write(QStringLiteral("ColoreLinea"), m_coloreLinea, component::SystemButtonText);
        bag.write(QStringLiteral("Picture"), m_picture);
        bag.write(QStringLiteral("SeLampeggiare"), m_seLampeggiare, LampeggiareIniziale);
        bag.write(QStringLiteral("PuzzleAScambio"), m_puzzleAScambio, ScambioIniziale);
    });
}

component::InvokeResult GiocoPuzzle::invoke(component::DispId member, component::InvokeKind kind,
                                            const QVariantList &args)
{
    return m_dispatcher.invoke(member, kind, args);
}

// --- Properties -----------------------------------------------------------------------------
// No write checks its value: whatever comes is stored, and what it sets off may fail.

void GiocoPuzzle::setPicture(const QVariant &picture)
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
}

void GiocoPuzzle::setRighe(qint16 righe)
{
    m_righe = righe;
    notifica("Righe");
    PreparaCaselle();
}

void GiocoPuzzle::setColonne(qint16 colonne)
{
    m_colonne = colonne;
    notifica("Colonne");
    PreparaCaselle();
}

void GiocoPuzzle::setColoreLinea(quint32 colore)
{
    m_coloreLinea = colore;
    notifica("ColoreLinea");
    PreparaCaselle();
}

void GiocoPuzzle::setSpessoreLinea(qint16 spessore)
{
    m_spessoreLinea = spessore;
    notifica("SpessoreLinea");
    ridisegna();
}

void GiocoPuzzle::setSeLampeggiare(bool lampeggiare)
{
    m_seLampeggiare = lampeggiare;
    notifica("SeLampeggiare");
}

void GiocoPuzzle::setPuzzleAScambio(bool scambio)
{
    m_puzzleAScambio = scambio;
    notifica("PuzzleAScambio");
}

void GiocoPuzzle::notifica(const char *proprieta)
{
    if (m_site)
        m_site->propertyChanged(QLatin1String(proprieta));
}

bool GiocoPuzzle::modalitaUtente() const
{
    // Without a container nobody is designing it.
    return !m_site || m_site->userMode();
}

// --- Building and shuffling -----------------------------------------------------------------

QSize GiocoPuzzle::dimensioniImmagine() const
{
    if (!m_picture.isValid())
        throw Failure(ErrorCode::ObjectNotSet);
    // A bitmap's size in hundredths of a millimetre is its pixel size at the screen's
    // resolution, so converted back it is exactly its size in pixels.
    return m_picture.value<QImage>().size();
}

void GiocoPuzzle::ridimensiona(QSize pixel)
{
    resize(pixel.expandedTo(QSize(0, 0)));
    adattaSuperficie();
}

void GiocoPuzzle::PreparaCaselle()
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

void GiocoPuzzle::dispatchMischiaCaselle()
{
    if (m_puzzleAScambio)
        MischiaScambio();
    else
        MischiaScorrimento();
}

void GiocoPuzzle::MischiaScorrimento()
{
    m_tavola.misura(dimensioniImmagine(), m_righe, m_colonne);
    ridimensiona(QSize(m_tavola.larghezzaCasella() * m_colonne, m_tavola.altezzaCasella() * m_righe));
    m_tavola.mischiaScorrimento(m_righe, m_colonne, m_generatore);
    ridisegna();
}

void GiocoPuzzle::MischiaScambio()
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

void GiocoPuzzle::mouseReleaseEvent(QMouseEvent *event)
{
    // Any button moves a tile.
    rilascia(event->position());
}

bool GiocoPuzzle::attuale(const Griglia &board) const
{
    // A board not built yet, or built before Righe or Colonne changed, takes no input and
    // shows nothing until the next shuffle.
    return board.righe() == m_righe && board.colonne() == m_colonne;
}

void GiocoPuzzle::rilascia(QPointF posizione)
{
    const Griglia &board = m_puzzleAScambio ? m_tavola.scambio() : m_tavola.scorrimento();
    if (!attuale(board))
        return;
    // Releases off the board (beyond the grid, or a tile or more before it) are ignored.
    const std::optional<Cella> cella = m_tavola.cellaSotto(posizione, board);
    if (!cella)
        return;

    if (!m_puzzleAScambio) {
        if (!m_tavola.scorri(*cella))
            return;
        DisegnaCaselle();
        emit MossaEseguita();
        if (VerificaSoluzione())
            emit PuzzleRisolto();
        return;
    }

    if (m_tavola.scegli(*cella) == Tavola::Scelta::Selezionata) {
        invertiCasella(*cella);
        return;
    }
    DisegnaCaselleScambio();
    if (VerificaSoluzioneScambio())
        emit PuzzleRisolto();
}

bool GiocoPuzzle::VerificaSoluzione()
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

bool GiocoPuzzle::VerificaSoluzioneScambio()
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

void GiocoPuzzle::ridisegna()
{
    if (m_puzzleAScambio)
        DisegnaCaselleScambio();
    else
        DisegnaCaselle();
}

void GiocoPuzzle::disegna(const Griglia &board)
{
    pulisci();
    if (m_righe < 2 || m_colonne < 2 || !m_picture.isValid() || m_superficie.isNull())
        return;
    const QImage &picture = m_sorgente;
    QPainter painter(&m_superficie);
    if (m_tavola.risolto()) {
        painter.drawImage(QPoint(0, 0), picture);
        return;
    }
    if (!attuale(board))
        return;

    const int th = m_tavola.altezzaCasella();
    const int tw = m_tavola.larghezzaCasella();
    if (th > 0 && tw > 0) {
        for (int r = 1; r <= m_righe; ++r) {
            for (int c = 1; c <= m_colonne; ++c) {
                const Cella home = board.pezzo({qint16(r), qint16(c)});
                if (home.riga > 0)
                    painter.drawImage(QPoint((c - 1) * tw, (r - 1) * th), picture,
                                      QRect((home.colonna - 1) * tw, (home.riga - 1) * th, tw, th));
            }
        }
    }

    // Inner grid lines only, on the tile boundaries; a wider line spreads to both sides.
    const QColor colore = component::resolveOleColour(m_coloreLinea);
    const int spessore = qMax(1, int(m_spessoreLinea));
    const int prima = spessore / 2;
    for (int j = 1; j < m_righe; ++j)
        painter.fillRect(QRect(0, j * th - prima, m_superficie.width(), spessore), colore);
    for (int k = 1; k < m_colonne; ++k)
        painter.fillRect(QRect(k * tw - prima, 0, spessore, m_superficie.height()), colore);
}

void GiocoPuzzle::invertiCasella(Cella cella)
{
    adattaSuperficie();
    const int th = m_tavola.altezzaCasella();
    const int tw = m_tavola.larghezzaCasella();
    const QRect casella = QRect((cella.colonna - 1) * tw, (cella.riga - 1) * th, tw, th) & m_superficie.rect();
    for (int y = casella.top(); y <= casella.bottom(); ++y) {
        auto *riga = reinterpret_cast<QRgb *>(m_superficie.scanLine(y));
        for (int x = casella.left(); x <= casella.right(); ++x)
            riga[x] ^= 0x00FFFFFFu;
    }
    update();
}

void GiocoPuzzle::pulisci()
{
    adattaSuperficie();
    m_superficie.fill(sfondo());
    update();
}

void GiocoPuzzle::adattaSuperficie()
{
    // The surface follows the control's size; what was drawn stays where it was.
    if (m_superficie.size() == size())
        return;
    QImage nuova(size(), QImage::Format_RGB32);
    nuova.fill(sfondo());
    if (!nuova.isNull() && !m_superficie.isNull())
        QPainter(&nuova).drawImage(QPoint(0, 0), m_superficie);
    m_superficie = nuova;
}

void GiocoPuzzle::Timer1_Timer()
{
    if (m_contaLampeggi % 2 == 0)
        ridisegna();   // with Risolto set, the whole picture
    else
        pulisci();
    ++m_contaLampeggi;
    if (m_contaLampeggi > UltimoLampeggio)
        m_timer1->setEnabled(false);
}

void GiocoPuzzle::paintEvent(QPaintEvent *)
{
    adattaSuperficie();
    QPainter(this).drawImage(QPoint(0, 0), m_superficie);
}

void GiocoPuzzle::resizeEvent(QResizeEvent *)
{
    adattaSuperficie();
}
