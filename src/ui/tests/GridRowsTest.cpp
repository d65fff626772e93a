/*
 * Checks two models that lay a flat list out as a grid: GridRows gives the first entry of each
 * grid row, and GridRow gives the entries of one such row. The tests change a string list or the
 * layout, then compare both the contents and the exact signals, because a view keeps its delegates
 * only when rows are changed, added or removed rather than reset. The last test confirms this with
 * a real Repeater.
 */
#include "ui/GridRows.h"

#include <QAbstractItemModelTester>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStringListModel>
#include <gmock/gmock.h>

namespace tarnix {
namespace {

using testing::ElementsAre;

// One letter an entry, from "a", so that a letter tells its original index: "d" was entry 3.
QStringList Letters(int count)
{
    QStringList letters;
    for (int letter = 0; letter < count; ++letter) {
        letters.append(QString(QChar('a' + letter)));
    }
    return letters;
}

template<class Model>
QVariantList Column(const Model& model, int role)
{
    QVariantList values;
    for (int row = 0; row < model.rowCount({}); ++row) {
        values.append(model.data(model.index(row), role));
    }
    return values;
}

/// The rows that a signal of `spy` gave, first and last, one pair for each signal.
QList<std::pair<int, int>> Spans(const QSignalSpy& spy, bool byIndex = false)
{
    QList<std::pair<int, int>> spans;
    for (const QList<QVariant>& signal : spy) {
        // dataChanged carries two model indexes, while rowsInserted and rowsRemoved carry the
        // parent first and then two row numbers.
        spans.append(byIndex ? std::pair(signal[0].toModelIndex().row(), signal[1].toModelIndex().row())
                             : std::pair(signal[1].toInt(), signal[2].toInt()));
    }
    return spans;
}

/// The second row of three of seven letters, "d" to "f", under a tester of its model.
struct SecondRowOfSeven {
    // The tester is a member with an initializer, so it already watches the row while this body
    // sets it up. Members go in reverse order, so the tester and the row are gone before the
    // source.
    SecondRowOfSeven()
    {
        row.SetSource(&source);
        row.SetColumns(3);
        row.SetFirst(3);
    }

    QStringListModel source {Letters(7)};
    GridRow row;
    const QAbstractItemModelTester tester {&row, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST(GridRowsTest, RowsComeAndGoAtTheEndAsEntriesDoAndOtherColumnsLayThemOutAnew)
{
    QStringListModel source(Letters(7));
    GridRows rows;
    const QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    rows.SetSource(&source);
    rows.SetColumns(3);
    EXPECT_THAT(Column(rows, GridRows::FirstRole), ElementsAre(0, 3, 6));

    const QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
    const QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    const QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
    // Seven entries become six, which fill two rows of three, so row 2 goes. The next removal
    // leaves five, which still need two rows and so bring no further signal.
    source.removeRows(6, 1);
    source.removeRows(0, 1);
    EXPECT_THAT(Spans(removed), ElementsAre(std::pair(2, 2)));
    // Eleven entries need four rows of three, so rows 2 and 3 are added, although the string list
    // itself resets.
    source.setStringList(Letters(11));
    EXPECT_THAT(Spans(inserted), ElementsAre(std::pair(2, 3)));
    EXPECT_EQ(reset.count(), 0) << "the rows in view stay";

    rows.SetColumns(5);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_THAT(Column(rows, GridRows::FirstRole), ElementsAre(0, 5, 10));
    // Zero columns are laid out as one: eleven entries, eleven rows.
    rows.SetColumns(0);
    EXPECT_EQ(rows.rowCount({}), 11);
}

TEST(GridRowsTest, ARowThatMovesChangesItsEntriesInPlaceAndHearsOnlyOfItsOwn)
{
    SecondRowOfSeven fixture;
    QStringListModel& source = fixture.source;
    GridRow& row = fixture.row;
    EXPECT_THAT(Column(row, Qt::DisplayRole), ElementsAre("d", "e", "f"));
    EXPECT_EQ(row.roleNames(), source.roleNames());

    const QSignalSpy removed(&row, &QAbstractItemModel::rowsRemoved);
    const QSignalSpy inserted(&row, &QAbstractItemModel::rowsInserted);
    const QSignalSpy changed(&row, &QAbstractItemModel::dataChanged);
    // Only "g" is left from entry 6 on: row 0 changes in place and the two surplus rows go.
    row.SetFirst(6);
    EXPECT_THAT(Column(row, Qt::DisplayRole), ElementsAre("g"));
    EXPECT_THAT(Spans(removed), ElementsAre(std::pair(1, 2)));
    row.SetFirst(0);
    EXPECT_THAT(Column(row, Qt::DisplayRole), ElementsAre("a", "b", "c"));
    EXPECT_THAT(Spans(inserted), ElementsAre(std::pair(1, 2)));
    // One signal for each move, covering only the row that was there both before and after it.
    EXPECT_THAT(Spans(changed, true), ElementsAre(std::pair(0, 0), std::pair(0, 0)));

    const QSignalSpy later(&row, &QAbstractItemModel::dataChanged);
    // The row now holds entries 0 to 2. Entry 5 and the insertion at 4 lie beyond it and stay
    // unheard; only entry 1 is reported.
    source.setData(source.index(5), "F");
    source.setData(source.index(1), "B");
    source.insertRows(4, 2);
    EXPECT_THAT(Spans(later, true), ElementsAre(std::pair(1, 1)));
    // Removing "B" pulls later entries forward: row 0 keeps "a", while rows 1 and 2 now show "c"
    // and "d".
    source.removeRows(1, 1);
    EXPECT_THAT(Spans(later, true), ElementsAre(std::pair(1, 1), std::pair(1, 2)));
    EXPECT_THAT(Column(row, Qt::DisplayRole), ElementsAre("a", "c", "d"));
    source.setStringList({"x"});
    EXPECT_THAT(Column(row, Qt::DisplayRole), ElementsAre("x"));

    source.setStringList(Letters(7));
    row.SetFirst(3);
    const QSignalSpy gone(&row, &QAbstractItemModel::rowsRemoved);
    // Two entries are left, so the row's first entry, 3, lies past the end.
    source.removeRows(2, 5);
    EXPECT_EQ(gone.count(), 0) << "a row whose place goes keeps its entries for its next place";
    source.setStringList(Letters(5));
    EXPECT_THAT(Column(row, Qt::DisplayRole), ElementsAre("d", "e"));
}

TEST(GridRowsTest, APooledRowHoldsItsEntriesAndCatchesUpOnceAsItLeavesThePool)
{
    SecondRowOfSeven fixture;
    QStringListModel& source = fixture.source;
    GridRow& row = fixture.row;
    const QSignalSpy changed(&row, &QAbstractItemModel::dataChanged);
    const QSignalSpy removed(&row, &QAbstractItemModel::rowsRemoved);

    // Emptied and filled anew, as a search does, and given another place by the view that reuses it.
    row.SetPooled(true);
    // The source is emptied, refilled and edited, and the row is moved and narrowed, all before it
    // may report anything. Its count must stay at the old 3, since a changed count without a
    // signal would break the model's contract.
    source.setStringList({});
    source.setStringList({"p", "q", "r", "s", "t"});
    source.setData(source.index(4), "T");
    row.SetFirst(0);
    row.SetColumns(2);
    EXPECT_EQ(row.rowCount({}), 3);
    EXPECT_EQ(changed.count() + removed.count(), 0) << "unheard in the pool";

    // All those changes fold into one update: from three entries to two, row 2 goes and rows 0 and
    // 1 change in a single signal.
    row.SetPooled(false);
    EXPECT_THAT(Column(row, Qt::DisplayRole), ElementsAre("p", "q"));
    EXPECT_THAT(Spans(removed), ElementsAre(std::pair(2, 2)));
    EXPECT_THAT(Spans(changed, true), ElementsAre(std::pair(0, 1)));

    // A stay in the pool without changes must stay silent, so the count is still the one from
    // before.
    row.SetPooled(true);
    row.SetPooled(false);
    EXPECT_EQ(changed.count(), 1) << "nothing to catch up with";
    // Out of the pool, the row follows its source directly again.
    source.setData(source.index(1), "Q");
    EXPECT_THAT(Column(row, Qt::DisplayRole), ElementsAre("p", "Q"));
}

TEST(GridRowsTest, ARepeaterOverARowKeepsItsDelegatesAsTheRowMoves)
{
    // Declared before the engine, so that it outlives the QML objects that use it.
    QStringListModel source(Letters(5));
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{"source", QVariant::fromValue(&source)}});
    engine.loadData(R"(
        import QtQuick
        import Tarnix.Ui
        Row {
            id: root
            required property var source
            property alias first: row.first
            Repeater {
                objectName: "repeater"
                model: GridRow { id: row; source: root.source; columns: 2 }
                Text { required property string display; text: display }
            }
        })");
    ASSERT_EQ(engine.rootObjects().size(), 1);
    QObject& root = *engine.rootObjects().front();
    auto* repeater = root.findChild<QObject*>("repeater");
    // Pairs each delegate's pointer with its text, so that a rebuilt delegate shows even where the
    // text is right.
    const auto shown = [&] {
        QList<std::pair<QObject*, QString>> items;
        for (int index = 0; index < repeater->property("count").toInt(); ++index) {
            QQuickItem* item = nullptr;
            // The repeater's class is not in Qt's public headers, so its method is called by name.
            QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
            items.append({item, item->property("text").toString()});
        }
        return items;
    };
    const auto before = shown();
    ASSERT_EQ(before.size(), 2);
    root.setProperty("first", 2);
    // With two columns, entry 2 starts the next row: the same two items must now read "c" and "d".
    EXPECT_THAT(
        shown(), ElementsAre(std::pair(before[0].first, QString("c")), std::pair(before[1].first, QString("d"))));
}

} // namespace
} // namespace tarnix
