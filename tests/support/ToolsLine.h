#pragma once

#include "tools/dev/ToolsCommand.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace tarnix {

/// Runs the command line `tarnix-tools` followed by `words` and gives its exit status.
inline int RunToolsLine(const QStringList& words)
{
    QByteArrayList texts {"tarnix-tools"};
    for (const QString& word : words) {
        texts.append(word.toUtf8());
    }
    std::vector<const char*> argv;
    std::ranges::transform(texts, std::back_inserter(argv), &QByteArray::constData);
    return RunTools(static_cast<int>(argv.size()), argv.data());
}

} // namespace tarnix
