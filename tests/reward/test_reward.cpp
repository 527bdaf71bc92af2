// SPDX-License-Identifier: GPL-3.0-or-later
// The reward window: the puzzle created by class identity and driven by dispatch identifier.
#include "../common/TestSupport.h"

#include "forms/ExerciseFrame.h"
#include "forms/FormPuzzle.h"
#include "forms/Forms.h"

#include <component/Control.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using testing::Harness;
using toolkit::windows;

namespace {

// The cast gives null for a null pointer and for a window of another class alike, so callers check
// the result before use; the broken-library test relies on that null.
FormPuzzle *openPuzzle()
{
    return qobject_cast<FormPuzzle *>(windows().show(QStringLiteral("FormPuzzle")));
}

// Resolves the member's name to its dispatch identifier first, then reads it late-bound. An
// unknown name and a failed read both give an invalid QVariant, which toInt() turns into 0.
QVariant get(FormPuzzle *form, const char *member)
{
    const std::optional<component::DispId> id = form->dispatchId(QLatin1String(member));
    if (!id)
        return QVariant();
    const auto result = form->GiocoPuzzle1->invoke(*id, component::InvokeKind::Get);
    return result.ok() ? result.value : QVariant();
}

// A snapshot by value: it does not follow the control, so take it again after each click that
// changes the board.
struct Board
{
    int rows, columns;
    bool swap;
    QSize size;
};

Board boardOf(FormPuzzle *form)
{
    return {get(form, "Righe").toInt(), get(form, "Colonne").toInt(),
            get(form, "PuzzleAScambio").toInt() != 0, form->GiocoPuzzle1->widget()->size()};
}

} // namespace

// Each test makes its own Harness and opens the window anew, so none depends on the board another
// left; only the form registration is shared.
class TestReward : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerForms(); }

    void opensAsAShuffledFourByFourSwapPuzzleOfTheMap()
    {
        Harness harness;
        FormPuzzle *form = openPuzzle();
        QVERIFY(form);
        QVERIFY(form->GiocoPuzzle1);
        QCOMPARE(windows().openWindows(), QStringList{QStringLiteral("FormPuzzle")});
        QCOMPARE(form->client()->size(), QSize(599, 507));
        QCOMPARE(form->GiocoPuzzle1->widget()->pos(), QPoint(5, 9));
        const Board board = boardOf(form);
        QCOMPARE(board.rows, 4);
        QCOMPARE(board.columns, 4);
        QVERIFY(board.swap);
        QCOMPARE(board.size, QSize(358, 423)); // a swap board covers the whole picture
        // Index 1 of Option1 is the four-by-four level, index 0 of Option2 the swap mode.
        QVERIFY(form->Option1[1]->isChecked());
        QVERIFY(form->Option2[0]->isChecked());
        QCOMPARE(form->Option1[0]->text(), QStringLiteral("Facile"));
        QCOMPARE(form->Option1[2]->text(), QStringLiteral("Difficile"));
        QCOMPARE(form->Option2[1]->text(), QStringLiteral("scivolare"));
        QCOMPARE(form->frame->MenuInformazioni->text(), QStringLiteral("Informazioni          "));
        QCOMPARE(form->frame->mnuEsci->text(), QStringLiteral("Esci"));
        QVERIFY(!form->frame->MenuAzzera);
        // The saved picture is the coloured map, shuffled: the control does not show it whole.
        const QImage shown = form->GiocoPuzzle1->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Images of different formats compare unequal, so both are brought to RGB32; otherwise the
        // format alone could satisfy the check.
        const QImage map = QImage(QStringLiteral(":/pictures/coloured-map.bmp")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(shown != map);
    }

    void levelAndModeButtonsReachTheControl()
    {
        Harness harness;
        FormPuzzle *form = openPuzzle();
        // A radio button takes clicks only on its indicator and text, so the point lies near the
        // left edge instead of the default centre, which a short label may not reach.
        QTest::mouseClick(form->Option1[2], Qt::LeftButton, {}, QPoint(10, 10));
        Board board = boardOf(form);
        QCOMPARE(board.rows, 5); // five rows by four columns
        QCOMPARE(board.columns, 4);
        QVERIFY(board.swap);

        QTest::mouseClick(form->Option2[1], Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseClick(form->Option1[0], Qt::LeftButton, {}, QPoint(10, 10));
        board = boardOf(form);
        QCOMPARE(board.rows, 3);
        QCOMPARE(board.columns, 3);
        QVERIFY(!board.swap);
        // Whole tiles only: 358 / 3 gives 119, so 3 × 119 = 357 wide; 423 / 3 = 141 leaves nothing
        // over in height.
        QCOMPARE(board.size, QSize(357, 423)); // a slide board is exactly the grid of tiles

        QTest::mouseClick(form->Option1[1], Qt::LeftButton, {}, QPoint(10, 10));
        board = boardOf(form);
        QCOMPARE(board.rows, 4);
        QVERIFY(!board.swap); // the mode stays
        // At four by four the tiles are 89 × 105, so 356 × 420: two pixels of width and three of
        // height drop out.
        QCOMPARE(board.size, QSize(356, 420));
        QVERIFY(harness.messages.isEmpty());
    }

    void noToTheMenuQuestionKeepsThePuzzleAsItWas()
    {
        Harness harness;
        FormPuzzle *form = openPuzzle();
        QWidget *puzzle = form->GiocoPuzzle1->widget();
        // With tiles of about 89 × 105, this point is in row 1, column 1, and the next in row 3,
        // column 3.
        QTest::mouseClick(puzzle, Qt::LeftButton, {}, QPoint(20, 20)); // selects a tile
        QTest::mouseClick(puzzle, Qt::LeftButton, {}, QPoint(200, 300)); // swaps it
        // Taken after the swap, so the later comparison proves that play in progress survives, not
        // merely the opening shuffle.
        const QImage before = puzzle->grab().toImage();
        form->frame->mnuEsci->trigger();
        QCOMPARE(windows().find(QStringLiteral("FormPuzzle")), form);
        QCOMPARE(puzzle->grab().toImage(), before);

        // The same action again, now answered Yes: the menu replaces the puzzle.
        harness.answers = {toolkit::MessageAnswer::Yes};
        form->frame->mnuEsci->trigger();
        QCOMPARE(windows().openWindows(), QStringList{QStringLiteral("FormMenu")});
    }

    // Without a usable Puzzle library the child is told kindly and goes back to the menu.
    void aMissingOrBrokenLibraryLeadsBackToTheMenu_data()
    {
        QTest::addColumn<QByteArray>("library"); // contents of components/Puzzle.so; empty: none
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a library") << QByteArray("this is not a shared object");
    }
    void aMissingOrBrokenLibraryLeadsBackToTheMenu()
    {
        QFETCH(QByteArray, library);
        Harness harness;
        QTemporaryDir folder;
        QDir(folder.path()).mkpath(QStringLiteral("components"));
        if (!library.isEmpty()) {
            // The file closes at the end of this block, so its bytes are on disk before the window
            // looks for the library.
            QFile file(folder.filePath(QStringLiteral("components/Puzzle.so")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(library);
        }
        toolkit::setProgramFolder(folder.path());
        // Must be set before the window opens; the test also fails if no warning matching this
        // pattern arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The puzzle cannot be played")));
        QVERIFY(!openPuzzle());
        QCOMPARE(windows().openWindows(), QStringList{QStringLiteral("FormMenu")});
        QCOMPARE(harness.messages.size(), 1);
        QCOMPARE(harness.messages[0].icon, toolkit::MessageIcon::Information);
        QVERIFY(harness.messages[0].text.contains(QStringLiteral("menù")));
        QCOMPARE(harness.ended, 0);
    }
};

// The class is declared in a source file, so its generated moc code has to be included here, after
// it.
QTEST_MAIN(TestReward)
#include "test_reward.moc"
