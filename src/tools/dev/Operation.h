#pragma once

#include "platform/Task.h"

#include <QStringList>

#include <functional>

namespace tarnix {

/// One thing that a tool can be asked for on the command line.
struct Operation {
    /// The work with its arguments read; it gives a task when it has steps.
    using Work = std::function<std::optional<Task<>>()>;

    QString name;
    QStringList parameters;
    QString help;
    /// Reads as many arguments as there are `parameters`; throws `std::invalid_argument` for a bad one.
    std::function<Work(const QStringList&)> prepare;
    /// The options naming the databases that it writes. A run opens every other database read-only and leaves it
    /// exactly as it was.
    QStringList writes = writesDatabase;

    static inline const QStringList writesDatabase {"--database"};
    static inline const QStringList writesNothing;
};

} // namespace tarnix
