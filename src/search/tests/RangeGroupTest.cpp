/*
 * Checks a group of numeric ranges together with the list model that shows them. SetBounds, SetLow
 * and Reset change a range, the model reports the changed row and the group reports the change as
 * a whole. Rows turns the model into short strings, so a test sees exactly what a view would be
 * given.
 */
#include "search/filters/RangeGroup.h"

#include "platform/StoredSettings.h"
#include "platform/Terms.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace tarnix {
namespace {

using testing::ElementsAre;

class RangeGroupTest : public testing::Test {
protected:
    /// Each range's row as "low-high", with a star where it narrows.
    QStringList Rows() const
    {
        QStringList shown;
        for (int row = 0; row < rows.rowCount({}); ++row) {
            const auto value = [&](RangeList::Role role) { return rows.data(rows.index(row, 0), role); };
            shown.append(value(RangeList::LowRole).toString() + '-' + value(RangeList::HighRole).toString()
                + (value(RangeList::NarrowingRole).toBool() ? "*" : ""));
        }
        return shown;
    }

    QTemporaryDir folder;
    StoredSettings settings {folder.filePath("settings.ini")};
    Terms terms {settings};
    RangeGroup group {terms, {{"Age", 15, 50}, {"Height", 150, 210}}};
    // Fetched through the property, the way a view gets it. The model comes from the group, so the
    // group has to be declared first.
    QAbstractItemModel& rows = *group.property("rows").value<QAbstractItemModel*>();
};

TEST_F(RangeGroupTest, ASliderStepChangesItsOwnRowOnceAndBoundsStopAtEachOther)
{
    const QSignalSpy changedRows(&rows, &QAbstractItemModel::dataChanged);
    const QSignalSpy changed(&group, &RangeGroup::changed);
    group.SetBounds(1, 160, 200);
    EXPECT_THAT(Rows(), ElementsAre("15-50", "160-200*"));
    ASSERT_EQ(changedRows.count(), 1);
    EXPECT_EQ(changedRows[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(changedRows[0][1].toModelIndex().row(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(group.Narrowed(), 1);

    group.SetBounds(1, 160, 200);
    EXPECT_EQ(changed.count(), 1) << "the same bounds are no change";
    // The low handle goes first, so that one dragged past the other stops at it.
    group.SetBounds(1, 205, 120);
    // 205 stops at the high bound of 200, then 120 stops at the new low of 200. In the other order
    // both would end at 160.
    EXPECT_THAT(Rows(), ElementsAre("15-50", "200-200*"));
    group.SetBounds(0, 10, 99);
    group.SetLow(1, "x");
    // Bounds outside the limits shrink to 15-50, which counts as not narrowed, and text that is no
    // number puts the low bound back to 150.
    EXPECT_THAT(Rows(), ElementsAre("15-50", "150-200*"));
    group.Reset();
    EXPECT_THAT(Rows(), ElementsAre("15-50", "150-210"));
    EXPECT_EQ(group.Narrowed(), 0);
}

} // namespace
} // namespace tarnix
