// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayersDialog.h"

#include "NameDialog.h"
#include "PlayerLook.h"
#include "store/Store.h"
#include "toolkit/MessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Lists the store's players and lets one be renamed or removed. The constructor builds the
// widgets, connects them and fills the list once; after that showPlayers refills it whenever the
// store emits playersRead. rename and remove find their player through the current item and pass
// the change to the store without touching the list themselves. The player's id, kept in each
// item, ties a row to the store.
PlayersDialog::PlayersDialog(store::Store *store, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
{
    setObjectName(QStringLiteral("Giocatori"));
    setWindowTitle(tr("Giocatori"));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(tr("I giocatori di questo computer:"), this);
    layout->addWidget(heading);
    Elenco = new QListWidget(this);
    Elenco->setObjectName(QStringLiteral("Elenco"));
    Elenco->setIconSize(QSize(24, 24));
    heading->setBuddy(Elenco);
    layout->addWidget(Elenco);
    auto *buttons = new QHBoxLayout;
    Rinomina = new QPushButton(tr("&Rinomina…"), this);
    Elimina = new QPushButton(tr("&Elimina…"), this);
    Chiudi = new QPushButton(tr("&Chiudi"), this);
    Chiudi->setDefault(true);
    for (QPushButton *button : {Rinomina, Elimina})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(Chiudi);
    layout->addLayout(buttons);
    connect(Rinomina, &QPushButton::clicked, this, &PlayersDialog::rename);
    connect(Elimina, &QPushButton::clicked, this, &PlayersDialog::remove);
    connect(Chiudi, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_store, &store::Store::playersRead, this, &PlayersDialog::showPlayers);
    // A change the store could not make comes back through this signal, with the reason to show.
    connect(m_store, &store::Store::playerChangeFailed, this,
            [this](const QString &why) { toolkit::messageBox(why, toolkit::MessageIcon::Information); });
    showPlayers();
}

void PlayersDialog::showPlayers()
{
    // Read before clear, which deletes the items, so the same player can be selected again after
    // the refill.
    const qint64 was = selected();
    Elenco->clear();
    for (const store::Player &player : m_store->players()) {
        auto *item = new QListWidgetItem(players::lookIcon(player.look), player.name, Elenco);
        // The id stays the same when a name changes, so rows are matched by it and not by their
        // text.
        item->setData(Qt::UserRole, player.id);
        item->setData(Qt::AccessibleDescriptionRole, players::lookName(player.look));
        if (player.id == was)
            Elenco->setCurrentItem(item);
    }
    // Takes the first row when no earlier selection was found, as on the first fill or once the
    // selected player is gone.
    if (!Elenco->currentItem() && Elenco->count() > 0)
        Elenco->setCurrentRow(0);
    Rinomina->setEnabled(Elenco->count() > 0);
    Elimina->setEnabled(Elenco->count() > 0);
}

qint64 PlayersDialog::selected() const
{
    const QListWidgetItem *item = Elenco ? Elenco->currentItem() : nullptr;
    // 0 stands for no selection.
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

void PlayersDialog::rename()
{
    // A local copy, so the iterator found in it stays valid for the rest of this method.
    const QList<store::Player> known = m_store->players();
    const auto player = std::find_if(known.begin(), known.end(), [id = selected()](const store::Player &p) { return p.id == id; });
    if (player == known.end())
        return;
    auto *dialog = new players::NameDialog(*player, known, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open returns at once, so this runs after rename has ended: the id is captured by value
    // because known is gone by then. The dialog still exists here, as closing it only schedules
    // its deletion.
    connect(dialog, &QDialog::accepted, this, [this, dialog, id = player->id] { m_store->renamePlayer(id, dialog->name()); });
    dialog->open();
}

void PlayersDialog::remove()
{
    const QListWidgetItem *item = Elenco->currentItem();
    // Nothing is selected, for example in an empty list, so there is nobody to ask about.
    if (!item)
        return;
    const auto answer = toolkit::messageBox(
        tr("Eliminare %1? Tutto quello che Orvessa ricorda delle sue risposte andrà perso per sempre.")
            .arg(item->text()),
        toolkit::MessageIcon::Question, toolkit::MessageButtons::YesNo, QStringLiteral("Orvessa"));
    if (answer == toolkit::MessageAnswer::Yes)
        m_store->removePlayer(selected());
}
