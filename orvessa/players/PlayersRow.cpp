// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayersRow.h"

#include "NameDialog.h"
#include "PlayerLook.h"
#include "PlayersDialog.h"
#include "ProgramStore.h"
#include "store/Store.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Colour.h"
#include "toolkit/Fonts.h"
#include "toolkit/MessageBox.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"
#include "voice/Voice.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

// Builds the strip where a child picks who plays, and keeps its buttons in step with the program's
// store. The constructor lays out fixed widgets and connects the store's signals; each reading of
// the players then rebuilds the name buttons in showPlayers. Both a click and an automatic choice
// go through choose, which tells the store, marks the button and greets the child. Adding a player
// takes a round trip: the dialog asks the store, the store announces the new id, and the next
// reading chooses it.
constexpr int Columns = 4;

// A name too long for its button ends in "…" there; its full name is what a listener hears.
QString fitted(const QString &name, const QFont &font, int width)
{
    return QFontMetrics(font).elidedText(name, Qt::ElideRight, width);
}

} // namespace

// Without a store the constructor returns before connecting anything, so no signal leads to
// showPlayers, choose or newPlayer, which use the store without checking for null.
PlayersRow::PlayersRow(toolkit::Window *window, int top)
    : QObject(window)
    , m_window(window)
{
    Riga = new QWidget(window->client());
    Riga->setObjectName(QStringLiteral("Riga"));
    toolkit::place(Riga, 120, top, 9360, 2250);
    toolkit::fillAsStrip(Riga);

    ChiGioca = new QLabel(tr("Chi gioca?"), Riga);
    ChiGioca->setObjectName(QStringLiteral("ChiGioca"));
    toolkit::place(ChiGioca, 120, 60, 2040, 405);
    ChiGioca->setFont(toolkit::layoutFont(QStringLiteral("Arial"), 12));

    NuovoGiocatore = new QToolButton(Riga);
    NuovoGiocatore->setObjectName(QStringLiteral("NuovoGiocatore"));
    NuovoGiocatore->setText(tr("Nuovo giocatore"));
    toolkit::place(NuovoGiocatore, 120, 525, 2040, 960);
    NuovoGiocatore->setFont(toolkit::layoutFont(QStringLiteral("Arial"), 9));
    NuovoGiocatore->setFocusPolicy(Qt::StrongFocus);
    toolkit::describe(NuovoGiocatore, NuovoGiocatore->text(), tr("Scrivi il tuo nome, e Orvessa ricorderà le tue risposte"));

    m_scroll = new QScrollArea(Riga);
    m_scroll->setObjectName(QStringLiteral("ElencoGiocatori"));
    toolkit::place(m_scroll, 2280, 60, 6960, 2130);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The inner widget follows the width of the view and the horizontal bar is off, so more
    // players make more rows and the list scrolls only downwards.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    auto *players = new QWidget;
    players->setAutoFillBackground(false);
    m_grid = new QGridLayout(players);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scroll->setWidget(players);
    m_scroll->viewport()->setAutoFillBackground(false);
    // A button group is exclusive by default: checking one name unchecks the last, and clicking
    // the checked one leaves it checked. It still allows none checked at first, which is how a
    // guest appears.
    m_group = new QButtonGroup(this);

    Giocatori = new QToolButton(window->client());
    Giocatori->setObjectName(QStringLiteral("GestioneGiocatori"));
    Giocatori->setText(tr("Giocatori"));
    toolkit::place(Giocatori, 8160, 90, 1320, 345);
    Giocatori->setFont(toolkit::layoutFont(QStringLiteral("Arial"), 8));
    toolkit::describe(Giocatori, Giocatori->text(), tr("Per i grandi: rinominare o eliminare i giocatori"));

    Avviso = new QLabel(window->client());
    Avviso->setObjectName(QStringLiteral("Avviso"));
    // The notice starts 30 twips below the strip (2280 against 2250) and ends at top + 2790,
    // inside the 2850 of HeightTwips. A change to either height has to keep these in step.
    toolkit::place(Avviso, 240, top + 2280, 9120, 510);
    Avviso->setFont(toolkit::layoutFont(QStringLiteral("Arial"), 8));
    Avviso->setWordWrap(true);
    Avviso->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    toolkit::fillAsStrip(Avviso);
    Avviso->hide();

    store::Store *store = players::programStore();
    if (!store) {
        // No store: every child is a guest, and there is nobody to make or manage.
        NuovoGiocatore->setEnabled(false);
        Giocatori->hide();
        return;
    }
    connect(NuovoGiocatore, &QToolButton::clicked, this, &PlayersRow::newPlayer);
    connect(Giocatori, &QToolButton::clicked, this, &PlayersRow::managePlayers);
    connect(store, &store::Store::playersRead, this, &PlayersRow::showPlayers);
    // The player just made plays, once the players are read again with them among them.
    connect(store, &store::Store::playerAdded, this, [this](const store::Player &player) { m_made = player.id; });
    connect(store, &store::Store::playerChangeFailed, this,
            [](const QString &why) { toolkit::messageBox(why, toolkit::MessageIcon::Information); });
    connect(store, &store::Store::trouble, this, &PlayersRow::tell);
    // The store tells a trouble it met before this window was made (a visit not kept) here too.
    if (store->status() == store::Store::Status::NotKeeping)
        tell(store->whyNotKept());
    // Players read before this window was made sent their signal too early to be heard here, so
    // they are shown directly. An empty list is skipped and leaves m_read false.
    if (!store->players().isEmpty())
        showPlayers(store->players());
}

void PlayersRow::showPlayers(const QList<store::Player> &players)
{
    store::Store *store = players::programStore();
    // True for the first list shown and false from then on, so that a later reading which leaves a
    // single player does not choose that player by itself.
    const bool first = !std::exchange(m_read, true);
    // Deleting a button also takes it out of the layout, the group and its connections; only the
    // list of pointers has to be cleared by hand.
    qDeleteAll(Giocatore);
    Giocatore.clear();
    const QFont font = toolkit::layoutFont(QStringLiteral("Arial"), 9);
    // An equal share of the scroll area less 8 pixels for spacing: if 6960 twips come to 464
    // pixels, a button is 108 wide and its text gets 100.
    const int width = toolkit::twipsToPixels(6960) / Columns - 8;
    QWidget *before = NuovoGiocatore;
    for (const store::Player &player : players) {
        auto *button = new QToolButton(m_scroll->widget());
        button->setObjectName(QStringLiteral("Giocatore"));
        button->setFont(font);
        button->setText(fitted(player.name, font, width - 8));
        button->setIcon(players::lookIcon(player.look));
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setFixedWidth(width);
        button->setMinimumHeight(toolkit::twipsToPixels(990));
        toolkit::describe(button, player.name, players::lookName(player.look));
        QPalette own = button->palette();
        own.setColor(QPalette::Button, players::lookColour(player.look).lighter(170));
        button->setPalette(own);
        m_group->addButton(button);
        // The list's size is the index of the button being placed, because the button is appended
        // only at the end of the loop: with five already there, the sixth goes to row 1, column 1.
        m_grid->addWidget(button, int(Giocatore.size()) / Columns, int(Giocatore.size()) % Columns);
        // The player is captured by value, since the list being walked need not outlive this call
        // while the button does.
        connect(button, &QToolButton::clicked, this, [this, player] { choose(player); });
        // Tab goes from name to name (a name out of sight scrolls into it).
        QWidget::setTabOrder(before, button);
        before = button;
        // Setting the check from code does not emit clicked, so restoring the mark after a rebuild
        // neither chooses nor greets anyone.
        button->setChecked(player.id == store->chosenPlayer());
        Giocatore.append(button);
    }
    QWidget::setTabOrder(before, Giocatori);
    // Taken and cleared whether or not the list holds that player, so an old request cannot switch
    // players at some later reading.
    const qint64 made = std::exchange(m_made, 0);
    for (const store::Player &player : players)
        if (player.id == made)
            choose(player);
    // One player on this computer account: that child plays, as soon as the program starts.
    if (first && players.size() == 1 && !store->chosenPlayer())
        choose(players.first());
}

void PlayersRow::choose(const store::Player &player)
{
    store::Store *store = players::programStore();
    // Picking the player already chosen leaves the store alone, but the buttons are still marked
    // and the name is still spoken.
    if (store->chosenPlayer() != player.id)
        store->choosePlayer(player.id);
    // Buttons and players are matched by position, so this relies on the store's list having the
    // order the buttons were built in. Past its end, value() gives a default player instead of
    // reading out of range.
    for (qsizetype i = 0; i < Giocatore.size(); ++i)
        Giocatore[i]->setChecked(store->players().value(i).id == player.id);
    // The child hears their own name: the right button was picked.
    voice::Voice::instance().say({{tr("Ciao,"), voice::Voice::Words::Phrase}, {player.name, voice::Voice::Words::Phrase}});
}

void PlayersRow::newPlayer()
{
    store::Store *store = players::programStore();
    auto *dialog = new players::NameDialog(store->players(), m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog is still alive when accepted is emitted, because deletion on close is deferred;
    // its name and look can be read here. The outcome comes back through playerAdded or
    // playerChangeFailed.
    connect(dialog, &QDialog::accepted, this, [store, dialog] { store->addPlayer(dialog->name(), dialog->look()); });
    dialog->open();
}

void PlayersRow::managePlayers()
{
    const auto answer = toolkit::messageBox(
        tr("Rinominare o eliminare i giocatori è per i grandi. Continuare?"), toolkit::MessageIcon::Question,
        toolkit::MessageButtons::YesNo, QStringLiteral("Orvessa"));
    if (answer != toolkit::MessageAnswer::Yes)
        return;
    auto *dialog = new PlayersDialog(players::programStore(), m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void PlayersRow::tell(const QString &text)
{
    // Notices add up, one to a line, and nothing here clears them: "A" followed by "B" shows both,
    // and the description is renewed with the whole text.
    const QString shown = Avviso->text().isEmpty() ? text : Avviso->text() + QLatin1Char('\n') + text;
    Avviso->setText(shown);
    Avviso->show();
    toolkit::describe(Avviso, shown);
}
