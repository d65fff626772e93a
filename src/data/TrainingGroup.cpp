/*
 * Turns playstyles and training groups into column names and display names, from two constant
 * tables ordered like their enums.
 */
#include "data/TrainingGroup.h"

#include "platform/Terms.h"

namespace tarnix {
namespace {

constexpr EnumArray<Playstyle, const char*> playstyleTerms {{
    QT_TRANSLATE_NOOP("Term", "Possession Game"),
    QT_TRANSLATE_NOOP("Term", "Long Ball Counter"),
    QT_TRANSLATE_NOOP("Term", "Quick Counter"),
    QT_TRANSLATE_NOOP("Term", "Long Ball"),
    QT_TRANSLATE_NOOP("Term", "Out Wide"),
}};

constexpr EnumArray<TrainingGroup, const char*> columnStems {
    {"Shooting", "Passing", "Dribbling", "Dexterity", "LowBodyStrength", "AerialStrength", "Defending", "GK1", "GK2",
        "GK3", "PossessionGame", "LongBallCounter", "QuickCounter", "LongBall", "OutWide"}};

} // namespace

QString ColumnName(Playstyle playstyle)
{
    // GroupOf adds the ten ability groups: QuickCounter is 2, becomes group 12 and gives
    // "QuickCounter".
    return columnStems[GroupOf(playstyle)];
}

QString PlaystyleName(Playstyle playstyle)
{
    // The check comes first because an unknown code must not index the table.
    return playstyleTerms.Has(playstyle) ? Term(playstyleTerms[playstyle]) : QString();
}

QString ColumnName(TrainingGroup group)
{
    const QString stem = columnStems[group];
    // Both letters of "GK" are lowered together: "GK1" gives "gk1Group", "LongBall" gives
    // "longBallGroup".
    const int initials = stem.startsWith("GK") ? 2 : 1;
    return stem.first(initials).toLower() + stem.sliced(initials) + "Group";
}

QString MaxColumnName(TrainingGroup group)
{
    // Here the stem keeps its capitals: "MAXShootingGroup".
    return QString("MAX%1Group").arg(columnStems[group]);
}

} // namespace tarnix
