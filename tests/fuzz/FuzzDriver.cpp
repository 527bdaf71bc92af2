// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzDriver.h"

#include "FuzzBytes.h"
#include "FuzzValues.h"
#include "GiocoPuzzle.h"

#include <component/ClassInfo.h>
#include <component/Site.h>
#include <component/Timer.h>
#include <component/Variant.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPixmap>
#include <QSet>
#include <QWidget>
#include <limits>
#include <optional>

namespace fuzzdriver {
namespace {

using component::DispId;
using component::ErrorCode;
using component::InvokeKind;
using component::InvokeResult;
using component::PropertyBag;

// What a caller of the control may get back. InternalError is not among them: it means an
// exception other than the runtime's own left the control's code.
const QSet<int> RuntimeCodes{0, 6, 7, 9, 11, 13, 91, 438, 450};

// The property that checkUsable reads after each step of the main loop as a sign that the control
// still answers.
constexpr DispId Righe = 0x68030005;

// The file is read on the first call only, and the returned reference holds for the rest of the
// program, so every Bench can share it. A missing or unreadable description ends the program at
// once, since no control can be built without it.
const component::ClassInfo &description()
{
    static const component::ClassInfo info = [] {
        QFile file(QStringLiteral(PUZZLE_DESCRIPTION));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", PUZZLE_DESCRIPTION);
        QString error;
        const auto classes = component::readClassDescriptions(QJsonDocument::fromJson(file.readAll()).object(), &error);
        if (classes.isEmpty())
            qFatal("%s", qPrintable(error));
        // Only the first class in the file is used.
        return classes.first();
    }();
    return info;
}

// The control's members and events most of the time, else identifiers nobody publishes.
DispId dispid(FuzzBytes &in)
{
    // Three ids in four are real members, one in eight is a random 32-bit word and one in eight
    // comes from the fixed list. Past the end of the input each read gives 0, which makes oneIn
    // true, so the id is then 0.
    const QList<component::Member> &members = description().members;
    if (!in.oneIn(4))
        return members.at(in.below(int(members.size()))).dispid;
    if (in.oneIn(2))
        return DispId(in.word());
    // A random word would hardly ever hit these: zero, -1, both limits of the type, and numbers
    // close to the ids in real use.
    return in.pick<DispId>({0, -1, 3, 0x68030007, 0x68030010, 0x60030011, 0x60030013,
                            std::numeric_limits<DispId>::max(), std::numeric_limits<DispId>::min()});
}

QString kindName(InvokeKind kind)
{
    // There is no default case, so a compiler can warn when a kind is added; a value outside the
    // enumeration falls through to the number below.
    switch (kind) {
    case InvokeKind::Get: return QStringLiteral("Get");
    case InvokeKind::Put: return QStringLiteral("Put");
    case InvokeKind::Method: return QStringLiteral("Method");
    }
    return QStringLiteral("kind %1").arg(int(kind));
}

QString describeAll(const QVariantList &values)
{
    QStringList words;
    for (const QVariant &value : values)
        words.append(fuzzvalues::describe(value));
    return words.join(QStringLiteral(", "));
}

QString describeBag(const PropertyBag &bag)
{
    QStringList words;
    for (const QString &key : bag.keys())
        words.append(QStringLiteral("%1=%2").arg(key, fuzzvalues::describe(bag.read(key))));
    return QStringLiteral("{%1}").arg(words.join(QStringLiteral(", ")));
}

// The key lists are compared first, so walking the keys of a alone is enough and an entry present
// on one side only counts as a difference.
bool sameBags(const PropertyBag &a, const PropertyBag &b)
{
    if (a.keys() != b.keys())
        return false;
    for (const QString &key : a.keys()) {
        if (a.read(key) != b.read(key))
            return false;
    }
    return true;
}

// The size of a picture value, or nothing for none.
std::optional<QSize> pictureSize(const QVariant &picture)
{
    // The exact type is asked for, because a QVariant may also convert between image and pixmap. A
    // null picture gives an empty size, which is not the same as no picture at all.
    if (picture.metaType() == QMetaType::fromType<QImage>())
        return picture.value<QImage>().size();
    if (picture.metaType() == QMetaType::fromType<QPixmap>())
        return picture.value<QPixmap>().size();
    return std::nullopt;
}

// One control on its own host, timer and generator, as a test bench holds it.
struct Bench
{
    Bench(bool userMode, quint64 seed) : site(userMode)
    {
        // The control takes ownership of the timer, so the plain pointer has to be saved before
        // the move; it is valid only as long as the control lives.
        auto manual = std::make_unique<component::ManualTimer>();
        timer = manual.get();
        // The host is the parent widget and deletes the control, so puzzle is never deleted by
        // hand.
        puzzle = new GiocoPuzzle(description(), &site, &host, std::move(manual));
        // With the seed fixed, the same input gives the same run again.
        puzzle->generatore().setSeedSource([seed] { return seed; });
    }

    component::BasicSite site;
    QWidget host;   // after the site: destroyed first, with the control
    component::ManualTimer *timer = nullptr;
    GiocoPuzzle *puzzle = nullptr;
};

// Plays one input against one control. The first bytes set up the bench, go() loads the control
// and then takes steps until it must stop, and every choice on the way is read from m_in. Steps
// pass through timed(), those that give an error code through returns() first, and any check that
// fails reports to fail(). As the bytes are consumed in order, adding, dropping or moving a read
// changes what a stored input does from there on.
class Run
{
public:
    // The first byte gives the mode, even meaning user mode, and the next eight give the seed.
    Run(QByteArrayView input, Statistics &statistics, bool trace)
        : m_in(input), m_statistics(statistics), m_trace(trace), m_userMode(m_in.oneIn(2)), m_seed(m_in.wide()),
          m_bench(m_userMode, m_seed)
    {
    }

    QString go()
    {
        // A host answering events with more calls, as the program may.
        m_answersEvents = m_in.oneIn(2);
        // Set before the first load, so events raised by loading are answered too. The depth test
        // keeps a step made in answer to an event from being answered in turn, which bounds the
        // nesting at one level.
        m_bench.site.onEvent = [this](DispId) {
            if (m_answersEvents && m_depth == 0) {
                ++m_depth;
                step();
                --m_depth;
            }
        };
        // One run in eight starts from a new control, the others from a bag of random properties.
        if (m_in.oneIn(8)) {
            returns([] { return QStringLiteral("initNew"); }, [this] { return m_bench.puzzle->initNew(); });
        } else {
            const PropertyBag bag = randomBag();
            returns([&] { return QStringLiteral("load %1").arg(describeBag(bag)); },
                    [&] { return m_bench.puzzle->load(bag); });
        }
        // Steps made in answer to events also count towards MaxSteps. checkUsable runs only out
        // here, when no call into the control is still under way.
        while (m_steps < MaxSteps && !m_in.atEnd() && m_failure.isEmpty()) {
            step();
            checkUsable();
        }
        return m_failure;
    }

private:
    // Only the first failure is kept, as later ones may merely follow from it. An empty text means
    // that none has occurred.
    void fail(const QString &what)
    {
        if (m_failure.isEmpty())
            m_failure = what;
    }

    // Runs one step of the host, timed; what names it for traces and the slowest-step figure.
    void timed(const std::function<QString()> &what, const std::function<void()> &work)
    {
        // Written before the work starts, so that after a crash the last line of the trace names
        // the step to blame; nested steps are indented by two spaces.
        if (m_trace)
            qInfo().noquote() << QString(m_depth * 2, u' ') + what();
        QElapsedTimer clock;
        clock.start();
        work();
        // The time is taken before what() builds its text, so the description is not measured. A
        // step's time does include the steps run in answer to its events, which are also counted
        // on their own.
        const qint64 elapsed = clock.nsecsElapsed();
        ++m_statistics.steps;
        if (elapsed > m_statistics.slowestStep) {
            m_statistics.slowestStep = elapsed;
            // what is a function because the text is costly to build and most steps never need it.
            m_statistics.slowestStepWas = what();
        }
    }

    // A step that answers with an error code, which must be one of the runtime's.
    ErrorCode returns(const std::function<QString()> &what, const std::function<ErrorCode()> &work)
    {
        // timed() takes work without a result, so the code is carried out through this variable.
        ErrorCode code = ErrorCode::None;
        timed(what, [&] { code = work(); });
        // Success is counted as well, under the number of ErrorCode::None.
        ++m_statistics.errors[int(code)];
        if (!RuntimeCodes.contains(int(code)))
            fail(QStringLiteral("%1 returned %2 (%3)").arg(what()).arg(int(code)).arg(component::describe(code)));
        return code;
    }

    PropertyBag randomBag()
    {
        PropertyBag bag;
        // The bag gets from none to nine writes.
        for (int n = m_in.below(10); n > 0; --n) {
            // Key and value are read in separate statements because C++ leaves the order of
            // function arguments open; in one call, the same input could run differently under
            // another compiler.
            const QString key = fuzzvalues::key(m_in);
            bag.write(key, fuzzvalues::value(m_in));
        }
        return bag;
    }

    // Out of 32 choices, 15 are calls, 8 mouse releases, 2 each ticks, save and load, and repaint,
    // and 1 each resize, load and initNew. For example, a byte of 50 gives 50 % 32 = 18, a mouse
    // release.
    void step()
    {
        ++m_steps;
        const int choice = m_in.below(32);
        if (choice < 15)
            invoke();
        else if (choice < 23)
            release();
        else if (choice < 25)
            tick();
        else if (choice < 27)
            saveAndLoad();
        else if (choice < 29)
            repaint();
        else if (choice < 30)
            resize();
        else if (choice < 31)
            loadAnother();
        else
            returns([] { return QStringLiteral("initNew"); }, [this] { return m_bench.puzzle->initNew(); });
    }

    void invoke()
    {
        const DispId id = dispid(m_in);
        // Null for an id that the description does not know; such a call always takes the random
        // branch below.
        const component::Member *member = description().member(id);
        InvokeKind kind = InvokeKind::Get;
        QVariantList args;
        if (member && !m_in.oneIn(4)) {
            // Mostly calls as a host means them, so that sequences of them reach the boards.
            if (member->kind == component::MemberKind::Method)
                kind = InvokeKind::Method;
            else if (!m_in.oneIn(3))
                kind = InvokeKind::Put;
            // The value is chosen for the type of the property, so that many writes get past
            // conversion and set off the work behind it.
            if (kind == InvokeKind::Put)
                args.append(fuzzvalues::valueFor(m_in, propertyType(*member)));
        } else {
            // Here kind and arguments need not suit the member. Of the eight counts to pick from,
            // four are 1, two are 0, and 2 and 3 come once each.
            kind = InvokeKind(m_in.below(3));
            for (int n = m_in.pick({1, 1, 1, 1, 0, 0, 2, 3}); n > 0; --n)
                args.append(fuzzvalues::value(m_in));
        }
        const auto what = [&] {
            return QStringLiteral("invoke 0x%1 %2 (%3)").arg(quint32(id), 0, 16).arg(kindName(kind), describeAll(args));
        };
        // Kept outside the lambda, because returns() passes on the error code alone and the value
        // is needed for the checks below.
        InvokeResult result;
        returns(what, [&] {
            result = m_bench.puzzle->invoke(id, kind, args);
            return result.error;
        });
        if (!result.ok() && result.value.isValid())
            fail(what() + QStringLiteral(" failed but returned a value"));
        // Only a write with exactly one argument has a definite value to look for afterwards.
        if (kind == InvokeKind::Put && args.size() == 1)
            checkStored(id, args.first(), result.error, what);
    }

    // A property write stores its value even when the work it sets off fails; only a value
    // of the wrong type or size is refused, with the code of its conversion.
    void checkStored(DispId id, const QVariant &written, ErrorCode error, const std::function<QString()> &what)
    {
        const component::Member *member = description().member(id);
        // A write aimed at a method or an unknown id has nothing stored to compare.
        if (!member || member->kind != component::MemberKind::Property)
            return;
        const QMetaType type = propertyType(*member);
        // Read directly and not through returns(), so the check does not add to the step count or
        // the error figures.
        const QVariant stored = m_bench.puzzle->invoke(id, InvokeKind::Get).value;

        // A property of type QVariant holds a picture. An invalid value or a null pointer clears
        // it, and anything else that is not an image or pixmap must be refused.
        if (type == QMetaType::fromType<QVariant>()) {
            const bool none = !written.isValid() || written.metaType() == QMetaType::fromType<std::nullptr_t>();
            if (!none && !pictureSize(written)) {
                if (error != ErrorCode::TypeMismatch)
                    fail(what() + QStringLiteral(" took a picture of another type"));
            } else if (pictureSize(stored) != pictureSize(written)) {
                // Only sizes are compared, not pixels. After clearing, both sides must be without
                // a size, so a picture left behind is noticed.
                fail(what() + QStringLiteral(" stored %1").arg(fuzzvalues::describe(stored)));
            }
            return;
        }

        QVariant expected;
        // The expected result comes from the same conversion that the runtime offers, with its
        // exception turned into a code by guarded().
        const ErrorCode conversion = component::guarded([&] { expected = component::coerce(written, type); });
        if (conversion != ErrorCode::None) {
            if (error != conversion)
                fail(what() + QStringLiteral(" returned %1, not the conversion's %2").arg(int(error)).arg(int(conversion)));
        } else if (stored != expected) {
            // The error is left out of this test on purpose: once the conversion succeeds, the
            // value must be stored whatever code the write returned.
            fail(what() + QStringLiteral(" stored %1, not %2").arg(fuzzvalues::describe(stored),
                                                                    fuzzvalues::describe(expected)));
        }
    }

    // The type comes from the control's own meta-object, looked up by the member's name.
    QMetaType propertyType(const component::Member &member) const
    {
        return component::Dispatcher::lateBoundProperty(*m_bench.puzzle->metaObject(), member.name).metaType();
    }

    void release()
    {
        const QPointF position = fuzzvalues::position(m_in);
        const Qt::MouseButton button = m_in.pick({Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::NoButton,
                                                  Qt::BackButton});
        timed([&] { return QStringLiteral("release %1, %2 button %3").arg(position.x()).arg(position.y()).arg(int(button)); },
              [&] {
                  // sendEvent delivers at once and does not take ownership, so the event can live
                  // on the stack. No press is sent before it.
                  QMouseEvent event(QEvent::MouseButtonRelease, position, position, button, Qt::NoButton,
                                    Qt::NoModifier);
                  QCoreApplication::sendEvent(m_bench.puzzle, &event);
              });
    }

    void tick()
    {
        // From 1 to 20 ticks count as one step. The timer is moved by hand, so no real time has to
        // pass.
        const int ticks = 1 + m_in.below(20);
        timed([&] { return QStringLiteral("%1 ticks").arg(ticks); }, [&] {
            for (int n = 0; n < ticks; ++n)
                m_bench.timer->tick();
        });
    }

    void repaint()
    {
        // grab() paints the control straight into a pixmap, so the host never has to be shown.
        timed([] { return QStringLiteral("repaint"); }, [this] { m_bench.puzzle->grab(); });
    }

    void resize()
    {
        // Each side runs from 0 to 255 * 3 = 765 in steps of 3, so empty sizes occur too.
        const int width = m_in.below(256) * 3;
        const QSize size(width, m_in.below(256) * 3);
        timed([&] { return QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height()); },
              [&] { m_bench.puzzle->resize(size); });
    }

    void loadAnother()
    {
        const PropertyBag bag = randomBag();
        returns([&] { return QStringLiteral("load %1").arg(describeBag(bag)); }, [&] { return m_bench.puzzle->load(bag); });
    }

    // What the control saves, a new control in user mode loads without complaint and saves
    // again the same; then the control itself loads it back.
    void saveAndLoad()
    {
        PropertyBag saved;
        // When saving fails, returns() has already judged the code and there is no complete bag to
        // go on with.
        if (returns([] { return QStringLiteral("save"); }, [&] { return m_bench.puzzle->save(saved); }) != ErrorCode::None)
            return;
        // The second control has its own site without an event handler, so nothing reads from the
        // input while it loads and saves.
        Bench other(true, 0);
        PropertyBag again;
        const ErrorCode loaded = other.puzzle->load(saved);
        const ErrorCode resaved = other.puzzle->save(again);
        if (loaded != ErrorCode::None || resaved != ErrorCode::None || !sameBags(saved, again))
            fail(QStringLiteral("saved %1, loaded back with %2 and saved again as %3")
                     .arg(describeBag(saved)).arg(int(loaded)).arg(describeBag(again)));
        // Later steps go on from the reloaded state, so a loss in saving can also show up there.
        returns([&] { return QStringLiteral("load what was saved"); }, [&] { return m_bench.puzzle->load(saved); });
    }

    void checkUsable()
    {
        // Both success and the exact type are required, so an empty value without an error counts
        // as a failure too.
        const InvokeResult result = m_bench.puzzle->invoke(Righe, InvokeKind::Get);
        if (!result.ok() || result.value.metaType() != QMetaType::fromType<qint16>())
            fail(QStringLiteral("the control no longer answers a read of Righe (error %1)").arg(int(result.error)));
    }

    // The members are initialised in the order declared here, whatever the constructor's list
    // says: m_in must come before the mode and seed read from it, and m_bench after both.
    FuzzBytes m_in;
    Statistics &m_statistics;
    bool m_trace;
    bool m_userMode;
    quint64 m_seed;
    Bench m_bench;
    bool m_answersEvents = false;
    int m_depth = 0;
    int m_steps = 0;
    QString m_failure;
};

} // namespace

// Every input gets a fresh control, while the statistics add up over all of them. An empty result
// means that the input passed.
QString run(QByteArrayView input, Statistics &statistics, bool trace)
{
    ++statistics.inputs;
    return Run(input, statistics, trace).go();
}

QString summary(const Statistics &statistics)
{
    QStringList codes;
    for (const auto &[code, count] : statistics.errors)
        codes.append(QStringLiteral("%1: %2").arg(code).arg(count));
    // Times are kept in nanoseconds, so 2500000 prints as 2.5 ms. The step's text goes in last
    // because a percent sign and digit in it would otherwise be taken for a place to fill, and it
    // is cut at 200 characters.
    return QStringLiteral("%1 inputs, %2 steps; error codes returned {%3}; slowest step %4 ms: %5")
        .arg(statistics.inputs)
        .arg(statistics.steps)
        .arg(codes.join(QStringLiteral(", ")))
        .arg(double(statistics.slowestStep) / 1e6, 0, 'f', 1)
        .arg(statistics.slowestStepWas.left(200));
}

} // namespace fuzzdriver
