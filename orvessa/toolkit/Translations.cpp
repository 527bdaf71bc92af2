// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace toolkit {

namespace {

QTranslator &programTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator &toolkitTranslator()
{
    static QTranslator translator;
    return translator;
}

} // namespace

QString installTranslations(const QLocale &locale)
{
    QTranslator &program = programTranslator();
    QTranslator &toolkit = toolkitTranslator();
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&toolkit);

    QString language = QStringLiteral("it");
    // The sources' language needs no file: a desktop in that language ("it"), like one
    // whose language has no translation, finds nothing here.
    if (program.load(locale, QStringLiteral("orvessa"), QStringLiteral("_"),
                     programFolder() + QStringLiteral("/translations"))) {
        QCoreApplication::installTranslator(&program);
        language = program.language().section(QLatin1Char('_'), 0, 0);
    }
    if (toolkit.load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkit);
    return language;
}

} // namespace toolkit
