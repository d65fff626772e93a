/*
 * Drives the running app through its game plan and tactics screens and compares what they show
 * with the state behind them. The fixture hands over a squad, waits for motion to end, and judges
 * the stadium in two ways: by reading pixels of a settled picture, and by mapping points between
 * the 3D scene and the view. The tests then navigate by taps, read the simulation through `Plan()`
 * and match it against labels, lines and figures. Order matters throughout: the start step and the
 * camera's movement must be over before positions, names or markings are measured.
 */
#include "game_plan/GamePlanFigures.h"
#include "tools/sample_content/Season.h"
#include "tour/Tour.h"

#include <QImage>
#include <QQuaternion>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

// GoogleTest builds a fresh fixture for each test, so no test sees a squad, a camera or an
// opponent that another one left behind.
class GamePlanTour : public Tour {
protected:
    GamePlanTour()
    {
        // In the tour's language, so that a Japanese name too must break between its words.
        const bool japanese = qEnvironmentVariable("TOUR_LANGUAGE") == "Japanese";
        // Names count from 1 while figures are indexed from 0, so `starterNames[10]` holds the
        // name with number 11.
        for (int i = 1; i <= teamSize; ++i) {
            // The number keeps the names distinct, so a label found over a figure points to one
            // starter.
            starterNames.append(
                (japanese ? QStringLiteral("ハンス＝%1・ミュラー") : QString("Player %1 Oberhausener")).arg(i));
        }
    }

    GameplanManager& Plan() { return scene->gamePlan.Gameplan(); }
    OppositionManager& Opposition() { return scene->gamePlan.Opposition(); }

    /// What the squad screen hands over: a manager and a 4-4-2 of the sample's first players.
    SquadStarters HandOverSquad()
    {
        // Each entry is position, style, x and y, as unpacked in the loop below. x grows from the
        // own goal forwards and y runs across the pitch with 50 in the middle: the keeper stands
        // at (2, 50), the four defenders at x 12 to 14, the midfielders at 27 to 30 and the two
        // forwards at 44.
        const std::array<std::tuple<int, int, double, double>, 11> lineup
            = {{{0, 17, 2, 50}, {1, 10, 12, 38}, {1, 0, 12, 62}, {2, 11, 14, 12}, {3, 12, 14, 88}, {5, 7, 27, 38},
                {5, 8, 27, 62}, {6, 0, 30, 12}, {7, 0, 30, 88}, {12, 1, 44, 40}, {12, 22, 44, 60}}};
        SquadStarters squad {.managerId = 1};
        for (std::size_t i = 0; i < lineup.size(); ++i) {
            const auto [position, style, x, y] = lineup[i];
            // Long names, whole over the figures, that must still keep apart.
            squad.starters[i] = {position, style, starterNames[static_cast<qsizetype>(i)], QPointF(x, y)};
        }
        scene->gamePlan.SetSquad(squad);
        Plan().SetManagerTactics(5, 5, 5);
        // The squad goes back to the caller so that a test can move a starter in it and hand it
        // over again, as the reopening test does with starter 10.
        return squad;
    }
    void WaitForTheStartStep()
    {
        // An id of 0 means that no opponent has been chosen yet. The portrait is waited for too,
        // so that a saved picture does not depend on when it arrives.
        WaitFor("the opponent", [this] { return Opposition().Id() != 0 && Opposition().PortraitSettled(); });
        // Both flags must be down. Waiting for `IsStepping` alone would end too early if it were
        // asked while the plan is still starting and no figure has begun to step.
        WaitFor("the start step", [this] { return !Plan().IsStarting() && !Plan().IsStepping(); });
    }
    QRectF RectOf(const QString& path)
    {
        // Scene coordinates let rectangles of items with different parents be compared, as the
        // checks for overlap with the stadium do.
        const QQuickItem& item = Find(path);
        return item.mapRectToScene(item.boundingRect());
    }
    /// The share of the stadium view's picture in the colour that the view clears to, which shows wherever a surface
    /// is not drawn, as when its material cannot be built.
    double ClearedShare()
    {
        // The picture is taken before the view's rectangle is read, so the window must not change
        // its size in between.
        const QImage picture = Settle();
        const QQuickItem& view = Find("gamePlanView > stadiumView");
        // The colour is read from the view's own environment, so the measure follows when that
        // colour changes.
        const auto clear = view.property("environment").value<QObject*>()->property("clearColor").value<QColor>();
        // `toAlignedRect` rounds outwards and may reach a pixel past the picture. Cutting it with
        // the picture's rectangle keeps `pixelColor` within range.
        const QRect area = view.mapRectToScene(view.boundingRect()).toAlignedRect() & picture.rect();
        qsizetype cleared = 0;
        // `QRect::bottom()` is the last row inside the rectangle, not the one after it, so `<=`
        // visits each row once. The same holds for `right()` below.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor shown = picture.pixelColor(x, y);
                // The comparison adds 1 for a match and 0 otherwise. Each channel may differ by 2,
                // so a clear value of 20 matches 18 to 22.
                cleared += std::abs(shown.red() - clear.red()) <= 2 && std::abs(shown.green() - clear.green()) <= 2
                    && std::abs(shown.blue() - clear.blue()) <= 2;
            }
        }
        // The conversion to double avoids an integer division, which would give 0 for every share
        // below one. 150 cleared pixels of 10000 give 0.015, just under the 0.02 that the callers
        // allow.
        return double(cleared) / double(area.width() * area.height());
    }
    /// The camera switch: the bar's button, or in the column beside the stadium the choice in words.
    QString CameraSwitch(bool toSide)
    {
        // `toSide` matters only for the choice in words, where each view has its own entry. The
        // button has one path for both directions, so the caller must know which view is on before
        // it taps.
        return IsShown("cameraToggle") ? "cameraToggle" : toSide ? "cameraChoice > side" : "cameraChoice > above";
    }
    /// Both elevens stand inside the stadium's view, each figure from feet to head.
    void ExpectWholeTeamsInView()
    {
        QQuickItem& view = Find("gamePlanView > stadiumView");
        // `mapFrom3DScene` answers in the view's own coordinates, so the bounds start at 0, 0
        // rather than at the view's place in the window.
        const QRectF bounds(0, 0, view.width(), view.height());
        const GamePlanSimulation& simulation = *Plan().Simulation();
        for (const Side side : {Side::Own, Side::Opponent}) {
            for (int i = 0; i < teamSize; ++i) {
                const QVector3D at = simulation.field.Team(side)[i].Position();
                // The figure's own height is replaced by 0 for the feet and 3 for the head; only
                // its place on the ground is taken from the simulation.
                for (const float height : {0.0F, 3.0F}) {
                    QVector3D drawn;
                    // The view is known here only as a `QQuickItem`, so its method is called by
                    // name through the meta-object. The names and argument types must match the
                    // view's method exactly, or `drawn` stays zero and the check below fails.
                    QMetaObject::invokeMethod(&view, "mapFrom3DScene", Q_RETURN_ARG(QVector3D, drawn),
                        Q_ARG(QVector3D, QVector3D(at.x(), height, at.z())));
                    // A point behind the camera can map into the rectangle as well, so its depth
                    // must also be positive.
                    EXPECT_TRUE(drawn.z() > 0 && bounds.contains(drawn.toPointF()))
                        << (side == Side::Own ? "own" : "opponent") << " figure " << i << " is out of view";
                }
            }
        }
    }
    /// A property of the stadium's `node`.
    float StadiumFigure(const char* node, const char* name)
    {
        const auto* stadium = Find("gamePlanView").property("item").value<QObject*>();
        // A `name` that the node does not have reads as 0 instead of failing, since an invalid
        // `QVariant` converts to 0.
        return stadium->property(node).value<QObject*>()->property(name).toFloat();
    }
    /// The side view shows both elevens whole and the stadium to its edges.
    void ExpectAFullSideView()
    {
        ExpectWholeTeamsInView();
        ExpectTheStadiumFillsTheView();
    }
    /// Every ray along the stadium view's edges meets the stadium, in front of its fog's end: the ground, or the inner
    /// face of its shell below the shell's top, rather than the night above it.
    void ExpectTheStadiumFillsTheView()
    {
        QQuickItem& view = Find("gamePlanView > stadiumView");
        const float setBack = StadiumFigure("standsNode", "shellSetBack");
        const float shellTop = StadiumFigure("standsNode", "shellHeight");
        // Half the pitch plus the set-back gives the shell's distance from the centre: a length of
        // 100 with a set-back of 30 puts the wall at 80. The vector's x belongs to the scene's x
        // axis, its y to the scene's z axis.
        const QVector2D wall(Plan().PitchLength() / 2 + setBack, Plan().PitchBreadth() / 2 + setBack);
        // The concourse's half-width round the shell.
        constexpr float ground = 300;
        const float fogEnd = Plan().Fog()->FogEndDistance() + Plan().Camera()->SideViewSetBack();
        // Returns whether the ray's nearest hit lies before the fog's end. `towards` must have
        // length 1, as only then are the factors computed below real distances that can be
        // compared with `fogEnd`.
        const auto meets = [&](QVector3D from, QVector3D towards) {
            // A ray that meets nothing keeps this largest value and so fails the comparison at the
            // end.
            float nearest = std::numeric_limits<float>::max();
            // Only a falling ray reaches the ground at height 0. From a height of 40 with a slope
            // of -0.5 it gets there after 80.
            if (towards.y() < 0) {
                const QVector3D at = from + towards * (-from.y() / towards.y());
                if (std::abs(at.x()) <= ground && std::abs(at.z()) <= ground) {
                    nearest = -from.y() / towards.y();
                }
            }
            // Axis 0 is x and axis 2 is z. `axis / 2` turns them into the index 0 or 1 in `wall`,
            // and `2 - axis` names the other of the two.
            for (const int axis : {0, 2}) {
                // The sign picks which of two opposite walls the ray heads for. A ray without
                // movement along this axis meets neither, and skipping it also avoids a division
                // by zero.
                const float out = towards[axis] > 0 ? 1.0F : -1.0F;
                // Only a ray on its way out meets a wall's inner face.
                if (towards[axis] == 0 || out * from[axis] > wall[axis / 2]) {
                    continue;
                }
                // With a wall at 80, a ray from x = 90 heading straight towards negative x passes
                // the check above and meets the far wall at -80, after (-80 - 90) / -1 = 170.
                // Heading the other way from 90 it is skipped, as it is already outside.
                const float distance = (out * wall[axis / 2] - from[axis]) / towards[axis];
                const QVector3D at = from + towards * distance;
                const int other = 2 - axis;
                // The plane of a wall is endless, so the hit counts only between the ground and
                // the shell's top and between the two neighbouring walls.
                if (at.y() >= 0 && at.y() <= shellTop && std::abs(at[other]) <= wall[other / 2]) {
                    nearest = std::min(nearest, distance);
                }
            }
            return nearest < fogEnd;
        };
        // The last pixel's coordinate is one less than the size, which keeps the points on the
        // right and bottom edges inside the view.
        const double width = view.width() - 1;
        const double height = view.height() - 1;
        // Nine steps on four edges give 36 rays, with the corners visited from both of their
        // edges. Step 2, for instance, lies a quarter of the way along each edge.
        for (int step = 0; step <= 8; ++step) {
            const double part = step / 8.0;
            for (const QPointF edge : {QPointF(part * width, 0), QPointF(part * width, height),
                     QPointF(0, part * height), QPointF(width, part * height)}) {
                QVector3D near;
                QVector3D far;
                // The third coordinate is a depth. Two depths under the same pixel give two points
                // on one line of sight, and their difference gives the ray's direction.
                QMetaObject::invokeMethod(&view, "mapTo3DScene", Q_RETURN_ARG(QVector3D, near),
                    Q_ARG(QVector3D, QVector3D(float(edge.x()), float(edge.y()), 0)));
                QMetaObject::invokeMethod(&view, "mapTo3DScene", Q_RETURN_ARG(QVector3D, far),
                    Q_ARG(QVector3D, QVector3D(float(edge.x()), float(edge.y()), 100)));
                EXPECT_TRUE(meets(near, (far - near).normalized()))
                    << "the view shows no stadium at " << edge.x() << ", " << edge.y();
            }
        }
    }
    /// Checks that the stadium view draws every marking of the pitch whole, as far as it shows it: the halfway line,
    /// the centre circle, the frame and both penalty areas. Each is sampled every 2 pixels along where the view maps
    /// it; a sample shows the line where a pixel beside it has the markings' light grey, faded by the fog at most to
    /// half. Samples that a figure, a name, a goal or an offside line covers do not count.
    void ExpectWholeMarkings(const char* seen)
    {
        // Adds the camera's description to each failure below, as the same markings are checked
        // from both views.
        SCOPED_TRACE(seen);
        // The picture is taken first and the points are mapped afterwards, so the camera and the
        // figures must already be at rest. Otherwise samples would look for lines where the
        // picture does not have them.
        const QImage picture = Settle();
        QQuickItem& view = Find("gamePlanView > stadiumView");
        // The margin of 2 pixels leaves room for `light`, which also reads the neighbours of each
        // pixel.
        const QRectF bounds = view.mapRectToScene(view.boundingRect()).adjusted(2, 2, -2, -2);
        // Gives a scene point's place in the window and whether it lies in front of the camera.
        // The callers that only build rectangles or lengths use just the first part.
        const auto drawn = [&view](QVector3D point) {
            QVector3D at;
            QMetaObject::invokeMethod(&view, "mapFrom3DScene", Q_RETURN_ARG(QVector3D, at), Q_ARG(QVector3D, point));
            return std::pair(view.mapToScene(at.toPointF()), at.z() > 0);
        };
        // These rectangles are in window coordinates like the samples. They are grown by 2 pixels,
        // since soft edges and the neighbours that `light` reads reach beyond an item's own
        // bounds.
        QList<QRectF> covered;
        for (const QString& path : goals) {
            for (const QQuickItem* item : FindAll(path)) {
                covered.append(item->mapRectToScene(item->boundingRect()).adjusted(-2, -2, 2, 2));
            }
        }
        for (const QQuickItem* label : FindAll("gamePlanView > figureName")) {
            covered.append(label->mapRectToScene(label->boundingRect()).adjusted(-2, -2, 2, 2));
        }
        const GamePlanSimulation& simulation = *Plan().Simulation();
        for (const Side side : {Side::Own, Side::Opponent}) {
            for (int i = 0; i < teamSize; ++i) {
                const QVector3D at = simulation.field.Team(side)[i].Position();
                // The figure from its feet to its head, with its arms and its dot round it.
                QRectF figure;
                // Maps the eight corners of a box round the figure, 4 wide, 4 deep and 3 high.
                // Their common rectangle covers the figure from either camera.
                for (const float height : {0.0F, 3.0F}) {
                    for (const QVector3D off :
                        {QVector3D(-2, 0, -2), QVector3D(2, 0, 2), QVector3D(-2, 0, 2), QVector3D(2, 0, -2)}) {
                        const QPointF point = drawn(QVector3D(at.x(), height, at.z()) + off).first;
                        // `united` ignores a null rectangle, so a point without a size would be
                        // lost. The size of 1 by 1 makes each corner count, while the empty
                        // `figure` at the start adds nothing.
                        figure = figure.united(QRectF(point, QSizeF(1, 1)));
                    }
                }
                covered.append(figure);
            }
        }
        const float offside[] {Plan().OffsideLineX(), Plan().OpponentOffsideLineX()};
        // Looks at the 3 by 3 pixels round the given one, so the caller must keep a pixel's
        // distance from the picture's edge.
        const auto light = [&picture](QPoint pixel) {
            for (int y = pixel.y() - 1; y <= pixel.y() + 1; ++y) {
                for (int x = pixel.x() - 1; x <= pixel.x() + 1; ++x) {
                    const QColor shown = picture.pixelColor(x, y);
                    const int low = std::min({shown.red(), shown.green(), shown.blue()});
                    const int high = std::max({shown.red(), shown.green(), shown.blue()});
                    // The darkest channel shows the brightness and the spread shows how grey it
                    // is. (150, 160, 155) passes with 150 and a spread of 10; a grass green such
                    // as (60, 130, 50) fails on both.
                    if (low >= 110 && high - low <= 40) {
                        return true;
                    }
                }
            }
            return false;
        };
        // The pitch is centred on the scene's origin, so its lines lie at plus and minus half its
        // measures. With a half-length of 52.5, the front of a penalty area is at 36.
        const float length = Plan().PitchLength() / 2;
        const float breadth = Plan().PitchBreadth() / 2;
        // A pitch's own measures: its penalty areas 16.5 m deep and 40.3 m wide, its centre circle 9.15 m round.
        const float box = length - 16.5F;
        constexpr float boxSide = 40.3F / 2;
        constexpr float circle = 9.15F;
        // The ends are captured by value, because the returned function is kept in `lines` long
        // after the arguments are gone.
        const auto along = [](QVector3D from, QVector3D to) {
            return std::function([from, to](float part) { return from + (to - from) * part; });
        };
        // Each marking is a function from a part of 0 to 1 to a point on the ground, so straight
        // lines and the circle go through the same sampling. Positive z is the side called near.
        const std::vector<std::pair<std::string, std::function<QVector3D(float)>>> lines {
            {"the halfway line", along({0, 0, -breadth}, {0, 0, breadth})},
            {"the centre circle",
                [](float part) {
                    // A part of 1 is a full turn and ends where 0 began, which closes the circle.
                    const float angle = part * 2 * std::numbers::pi_v<float>;
                    return QVector3D(circle * std::cos(angle), 0, circle * std::sin(angle));
                }},
            {"the near touchline", along({-length, 0, breadth}, {length, 0, breadth})},
            {"the far touchline", along({-length, 0, -breadth}, {length, 0, -breadth})},
            {"the own goal line", along({-length, 0, -breadth}, {-length, 0, breadth})},
            {"the opponent's goal line", along({length, 0, -breadth}, {length, 0, breadth})},
            {"the own penalty area's front", along({-box, 0, -boxSide}, {-box, 0, boxSide})},
            {"the own penalty area's near side", along({-length, 0, boxSide}, {-box, 0, boxSide})},
            {"the own penalty area's far side", along({-length, 0, -boxSide}, {-box, 0, -boxSide})},
            {"the opponent's penalty area's front", along({box, 0, -boxSide}, {box, 0, boxSide})},
            {"the opponent's penalty area's near side", along({length, 0, boxSide}, {box, 0, boxSide})},
            {"the opponent's penalty area's far side", along({length, 0, -boxSide}, {box, 0, -boxSide})},
        };
        for (const auto& [name, point] : lines) {
            // The lines' top faces, 3 cm up.
            const auto at = [&point](float part) { return point(part) + QVector3D(0, 0.03F, 0); };
            double drawnLength = 0;
            // The length on the screen is added up from 16 short chords. The distance between the
            // two ends would be 0 for the circle.
            for (int step = 1; step <= 16; ++step) {
                drawnLength
                    += QLineF(drawn(at(float(step - 1) / 16)).first, drawn(at(float(step) / 16)).first).length();
            }
            // 600 pixels on the screen give 300 samples. The minimum of 2 keeps a marking seen
            // almost end on from dividing by zero below.
            const int samples = std::max(2, int(drawnLength / 2));
            int counted = 0;
            int shown = 0;
            std::vector<QPoint> missed;
            for (int sample = 0; sample <= samples; ++sample) {
                const QVector3D on = at(float(sample) / float(samples));
                const auto [pixel, ahead] = drawn(on);
                // An offside line lies across the pitch, so a sample within half a unit of its x
                // may show that line instead of the marking.
                const bool hidden
                    = std::ranges::any_of(covered, [&](const QRectF& rect) { return rect.contains(pixel); })
                    || std::ranges::any_of(offside, [&](float x) { return std::abs(on.x() - x) < 0.5F; });
                if (!ahead || !bounds.contains(pixel) || hidden) {
                    continue;
                }
                // Only samples that could be seen are counted, so the share below speaks of the
                // visible part and not of the whole marking.
                ++counted;
                if (light(pixel.toPoint())) {
                    ++shown;
                } else {
                    missed.push_back(pixel.toPoint());
                }
            }
            // Fewer than 10 visible samples say too little about a line, so the marking is passed
            // over. This also keeps `counted` from being 0 in the division.
            if (counted < 10) {
                continue;
            }
            // Of 200 counted samples, 6 may miss the line and a seventh fails. The message is
            // built only on failure, when at least one sample has missed, so `missed.front()`
            // exists.
            EXPECT_GE(double(shown) / counted, 0.97)
                << name << " is broken: " << counted - shown << " of " << counted << " samples miss it, as at "
                << missed.front().x() << ", " << missed.front().y();
        }
    }
    /// The side's deepest counted figure, in its frame.
    int Deepest(Side side)
    {
        const GamePlanSimulation& simulation = *Plan().Simulation();
        // Starts at the far end of the side's frame, so the first counted figure that stands
        // nearer to his goal replaces it. If nobody counted, 100 is the result.
        int deepest = 100;
        for (int i = 0; i < teamSize; ++i) {
            if (Counted(side, i)) {
                const QVector3D at = simulation.field.Team(side)[i].Position();
                // Each side is measured from its own goal, so the smallest x is the deepest figure
                // for both.
                const QVector2D coordinates = side == Side::Own ? simulation.field.Pitch().GetCoordinates(at)
                                                                : simulation.field.Pitch().GetOpponentCoordinates(at);
                // The cast drops the fraction, so 12.9 counts as 12; the result is compared with
                // the simulation's lines as a whole number.
                deepest = std::min(deepest, static_cast<int>(coordinates.x()));
            }
        }
        return deepest;
    }

    /// What no name over a figure may cover besides the figures.
    const QStringList goals {"gamePlanView > ownGoal", "gamePlanView > opponentGoal"};
    /// The names that `HandOverSquad` gives the starters.
    QStringList starterNames;
};

// No squad is handed over here, so the view has to draw the stadium and an opponent while it asks
// for one.
TEST_F(GamePlanTour, TheMenuEntryShowsTheStadiumAndAnOpponentAndAsksForASquad)
{
    Launch();
    OpenFromMenu("gamePlan");
    EXPECT_TRUE(Plan().IsShown());
    Find("gamePlanView");
    WaitForTheStartStep();
    Find("buildSquadMessage");
    // The label holds the name in its first line and the formation in its last, which the screen
    // shows as two separate texts.
    const QStringList label = Opposition().Label().split('\n');
    EXPECT_EQ(Text("opposition > opponentName"), label.front());
    EXPECT_EQ(Text("opposition > opponentFormation"), label.back());
    EXPECT_FALSE(Opposition().Portrait().isEmpty());
    Save("gameplan-no-squad");
    EXPECT_LT(ClearedShare(), 0.02) << "the stadium from above is not drawn whole";

    // Once the stadium has drawn from above, the side view still shows the stand and the shell that it looks at,
    // which fill the view's top.
    Tap(CameraSwitch(true));
    WaitFor("the side view", [this] { return !Plan().Camera()->IsMoving(); });
    // A Qt Quick 3D camera looks along negative z, so turning that vector by the camera's angles
    // gives its line of sight. Dropping the height leaves the direction over the ground.
    QVector3D ahead = QQuaternion::fromEulerAngles(Plan().Camera()->EulerRotation()).rotatedVector({0, 0, -1});
    ahead.setY(0);
    for (const QString name : {"stand", "shell"}) {
        const QObject* faced = nullptr;
        float facing = 0;
        // Several parts share each name. The one whose direction from the centre agrees best with
        // the line of sight, that is with the largest dot product, is the one the camera faces.
        for (const QObject* part : Find("gamePlanView").findChildren<QObject*>(name)) {
            const float along
                = QVector3D::dotProduct(part->property("position").value<QVector3D>().normalized(), ahead);
            // The first part is taken whatever its value, so a negative product cannot leave
            // `faced` empty.
            if (!faced || along > facing) {
                faced = part;
                facing = along;
            }
        }
        // An `ASSERT` leaves the test here, which keeps the next line from using a null pointer.
        ASSERT_TRUE(faced) << name.toStdString();
        EXPECT_TRUE(faced->property("visible").toBool()) << "the " << name.toStdString() << " ahead is hidden";
    }
    Save("gameplan-no-squad-side");
    EXPECT_LT(ClearedShare(), 0.02) << "the stadium from the side is not drawn whole";
    Tap(CameraSwitch(false));
    WaitFor("the view from above", [this] { return !Plan().Camera()->IsMoving(); });

    // The back key into the game plan shows its view again.
    Tap("opposition");
    const Manager opponent = scene->managers.Query().Find(Opposition().Id(), ManagerSource::Main).value();
    EXPECT_EQ(Text("managerScreen > title"), ShownName(opponent));
    Back();
    EXPECT_TRUE(Plan().IsShown());
    Find("gamePlanView");
    // Opening another screen from the menu must also tell the manager that its view is no longer
    // shown.
    OpenFromMenu("managers");
    EXPECT_FALSE(Plan().IsShown());
}

// Walks one squad through neutral, defence and attack, and then turns the camera back and forth.
// The order counts, as each shape starts from where the one before left the figures.
TEST_F(GamePlanTour, BothSidesTakeOppositeShapesAndTheLinesFollowTheirDeepestOutfielders)
{
    Launch();
    HandOverSquad();
    OpenFromMenu("gamePlan");
    // The first tap on the first visit, before the stadium has drawn anything, switches the camera too.
    TapBeforeAFrame(CameraSwitch(true), 1);
    // The choice holds at once, while the camera is still on its way. It is asked again after the
    // arrival, to show that nothing in the plan's opening takes it back.
    EXPECT_TRUE(Plan().Camera()->SideViewCamSelected());
    WaitFor("the side view", [this] { return !Plan().Camera()->IsMoving(); });
    EXPECT_TRUE(Plan().Camera()->SideViewCamSelected());
    WaitForTheStartStep();
    Save("gameplan-side-neutral");
    ExpectAFullSideView();
    ExpectWholeMarkings("from the side");
    Tap(CameraSwitch(false));
    WaitFor("the view from above", [this] { return !Plan().Camera()->IsMoving(); });
    EXPECT_TRUE(Plan().Camera()->TopDownCamSelected());
    WaitForTheStartStep();
    EXPECT_FALSE(IsShown("buildSquadMessage"));
    // Index 1 is the second starter. His label must carry both the name that was handed over and
    // his position in bold.
    EXPECT_THAT(Plan().Figures()->data(Plan().Figures()->index(1), GamePlanFigures::Label).toString().toStdString(),
        testing::AllOf(testing::HasSubstr(starterNames[1].toStdString()), testing::HasSubstr("<b>CB</b>")));
    Save("gameplan-neutral");
    ExpectFigureNamesPlaced("gamePlanView", starterNames, goals);
    ExpectWholeMarkings("from above");
    // The opponent and the shapes keep off the stadium, upright and on its side.
    for (int turn = 0; turn < 2; ++turn) {
        ExpectInWindow("opposition");
        ExpectInWindow("shape");
        EXPECT_FALSE(RectOf("opposition").intersects(RectOf("gamePlanView")));
        EXPECT_FALSE(RectOf("shape").intersects(RectOf("gamePlanView")));
        // Each turn swaps width and height, so the second one brings the window back to the size
        // that the rest of the test uses.
        Resize(window->size().transposed());
    }

    Tap("shape > defend");
    WatchFigureNames("the defence", "gamePlanView", [this] { return !Plan().IsStepping(); });
    // The names at rest, placed anew after the last frame in motion.
    Settle();
    ExpectFigureNamesPlaced("gamePlanView", starterNames);
    const GamePlanSimulation& simulation = *Plan().Simulation();
    // The figures' trees hold 2 in attack and 1 in defence. As the own side defends here, the
    // opponent must have taken 2.
    EXPECT_EQ(simulation.field.Team(Side::Opponent)[0].tree->Variables().Get<int>("modeInt"), 2);
    EXPECT_EQ(simulation.lines.offsideLine, Deepest(Side::Own));
    EXPECT_EQ(simulation.lines.opponentOffsideLine, Deepest(Side::Opponent));
    // Turns the whole-number line back into a place in the scene. Only x is compared, so the 50
    // across the pitch has no effect on the result.
    EXPECT_NEAR(Plan().OffsideLineX(), simulation.field.Pitch().SetCoordinates(Deepest(Side::Own), 50).x(), 0.01);
    Save("gameplan-defend");

    Tap("shape > attack");
    WatchFigureNames("the attack", "gamePlanView", [this] { return !Plan().IsStepping(); });
    Settle();
    ExpectFigureNamesPlaced("gamePlanView", starterNames);
    EXPECT_EQ(simulation.field.Team(Side::Opponent)[0].tree->Variables().Get<int>("modeInt"), 1);
    EXPECT_NEAR(Plan().OpponentOffsideLineX(),
        simulation.field.Pitch().SetOpponentCoordinates(Deepest(Side::Opponent), 50).x(), 0.01);

    // One tap switches the camera, and so do taps that come again before the screen has shown it.
    for (const int taps : {1, 3}) {
        // A copy of the place from above, taken in each round before the tap, so that the distance
        // travelled can be measured afterwards.
        const QVector3D above = Plan().Camera()->Position();
        TapBeforeAFrame(CameraSwitch(true), taps);
        WatchFigureNames(
            "the camera's turn to the side", "gamePlanView", [this] { return !Plan().Camera()->IsMoving(); });
        EXPECT_TRUE(Plan().Camera()->SideViewCamSelected()) << taps << " taps";
        EXPECT_GT((Plan().Camera()->Position() - above).length(), 10) << taps << " taps";
        // Touch moves the camera only from above, so the controls must be off at the side and on
        // again after the return.
        EXPECT_FALSE(Plan().Camera()->TouchControls());
        if (taps == 1) {
            Save("gameplan-side");
            ExpectFigureNamesPlaced("gamePlanView", starterNames, goals);
            ExpectAFullSideView();
        }
        // The return to the view from above is part of the round, as the next one takes its
        // starting place from there.
        Tap(CameraSwitch(false));
        WaitFor("the view from above", [this] { return !Plan().Camera()->IsMoving(); });
        EXPECT_TRUE(Plan().Camera()->TopDownCamSelected());
        EXPECT_TRUE(Plan().Camera()->TouchControls());
    }

    Tap("hud");
    EXPECT_FALSE(IsShown("offsideLine"));
    // The second tap brings back what the first one hid.
    Tap("hud");
}

TEST_F(GamePlanTour, TheManagerMenuChangesTheOpponentAtOnce)
{
    Launch();
    OpenFromMenu("gamePlan");
    WaitForTheStartStep();
    const int first = Opposition().Id();

    OpenFromMenu("managers");
    Tap("managerSearch > search");
    // The random pick may have drawn him already, and another manager may bear his name.
    const QString row = scene->managers.Results().Managers().at(3).Id == first ? "managerRow#4" : "managerRow#3";
    const QString name = Text(row + " > name");
    LongPress(row);
    Tap("contextMenu > Game Plan opposition manager");
    WaitUntilGone("contextMenu");
    // Checked before the game plan is opened again, as the new opponent must be set by the menu
    // itself. Ids are compared because they tell apart two managers of the same name.
    EXPECT_NE(Opposition().Id(), first);
    EXPECT_EQ(Opposition().Label().split('\n').front(), name);

    OpenFromMenu("gamePlan");
    WaitForTheStartStep();
    // Reopening the plan must keep the chosen opponent and not draw another one.
    EXPECT_EQ(Text("opposition > opponentName"), name);
}

// Builds a squad of one manager and one player by taps, then compares the tactics figures with the
// squad's slots. Slot 10 and figure 10 stand for the same starter throughout.
TEST_F(GamePlanTour, TheSquadScreensTacticsButtonTurnsTheStartersIntoFiguresThatStepIntoTheirSpots)
{
    Launch();
    OpenFromMenu("managers");
    Tap("managerSearch > search");
    LongPress("managerRow#0");
    Tap("contextMenu > Add To Squad");
    WaitUntilGone("contextMenu");
    scene->shell.Controller().OpenPlayer({landmarks::striker});
    Tap("addToSquad");
    Tap("pitchSlot10");
    const SquadBuilder& squad = scene->squad.Builder();
    const SquadSlot& striker = squad.AllSlots()[10];

    Tap("tacticsButton");
    Find("tacticsView");
    TacticsManager& tactics = scene->gamePlan.Tactics();
    EXPECT_TRUE(tactics.TacticsMode());
    EXPECT_FALSE(IsShown("pitch"));
    // The bench gives its room to the tactics view and the opponent, upright and on its side.
    EXPECT_FALSE(IsShown("bench"));
    EXPECT_EQ(tactics.Figures()->At(10).label, squad.Describe(10).figureLabel);
    EXPECT_THAT(tactics.Figures()->At(10).label.toStdString(),
        testing::HasSubstr(QString("<b>%1</b>").arg(striker.shownOverall).toStdString()));
    EXPECT_FALSE(tactics.OppositionShown());
    EXPECT_EQ(Text("opposition > opponentName"), Tr("OppositionButton", "Choose an opponent"));
    EXPECT_EQ(Text("opposition > opponentFormation"), Tr("OppositionButton", "Hold a manager to choose him"));
    // Copies of the neutral places, against which attack and defence are measured later.
    const QVector3D keeper = tactics.Figures()->At(0).at;
    const QVector3D forward = tactics.Figures()->At(10).at;
    Save("tactics-neutral");
    ExpectFigureNamesPlaced("tacticsView", {striker.occupant->shownName},
        {"tacticsView > ownGoal", "tacticsView > opponentGoal", "tacticsView > ballArea"});
    Resize(window->size().transposed());
    EXPECT_FALSE(IsShown("bench"));
    EXPECT_TRUE(IsShown("opposition"));
    ExpectInWindow("tacticsShape");
    ExpectInWindow("tacticsView");
    Resize(window->size().transposed());

    // The mentality is set before the shape, since a shape takes up the mentality that holds when
    // it is tapped.
    Tap("mentality > 5");
    Tap("tacticsShape > attack");
    WatchFigureNames("the attack", "tacticsView", [&] { return !tactics.IsMoving(); });
    // The keeper stays in place in every shape, so his position must be exactly equal and not just
    // close.
    EXPECT_EQ(tactics.Figures()->At(0).at, keeper);
    // In this view a larger y is further forward, so the forward's y must rise in attack and fall
    // below neutral in defence.
    EXPECT_GT(tactics.Figures()->At(10).at.y(), forward.y());
    const QVector3D attacking = tactics.Figures()->At(3).at;
    Tap("mentality > 1");
    EXPECT_EQ(tactics.Figures()->At(3).at, attacking) << "a mentality waits for the next attack";
    Save("tactics-attack");
    Tap("tacticsShape > defend");
    WatchFigureNames("the defence", "tacticsView", [&] { return !tactics.IsMoving(); });
    EXPECT_EQ(tactics.Figures()->At(0).at, keeper);
    EXPECT_LT(tactics.Figures()->At(10).at.y(), forward.y());

    const QQuickItem& view = Find("tacticsView");
    const QPoint centre = view.mapToScene({view.width() / 2, view.height() / 2}).toPoint();
    Drag(centre, centre - QPoint(0, 600));
    // The long drag must end at exactly 100, the end of the tilt's range. A short drag back must
    // then leave the tilt between 0 and 100.
    EXPECT_EQ(tactics.PitchRotation().x(), 100);
    Drag(centre, centre + QPoint(0, 50));
    EXPECT_GT(tactics.PitchRotation().x(), 0);
    EXPECT_LT(tactics.PitchRotation().x(), 100);
    Save("tactics-tilted");

    // The game plan brings an opponent, whom the tactics view shows too.
    Tap("squadMenu");
    Tap("contextMenu > GAME PLAN");
    WaitForTheStartStep();
    const QString opponent = Opposition().Label().split('\n').front();
    Back();
    Find("squadScreen");
    // The way through the game plan and back must leave the tactics mode on, now with the opponent
    // in view.
    EXPECT_TRUE(tactics.TacticsMode());
    EXPECT_TRUE(tactics.OppositionShown());
    EXPECT_EQ(Text("opposition > opponentName"), opponent);
    Save("tactics-opponent");
    // No name covers an opponent's figure either.
    ExpectFigureNamesPlaced("tacticsView", {striker.occupant->shownName},
        {"tacticsView > ownGoal", "tacticsView > opponentGoal", "tacticsView > ballArea"});

    Tap("tacticsButton");
    EXPECT_FALSE(tactics.TacticsMode());
    // Leaving the mode also resets the tilt from the drags above, so the pitch lies flat the next
    // time.
    EXPECT_EQ(tactics.PitchRotation(), QVector3D());
    EXPECT_TRUE(IsShown("pitch"));
    EXPECT_FALSE(IsShown("tacticsView"));
    EXPECT_FALSE(IsShown("opposition"));
    Save("tactics-off");
}

// Both taps come without a wait between them, so the shape must outlast the camera's turn as well
// as the plan's own start step.
TEST_F(GamePlanTour, AShapeTappedRightAfterTheCameraAsThePlanOpensHolds)
{
    Launch();
    HandOverSquad();
    OpenFromMenu("gamePlan");
    // As a new user does: the camera first, then a shape, before the squad is read in.
    Tap(CameraSwitch(true));
    Tap("shape > attack");
    WaitForTheStartStep();
    EXPECT_EQ(Plan().Mode(), static_cast<int>(GamePlanMode::Attack));
    const GamePlanSimulation& simulation = *Plan().Simulation();
    // The own side's 2 and the opponent's 1 show that the tap reached the figures of both teams
    // and not only the plan's mode.
    EXPECT_EQ(simulation.field.Team(Side::Own)[10].tree->Variables().Get<int>("modeInt"), 2);
    EXPECT_EQ(simulation.field.Team(Side::Opponent)[0].tree->Variables().Get<int>("modeInt"), 1);
    Save("gameplan-side-attack");
}

TEST_F(GamePlanTour, AReopenedPlanSendsEveryFigureFromWhereHeStoodToTheSquadsNeutralSpotsOfNow)
{
    Launch();
    SquadStarters squad = HandOverSquad();
    OpenFromMenu("gamePlan");
    WaitForTheStartStep();
    Tap("shape > attack");
    WaitFor("the shapes", [this] { return !Plan().IsStepping(); });
    const GamePlanSimulation& simulation = *Plan().Simulation();
    // Reads the place anew on each call, so the same function serves before and after the plan is
    // reopened.
    const auto own = [&](int i) { return simulation.field.Team(Side::Own)[i].Position(); };
    const QVector3D attacking = own(10);

    // While the plan is away, a forward is dragged deeper on the squad screen.
    OpenFromMenu("managers");
    // The forward goes from x = 44 to 36, nearer to his own goal. A plan that kept the old squad
    // would leave him 8 too far forward.
    squad.starters[10].location = QPointF(36, 60);
    scene->gamePlan.SetSquad(squad);
    EXPECT_EQ(own(10), attacking) << "nobody moves while the plan is away";
    OpenFromMenu("gamePlan");
    WaitForTheStartStep();
    // The plan was left in attack, but a reopened one starts from neutral.
    EXPECT_EQ(Plan().Mode(), static_cast<int>(GamePlanMode::Neutral));
    for (int i = 0; i < teamSize; ++i) {
        const QPointF spot = squad.starters[i].location;
        // The squad's y runs across the pitch the other way from the simulation's, hence the 100
        // minus y: a starter at 12 belongs at 88.
        const QVector3D neutral = simulation.field.Pitch().SetCoordinates(int(spot.x()), 100 - int(spot.y()));
        // The figures walk to their spots, so half a unit of distance is allowed instead of exact
        // equality.
        EXPECT_LT((own(i) - neutral).length(), 0.5) << "figure " << i;
    }
    Save("gameplan-reopened");
}

TEST_F(GamePlanTour, ASwipeThatPullsTheMenuOutLeavesTheCameraWhereItWas)
{
    Launch();
    HandOverSquad();
    OpenFromMenu("gamePlan");
    WaitForTheStartStep();
    // The place is copied before the swipe and must afterwards be exactly the same, as even a
    // slight pan would mean that the view had taken part of the gesture.
    const QVector3D above = Plan().Camera()->Position();
    OpenMenu();
    EXPECT_EQ(Plan().Camera()->Position(), above) << "the swipe from the screen's edge panned the view below the menu";
}

} // namespace
} // namespace tarnix
