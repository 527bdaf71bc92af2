// SPDX-License-Identifier: LGPL-3.0-or-later
#include "GiocoPuzzle.h"

#include "AccessibileGiocoPuzzle.h"

#include <QAccessible>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

using component::ErrorCode;

namespace {

// Shows the game as a Qt widget and joins it to its host. Mouse, key, focus, paint and resize
// events go to Gioco, which in turn asks the widget to resize or repaint. The game's signals come
// back two ways: moves and the solved puzzle are emitted again for the host, while cursor and
// board changes are announced to assistive technology. Life-cycle calls run inside
// component::guarded and return an ErrorCode, and calls by member number go through the
// dispatcher.
constexpr int TwipsPerPixel = 15;
// A new instance placed in a container, in twips.
constexpr int LarghezzaIniziale = 8745;
constexpr int AltezzaIniziale = 8550;

} // namespace

GiocoPuzzle::GiocoPuzzle(const component::ClassInfo &description, component::Site *site, QWidget *parent,
                         std::unique_ptr<component::Timer> timer)
    : QWidget(parent),
      m_gioco(*this, site, std::move(timer), this),
      m_dispatcher(description, this, site)
{
    AccessibileGiocoPuzzle::registra();
    // Qt no longer clears the background before a paint, so paintEvent must cover the widget
    // itself; the retained image, which follows the view's size, does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab reaches it, and so does a click.
    setFocusPolicy(Qt::StrongFocus);
    // The pointer's active point is 3 pixels from the left and 1 from the top of the picture.
    setCursor(QCursor(QPixmap(QStringLiteral(":/GiocoPuzzle/cursor.png")), 3, 1));
    // A layout then keeps the widget at sizeHint(), which follows the game's natural size.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(sizeHint());
    // Called by hand because Qt holds back the resize event of a widget that is not shown yet.
    m_gioco.adattaSuperficie();

    connect(&m_gioco, &Gioco::MossaEseguita, this, &GiocoPuzzle::MossaEseguita);
    connect(&m_gioco, &Gioco::PuzzleRisolto, this, &GiocoPuzzle::PuzzleRisolto);
    connect(&m_gioco, &Gioco::cursoreSpostato, this, [this] { annuncia(false); });
    connect(&m_gioco, &Gioco::tavolaCambiata, this, [this] { annuncia(true); });
}

QSize GiocoPuzzle::sizeHint() const
{
    const QSize naturale = m_gioco.dimensioneNaturale();
    // Without a board or picture the natural size is empty and the initial one serves: 8745 / 15
    // by 8550 / 15 gives 583 x 570 pixels.
    return naturale.isEmpty() ? QSize(LarghezzaIniziale / TwipsPerPixel, AltezzaIniziale / TwipsPerPixel) : naturale;
}

QSize GiocoPuzzle::minimumSizeHint() const
{
    return sizeHint();
}

// --- Life cycle ---------------------------------------------------------------------------

ErrorCode GiocoPuzzle::initNew()
{
    return component::guarded([this] { m_gioco.initNew(); });
}

ErrorCode GiocoPuzzle::load(const component::PropertyBag &bag)
{
    return component::guarded([&] { m_gioco.load(bag); });
}

ErrorCode GiocoPuzzle::save(component::PropertyBag &bag) const
{
    return component::guarded([&] { m_gioco.save(bag); });
}

component::InvokeResult GiocoPuzzle::invoke(component::DispId member, component::InvokeKind kind,
                                            const QVariantList &args)
{
    return m_dispatcher.invoke(member, kind, args);
}

// --- Input and display ------------------------------------------------------------------------

void GiocoPuzzle::mouseReleaseEvent(QMouseEvent *event)
{
    // Any button moves a tile.
    const double scala = m_gioco.scala();
    // The rules work in the board's pixels: at scale 2 a release at (300, 120) is played at (150,
    // 60).
    m_gioco.rilascia(scala == 1.0 ? event->position() : event->position() / scala);
}

void GiocoPuzzle::keyPressEvent(QKeyEvent *event)
{
    // The base class ignores a key the game did not use, so the parent widget can still have it.
    if (!m_gioco.tasto(event->key()))
        QWidget::keyPressEvent(event);
}

void GiocoPuzzle::focusInEvent(QFocusEvent *event)
{
    // Focus gained by a click or by window activation has another reason and does not count as the
    // keyboard's.
    const bool daTastiera = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    m_gioco.fuoco(true, daTastiera);
    QWidget::focusInEvent(event);
}

void GiocoPuzzle::focusOutEvent(QFocusEvent *event)
{
    m_gioco.fuoco(false, false);
    QWidget::focusOutEvent(event);
}

void GiocoPuzzle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_gioco.dipingi(painter);
}

void GiocoPuzzle::resizeEvent(QResizeEvent *)
{
    m_gioco.adattaSuperficie();
}

// Tells assistive technology what changed: the cursor's cell is in the name; a move also
// changes the description and the count of tiles in their place.
void GiocoPuzzle::annuncia(bool valore)
{
    QAccessibleEvent nome(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nome);
    // A cursor step leaves the board alone, so the name is all there is to announce.
    if (!valore)
        return;
    QAccessibleEvent descrizione(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&descrizione);
    // Counting the tiles of a huge board costs; only for someone listening.
    if (!QAccessible::isActive())
        return;
    // Carries the same count that currentValue() gives, so the event and a later query agree.
    QAccessibleValueChangeEvent conteggio(this, m_gioco.tessereAlPosto());
    QAccessible::updateAccessibility(&conteggio);
}
