// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace store {
class Store;
}

// The players, for the adults of the family or the class: renaming one, or removing one with
// everything kept of them, after a question that says what is lost. Reached from the start
// window behind a question of its own, out of a child's way.
class PlayersDialog : public QDialog
{
    Q_OBJECT
public:
    PlayersDialog(store::Store *store, QWidget *parent);

    QListWidget *Elenco = nullptr;
    QPushButton *Rinomina = nullptr;
    QPushButton *Elimina = nullptr;
    QPushButton *Chiudi = nullptr;

private:
    void showPlayers();
    void rename();
    void remove();
    qint64 selected() const;

    store::Store *m_store;
};
