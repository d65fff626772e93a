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

TEST(RowListTest, AListTakesFewerRowsWhileItBuildsSomeAndClosesQuietly)
{
    const LogCapture log;
    Numbers numbers;
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{"rows", QVariant::fromValue(&numbers)}});
    // Rows slow to build keep a list that builds them ahead of its edge at it in the background. Qt 6.4 forgets a row
    // that goes while it is being built, and cancels it by its old place when the list closes or is reset, with a
    // warning.
    engine.loadData(R"(
        import QtQuick
        import Tarnix.Ui
        Window {
            id: root
            required property var rows
            width: 300
            height: 100
            visible: true
            Loader {
                objectName: "loader"
                anchors.fill: parent
                active: false
                sourceComponent: ScrollList {
                    model: root.rows
                    delegate: Item {
                        width: 300
                        height: 20
                        Repeater {
                            model: 200
                            Rectangle { x: index; width: 1; height: 1 }
                        }
                    }
                }
            }
        })");
    ASSERT_EQ(engine.rootObjects().size(), 1);
    auto* loader = engine.rootObjects().front()->findChild<QObject*>("loader");
    constexpr int rounds = 20;
    for (int round = 0; round < rounds; ++round) {
        numbers.Show(30);
        loader->setProperty("active", true);
        // At a new moment of the building each time.
        QTest::qWait(round * 3);
        numbers.Show(9);
        QTest::qWait(5);
        loader->setProperty("active", false);
        QTest::qWait(5);
    }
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
