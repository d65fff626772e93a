/*
 * Drives a Qt Quick window as a user would: it finds items by a path of names or shown texts,
 * scrolls them into view and sends mouse and key events. `Drive` must come first, as searching and
 * input go through the window it stores. Most actions pass through `Reveal`, which waits for an
 * item to stand still before its point is worked out. The waiting rests on `WaitFor`, which lets
 * the application run between looks and throws once its time is up.
 */
#include "support/WindowDriver.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QStyleHints>
#include <QTest>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

constexpr auto patience = 30s;
constexpr int longPressMs = 750;
constexpr int dragSteps = 10;
constexpr int mostSettlePictures = 12;

using Matcher = std::function<bool(const QQuickItem&)>;

// Goes depth first, each item before its children. A hidden or fully transparent item takes
// everything beneath it out of the search; the parent itself is not tested.
void Collect(const QQuickItem& parent, const Matcher& matches, QList<QQuickItem*>& found)
{
    for (QQuickItem* child : parent.childItems()) {
        if (child->isVisible() && child->opacity() > 0) {
            if (matches(*child)) {
                found.append(child);
            }
            Collect(*child, matches, found);
        }
    }
}

QString ShownText(const QQuickItem& item)
{
    const bool showsText = item.inherits("QQuickText") || item.inherits("QQuickTextInput");
    // Icons are text items too, told apart by their font alone, and count as showing no text.
    const bool isIcon = showsText && item.property("font").value<QFont>().family() == "Material Icons";
    return showsText && !isIcon ? item.property("text").toString() : QString();
}

QRectF SceneRect(const QQuickItem& item)
{
    return item.mapRectToScene(item.boundingRect());
}

// The fraction is of the item's own size: {0.5, 0.5} is its centre, {0, 0} its top left corner.
QPoint ScenePoint(const QQuickItem& item, QPointF fraction)
{
    return item.mapToScene({item.width() * fraction.x(), item.height() * fraction.y()}).toPoint();
}

QList<QQuickItem*> Matches(const QList<QQuickItem*>& parents, const Matcher& matches)
{
    QList<QQuickItem*> found;
    for (const QQuickItem* parent : parents) {
        Collect(*parent, matches, found);
    }
    // Lists reuse their rows, so only the place on screen tells their order.
    std::ranges::stable_sort(found, {}, [](const QQuickItem* item) {
        // Rounded to whole pixels, so that items with tops at 20.1 and 20.3 count as one row and
        // are ordered by their left edges.
        const QPoint corner = SceneRect(*item).topLeft().toPoint();
        return std::pair(corner.y(), corner.x());
    });
    return found;
}

/// Scrolls a flickable along one axis as far as its content allows; false when it did not move.
bool ScrollBy(QQuickItem& view, Qt::Orientation axis, qreal distance)
{
    const bool vertical = axis == Qt::Vertical;
    const auto read = [&](const char* y, const char* x) { return view.property(vertical ? y : x).toReal(); };
    // A list view may move its origin as it estimates rows not yet built, so the range cannot be
    // taken to start at 0.
    const qreal origin = read("originY", "originX");
    const qreal first = origin - read("topMargin", "leftMargin");
    const qreal last = origin + read("contentHeight", "contentWidth") + read("bottomMargin", "rightMargin")
        - read("height", "width");
    const qreal now = read("contentY", "contentX");
    // With content of 1000 in a view of 300 and no margins the last place is 700, so 600 + 150
    // stops there. Content shorter than the view would put `last` before `first`, which clamp does
    // not allow; the maximum leaves such a view at its start.
    const qreal next = std::clamp(now + distance, first, std::max(first, last));
    return next != now && view.setProperty(vertical ? "contentY" : "contentX", next);
}

void ScrollIntoView(const QQuickItem& item)
{
    // Works from the innermost view outwards, so that each outer view measures the item where the
    // inner ones have put it.
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) {
            continue;
        }
        const QRectF rect = view->mapRectFromItem(&item, item.boundingRect());
        // An item from 400 to 440 in a view 300 high has its centre 270 below the view's and is
        // scrolled by that much. One larger than the view overlaps its edges even when centred,
        // but the distance is then 0 and it rests.
        const QPointF offCentre = rect.center() - view->boundingRect().center();
        if (rect.top() < -1 || rect.bottom() > view->height() + 1) {
            ScrollBy(*view, Qt::Vertical, offCentre.y());
        }
        if (rect.left() < -1 || rect.right() > view->width() + 1) {
            ScrollBy(*view, Qt::Horizontal, offCentre.x());
        }
    }
}

} // namespace

void WindowDriver::Drive(QQuickWindow& driven)
{
    window = &driven;
    window->requestActivate();
    WaitFor("the window", [this] { return window->isExposed(); });
}

// In "list > card#2 > Buy" each part is sought among all descendants of the matches before it: the
// third "card" in screen order, then "Buy" inside it. Object names win; shown texts count only
// when no item has the name. An index past the end gives an empty list.
QList<QQuickItem*> WindowDriver::FindAll(const QString& path) const
{
    QList<QQuickItem*> items {window->contentItem()};
    for (const QString& segment : path.split(" > ")) {
        bool indexed = false;
        const int index = segment.section('#', 1).toInt(&indexed);
        const QString name = indexed ? segment.section('#', 0, 0) : segment;
        const auto named = Matches(items, [&](const QQuickItem& item) { return item.objectName() == name; });
        items
            = named.isEmpty() ? Matches(items, [&](const QQuickItem& item) { return ShownText(item) == name; }) : named;
        if (indexed) {
            items = items.mid(index, 1);
        }
    }
    return items;
}

QQuickItem& WindowDriver::Find(const QString& path)
{
    WaitFor(path, [&] { return IsShown(path); });
    // Lists may drop or reuse their rows, so the reference should not be kept while the
    // application runs on.
    return *FindAll(path).first();
}

void WindowDriver::WaitUntilGone(const QString& path)
{
    WaitFor(path + " to go", [&] { return !IsShown(path); });
}

void WindowDriver::WaitFor(const QString& what, const std::function<bool()>& condition)
{
    // The condition is tested before the first wait, so one that already holds costs no time.
    for (const QDeadlineTimer deadline(patience); !condition(); Idle()) {
        if (deadline.hasExpired()) {
            throw std::runtime_error("waited in vain for " + what.toStdString());
        }
    }
}

// Gives the item's own text first, then those beneath it in the order of the item tree, which need
// not be that of the screen.
QStringList WindowDriver::Texts(const QString& path)
{
    QList<QQuickItem*> items {&Find(path)};
    Collect(
        *items.first(), [](const QQuickItem&) { return true; }, items);
    QStringList texts;
    for (const QQuickItem* item : items) {
        if (const QString text = ShownText(*item); !text.isEmpty()) {
            texts.append(text);
        }
    }
    return texts;
}

QQuickItem& WindowDriver::Reveal(const QString& path)
{
    constexpr int stillMoments = 3;
    QPointer<QQuickItem> item;
    QRectF place;
    int still = 0;
    // The item first found is followed while the path still matches it: once a list has moved, "card#2" counts from
    // another row and names another card.
    const QString anyIndex = QString(path).remove(QRegularExpression("#\\d+"));
    WaitFor(path + " to stand still in view", [&] {
        // The pointer turns null when the item is destroyed; an item that is hidden or no longer
        // matches is likewise looked up afresh.
        if (!item || !FindAll(anyIndex).contains(item.data())) {
            item = FindAll(path).value(0);
        }
        if (!item) {
            return false;
        }
        ScrollIntoView(*item);
        const bool moved = std::exchange(place, SceneRect(*item)) != SceneRect(*item);
        // The first look never counts as still, having no earlier place to match, so at least four
        // looks are needed. Any movement, or a place outside the window, starts the count again.
        still = moved || !place.intersects(QRectF({}, window->size())) ? 0 : still + 1;
        return still >= stillMoments;
    });
    return *item;
}

void WindowDriver::ScrollUntil(const QString& listPath, const QString& path)
{
    WaitFor(path + " in " + listPath, [&] {
        if (IsShown(path)) {
            return true;
        }
        QQuickItem& list = Find(listPath);
        // Half a view at a time, so that no row is passed over unseen. It moves sideways only when
        // it can go no further down, and never back, so the search covers what follows the list's
        // present place.
        if (!ScrollBy(list, Qt::Vertical, list.height() / 2)) {
            ScrollBy(list, Qt::Horizontal, list.width() / 2);
        }
        return false;
    });
}

void WindowDriver::Tap(const QString& path, QPointF at)
{
    QTest::mouseClick(window, Qt::LeftButton, {}, ScenePoint(Reveal(path), at));
    Idle();
}

void WindowDriver::LongPress(const QString& path)
{
    const QPoint point = ScenePoint(Reveal(path), {0.5, 0.5});
    QTest::mousePress(window, Qt::LeftButton, {}, point);
    QTest::qWait(longPressMs);
    QTest::mouseRelease(window, Qt::LeftButton, {}, point);
    Idle();
}

void WindowDriver::Drag(const QString& path, QPointF from, QPointF to)
{
    const QQuickItem& item = Reveal(path);
    // Both points are fixed before the press, since the drag may move the item itself.
    Drag(ScenePoint(item, from), ScenePoint(item, to));
}

void WindowDriver::Drag(QPoint from, QPoint to)
{
    constexpr int stepMs = 16;
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= dragSteps; ++step) {
        // Multiplied before it is divided, as dividing a QPoint rounds: a way of 7 pixels ends at
        // 7, where 7 / 10 rounded to 1 and taken ten times would end at 10.
        QTest::mouseMove(window, from + (to - from) * step / dragSteps, stepMs);
        QTest::qWait(stepMs);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, to, stepMs);
    Idle();
}

void WindowDriver::TapAtOnce(QPointF point)
{
    // QTest's mouse and key functions let the application run after each event; the calls under them do not. The tap
    // keeps to QTest's clock, so that it makes no double click with the taps before and after it.
    const QPointF global = window->mapToGlobal(point);
    const int at = QTest::lastMouseTimestamp += 1;
    qt_handleMouseEvent(window, point, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, at);
    qt_handleMouseEvent(window, point, global, {}, Qt::LeftButton, QEvent::MouseButtonRelease, {}, at);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

void WindowDriver::TapBeforeAFrame(const QString& path, int times)
{
    // Worked out once, so that all taps fall on the same point even if the first one moves or
    // covers the item.
    const QPointF point = ScenePoint(Reveal(path), {0.5, 0.5});
    for (int tap = 0; tap < times; ++tap) {
        TapAtOnce(point);
    }
    Idle();
}

void WindowDriver::Type(const QString& path, const QString& text)
{
    // The tap gives the field the focus; select all and delete then empty it, so the text replaces
    // what was there and an empty text clears it.
    TapAtOnce(ScenePoint(Reveal(path), {0.5, 0.5}));
    const auto key = [this](int code, Qt::KeyboardModifiers modifiers, const QString& typed) {
        qt_handleKeyEvent(window, QEvent::KeyPress, code, modifiers, typed);
        qt_handleKeyEvent(window, QEvent::KeyRelease, code, modifiers, typed);
    };
    key(Qt::Key_A, Qt::ControlModifier, {});
    key(Qt::Key_Delete, {}, {});
    for (const QChar character : text) {
        // Qt's codes for Latin letters are those of the capitals: "a" is sent with the code of
        // Key_A, while the text keeps its case.
        key(character.toUpper().unicode(), {}, QString(character));
    }
    Idle();
}

void WindowDriver::Press(Qt::Key key)
{
    QTest::keyClick(window, key);
    Idle();
}

void WindowDriver::Resize(QSize size)
{
    window->resize(size);
    // The window system may apply the size later, and the content follows the window.
    WaitFor("the new size", [&] { return window->contentItem()->size().toSize() == size; });
}

QImage WindowDriver::Settle()
{
    constexpr int intervalMs = 80;
    QImage picture;
    for (int taken = 0; taken < mostSettlePictures; ++taken) {
        QTest::qWait(intervalMs);
        // The first picture is compared with an empty one, so two alike are needed to finish. A
        // scene that never rests gives its twelfth picture, after some 960 ms of waiting.
        if (const QImage before = std::exchange(picture, window->grabWindow()); before == picture) {
            break;
        }
    }
    return picture;
}

void WindowDriver::Idle()
{
    constexpr int momentMs = 18;
    // Runs the event loop meanwhile, for a little longer than one frame at 60 Hz.
    QTest::qWait(momentMs);
}

} // namespace tarnix
