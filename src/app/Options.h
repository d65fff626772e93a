#pragma once

#include <QSize>
#include <QString>

#include <variant>

namespace tarnix {

/// What the command line chooses.
struct Options {
    QString dataDir;
    QSize size {412, 892};
};

/// The options, or the exit status when the command line asked for help or was wrong; either has been printed then.
[[nodiscard]] std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

} // namespace tarnix
