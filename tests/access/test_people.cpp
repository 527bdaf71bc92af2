// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader and a child of another language get: every control named for a
// person, no answer given away, feedback announced, texts in the desktop's language.
#include "../common/TestSupport.h"
#include "WindowDriver.h"

#include "Modulo1.h"
#include "forms/ExerciseFrame.h"
#include "forms/ScreenReaderFeedback.h"
#include "forms/FormColora.h"
#include "forms/FormMenu.h"
#include "forms/FormOrvessa3.h"
#include "forms/FormOrvessa5.h"
#include "forms/Forms.h"
#include "toolkit/FittedLabel.h"
#include "toolkit/MessageBox.h"
#include "toolkit/Translations.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using testing::Harness;
using toolkit::windows;

namespace {

// Drives real windows through the accessibility tree, the way a screen reader would meet them. The
// walk flattens a window's tree into Control records, and the tests compare those names and
// descriptions with the words that would reveal the answer to the question on show. A Harness is
// made before a window is shown, and translations are installed before the windows that should use
// them. Message boxes are read from a timer, because showing one blocks the caller until it is
// closed.
struct Control
{
    QString name, description, objectName;
    bool focusable;
};

void walk(QAccessibleInterface *node, QList<Control> &found, int depth = 0)
{
    // A child interface may be null, and the depth limit ends the recursion if the tree ever
    // loops; the root counts as depth 0, so levels 0 to 20 are collected.
    if (!node || depth > 20)
        return;
    const QObject *object = node->object();
    // An accessible node need not have a QObject behind it, so such a node is kept with an empty
    // object name.
    found.append({node->text(QAccessible::Name), node->text(QAccessible::Description),
                  object ? object->objectName() : QString(), bool(node->state().focusable)});
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), found, depth + 1);
}

// The answer words of the question on show: what no name may say.
QStringList answerWords(toolkit::Window *window)
{
    // Two windows, FormOrvessa2 and FormOrvessa4, are both FormColora, so region and capital are
    // both secret whichever of them is asked.
    if (auto *colour = qobject_cast<FormColora *>(window))
        return {Modulo1::Regioni[colour->RegioneCorrente()], Modulo1::Capoluoghi[colour->RegioneCorrente()]};
    if (auto *rebuild = qobject_cast<FormOrvessa3 *>(window)) {
        // The index is found by looking the shown text up among the 20 regions; a text that
        // matches none falls through to the empty list.
        const QString asked = rebuild->Label3->text();
        for (int i = 0; i < 20; ++i)
            if (Modulo1::Regioni[i] == asked)
                return {asked, Modulo1::Capoluoghi[i]};
    }
    // For other windows there are no secrets, so the caller's loop over them checks nothing.
    return {};
}

// Returns the button texts in sorted order, so expected lists must be sorted too and do not depend
// on how the platform lays the buttons out.
QStringList messageBoxButtons(toolkit::MessageButtons buttons)
{
    QStringList texts;
    // Queued before the box opens and run by the box's own event loop. Capturing texts by
    // reference holds because this function is still waiting in messageBox at that moment.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The ampersand only marks the keyboard shortcut and is not part of the word a person
        // reads.
        for (QAbstractButton *button : box->buttons())
            texts << button->text().remove(QLatin1Char('&'));
        texts.sort();
        // Escape closes the box, which lets the blocked messageBox call return.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // An empty responder lets the real box appear; with one installed there would be no modal
    // widget to inspect.
    toolkit::setMessageResponder({});
    toolkit::messageBox(QStringLiteral("?"), toolkit::MessageIcon::Question, buttons, QStringLiteral("Orvessa"));
    return texts;
}

} // namespace

class TestPeople : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerForms(); }
    // Runs after each data row, so a row that installed English cannot leak into tests that
    // compare Italian phrases.
    void cleanup() { toolkit::installTranslations(QLocale(QStringLiteral("it_IT"))); }

    void everyWindowNamesItsControlsForPeople_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name : {"FormAvvio", "FormMenu", "FormOrvessa1", "FormOrvessa2", "FormOrvessa3",
                                 "FormOrvessa4", "FormOrvessa5", "FormPuzzle", "FormMiaMappa"})
            QTest::newRow(name) << name;
    }
    void everyWindowNamesItsControlsForPeople()
    {
        QFETCH(QString, window);
        Harness harness;
        toolkit::Window *shown = windows().show(window);
        QVERIFY(shown);
        QVERIFY(testing::activate(shown));
        QList<Control> controls;
        walk(QAccessible::queryAccessibleInterface(shown), controls);
        const QStringList secrets = answerWords(shown);
        // The question itself ("Trova: Sardegna") is what a listener hears on the controls
        // that answer it; only what is said besides it must give nothing away.
        const auto *frame = shown->findChild<ExerciseFrame *>();
        const QString question = frame && frame->listener ? frame->listener->question() : QString();
        int focusable = 0;
        for (const Control &control : controls) {
            const QString name = control.name.trimmed();
            if (control.focusable) {
                ++focusable;
                QVERIFY2(!name.isEmpty(), qPrintable(control.objectName));
            }
            // Controls that cannot take the focus may go unnamed; they are skipped, description
            // included.
            if (name.isEmpty())
                continue;
            // A name equal to the object name would mean that an identifier from the code is being
            // read aloud.
            QVERIFY2(name != control.objectName, qPrintable(name));
            QVERIFY2(!name.contains(QRegularExpression(QStringLiteral("^(Command|Label|Option|Image|Frame|Etichetta|Comando)"))),
                     qPrintable(name));
            for (const QString &secret : secrets) {
                if (control.objectName.startsWith(QLatin1String("Label3")))
                    continue; // the question itself
                // Works on a copy, as remove changes the string in place. With the question
                // "Trova: Sardegna", a description of just that becomes empty and passes, while a
                // second "Sardegna" outside it fails. The name is checked whole, with nothing
                // removed.
                const QString besidesQuestion = question.isEmpty() ? control.description
                                                                   : QString(control.description).remove(question);
                QVERIFY2(!name.contains(secret) && !besidesQuestion.contains(secret),
                         qPrintable(name + QLatin1String(" / ") + control.description));
            }
        }
        // Keeps the test from passing on an empty tree, where the loop would have nothing to
        // check.
        QVERIFY(focusable > 0);
    }

    void matchingNamesDoNotTellTheirCapitals()
    {
        Harness harness;
        auto *form = qobject_cast<FormOrvessa5 *>(windows().show(QStringLiteral("FormOrvessa5")));
        QVERIFY(testing::activate(form));
        // Label3[i] and Label4[i] are a matching pair, so the text at the same index is the one
        // that must not be heard.
        for (int i = 0; i < 7; ++i) {
            QAccessibleInterface *name = QAccessible::queryAccessibleInterface(form->Label3[i]);
            QCOMPARE(name->text(QAccessible::Name), form->Label3[i]->text());
            QVERIFY(!name->text(QAccessible::Name).contains(form->Label4[i]->text()));
            QVERIFY(!name->text(QAccessible::Description).contains(form->Label4[i]->text()));
        }
    }

    // The announcement is the face's description, changed with each answer (the offscreen
    // platform has no assistive technology to hear the change event itself).
    void answersAreAnnounced()
    {
        Harness harness;
        auto *form = qobject_cast<FormColora *>(windows().show(QStringLiteral("FormOrvessa2")));
        auto said = [](QWidget *face) {
            return QAccessible::queryAccessibleInterface(face)->text(QAccessible::Description);
        };
        // Read before any click, because a right answer moves on to another question.
        const int right = form->RegioneCorrente();
        // The modulo wraps the neighbour round: region 19 gives button 0, so the index stays valid
        // and is always wrong.
        QTest::mouseClick(form->Command1[(right + 1) % 20], Qt::LeftButton);
        QCOMPARE(said(form->frame->ComandoIconaNo), QStringLiteral("Sbagliato. Esatti 0, errati 1."));
        QTest::mouseClick(form->Command1[right], Qt::LeftButton);
        QCOMPARE(said(form->frame->ComandoIconaSi), QStringLiteral("Giusto! Esatti 1, errati 1."));
        QCOMPARE(QAccessible::queryAccessibleInterface(form->frame->EtichettaEsatti)->text(QAccessible::Name),
                 QStringLiteral("Risposte esatte: 1"));
        // The face's name stays fixed while its description carries the outcome.
        QCOMPARE(QAccessible::queryAccessibleInterface(form->frame->ComandoIconaSi)->text(QAccessible::Name),
                 QStringLiteral("Faccina contenta"));
    }

    void theDesktopLanguageChoosesTheTexts_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QString>("reset");
        // Each list is in the sorted order that messageBoxButtons returns.
        QTest::addColumn<QStringList>("yesNo");
        // The trailing spaces belong to the menu text and are compared exactly.
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en"
                                 << "Colour the regions" << "Reset score          " << QStringList{"No", "Yes"};
        QTest::newRow("American English") << QLocale(QLocale::English, QLocale::UnitedStates) << "en"
                                          << "Colour the regions" << "Reset score          " << QStringList{"No", "Yes"};
        QTest::newRow("it_IT") << QLocale(QStringLiteral("it_IT")) << "it" << "Colora le regioni"
                                 << "Azzera conteggio          " << QStringList{"No", "Sì"};
        // A language without a translation falls back to Italian, and installTranslations reports
        // "it".
        QTest::newRow("no translation") << QLocale(QLocale::Swahili, QLocale::Kenya) << "it" << "Colora le regioni"
                                        << "Azzera conteggio          " << QStringList{"No", "Sì"};
        QTest::newRow("C") << QLocale::c() << "it" << "Colora le regioni" << "Azzera conteggio          "
                           << QStringList{"No", "Sì"};
    }
    void theDesktopLanguageChoosesTheTexts()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, language);
        QFETCH(QString, exercise);
        QFETCH(QString, reset);
        QFETCH(QStringList, yesNo);
        Harness harness;
        QCOMPARE(toolkit::installTranslations(locale), language);
        auto *menu = qobject_cast<FormMenu *>(windows().show(QStringLiteral("FormMenu")));
        QCOMPARE(menu->Command2->text(), exercise);
        auto *form = qobject_cast<FormColora *>(windows().show(QStringLiteral("FormOrvessa2")));
        QCOMPARE(form->frame->MenuAzzera->text(), reset);
        // Region names stay as they are in every language.
        QCOMPARE(form->Label3->text(), Modulo1::Regioni[form->RegioneCorrente()]);
        QCOMPARE(messageBoxButtons(toolkit::MessageButtons::YesNo), yesNo);
        QCOMPARE(messageBoxButtons(toolkit::MessageButtons::Ok), QStringList{QStringLiteral("OK")});
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestPeople)
#include "test_people.moc"
