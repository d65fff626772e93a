#pragma once

#include <QString>

#include <optional>

namespace tarnix {

struct SampleOptions {
    int cards = 3000;
    std::uint64_t seed = 1;
};

/// Writes a fictional content set into `folder`, laid out as a content server holds it.
void GenerateSampleContent(const QString& folder, const SampleOptions& options = {});

/// What a server of that set answers for a path of the content or the backup host, or of the player site: a file, with
/// `base` put into its addresses, or a picture, page or real-life football answer made on the spot. A query follows the
/// path after "?". Safe to call from several threads.
[[nodiscard]] std::optional<QByteArray> SampleAnswer(const QString& folder, const QString& base, const QString& path);

} // namespace tarnix
