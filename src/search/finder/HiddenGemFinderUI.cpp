#include "search/finder/HiddenGemFinderUI.h"

#include "data/PlayingStyle.h"
#include "platform/DatabaseManager.h"
#include "platform/Terms.h"
#include "search/ColumnLabel.h"

namespace tarnix {
namespace {

struct Category {
    [[nodiscard]] QString Name() const { return Term(term); }

    const char* term;
    int code;
};

/// The finder takes code 4 for legends and 3 for icons, the reverse of the player search.
constexpr std::array<Category, 9> cardCategories {{
    {QT_TRANSLATE_NOOP("Term", "Hidden"), 0},
    {QT_TRANSLATE_NOOP("Term", "Standard"), 1},
    {QT_TRANSLATE_NOOP("Term", "Featured"), 2},
    {QT_TRANSLATE_NOOP("Term", "Legend"), 4},
    {QT_TRANSLATE_NOOP("Term", "Icon"), 3},
    {QT_TRANSLATE_NOOP("Term", "Epic"), 5},
    {QT_TRANSLATE_NOOP("Term", "Highlight"), 6},
    {QT_TRANSLATE_NOOP("Term", "Big Time"), 7},
    {QT_TRANSLATE_NOOP("Term", "Show Time"), 8},
}};

QStringList SortKeys()
{
    return QStringList {"Overall", "Cost", "Condition"} + LabelsOf(allAbilities, [](Ability ability) {
        return ColumnName(ability);
    }) + QStringList {"WeakFootUsage", "WeakFootAccuracy", "Form", "InjuryResistance", "Age", "Height", "Weight"};
}

std::vector<RangeGroup::Range> TargetRanges()
{
    std::vector<RangeGroup::Range> ranges;
    for (const Ability ability : displayedAbilities) {
        ranges.push_back({ColumnName(ability), lowestTarget, highestTarget});
    }
    return ranges;
}

std::vector<RangeGroup::Range> AttributeRanges()
{
    return {{"Overall", 40, 109}, {"LevelCap", 1, 99}, {"Age", 15, 50}, {"Height", 150, 210}, {"Weight", 45, 120},
        {"WeakFootUsage", 1, 4}, {"WeakFootAccuracy", 1, 4}, {"Form", 1, 8}, {"InjuryResistance", 1, 3}};
}

QStringList PlayingStyleNames()
{
    QStringList names;
    for (int code = 1; code <= lastPlayingStyle; ++code) {
        names.append(PlayingStyle(code));
    }
    return names;
}

QStringList PositionNames()
{
    return LabelsOf(allPositions, PlayerPosition);
}

} // namespace

HiddenGemFinderUI::HiddenGemFinderUI(const Terms& terms, DatabaseManager& database)
    : abilities(terms, TargetRanges())
    , attributes(terms, AttributeRanges())
    , skills(terms, [] { return LabelsOf(EnumArray<Skill>::Keys(), SkillName); })
    , playingStyles(terms, PlayingStyleNames)
    , otherPositions(terms, PositionNames)
    , categories(terms, [] { return LabelsOf(cardCategories, &Category::Name); }, {1, 2, 3, 4, 5, 6, 7, 8})
    , position(terms, [] { return QStringList {tr("Any")} + PositionNames(); })
    , foot(terms,
          [] {
              return QStringList {tr("Any"), tr("Right"), tr("Left")};
          })
    , autoAllocate(terms,
          [] {
              return QStringList {tr("Keep unspent"), tr("Main position")} + PositionNames();
          })
    , sortOrder(terms, [] { return LabelsOf(SortKeys(), ColumnLabel); })
    , nationality(database, NameField::Kind::Country)
    , team(database, NameField::Kind::Team)
    , league(database, NameField::Kind::League)
    , database(database)
{
}

void HiddenGemFinderUI::ChangeTPS()
{
    tpsValue = tpsValue == neutralTps ? highestTps : neutralTps;
    emit tpsChanged();
}

void HiddenGemFinderUI::Reset()
{
    abilities.Reset();
    attributes.Reset();
    for (ToggleGroup* group : {&skills, &playingStyles, &otherPositions, &categories}) {
        group->Reset();
    }
    for (Choice* choice : {&position, &foot, &autoAllocate, &sortOrder}) {
        choice->Reset();
    }
    for (NameField* field : {&nationality, &team, &league}) {
        field->Fill({});
    }
    tpsValue = neutralTps;
    emit tpsChanged();
}

GemTargets HiddenGemFinderUI::Targets() const
{
    GemTargets targets {.tps = tpsValue, .allocationOption = AutoAllocateDropdownOption()};
    for (int i = 0; i < std::ssize(displayedAbilities); ++i) {
        targets.abilities[displayedAbilities[i]] = abilities.Low(i);
    }
    return targets;
}

QString HiddenGemFinderUI::SortOrderDropdownOptions() const
{
    return SortKeys().at(sortOrder.Current());
}

void HiddenGemFinderUI::AddFiltersTo(ConditionBuilder& condition) const
{
    if (const std::optional<Position> trainedAt = Targets().ChosenPosition()) {
        condition.Equal(ColumnName(*trainedAt), fullProficiency);
    }
    AddNamesTo(condition);
    for (const auto& [choice, column] :
        {std::pair(&position, "RegisteredPosition"), std::pair(&foot, "StrongerFoot")}) {
        if (choice->Current() > 0) {
            condition.Equal(column, choice->Current() - 1);
        }
    }
    AddTogglesTo(condition);
    attributes.AddTo(condition);
}

void HiddenGemFinderUI::AddNamesTo(ConditionBuilder& condition) const
{
    if (const QString name = nationality.Text(); !name.isEmpty()) {
        condition.OneOf("Country",
            database.QueryColumn<std::int64_t>(
                "SELECT CountryID FROM CountryBin WHERE CountryName = ? COLLATE NOCASE", {name}));
    }
    for (const auto& [field, column] : {std::pair(&team, "TeamName"), std::pair(&league, "LeagueName")}) {
        if (!field->Text().isEmpty()) {
            condition.Equal(column, field->Text());
        }
    }
}

void HiddenGemFinderUI::AddTogglesTo(ConditionBuilder& condition) const
{
    for (const int skill : skills.Chosen()) {
        condition.AtLeast(ColumnName(static_cast<Skill>(skill)), 1);
    }
    std::vector<std::int64_t> styleCodes;
    for (const int index : playingStyles.Chosen()) {
        styleCodes.push_back(index + 1);
    }
    if (!styleCodes.empty()) {
        condition.OneOf("PlayingStyles", styleCodes);
    }
    for (const int code : otherPositions.Chosen()) {
        condition.Equal(ColumnName(static_cast<Position>(code)), fullProficiency);
    }
    for (int i = 0; i < std::ssize(cardCategories); ++i) {
        if (!categories.Chosen().contains(i)) {
            condition.NotEqual("PlayerType", cardCategories[i].code);
        }
    }
}

} // namespace tarnix
