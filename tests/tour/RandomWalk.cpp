#include "tools/sample_content/Season.h"
#include "tour/Tour.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QRandomGenerator>
#include <QTest>

#include <iostream>
#include <mutex>

namespace tarnix {
namespace {

/// Stands in for the browser.
class NoBrowser : public QObject {
    Q_OBJECT

public:
    NoBrowser()
    {
        QDesktopServices::setUrlHandler("https", this, "Open");
        // The sample server's player site is reached over plain http.
        QDesktopServices::setUrlHandler("http", this, "Open");
    }
    ~NoBrowser() override
    {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    }

    Q_INVOKABLE void Open(const QUrl&) { }
};

int Option(const char* name, int usual)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

/// Spoils some of the server's answers once it is switched on: an error status, a missing file or a transfer cut
/// halfway. Each is chosen by the seed, the path and how often that path was asked for, so that a walk meets the same
/// failures however its requests interleave on the server's threads.
class FailingServer {
public:
    explicit FailingServer(quint32 seed)
        : seed(seed)
    {
    }

    void SwitchOn() { on = true; }

    LoopbackServer::Answer Spoil(const QString& path, LoopbackServer::Answer answer)
    {
        if (!on) {
            return answer;
        }
        int asked = 0;
        {
            const std::scoped_lock lock(mutex);
            asked = timesAsked[path]++;
        }
        constexpr std::size_t errorPercent = 7;
        constexpr std::size_t missingPercent = 4;
        constexpr std::size_t cutPercent = 7;
        const std::size_t roll = qHashMulti(seed, path, asked) % 100;
        if (roll < errorPercent) {
            return {.status = 500};
        }
        if (roll < errorPercent + missingPercent) {
            return {.status = 404};
        }
        if (roll < errorPercent + missingPercent + cutPercent) {
            answer.transfer = LoopbackServer::Answer::Transfer::Cut;
        }
        return answer;
    }

private:
    const std::size_t seed;
    std::atomic_bool on = false;
    std::mutex mutex;
    QHash<QString, int> timesAsked;
};

/// The usual seed and two more, each a test of its own; WALK_SEED walks that one alone.
std::vector<quint32> WalkSeeds()
{
    if (qEnvironmentVariableIsSet("WALK_SEED")) {
        return {static_cast<quint32>(qEnvironmentVariableIntValue("WALK_SEED"))};
    }
    return {1, 202, 505};
}

/// Uses the application at random, in stretches that each begin at a door: a way that a person takes from the home
/// screen to some screen, so that every screen is reached within a bounded walk. WALK_SEED chooses another walk,
/// WALK_STEPS its length and WALK_SECONDS the time after which it ends early.
class RandomWalk : public Tour, public testing::WithParamInterface<quint32> {
protected:
    struct Door {
        QString name;
        std::function<void()> open;
    };

    RandomWalk()
    {
        options.endpoints.insert("football", server.Address());
        options.endpoints.insert("fixtures", server.Address());
        serve = [this](const QString& path, LoopbackServer::Answer answer) {
            return failing.Spoil(path, std::move(answer));
        };
    }

    template<class List>
    auto OneOf(const List& list)
    {
        return list[random.bounded(static_cast<int>(list.size()))];
    }

    QPoint Anywhere() { return {random.bounded(window->width()), random.bounded(window->height())}; }

    static bool TakesInput(const QQuickItem& item)
    {
        if (item.activeFocusOnTab() || item.acceptedMouseButtons() != Qt::NoButton) {
            return true;
        }
        // Tap and drag handlers are no items; they sit among the item's children.
        return std::ranges::any_of(
            item.children(), [](const QObject* child) { return child->inherits("QQuickPointerHandler"); });
    }

    /// Something on screen that takes presses or drags, or nothing for a point anywhere.
    QQuickItem* AControl()
    {
        QList<QQuickItem*> controls {nullptr};
        const QRect screen({}, window->size());
        for (QList<QQuickItem*> open {window->contentItem()}; !open.isEmpty();) {
            QQuickItem* item = open.takeLast();
            if (item->isVisible() && item->isEnabled() && item->opacity() > 0) {
                open += item->childItems();
                if (item != window->contentItem() && TakesInput(*item) && screen.contains(Middle(*item))) {
                    controls.append(item);
                }
            }
        }
        return OneOf(controls);
    }

    QPoint Middle(const QQuickItem& item) const { return item.mapToScene(item.boundingRect().center()).toPoint(); }

    static QString Describe(const QQuickItem* item)
    {
        if (!item) {
            return "nothing";
        }
        QString text = item->objectName();
        if (text.isEmpty()) {
            text = item->property("text").toString();
        }
        return QString(item->metaObject()->className()) + " '" + text + "'";
    }

    /// Chooses a place to press: on a control, or anywhere.
    QPoint APlace(QString& what)
    {
        const QQuickItem* control = AControl();
        what = Describe(control);
        return control ? Middle(*control) : Anywhere();
    }

    void Step()
    {
        QString what;
        const int dice = random.bounded(100);
        if (dice < 58) {
            const QPoint at = APlace(what);
            Did(QString("tap at %1,%2 on %3").arg(at.x()).arg(at.y()).arg(what));
            QTest::mouseClick(window, Qt::LeftButton, {}, at);
        } else if (dice < 64) {
            // The same as a long press, without its wait.
            const QPoint at = APlace(what);
            Did(QString("right click at %1,%2 on %3").arg(at.x()).arg(at.y()).arg(what));
            QTest::mouseClick(window, Qt::RightButton, {}, at);
        } else if (dice < 68) {
            Did("swipe from the left edge");
            Drag(QPoint(2, window->height() / 2), Anywhere());
        } else if (dice < 80) {
            // Sliders, tokens on a pitch, a globe: most drags are short and start on what they move.
            const QPoint from = APlace(what);
            const int reach = std::max(window->width(), window->height()) / (dice < 76 ? 6 : 2);
            const QPoint by(random.bounded(-reach, reach + 1), random.bounded(-reach, reach + 1));
            const QPoint to(std::clamp(from.x() + by.x(), 0, window->width() - 1),
                std::clamp(from.y() + by.y(), 0, window->height() - 1));
            Did(QString("drag from %1,%2 on %3 by %4,%5")
                    .arg(from.x())
                    .arg(from.y())
                    .arg(what)
                    .arg(to.x() - from.x())
                    .arg(to.y() - from.y()));
            Drag(from, to);
        } else if (dice < 82) {
            const QPoint at = APlace(what);
            const int notches = random.bounded(-3, 4);
            Did(QString("wheel by %1 at %2,%3 on %4").arg(notches).arg(at.x()).arg(at.y()).arg(what));
            constexpr int notch = 120;
            QWheelEvent wheel(at, window->mapToGlobal(at), {}, {0, notches * notch}, Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(window, &wheel);
        } else if (dice < 90) {
            const QString typed = OneOf(QStringList {"an", "o'", "85", "-1", "%", "ü"});
            Did("type " + typed);
            for (const QChar character : typed) {
                QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(character), Qt::NoModifier);
            }
            Press(dice < 86 ? Qt::Key_Return : Qt::Key_Space);
        } else if (dice < 98) {
            Did("back");
            Back();
        } else {
            const QSize size = OneOf(QList<QSize> {{360, 640}, {412, 892}, {892, 412}, {1280, 800}});
            Did(QString("resize to %1x%2").arg(size.width()).arg(size.height()));
            Resize(size);
        }
        QTest::qWait(stepMs);
        Idle();
    }

    void Did(const QString& action)
    {
        constexpr int remembered = 15;
        trail.append(QString("%1. %2").arg(++actions).arg(action));
        if (trail.size() > remembered) {
            trail.removeFirst();
        }
    }

    /// What to say with a failure so that it can be found again.
    [[nodiscard]] std::string Replay() const
    {
        return QString("\nWALK_SEED=%1, the last steps:\n  %2").arg(seed).arg(trail.join("\n  ")).toStdString();
    }

    [[nodiscard]] bool Warned() const { return !UnexpectedMessages().isEmpty(); }

    void ExpectBackToLeadHome()
    {
        Did("back to the home screen");
        constexpr int morePressesThanScreens = 40;
        for (int press = 0; press < morePressesThanScreens && !scene->shell.Home().Home().IsShown(); ++press) {
            Back();
        }
        for (int press = 0; press < 3; ++press) {
            Back();
        }
        ASSERT_TRUE(scene->shell.Home().Home().IsShown()) << Replay();
        Settle();
        // Nothing is left lying over it.
        Tap("home > leading");
        Reveal("sideMenu");
        Back();
        WaitUntilGone("sideMenu");
    }

    void ShowPlayer(PlayerId id)
    {
        services->links.Deliver(QUrl(QString("tarnix://open?player=%1").arg(id)));
        Find("playerScreen");
    }

    void ShowAPlayer()
    {
        const auto count = scene->data.Databases().player.QueryValue<int>("SELECT COUNT(*) FROM `player export`");
        ASSERT_GT(count.value_or(0), 0);
        ShowPlayer(scene->data.Databases()
                       .player
                       .QueryValue<PlayerId>("SELECT PlayerID FROM `player export` ORDER BY PlayerID LIMIT 1 OFFSET ?",
                           {random.bounded(*count)})
                       .value());
    }

    /// A standard card's club, which has real-life football and kits.
    void ShowAClub()
    {
        ShowPlayer(OneOf(std::array {landmarks::playmaker, landmarks::striker, landmarks::defender}));
        Tap("playerScreen > club");
        Find("teamScreen");
    }

    void Choose(const QString& menu, const QString& entry)
    {
        Tap(menu);
        Tap("contextMenu > " + entry);
        WaitUntilGone("contextMenu");
    }

    void BuildASquad()
    {
        OpenFromMenu("managers");
        // The entry shows the last list, which may have come out empty (a refused "My Managers" empties it, for
        // one), or the form as the walk left it: then the door searches anew with the form's defaults.
        if (!IsShown("managerRow")) {
            if (IsShown("managerSearch > newSearch")) {
                Tap("managerSearch > newSearch");
            }
            Tap("managerSearch > defaults");
            // The defaults keep both switches.
            for (const QString& only : QStringList {"favouritesOnly", "myTeamOnly"}) {
                if (Reveal("managerSearch > " + only).property("on").toBool()) {
                    Tap("managerSearch > " + only);
                }
            }
            Tap("managerSearch > search");
        }
        LongPress("managerRow#0");
        Tap("contextMenu > Add To Squad");
        WaitUntilGone("contextMenu");
        Tap("autoBuildButton");
        Tap("gold");
        Tap("buildRange");
        WaitFor("the build", [this] { return !scene->squad.AutoBuilder().Building(); });
    }

    /// Every entry of the side menu, and the ways to the screens that no entry opens.
    std::vector<Door> Doors()
    {
        // Many entries show one screen with other content, such as each featured group: one of them is its door.
        std::vector<std::pair<const Screen*, std::vector<Door>>> entries;
        int folding = 0;
        for (const QVariant& value : scene->shell.Menu().Groups()) {
            const QVariantMap group = value.toMap();
            const bool folds = group["folds"].toBool();
            const int fold = folding;
            folding += folds ? 1 : 0;
            for (QObject* button : group["buttons"].value<QList<QObject*>>()) {
                const QString name = button->objectName();
                const Screen* target = &qobject_cast<CatergoryButtonScript*>(button)->Target();
                auto entry = std::ranges::find(entries, target, &decltype(entries)::value_type::first);
                if (entry == entries.end()) {
                    entry = entries.insert(entry, {target, {}});
                }
                entry->second.push_back({name, [this, name, folds, fold] {
                                             OpenMenu();
                                             if (folds && !IsShown("sideMenu > " + name)) {
                                                 Tap(QString("sideMenu > fold#%1").arg(fold));
                                             }
                                             // An entry may only say why it cannot open yet, and the menu stays.
                                             Tap("sideMenu > " + name);
                                         }});
            }
        }
        std::vector<Door> doors;
        doors.reserve(entries.size());
        for (const auto& [screen, ways] : entries) {
            doors.push_back(OneOf(ways));
        }
        doors.push_back({"a player", [this] { ShowAPlayer(); }});
        doors.push_back({"a comparison", [this] {
                             ShowAPlayer();
                             Tap("playerScreen > compare");
                         }});
        const auto viewCard = [this] {
            ShowAPlayer();
            Choose("playerScreen > menu", "View Card");
        };
        doors.push_back({"the card editor", [this, viewCard] {
                             viewCard();
                             Tap("editCard");
                         }});
        doors.push_back({"a pack reveal", [this, viewCard] {
                             viewCard();
                             Tap("openPack");
                         }});
        doors.push_back({"the player editor", [this] {
                             ShowAPlayer();
                             Choose("playerScreen > menu", "Edit..");
                         }});
        doors.push_back({"a real player's season", [this] {
                             ShowPlayer(landmarks::playmaker);
                             Tap("playerScreen > seasonControl");
                         }});
        doors.push_back({"a club", [this] { ShowAClub(); }});
        doors.push_back({"its fixtures", [this] {
                             ShowAClub();
                             Tap("teamScreen > fixtures");
                         }});
        doors.push_back({"its league table", [this] {
                             ShowAClub();
                             Tap("teamScreen > standings");
                         }});
        doors.push_back({"its kits", [this] {
                             ShowAClub();
                             Choose("teamScreen > menu", "Kits");
                         }});
        doors.push_back({"a built squad", [this] { BuildASquad(); }});
        doors.push_back({"its game plan", [this] {
                             BuildASquad();
                             Choose("squadMenu", "GAME PLAN");
                             Find("gamePlanView");
                         }});
        return doors;
    }

    /// Notes the name of every screen that shows.
    void FollowScreens()
    {
        for (QObject* object : scene->shell.Navigation().Screens().value<QList<QObject*>>()) {
            auto* screen = qobject_cast<Screen*>(object);
            QObject::connect(screen, &Screen::shownChanged, screen, [this, screen] {
                if (screen->IsShown()) {
                    reached.insert(screen->objectName());
                }
            });
        }
    }

    static constexpr int stepMs = 60;
    const quint32 seed = GetParam();
    QRandomGenerator random {seed};
    FailingServer failing {seed};
    NoBrowser browser;
    QStringList trail;
    int actions = 0;
    QSet<QString> reached;
};

TEST_P(RandomWalk, NothingCrashesWarnsOrBlocksAndBackAlwaysLeadsHome)
{
    std::cout << "WALK_SEED=" << seed << '\n';
    RecordProperty("seed", static_cast<int>(seed));
    Launch();
    failing.SwitchOn();
    FollowScreens();
    std::vector<Door> doors = Doors();
    std::shuffle(doors.begin(), doors.end(), random);

    constexpr int stepsPerDoor = 8;
    const int steps = Option("WALK_STEPS", stepsPerDoor * static_cast<int>(doors.size()));
    // Beyond this the walk ends early, as under the sanitizers, so that it stays within its time.
    const QDeadlineTimer deadline(std::chrono::seconds(Option("WALK_SECONDS", 120)));
    int step = 0;
    int opened = 0;
    try {
        for (; step < steps && !HasFailure() && !Warned() && !deadline.hasExpired(); ++step) {
            if (step % stepsPerDoor == 0) {
                ExpectBackToLeadHome();
                const Door& door = doors[opened++ % doors.size()];
                Did("door to " + door.name);
                door.open();
            } else {
                Step();
            }
        }
    } catch (const std::exception& error) {
        FAIL() << error.what() << Replay();
    }
    ASSERT_FALSE(HasFailure()) << Replay();
    ASSERT_FALSE(Warned()) << UnexpectedMessages().join('\n').toStdString() << Replay();
    ExpectBackToLeadHome();
    QStringList unreached;
    for (const QObject* screen : scene->shell.Navigation().Screens().value<QList<QObject*>>()) {
        if (!reached.contains(screen->objectName())) {
            unreached.append(screen->objectName());
        }
    }
    std::cout << "Walked " << step << " of " << steps << " steps through "
              << std::min<std::size_t>(opened, doors.size()) << " of " << doors.size() << " doors; reached "
              << reached.size() << " screens, not " << unreached.join(", ").toStdString() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWalk, testing::ValuesIn(WalkSeeds()));

} // namespace
} // namespace tarnix

#include "RandomWalk.moc"
