#pragma once

#include <QString>

#include <optional>

namespace tarnix {

/// A rating as the service writes it ("7.050000"), read exactly: `units` / 10^`scale`.
struct ExactRating {
    /// Empty for an empty text and for anything that is no decimal number.
    [[nodiscard]] static std::optional<ExactRating> Read(const QString& text);

    /// Times `appearances`, rounded to a whole number, ties to even.
    [[nodiscard]] long long Weighted(int appearances) const;
    /// In tenths, rounded ties to even.
    [[nodiscard]] long long Tenths() const;

    long long units = 0;
    int scale = 0;
};

/// The rating sum over the rated appearances, divided in single precision and rounded to one decimal, ties to even;
/// 0 without rated appearances. In tenths.
[[nodiscard]] long long AverageTenths(long long ratingSum, int ratedAppearances);
/// The shortest decimal form of tenths: 7.1, or 7 for a whole value.
[[nodiscard]] QString ShortestDecimal(long long tenths);

} // namespace tarnix
