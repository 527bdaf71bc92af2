// SPDX-License-Identifier: GPL-3.0-or-later
#include "Monkey.h"

#include "PuzzleView.h"

#include "Modulo1.h"
#include "RegionTables.h"
#include "exercise/ExerciseModel.h"
#include "exercise/Round.h"
#include "forms/ExerciseFrame.h"
#include "forms/FormColora.h"
#include "forms/FormOrvessa3.h"
#include "forms/FormOrvessa5.h"
#include "forms/FormPuzzle.h"
#include "players/NameDialog.h"
#include "players/ProgramStore.h"
#include "store/DataFile.h"
#include "store/Store.h"
#include "toolkit/Beacon.h"
#include "toolkit/DragDrop.h"
#include "toolkit/FittedLabel.h"
#include "toolkit/MessageBox.h"
#include "toolkit/NumberText.h"
#include "toolkit/Properties.h"
#include "toolkit/Window.h"
#include "WindowNames.h"

#include <component/Control.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>
#include <algorithm>
#include <array>

namespace {

constexpr int Pairs = 7;       // name and capital boxes on the matching board
constexpr int RecentKept = 25; // gestures shown with a failure

constexpr int GestureCount = 10;

// The mouse and the finger take turns, of about fifty gestures each.
constexpr double InputSwitch = 0.02;

// A solved puzzle blinks 3.4 seconds, one change every 200 ms.
constexpr qint64 BlinkTime = 3600;
constexpr int BlinkTick = 210;

// How often each gesture comes in each window. Only a few in a hundred leave a window (the
// title-bar close, or "Esci" answered yes), so a series of twenty right answers is often
// finished before the monkey wanders off, and the puzzle gets played.
struct Mix
{
    const char *window;
    std::array<int, GestureCount> weights;
};
// clang-format off
constexpr Mix Mixes[] = {
    //                Click Button Answer Drag Source Menu Key Close Option Puzzle
    {"FormAvvio",    {30,   60,    0,     5,   0,     0,   5,  2,    0,     0}},
    {"FormMenu",     {20,   60,    0,     5,   0,     0,   5,  1,    0,     0}},
    {"FormOrvessa1", {30,   40,    0,     5,   0,     8,   5,  1,    0,     0}},
    {"FormOrvessa2", {15,   20,    35,    5,   0,     4,   3,  1,    0,     0}},
    {"FormOrvessa4", {15,   20,    35,    5,   0,     4,   3,  1,    0,     0}},
    {"FormOrvessa3", {15,   0,     35,    10,  25,    4,   2,  1,    0,     0}},
    {"FormOrvessa5", {15,   0,     35,    10,  25,    4,   2,  1,    0,     0}},
    {"FormPuzzle",   {10,   0,     45,    3,   0,     4,   2,  1,    4,     20}},
    {"FormMiaMappa", {25,   50,    0,     3,   0,     4,   8,  1,    0,     0}},
};
// clang-format on

const char *const GestureNames[GestureCount] = {
    "click", "button", "right answer", "drag", "drag from a source",
    "menu command", "key", "title-bar close", "puzzle option", "puzzle click",
};

bool isScored(const QString &window)
{
    return window == QLatin1String("FormOrvessa2") || window == QLatin1String("FormOrvessa3")
           || window == QLatin1String("FormOrvessa4") || window == QLatin1String("FormOrvessa5");
}

// The names "Bravo!" lists for review, one a line after "Da ripassare:" ("Molise: 2 errori").
QStringList listedForReview(const QString &text)
{
    QStringList names;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = lines.indexOf(QStringLiteral("Da ripassare:")) + 1; i > 0 && i < lines.size(); ++i)
        names.append(lines[i].section(QStringLiteral(": "), 0, -2));
    return names;
}

bool asksTwentyQuestions(const QString &window)
{
    return window == QLatin1String("FormOrvessa2") || window == QLatin1String("FormOrvessa3")
           || window == QLatin1String("FormOrvessa4");
}

// The question on show in a twenty-question window.
QString question(toolkit::Window *window)
{
    if (auto *map = qobject_cast<FormColora *>(window))
        return map->Label3->text();
    if (auto *rebuild = qobject_cast<FormOrvessa3 *>(window))
        return rebuild->Label3->text();
    return {};
}

qint16 saturatingAdd(qint16 count, int more) { return qint16(std::min(32767, count + more)); }

QString answerName(toolkit::MessageAnswer answer)
{
    switch (answer) {
    case toolkit::MessageAnswer::Yes:
        return QStringLiteral("yes");
    case toolkit::MessageAnswer::No:
        return QStringLiteral("no");
    case toolkit::MessageAnswer::Other:
        return QStringLiteral("Ripassa");
    case toolkit::MessageAnswer::Ok:
        break;
    }
    return QStringLiteral("OK");
}

// The praise at the end of a series: "Bravo!", then the review of the series below it.
bool isBravo(const toolkit::MessageRequest &request)
{
    return request.text.startsWith(QLatin1String("Bravo!\n\n"));
}

// The question before the players' list of the start window: for adults, and a child says no.
bool isForAdults(const toolkit::MessageRequest &request)
{
    return request.text.startsWith(QLatin1String("Rinominare o eliminare i giocatori"));
}

// "Ripassa" in "La mia mappa" with nothing due: where to begin, or praise.
bool isNothingDue(const toolkit::MessageRequest &request)
{
    return request.icon == toolkit::MessageIcon::Information && request.buttons == toolkit::MessageButtons::Ok
           && request.title == toolkit::DefaultMessageTitle
           && (request.text.startsWith(QStringLiteral("Ancora niente da ripassare: comincia con «"))
               || request.text == QLatin1String("Niente da ripassare oggi: bravo!"));
}

// The boxes the program shows while all is well: its two questions, the praise at the end
// of a series, "La mia mappa"'s word when nothing is due and the About box, which opens with
// the program's name. (The puzzle's apology when it cannot be played is not among them.)
bool isKnownMessage(const toolkit::MessageRequest &request)
{
    using namespace toolkit;
    const bool question = request.icon == MessageIcon::Question && request.buttons == MessageButtons::YesNo
                          && request.title == QLatin1String("Orvessa");
    if (question)
        return request.text == QLatin1String("Vuoi uscire dal programma?")
               || request.text == QStringLiteral("Vuoi tornare al menù?") || isForAdults(request);
    // With regions to review, "Bravo!" offers "Ripassa" beside OK.
    const bool reviews = request.text.contains(QLatin1String("\nDa ripassare:\n"));
    if (isBravo(request))
        return request.icon == MessageIcon::None && request.title == DefaultMessageTitle
               && (reviews ? request.buttons == MessageButtons::OkOrOther && request.other == QLatin1String("&Ripassa")
                           : request.buttons == MessageButtons::Ok);
    if (isNothingDue(request))
        return true;
    return request.icon == MessageIcon::Information && request.buttons == MessageButtons::Ok
           && request.title == QLatin1String("Orvessa") && request.text.startsWith(QLatin1String("Orvessa"));
}

// A counter label shows its counter, or "0" straight after a reset.
bool showsCount(const QLabel *label, qint16 count)
{
    return label->text() == toolkit::numberText(count) || (count == 0 && label->text() == QLatin1String("0"));
}

} // namespace

Monkey::Monkey(quint64 seed)
    : m_harness(seed)
    , m_store(std::make_unique<store::Store>())
    , m_random(seed)
    , m_replies(seed ^ 0x5DEECE66Dull)
    , m_seed(seed)
{
    // One player on this computer account, made before the program first starts: the start
    // window chooses them, and everything the monkey answers is kept.
    players::setProgramStore(m_store.get());
    QSignalSpy read(m_store.get(), &store::Store::playersRead);
    m_store->open(m_data.path());
    read.wait(10000);
    QSignalSpy made(m_store.get(), &store::Store::playersRead);
    m_store->addPlayer(QStringLiteral("Scimmietta"), 3);
    made.wait(10000);
    toolkit::setMessageResponder([this](const toolkit::MessageRequest &request) {
        if (!isKnownMessage(request))
            m_strangeMessage = request.text;
        if (isBravo(request))
            ++m_bravo;
        auto answer = request.buttons == toolkit::MessageButtons::Ok ? toolkit::MessageAnswer::Ok
                      : m_replies.below(2) == 0                    ? toolkit::MessageAnswer::Yes
                                                                    : toolkit::MessageAnswer::No;
        if (isForAdults(request))
            answer = toolkit::MessageAnswer::No;
        if (request.buttons == toolkit::MessageButtons::OkOrOther) {
            // Half the time the child presses "Ripassa": the regions listed are asked again.
            answer = answer == toolkit::MessageAnswer::Yes ? toolkit::MessageAnswer::Other : toolkit::MessageAnswer::Ok;
            if (answer == toolkit::MessageAnswer::Other)
                m_reviewing = listedForReview(request.text);
        }
        const QString text = request.icon == toolkit::MessageIcon::Information ? QStringLiteral("About")
                           : isBravo(request)                                  ? QStringLiteral("Bravo!")
                                                                                : request.text;
        ++m_tally.messages[QStringLiteral("\"%1\" %2").arg(text, answerName(answer))];
        return answer;
    });
}

Monkey::~Monkey()
{
    toolkit::windows().destroyAll();
    testing::Harness::flushDeletes();
    players::setProgramStore(nullptr);
}

QString Monkey::checkKept()
{
    QElapsedTimer waited;
    waited.start();
    while (m_store->waitingAnswers() > 0 && !waited.hasExpired(30000))
        QTest::qWait(20);
    if (m_store->status() != store::Store::Status::Keeping)
        return QStringLiteral("the store is not keeping: %1").arg(m_store->whyNotKept());
    int kept = -1;
    {
        auto database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("monkey"));
        database.setDatabaseName(store::dataFile::pathIn(m_data.path()));
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (database.open()) {
            QSqlQuery count(QStringLiteral("SELECT COUNT(*) FROM answer"), database);
            if (count.next())
                kept = count.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("monkey"));
    const int heard = m_tally.correct + m_tally.wrong;
    if (kept != heard)
        return QStringLiteral("%1 answers kept, %2 heard").arg(kept).arg(heard);
    return {};
}

QString Monkey::answerDialog()
{
    auto *dialog = qobject_cast<players::NameDialog *>(QApplication::activeModalWidget());
    if (!dialog)
        return {};
    // A name now and then, or the dialog closed again.
    if (chance(0.5)) {
        const QString name = QStringLiteral("Bimbo %1").arg(m_tally.playersMade + 1);
        dialog->Nome->clear();
        dialog->Nome->insert(name);
        QSignalSpy read(m_store.get(), &store::Store::playersRead);
        QTest::mouseClick(dialog->Fatto, Qt::LeftButton);
        if (read.wait(10000))
            ++m_tally.playersMade;
        return QStringLiteral("new player \"%1\"").arg(name);
    }
    QTest::mouseClick(dialog->Annulla, Qt::LeftButton);
    return QStringLiteral("new player cancelled");
}

QString Monkey::play(int actions)
{
    QString failure;
    for (int i = 0; failure.isEmpty() && i < actions; ++i) {
        if (!openWindow()) {
            // The program has ended (or not yet begun): the child starts it again.
            startProgram();
            failure = check();
            if (!failure.isEmpty())
                break;
        }
        if (chance(InputSwitch))
            m_finger = !m_finger;
        m_tally.byFinger += m_finger ? 1 : 0;
        QString gesture = act(openWindow());
        // A dialog the gesture opened is answered at once, as a child would.
        if (const QString dialog = answerDialog(); !dialog.isEmpty())
            gesture += QStringLiteral(", then ") + dialog;
        m_recent.push_back(QStringLiteral("%1: %2%3 in %4")
                               .arg(m_tally.actions)
                               .arg(m_finger ? QStringLiteral("finger: ") : QString(), gesture, m_windowName));
        if (m_recent.size() > RecentKept)
            m_recent.pop_front();
        ++m_tally.actions;
        settle();
        failure = check();
    }
    if (failure.isEmpty())
        return {};
    QStringList report{QStringLiteral("%1 (seed %2, after %3 gestures)").arg(failure).arg(m_seed).arg(m_tally.actions),
                       QStringLiteral("The last gestures:")};
    report.append(QStringList(m_recent.begin(), m_recent.end()));
    return report.join(QLatin1String("\n  "));
}

void Monkey::startProgram()
{
    Modulo1::Main();
    // Start-up seeds the program's generator from the clock: seeding it again from the
    // monkey's own makes every run replay (only the start window's colour and the puzzle's
    // shuffles are left to chance).
    toolkit::programRandom().seed(quint64(m_random.next() * 0x1.0p53));
    ++m_tally.runs;
    settle();
}

toolkit::Window *Monkey::openWindow() const
{
    const QStringList open = toolkit::windows().openWindows();
    return open.size() == 1 ? toolkit::windows().find(open.first()) : nullptr;
}

// --- Gestures ----------------------------------------------------------------------------------

Monkey::Gesture Monkey::chooseGesture(const QString &window)
{
    const auto mix = std::find_if(std::begin(Mixes), std::end(Mixes),
                                  [&](const Mix &m) { return window == QLatin1String(m.window); });
    if (mix == std::end(Mixes))
        return Gesture::Click;
    int total = 0;
    for (int weight : mix->weights)
        total += weight;
    int draw = below(total);
    for (int g = 0; g < GestureCount; ++g) {
        draw -= mix->weights[size_t(g)];
        if (draw < 0)
            return Gesture(g);
    }
    return Gesture::Click;
}

QString Monkey::act(toolkit::Window *window)
{
    m_expectCorrect = false;
    m_answersAllowed = 1;
    const Gesture gesture = chooseGesture(window->windowName());
    ++m_tally.gestures[QLatin1String(GestureNames[int(gesture)])];
    switch (gesture) {
    case Gesture::Click:
        return click(window);
    case Gesture::Button:
        return clickButton(window);
    case Gesture::Answer:
        return answer(window);
    case Gesture::Drag:
        return dragAnywhere(window);
    case Gesture::DragSource:
        return dragSource(window);
    case Gesture::Menu:
        return menuCommand(window);
    case Gesture::Key:
        return key(window);
    case Gesture::Close:
        window->close();
        return QStringLiteral("title-bar close");
    case Gesture::PuzzleOption:
        return puzzleOption(window);
    case Gesture::PuzzleClick:
        return puzzleClick(window);
    }
    return {};
}

QString Monkey::click(toolkit::Window *window)
{
    // Anywhere in the window, menu bar included; now and then with another button.
    const QPoint at = randomPointIn(window);
    if (chance(0.1)) {
        m_answersAllowed = 2; // a button takes both clicks of a double click
        doubleClickAt(window, at);
        return QStringLiteral("double click at (%1, %2)").arg(at.x()).arg(at.y());
    }
    const Qt::MouseButton button = chance(0.9) ? Qt::LeftButton : chance(0.5) ? Qt::RightButton : Qt::MiddleButton;
    clickAt(window, at, button);
    return QStringLiteral("click (button %1) at (%2, %3)").arg(int(button)).arg(at.x()).arg(at.y());
}

QString Monkey::clickButton(toolkit::Window *window)
{
    // The parts of the map in the menu are a teacher's choice, made now and then.
    const bool choosesPart = chance(0.15);
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        const bool part = button->parent()->objectName() == QLatin1String("ParteMappa");
        if (button->isVisible() && button->isEnabled() && part == (choosesPart && window->windowName() == QLatin1String("FormMenu")))
            buttons.append(button);
    }
    if (buttons.isEmpty())
        return click(window);
    QAbstractButton *button = buttons.at(below(int(buttons.size())));
    // Said before: a button that closes its window may be gone once it has been pressed.
    const QString done = QStringLiteral("button %1 \"%2\"").arg(button->objectName(), button->text());
    clickAt(window, centreIn(window, button));
    return done;
}

QString Monkey::answer(toolkit::Window *window)
{
    if (auto *map = qobject_cast<FormColora *>(window)) {
        const QString done = QStringLiteral("right button for \"%1\"").arg(map->Label3->text());
        m_expectCorrect = true;
        clickAt(window, centreIn(window, map->Command1[map->RegioneCorrente()]));
        return done;
    }
    if (auto *rebuild = qobject_cast<FormOrvessa3 *>(window)) {
        const QString name = rebuild->Label3->text();
        const int k = int(std::find(Modulo1::Regioni, Modulo1::Regioni + regions::Count, name) - Modulo1::Regioni);
        if (k == regions::Count)
            return QStringLiteral("no region on offer");
        m_expectCorrect = true;
        dragBetween(window, centreIn(window, rebuild->Image2), centreIn(window, rebuild->Image1[k]));
        return QStringLiteral("\"%1\" dragged onto its place").arg(name);
    }
    if (auto *match = qobject_cast<FormOrvessa5 *>(window)) {
        QList<int> waiting;
        for (int i = 0; i < Pairs; ++i) {
            if (match->dragDrop->isDragSource(match->Label3[i]))
                waiting.append(i);
        }
        if (waiting.isEmpty())
            return QStringLiteral("no name left to match");
        const int i = waiting.at(below(int(waiting.size())));
        const QString done = QStringLiteral("\"%1\" dragged onto \"%2\"").arg(match->Label3[i]->text(), match->Label4[i]->text());
        m_expectCorrect = true;
        dragBetween(window, centreIn(window, match->Label3[i]), centreIn(window, match->Label4[i]));
        return done;
    }
    if (auto *puzzle = qobject_cast<FormPuzzle *>(window))
        return solvePuzzle(puzzle);
    return clickButton(window);
}

QString Monkey::solvePuzzle(FormPuzzle *window)
{
    if (!window->GiocoPuzzle1)
        return click(window);
    // The puzzle shuffles from the clock, so the board differs from play to play: whatever
    // it shows, the monkey draws the same numbers, and the rest of a play still replays.
    QWidget *board = window->GiocoPuzzle1->widget();
    const QPoint elsewhere = board->mapTo(window, randomPointIn(board));
    const bool watch = chance(0.25);

    const std::optional<PuzzleView> view = PuzzleView::read(*window);
    const std::optional<QPoint> move = view ? view->nextClick() : std::nullopt;
    if (!move) {
        // Solved and blinking: now and then the child watches while the blink's timer ticks
        // once; not often, as waiting is the one thing that makes a play slow.
        if (view && view->whole() && m_watchBlink && !m_blink.hasExpired(BlinkTime)) {
            m_watchBlink = false;
            QTest::qWait(BlinkTick);
            return QStringLiteral("watching the blink");
        }
        clickAt(window, elsewhere);
        return QStringLiteral("puzzle click at (%1, %2)").arg(elsewhere.x()).arg(elsewhere.y());
    }
    clickAt(window, board->mapTo(window, *move));
    if (const std::optional<PuzzleView> after = PuzzleView::read(*window); after && after->whole()) {
        ++m_tally.solved;
        m_blink.start();
        m_watchBlink = watch;
        return QStringLiteral("last piece home at (%1, %2)").arg(move->x()).arg(move->y());
    }
    return QStringLiteral("piece moved at (%1, %2)").arg(move->x()).arg(move->y());
}

QString Monkey::dragAnywhere(toolkit::Window *window)
{
    const QPoint from = randomPointIn(window);
    const QPoint to = randomPointIn(window);
    dragBetween(window, from, to);
    return QStringLiteral("drag (%1, %2) to (%3, %4)").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
}

QString Monkey::dragSource(toolkit::Window *window)
{
    QWidget *source = nullptr;
    QWidget *target = nullptr;
    if (auto *rebuild = qobject_cast<FormOrvessa3 *>(window)) {
        source = rebuild->Image2;
        if (chance(0.5))
            target = rebuild->Image1[below(regions::Count)];
    } else if (auto *match = qobject_cast<FormOrvessa5 *>(window)) {
        source = match->Label3[below(Pairs)];
        if (chance(0.6))
            target = match->Label4[below(Pairs)];
    } else {
        return dragAnywhere(window);
    }
    const QPoint from = source->mapTo(window, randomPointIn(source));
    const QPoint to = target ? centreIn(window, target) : randomPointIn(window);
    const QString done = QStringLiteral("drag %1 \"%2\" to %3 (%4, %5)")
        .arg(source->objectName(), toolkit::property(source, "Caption").toString(),
             target ? target->objectName() + QLatin1Char('(') + QString::number(toolkit::arrayIndex(target)) + QLatin1Char(')')
                    : QStringLiteral("a point"))
        .arg(to.x())
        .arg(to.y());
    dragBetween(window, from, to);
    return done;
}

QString Monkey::menuCommand(toolkit::Window *window)
{
    QMenuBar *bar = window->menuBar();
    if (!bar || bar->actions().isEmpty())
        return click(window);
    QAction *command = bar->actions().at(below(int(bar->actions().size())));
    const QString done = QStringLiteral("menu command %1").arg(command->objectName());
    clickAt(window, bar->mapTo(window, bar->actionGeometry(command).center()));
    return done;
}

QString Monkey::key(toolkit::Window *window)
{
    static constexpr Qt::Key Keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,
                                       Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left,
                                       Qt::Key_Right, Qt::Key_Escape};
    const Qt::Key k = Keys[below(int(std::size(Keys)))];
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != window)
        focus = window;
    QTest::keyClick(focus, k);
    return QStringLiteral("key %1 on %2").arg(int(k), 0, 16).arg(focus->objectName());
}

QString Monkey::puzzleOption(toolkit::Window *window)
{
    auto *puzzle = qobject_cast<FormPuzzle *>(window);
    if (!puzzle)
        return clickButton(window);
    const int n = below(5);
    QRadioButton *option = n < 3 ? puzzle->Option1[n] : puzzle->Option2[n - 3];
    const QString done = QStringLiteral("option %1 \"%2\"").arg(option->objectName(), option->text());
    clickAt(window, centreIn(window, option));
    return done;
}

QString Monkey::puzzleClick(toolkit::Window *window)
{
    auto *puzzle = qobject_cast<FormPuzzle *>(window);
    if (!puzzle || !puzzle->GiocoPuzzle1)
        return click(window);
    QWidget *board = puzzle->GiocoPuzzle1->widget();
    const QPoint at = board->mapTo(window, randomPointIn(board));
    const Qt::MouseButton button = chance(0.8) ? Qt::LeftButton : Qt::RightButton;
    clickAt(window, at, button);
    return QStringLiteral("puzzle click (button %1) at (%2, %3)").arg(int(button)).arg(at.x()).arg(at.y());
}

void Monkey::clickAt(toolkit::Window *window, QPoint at, Qt::MouseButton button)
{
    if (m_finger) {
        const QPointer<toolkit::Window> guard(window);
        touch(window, Touch::Press, at);
        touch(guard ? guard.data() : openWindow(), Touch::Release, at);
        return;
    }
    QWidget *target = window->childAt(at);
    if (!target)
        target = window;
    QTest::mouseClick(target, button, {}, target->mapFrom(window, at));
}

void Monkey::doubleClickAt(toolkit::Window *window, QPoint at)
{
    if (m_finger) {
        // Two taps as quick as a double click: the second is put down at once.
        const QPointer<toolkit::Window> guard(window);
        touch(window, Touch::Press, at);
        touch(guard ? guard.data() : openWindow(), Touch::Release, at);
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        // When the first tap took the window away, there is no second (as with the mouse).
        if (!guard || !guard->isVisible())
            return;
        touch(guard, Touch::Press, at);
        touch(guard ? guard.data() : openWindow(), Touch::Release, at);
        return;
    }
    QWidget *target = window->childAt(at);
    if (!target)
        target = window;
    const QPointer<QWidget> guard(target);
    const QPoint pos = target->mapFrom(window, at);
    QTest::mouseClick(target, Qt::LeftButton, {}, pos);
    // When the first click took the window away, the second lands on whatever came instead.
    if (!guard || !guard->isVisible())
        return;
    QTest::mouseDClick(target, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(guard ? guard.data() : static_cast<QWidget *>(window), Qt::LeftButton, {}, pos);
}

void Monkey::dragBetween(toolkit::Window *window, QPoint from, QPoint to)
{
    if (m_finger) {
        const QPointer<toolkit::Window> guard(window);
        touch(window, Touch::Press, from);
        const int steps = 1 + below(3);
        for (int i = 1; i <= steps && guard && guard->isVisible(); ++i)
            touch(window, Touch::Move, from + (to - from) * i / steps);
        // The finger is lifted where it is, over whatever window stands there now.
        touch(guard ? guard.data() : openWindow(), Touch::Release, to);
        return;
    }
    QWidget *pressed = window->childAt(from);
    if (!pressed)
        pressed = window;
    const QPointer<QWidget> source(pressed);
    const QPoint start = pressed->mapFrom(window, from);
    const QPoint end = pressed->mapFrom(window, to);
    QTest::mousePress(pressed, Qt::LeftButton, {}, start);
    const int steps = 1 + below(3);
    for (int i = 1; i <= steps && source; ++i)
        QTest::mouseMove(pressed, start + (end - start) * i / steps);
    // The release goes where the press went, as the pointer's grab has it; should that
    // control have gone, to the window, so the mouse is never left held down.
    QTest::mouseRelease(source ? source.data() : static_cast<QWidget *>(window), Qt::LeftButton, {},
                        source ? end : to);
}

// A finger's touch, stamped on the clock that Qt Test stamps the mouse's events with, so that
// Qt tells a double tap from two taps, and a tap after a click, as it does for the mouse: a
// touch comes a moment after the event before it, and each finger lifted (like each click)
// leaves a double-click interval before the next.
void Monkey::touch(toolkit::Window *window, Touch what, QPoint at)
{
    static QPointingDevice *const screen = QTest::createTouchDevice();
    QWindow *handle = window ? window->windowHandle() : nullptr;
    if (!handle)
        return; // the program has ended: nothing is there to touch
    if (what == Touch::Press)
        ++m_touchId;
    QWindowSystemInterface::TouchPoint point;
    point.id = m_touchId;
    point.state = what == Touch::Press  ? QEventPoint::State::Pressed
                  : what == Touch::Move ? QEventPoint::State::Updated
                                        : QEventPoint::State::Released;
    const QPointF global = handle->mapToGlobal(at);
    point.area = QRectF(global, QSizeF());
    const QRectF surface = handle->screen()->geometry();
    point.normalPosition = QPointF((global.x() - surface.x()) / surface.width(),
                                   (global.y() - surface.y()) / surface.height());
    point.pressure = what == Touch::Release ? 0 : 1;
    QTest::lastMouseTimestamp += 1;
    QWindowSystemInterface::handleTouchEvent<QWindowSystemInterface::SynchronousDelivery>(
        handle, ulong(QTest::lastMouseTimestamp), screen, {point});
    if (what == Touch::Release)
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

QPoint Monkey::randomPointIn(const QWidget *widget)
{
    return {below(std::max(1, widget->width())), below(std::max(1, widget->height()))};
}

QPoint Monkey::centreIn(toolkit::Window *window, const QWidget *widget) const
{
    return widget->mapTo(window, widget->rect().center());
}

void Monkey::settle()
{
    testing::Harness::flushDeletes();
    QCoreApplication::processEvents();
    testing::Harness::flushDeletes();
    toolkit::Window *window = openWindow();
    if (window && QApplication::activeWindow() != window) {
        window->activateWindow();
        // One that never becomes active is reported by check().
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window, 1000);
    }
}

// --- Checks ------------------------------------------------------------------------------------

QString Monkey::check()
{
    const QStringList open = toolkit::windows().openWindows();
    const int ends = m_harness.ended - m_endsSeen;
    m_endsSeen = m_harness.ended;
    if (ends > 1)
        return QStringLiteral("the program ended %1 times at once").arg(ends);
    if (ends == 1 && !open.isEmpty())
        return QStringLiteral("the program ended but %1 stayed open").arg(open.join(QLatin1String(", ")));
    if (ends == 0 && open.size() != 1)
        return QStringLiteral("%1 windows open instead of one: %2").arg(open.size()).arg(open.join(QLatin1String(", ")));
    m_tally.ends += ends;

    int alive = 0;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (qobject_cast<toolkit::Window *>(top))
            ++alive;
    }
    if (alive != open.size())
        return QStringLiteral("%1 windows exist but %2 are open: a closed one was never destroyed").arg(alive).arg(open.size());

    if (!m_strangeMessage.isEmpty())
        return QStringLiteral("an unexpected message: \"%1\"").arg(std::exchange(m_strangeMessage, QString()));

    int correct = 0;
    int wrong = 0;
    for (const QString &clip : std::as_const(m_harness.sounds.played)) {
        if (clip.contains(QLatin1String("/suoni/si")))
            ++correct;
        else if (clip.endsWith(QLatin1String("/suoni/no.wav")))
            ++wrong;
        else
            return QStringLiteral("an unexpected clip: %1").arg(clip);
    }
    m_harness.sounds.played.clear();
    if (m_harness.sounds.alerts != 0)
        return QStringLiteral("a clip could not be played (is the program folder complete?)");
    if (correct + wrong > m_answersAllowed)
        return QStringLiteral("one gesture gave %1 answers").arg(correct + wrong);
    if (m_expectCorrect && correct != 1)
        return QStringLiteral("the right answer was not taken as right");
    if (correct + wrong > 0 && !isScored(m_windowName))
        return QStringLiteral("an answer was counted in %1, which keeps no score").arg(m_windowName);
    m_tally.correct += correct;
    m_tally.wrong += wrong;
    m_esatti = saturatingAdd(m_esatti, correct);
    m_errati = saturatingAdd(m_errati, wrong);
    if (m_inSeries)
        m_seriesRight += correct;
    m_matched += correct;
    if (std::exchange(m_reset, false))
        m_esatti = m_errati = 0;

    toolkit::Window *now = ends ? nullptr : toolkit::windows().find(open.first());
    const int bravo = std::exchange(m_bravo, 0);
    if (now != m_window || !m_window) {
        if (const QString failure = checkWindowChange(now, bravo); !failure.isEmpty())
            return failure;
    } else {
        if (bravo && m_reviewing.isEmpty())
            return QStringLiteral("\"Bravo!\" came up but %1 stayed open").arg(m_windowName);
        // The round's last answer, then "Ripassa": a new round begins in the same window.
        if (const QString failure = bravo ? beginReview(now, bravo) : checkSeries(now, correct); !failure.isEmpty())
            return failure;
        if (const QString failure = checkHelp(now, wrong); !failure.isEmpty())
            return failure;
    }
    if (!now)
        return {};
    if (QApplication::activeWindow() != now)
        return QStringLiteral("%1 is open but never became the active window").arg(m_windowName);
    return checkCounters(now);
}

QString Monkey::checkHelp(toolkit::Window *now, int wrong)
{
    const auto *frame = now->findChild<ExerciseFrame *>();
    const auto *help = now->findChild<toolkit::Beacon *>();
    if (!frame || !frame->model || !help)
        return {};
    const ExerciseModel *model = frame->model;
    const QWidget *expected = nullptr;
    if (const auto *map = qobject_cast<FormColora *>(now)) {
        if (model->helpShown(model->currentRegion()))
            expected = map->Command1[model->currentRegion()];
    } else if (const auto *rebuild = qobject_cast<FormOrvessa3 *>(now)) {
        if (model->helpShown(model->currentRegion()))
            expected = rebuild->Image1[model->currentRegion()];
    } else if (const auto *match = qobject_cast<FormOrvessa5 *>(now)) {
        // Help for a name shows on its capital's box, at most one at a time.
        const QWidget *target = help->target();
        if (!target)
            return {};
        const int capital = int(std::find(std::begin(match->Label4), std::end(match->Label4), target) - match->Label4);
        if (capital == 7)
            return QStringLiteral("the help rings something other than a capital");
        const QString *named = std::find(Modulo1::Capoluoghi, Modulo1::Capoluoghi + regions::Count,
                                         match->Label4[capital]->text());
        if (!model->helpShown(int(named - Modulo1::Capoluoghi)))
            return QStringLiteral("the help rings %1, whose name needs none").arg(match->Label4[capital]->text());
        expected = target;
    }
    if (help->target() != expected)
        return QStringLiteral("the help rings %1 instead of %2")
            .arg(help->target() ? help->target()->objectName() : QStringLiteral("nothing"),
                 expected ? expected->objectName() : QStringLiteral("nothing"));
    if (wrong > 0 && model->helpFor() >= 0)
        ++m_tally.helped;
    return {};
}

QString Monkey::checkWindowChange(toolkit::Window *now, int bravo)
{
    if (m_inSeries) {
        const bool complete = m_seriesRight == m_seriesLength;
        if (complete && bravo != 1)
            return QStringLiteral("%1 closed after %2 right answers with %3 \"Bravo!\"").arg(m_windowName).arg(m_seriesRight).arg(bravo);
        if (!complete && bravo)
            return QStringLiteral("\"Bravo!\" after %1 right answers in %2").arg(m_seriesRight).arg(m_windowName);
        if (complete) {
            ++m_tally.series[m_windowName];
            // The puzzle rewards a round of the map or of a part, also after the reviews
            // "Ripassa" added to it; a review opened from "La mia mappa" goes back to the menu.
            m_rewardEarned = m_rewardEarned || !m_reviewRound;
            const QLatin1String next(m_rewardEarned ? "FormPuzzle" : "FormMenu");
            if (!now || now->windowName() != next)
                return QStringLiteral("a completed %1 %2 did not lead to %3")
                    .arg(m_windowName, m_reviewRound ? QStringLiteral("review") : QStringLiteral("round"), next);
        }
    } else if (bravo) {
        return QStringLiteral("\"Bravo!\" came up in %1, which asks no series").arg(m_windowName);
    }
    m_inSeries = false;
    m_windowBefore = m_windowName;
    m_window = now;
    m_windowName = now ? now->windowName() : QString();
    return now ? beginWindow(now) : QString();
}

QString Monkey::beginWindow(toolkit::Window *window)
{
    ++m_tally.opened[m_windowName];
    if (QAction *reset = window->findChild<QAction *>(QStringLiteral("MenuAzzera")))
        QObject::connect(reset, &QAction::triggered, reset, [this] { m_reset = true; });
    // Every scored window starts with both counters at zero (the matching board when it
    // first becomes active, which settle() has seen to).
    if (isScored(m_windowName))
        m_esatti = m_errati = 0;
    m_matched = 0;
    m_inSeries = asksTwentyQuestions(m_windowName);
    m_seriesRight = 0;
    m_asked = QStringList{question(window)};
    m_review.clear();
    m_reviewing.clear();
    m_reviewRound = false;
    m_rewardEarned = false;
    // A round of the whole map, or of the part chosen in the menu.
    const auto *frame = window->findChild<ExerciseFrame *>();
    m_seriesLength = frame && frame->model ? frame->model->roundLength() : 0;
    if (!m_inSeries)
        return {};
    // "Ripassa" in "La mia mappa" opens a review of the regions due instead.
    const Round &round = frame->model->round();
    if (m_windowBefore == windowName::MyMap && round.kind == Round::Kind::Review) {
        ++m_tally.parts[QStringLiteral("due")];
        m_reviewRound = true;
        return {};
    }
    const Round expected = lesson::round();
    ++m_tally.parts[expected.titleName().isEmpty() ? QStringLiteral("whole map") : expected.titleName()];
    if (round.regions != expected.regions)
        return QStringLiteral("%1 opened with a round other than the lesson's").arg(m_windowName);
    return {};
}

QString Monkey::beginReview(toolkit::Window *now, int bravo)
{
    // "Ripassa" at the end of a round: the same window asks the regions listed, and only them.
    const QStringList listed = std::exchange(m_reviewing, QStringList());
    if (!m_inSeries || m_seriesRight != m_seriesLength || bravo != 1)
        return QStringLiteral("\"Ripassa\" pressed in %1 after %2 of %3 right answers").arg(m_windowName).arg(m_seriesRight).arg(m_seriesLength);
    const auto *frame = now->findChild<ExerciseFrame *>();
    if (frame->model->round().kind != Round::Kind::Review || frame->model->roundLength() != listed.size())
        return QStringLiteral("\"Ripassa\" for %1 regions started a round of %2").arg(listed.size()).arg(frame->model->roundLength());
    ++m_tally.series[m_windowName];
    ++m_tally.reviews;
    m_review = listed;
    m_rewardEarned = m_rewardEarned || !m_reviewRound;
    m_reviewRound = true;
    m_seriesLength = int(listed.size());
    m_seriesRight = 0;
    m_asked = QStringList{question(now)};
    if (!m_review.contains(m_asked.first()))
        return QStringLiteral("the review asks \"%1\", which \"Bravo!\" did not list").arg(m_asked.first());
    return {};
}

QString Monkey::checkSeries(toolkit::Window *now, int correct)
{
    if (!m_inSeries)
        return {};
    // Each right answer brings the next question (a double click may answer two at once,
    // and then the monkey sees only the second).
    const QString asked = question(now);
    if (correct > 0) {
        if (m_asked.contains(asked))
            return QStringLiteral("\"%1\" asked twice in one series of %2").arg(asked, m_windowName);
        if (!m_review.isEmpty() && !m_review.contains(asked))
            return QStringLiteral("the review asks \"%1\", which \"Bravo!\" did not list").arg(asked);
        m_asked.append(asked);
    } else if (asked != m_asked.last()) {
        return QStringLiteral("the question changed from \"%1\" to \"%2\" with no right answer").arg(m_asked.last(), asked);
    }
    if (m_seriesRight >= m_seriesLength)
        return QStringLiteral("%1 goes on after %2 right answers").arg(m_windowName).arg(m_seriesRight);
    if (auto *map = qobject_cast<FormColora *>(now)) {
        const int used = map->frame->model->askedCount();
        if (used != m_seriesRight + 1)
            return QStringLiteral("%1 regions marked as asked after %2 right answers").arg(used).arg(m_seriesRight);
    }
    return {};
}

QString Monkey::checkCounters(toolkit::Window *now)
{
    if (Modulo1::NumeroEsatti != m_esatti || Modulo1::NumeroErrati != m_errati)
        return QStringLiteral("counters %1 right, %2 wrong; the child gave %3 and %4")
            .arg(Modulo1::NumeroEsatti)
            .arg(Modulo1::NumeroErrati)
            .arg(m_esatti)
            .arg(m_errati);
    const auto *esatti = now->findChild<QLabel *>(QStringLiteral("EtichettaEsatti"));
    const auto *errati = now->findChild<QLabel *>(QStringLiteral("EtichettaErrati"));
    if (esatti && !showsCount(esatti, m_esatti))
        return QStringLiteral("\"%1\" shown for %2 right answers").arg(esatti->text()).arg(m_esatti);
    if (errati && !showsCount(errati, m_errati))
        return QStringLiteral("\"%1\" shown for %2 wrong answers").arg(errati->text()).arg(m_errati);

    if (auto *match = qobject_cast<FormOrvessa5 *>(now)) {
        int emptied = 0;
        for (int i = 0; i < Pairs; ++i) {
            const bool empty = match->Label3[i]->text().isEmpty();
            if (empty == match->dragDrop->isDragSource(match->Label3[i]))
                return QStringLiteral("name box %1 is %2 but %3 dragged")
                    .arg(i)
                    .arg(empty ? QStringLiteral("empty") : QStringLiteral("full"),
                         empty ? QStringLiteral("can still be") : QStringLiteral("cannot be"));
            emptied += empty;
            if (match->Label4[i]->text() == QLatin1String("Label4"))
                return QStringLiteral("the matching board was never dealt");
        }
        const int dealt = match->frame->model->roundLength();
        if (emptied != m_matched % dealt + (Pairs - dealt))
            return QStringLiteral("%1 names matched on the board, %2 heard").arg(emptied).arg(m_matched % dealt);
        if (match->dragDrop->isDragging() && !match->dragDrop->isKeyboardDrag())
            return QStringLiteral("a drag is still going on after the gesture");
    }
    // A drag picked up by a key goes on until a later key puts it down or back; one of the
    // mouse ends with its gesture.
    if (auto *rebuild = qobject_cast<FormOrvessa3 *>(now);
        rebuild && rebuild->dragDrop->isDragging() && !rebuild->dragDrop->isKeyboardDrag())
        return QStringLiteral("a drag is still going on after the gesture");
    return {};
}

QString Monkey::summary() const
{
    auto list = [](const QMap<QString, int> &counts) {
        QStringList parts;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            parts.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
        return parts.isEmpty() ? QStringLiteral("none") : parts.join(QLatin1String(", "));
    };
    return QStringList{
        QStringLiteral("Monkey with seed %1: %2 gestures, %3 runs, %4 program ends")
            .arg(m_seed)
            .arg(m_tally.actions)
            .arg(m_tally.runs)
            .arg(m_tally.ends),
        QStringLiteral("windows opened: ") + list(m_tally.opened),
        QStringLiteral("series completed: ") + list(m_tally.series),
        QStringLiteral("rounds begun by part: ") + list(m_tally.parts) + QStringLiteral("; reviews: %1").arg(m_tally.reviews),
        QStringLiteral("puzzles shown: %1, solved: %2").arg(m_tally.opened.value(QStringLiteral("FormPuzzle"))).arg(m_tally.solved),
        QStringLiteral("answers heard: %1 right, %2 wrong, %3 with help").arg(m_tally.correct).arg(m_tally.wrong).arg(m_tally.helped),
        QStringLiteral("gestures: ") + list(m_tally.gestures),
        QStringLiteral("by finger: %1 of %2 gestures").arg(m_tally.byFinger).arg(m_tally.actions),
        QStringLiteral("players made: %1").arg(m_tally.playersMade),
        QStringLiteral("messages answered: ") + list(m_tally.messages),
    }
        .join(QLatin1Char('\n'));
}
