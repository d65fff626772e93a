#pragma once

#include <QtGlobal>

#include <chrono>
#include <optional>
#include <vector>

namespace tarnix {

/// Gathers the script engine's report of each of its garbage collections, which an engine gives only when the
/// category `qt.qml.gc.allocatorStats` is on as it starts: the watch must come before the engine. Only one may exist at
/// a time.
class ScriptCollections {
public:
    ScriptCollections();
    ~ScriptCollections();
    ScriptCollections(const ScriptCollections&) = delete;
    ScriptCollections& operator=(const ScriptCollections&) = delete;

    struct Collection {
        std::chrono::steady_clock::time_point start;
        double markMilliseconds = 0;
        double sweepMilliseconds = 0;
        /// The objects that were alive.
        double markedObjects = 0;
        double heapBytes = 0;
        double usedBytesBefore = 0;
        double usedBytesAfter = 0;
    };

    /// Forgets the collections so far.
    void Restart() { collections.clear(); }
    /// In order.
    [[nodiscard]] const std::vector<Collection>& Collections() const { return collections; }
    /// The highest of the figure over the collections, or 0.
    [[nodiscard]] double Highest(double Collection::*figure) const;

private:
    static void Report(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler previous = nullptr;
    std::vector<Collection> collections;
};

} // namespace tarnix
