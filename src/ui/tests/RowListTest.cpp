#include "ui/RowList.h"
#include "support/LogCapture.h"

#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QTest>
#include <gmock/gmock.h>

namespace tarnix {
namespace {

/// As many rows as asked for, each its own number.
class Numbers : public RowList {
    Q_OBJECT

public:
    Q_INVOKABLE void Show(int count)
    {
        ReplaceRows(
            count, [this] { shown = 0; }, [this, count] { shown = count; });
    }

    [[nodiscard]] int rowCount(const QModelIndex&) const override { return shown; }
    [[nodiscard]] QVariant data(const QModelIndex& index, int) const override { return index.row(); }

private:
    int shown = 0;
};

TEST(RowListTest, AViewStillBuildingRowsInTheBackgroundTakesFewerRowsQuietly)
{
    const LogCapture log;
    Numbers numbers;
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{"rows", QVariant::fromValue(&numbers)}});
    // Rows slow to build, and a buffer far beyond the edge, keep the view building some in the background while the
    // rows change every few milliseconds, long and short by turns.
    engine.loadData(R"(
        import QtQuick
        Window {
            id: root
            required property var rows
            width: 300
            height: 300
            visible: true
            ListView {
                objectName: "list"
                anchors.fill: parent
                cacheBuffer: 2000
                model: root.rows
                delegate: Item {
                    width: 300
                    height: 40
                    Repeater {
                        model: 200
                        Rectangle { x: index; width: 1; height: 1 }
                    }
                }
            }
            // Odd, so that the last turn leaves a short list.
            readonly property int rounds: 99
            property int round: 0
            Timer {
                interval: 7
                repeat: true
                running: root.round < root.rounds
                onTriggered: { root.round++; root.rows.Show(root.round % 2 ? root.round % 5 : 200) }
            }
        })");
    ASSERT_EQ(engine.rootObjects().size(), 1);
    const auto* list = engine.rootObjects().front()->findChild<QObject*>("list");
    QObject& root = *engine.rootObjects().front();
    const int rounds = root.property("rounds").toInt();
    ASSERT_TRUE(QTest::qWaitFor([&] { return root.property("round").toInt() == rounds; }, 120'000));
    QTest::qWait(50);
    EXPECT_EQ(list->property("count").toInt(), rounds % 5);
    EXPECT_THAT(log.Lines().filter("DelegateModel"), testing::IsEmpty());
}

TEST(RowListTest, MoreRowsAndFewerAreBothSaidReplacedSoThatViewsGoBackToTheirStart)
{
    Numbers numbers;
    const QSignalSpy replaced(&numbers, &RowList::rowsReplaced);
    numbers.Show(10);
    numbers.Show(3);
    EXPECT_EQ(replaced.count(), 2);
    EXPECT_EQ(numbers.rowCount({}), 3);
}

} // namespace
} // namespace tarnix

#include "RowListTest.moc"
