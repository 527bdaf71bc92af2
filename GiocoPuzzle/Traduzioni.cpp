// SPDX-License-Identifier: LGPL-3.0-or-later
#include "Traduzioni.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

// Outside any namespace, as Qt's resource macro asks. Linked into a static archive (the Qt
// Quick module is one), the compiled-in translations are reached only through this call.
static void registraRisorse()
{
    Q_INIT_RESOURCE(GiocoPuzzleTraduzioni);
}

namespace traduzioni {

void installa()
{
    static QTranslator traduttore;
    static QStringList lingue; // the languages the translator was chosen for
    const QLocale locale;
    if (!QCoreApplication::instance() || locale.uiLanguages() == lingue)
        return;
    registraRisorse();
    lingue = locale.uiLanguages();
    QCoreApplication::removeTranslator(&traduttore);
    if (traduttore.load(locale, QStringLiteral("giocopuzzle"), QStringLiteral("_"),
                        QStringLiteral(":/GiocoPuzzle/translations")))
        QCoreApplication::installTranslator(&traduttore);
}

} // namespace traduzioni
