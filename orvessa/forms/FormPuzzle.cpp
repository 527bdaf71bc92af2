// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormPuzzle.h"

#include "ExerciseFrame.h"
#include "ExerciseVoice.h"
#include "toolkit/Accessibility.h"
#include "WindowNames.h"
#include "pictures/Pictures.h"
#include "toolkit/Colour.h"
#include "toolkit/Fonts.h"
#include "toolkit/Keyboard.h"
#include "toolkit/MessageBox.h"
#include "toolkit/ProgramFolder.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"
#include "toolkit/WindowRegistry.h"

#include <component/Control.h>
#include <component/PropertyBag.h>
#include <component/Registry.h>
#include <component/Site.h>

#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRadioButton>

namespace {

const QString PuzzleClass = QStringLiteral("{91392198-9ADF-11D3-8C57-0000B493DEB7}");
constexpr quint32 Background = 0x00FFC0C0;

struct SavedLayout
{
    component::PropertyBag properties;
    QSize extent; // of the control, in pixels
};

// The properties saved with the window's layout, keys in lower case as saved. The picture
// is stored as the path of a built-in picture and handed over as the picture itself.
SavedLayout readSavedLayout()
{
    QFile file(QStringLiteral(":/forms/FormPuzzle.json"));
    file.open(QIODevice::ReadOnly);
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    component::PropertyBag bag;
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        if (it.key().startsWith(QLatin1Char('_')))
            continue;
        if (it.key() == QLatin1String("picture"))
            bag.write(it.key(), QImage(it.value().toString()), QVariant());
        else
            bag.write(it.key(), it.value().toVariant(), QVariant());
    }
    // The extent is kept in hundredths of a millimetre; the screen has 96 pixels an inch.
    auto pixels = [](double himetric) { return qRound(himetric * 96.0 / 2540.0); };
    return {bag, QSize(pixels(saved.value(QStringLiteral("_extentx")).toDouble()),
                       pixels(saved.value(QStringLiteral("_extenty")).toDouble()))};
}

// The saved layout is built into the program and never changes, so it is read once, when
// the window is first built: decoding its picture again took half the time of opening it.
const SavedLayout &savedLayout()
{
    static const SavedLayout saved = readSavedLayout();
    return saved;
}

QRadioButton *option(QGroupBox *frame, const char *name, const QString &caption, int left, int top,
                     int width)
{
    auto *button = new QRadioButton(caption, frame);
    button->setObjectName(QLatin1String(name));
    toolkit::place(button, left, top, width, 495);
    button->setFont(toolkit::layoutFont(QStringLiteral("Arial"), 12));
    return button;
}

QGroupBox *captionlessFrame(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *frame = new QGroupBox(parent);
    frame->setObjectName(QLatin1String(name));
    toolkit::place(frame, left, top, width, height);
    frame->setFlat(true);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, toolkit::fromOleColour(Background));
    frame->setPalette(palette);
    return frame;
}

} // namespace

FormPuzzle::FormPuzzle()
    : toolkit::Window(windowName::Puzzle)
{
    setClientSizeTwips(8985, 7605);
    setBackgroundColour(toolkit::fromOleColour(Background));
    frame = new ExerciseFrame(this, ExerciseFrame::Kind::Reward);

    Frame1 = captionlessFrame(client(), "Frame1", 5850, 495, 1935, 1950);
    toolkit::describe(Frame1, tr("Quante tessere"));
    Option1[0] = option(Frame1, "Option1_0", tr("Facile"), 90, 210, 1560);
    Option1[1] = option(Frame1, "Option1_1", tr("Medio"), 90, 705, 1425);
    Option1[2] = option(Frame1, "Option1_2", tr("Difficile"), 90, 1215, 1425);
    Option1[1]->setChecked(true);
    Frame2 = captionlessFrame(client(), "Frame2", 5820, 2655, 1935, 1725);
    toolkit::describe(Frame2, tr("Come si muovono le tessere"));
    Option2[0] = option(Frame2, "Option2_0", tr("scambiare"), 150, 330, 1560);
    Option2[1] = option(Frame2, "Option2_1", tr("scivolare"), 165, 840, 1560);
    Option2[0]->setChecked(true);
    for (int i = 0; i < 3; ++i)
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) Option1_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(Option2[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) Option2_Click(i); });

    // Each group of options is one stop of Tab, at its checked option: Tab from the window's
    // start lands on "Medio", then on the way the tiles move, then in the puzzle.
    toolkit::oneTabStop({Option1[0], Option1[1], Option1[2]});
    toolkit::oneTabStop({Option2[0], Option2[1]});

    createPuzzle();
    setTabOrder(Option1[0], Option1[1]);
    setTabOrder(Option1[1], Option1[2]);
    setTabOrder(Option1[2], Option2[0]);
    setTabOrder(Option2[0], Option2[1]);
    if (m_puzzleWidget)
        setTabOrder(Option2[1], m_puzzleWidget);
}

FormPuzzle::~FormPuzzle()
{
    // The control talks to its site until it is gone: it goes first.
    delete m_puzzleWidget.data();
}

void FormPuzzle::createPuzzle()
{
    const component::Registry registry(toolkit::programFolder() + QStringLiteral("/components"));
    const auto clsid = component::Guid::parse(PuzzleClass);
    m_site = std::make_unique<component::BasicSite>(true);
    GiocoPuzzle1 = registry.create(*clsid, m_site.get(), client(), &m_failure);
    if (!GiocoPuzzle1)
        return;
    m_class = *registry.find(*clsid);
    // The solved puzzle shows itself; the voice praises the child as well.
    if (const component::Member *solved = m_class.member(QStringLiteral("PuzzleRisolto"))) {
        m_site->onEvent = [this, id = solved->dispid](component::DispId event) {
            if (event == id)
                frame->voice->sayPhrase(tr("Bravo! Hai finito il puzzle!"));
        };
    }
    m_puzzleWidget = GiocoPuzzle1->widget();
    m_puzzleWidget->setObjectName(QStringLiteral("GiocoPuzzle1"));
    const SavedLayout &saved = savedLayout();
    // Placed in the designed layout; the control sizes itself from its picture and, when
    // the window's layout scales, shows its board larger by itself.
    toolkit::setDesignedGeometry(m_puzzleWidget, QRect(toolkit::twipsPoint(75, 135), saved.extent));
    const component::ErrorCode loaded = GiocoPuzzle1->load(saved.properties);
    if (loaded != component::ErrorCode::None) {
        m_failure = QStringLiteral("loading its saved properties failed with code %1").arg(int(loaded));
        delete m_puzzleWidget.data();
        GiocoPuzzle1 = nullptr;
        return;
    }
    // Shown larger or on a denser screen, the board is drawn from the coloured map drawn
    // afresh at that density; its tiles are still cut from the saved picture's pixels.
    const auto sharpen = [this](double scale) {
        const double ratio = scale * devicePixelRatioF();
        if (m_puzzleWidget && !pictures::isDesigned(ratio)) {
            QImage sharp = pictures::colouredMap(ratio);
            sharp.setDevicePixelRatio(ratio);
            m_puzzleWidget->setProperty("sharpPicture", sharp);
        }
    };
    sharpen(layoutScale());
    connect(this, &toolkit::Window::layoutScaleChanged, this, sharpen);
}

void FormPuzzle::load()
{
    if (!GiocoPuzzle1) {
        giveUp(m_failure);
        return;
    }
    shuffle();
}

void FormPuzzle::Option1_Click(int index)
{
    static constexpr qint16 Levels[3][2] = {{3, 3}, {4, 4}, {5, 4}}; // rows, columns
    if (put(QStringLiteral("Righe"), Levels[index][0]) && put(QStringLiteral("Colonne"), Levels[index][1]))
        shuffle();
}

void FormPuzzle::Option2_Click(int index)
{
    if (put(QStringLiteral("PuzzleAScambio"), index == 0))
        shuffle();
}

std::optional<component::DispId> FormPuzzle::dispatchId(const QString &member) const
{
    const component::Member *found = GiocoPuzzle1 ? m_class.member(member) : nullptr;
    return found ? std::optional(found->dispid) : std::nullopt;
}

bool FormPuzzle::put(const QString &member, const QVariant &value)
{
    if (!GiocoPuzzle1)
        return false;
    return invoke(member, component::InvokeKind::Put, {value}, QStringLiteral("writing ") + member);
}

bool FormPuzzle::shuffle()
{
    return invoke(QStringLiteral("MischiaCaselle"), component::InvokeKind::Method, {},
                  QStringLiteral("shuffling"));
}

bool FormPuzzle::invoke(const QString &member, component::InvokeKind kind, const QVariantList &args,
                        const QString &what)
{
    const std::optional<component::DispId> id = dispatchId(member);
    if (!id) {
        giveUp(QStringLiteral("%1 failed: the control has no member %2").arg(what, member));
        return false;
    }
    const component::InvokeResult result = GiocoPuzzle1->invoke(*id, kind, args);
    if (!result.ok())
        giveUp(QStringLiteral("%1 failed with code %2").arg(what).arg(int(result.error)));
    return result.ok();
}

void FormPuzzle::giveUp(const QString &reason)
{
    qWarning("The puzzle cannot be played: %s", qPrintable(reason));
    toolkit::messageBox(tr("Il puzzle non si può giocare in questo momento.\n"
                           "Torniamo al menù e giochiamo ancora!"),
                        toolkit::MessageIcon::Information, toolkit::MessageButtons::Ok,
                        QStringLiteral("Orvessa"));
    toolkit::windows().show(windowName::Menu);
    toolkit::windows().close(this);
}
