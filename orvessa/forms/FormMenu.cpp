// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormMenu.h"

#include "pictures/Pictures.h"

#include "Modulo1.h"
#include "ModuloColoriSuoni.h"
#include "toolkit/Accessibility.h"
#include "WindowNames.h"
#include "exercise/Round.h"
#include "players/PlayerLook.h"
#include "players/ProgramStore.h"
#include "store/Store.h"
#include "toolkit/Colour.h"
#include "toolkit/Fonts.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowRegistry.h"

#include <QButtonGroup>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <optional>
#include <utility>

// Builds the main menu and passes the child's choice on to the window it names. The constructor
// creates the exercise buttons and "Esci", then has addPartChoices() and addPlayer() add the rest,
// and only then links the tab order, which needs the widgets both have made. The five exercise
// buttons and "La mia mappa" all lead to open(), while the part choices write straight to the
// lesson state. showPlayer() runs once at construction and again at each statusChanged of the
// store, so the left margin follows the store. load() gives the window a random background.
FormMenu::FormMenu()
    : toolkit::Window(windowName::Menu)
{
    setClientSizeTwips(9225, 6915);
    // The value reads 0x00BBGGRR, so this is red 128, green 64, blue 64; it lasts until load()
    // replaces it.
    setBackgroundColour(toolkit::fromOleColour(0x00404080));

    struct Entry
    {
        // Address of the member to fill, so one loop can create the buttons and still leave each
        // in its own named field.
        QPushButton **button;
        const char *name;
        const char *caption;
        int top, height;
        QLatin1String opens;
    };
    const Entry entries[] = {
        {&Command4, "Command4", QT_TR_NOOP("Impara i nomi delle regioni"), 240, 855, windowName::LearnNames},
        {&Command2, "Command2", QT_TR_NOOP("Colora le regioni"), 1200, 795, windowName::Colour},
        {&Command3, "Command3", QT_TR_NOOP("Ricostruisci l'Orvessa"), 2040, 855, windowName::Rebuild},
        {&Command5, "Command5", QT_TR_NOOP("Capoluoghi di regione"), 3000, 855, windowName::Capitals},
        {&Command6, "Command6", QT_TR_NOOP("Abbina capoluoghi e regioni"), 3960, 855, windowName::Match},
    };
    for (const Entry &entry : entries) {
        auto *button = new QPushButton(tr(entry.caption), client());
        button->setObjectName(QLatin1String(entry.name));
        toolkit::place(button, 2280, entry.top, 5115, entry.height);
        button->setFont(toolkit::layoutFont(QStringLiteral("Arial"), 13.5));
        // The handler needs its own copy: entries is local to the constructor and gone by the time
        // a button is clicked.
        const QString exercise = entry.opens;
        connect(button, &QPushButton::clicked, this, [this, exercise] { open(exercise); });
        *entry.button = button;
    }

    Command1 = new QToolButton(client());
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setText(tr("Esci"));
    toolkit::describe(Command1, Command1->text(), tr("Chiude il programma"));
    toolkit::place(Command1, 2160, 5400, 5172, 1095);
    Command1->setFont(toolkit::layoutFont(QStringLiteral("Arial"), 18));
    Command1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Command1->setIcon(pictures::icon(artwork::Icon::Waving));
    Command1->setIconSize(QSize(32, 32));
    // A tool button takes focus by Tab alone by default; this lets a click focus it too.
    Command1->setFocusPolicy(Qt::StrongFocus);
    connect(Command1, &QToolButton::clicked, this, [] { Modulo1::ChiediUscita(); });

    addPartChoices();
    addPlayer();

    // Tab order: "Esci" first, so it holds the focus when the menu opens, then top to bottom,
    // the part of the map last (Tab reaches the one chosen, the arrows the others).
    setTabOrder(Command1, Command4);
    setTabOrder(Command4, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command5);
    setTabOrder(Command5, Command6);
    // Each step links the previous widget to the next: exchange() hands back the old value of
    // before and stores part in it. The chain runs Command6, ParteTutta, ParteNord, ParteCentro,
    // ParteSud, and before then holds the last one, ready to be linked to LaMiaMappa.
    QWidget *before = Command6;
    for (QRadioButton *part : std::as_const(Parti))
        setTabOrder(std::exchange(before, part), part);
    setTabOrder(before, LaMiaMappa);
    Command1->setFocus();
}

void FormMenu::addPlayer()
{
    LaMiaMappa = new QToolButton(client());
    LaMiaMappa->setObjectName(QStringLiteral("LaMiaMappa"));
    LaMiaMappa->setText(tr("La mia mappa"));
    // The left column ends at 120 + 1980 = 2100 twips, short of the exercise buttons at 2280.
    // Downwards, the picture ends at 1815, the name runs from 1860 to 2265 and the notice from
    // 2400 to 4800, above the strip at 4890.
    toolkit::place(LaMiaMappa, 120, 240, 1980, 1575);
    LaMiaMappa->setFont(toolkit::layoutFont(QStringLiteral("Arial"), 10));
    LaMiaMappa->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    LaMiaMappa->setIconSize(QSize(48, 48));
    LaMiaMappa->setFocusPolicy(Qt::StrongFocus);
    connect(LaMiaMappa, &QToolButton::clicked, this, [this] { open(windowName::MyMap); });

    Giocatore = new QLabel(client());
    Giocatore->setObjectName(QStringLiteral("Giocatore"));
    toolkit::place(Giocatore, 120, 1860, 1980, 405);
    Giocatore->setFont(toolkit::layoutFont(QStringLiteral("Arial"), 10));
    Giocatore->setAlignment(Qt::AlignCenter);

    Avviso = new QLabel(client());
    Avviso->setObjectName(QStringLiteral("Avviso"));
    toolkit::place(Avviso, 120, 2400, 1980, 2400);
    Avviso->setFont(toolkit::layoutFont(QStringLiteral("Arial"), 8));
    Avviso->setWordWrap(true);
    Avviso->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    toolkit::fillAsStrip(Avviso);
    toolkit::fillAsStrip(Giocatore);

    // Without a store there is nothing to listen to, and showPlayer() copes with null itself. The
    // variable may share the namespace's name because a name before :: is looked up only among
    // namespaces and types.
    if (store::Store *store = players::programStore())
        connect(store, &store::Store::statusChanged, this, &FormMenu::showPlayer);
    showPlayer();
}

// Reads the store afresh and sets the visibility of all three widgets on every call, so it can be
// repeated in any order of changes. With no store, or no player chosen, the map button and the
// name are hidden.
void FormMenu::showPlayer()
{
    const store::Store *store = players::programStore();
    const std::optional<store::Player> chosen = store ? store->chosen() : std::nullopt;
    LaMiaMappa->setVisible(chosen.has_value());
    Giocatore->setVisible(chosen.has_value());
    if (chosen) {
        LaMiaMappa->setIcon(players::lookIcon(chosen->look));
        Giocatore->setText(chosen->name);
        toolkit::describe(LaMiaMappa, LaMiaMappa->text(), tr("Che cosa sa %1 della mappa").arg(chosen->name));
        toolkit::describe(Giocatore, tr("Gioca %1").arg(chosen->name));
    }
    // A missing store gives no notice; only one that reports NotKeeping does.
    const bool notKept = store && store->status() == store::Store::Status::NotKeeping;
    Avviso->setVisible(notKept);
    if (notKept) {
        Avviso->setText(store->whyNotKept());
        toolkit::describe(Avviso, store->whyNotKept());
    }
}

void FormMenu::addPartChoices()
{
    // A light strip between the last exercise and "Esci", so the choices read on any of
    // the menu's colours; the buttons above and below keep their places.
    ParteMappa = new QWidget(client());
    ParteMappa->setObjectName(QStringLiteral("ParteMappa"));
    // Command6 ends at 3960 + 855 = 4815 and "Esci" starts at 5400, so the strip, from 4890 to
    // 5325, touches neither.
    toolkit::place(ParteMappa, 1200, 4890, 7290, 435);
    toolkit::fillAsStrip(ParteMappa);
    toolkit::describe(ParteMappa, tr("Parte della mappa"), tr("Le regioni che gli esercizi chiedono"));

    struct Choice
    {
        // Empty stands for the whole map.
        std::optional<regions::MapPart> part;
        const char *name;
        int left, width; // in twips, inside the strip
    };
    const Choice choices[] = {
        {std::nullopt, "ParteTutta", 60, 2100},
        {regions::MapPart::North, "ParteNord", 2190, 1200},
        {regions::MapPart::Centre, "ParteCentro", 3420, 1350},
        {regions::MapPart::South, "ParteSud", 4800, 2430},
    };
    auto *group = new QButtonGroup(this);
    for (const Choice &choice : choices) {
        const QString shown = choice.part ? lesson::partName(*choice.part) : tr("Tutta l'Orvessa");
        // The marked letter is the name's first: Alt with it chooses the part.
        auto *option = new QRadioButton(QLatin1Char('&') + shown, ParteMappa);
        option->setObjectName(QLatin1String(choice.name));
        toolkit::place(option, choice.left, 45, choice.width, 345);
        option->setFont(toolkit::layoutFont(QStringLiteral("Arial"), 10));
        option->setAccessibleName(choice.part ? lesson::partNameWithSize(*choice.part)
                                              : tr("Tutta l'Orvessa, %1 regioni").arg(regions::Count));
        // Set before toggled is connected, so showing the current choice does not choose it again.
        // Two empty optionals compare equal, which checks "ParteTutta" when no part is set.
        option->setChecked(lesson::part() == choice.part);
        group->addButton(option);
        const std::optional<regions::MapPart> part = choice.part;
        // A change toggles two buttons, the one left and the one taken; only the latter may set
        // the part.
        connect(option, &QRadioButton::toggled, this, [part](bool on) {
            if (on)
                lesson::choosePart(part);
        });
        Parti.append(option);
    }
}

void FormMenu::load()
{
    setBackgroundColour(toolkit::fromOleColour(ModuloColoriSuoni::ColoreCasuale()));
}

void FormMenu::open(const QString &exercise)
{
    // The menu closes only after show() has succeeded, and closing comes last so that nothing here
    // uses the menu afterwards.
    if (toolkit::windows().show(exercise))
        toolkit::windows().close(this);
}
