// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormAvvio.h"

#include "ModuloColoriSuoni.h"
#include "players/PlayersRow.h"
#include "players/ProgramStore.h"
#include "store/Store.h"
#include "toolkit/Accessibility.h"
#include "WindowNames.h"
#include "pictures/Pictures.h"
#include "toolkit/Colour.h"
#include "toolkit/Fonts.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowRegistry.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTimer>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace {

// The title is designed at 120 pt; where that is wider than the label, the size shrinks in
// proportion until the name fits the label's width.
QFont titleFont(const QString &text, int width)
{
    constexpr double DesignPoints = 120.0;
    QFont font = toolkit::layoutFont(QStringLiteral("Arial"), DesignPoints);
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    if (advance > width) {
        // If the text is 800 pixels wide at 120 points and the label 600, the first guess is 120 *
        // 600 / 800 = 90 points.
        double points = DesignPoints * width / advance;
        font = toolkit::layoutFont(QStringLiteral("Arial"), points);
        // Glyph widths do not shrink exactly in proportion, so the guess can still be a little too
        // wide; one point at a time is taken off. The loop stops at about 8 points even if the
        // text does not fit, so a very narrow label cannot drive the size to zero.
        while (points > 8.0 && QFontMetrics(font).horizontalAdvance(text) > width) {
            points -= 1.0;
            font = toolkit::layoutFont(QStringLiteral("Arial"), points);
        }
    }
    return font;
}

} // namespace

FormAvvio::FormAvvio()
    : toolkit::Window(windowName::Start)
{
    // The designed window, and under it the players' row.
    setClientSizeTwips(9600, 6315 + PlayersRow::HeightTwips);
    setWindowIcon(pictures::icon(artwork::Icon::Flag));
    setBackgroundColour(toolkit::fromOleColour(0x00008000));

    Label2 = new QLabel(QStringLiteral("Orvessa"), client());
    Label2->setObjectName(QStringLiteral("Label2"));
    toolkit::place(Label2, 1680, 480, 5895, 3015);
    Label2->setAlignment(Qt::AlignCenter);
    // The font is worked out from the label's width, so the label must have its text and place
    // first.
    Label2->setFont(titleFont(Label2->text(), Label2->width()));

    BottoneAvvio = new QToolButton(client());
    BottoneAvvio->setObjectName(QStringLiteral("BottoneAvvio"));
    BottoneAvvio->setText(tr("Avvio"));
    toolkit::describe(BottoneAvvio, BottoneAvvio->text(), tr("Apre il menù degli esercizi"));
    toolkit::place(BottoneAvvio, 3480, 3480, 2055, 2535);
    BottoneAvvio->setFont(toolkit::layoutFont(QStringLiteral("Arial"), 20.25));
    BottoneAvvio->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    BottoneAvvio->setIcon(pictures::smallMapIcon());
    BottoneAvvio->setIconSize(QSize(110, 130));
    BottoneAvvio->setFocusPolicy(Qt::StrongFocus);
    // The palette is changed in a copy and set back whole, which leaves the button's other colours
    // as they were.
    QPalette face = BottoneAvvio->palette();
    face.setColor(QPalette::Button, toolkit::fromOleColour(0x00C0C0C0));
    BottoneAvvio->setPalette(face);
    connect(BottoneAvvio, &QToolButton::clicked, this, &FormAvvio::BottoneAvvio_Click);

    players = new PlayersRow(this, 6075);
    // The tab order links two existing widgets, so it waits until the row has made its button. The
    // focus then goes to "Avvio", and the keyboard can start the program at once.
    QWidget::setTabOrder(BottoneAvvio, players->NuovoGiocatore);
    BottoneAvvio->setFocus();
    // The store's driver and file wait until the window has been painted once.
    if (store::Store *store = players::programStore(); store && store->status() == store::Store::Status::Closed)
        client()->installEventFilter(this);
}

// The constructor installs this filter only when the store is still closed. The first paint of the
// client area queues the opening; other events pass through untouched.
bool FormAvvio::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == client() && event->type() == QEvent::Paint) {
        // Removed before the opening is queued, so that a second paint cannot queue it again.
        client()->removeEventFilter(this);
        // After this paint has reached the screen, not within it.
        QTimer::singleShot(0, this, [] {
            // The status is checked again because the timer runs later, and the store may have
            // been opened in between. With this window as the timer's context, nothing runs if the
            // window is destroyed first.
            if (store::Store *store = players::programStore(); store && store->status() == store::Store::Status::Closed)
                store->open(store::Store::programFolder());
        });
    }
    // The paint event is handed on, not swallowed, so the client area is still drawn.
    return toolkit::Window::eventFilter(watched, event);
}

// A random colour replaces the fixed one set in the constructor.
void FormAvvio::load()
{
    setBackgroundColour(toolkit::fromOleColour(ModuloColoriSuoni::ColoreCasuale()));
}

void FormAvvio::BottoneAvvio_Click()
{
    // The menu is shown before this window closes, so the program is not left without a window
    // between the two calls.
    toolkit::windows().show(windowName::Menu);
    toolkit::windows().close(this);
}
