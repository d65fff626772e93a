/*
 * Counts living QObjects through two of Qt's hooks, which call `Added` and `Removed` as an object
 * is constructed or destroyed. Both keep one set of pointers, guarded by one mutex because the
 * calls come from whatever thread is at work. `ByClass` takes a count from that set; `Total` and
 * `Growth` work on such counts alone and need no lock.
 */
#include "support/LiveObjects.h"

#include <QObject>
#include <QStringList>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <unordered_set>
#include <vector>

// Qt's hooks for tools that follow objects: the slots of the objects' construction and destruction.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace tarnix {
namespace {

constexpr int addedHook = 3;
constexpr int removedHook = 4;

std::mutex mutex;
std::unordered_set<QObject*>* live = nullptr;

} // namespace

LiveObjects::LiveObjects()
{
    const std::scoped_lock lock(mutex);
    // Thrown before anything has changed, so the follower already at work keeps its set and hooks.
    if (live) {
        throw std::logic_error("objects are followed already");
    }
    live = new std::unordered_set<QObject*>;
    qtHookData[addedHook] = reinterpret_cast<quintptr>(&Added);
    qtHookData[removedHook] = reinterpret_cast<quintptr>(&Removed);
}

LiveObjects::~LiveObjects()
{
    const std::scoped_lock lock(mutex);
    // A call that has already entered a hook waits for the mutex and then finds `live` null.
    qtHookData[addedHook] = 0;
    qtHookData[removedHook] = 0;
    delete std::exchange(live, nullptr);
}

void LiveObjects::Added(QObject* object)
{
    const std::scoped_lock lock(mutex);
    if (live) {
        live->insert(object);
    }
}

// The pointer serves only as a key. Objects older than the follower are not in the set, and
// erasing them does nothing.
void LiveObjects::Removed(QObject* object)
{
    const std::scoped_lock lock(mutex);
    if (live) {
        live->erase(object);
    }
}

std::map<QString, int> LiveObjects::ByClass() const
{
    const std::scoped_lock lock(mutex);
    std::map<QString, int> classes;
    for (const QObject* object : *live) {
        // Asked here and not in `Added`: while QObject's own constructor runs, an object still
        // calls itself a QObject.
        ++classes[object->metaObject()->className()];
    }
    return classes;
}

int LiveObjects::Total(const std::map<QString, int>& byClass)
{
    int total = 0;
    for (const auto& [name, count] : byClass) {
        total += count;
    }
    return total;
}

// From {A: 2} to {A: 5, B: 1} this gives "A +3, B +1"; classes that shrank or stayed level are
// left out.
QString LiveObjects::Growth(const std::map<QString, int>& before, const std::map<QString, int>& after, int most)
{
    std::vector<std::pair<int, QString>> grown;
    for (const auto& [name, count] : after) {
        const auto earlier = before.find(name);
        if (const int more = count - (earlier == before.end() ? 0 : earlier->second); more > 0) {
            grown.emplace_back(more, name);
        }
    }
    std::ranges::sort(grown, std::greater());
    QStringList lines;
    for (const auto& [more, name] : grown) {
        if (lines.size() == most) {
            break;
        }
        lines.append(QString("%1 +%2").arg(name).arg(more));
    }
    return lines.join(", ");
}

} // namespace tarnix
