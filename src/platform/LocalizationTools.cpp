/*
 * Splits letters into base and accents, drops the nonspacing marks and recomposes: "é" becomes
 * "e".
 */
#include "platform/LocalizationTools.h"

namespace tarnix {

QString RemoveDiacritics(const QString& text)
{
    return text.normalized(QString::NormalizationForm_D)
        .removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; })
        .normalized(QString::NormalizationForm_C);
}

} // namespace tarnix
