// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerName.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace store::playerName {

namespace {

// Decides whether a typed name can be kept and words the refusal. The name is trimmed, then tested
// for being empty, unwritable, too long and taken, in that order, and the first failure is the one
// reported. Names are compared by their keys, while the name handed back keeps the letters as
// typed.
bool writable(const QString &name)
{
    return name.isValidUtf16()
           && std::none_of(name.cbegin(), name.cend(),
                           [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

QString Check::why() const
{
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::Empty:
        return QCoreApplication::translate("store::playerName", "Scrivi il nome del giocatore.");
    case Refusal::TooLong:
        return QCoreApplication::translate("store::playerName", "Il nome è troppo lungo: al massimo %1 caratteri.")
            .arg(MaxCharacters);
    case Refusal::Unwritable:
        return QCoreApplication::translate("store::playerName", "Il nome contiene caratteri che non si possono scrivere.");
    case Refusal::Taken:
        return QCoreApplication::translate("store::playerName", "C'è già un giocatore di nome %1.").arg(takenBy);
    }
    // Reached only by a value outside the enum; with no default above, a compiler can warn when a
    // new refusal has no text.
    return {};
}

Check check(const QString &typed, const QList<Player> &players, qint64 renaming)
{
    Check check{typed.trimmed(), Refusal::None, {}};
    if (check.name.isEmpty())
        check.refusal = Refusal::Empty;
    else if (!writable(check.name))
        check.refusal = Refusal::Unwritable;
    else if (characters(check.name) > MaxCharacters || check.name.toUcs4().size() > MaxCodePoints)
        check.refusal = Refusal::TooLong;
    // A name refused already is not compared with the players, so Taken is given only to a name
    // that is otherwise good.
    if (!check.ok())
        return check;
    const QString wanted = key(check.name);
    for (const Player &player : players) {
        // Without a renaming id the default 0 matches no kept player, so a new name is compared
        // with them all.
        if (player.id != renaming && key(player.name) == wanted) {
            check.refusal = Refusal::Taken;
            check.takenBy = player.name;
            break;
        }
    }
    return check;
}

int characters(const QString &name)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    int count = 0;
    // Each step stops at the end of one character: "Ana" gives 1, 2, 3, then -1, so three.
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString key(const QString &name)
{
    // Folding works on decomposed letters; the key is kept composed, as text usually is.
    return name.simplified()
        .normalized(QString::NormalizationForm_D)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_C);
}

} // namespace store::playerName
