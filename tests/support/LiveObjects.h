#pragma once

#include <QString>

#include <map>

class QObject;

namespace tarnix {

/// Follows the objects made while it lives, in any thread, until each is destroyed, so that what a screen keeps
/// after it has closed is a count. One at a time.
class LiveObjects {
public:
    LiveObjects();
    ~LiveObjects();
    LiveObjects(const LiveObjects&) = delete;
    LiveObjects& operator=(const LiveObjects&) = delete;

    /// The objects made since the start and still alive, by class.
    [[nodiscard]] std::map<QString, int> ByClass() const;
    [[nodiscard]] static int Total(const std::map<QString, int>& byClass);
    /// The classes whose count grew from `before` to `after`, most first, as "Class +n", at most `most` of them.
    [[nodiscard]] static QString Growth(
        const std::map<QString, int>& before, const std::map<QString, int>& after, int most = 4);

private:
    static void Added(QObject* object);
    static void Removed(QObject* object);
};

} // namespace tarnix
