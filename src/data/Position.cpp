/*
 * Derives both the database column names and the translated labels of positions from one table,
 * and sorts positions into colour groups.
 */
#include "data/Position.h"

#include "platform/Terms.h"

namespace tarnix {
namespace {

// Follows the order of Position. The texts are also column names, so changing one changes the
// columns that are read.
constexpr EnumArray<Position, const char*> terms {{
    QT_TRANSLATE_NOOP("Term", "GK"),
    QT_TRANSLATE_NOOP("Term", "CB"),
    QT_TRANSLATE_NOOP("Term", "LB"),
    QT_TRANSLATE_NOOP("Term", "RB"),
    QT_TRANSLATE_NOOP("Term", "DMF"),
    QT_TRANSLATE_NOOP("Term", "CMF"),
    QT_TRANSLATE_NOOP("Term", "LMF"),
    QT_TRANSLATE_NOOP("Term", "RMF"),
    QT_TRANSLATE_NOOP("Term", "AMF"),
    QT_TRANSLATE_NOOP("Term", "LWF"),
    QT_TRANSLATE_NOOP("Term", "RWF"),
    QT_TRANSLATE_NOOP("Term", "SS"),
    QT_TRANSLATE_NOOP("Term", "CF"),
}};

} // namespace

QString ColumnName(Position position)
{
    // Does not test the position, so callers must pass a real one, unlike with PlayerPosition.
    return terms[position];
}

QString OverallColumnName(Position position)
{
    return "overall" + ColumnName(position);
}

QString MaxColumnName(Position position)
{
    return "MAXOverall" + ColumnName(position);
}

QString PlayerPosition(Position position)
{
    return terms.Has(position) ? Term(terms[position]) : QString();
}

PositionGroup PlayerColor(Position position)
{
    // Must come first: the comparisons below rely on the order of the enumeration, and a code
    // beyond CF would count as attack.
    if (!terms.Has(position)) {
        return PositionGroup::None;
    }
    if (position == Position::GK) {
        return PositionGroup::Goalkeeper;
    }
    if (position <= Position::RB) {
        return PositionGroup::Defence;
    }
    return position <= Position::AMF ? PositionGroup::Midfield : PositionGroup::Attack;
}

} // namespace tarnix
