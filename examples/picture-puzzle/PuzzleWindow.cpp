// SPDX-License-Identifier: LGPL-3.0-or-later
#include "PuzzleWindow.h"

#include <GiocoPuzzle.h>

#include <QButtonGroup>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>

// Builds the window around one puzzle control and leads every change of rows, columns or mode, as
// well as F5, into shuffle, which copies the choices into the control and mixes it anew. Opening a
// picture joins the same path once the control has the picture. The move count is kept here: the
// control's MossaEseguita signal raises it, and a shuffle with a picture loaded sets it back to 0.
PuzzleWindow::PuzzleWindow(QWidget *parent)
    : QMainWindow(parent),
      m_puzzle(new GiocoPuzzle),
      m_rows(new QSpinBox),
      m_columns(new QSpinBox),
      m_mode(new QButtonGroup(this)),
      m_status(new QLabel)
{
    setWindowTitle(tr("Picture puzzle"));

    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Open picture\u2026"), QKeySequence::Open, this, &PuzzleWindow::chooseFile);
    file->addAction(tr("&Shuffle again"), QKeySequence(Qt::Key_F5), this, &PuzzleWindow::shuffle);
    file->addSeparator();
    file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);

    QToolBar *choices = addToolBar(tr("Puzzle"));
    choices->setMovable(false);
    for (QSpinBox *count : {m_rows, m_columns}) {
        count->setRange(2, 12);
        count->setValue(4);
        // Connected after setValue, so giving the default of 4 does not call shuffle while the
        // window is still being built.
        connect(count, &QSpinBox::valueChanged, this, &PuzzleWindow::shuffle);
    }
    choices->addWidget(new QLabel(tr("Rows ")));
    choices->addWidget(m_rows);
    choices->addWidget(new QLabel(tr("  Columns ")));
    choices->addWidget(m_columns);
    choices->addSeparator();
    auto *slide = new QRadioButton(tr("Slide into the gap"));
    auto *swap = new QRadioButton(tr("Swap two tiles"));
    // The ids matter to shuffle: it takes checkedId() == 1 as swapping, anything else as sliding.
    m_mode->addButton(slide, 0);
    m_mode->addButton(swap, 1);
    slide->setChecked(true);
    choices->addWidget(slide);
    choices->addWidget(swap);
    // idClicked answers to clicks by the user, not to setChecked, so the initial choice above
    // starts nothing.
    connect(m_mode, &QButtonGroup::idClicked, this, &PuzzleWindow::shuffle);

    // The control sizes itself to the picture; a large picture scrolls.
    auto *area = new QScrollArea;
    // The scroll area takes ownership of the control, which was made without a parent.
    area->setWidget(m_puzzle);
    area->setAlignment(Qt::AlignCenter);
    setCentralWidget(area);
    statusBar()->addWidget(m_status);

    connect(m_puzzle, &GiocoPuzzle::MossaEseguita, this, [this] {
        m_status->setText(tr("%n move(s)", nullptr, ++m_moves));
    });
    connect(m_puzzle, &GiocoPuzzle::PuzzleRisolto, this, [this] { m_status->setText(tr("Solved!")); });

    m_status->setText(tr("Open a picture to play."));
    resize(720, 640);
}

bool PuzzleWindow::openPicture(const QString &path)
{
    QImageReader reader(path);
    const QImage picture = reader.read();
    // Returning before setPicture leaves the puzzle on show, its tiles and its move count
    // untouched.
    if (picture.isNull()) {
        QMessageBox::warning(this, windowTitle(), tr("Cannot read %1: %2").arg(path, reader.errorString()));
        return false;
    }
    // The picture has to be in place first, as shuffle returns at once while the control has no
    // pixmap.
    m_puzzle->setPicture(picture);
    shuffle();
    // A picture that reads well can still fail to be cut into the chosen rows and columns; that
    // gives false too, with the reason in the status bar instead of a message box.
    return m_puzzle->lastError() == component::ErrorCode::None;
}

void PuzzleWindow::chooseFile()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open picture"), QString(),
                                                      tr("Pictures (*.png *.jpg *.jpeg *.gif *.bmp)"));
    // The path is empty when the user cancels the dialog.
    if (!path.isEmpty())
        openPicture(path);
}

void PuzzleWindow::shuffle()
{
    if (m_puzzle->pixmap().isNull())
        return;
    // All three choices go in before MischiaCaselle, so the new shuffle is made for them and not
    // for the previous ones.
    m_puzzle->setRighe(m_rows->value());
    m_puzzle->setColonne(m_columns->value());
    m_puzzle->setPuzzleAScambio(m_mode->checkedId() == 1);
    m_moves = 0;
    if (m_puzzle->MischiaCaselle())
        m_status->setText(tr("Put the picture back together."));
    else
        m_status->setText(tr("This picture cannot be cut so: %1").arg(component::describe(m_puzzle->lastError())));
}
