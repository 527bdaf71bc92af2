// SPDX-License-Identifier: GPL-3.0-or-later
// "La mia mappa" with a store of the test's own in a temporary folder: the states of a seeded
// history on the map and for a listener, the count in words, the choice of skill, the last
// weeks' bars, the keyboard among the regions, "Ripassa" with regions due and with none, the
// title said aloud, and the English texts.
#include "../common/TestSupport.h"
#include "../voice/SpeechLog.h"

#include "WindowNames.h"
#include "exercise/ExerciseModel.h"
#include "exercise/Round.h"
#include "mymap/DaysChart.h"
#include "forms/ExerciseFrame.h"
#include "forms/FormColora.h"
#include "forms/FormMenu.h"
#include "mymap/FormMiaMappa.h"
#include "forms/Forms.h"
#include "mymap/KnowledgeLook.h"
#include "mymap/RegionMarker.h"
#include "players/PlayerLook.h"
#include "players/ProgramStore.h"
#include "store/Store.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/FittedLabel.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Keyboard.h"
#include "toolkit/Translations.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

using State = store::Leitner::State;
using store::Skill;
using testing::Harness;
using toolkit::windows;

Q_DECLARE_METATYPE(State)
Q_DECLARE_METATYPE(Skill)

namespace {

// Waits long enough for what the store's worker does with a small database.
constexpr int SignalWait = 10000;

// Regions by name, for the tables below.
constexpr int Campania = 3, Lazio = 6, Lombardia = 8, Marche = 9, Molise = 10, Piemonte = 11, Puglia = 12,
              Sardegna = 13, Sicilia = 14, Toscana = 15, Veneto = 19, Abruzzo = 0, Liguria = 7,
              Trentino = 16;

// A store of the test's own, made the program's, with one player made and chosen and their
// knowledge read. Answers are given on days counted back from today.
class ChosenPlayer
{
public:
    explicit ChosenPlayer(const QString &name = QStringLiteral("Giulia"))
    {
        QSignalSpy read(&store, &store::Store::playersRead);
        store.open(folder.path());
        if (!read.wait(SignalWait))
            return;
        QSignalSpy added(&store, &store::Store::playerAdded);
        QSignalSpy readAgain(&store, &store::Store::playersRead);
        store.addPlayer(name, 0);
        if (!added.wait(SignalWait) || (readAgain.isEmpty() && !readAgain.wait(SignalWait)))
            return;
        id = added.at(0).at(0).value<store::Player>().id;
        ready = choose(id);
    }

    // Chooses a player (0: a guest) and waits for their knowledge.
    bool choose(qint64 player)
    {
        QSignalSpy known(&store, &store::Store::knowledgeChanged);
        store.choosePlayer(player);
        return !known.isEmpty() || known.wait(SignalWait);
    }

    // A question of a skill asked `daysAgo` days before today: wrong `wrongTries` times, then
    // right unless `answered` is false.
    void question(int region, Skill skill, int wrongTries, int daysAgo = 0, bool answered = true)
    {
        for (int tries = 0; tries <= wrongTries; ++tries) {
            const bool right = tries == wrongTries;
            if (right && !answered)
                return;
            store::Answer answer;
            answer.at = QDateTime(QDate::currentDate().addDays(-daysAgo), QTime(9, 0).addSecs(++m_answers * 5))
                            .toMSecsSinceEpoch();
            answer.exercise = skill == Skill::Capital ? store::Exercise::Capitals : store::Exercise::Colour;
            answer.region = region;
            answer.skill = skill;
            answer.correct = right;
            answer.firstTry = tries == 0;
            store.record(answer);
        }
    }

    QTemporaryDir folder;
    store::Store store;
    players::StoreInUse inUse{&store};
    qint64 id = 0;
    bool ready = false;

private:
    int m_answers = 0;
};

// Opens "La mia mappa" as the menu does, showing a skill.
FormMiaMappa *openMap(Skill skill = Skill::Place)
{
    auto *form = qobject_cast<FormMiaMappa *>(windows().show(windowName::MyMap));
    if (!form || !QTest::qWaitForWindowActive(form))
        return nullptr;
    form->showSkill(skill);
    return form;
}

QPoint fillPoint(int region)
{
    return QPoint(regions::Catalogue[region].fillX, regions::Catalogue[region].fillY);
}

// The state whose colour this is; none for a colour of no state.
std::optional<State> stateOfColour(const QColor &colour)
{
    for (State state : knowledgeLook::States)
        if (knowledgeLook::colour(state) == colour)
            return state;
    return std::nullopt;
}

// Whether every text of the window is whole in its place: the choices, the legend, the count,
// the caption of the last weeks and "Ripassa". The title shrinks its text to fit by itself.
QString cutTexts(const FormMiaMappa *form)
{
    QStringList cut;
    QList<const QWidget *> oneLine{form->SceltaDove, form->SceltaCapoluogo, form->Conteggio, form->ComandoRipassa};
    for (const QLabel *words : form->Legenda)
        oneLine.append(words);
    for (const QWidget *control : oneLine)
        if (control->sizeHint().width() > control->width())
            cut.append(control->objectName());
    const auto *caption = form->findChild<QLabel *>(QStringLiteral("DidascaliaGiorni"));
    if (!caption || caption->heightForWidth(caption->width()) > caption->height())
        cut.append(QStringLiteral("DidascaliaGiorni"));
    return cut.join(QLatin1Char(' '));
}

QList<int> sorted(QList<int> regions)
{
    std::sort(regions.begin(), regions.end());
    return regions;
}

} // namespace

class TestMyMap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerForms(); }
    void cleanup()
    {
        toolkit::installTranslations(QLocale(QStringLiteral("it_IT")));
        lesson::reviewNext({});
    }

    // A region missed, one right at the first try, one never asked: each in its state's
    // colour on the map, its marker showing and naming the same state, for each skill.
    void aSeededHistoryShowsEachRegionsState_data()
    {
        QTest::addColumn<Skill>("skill");
        QTest::addColumn<int>("region");
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("name");
        QTest::newRow("missed") << Skill::Place << Molise << State::Due << QStringLiteral("Molise: da ripassare");
        QTest::newRow("missed, never answered") << Skill::Place << Campania << State::Due << QStringLiteral("Campania: da ripassare");
        QTest::newRow("right at the first try") << Skill::Place << Lombardia << State::Known << QStringLiteral("Lombardia: la sai");
        QTest::newRow("never asked") << Skill::Place << Sardegna << State::Unknown << QStringLiteral("Sardegna: da scoprire");
        QTest::newRow("capital known") << Skill::Capital << Molise << State::Known
                                       << QStringLiteral("Campobasso (Molise): la sai");
        QTest::newRow("capital never asked") << Skill::Capital << Lombardia << State::Unknown
                                             << QStringLiteral("Milano (Lombardia): da scoprire");
    }
    void aSeededHistoryShowsEachRegionsState()
    {
        QFETCH(Skill, skill);
        QFETCH(int, region);
        QFETCH(State, state);
        QFETCH(QString, name);
        Harness session;
        ChosenPlayer giulia;
        QVERIFY(giulia.ready);
        giulia.question(Molise, Skill::Place, 1);
        giulia.question(Campania, Skill::Place, 2, 0, false);
        giulia.question(Lombardia, Skill::Place, 0);
        giulia.question(Molise, Skill::Capital, 0);
        auto *form = openMap(skill);
        QVERIFY(form);

        QCOMPARE(form->Segnalini[region]->state(), state);
        QCOMPARE(form->Segnalini[region]->accessibleName(), name);
        QCOMPARE(form->surface->pixelColour(fillPoint(region)), knowledgeLook::colour(state));
        // Every region: the colour on the map is the state its marker names.
        for (int k = 0; k < regions::Count; ++k) {
            const std::optional<State> shown = stateOfColour(form->surface->pixelColour(fillPoint(k)));
            QVERIFY2(shown, regions::Catalogue[k].name);
            QCOMPARE(*shown, form->Segnalini[k]->state());
            QCOMPARE(form->Segnalini[k]->accessibleName(),
                     knowledgeLook::named(form->Segnalini[k]->accessibleName().section(QLatin1Char(':'), 0, 0), *shown));
        }
    }

    // The three colours stay apart for a child who sees no colour at all: their lightness
    // differs, and each differs from the black outlines.
    void theStatesColoursDifferInLightness()
    {
        const auto lightness = [](State state) { return knowledgeLook::colour(state).lightnessF(); };
        QVERIFY(lightness(State::Unknown) - lightness(State::Due) > 0.15);
        QVERIFY(lightness(State::Due) - lightness(State::Known) > 0.15);
        QVERIFY(lightness(State::Known) > 0.3);
    }

    // The count in words and the choice of skill: the colours, the names and the count
    // change with it, by mouse or by its marked letter, and the choice holds for the next
    // opening.
    void theCountAndTheSkillSwitch()
    {
        Harness session;
        ChosenPlayer giulia;
        QVERIFY(giulia.ready);
        for (int region : {Lombardia, Marche, Toscana})
            giulia.question(region, Skill::Place, 0);
        giulia.question(Molise, Skill::Place, 1);
        giulia.question(Sicilia, Skill::Capital, 0);
        auto *form = openMap(Skill::Place);
        QVERIFY(form);
        QCOMPARE(form->Conteggio->text(), QStringLiteral("Ne sai 3 su 20"));
        QCOMPARE(cutTexts(form), QString());
        QVERIFY(form->SceltaDove->isChecked());
        QCOMPARE(form->SceltaDove->accessibleDescription(), QStringLiteral("Ne sai 3 su 20"));
        QCOMPARE(form->SceltaCapoluogo->accessibleDescription(), QStringLiteral("Ne sai 1 su 20"));
        QCOMPARE(form->Segnalini[Sicilia]->accessibleName(), QStringLiteral("Sicilia: da scoprire"));

        QTest::keyClick(form, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(form->SceltaCapoluogo->isChecked());
        QCOMPARE(form->skill(), Skill::Capital);
        QCOMPARE(form->Conteggio->text(), QStringLiteral("Ne sai 1 su 20"));
        QCOMPARE(form->Segnalini[Sicilia]->accessibleName(), QStringLiteral("Palermo (Sicilia): la sai"));
        QCOMPARE(form->surface->pixelColour(fillPoint(Sicilia)), knowledgeLook::colour(State::Known));
        QCOMPARE(form->Segnalini[Lombardia]->accessibleName(), QStringLiteral("Milano (Lombardia): da scoprire"));
        QCOMPARE(form->surface->pixelColour(fillPoint(Lombardia)), knowledgeLook::colour(State::Unknown));
        QCOMPARE(form->surface->pixelColour(fillPoint(Molise)), knowledgeLook::colour(State::Unknown));

        windows().close(form);
        Harness::flushDeletes();
        form = qobject_cast<FormMiaMappa *>(windows().show(windowName::MyMap));
        QVERIFY(form);
        QVERIFY(form->SceltaCapoluogo->isChecked());
        QCOMPARE(form->Conteggio->text(), QStringLiteral("Ne sai 1 su 20"));

        QTest::mouseClick(form->SceltaDove, Qt::LeftButton);
        QCOMPARE(form->skill(), Skill::Place);
        QCOMPARE(form->Conteggio->text(), QStringLiteral("Ne sai 3 su 20"));
        QCOMPARE(form->Segnalini[Molise]->accessibleName(), QStringLiteral("Molise: da ripassare"));
        QCOMPARE(form->surface->pixelColour(fillPoint(Molise)), knowledgeLook::colour(State::Due));
    }

    // A bar a day played in the last four weeks, as tall as the share right at the first
    // try, for the skill shown; drawn at twice the size, every edge falls on a pixel.
    void theLastWeeksAreABarADayPlayed()
    {
        Harness session;
        ChosenPlayer giulia;
        QVERIFY(giulia.ready);
        giulia.question(Molise, Skill::Place, 0, 40); // before the last four weeks
        giulia.question(Molise, Skill::Place, 0, 3);
        giulia.question(Lazio, Skill::Place, 1, 3);
        for (int region : {Lombardia, Marche, Toscana})
            giulia.question(region, Skill::Place, 0, 1);
        giulia.question(Puglia, Skill::Place, 2, 1);
        giulia.question(Puglia, Skill::Place, 1, 0, false);
        giulia.question(Sicilia, Skill::Capital, 0, 2);
        auto *form = openMap(Skill::Place);
        QVERIFY(form);
        using Bar = DaysChart::Bar;
        QCOMPARE(form->Giorni->bars(), (QList<Bar>{{24, 2, 1}, {26, 4, 3}, {27, 1, 0}}));
        QCOMPARE(form->Giorni->accessibleDescription(),
                 QStringLiteral("Giorni di gioco: 3. Domande giuste al primo tentativo: 4 su 7."));

        form->resize(form->size() * 2);
        QTRY_COMPARE(form->layoutScale(), 2.0);
        const QImage chart = form->Giorni->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(chart.size(), form->Giorni->size());
        const QSet<QRgb> drawn{DaysChart::Ground.rgb(), DaysChart::Rest.rgb(), DaysChart::Right.rgb(),
                               DaysChart::WeekLine.rgb(), DaysChart::Frame.rgb()};
        // The bars from left to right: the columns with a bar's colours, and how much of each
        // is filled.
        QList<double> filled;
        bool inBar = false;
        const int middle = chart.height() / 2;
        for (int x = 0; x < chart.width(); ++x) {
            int rest = 0, right = 0;
            for (int y = 0; y < chart.height(); ++y) {
                const QRgb pixel = chart.pixel(x, y);
                QVERIFY2(drawn.contains(pixel), qPrintable(QStringLiteral("%1 at %2, %3")
                                                               .arg(QColor(pixel).name()).arg(x).arg(y)));
                rest += pixel == DaysChart::Rest.rgb() ? 1 : 0;
                right += pixel == DaysChart::Right.rgb() ? 1 : 0;
            }
            const QRgb atMiddle = chart.pixel(x, middle);
            const bool bar = atMiddle == DaysChart::Rest.rgb() || atMiddle == DaysChart::Right.rgb();
            if (bar && !inBar)
                filled.append(double(right) / (rest + right));
            inBar = bar;
        }
        QCOMPARE(filled.size(), 3);
        QVERIFY2(qAbs(filled[0] - 0.5) < 0.01, qPrintable(QString::number(filled[0])));
        QVERIFY2(qAbs(filled[1] - 0.75) < 0.01, qPrintable(QString::number(filled[1])));
        QCOMPARE(filled[2], 0.0);

        form->showSkill(Skill::Capital);
        QCOMPARE(form->Giorni->bars(), (QList<Bar>{{25, 1, 1}}));
    }

    // Tab reads the regions in reading order, then the choice of skill, the last weeks and
    // "Ripassa", and round again; the arrows go among the regions where they point.
    void tabReadsTheRegionsAndGoesOn()
    {
        Harness session;
        ChosenPlayer giulia;
        QVERIFY(giulia.ready);
        auto *form = openMap();
        QVERIFY(form);
        QVERIFY(form->ComandoRipassa->hasFocus());
        const QList<QWidget *> order = form->navigation->controls();
        QCOMPARE(order.size(), regions::Count);
        QCOMPARE(order.first(), form->Segnalini[Trentino]); // at the top
        QCOMPARE(order.last(), form->Segnalini[Sicilia]);
        QList<QWidget *> expected = order;
        expected << form->SceltaDove << form->Giorni << form->ComandoRipassa;
        for (QWidget *next : std::as_const(expected)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // The last weeks showed the keyboard's ring while they had the focus.
        form->Giorni->setFocus(Qt::TabFocusReason);
        QVERIFY(form->Giorni->grab().toImage().pixelColor(1, form->Giorni->height() / 2) == DaysChart::Focus);
        form->ComandoRipassa->setFocus(Qt::TabFocusReason);
        QVERIFY(form->Giorni->grab().toImage().pixelColor(1, form->Giorni->height() / 2) == DaysChart::Ground);
        std::reverse(expected.begin(), expected.end());
        expected.removeFirst();
        expected.append(form->ComandoRipassa);
        for (QWidget *next : std::as_const(expected)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void arrowsGoWhereTheyPoint_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("Lazio, right") << Lazio << int(Qt::Key_Right) << Abruzzo;
        QTest::newRow("Abruzzo, left") << Abruzzo << int(Qt::Key_Left) << Lazio;
        QTest::newRow("Veneto, left") << Veneto << int(Qt::Key_Left) << Lombardia;
        // Trentino lies up and right of Lombardia, within the beam and nearer than Veneto.
        QTest::newRow("Lombardia, right") << Lombardia << int(Qt::Key_Right) << Trentino;
        QTest::newRow("Piemonte, down") << Piemonte << int(Qt::Key_Down) << Liguria;
        QTest::newRow("Liguria, up") << Liguria << int(Qt::Key_Up) << Piemonte;
    }
    void arrowsGoWhereTheyPoint()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        Harness session;
        auto *form = openMap();
        QVERIFY(form);
        form->Segnalini[from]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Segnalini[from], Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), form->Segnalini[to]);
        QVERIFY(form->navigation->ringShown());
    }

    // "Ripassa" opens the skill's exercise with a round of exactly the regions due, and
    // closes this window.
    void ripassaOpensTheExerciseWithTheRegionsDue_data()
    {
        QTest::addColumn<Skill>("skill");
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QList<int>>("due");
        QTest::addColumn<QString>("description");
        QTest::newRow("where it lies") << Skill::Place << QString(windowName::Colour) << QList<int>{Campania, Molise}
                                       << QStringLiteral("2 regioni da ripassare, in «Colora le regioni»");
        QTest::newRow("capital") << Skill::Capital << QString(windowName::Capitals) << QList<int>{Sicilia}
                                 << QStringLiteral("1 regione da ripassare, in «Capoluoghi di regione»");
    }
    void ripassaOpensTheExerciseWithTheRegionsDue()
    {
        QFETCH(Skill, skill);
        QFETCH(QString, exercise);
        QFETCH(QList<int>, due);
        QFETCH(QString, description);
        Harness session;
        ChosenPlayer giulia;
        QVERIFY(giulia.ready);
        giulia.question(Molise, Skill::Place, 1);
        giulia.question(Campania, Skill::Place, 1, 2);
        giulia.question(Lombardia, Skill::Place, 0);
        giulia.question(Sicilia, Skill::Capital, 3);
        giulia.question(Puglia, Skill::Capital, 0);
        auto *form = openMap(skill);
        QVERIFY(form);
        QCOMPARE(form->ComandoRipassa->accessibleDescription(), description);

        QTest::keyClick(form, Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(windows().openWindows(), QStringList{exercise});
        Harness::flushDeletes();
        auto *colour = qobject_cast<FormColora *>(windows().find(exercise));
        QVERIFY(colour);
        const Round round = colour->frame->model->round();
        QCOMPARE(round.kind, Round::Kind::Review);
        QCOMPARE(sorted(round.regions), due);
        QVERIFY(due.contains(colour->RegioneCorrente()));
        QVERIFY(session.messages.isEmpty());
        // The review was taken once: the next exercise plays the lesson's round.
        QCOMPARE(lesson::takeRound().kind, Round::Kind::WholeMap);
    }

    // With nothing due the child is praised, or told where to begin, and the window stays.
    void nothingDueIsSaidAndTheWindowStays_data()
    {
        QTest::addColumn<Skill>("skill");
        QTest::addColumn<QString>("said");
        QTest::newRow("all known") << Skill::Place << QStringLiteral("Niente da ripassare oggi: bravo!");
        QTest::newRow("never played")
            << Skill::Capital << QStringLiteral("Ancora niente da ripassare: comincia con «Capoluoghi di regione»!");
    }
    void nothingDueIsSaidAndTheWindowStays()
    {
        QFETCH(Skill, skill);
        QFETCH(QString, said);
        Harness session;
        ChosenPlayer giulia;
        QVERIFY(giulia.ready);
        giulia.question(Molise, Skill::Place, 0);
        giulia.question(Lazio, Skill::Place, 0, 1); // right yesterday: due again today, a box up
        giulia.question(Lazio, Skill::Place, 0);
        auto *form = openMap(skill);
        QVERIFY(form);
        QCOMPARE(form->ComandoRipassa->accessibleDescription(), QStringLiteral("Niente da ripassare oggi"));
        QTest::mouseClick(form->ComandoRipassa, Qt::LeftButton);
        Harness::flushDeletes();
        QCOMPARE(session.messages.size(), 1);
        QCOMPARE(session.messages[0].text, said);
        QCOMPARE(windows().openWindows(), QStringList{QString(windowName::MyMap)});
        QCOMPARE(lesson::takeRound().kind, Round::Kind::WholeMap);
    }

    // The title names the player and is said as the window opens, with the count; "Esci"
    // asks as every exercise does and goes back to the menu.
    void theTitleNamesThePlayerAndIsSaid()
    {
        Harness session;
        testing::letTheVoiceFinish(); // what the tests before had said
        testing::SpeechLog log;
        ChosenPlayer giulia;
        QVERIFY(giulia.ready);
        giulia.question(Molise, Skill::Place, 0);
        auto *form = qobject_cast<FormMiaMappa *>(windows().show(windowName::MyMap));
        QVERIFY(form);
        QCOMPARE(form->Titolo->text(), QStringLiteral("La mappa di Giulia"));
        QVERIFY(form->Figura->isVisible());
        QCOMPARE(form->Figura->accessibleName(), players::lookName(0));
        QVERIFY(!form->Figura->pixmap().isNull());
        QCOMPARE(form->accessibleName(), QStringLiteral("La mia mappa"));
        // The count of the skill shown (the one chosen last).
        QTRY_COMPARE(log.said(), (QStringList{testing::SpeechLog::say(QStringLiteral("La mappa di Giulia")),
                                              testing::SpeechLog::say(form->Conteggio->text())}));

        session.answers.push_back(toolkit::MessageAnswer::Yes);
        form->frame->mnuEsci->trigger();
        Harness::flushDeletes();
        QCOMPARE(session.messages.size(), 1);
        QCOMPARE(session.messages[0].text, QStringLiteral("Vuoi tornare al menù?"));
        QCOMPARE(windows().openWindows(), QStringList{QString(windowName::Menu)});
    }

    // The menu's button opens it, the menu gone, as the exercises open.
    void theMenusButtonOpensIt()
    {
        Harness session;
        ChosenPlayer giulia;
        QVERIFY(giulia.ready);
        auto *menu = qobject_cast<FormMenu *>(windows().show(windowName::Menu));
        QVERIFY(menu && QTest::qWaitForWindowExposed(menu));
        QVERIFY(menu->LaMiaMappa->isVisible());
        QTest::mouseClick(menu->LaMiaMappa, Qt::LeftButton);
        Harness::flushDeletes();
        QCOMPARE(windows().openWindows(), QStringList{QString(windowName::MyMap)});
    }

    // Without a store (a guest) nothing is known; a player chosen while the window is open
    // is shown as soon as their knowledge is read.
    void aGuestKnowsNothingAndAPlayerChosenLaterIsShown()
    {
        Harness session;
        {
            auto *form = openMap();
            QVERIFY(form);
            QCOMPARE(form->Titolo->text(), QStringLiteral("La mia mappa"));
            QVERIFY(!form->Figura->isVisible());
            QCOMPARE(form->Conteggio->text(), QStringLiteral("Ne sai 0 su 20"));
            for (RegionMarker *marker : form->Segnalini)
                QCOMPARE(marker->state(), State::Unknown);
            QVERIFY(form->Giorni->bars().isEmpty());
            windows().destroyAll();
        }
        ChosenPlayer giulia(QStringLiteral("Ana"));
        QVERIFY(giulia.ready);
        giulia.question(Molise, Skill::Place, 0);
        QTRY_COMPARE_WITH_TIMEOUT(giulia.store.waitingAnswers(), 0, SignalWait);
        QVERIFY(giulia.choose(0));
        auto *form = openMap();
        QVERIFY(form);
        QCOMPARE(form->Segnalini[Molise]->state(), State::Unknown);
        QVERIFY(giulia.choose(giulia.id));
        QCOMPARE(form->Titolo->text(), QStringLiteral("La mappa di Ana"));
        QCOMPARE(form->Segnalini[Molise]->state(), State::Known);
        QCOMPARE(form->Conteggio->text(), QStringLiteral("Ne sai 1 su 20"));
    }

    void englishTexts()
    {
        Harness session;
        ChosenPlayer giulia;
        QVERIFY(giulia.ready);
        giulia.question(Molise, Skill::Place, 1);
        giulia.question(Lombardia, Skill::Place, 0);
        QCOMPARE(toolkit::installTranslations(QLocale(QStringLiteral("en_GB"))), QStringLiteral("en"));
        auto *form = openMap(Skill::Place);
        QVERIFY(form);
        QCOMPARE(form->accessibleName(), QStringLiteral("My map"));
        QCOMPARE(form->Titolo->text(), QStringLiteral("Giulia's map"));
        QCOMPARE(form->SceltaDove->text(), QStringLiteral("&Where it is"));
        QCOMPARE(form->SceltaCapoluogo->text(), QStringLiteral("&Capital"));
        QCOMPARE(form->Legenda[0]->text(), QStringLiteral("To discover"));
        QCOMPARE(form->Legenda[1]->text(), QStringLiteral("To review"));
        QCOMPARE(form->Legenda[2]->text(), QStringLiteral("You know it"));
        QCOMPARE(form->Conteggio->text(), QStringLiteral("You know 1 of 20"));
        QCOMPARE(form->Segnalini[Molise]->accessibleName(), QStringLiteral("Molise: to review"));
        QCOMPARE(form->Segnalini[Lombardia]->accessibleName(), QStringLiteral("Lombardia: you know it"));
        QCOMPARE(form->Segnalini[Sardegna]->accessibleName(), QStringLiteral("Sardegna: to discover"));
        QCOMPARE(form->ComandoRipassa->text(), QStringLiteral("&Review"));
        QCOMPARE(form->ComandoRipassa->accessibleDescription(), QStringLiteral("1 region to review, in “Colour the regions”"));
        QCOMPARE(form->Giorni->accessibleName(), QStringLiteral("The last 4 weeks"));
        QCOMPARE(cutTexts(form), QString());
        form->showSkill(Skill::Capital);
        QCOMPARE(form->Segnalini[Molise]->accessibleName(), QStringLiteral("Campobasso (Molise): to discover"));
        QTest::mouseClick(form->ComandoRipassa, Qt::LeftButton);
        QCOMPARE(session.messages.size(), 1);
        QCOMPARE(session.messages[0].text, QStringLiteral("Nothing to review yet: start with “Regional capitals”!"));
    }
};

QTEST_MAIN(TestMyMap)
#include "test_mymap.moc"
