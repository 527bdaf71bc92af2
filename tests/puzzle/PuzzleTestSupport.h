// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A bench for the puzzle control: a host widget with a recording site, the control on a
// manual timer with a fixed seed, a picture whose every pixel is different, and helpers
// to click cells and read what the control shows.

#include "GiocoPuzzle.h"

#include <component/ClassInfo.h>
#include <component/OleColour.h>
#include <component/Timer.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QSet>
#include <QTest>
#include <deque>
#include <functional>
#include <map>

namespace puzzletest {

// The identifiers the library publishes.
namespace dispid {
constexpr component::DispId Picture = 0x68030006;
constexpr component::DispId Righe = 0x68030005;
constexpr component::DispId Colonne = 0x68030004;
constexpr component::DispId ColoreLinea = 0x68030003;
constexpr component::DispId SpessoreLinea = 0x68030002;
constexpr component::DispId SeLampeggiare = 0x68030001;
constexpr component::DispId PuzzleAScambio = 0x68030000;
constexpr component::DispId MischiaCaselle = 0x60030012;
constexpr component::DispId MossaEseguita = 1;
constexpr component::DispId PuzzleRisolto = 2;
} // namespace dispid

inline component::ClassInfo descrizione()
{
    QFile file(QStringLiteral(ORVESSA_SOURCE_DIR "/GiocoPuzzle/Puzzle.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the class description");
    QString error;
    const auto classes = component::readClassDescriptions(QJsonDocument::fromJson(file.readAll()).object(), &error);
    if (classes.isEmpty())
        qFatal("%s", qPrintable(error));
    return classes.first();
}

// Every pixel different, so a tile is recognised by any of its pixels. The blue channel
// stays below 130, so no pixel has the background's or the lines' colour by chance.
inline QImage immagine(int larghezza = 358, int altezza = 423)
{
    QImage image(larghezza, altezza, QImage::Format_RGB32);
    for (int y = 0; y < altezza; ++y) {
        for (int x = 0; x < larghezza; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 10 + 30 * (x / 256) + 60 * (y / 256)));
    }
    return image;
}

inline QColor sfondo() { return component::resolveOleColour(component::SystemButtonFace); }
inline QColor testoPulsanti() { return component::resolveOleColour(component::SystemButtonText); }

class Sito : public component::Site
{
public:
    explicit Sito(bool modoUtente) : modoUtente(modoUtente) {}

    bool userMode() const override { return modoUtente; }
    void propertyChanged(const QString &name) override { modificate.append(name); }
    void fireEvent(component::DispId event) override
    {
        eventi.append(event);
        if (allEvento)
            allEvento(event);
    }

    bool modoUtente;
    QStringList modificate;
    QList<component::DispId> eventi;
    std::function<void(component::DispId)> allEvento;
};

struct Banco
{
    explicit Banco(bool modoUtente = true) : sito(modoUtente)
    {
        auto manuale = std::make_unique<component::ManualTimer>();
        timer = manuale.get();
        puzzle = new GiocoPuzzle(descrizione(), &sito, &contenitore, std::move(manuale));
        puzzle->initNew();
        puzzle->generatore().setSeedSource([this] { return seme; });
    }

    component::InvokeResult put(component::DispId member, const QVariant &value)
    {
        return puzzle->invoke(member, component::InvokeKind::Put, {value});
    }
    QVariant get(component::DispId member) { return puzzle->invoke(member, component::InvokeKind::Get).value; }
    component::ErrorCode mischia() { return puzzle->invoke(dispid::MischiaCaselle, component::InvokeKind::Method).error; }

    // A picture, a grid and a mode, then a shuffle.
    void prepara(int righe, int colonne, bool scambio, const QImage &picture = immagine())
    {
        QVERIFY(put(dispid::Picture, picture).ok());
        QVERIFY(put(dispid::Righe, righe).ok());
        QVERIFY(put(dispid::Colonne, colonne).ok());
        QVERIFY(put(dispid::PuzzleAScambio, scambio).ok());
        QCOMPARE(mischia(), component::ErrorCode::None);
    }

    // The centre of a cell on the control.
    QPointF centro(Cella cella) const
    {
        const Tavola &t = puzzle->tavola();
        return QPointF((cella.colonna - 0.5) * t.larghezzaCasella(), (cella.riga - 0.5) * t.altezzaCasella());
    }

    void rilascia(QPointF posizione, Qt::MouseButton pulsante = Qt::LeftButton)
    {
        QMouseEvent event(QEvent::MouseButtonRelease, posizione, puzzle->mapToGlobal(posizione), pulsante,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(puzzle, &event);
    }
    void clic(Cella cella, Qt::MouseButton pulsante = Qt::LeftButton) { rilascia(centro(cella), pulsante); }

    Sito sito;
    QWidget contenitore;   // after the site: destroyed first, with the control
    component::ManualTimer *timer = nullptr;
    GiocoPuzzle *puzzle = nullptr;
    quint64 seme = 1;
};

// Whether the cell shows the tile with that home, judged on the inside of the cell, away
// from grid lines up to margine pixels wide.
inline bool mostra(const QImage &superficie, const QImage &picture, const Tavola &t, Cella cella, Cella pezzo,
                   int margine = 2)
{
    const int tw = t.larghezzaCasella();
    const int th = t.altezzaCasella();
    for (int dy = margine; dy < th - margine; ++dy) {
        for (int dx = margine; dx < tw - margine; ++dx) {
            const QRgb shown = superficie.pixel((cella.colonna - 1) * tw + dx, (cella.riga - 1) * th + dy);
            const QRgb home = picture.pixel((pezzo.colonna - 1) * tw + dx, (pezzo.riga - 1) * th + dy);
            if (shown != home)
                return false;
        }
    }
    return true;
}

inline bool tuttoDi(const QImage &superficie, const QColor &colore)
{
    for (int y = 0; y < superficie.height(); ++y) {
        for (int x = 0; x < superficie.width(); ++x) {
            if (superficie.pixel(x, y) != colore.rgb())
                return false;
        }
    }
    return true;
}

// The whole picture, clipped by the control.
inline bool mostraIntera(const QImage &superficie, const QImage &picture)
{
    return superficie.convertToFormat(QImage::Format_RGB32)
        == picture.copy(0, 0, superficie.width(), superficie.height()).convertToFormat(QImage::Format_RGB32);
}

// Shortest sequence of cells to click to solve a small slide board.
inline QList<Cella> soluzioneScorrimento(const Tavola &inizio)
{
    const auto chiave = [](const Tavola &t) {
        QByteArray key;
        for (qint16 r = 1; r <= t.scorrimento().righe(); ++r) {
            for (qint16 c = 1; c <= t.scorrimento().colonne(); ++c) {
                const Cella p = t.scorrimento().pezzo({r, c});
                key.append(char(p.riga)).append(char(p.colonna));
            }
        }
        return key;
    };
    std::map<QByteArray, QList<Cella>> visti{{chiave(inizio), {}}};
    std::deque<Tavola> coda{inizio};
    while (!coda.empty()) {
        const Tavola t = coda.front();
        coda.pop_front();
        const QList<Cella> strada = visti[chiave(t)];
        if (t.scorrimento().risolta())
            return strada;
        const Cella v = t.vuota();
        for (const Cella vicina : {Cella{qint16(v.riga - 1), v.colonna}, Cella{qint16(v.riga + 1), v.colonna},
                                   Cella{v.riga, qint16(v.colonna - 1)}, Cella{v.riga, qint16(v.colonna + 1)}}) {
            Tavola dopo = t;
            if (!dopo.scorri(vicina) || visti.count(chiave(dopo)))
                continue;
            visti[chiave(dopo)] = strada + QList<Cella>{vicina};
            coda.push_back(dopo);
        }
    }
    return {};
}

// Pairs of cells to click to solve a swap board: each cell in turn gets its own tile.
inline QList<std::pair<Cella, Cella>> soluzioneScambio(const Griglia &inizio)
{
    Griglia g = inizio;
    QList<std::pair<Cella, Cella>> scambi;
    for (qint16 r = 1; r <= g.righe(); ++r) {
        for (qint16 c = 1; c <= g.colonne(); ++c) {
            if (g.pezzo({r, c}) == Cella{r, c})
                continue;
            for (qint16 r2 = 1; r2 <= g.righe(); ++r2) {
                for (qint16 c2 = 1; c2 <= g.colonne(); ++c2) {
                    if (g.pezzo({r2, c2}) == Cella{r, c} && !(r2 == r && c2 == c)) {
                        scambi.append({{r, c}, {r2, c2}});
                        g.scambia({r, c}, {r2, c2});
                    }
                }
            }
        }
    }
    return scambi;
}

} // namespace puzzletest
