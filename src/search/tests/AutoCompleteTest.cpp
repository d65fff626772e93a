/*
 * Feeds the suggestion list from three made-up sources of fixed size and checks the mixed order by
 * name.
 */
#include "search/players/AutoCompleteManager.h"

#include "search/filters/LabelledInput.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

TEST(AutoCompleteManager, MixesPlayersManagersAndTeamsBySlot)
{
    // Counts are for players, managers and teams. In the second case players take the managers'
    // places but not the two of the teams, so the names jump from P4 to P7.
    const std::pair<std::array<int, 3>, QString> cases[] = {{{12, 12, 12}, "P0 P1 P2 M0 M1 T0 T1 P7 P8 P9 P10 P11"},
        {{12, 0, 0}, "P0 P1 P2 P3 P4 P7 P8 P9 P10 P11"}, {{1, 5, 3}, "P0 M0 M1 M2 M3 T0 T1 M4"}, {{0, 0, 12}, "T0 T1"}};
    for (const auto& [counts, expected] : cases) {
        AutoCompleteManager autoComplete;
        for (int kind = 0; kind < 3; ++kind) {
            // Captures by value, as the sources are called after this loop has ended.
            autoComplete.sources.at(kind) = [kind, count = counts.at(kind)](const QString&) {
                std::vector<AutoCompleteManager::Suggestion> found;
                found.reserve(count);
                for (int i = 0; i < count; ++i) {
                    found.push_back({"PMT"[kind] + QString::number(i), {}});
                }
                return found;
            };
        }
        autoComplete.AutoCompleteSort("a");
        EXPECT_EQ(
            LabelsOf(autoComplete.Rows(), [](const QVariant& row) { return row.toMap()["name"].toString(); }).join(' '),
            expected);
        // Only players may offer cards.
        for (const QVariant& row : autoComplete.Rows()) {
            EXPECT_EQ(row.toMap()["offersCards"].toBool(), row.toMap()["name"].toString().startsWith('P'));
        }
    }
}

} // namespace
} // namespace tarnix
