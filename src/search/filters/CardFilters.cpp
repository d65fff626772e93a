/*
 * Holds the inputs that describe a card and turns their state into tests on a ConditionBuilder.
 * Untouched name fields and the first foot entry add no test, while categories work the other way
 * round, by excluding what is not chosen. The rules given at construction settle the points where
 * the owning forms differ.
 */
#include "search/filters/CardFilters.h"

#include "data/PlayingStyle.h"
#include "data/Position.h"
#include "data/Skill.h"
#include "platform/DatabaseManager.h"
#include "platform/Terms.h"

namespace tarnix {
namespace {

// An entry's place is the number of its CardType, which the category loop below relies on.
constexpr std::array categoryTerms {QT_TRANSLATE_NOOP("Term", "Hidden"), QT_TRANSLATE_NOOP("Term", "Standard"),
    QT_TRANSLATE_NOOP("Term", "Featured"), QT_TRANSLATE_NOOP("Term", "Legend"), QT_TRANSLATE_NOOP("Term", "Icon"),
    QT_TRANSLATE_NOOP("Term", "Epic"), QT_TRANSLATE_NOOP("Term", "Highlight"), QT_TRANSLATE_NOOP("Term", "Big Time"),
    QT_TRANSLATE_NOOP("Term", "Show Time")};

std::vector<RangeGroup::Range> AttributeRanges()
{
    return {{"Overall", 40, 109}, {"OverallPotential", 40, 109}, {"LevelCap", 1, 99}, {"Age", 15, 50},
        {"Height", 150, 210}, {"Weight", 45, 120}, {"WeakFootUsage", 1, 4}, {"WeakFootAccuracy", 1, 4}, {"Form", 1, 8},
        {"InjuryResistance", 1, 3}};
}

// Codes start at 1, so entry 0 stands for code 1; the playing style filter makes up for this with
// its offset of 1.
QStringList PlayingStyleNames()
{
    QStringList names;
    for (int code = 1; code <= lastPlayingStyle; ++code) {
        names.append(PlayingStyle(code));
    }
    return names;
}

} // namespace

// Labels are passed as functions so that they can be produced again in a new language. In the
// initializers `database` means the parameter; the member of that name is initialized only after
// the fields that take it.
CardFilters::CardFilters(const Terms& terms, DatabaseManager& database, Rules rules)
    : attributes(terms, AttributeRanges())
    , skills(terms, [] { return LabelsOf(EnumArray<Skill>::Keys(), SkillName); })
    , playingStyles(terms, PlayingStyleNames)
    , otherPositions(terms, PositionNames)
    , categories(terms, [] { return LabelsOf(categoryTerms, [](const char* term) { return Term(term); }); },
          {1, 2, 3, 4, 5, 6, 7, 8})
    , foot(terms,
          [] {
              return QStringList {tr("Any"), tr("Right"), tr("Left")};
          })
    , nationality(database, NameField::Kind::Country)
    , team(database, rules.teamSuggestions)
    , league(database, NameField::Kind::League)
    , database(database)
    , rules(rules)
{
}

QStringList CardFilters::PositionNames()
{
    return LabelsOf(allPositions, PlayerPosition);
}

void CardFilters::ResetCardFilters()
{
    attributes.Reset();
    foot.Reset();
    for (ToggleGroup* group : {&skills, &playingStyles, &otherPositions, &categories}) {
        group->Reset();
    }
    // Filling with an empty name also clears any open suggestions.
    for (NameField* field : {&nationality, &team, &league}) {
        field->Fill({});
    }
}

void CardFilters::AddCardFiltersTo(ConditionBuilder& condition) const
{
    // Cards are tested by country number, so the name is resolved first, ignoring case. A name
    // that matches no country gives an empty list, and the search then finds nothing.
    if (const QString name = nationality.Text(); !name.isEmpty()) {
        condition.OneOf("Country",
            database.QueryColumn<std::int64_t>(
                "SELECT CountryID FROM CountryBin WHERE CountryName = ? COLLATE NOCASE", {name}));
    }
    // These two compare the typed text itself with the column, so a partial name is not completed.
    for (const auto& [field, column] : {std::pair(&league, "LeagueName"), std::pair(&team, "TeamName")}) {
        if (!field->Text().isEmpty()) {
            condition.Equal(column, field->Text());
        }
    }
    // One test per skill, joined by AND: a card must have all the chosen skills. The positions
    // below work likewise.
    for (const int skill : skills.Chosen()) {
        condition.AtLeast(ColumnName(static_cast<Skill>(skill)), 1);
    }
    for (const int code : otherPositions.Chosen()) {
        condition.AtLeast(ColumnName(static_cast<Position>(code)), rules.lowestProficiency);
    }
    playingStyles.AddAnyTo(condition, "PlayingStyles", 1);
    attributes.AddTo(condition);
    if (foot.Current() > 0) {
        // Entry 1, Right, is stored as 0 and entry 2, Left, as 1.
        condition.Equal("StrongerFoot", foot.Current() - 1);
    }
    // Each category left out adds its own exclusion, so with every toggle on no test is added.
    for (int i = 0; i < std::ssize(categoryTerms); ++i) {
        if (!categories.Chosen().contains(i)) {
            condition.NotEqual("PlayerType", CodeOf(static_cast<CardType>(i)));
        }
    }
}

// The exchange affects only the code that is searched for; the toggles keep their order and
// labels.
CardType CardFilters::CodeOf(CardType toggle) const
{
    if (rules.legendAndIconSwapped && (toggle == CardType::Trending || toggle == CardType::Icon)) {
        return toggle == CardType::Icon ? CardType::Trending : CardType::Icon;
    }
    return toggle;
}

} // namespace tarnix
