/*
 * Writes the markup round the placeholders {0} and {1}, and passes name and tag to `RichText` as
 * separate arguments.
 */
#include "game_plan/FigureLabel.h"

#include "platform/RichText.h"

namespace tarnix {

QString FigureLabel(const QString& name, const QString& tag, const QString& nameColour)
{
    const QString shownName = nameColour.isEmpty() ? "{0}" : "<color='" + nameColour + "'>{0}</color>";
    return RichText(shownName + " <color='RED'><b>{1}</b></color>", {name, tag});
}

} // namespace tarnix
