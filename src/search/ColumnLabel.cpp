/*
 * Finds the display name of a column by trying fixed attributes first, then abilities, positions
 * and playstyles. Names are translated during the call, so a caller must ask again after a
 * language change.
 */
#include "search/ColumnLabel.h"

#include "data/Ability.h"
#include "data/Position.h"
#include "data/TrainingGroup.h"
#include "platform/Terms.h"

#include <QHash>

namespace tarnix {

QString ColumnLabel(const QString& column)
{
    // The map is built once and holds untranslated source terms. QT_TRANSLATE_NOOP only marks them
    // for extraction; storing translations here would freeze the language of the first call.
    static const QHash<QString, const char*> attributes {
        {"SupportRange", QT_TRANSLATE_NOOP("Term", "Support Range")},
        {"DefensiveLine", QT_TRANSLATE_NOOP("Term", "Defensive Line")},
        {"Compactness", QT_TRANSLATE_NOOP("Term", "Compactness")},
        {"Overall", QT_TRANSLATE_NOOP("Term", "Overall")},
        {"OverallPotential", QT_TRANSLATE_NOOP("Term", "Max Overall")},
        {"LevelCap", QT_TRANSLATE_NOOP("Term", "Level Cap")},
        {"Cost", QT_TRANSLATE_NOOP("Term", "Cost")},
        {"Condition", QT_TRANSLATE_NOOP("Term", "Condition")},
        {"WeakFootUsage", QT_TRANSLATE_NOOP("Term", "Weak Foot Usage")},
        {"Form", QT_TRANSLATE_NOOP("Term", "Form")},
        {"InjuryResistance", QT_TRANSLATE_NOOP("Term", "Injury Resistance")},
        {"StrongerFoot", QT_TRANSLATE_NOOP("Term", "Stronger Foot")},
        {"Age", QT_TRANSLATE_NOOP("Term", "Age")},
        {"Height", QT_TRANSLATE_NOOP("Term", "Height")},
        {"Weight", QT_TRANSLATE_NOOP("Term", "Weight")},
        {"MarketValue", QT_TRANSLATE_NOOP("Term", "Market Value")},
    };
    // A missing key yields a null pointer, which leads on to the searches below.
    if (const char* term = attributes.value(column)) {
        return Term(term);
    }
    for (const Ability ability : Abilities::Keys()) {
        // The level 1 column and the level cap column share one label.
        if (column == ColumnName(ability) || column == MaxColumnName(ability)) {
            return AbilityName(ability);
        }
    }
    for (const Position position : allPositions) {
        if (column == OverallColumnName(position)) {
            return Term("Overall") + ' ' + PlayerPosition(position);
        }
    }
    for (const Playstyle playstyle : EnumArray<Playstyle>::Keys()) {
        if (column == ColumnName(playstyle)) {
            return PlaystyleName(playstyle);
        }
    }
    // An unknown column is shown under its raw name.
    return column;
}

} // namespace tarnix
