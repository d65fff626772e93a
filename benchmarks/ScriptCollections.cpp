/*
 * Turns the script engine's log lines into one `Collection` for each garbage collection. The
 * constructor installs `Report` as Qt's message handler and turns the category on. A handler is a
 * plain function with no object, so `Report` reaches the watch through `current`. It adds an entry
 * at each opening line and fills the newest one from the lines that follow.
 */
#include "ScriptCollections.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <algorithm>

namespace tarnix {
namespace {

constexpr const char* category = "qt.qml.gc.allocatorStats";
constexpr const char* quietRules = "tarnix.*.debug=false\ntarnix.*.info=false";
ScriptCollections* current = nullptr;

/// The first number in the line after `label`, or nothing.
std::optional<double> After(const QString& line, const QString& label)
{
    // An empty label is found at 0, so the whole line is searched.
    const int at = line.indexOf(label);
    if (at < 0) {
        return std::nullopt;
    }
    static const QRegularExpression number(R"((\d+))");
    const QRegularExpressionMatch match = number.match(line, at + label.size());
    return match.hasMatch() ? std::optional(match.captured(1).toDouble()) : std::nullopt;
}

} // namespace

ScriptCollections::ScriptCollections()
{
    Q_ASSERT(!current);
    current = this;
    previous = qInstallMessageHandler(&ScriptCollections::Report);
    // New rules replace the whole former set, so the quiet ones are given again here.
    QLoggingCategory::setFilterRules(QString("%1\n%2.debug=true").arg(quietRules, category));
}

ScriptCollections::~ScriptCollections()
{
    QLoggingCategory::setFilterRules(quietRules);
    // The handler goes back before `current` is cleared, so a message of another category in
    // between is still passed on.
    qInstallMessageHandler(previous);
    current = nullptr;
}

double ScriptCollections::Highest(double Collection::*figure) const
{
    // `std::ranges::max` must not be given an empty range.
    return collections.empty() ? 0 : std::ranges::max(collections, {}, figure).*figure;
}

// The engine reports one collection in many lines, from one that begins it to one that ends it. The lines it prints
// for each kind of object freed are dropped.
void ScriptCollections::Report(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!context.category || qstrcmp(context.category, category) != 0) {
        if (current && current->previous) {
            current->previous(type, context, message);
        }
        return;
    }
    if (!current) {
        return;
    }
    auto& all = current->collections;
    if (message.contains("========== GC ==========")) {
        all.push_back({.start = std::chrono::steady_clock::now()});
        return;
    }
    // After `Restart`, the remaining lines of a collection already begun have no entry to fill.
    if (all.empty()) {
        return;
    }
    Collection& last = all.back();
    if (const auto us = After(message, "Marked object in")) {
        // Microseconds become milliseconds: 2500 gives 2.5.
        last.markMilliseconds = *us / 1000;
    } else if (const auto count = After(message, ""); count && message.contains("objects marked")) {
        // The count stands before its words: "120 objects marked" gives 120.
        last.markedObjects = *count;
    } else if (const auto swept = After(message, "Sweeped object in")) {
        last.sweepMilliseconds = *swept / 1000;
    } else if (const auto before = After(message, "Used memory before GC:")) {
        last.usedBytesBefore = *before;
    } else if (const auto after = After(message, "Used memory after GC:")) {
        last.usedBytesAfter = *after;
    } else if (const auto heap = After(message, "Allocated"); heap && message.contains("bytes in")) {
        last.heapBytes = *heap;
    }
}

} // namespace tarnix
