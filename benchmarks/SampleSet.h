#pragma once

#include <QString>

namespace tarnix {

inline constexpr int benchmarkCards = 30'000;

/// The folder of a sample set with this many cards, generated once per run.
[[nodiscard]] QString SampleSet(int cards = benchmarkCards);
/// Unpacks a fresh copy of that set's player database, which has no indexes.
void CopySampleDatabase(const QString& target, int cards = benchmarkCards);

} // namespace tarnix
