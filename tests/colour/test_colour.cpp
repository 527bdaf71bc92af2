// SPDX-License-Identifier: GPL-3.0-or-later
// "Colora le regioni" and "Capoluoghi di regione": one window, two sets of data.
#include "../common/ExerciseSupport.h"

#include "Modulo1.h"
#include "forms/ExerciseFrame.h"
#include "forms/FormColora.h"
#include "forms/FormMenu.h"
#include "forms/Forms.h"
#include "toolkit/Colour.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/FloodFill.h"
#include "toolkit/FittedLabel.h"
#include "toolkit/Beacon.h"
#include "toolkit/NumberText.h"
#include "toolkit/Translations.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QtTest>

using testing::Harness;
using toolkit::windows;

namespace {

FormColora *open(const QString &name)
{
    return qobject_cast<FormColora *>(windows().show(name));
}

// The catalogue index that the question names, in either window.
int asked(FormColora *form)
{
    for (int i = 0; i < regions::Count; ++i) {
        if (form->Label3->text() == Modulo1::Regioni[i] || form->Label3->text() == Modulo1::Capoluoghi[i])
            return i;
    }
    return -1;
}

// The pixels of region i: a fill of a fresh copy of the surface from the region's point.
QImage regionMask(const QImage &blank, int i)
{
    QImage copy = blank.convertToFormat(QImage::Format_RGB32);
    toolkit::floodFill(copy, QPoint(Modulo1::PuntiRegione[i][1], Modulo1::PuntiRegione[i][2]),
                       QColor(1, 2, 3));
    return copy;
}

int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

} // namespace

class TestColour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerForms(); }
    void cleanup() { toolkit::installTranslations(QLocale(QStringLiteral("it_IT"))); }

    void opensWithAQuestionAndABlankMap_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<quint32>("background");
        QTest::addColumn<bool>("capitals");
        QTest::newRow("Colora le regioni") << "FormOrvessa2" << 0x000080FFu << false;
        QTest::newRow("Capoluoghi di regione") << "FormOrvessa4" << 0x0000C000u << true;
    }
    void opensWithAQuestionAndABlankMap()
    {
        QFETCH(QString, window);
        QFETCH(quint32, background);
        QFETCH(bool, capitals);
        Harness harness;
        FormColora *form = open(window);
        QVERIFY(form);
        QCOMPARE(form->client()->size(), QSize(634, 519));
        QCOMPARE(toolkit::toOleColour(form->backgroundColour()), background);
        const int i = asked(form);
        QVERIFY(i >= 0);
        QCOMPARE(form->Label3->text(), capitals ? Modulo1::Capoluoghi[i] : Modulo1::Regioni[i]);
        QCOMPARE(form->frame->EtichettaEsatti->text(), QStringLiteral("0"));
        QCOMPARE(form->frame->EtichettaErrati->text(), QStringLiteral("0"));
        QCOMPARE(Modulo1::NumeroEsatti, qint16(0));
        QImage map = QImage(QStringLiteral(":/pictures/outline-map.gif")).convertToFormat(QImage::Format_RGB32);
        for (int x = 344; x < map.width(); ++x)
            map.setPixel(x, 152, qRgb(0, 0, 0)); // Line3 crosses the picture's right edge
        QCOMPARE(form->surface->image().copy(map.rect()).convertToFormat(QImage::Format_RGB32), map);
        // Both faces show at the start, the sad one on top.
        QVERIFY(form->frame->ComandoIconaSi->isVisible() && form->frame->ComandoIconaNo->isVisible());
        for (int b = 0; b < regions::Count; ++b)
            QCOMPARE(form->Command1[b]->size(), QSize(13, 13));
    }

    void aCorrectClickPaintsExactlyThatRegion()
    {
        Harness harness(5);
        FormColora *form = open(QStringLiteral("FormOrvessa2"));
        const QImage blank = form->surface->image();
        const int i = asked(form);
        QTest::mouseClick(form->Command1[i], Qt::LeftButton);

        const QImage painted = form->surface->image();
        const QImage mask = regionMask(blank, i);
        QCOMPARE(differingPixels(painted, blank), differingPixels(mask, blank));
        // Every pixel that changed belongs to the region, and all of it has one colour.
        const QPoint point(Modulo1::PuntiRegione[i][1], Modulo1::PuntiRegione[i][2]);
        const QRgb colour = painted.pixel(point);
        for (int y = 0; y < blank.height(); ++y)
            for (int x = 0; x < blank.width(); ++x)
                if (mask.pixel(x, y) != blank.pixel(x, y))
                    QCOMPARE(painted.pixel(x, y), colour);
        QVERIFY(!form->frame->ComandoIconaNo->isVisible());
        QVERIFY(form->frame->ComandoIconaSi->isVisible());
        QCOMPARE(form->frame->EtichettaEsatti->text(), QStringLiteral(" 1"));
        QCOMPARE(form->frame->EtichettaErrati->text(), QStringLiteral("0"));
        QCOMPARE(harness.sounds.played.size(), 1);
        QVERIFY(testing::isCorrectClip(harness.sounds.played[0]));
        QVERIFY(asked(form) != i);
    }

    void aWrongClickCountsAndChangesNothingElse()
    {
        Harness harness(6);
        FormColora *form = open(QStringLiteral("FormOrvessa4"));
        const int first = asked(form);
        QTest::mouseClick(form->Command1[first], Qt::LeftButton);
        const int second = asked(form);
        const QImage before = form->surface->image();
        // Another region's button, then the button of the region painted just before.
        const int next = (second + 1) % regions::Count;
        QTest::mouseClick(form->Command1[next == first ? (second + 2) % regions::Count : next], Qt::LeftButton);
        QTest::mouseClick(form->Command1[first], Qt::LeftButton);
        QCOMPARE(asked(form), second);
        QCOMPARE(form->surface->image(), before);
        QCOMPARE(form->frame->EtichettaErrati->text(), QStringLiteral(" 2"));
        QCOMPARE(form->frame->EtichettaEsatti->text(), QStringLiteral(" 1"));
        QVERIFY(form->frame->ComandoIconaNo->isVisible());
        QVERIFY(!form->frame->ComandoIconaSi->isVisible());
        QCOMPARE(harness.sounds.played.last(), QStringLiteral(ORVESSA_PROGRAM_DIR "/suoni/no.wav"));
    }

    void resetKeepsTheSeries()
    {
        Harness harness(7);
        FormColora *form = open(QStringLiteral("FormOrvessa2"));
        QTest::mouseClick(form->Command1[asked(form)], Qt::LeftButton);
        const int question = asked(form);
        const QImage painted = form->surface->image();
        form->frame->MenuAzzera->trigger();
        QCOMPARE(form->frame->EtichettaEsatti->text(), QStringLiteral("0"));
        QCOMPARE(Modulo1::NumeroEsatti, qint16(0));
        QCOMPARE(asked(form), question);
        QCOMPARE(form->RegioniColorate(), 1);
        QCOMPARE(form->surface->image(), painted);
    }

    // A whole series: each region asked once, every answer right after a wrong one, then
    // "Bravo!" and the puzzle, with this window gone.
    void aWholeSeriesEndsWithBravoAndThePuzzle_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<quint64>("seed");
        QTest::newRow("regions") << "FormOrvessa2" << quint64(11);
        QTest::newRow("capitals") << "FormOrvessa4" << quint64(12);
        QTest::newRow("regions, another order") << "FormOrvessa2" << quint64(13);
    }
    void aWholeSeriesEndsWithBravoAndThePuzzle()
    {
        QFETCH(QString, window);
        QFETCH(quint64, seed);
        Harness harness(seed);
        FormColora *form = open(window);
        const QImage blank = form->surface->image();
        QSet<int> seen;
        QStringList review;
        for (int n = 0; n < regions::Count; ++n) {
            const int i = asked(form);
            QVERIFY(!seen.contains(i));
            seen.insert(i);
            review.append(form->Label3->text() + QStringLiteral(": 1 errore"));
            QTest::mouseClick(form->Command1[(i + 7) % regions::Count], Qt::LeftButton); // wrong first
            if (n < regions::Count - 1)
                QTest::mouseClick(form->Command1[i], Qt::LeftButton);
        }
        QCOMPARE(seen.size(), regions::Count);
        QVERIFY(harness.messages.isEmpty());
        // The last correct answer paints, counts and only then says "Bravo!".
        const int last = asked(form);
        QTest::mouseClick(form->Command1[last], Qt::LeftButton);
        QCOMPARE(harness.messages.size(), 1);
        // "Bravo!", and below it every region (or capital) with its wrong answer, in the
        // order they were asked.
        QCOMPARE(harness.messages[0].text, QStringLiteral("Bravo!\n\nDa ripassare:\n") + review.join(QLatin1Char('\n')));
        QCOMPARE(harness.messages[0].title, QStringLiteral("orvessa"));
        QCOMPARE(harness.messages[0].icon, toolkit::MessageIcon::None);
        QCOMPARE(Modulo1::NumeroEsatti, qint16(regions::Count));
        QCOMPARE(Modulo1::NumeroErrati, qint16(regions::Count));
        QCOMPARE(windows().openWindows(), QStringList{QStringLiteral("FormPuzzle")});
        Harness::flushDeletes();
    }

    // Three wrong clicks for one question ring its button: blinking, then steady until it
    // is clicked; every further wrong click shows it again. The question, the counts, the
    // faces, the clips and the focus are as without it.
    void helpRingsTheButtonAskedFromTheThirdWrongClick_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Colora le regioni") << "FormOrvessa2";
        QTest::newRow("Capoluoghi di regione") << "FormOrvessa4";
    }
    void helpRingsTheButtonAskedFromTheThirdWrongClick()
    {
        QFETCH(QString, window);
        Harness harness(21);
        auto *form = testing::openExercise<FormColora>(window, testing::OpenUntil::Active);
        QVERIFY(form);
        const int i = asked(form);
        const QString question = form->Label3->text();
        QPushButton *wrong = form->Command1[(i + 3) % regions::Count];
        wrong->setFocus();
        for (int n = 1; n <= 4; ++n) {
            QTest::mouseClick(wrong, Qt::LeftButton);
            const bool helped = n >= 3;
            QCOMPARE(form->help->target(), helped ? form->Command1[i] : nullptr);
            QCOMPARE(form->help->ring()->isVisible(), helped);
            QCOMPARE(form->help->isBlinking(), helped);
            QCOMPARE(form->Label3->text(), question);
            QCOMPARE(form->frame->EtichettaErrati->text(), toolkit::numberText(qint16(n)));
            QCOMPARE(form->frame->EtichettaEsatti->text(), QStringLiteral("0"));
            QVERIFY(form->frame->ComandoIconaNo->isVisible() && !form->frame->ComandoIconaSi->isVisible());
            QCOMPARE(harness.sounds.played, QStringList(n, QStringLiteral(ORVESSA_PROGRAM_DIR "/suoni/no.wav")));
            QCOMPARE(QApplication::focusWidget(), wrong);
        }
        // The ring stands around the button asked, outside where the keyboard's would be.
        const QRect button = form->Command1[i]->geometry();
        QCOMPARE(form->help->ring()->geometry(), button.adjusted(-8, -8, 8, 8));
        // After the blink it stays, and the child still gives the answer.
        QTRY_VERIFY(!form->help->isBlinking());
        QVERIFY(form->help->ring()->isVisible());
        QTest::mouseClick(form->Command1[i], Qt::LeftButton);
        QVERIFY(asked(form) != i);
        QCOMPARE(form->help->target(), nullptr);
        QVERIFY(!form->help->ring()->isVisible());
        QCOMPARE(form->frame->EtichettaEsatti->text(), QStringLiteral(" 1"));
    }

    // "Bravo!" reviews the series, in either language: the regions (capitals) that needed
    // more than one try in the order asked, with their wrong answers; or praise. Row: the
    // wrong clicks before each right one, by question; the text with the names of the
    // questions answered wrongly, in turn, for %1, %2.
    void bravoReviewsTheSeries_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<int>>("wrongByQuestion");
        QTest::addColumn<QString>("expected");
        QList<int> none(regions::Count, 0);
        QList<int> two = none;
        two[2] = 3;
        two[9] = 1;
        QTest::newRow("regions, all right") << "FormOrvessa2" << "it_IT" << none
                                            << "Bravo!\n\nTutte giuste al primo tentativo!";
        QTest::newRow("regions, English") << "FormOrvessa2" << "en_GB" << two
                                          << "Well done!\n\nWorth practising again:\n%1: 3 mistakes\n%2: 1 mistake";
        QTest::newRow("capitals") << "FormOrvessa4" << "it_IT" << two
                                  << "Bravo!\n\nDa ripassare:\n%1: 3 errori\n%2: 1 errore";
        QTest::newRow("capitals, all right, English") << "FormOrvessa4" << "en_GB" << none
                                                      << "Well done!\n\nAll right at the first try!";
    }
    void bravoReviewsTheSeries()
    {
        QFETCH(QString, window);
        QFETCH(QString, language);
        QFETCH(QList<int>, wrongByQuestion);
        QFETCH(QString, expected);
        Harness harness(31);
        QCOMPARE(toolkit::installTranslations(QLocale(language)), language.left(2));
        FormColora *form = open(window);
        for (int wrong : wrongByQuestion) {
            const int i = asked(form);
            for (int n = 0; n < wrong; ++n)
                QTest::mouseClick(form->Command1[(i + 1 + n) % regions::Count], Qt::LeftButton);
            if (wrong > 0)
                expected = expected.arg(form->Label3->text());
            QTest::mouseClick(form->Command1[i], Qt::LeftButton);
        }
        QCOMPARE(harness.messages.size(), 1);
        QCOMPARE(harness.messages[0].text, expected);
        QCOMPARE(harness.messages[0].icon, toolkit::MessageIcon::None);
        // With regions to review, "Ripassa" stands beside OK.
        const bool missed = std::any_of(wrongByQuestion.begin(), wrongByQuestion.end(), [](int wrong) { return wrong > 0; });
        QCOMPARE(harness.messages[0].buttons, missed ? toolkit::MessageButtons::OkOrOther : toolkit::MessageButtons::Ok);
        Harness::flushDeletes();
    }

    void theMenuOpensBothWindowsAlone_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("Colora le regioni") << "Command2" << "FormOrvessa2";
        QTest::newRow("Capoluoghi di regione") << "Command5" << "FormOrvessa4";
    }
    void theMenuOpensBothWindowsAlone()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        Harness harness;
        auto *menu = qobject_cast<FormMenu *>(windows().show(QStringLiteral("FormMenu")));
        QTest::mouseClick(menu->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(windows().openWindows(), QStringList{window});
        // Leaving and coming back starts a fresh series on a blank map.
        auto *form = qobject_cast<FormColora *>(windows().find(window));
        QTest::mouseClick(form->Command1[asked(form)], Qt::LeftButton);
        harness.answers = {toolkit::MessageAnswer::Yes};
        form->frame->mnuEsci->trigger();
        QCOMPARE(windows().openWindows(), QStringList{QStringLiteral("FormMenu")});
        Harness::flushDeletes();
        form = open(window);
        QCOMPARE(form->RegioniColorate(), 0);
        QCOMPARE(form->frame->EtichettaEsatti->text(), QStringLiteral("0"));
    }
};

QTEST_MAIN(TestColour)
#include "test_colour.moc"
