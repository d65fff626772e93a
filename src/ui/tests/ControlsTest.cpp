/*
 * Plays gestures and keys on the controls of a QML page and reads the outcome from properties of
 * its window. The fixture loads the page anew for each test, so no state carries over.
 */
#include "support/WindowDriver.h"

#include <QQmlApplicationEngine>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

class ControlsTest : public testing::Test, protected WindowDriver {
protected:
    // The engine is a member, so it has loaded the page before this body runs.
    ControlsTest() { Drive(*qobject_cast<QQuickWindow*>(engine.rootObjects().at(0))); }

    QString State(const char* name) { return window->property(name).toString(); }

    QQmlApplicationEngine engine {QUrl("qrc:/tests/Controls.qml")};
};

TEST_F(ControlsTest, ALongPressIsNoTapAndADragIsNeither)
{
    Tap("card");
    LongPress("card");
    Drag("card", {0.5, 0.9}, {0.5, 0.1});
    EXPECT_EQ(State("events"), "short long ");
}

TEST_F(ControlsTest, ASliderStaysWhereItsOwnerAllows)
{
    // The drag goes to the far end, yet level and handle both stop at 6. Setting the level from
    // outside must still move the handle afterwards.
    Drag("slider", {0.25, 0.5}, {1, 0.5});
    EXPECT_EQ(State("level"), "6");
    EXPECT_EQ(Find("slider").property("value").toInt(), 6);
    window->setProperty("level", 1);
    EXPECT_EQ(Find("slider").property("value").toInt(), 1);
}

TEST_F(ControlsTest, ARangeMovesEachHandleAlone)
{
    Drag("range", {0.04, 0.5}, {0.3, 0.5});
    Drag("range", {0.96, 0.5}, {0.7, 0.5});
    EXPECT_EQ(State("low") + '-' + State("high"), "3-7");
}

TEST_F(ControlsTest, ADropDownChoosesOrClosesOnEscape)
{
    Tap("dropDown");
    Tap("options > <b>Two</b>");
    EXPECT_EQ(State("option"), "1");
    Tap("dropDown");
    Press(Qt::Key_Escape);
    WaitUntilGone("options");
}

TEST_F(ControlsTest, ASidePanelOpensFromTheEdgeWhenHalfOfItShows)
{
    // A drag of 300 from x 30 leaves the panel closed. From x 10, one of 140 does too, while one
    // of 190 opens it.
    Drag({30, 400}, {330, 400});
    EXPECT_EQ(State("panelOpen"), "false");
    Drag({10, 400}, {150, 400});
    EXPECT_EQ(State("panelOpen"), "false");
    WaitUntilGone("inPanel");
    Drag({10, 400}, {200, 400});
    EXPECT_EQ(State("panelOpen"), "true");
    Drag("inPanel", {0.9, 0.5}, {0.1, 0.5});
    EXPECT_EQ(State("panelOpen"), "false");
    EXPECT_EQ(State("events"), "");
}

} // namespace
} // namespace tarnix
