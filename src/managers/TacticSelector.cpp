/*
 * Builds the search form's tactic drop-downs from one table of setups and turns a chosen entry
 * into an equality condition on a database column. All() makes one selector per row of the table,
 * in the table's order. The Choice base holds the current index, in which 0 is the "Any" that
 * OrAny() puts in front of the names. AddTo() maps the index back to a stored code and picks the
 * column of the asked set.
 */
#include "managers/TacticSelector.h"

#include "platform/Guarded.h"
#include "platform/Terms.h"

#include <ranges>

namespace tarnix {
namespace {

// The first term names code 0 and the second code 1, so swapping the arguments swaps what the
// filter finds. The terms are looked up when the returned function runs, not when the table is
// built.
LabelledInput::LabelSource Either(const char* zeroTerm, const char* oneTerm)
{
    return [=] { return QStringList {Term(zeroTerm), Term(oneTerm)}; };
}

std::vector<TacticSelector::Setup> Setups()
{
    constexpr int lastAffinity = 6;
    // Code 0 in AttackingArea but code 1 in ContainmentArea, hence its different place in the two
    // calls of Either().
    constexpr auto wide = QT_TRANSLATE_NOOP("Term", "Wide");
    return {
        {"TacticType", QT_TRANSLATE_NOOP("Term", "Tactic Type"),
            [] { return LabelsOf(EnumArray<Playstyle>::Keys(), PlaystyleName); }},
        {.column = "Affinity",
            .titleTerm = QT_TRANSLATE_NOOP("Term", "Affinity"),
            .names = [] { return LabelsOf(std::views::iota(1, lastAffinity + 1), AffinityName); },
            .firstCode = 1,
            .perSet = false},
        {"AttackingStyle", QT_TRANSLATE_NOOP("Term", "Attacking Style"),
            Either(QT_TRANSLATE_NOOP("Term", "Counter Attack"), QT_TRANSLATE_NOOP("Term", "Possession Game"))},
        {"BuildUp", QT_TRANSLATE_NOOP("Term", "Build-up"),
            Either(QT_TRANSLATE_NOOP("Term", "Long Pass"), QT_TRANSLATE_NOOP("Term", "Short Pass"))},
        {"AttackingArea", QT_TRANSLATE_NOOP("Term", "Attacking Area"),
            Either(wide, QT_TRANSLATE_NOOP("Term", "Centre"))},
        {"Positioning", QT_TRANSLATE_NOOP("Term", "Positioning"),
            Either(QT_TRANSLATE_NOOP("Term", "Keep Formation"), QT_TRANSLATE_NOOP("Term", "Flexible"))},
        {"DefensiveStyle", QT_TRANSLATE_NOOP("Term", "Defensive Style"),
            Either(QT_TRANSLATE_NOOP("Term", "High Press"), QT_TRANSLATE_NOOP("Term", "Deep Defence"))},
        {"ContainmentArea", QT_TRANSLATE_NOOP("Term", "Containment Area"),
            Either(QT_TRANSLATE_NOOP("Term", "Centre"), wide)},
        {"Pressuring", QT_TRANSLATE_NOOP("Term", "Pressuring"),
            Either(QT_TRANSLATE_NOOP("Term", "Aggressive"), QT_TRANSLATE_NOOP("Term", "Conservative"))},
    };
}

} // namespace

QString ColumnSuffix(FormationSet set)
{
    return set == FormationSet::Attacking ? "F1" : "F2";
}

// The base is built before the member `setup`, so its label source takes its own copy of the names
// from the parameter.
TacticSelector::TacticSelector(const Terms& terms, const Setup& setup)
    : Choice(terms, [names = setup.names] { return OrAny(names()); })
    , setup(setup)
{
    setObjectName(setup.column);
}

std::vector<std::unique_ptr<TacticSelector>> TacticSelector::All(const Terms& terms)
{
    std::vector<std::unique_ptr<TacticSelector>> selectors;
    for (const Setup& setup : Setups()) {
        selectors.push_back(std::make_unique<Guarded<TacticSelector>>(terms, setup));
    }
    return selectors;
}

QStringList TacticSelector::OrAny(const QStringList& names)
{
    return QStringList {tr("Any")} + names;
}

QString TacticSelector::Title() const
{
    return Term(setup.titleTerm);
}

void TacticSelector::AddTo(ConditionBuilder& condition, FormationSet set) const
{
    // "Any" adds no condition. Entry 2 asks for code 0 + 2 - 1 = 1 in most columns, but for 1 + 2
    // - 1 = 2 in Affinity, whose codes start at 1.
    if (Current() > 0) {
        condition.Equal(setup.column + (setup.perSet ? ColumnSuffix(set) : QString()), setup.firstCode + Current() - 1);
    }
}

} // namespace tarnix
