// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

namespace toolkit {

// The program speaks the language its texts are written in (locale "it"), unless a translation
// for the desktop's language lies in the program folder's translations/ (orvessa_en.qm for
// English). The toolkit's own texts (the standard buttons of message boxes) follow in the
// same language, from the translations the toolkit ships. Region and capital names are
// never translated. Returns the language chosen ("it", "en", ...).
//
// Call it once before the first window is built; calling it again replaces the
// translations (windows already built keep their texts).
QString installTranslations(const QLocale &locale);

} // namespace toolkit
