// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameDialog.h"

#include "PlayerLook.h"
#include "store/PlayerName.h"
#include "toolkit/Accessibility.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace players {

// Asks for a player's name and closes as accepted only once the text passes
// store::playerName::check. Each constructor sets the list of players and the look, then calls
// build, which creates the widgets and connects them. Typing clears an old refusal, a click on a
// picture changes the look, and Fatto leads to accept. After acceptance the caller reads name()
// and look(); nothing here writes to the store.
NameDialog::NameDialog(const QList<store::Player> &players, QWidget *parent)
    : QDialog(parent)
    , m_players(players)
    , m_look(freeLook(players))
{
    setObjectName(QStringLiteral("NuovoGiocatore"));
    setWindowTitle(tr("Nuovo giocatore"));
    build(tr("Come ti chiami?"), true);
}

// Keeps the player's id in m_renaming, which goes into each check, where a new player passes 0.
// The look is carried over unchanged, since no pictures are offered here.
NameDialog::NameDialog(const store::Player &player, const QList<store::Player> &players, QWidget *parent)
    : QDialog(parent)
    , m_players(players)
    , m_renaming(player.id)
    , m_look(player.look)
{
    setObjectName(QStringLiteral("Rinomina"));
    setWindowTitle(tr("Rinomina"));
    build(tr("Il nuovo nome di %1:").arg(player.name), false);
    // Must follow build, which creates Nome. The old name is selected, so the first key typed
    // replaces it.
    Nome->setText(player.name);
    Nome->selectAll();
}

void NameDialog::build(const QString &question, bool choosesLook)
{
    auto *layout = new QVBoxLayout(this);
    auto *asked = new QLabel(question, this);
    layout->addWidget(asked);
    Nome = new QLineEdit(this);
    Nome->setObjectName(QStringLiteral("Nome"));
    // Long enough to type a little past the limit and be told, not cut off unseen.
    Nome->setMaxLength(store::playerName::MaxCodePoints);
    asked->setBuddy(Nome);
    toolkit::describe(Nome, question, tr("Da 1 a %1 lettere").arg(store::playerName::MaxCharacters));
    layout->addWidget(Nome);
    Perche = new QLabel(this);
    Perche->setObjectName(QStringLiteral("Perche"));
    Perche->setWordWrap(true);
    QPalette warning = Perche->palette();
    warning.setColor(QPalette::WindowText, QColor(160, 0, 0));
    Perche->setPalette(warning);
    layout->addWidget(Perche);

    if (choosesLook) {
        auto *choose = new QLabel(tr("Scegli il tuo disegno:"), this);
        layout->addWidget(choose);
        auto *grid = new QGridLayout;
        for (int look = 0; look < LookCount; ++look) {
            auto *button = new QToolButton(this);
            button->setObjectName(QStringLiteral("Disegno%1").arg(look));
            button->setIcon(lookIcon(look));
            button->setIconSize(QSize(32, 32));
            button->setCheckable(true);
            // Checkable buttons with the same parent then act as one group, so checking one
            // picture unchecks the last.
            button->setAutoExclusive(true);
            button->setFocusPolicy(Qt::StrongFocus);
            toolkit::describe(button, lookName(look));
            connect(button, &QToolButton::clicked, this, [this, look] { chooseLook(look); });
            // Six pictures to a row: look 7 goes to row 1, column 1, counted from 0.
            grid->addWidget(button, look / 6, look % 6);
            Disegni.append(button);
        }
        layout->addLayout(grid);
        // Shows the choice m_look already holds; setChecked does not emit clicked. The index fits
        // because pictures are offered only with a look from freeLook, which lies between 0 and
        // LookCount - 1.
        Disegni[m_look]->setChecked(true);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    Fatto = new QPushButton(tr("Fatto"), this);
    Fatto->setObjectName(QStringLiteral("Fatto"));
    // Enter in the name field presses the default button, so it goes through accept and its check
    // too.
    Fatto->setDefault(true);
    Annulla = new QPushButton(tr("Annulla"), this);
    Annulla->setObjectName(QStringLiteral("Annulla"));
    buttons->addWidget(Fatto);
    buttons->addWidget(Annulla);
    layout->addLayout(buttons);
    connect(Fatto, &QPushButton::clicked, this, &NameDialog::accept);
    connect(Annulla, &QPushButton::clicked, this, &NameDialog::reject);
    // A refusal stays until the name changes.
    connect(Nome, &QLineEdit::textEdited, Perche, &QLabel::clear);
}

QString NameDialog::name() const
{
    // Gives the name as the check returns it, not the raw text, using the same list and id as
    // accept.
    return store::playerName::check(Nome->text(), m_players, m_renaming).name;
}

void NameDialog::chooseLook(int look)
{
    m_look = look;
}

void NameDialog::accept()
{
    const store::playerName::Check check = store::playerName::check(Nome->text(), m_players, m_renaming);
    if (!check.ok()) {
        Perche->setText(check.why());
        // Said on the field the child types in, where a screen reader listens.
        toolkit::announce(Nome, check.why());
        Nome->setFocus();
        return;
    }
    QDialog::accept();
}

} // namespace players
