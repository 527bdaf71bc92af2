// SPDX-License-Identifier: GPL-3.0-or-later
#include "../common/TestSupport.h"
#include "MenuClick.h"

#include "Modulo1.h"
#include "forms/ExerciseFrame.h"
#include "forms/FormMenu.h"
#include "forms/FormOrvessa1.h"
#include "forms/Forms.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/FloodFill.h"
#include "toolkit/Fonts.h"
#include "toolkit/Twips.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// The Qt resource path of the blank map. initTestCase stops the whole run when it is absent, and
// the first test compares the window's pixels with it.
const QString OutlineMap = QStringLiteral(":/pictures/outline-map.gif");

// The fixed 16-colour table, kept here on its own so that the window's copy is checked.
const QRgb SixteenColours[16] = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 255, 0),   qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0), qRgb(255, 255, 255),
};

// Gives the index of the colour in SixteenColours, or -1 for a colour outside the table, which no
// valid colour number can equal.
int colourNumber(const QColor &colour)
{
    // QColor::rgb() and qRgb() both give full opacity, so only red, green and blue decide the
    // match.
    for (int n = 0; n < 16; ++n) {
        if (SixteenColours[n] == colour.rgb())
            return n;
    }
    return -1;
}

// Columns 1 and 2 of PuntiRegione are the x and y from which a region is filled; region runs from
// 0 to 19, in the order of the names.
QPoint fillPoint(int region)
{
    return {Modulo1::PuntiRegione[region][1], Modulo1::PuntiRegione[region][2]};
}

// The map as it must look with only `region` painted in `colour`.
QImage withOnlyPainted(const QImage &blank, int region, QRgb colour, int *painted = nullptr)
{
    // QImage copies its pixels on the first write, so the caller's blank map stays as it was and
    // can serve for further comparisons.
    QImage expected = blank;
    // The number of pixels filled goes back to a caller that asks for it, as it tells a fill
    // inside a region from one that started on a line.
    const int count = toolkit::floodFill(expected, fillPoint(region), QColor(colour));
    if (painted)
        *painted = count;
    return expected;
}

// Returns a list and not a single name, so that a comparison with one name fails both when nothing
// is chosen and when two options are checked at once.
QStringList chosen(const FormOrvessa1 *form)
{
    QStringList names;
    for (const QRadioButton *option : form->Option1) {
        if (option->isChecked())
            names.append(option->text());
    }
    return names;
}

} // namespace

// Each test opens the window by name under its own Harness and drives it with clicks or keys. It
// then compares the surface with a picture built from the blank map taken before the first choice.
// PuntoX, PuntoY and NumeroColore are globals of Modulo1 that outlive a window, so the tests read
// them right after the choice they concern.
class TestFormOrvessa1 : public QObject
{
    Q_OBJECT

private:
    // The cast relies on the window registered under this name being a FormOrvessa1, so
    // registerForms() must have run first.
    static FormOrvessa1 *open()
    {
        return static_cast<FormOrvessa1 *>(toolkit::windows().show(QStringLiteral("FormOrvessa1")));
    }

    // Clicks a name on its round mark, as the child does.
    static void choose(FormOrvessa1 *form, int region)
    {
        QRadioButton *option = form->Option1[region];
        // Without a point, QTest clicks the centre of the widget, which for a short name can fall
        // outside the part of a radio button that reacts.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }

private slots:
    // Qt Test runs this once before the other tests and skips them all if it fails. Windows are
    // opened by name, so they have to be registered here.
    void initTestCase()
    {
        toolkit::installFontSubstitutions();
        registerForms();
        QVERIFY2(QFile::exists(OutlineMap), "the outline map must be built into the program");
    }

    void opensBlankWithTheTwentyNamesAndNoneChosen()
    {
        testing::Harness harness;
        // Any value but 100 would do: it shows that opening the window sets the start point itself
        // and does not just find it there from an earlier test.
        Modulo1::PuntoX = 7;
        Modulo1::PuntoY = 7;
        FormOrvessa1 *form = open();
        QVERIFY(form && form->isVisible());
        QCOMPARE(Modulo1::PuntoX, qint16(100));
        QCOMPARE(Modulo1::PuntoY, qint16(100));

        QCOMPARE(form->windowTitle(), QString());
        QCOMPARE(form->client(), form->surface);
        QCOMPARE(form->surface->size(), QSize(634, 519));
        QCOMPARE(form->backgroundColour(), QColor(0, 128, 0));
        QVERIFY(form->findChildren<QLabel *>().isEmpty()); // no score, no faces
        QVERIFY(!form->frame->MenuAzzera);
        // The trailing spaces are part of the caption and are compared too.
        QCOMPARE(form->frame->MenuInformazioni->text(), QStringLiteral("Informazioni     "));
        QCOMPARE(form->frame->mnuEsci->text(), QStringLiteral("Esci"));

        for (int i = 0; i < 20; ++i) {
            QRadioButton *option = form->Option1[i];
            QCOMPARE(option->text(), Modulo1::Regioni[i]);
            // At 15 twips to the pixel the column starts at x = 380 and each name is 21 pixels
            // below the one before; the last, i = 19, is at 105 + 5985 = 6090 twips, or y = 406.
            QCOMPARE(option->geometry(), toolkit::twipsRect(5700, 105 + 315 * i, 3255, 270));
            QVERIFY(option->font().bold());
            // A pixel near the top right corner, away from mark and text, must show the form's
            // green, so the option brings no background of its own.
            QCOMPARE(option->grab().toImage().pixelColor(option->width() - 2, 1), QColor(0, 128, 0));
            QVERIFY(!option->isChecked());
        }
        // The loop only compares the options with the Regioni table; these two fixed names also
        // pin down the order of the table.
        QCOMPARE(form->Option1[0]->text(), QStringLiteral("Abruzzo"));
        QCOMPARE(form->Option1[19]->text(), QStringLiteral("Veneto"));
        // The first name holds the focus without being chosen: nothing is painted yet.
        QCOMPARE(form->focusWidget(), form->Option1[0]);

        // The blank map at the corner, closed off by the three lines.
        const QImage picture = QImage(OutlineMap).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(358, 423));
        // The surface is 3 columns wider and 2 rows taller than the picture, which leaves room for
        // lines to the right of it and below it.
        QCOMPARE(form->surface->image().size(), QSize(361, 425));
        // Both far corners of the picture are sampled, and (100, 100), the start point, shows that
        // opening has left no colour there.
        for (const QPoint at : {QPoint(0, 0), QPoint(100, 100), QPoint(357, 422), QPoint(200, 372)})
            QCOMPARE(form->surface->pixelColour(at), QColor(picture.pixel(at)));
        // The first two points lie outside the 358 by 423 picture, on the bottom and right edges;
        // the third lies inside it, so that line is drawn over the map.
        for (const QPoint at : {QPoint(0, 424), QPoint(360, 0), QPoint(344, 152)})
            QCOMPARE(form->surface->pixelColour(at), QColor(Qt::black));
    }

    void choosingANamePaintsOnlyItsRegion_data()
    {
        QTest::addColumn<int>("region");
        // The row names are needed before this test has opened any window, so the table is filled
        // here; the test can then also run alone.
        Modulo1::InizializzaRegioni();
        // Emilia Romagna is whitened first, as the window's start point lies in it, and
        // then painted all the same.
        for (int i = 0; i < 20; ++i)
            QTest::newRow(qPrintable(Modulo1::Regioni[i])) << i;
    }
    void choosingANamePaintsOnlyItsRegion()
    {
        QFETCH(int, region);
        // Each region gets its own seed, so the colours vary between rows while every row repeats
        // exactly.
        testing::Harness harness(100 + region);
        FormOrvessa1 *form = open();
        const QImage blank = form->surface->image();

        choose(form, region);
        QCOMPARE(chosen(form), QStringList{Modulo1::Regioni[region]});
        const int colour = Modulo1::NumeroColore;
        // 0 and 15 are excluded: black would look like the border lines and white like an
        // unpainted region.
        QVERIFY(colour >= 1 && colour <= 14);
        int painted = 0;
        // The whole image is compared, so colour that leaks over a border fails as surely as a gap
        // in the region.
        QCOMPARE(form->surface->image(), withOnlyPainted(blank, region, SixteenColours[colour], &painted));
        QVERIFY2(painted > 50, "the fill point must lie inside its region");
        QCOMPARE(form->surface->pixelColour(fillPoint(region)).rgb(), SixteenColours[colour]);
        // The point of the painted region is kept in the globals, as the next choice has to whiten
        // from there.
        QCOMPARE(Modulo1::PuntoX, Modulo1::PuntiRegione[region][1]);
        QCOMPARE(Modulo1::PuntoY, Modulo1::PuntiRegione[region][2]);
        QVERIFY(harness.sounds.played.isEmpty() && harness.sounds.alerts == 0);
    }

    // Neighbours and far-apart regions in turn: after each choice the map is the blank map
    // with only the last region painted, so the one before was whitened all over.
    void eachChoiceWhitensTheRegionBefore()
    {
        testing::Harness harness(7);
        FormOrvessa1 *form = open();
        const QImage blank = form->surface->image();
        // All twenty regions come once, then 4, 11 and 7 again, so regions already painted and
        // whitened are painted a second time.
        const int order[] = {4, 15, 7, 11, 18, 8, 16, 19, 5, 9, 17, 6, 0, 10, 3, 1, 12, 2, 14, 13, 4, 11, 7};
        for (const int region : order) {
            choose(form, region);
            QCOMPARE(chosen(form), QStringList{Modulo1::Regioni[region]});
            // blank dates from before the first choice, so a remnant of any earlier region, not
            // only of the last one, makes this fail.
            QCOMPARE(form->surface->image(),
                     withOnlyPainted(blank, region, SixteenColours[Modulo1::NumeroColore]));
        }
    }

    // 2800 choices: each of the eight plain colours is expected 200 times, dark red, red
    // and yellow 400 times each; black, white, the greys and light cyan never.
    void coloursComeFromTheRemappedDraw()
    {
        testing::Harness harness(2024);
        FormOrvessa1 *form = open();
        QMap<int, int> seen;
        for (int k = 0; k < 2800; ++k) {
            // Going round the regions means that no name is clicked twice running; a click on an
            // option already checked would not change the choice.
            const int region = k % 20;
            choose(form, region);
            // The colour is read from the surface and then compared with NumeroColore, so the
            // counts are of what was really painted.
            const int painted = colourNumber(form->surface->pixelColour(fillPoint(region)));
            QCOMPARE(painted, int(Modulo1::NumeroColore));
            ++seen[painted];
        }
        // QMap keeps its keys sorted, so this one comparison demands that all eleven colours occur
        // and that no other does.
        QCOMPARE(seen.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 9, 10, 12, 13, 14}));
        for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
            // 2800 choices over 14 equally likely draws give 200 each. Draws 7, 8 and 11 never
            // show as themselves, and their shares make up the extra 200 of these three: 8 * 200 +
            // 3 * 400 = 2800.
            const bool doubled = it.key() == 4 || it.key() == 12 || it.key() == 14;
            const int expected = doubled ? 400 : 200;
            // Less than a quarter off is accepted: 151 to 249 for a plain colour, 301 to 499 for a
            // doubled one. The seed is fixed, so the counts do not vary between runs.
            QVERIFY2(qAbs(it.value() - expected) < expected / 4,
                     qPrintable(QStringLiteral("colour %1 came %2 times").arg(it.key()).arg(it.value())));
        }
    }

    void paintedRegionSurvivesARepaint()
    {
        testing::Harness harness(3);
        FormOrvessa1 *form = open();
        choose(form, 14);
        const QImage painted = form->surface->image();
        // Minimised and restored, then drawn again from scratch.
        form->showMinimized();
        form->showNormal();
        // grab() makes the widget paint itself anew, so this shows what the paint code draws and
        // not just what the stored image holds.
        const QImage shown = form->surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The widget is larger than its image, so only the part that the image covers is compared.
        QCOMPARE(shown.copy(painted.rect()), painted);
        QCOMPARE(QColor(shown.pixel(200, 372)).rgb(), SixteenColours[Modulo1::NumeroColore]);
    }

    // Space chooses the name that holds the focus; the arrow keys then move the choice.
    void keyboardChoosesToo()
    {
        testing::Harness harness(5);
        FormOrvessa1 *form = open();
        // Keyboard focus works only in an active window, so the keys wait until the window has
        // become one.
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        const QImage blank = form->surface->image();
        QTest::keyClick(form->Option1[0], Qt::Key_Space);
        QCOMPARE(chosen(form), QStringList{"Abruzzo"});
        QCOMPARE(form->surface->image(), withOnlyPainted(blank, 0, SixteenColours[Modulo1::NumeroColore]));
        // The key goes to the first option because that one still has the focus; Qt then moves
        // both focus and check mark to the next button of the group.
        QTest::keyClick(form->Option1[0], Qt::Key_Down);
        QCOMPARE(chosen(form), QStringList{"Basilicata"});
        QCOMPARE(form->surface->image(), withOnlyPainted(blank, 1, SixteenColours[Modulo1::NumeroColore]));
    }

    void theMenuOpensItAndEsciLeadsBack()
    {
        testing::Harness harness;
        // The answers serve the two Esci questions in this order; the information message shown
        // before them must use up neither.
        harness.answers = {toolkit::MessageAnswer::No, toolkit::MessageAnswer::Yes};
        auto *menu = static_cast<FormMenu *>(toolkit::windows().show(QStringLiteral("FormMenu")));
        QTest::mouseClick(menu->Command4, Qt::LeftButton);
        testing::Harness::flushDeletes();
        QCOMPARE(toolkit::windows().openWindows(), QStringList{"FormOrvessa1"});
        // find() takes the window that the menu has opened, where show() could hide that the menu
        // failed to open it.
        auto *form = static_cast<FormOrvessa1 *>(toolkit::windows().find(QStringLiteral("FormOrvessa1")));
        QVERIFY(form->isVisible());

        testing::clickMenuCommand(form, form->frame->MenuInformazioni);
        QCOMPARE(harness.messages.size(), 1);
        QCOMPARE(harness.messages[0].icon, toolkit::MessageIcon::Information);

        choose(form, 8);
        const QImage before = form->surface->image();
        testing::clickMenuCommand(form, form->frame->mnuEsci); // no: stay, as it was
        QCOMPARE(harness.messages.size(), 2);
        QCOMPARE(harness.messages[1].text, QStringLiteral("Vuoi tornare al menù?"));
        testing::Harness::flushDeletes();
        QCOMPARE(toolkit::windows().openWindows(), QStringList{"FormOrvessa1"});
        QCOMPARE(form->surface->image(), before);
        QCOMPARE(chosen(form), QStringList{"Lombardia"});

        testing::clickMenuCommand(form, form->frame->mnuEsci); // yes: back to the menu
        testing::Harness::flushDeletes();
        QCOMPARE(toolkit::windows().openWindows(), QStringList{"FormMenu"});
        // Leaving through Esci goes back to the menu and must not end the program.
        QCOMPARE(harness.ended, 0);

        // Opened again, it starts from the blank map with no name chosen.
        menu = static_cast<FormMenu *>(toolkit::windows().find(QStringLiteral("FormMenu")));
        // The menu was closed and opened again in between, so the pointer from the start of the
        // test is no longer used; the same goes for form below.
        QTest::mouseClick(menu->Command4, Qt::LeftButton);
        testing::Harness::flushDeletes();
        form = static_cast<FormOrvessa1 *>(toolkit::windows().find(QStringLiteral("FormOrvessa1")));
        QVERIFY(form);
        QVERIFY(chosen(form).isEmpty());
        QCOMPARE(Modulo1::PuntoX, qint16(100));
        // Region 8 was painted when the window closed, so white here shows that its colour has not
        // carried over to the new window.
        QCOMPARE(form->surface->pixelColour(fillPoint(8)), QColor(Qt::white));
    }
};

// Makes the QApplication that the widgets need and runs the slots. The .moc include below is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestFormOrvessa1)
#include "test_form_orvessa1.moc"
