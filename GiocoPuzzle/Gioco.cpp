// SPDX-License-Identifier: LGPL-3.0-or-later
// The game as its views use it: the rules, the drawing and the texts joined to one view.
#include "Gioco.h"

#include "Disegno.h"
#include "Partita.h"
#include "Testi.h"
#include "Traduzioni.h"

// The rules and the drawing of one game, and the view they show in as the drawing sees it.
// The library's own: a program linking it sees none of this.
struct Q_DECL_HIDDEN Gioco::Interni final : Disegno::Tela
{
    // The drawing gets this object as its Tela while the object is still being built. That works
    // because Disegno's constructor only keeps the two references and calls nothing through them.
    Interni(Vista &vista, component::Site *site, std::unique_ptr<component::Timer> timer)
        : vista(vista),
          partita(site, std::move(timer)),
          disegno(partita, *this)
    {
    }

    QSize dimensione() const override { return vista.dimensione(); }
    double rapportoSchermo() const override { return vista.rapportoSchermo(); }
    void aggiorna() override { vista.aggiorna(); }

    // Declaration order matters here: members are built from top to bottom and destroyed in
    // reverse, so the rules exist before the drawing that refers to them and outlive it. The view
    // is only referred to, not owned, and must outlive the game.
    Vista &vista;
    Partita partita;
    Disegno disegno;
};

Gioco::Gioco(Vista &vista, component::Site *site, std::unique_ptr<component::Timer> timer, QObject *parent)
    : QObject(parent),
      d(std::make_unique<Interni>(vista, site, std::move(timer)))
{
    traduzioni::installa();
    Partita *partita = &d->partita;
    Disegno *disegno = &d->disegno;

    // The game's events, as the rules raise them.
    connect(partita, &Partita::MossaEseguita, this, &Gioco::MossaEseguita);
    // Signals are passed on as they come, so a host connects to Gioco alone and never meets
    // Partita.
    connect(partita, &Partita::PuzzleRisolto, this, &Gioco::PuzzleRisolto);
    connect(partita, &Partita::cursoreSpostato, this, &Gioco::cursoreSpostato);
    connect(partita, &Partita::tavolaCambiata, this, &Gioco::tavolaCambiata);

    // What the rules say changed goes one way: to the drawing, or to the view.
    connect(partita, &Partita::mostraTavola, disegno, &Disegno::disegna);
    connect(partita, &Partita::mostraScelta, disegno, &Disegno::inverti);
    connect(partita, &Partita::mostraVuoto, disegno, &Disegno::pulisci);
    // The cursor is painted over the retained image and is no part of it, so a repaint is enough
    // and no drawing step is noted.
    connect(partita, &Partita::mostraCursore, this, [this] { d->vista.aggiorna(); });
    connect(partita, &Partita::misura, this, [this](QSize pixel) {
        // The rules measure in the board's pixels, the view in scaled ones: a board of 300 x 200
        // at scale 1.5 asks for a view of 450 x 300. At scale 1 the size passes through without
        // conversion.
        const double scala = d->partita.scala();
        d->vista.ridimensiona(scala == 1.0 ? pixel : (QSizeF(pixel) * scala).toSize());
        // Comes after the resize because at density 1 the drawing takes its size from the view;
        // called earlier, it would note the old one.
        d->disegno.adatta();
        d->vista.misuraCambiata();
    });
    // Here the preferred size alone changed: the view is told, but neither it nor the image is
    // resized.
    connect(partita, &Partita::misuraCambiata, this, [this] { d->vista.misuraCambiata(); });
}

// Defined here, where Interni is complete; the header only declares it, and unique_ptr cannot
// delete an incomplete type.
Gioco::~Gioco() = default;

// --- Life cycle and properties: the rules' ----------------------------------------------------

void Gioco::initNew() { d->partita.initNew(); }
// Ownership of the timer moves to the rules; the caller's pointer is empty afterwards.
void Gioco::usaTimer(std::unique_ptr<component::Timer> timer) { d->partita.usaTimer(std::move(timer)); }
void Gioco::load(const component::PropertyBag &bag) { d->partita.load(bag); }
void Gioco::save(component::PropertyBag &bag) const { d->partita.save(bag); }

QVariant Gioco::Picture() const { return d->partita.Picture(); }
void Gioco::setPicture(const QVariant &picture) { d->partita.setPicture(picture); }
qint16 Gioco::Righe() const { return d->partita.Righe(); }
void Gioco::setRighe(qint16 righe) { d->partita.setRighe(righe); }
qint16 Gioco::Colonne() const { return d->partita.Colonne(); }
void Gioco::setColonne(qint16 colonne) { d->partita.setColonne(colonne); }
quint32 Gioco::ColoreLinea() const { return d->partita.ColoreLinea(); }
void Gioco::setColoreLinea(quint32 colore) { d->partita.setColoreLinea(colore); }
qint16 Gioco::SpessoreLinea() const { return d->partita.SpessoreLinea(); }
void Gioco::setSpessoreLinea(qint16 spessore) { d->partita.setSpessoreLinea(spessore); }
bool Gioco::SeLampeggiare() const { return d->partita.SeLampeggiare(); }
void Gioco::setSeLampeggiare(bool lampeggiare) { d->partita.setSeLampeggiare(lampeggiare); }
bool Gioco::PuzzleAScambio() const { return d->partita.PuzzleAScambio(); }
void Gioco::setPuzzleAScambio(bool scambio) { d->partita.setPuzzleAScambio(scambio); }

void Gioco::MischiaCaselle() { d->partita.MischiaCaselle(); }

double Gioco::scala() const { return d->partita.scala(); }
// The rules hold no reference to the view, so its present size is handed over together with the
// new scale.
void Gioco::setScala(double scala) { d->partita.setScala(scala, d->vista.dimensione()); }
QSize Gioco::dimensioneNaturale() const { return d->partita.dimensioneNaturale(); }
QImage Gioco::nitida() const { return d->partita.nitida(); }
void Gioco::setNitida(const QImage &picture) { d->partita.setNitida(picture); }

// --- Input: the rules' --------------------------------------------------------------------------

void Gioco::rilascia(QPointF posizione) { d->partita.rilascia(posizione); }
// The result has to reach the view, which passes a key the game did not use on to its own base
// class.
bool Gioco::tasto(int key) { return d->partita.tasto(key); }
void Gioco::fuoco(bool preso, bool daTastiera) { d->partita.fuoco(preso, daTastiera); }
Cella Gioco::cursore() const { return d->partita.cursore(); }
bool Gioco::cursoreVisibile() const { return d->partita.cursoreVisibile(); }

const Tavola &Gioco::tavola() const { return d->partita.tavola(); }
qint16 Gioco::contaLampeggi() const { return d->partita.contaLampeggi(); }
component::UniformRandom &Gioco::generatore() { return d->partita.generatore(); }
int Gioco::tessere() const { return d->partita.tessere(); }
int Gioco::tessereAlPosto() const { return d->partita.tessereAlPosto(); }

// --- The picture: the drawing's -----------------------------------------------------------------

void Gioco::dipingi(QPainter &painter) { d->disegno.dipingi(painter); }
// Notes a step only if the wanted size differs from the one already drawn or noted; the pixels
// themselves are made at the next paint or superficie().
void Gioco::adattaSuperficie() { d->disegno.adatta(); }
double Gioco::densita() const { return d->disegno.densita(); }
// Const for the caller, yet it first draws all the steps still pending. The reference is to the
// retained image itself, so later drawing shows through it; copy the image to keep a state.
const QImage &Gioco::superficie() const { return d->disegno.superficie(); }

// --- What a person is told: the texts' ----------------------------------------------------------

QString Gioco::nomeAccessibile() const { return Testi::nome(d->partita); }
QString Gioco::descrizioneAccessibile() const { return Testi::descrizione(d->partita); }
