#pragma once

#include <QString>

namespace tarnix {

/// The rich text of the label over a player's 3D figure, on the squad's pitch, in the tactics view and in the game plan
/// alike: his whole name, a space, and `tag` (his overall or his position) in red bold, as the markup
/// "<color='RED'><b>…</b></color>" writes it. `nameColour`, a colour of the markup such as "WHITE", colours the name;
/// left empty, the name takes the label's own colour. Name and tag are shown as they are, never read as markup.
[[nodiscard]] QString FigureLabel(const QString& name, const QString& tag, const QString& nameColour = {});

} // namespace tarnix
