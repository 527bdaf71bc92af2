// SPDX-License-Identifier: GPL-3.0-or-later
// What a blind child hears with a screen reader that follows the focus: each window said by
// what it is, the question on the control that has the focus, and after each answer one
// change of that control's description saying the outcome, the counts and the question
// that stands then. The events are the ones Qt sends to the desktop's accessibility bus,
// heard here through Qt's own test hook with accessibility switched on.
#include "../common/TestSupport.h"
#include "WindowDriver.h"

#include "Modulo1.h"
#include "forms/ExerciseFrame.h"
#include "forms/FormColora.h"
#include "forms/FormOrvessa3.h"
#include "forms/FormOrvessa5.h"
#include "forms/Forms.h"
#include "toolkit/DragDrop.h"
#include "toolkit/FittedLabel.h"
#include "toolkit/Translations.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using testing::Harness;
using testing::press;
using testing::tabTo;
using toolkit::windows;

namespace {

// Stands in for the screen reader: accessibility on, as when one runs, and every change of
// the focused control's description kept, as a reader following the focus says it; and,
// apart, every notification shown, which Orca 43 reads out (it drops Qt 6.4's description
// changes, whose payload is the control instead of the text).
class FocusListener
{
public:
    FocusListener()
    {
        s_current = this;
        QAccessible::installUpdateHandler(&FocusListener::heard);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    ~FocusListener()
    {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        s_current = nullptr;
    }
    FocusListener(const FocusListener &) = delete;
    FocusListener &operator=(const FocusListener &) = delete;

    // What was said since the last call: the focused control's descriptions, each of them
    // also shown as a notification.
    QStringList said()
    {
        const QStringList notified = std::exchange(m_notified, {});
        const QStringList said = std::exchange(m_said, {});
        if (notified != said)
            qWarning() << "described" << said << "notified" << notified;
        return notified == said ? said : QStringList{QStringLiteral("(not notified the same)")};
    }

private:
    static void heard(QAccessibleEvent *event)
    {
        if (!s_current || !event->object())
            return;
        QAccessibleInterface *source = event->accessibleInterface();
        if (event->type() == QAccessible::DescriptionChanged && event->object() == QApplication::focusWidget())
            s_current->m_said << source->text(QAccessible::Description);
        if (event->type() == QAccessible::ObjectShow && source->role() == QAccessible::Notification)
            s_current->m_notified << source->text(QAccessible::Name);
    }

    static inline FocusListener *s_current = nullptr;
    QStringList m_said;
    QStringList m_notified;
};

QString focusedDescription()
{
    QWidget *focused = QApplication::focusWidget();
    return focused ? QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Description) : QString();
}

int regionNamed(const QString &text)
{
    for (int i = 0; i < 20; ++i)
        if (text == Modulo1::Regioni[i] || text == Modulo1::Capoluoghi[i])
            return i;
    return -1;
}

// Takes source up by keys, goes to target and puts it down there.
void keyDrop(toolkit::DragDrop *dragDrop, QWidget *source, QWidget *target)
{
    QVERIFY(tabTo(source));
    press(Qt::Key_Space);
    for (int n = 0; n < 30 && dragDrop->keyboardTarget() != target; ++n)
        press(Qt::Key_Tab);
    QCOMPARE(dragDrop->keyboardTarget(), target);
    press(Qt::Key_Return);
}

void collectNames(QAccessibleInterface *node, QStringList &names, int depth = 0)
{
    if (!node || depth > 20)
        return;
    names << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i)
        collectNames(node->child(i), names, depth + 1);
}

const char *const AllWindows[] = {"FormAvvio",    "FormMenu",     "FormOrvessa1", "FormOrvessa2",
                                  "FormOrvessa3", "FormOrvessa4", "FormOrvessa5", "FormPuzzle",
                                  "FormMiaMappa"};

} // namespace

class TestScreenReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerForms(); }
    void cleanup() { toolkit::installTranslations(QLocale(QStringLiteral("it_IT"))); }

    void everyWindowIsNamedForWhatItIs_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        const QLocale it(QStringLiteral("it_IT")), en(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("start") << it << "FormAvvio" << "Orvessa";
        QTest::newRow("menu") << it << "FormMenu" << "Scegli un esercizio";
        QTest::newRow("names") << it << "FormOrvessa1" << "Impara i nomi delle regioni";
        QTest::newRow("colour") << it << "FormOrvessa2" << "Colora le regioni";
        QTest::newRow("rebuild") << it << "FormOrvessa3" << "Ricostruisci l'Orvessa";
        QTest::newRow("capitals") << it << "FormOrvessa4" << "Capoluoghi di regione";
        QTest::newRow("match") << it << "FormOrvessa5" << "Abbina capoluoghi e regioni";
        QTest::newRow("puzzle") << it << "FormPuzzle" << "Puzzle della mappa";
        QTest::newRow("menu, English") << en << "FormMenu" << "Choose an exercise";
        QTest::newRow("colour, English") << en << "FormOrvessa2" << "Colour the regions";
        QTest::newRow("puzzle, English") << en << "FormPuzzle" << "Map puzzle";
        QTest::newRow("my map") << it << "FormMiaMappa" << "La mia mappa";
        QTest::newRow("my map, English") << en << "FormMiaMappa" << "My map";
    }
    void everyWindowIsNamedForWhatItIs()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, window);
        QFETCH(QString, name);
        Harness harness;
        QVERIFY(!toolkit::installTranslations(locale).isEmpty());
        toolkit::Window *shown = windows().show(window);
        QVERIFY(shown);
        QCOMPARE(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name), name);
        QCOMPARE(shown->windowTitle(), QString()); // the window itself still shows no title
    }

    // A screen reader says each control's role after its name ("... pulsante"): a name with
    // the role in it is heard twice.
    void namesDoNotRepeatTheRole_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("window");
        for (const char *window : AllWindows) {
            QTest::addRow("%s", window) << QLocale(QStringLiteral("it_IT")) << window;
            QTest::addRow("%s, English", window) << QLocale(QLocale::English, QLocale::UnitedKingdom) << window;
        }
    }
    void namesDoNotRepeatTheRole()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, window);
        Harness harness;
        QVERIFY(!toolkit::installTranslations(locale).isEmpty());
        toolkit::Window *shown = windows().show(window);
        QVERIFY(testing::activate(shown));
        QStringList names;
        collectNames(QAccessible::queryAccessibleInterface(shown), names);
        QVERIFY(names.size() > 3);
        static const QRegularExpression roles(
            QStringLiteral("\\b(pulsante|bottone|etichetta|immagine|finestra|riquadro|menù|menu|button|label|"
                           "image|picture|window|frame)\\b"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        for (const QString &name : std::as_const(names))
            QVERIFY2(!roles.match(name).hasMatch(), qPrintable(name));
    }

    // Opening the exercise, the focused control says the question; the map buttons say
    // nothing else that the question does not (no answer is given away).
    void theQuestionIsHeardOnTheFocusedControl_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("question");
        QTest::newRow("Colora le regioni") << "FormOrvessa2" << "Trova: %1";
        QTest::newRow("Capoluoghi di regione") << "FormOrvessa4" << "Trova: %1";
        QTest::newRow("Ricostruisci l'Orvessa") << "FormOrvessa3" << "Metti al suo posto: %1";
        QTest::newRow("Abbina capoluoghi e regioni") << "FormOrvessa5" << "Nome di regione: portalo sul suo capoluogo";
    }
    void theQuestionIsHeardOnTheFocusedControl()
    {
        QFETCH(QString, window);
        QFETCH(QString, question);
        Harness harness;
        toolkit::Window *shown = windows().show(window);
        QVERIFY(testing::activate(shown));
        QVERIFY(QApplication::focusWidget());
        const auto *asked = shown->findChild<QLabel *>(QStringLiteral("Label3"));
        QCOMPARE(focusedDescription(), question.contains(QLatin1String("%1")) ? question.arg(asked->text()) : question);
    }

    void aMapIsPlayedByEar_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Colora le regioni") << "FormOrvessa2";
        QTest::newRow("Capoluoghi di regione") << "FormOrvessa4";
    }
    void aMapIsPlayedByEar()
    {
        QFETCH(QString, window);
        Harness harness(31);
        auto *form = qobject_cast<FormColora *>(windows().show(window));
        QVERIFY(testing::activate(form));
        FocusListener listener;
        const QString first = form->Label3->text();
        const int right = regionNamed(first);
        QPushButton *wrong = form->Command1[(right + 1) % 20];

        QVERIFY(tabTo(wrong));
        listener.said();
        press(Qt::Key_Space);
        QCOMPARE(listener.said(), QStringList{"Sbagliato. Esatti 0, errati 1. Trova: " + first});

        QVERIFY(tabTo(form->Command1[right]));
        QCOMPARE(focusedDescription(), "Trova: " + first); // the other buttons keep the question
        listener.said();
        press(Qt::Key_Return);
        const QString second = form->Label3->text();
        QVERIFY(second != first);
        // Once, whole, with the new question: not the old one, not in two pieces.
        QCOMPARE(listener.said(), QStringList{"Giusto! Esatti 1, errati 1. Trova: " + second});
        // Back on the button told the wrong answer: the new question, no old counts.
        QVERIFY(tabTo(wrong));
        QCOMPARE(focusedDescription(), "Trova: " + second);

        // The question said again when it changes under a button that was not pressed, as
        // when a mouse click answers it.
        listener.said();
        QTest::mouseClick(form->Command1[regionNamed(second)], Qt::LeftButton);
        QVERIFY(listener.said().last().endsWith("Trova: " + form->Label3->text()));

        // The last answer says no question, only its outcome, before "Bravo!".
        while (Modulo1::NumeroEsatti < 19)
            QTest::mouseClick(form->Command1[regionNamed(form->Label3->text())], Qt::LeftButton);
        QVERIFY(tabTo(form->Command1[regionNamed(form->Label3->text())]));
        listener.said();
        press(Qt::Key_Space);
        QCOMPARE(listener.said(), QStringList{"Giusto! Esatti 20, errati 1."});
        QCOMPARE(harness.messages.size(), 1);
    }

    // Stuck on a question, a listener hears where the answer is with the third wrong
    // answer's outcome, in the words the button asked already carries, in one sentence.
    void helpIsHeardInTheWordsOfTheButtons_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected"); // %1 the name asked, %2 where its button lies
        QTest::newRow("Colora le regioni") << "FormOrvessa2" << "it_IT"
            << "Sbagliato. Esatti 0, errati 3. Aiuto: %1 è il quadratino %2. Trova: %1";
        QTest::newRow("Capoluoghi di regione") << "FormOrvessa4" << "it_IT"
            << "Sbagliato. Esatti 0, errati 3. Aiuto: %1 è il quadratino %2. Trova: %1";
        QTest::newRow("English") << "FormOrvessa2" << "en_GB"
            << "Not that one. 0 right, 3 wrong. Help: %1 is square %2. Find: %1";
    }
    void helpIsHeardInTheWordsOfTheButtons()
    {
        QFETCH(QString, window);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        Harness harness(31);
        QCOMPARE(toolkit::installTranslations(QLocale(language)), language.left(2));
        auto *form = qobject_cast<FormColora *>(windows().show(window));
        QVERIFY(testing::activate(form));
        FocusListener listener;
        const QString asked = form->Label3->text();
        QPushButton *right = form->Command1[regionNamed(asked)];
        // Where the button asked lies, in its own name's words: "Quadratino 9 di 20, centro".
        const QString where = right->accessibleName().section(QLatin1Char(' '), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+ \\w+ 20, [a-z-]+$")).match(where).hasMatch(), qPrintable(where));
        QVERIFY(tabTo(form->Command1[(regionNamed(asked) + 5) % 20]));
        press(Qt::Key_Space);
        press(Qt::Key_Space);
        listener.said();
        press(Qt::Key_Space);
        QCOMPARE(listener.said(), QStringList{expected.arg(asked, where)});
        QCOMPARE(form->Label3->text(), asked);
    }

    // Each square and each drop place says its number and the part of the map it lies in:
    // one of nine, west to east and north to south as the places themselves stand.
    void everyPlaceOnTheMapSaysWhereItLies_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("number"); // the place's number, %1 of 20
        QTest::addColumn<QStringList>("parts"); // by rows from the north, west to east
        const QLocale it(QStringLiteral("it_IT")), en(QLocale::English, QLocale::UnitedKingdom);
        const QStringList parti{"nord-ovest", "nord", "nord-est", "ovest", "centro", "est", "sud-ovest", "sud", "sud-est"};
        const QStringList parts{"north-west", "north", "north-east", "west", "centre", "east",
                                "south-west", "south", "south-east"};
        QTest::newRow("Colora le regioni") << it << "FormOrvessa2" << "Quadratino %1 di 20" << parti;
        QTest::newRow("Capoluoghi di regione") << it << "FormOrvessa4" << "Quadratino %1 di 20" << parti;
        QTest::newRow("Ricostruisci l'Orvessa") << it << "FormOrvessa3" << "Posto %1 di 20" << parti;
        QTest::newRow("Colora le regioni, English") << en << "FormOrvessa2" << "Square %1 of 20" << parts;
        QTest::newRow("Ricostruisci l'Orvessa, English") << en << "FormOrvessa3" << "Place %1 of 20" << parts;
    }
    void everyPlaceOnTheMapSaysWhereItLies()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, window);
        QFETCH(QString, number);
        QFETCH(QStringList, parts);
        Harness harness;
        QVERIFY(!toolkit::installTranslations(locale).isEmpty());
        toolkit::Window *form = windows().show(window);
        QVERIFY(form);
        QList<QWidget *> places;
        if (auto *colour = qobject_cast<FormColora *>(form))
            places = QList<QWidget *>(std::begin(colour->Command1), std::end(colour->Command1));
        else if (auto *rebuild = qobject_cast<FormOrvessa3 *>(form))
            places = QList<QWidget *>(std::begin(rebuild->Image1), std::end(rebuild->Image1));
        QCOMPARE(places.size(), 20);

        const QRegularExpression named(QLatin1Char('^') + number.arg(QStringLiteral("(\\d+)")) + QStringLiteral(", (.+)$"));
        // Column and row of each place's part: 0 west or north, 1 middle, 2 east or south.
        QHash<const QWidget *, QPoint> part;
        QSet<int> numbers;
        for (const QWidget *place : std::as_const(places)) {
            const QRegularExpressionMatch match = named.match(place->accessibleName());
            QVERIFY2(match.hasMatch(), qPrintable(place->accessibleName()));
            numbers.insert(match.captured(1).toInt());
            const qsizetype at = parts.indexOf(match.captured(2));
            QVERIFY2(at >= 0, qPrintable(place->accessibleName()));
            part[place] = QPoint(at % 3, at / 3);
        }
        QCOMPARE(numbers.size(), 20);
        const auto centre = [form](const QWidget *place) { return place->mapTo(form, place->rect().center()); };
        for (const QWidget *a : std::as_const(places)) {
            for (const QWidget *b : std::as_const(places)) {
                if (part[a].x() < part[b].x())
                    QVERIFY2(centre(a).x() < centre(b).x(), qPrintable(a->accessibleName() + " | " + b->accessibleName()));
                if (part[a].y() < part[b].y())
                    QVERIFY2(centre(a).y() < centre(b).y(), qPrintable(a->accessibleName() + " | " + b->accessibleName()));
            }
        }
        // The places furthest out lie in the map's outer parts.
        const auto most = [&](auto before) { return *std::min_element(places.cbegin(), places.cend(), before); };
        QCOMPARE(part[most([&](auto *a, auto *b) { return centre(a).y() < centre(b).y(); })].y(), 0);
        QCOMPARE(part[most([&](auto *a, auto *b) { return centre(a).y() > centre(b).y(); })].y(), 2);
        QCOMPARE(part[most([&](auto *a, auto *b) { return centre(a).x() < centre(b).x(); })].x(), 0);
        QCOMPARE(part[most([&](auto *a, auto *b) { return centre(a).x() > centre(b).x(); })].x(), 2);
    }

    void theRebuildIsPlayedByEar()
    {
        Harness harness(77);
        auto *form = qobject_cast<FormOrvessa3 *>(windows().show(QStringLiteral("FormOrvessa3")));
        QVERIFY(testing::activate(form));
        FocusListener listener;
        const QString offered = form->Label3->text();
        const int right = regionNamed(offered);
        QVERIFY(tabTo(form->Image2));
        listener.said();

        // Picked up: the region's name; Escape puts it back and the question is heard again.
        press(Qt::Key_Space);
        QStringList said = listener.said();
        // One sentence, the first place at its end: a second one at once would cut it off.
        QCOMPARE(said.size(), 1);
        QVERIFY(form->dragDrop->keyboardTarget());
        QVERIFY2(said.first().startsWith("Preso: " + offered + ".")
                     && said.first().endsWith(" " + form->dragDrop->keyboardTarget()->accessibleName()),
                 qPrintable(said.join('|')));
        press(Qt::Key_Escape);
        QCOMPARE(listener.said(), QStringList{"Metti al suo posto: " + offered});

        keyDrop(form->dragDrop, form->Image2, form->Image1[(right + 1) % 20]);
        said = listener.said();
        QVERIFY(said.size() >= 2);
        QCOMPARE(said.last(), "Sbagliato. Esatti 0, errati 1. Metti al suo posto: " + offered);
        QVERIFY(!said[said.size() - 2].startsWith(QLatin1String("Metti"))); // the question not said just before

        keyDrop(form->dragDrop, form->Image2, form->Image1[right]);
        said = listener.said();
        QVERIFY(form->Label3->text() != offered);
        QCOMPARE(said.last(), "Giusto! Esatti 1, errati 1. Metti al suo posto: " + form->Label3->text());
        QVERIFY(!said[said.size() - 2].startsWith(QLatin1String("Metti")));
        QCOMPARE(focusedDescription(), said.last());
    }

    void matchingIsPlayedByEar()
    {
        Harness harness(5);
        auto *form = qobject_cast<FormOrvessa5 *>(windows().show(QStringLiteral("FormOrvessa5")));
        QVERIFY(testing::activate(form));
        FocusListener listener;
        const QString question = QStringLiteral("Nome di regione: portalo sul suo capoluogo");
        QLabel *name = form->Label3[3];
        QVERIFY(tabTo(name));
        listener.said();
        press(Qt::Key_Space);
        QStringList said = listener.said();
        QVERIFY2(!said.isEmpty() && said.first().startsWith("Preso: " + name->text() + "."), qPrintable(said.join('|')));
        press(Qt::Key_Escape);

        keyDrop(form->dragDrop, name, form->Label4[4]);
        QCOMPARE(listener.said().last(), "Sbagliato. Esatti 0, errati 1. " + question);

        keyDrop(form->dragDrop, name, form->Label4[3]);
        // The matched name is done: the focus has gone on to another name, which says it.
        QVERIFY(QApplication::focusWidget() != name);
        QCOMPARE(listener.said().last(), "Giusto! Esatti 1, errati 1. " + question);
        QCOMPARE(focusedDescription(), "Giusto! Esatti 1, errati 1. " + question);
        // Every other name, the one matched too, keeps the question and no old outcome.
        for (QLabel *other : form->Label3)
            if (other != QApplication::focusWidget())
                QCOMPARE(QAccessible::queryAccessibleInterface(other)->text(QAccessible::Description), question);
    }

    // In English the phrases are English; the names of regions stay as they are.
    void theDesktopLanguageIsHeard()
    {
        Harness harness(31);
        QCOMPARE(toolkit::installTranslations(QLocale(QLocale::English, QLocale::UnitedKingdom)), QStringLiteral("en"));
        auto *form = qobject_cast<FormColora *>(windows().show(QStringLiteral("FormOrvessa2")));
        QVERIFY(testing::activate(form));
        FocusListener listener;
        const QString asked = form->Label3->text();
        QCOMPARE(focusedDescription(), "Find: " + asked);
        QVERIFY(tabTo(form->Command1[(regionNamed(asked) + 2) % 20]));
        listener.said();
        press(Qt::Key_Space);
        QCOMPARE(listener.said(), QStringList{"Not that one. 0 right, 1 wrong. Find: " + asked});
    }
};

QTEST_MAIN(TestScreenReader)
#include "test_screen_reader.moc"
