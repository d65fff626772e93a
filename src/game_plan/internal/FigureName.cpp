#include "game_plan/internal/FigureName.h"

namespace tarnix {
namespace {

/// Characters of a name over a figure.
constexpr qsizetype longestName = 16;

} // namespace

QString FigureName(const QString& name)
{
    return name.size() > longestName ? name.left(longestName - 1).trimmed() + "…" : name;
}

} // namespace tarnix
