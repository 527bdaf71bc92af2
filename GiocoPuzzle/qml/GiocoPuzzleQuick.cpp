// SPDX-License-Identifier: LGPL-3.0-or-later
#include "GiocoPuzzleQuick.h"

#include <component/ErrorCode.h>
#include <component/OleColour.h>
#include <component/Variant.h>

#include <QCursor>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QUrl>

namespace {

// The widget's first size, in pixels.
constexpr QSize DimensioneIniziale(583, 570);

// A picture from a URL: a local file, or a resource (qrc:/ or :/).
QImage daUrl(const QUrl &url)
{
    // Stays empty for any other scheme, such as http, which then gives a null image. A resource
    // URL qrc:/a/b.png becomes the path :/a/b.png.
    QString percorso;
    if (url.scheme() == QLatin1String("qrc"))
        percorso = QLatin1Char(':') + url.path();
    else if (url.isLocalFile())
        percorso = url.toLocalFile();
    else if (url.scheme().isEmpty())
        percorso = url.path();
    return percorso.isEmpty() ? QImage() : QImage(percorso);
}

} // namespace

// The game receives this item as its view, so it can call back into the sizing methods below while
// the constructor is still running.
GiocoPuzzleQuick::GiocoPuzzleQuick(QQuickItem *parent)
    : QQuickPaintedItem(parent),
      m_gioco(*this, nullptr, {}, this)
{
    // Registers the compiled-in resources, which a static build would otherwise leave out; it must
    // precede the loading of the cursor picture.
    Q_INIT_RESOURCE(GiocoPuzzle);
    m_gioco.initNew();
    setOpaquePainting(true);
    // A Qt Quick item accepts no mouse button by default, and without this no press or release
    // would arrive.
    setAcceptedMouseButtons(Qt::AllButtons);
    setFlag(ItemIsFocusScope, false);
    setCursor(QCursor(QPixmap(QStringLiteral(":/GiocoPuzzle/cursor.png")), 3, 1));
    setImplicitSize(DimensioneIniziale.width(), DimensioneIniziale.height());
    setSize(DimensioneIniziale);
    m_gioco.adattaSuperficie();

    // Connected after the setup, so signals raised by the steps above are not passed on to QML.
    // Cursor and board changes both end in statoCambiato, which makes QML read risolto and the two
    // accessible texts again together.
    connect(&m_gioco, &Gioco::MossaEseguita, this, &GiocoPuzzleQuick::mossaEseguita);
    connect(&m_gioco, &Gioco::PuzzleRisolto, this, &GiocoPuzzleQuick::puzzleRisolto);
    connect(&m_gioco, &Gioco::cursoreSpostato, this, &GiocoPuzzleQuick::statoCambiato);
    connect(&m_gioco, &Gioco::tavolaCambiata, this, &GiocoPuzzleQuick::statoCambiato);
}

// Runs lavoro under component::guarded, which hands a failure back as an error code, so it does
// not leave a property write as an exception. cosa names the member in the warning.
template<typename Lavoro>
bool GiocoPuzzleQuick::prova(const char *cosa, Lavoro lavoro)
{
    const component::ErrorCode errore = component::guarded(lavoro);
    if (errore == component::ErrorCode::None)
        return true;
    qmlWarning(this) << cosa << ": error " << int(errore);
    return false;
}

// A URL or string is loaded into an image here; any other value goes to the game unchanged. An
// unreadable picture is warned about and still passed on, as a null image.
void GiocoPuzzleQuick::setPicture(const QVariant &picture)
{
    QVariant immagine = picture;
    if (picture.metaType() == QMetaType::fromType<QUrl>() || picture.metaType() == QMetaType::fromType<QString>()) {
        const QUrl url = picture.toUrl();
        // Relative addresses resolve against the engine's base URL, not the QML document's. An
        // item made from C++ may have no engine, and then the URL is used as given.
        const QUrl risolto = qmlEngine(this) ? qmlEngine(this)->baseUrl().resolved(url) : url;
        const QImage letta = url.isEmpty() ? QImage() : daUrl(risolto);
        if (!url.isEmpty() && letta.isNull())
            qmlWarning(this) << "picture: cannot read " << risolto.toString();
        // An empty URL becomes an invalid QVariant, distinct from the null image of a failed load.
        immagine = url.isEmpty() ? QVariant() : QVariant(letta);
    }
    // Kept before the write is tried, so QML reads back the value it gave even if the game refuses
    // it.
    m_picture = picture;
    prova("picture", [&] { m_gioco.setPicture(immagine); });
    emit pictureChanged();
}

// QML's int is narrowed to 16 bits inside the guarded call, so 40000, above the limit of 32767,
// ends as a warning. The signal follows a failed write too, and bindings then read the value the
// game really holds.
void GiocoPuzzleQuick::setRighe(int righe)
{
    prova("righe", [&] { m_gioco.setRighe(component::checkedInteger(righe)); });
    emit righeChanged();
}

void GiocoPuzzleQuick::setColonne(int colonne)
{
    prova("colonne", [&] { m_gioco.setColonne(component::checkedInteger(colonne)); });
    emit colonneChanged();
}

QColor GiocoPuzzleQuick::ColoreLinea() const
{
    return component::resolveOleColour(m_gioco.ColoreLinea());
}

// The alpha channel is dropped. Red 255, green 128, blue 0 is packed as 0x000080FF.
void GiocoPuzzleQuick::setColoreLinea(const QColor &colore)
{
    // Stored as the widget stores it: 0x00BBGGRR.
    const quint32 ole = quint32(colore.red()) | quint32(colore.green()) << 8 | quint32(colore.blue()) << 16;
    prova("coloreLinea", [&] { m_gioco.setColoreLinea(ole); });
    emit coloreLineaChanged();
}

void GiocoPuzzleQuick::setSpessoreLinea(int spessore)
{
    prova("spessoreLinea", [&] { m_gioco.setSpessoreLinea(component::checkedInteger(spessore)); });
    emit spessoreLineaChanged();
}

// A bool needs no narrowing, so this write goes straight to the game, outside prova.
void GiocoPuzzleQuick::setSeLampeggiare(bool lampeggiare)
{
    m_gioco.setSeLampeggiare(lampeggiare);
    emit seLampeggiareChanged();
}

void GiocoPuzzleQuick::setPuzzleAScambio(bool scambio)
{
    m_gioco.setPuzzleAScambio(scambio);
    emit puzzleAScambioChanged();
}

bool GiocoPuzzleQuick::mischiaCaselle()
{
    return prova("mischiaCaselle", [this] { m_gioco.MischiaCaselle(); });
}

void GiocoPuzzleQuick::paint(QPainter *painter)
{
    m_gioco.dipingi(*painter);
}

// Item sizes are real numbers while the game works in whole pixels: a width of 582.6 counts as
// 583.
QSize GiocoPuzzleQuick::dimensione() const
{
    return QSize(qRound(width()), qRound(height()));
}

// A real change of size comes back through geometryChange into adattaSuperficie before this call
// returns.
void GiocoPuzzleQuick::ridimensiona(QSize pixel)
{
    // Like the widget, the puzzle sizes itself to its board.
    setSize(pixel);
}

void GiocoPuzzleQuick::misuraCambiata()
{
    // A layout or a parent that sizes by implicit size shows the whole picture.
    const QSize naturale = m_gioco.dimensioneNaturale();
    // With no natural size to show, the first size is used, so a layout never sees an implicit
    // size of zero.
    const QSize implicita = naturale.isEmpty() ? DimensioneIniziale : naturale;
    setImplicitSize(implicita.width(), implicita.height());
}

void GiocoPuzzleQuick::geometryChange(const QRectF &nuova, const QRectF &vecchia)
{
    // The base class must see the change first, since it keeps the painted surface in step with
    // the item.
    QQuickPaintedItem::geometryChange(nuova, vecchia);
    m_gioco.adattaSuperficie();
}

void GiocoPuzzleQuick::mousePressEvent(QMouseEvent *event)
{
    // Taken, so the release comes here; a click also gives the keyboard to the puzzle.
    forceActiveFocus(Qt::MouseFocusReason);
    event->accept();
}

// The position is in item coordinates and may lie outside the item when the pointer was dragged
// away after the press.
void GiocoPuzzleQuick::mouseReleaseEvent(QMouseEvent *event)
{
    // Any button moves a tile.
    m_gioco.rilascia(event->position());
}

// A key the game does not use is ignored explicitly, so Qt Quick offers it to the parent item.
void GiocoPuzzleQuick::keyPressEvent(QKeyEvent *event)
{
    if (m_gioco.tasto(event->key()))
        event->accept();
    else
        event->ignore();
}

void GiocoPuzzleQuick::focusInEvent(QFocusEvent *event)
{
    // Only Tab and Backtab count as arriving by keyboard; the focus taken in mousePressEvent
    // carries the mouse reason and gives false.
    const bool daTastiera = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    m_gioco.fuoco(true, daTastiera);
    QQuickPaintedItem::focusInEvent(event);
}

void GiocoPuzzleQuick::focusOutEvent(QFocusEvent *event)
{
    m_gioco.fuoco(false, false);
    QQuickPaintedItem::focusOutEvent(event);
}
