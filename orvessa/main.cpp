// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modulo1.h"
#include "forms/Forms.h"
#include "players/ProgramStore.h"
#include "store/Store.h"
#include "toolkit/Display.h"
#include "toolkit/Fonts.h"
#include "toolkit/Memory.h"
#include "threads/ThreadsEnd.h"
#include "toolkit/Translations.h"
#include "voice/Voice.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

int main(int argc, char *argv[])
{
    // Without a display, or with one that does not answer, Qt would abort with a message
    // about platform plugins; say plainly what is missing and how to play all the same.
    if (!toolkit::displayNamed()) {
        toolkit::explainNoDisplay(argv[0]);
        return toolkit::NoDisplayExitStatus;
    }
    toolkit::watchDisplayConnection(argv[0]);
    toolkit::keepFreedPictureMemory();
    threads::waitAtTheEndForQtsThreads();
    QApplication app(argc, argv);
    toolkit::displayReached();
    QApplication::setApplicationName(QStringLiteral("orvessa"));
    // Ties the windows to the desktop's menu entry and icon where the desktop asks (Wayland).
    QApplication::setDesktopFileName(QStringLiteral(ORVESSA_APP_ID));
    QApplication::setQuitOnLastWindowClosed(false); // the window registry decides when to end
    QIcon icon(QStringLiteral(":/pictures/flag-32.gif"));
    icon.addFile(QStringLiteral(":/pictures/flag-16.gif"));
    QApplication::setWindowIcon(icon);
    toolkit::installFontSubstitutions();
    const QString language = toolkit::installTranslations(QLocale::system());

    // The players and their answers: nothing is read or written before the start window is
    // on the screen, and the store is gone, its answers written, before the application is.
    store::Store store;
    const players::StoreInUse storeInUse(&store);

    registerForms();
    Modulo1::Main();
    // The speech engine takes seconds to start, on its own thread, while the child reads
    // the title window: by the first exercise it is ready.
    voice::Voice::instance().setShownLanguage(language);
    return app.exec();
}
