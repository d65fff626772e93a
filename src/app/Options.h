#pragma once

#include "platform/PlatformKind.h"

#include <QMap>
#include <QSize>
#include <QUrl>

#include <variant>

namespace tarnix {

/// What the command line chooses.
struct Options {
    QString dataDir;
    /// Addresses by endpoint name; they win over those of the configuration file.
    QMap<QString, QString> endpoints;
    PlatformKind platform = PlatformKind::Desktop;
    QSize size {412, 892};
    QUrl link;
};

/// The options, or the exit status when the command line asked for help or was wrong; either has been printed then.
[[nodiscard]] std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

} // namespace tarnix
