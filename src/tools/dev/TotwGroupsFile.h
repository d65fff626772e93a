#pragma once

#include "data/Feeds.h"

namespace tarnix {

/// A list of special-agent groups kept between runs of the tools, as JSON: an array of objects with `name`,
/// `backgroundImageName`, `variation` and `playerIDList`, in list order.

/// An absent file is an empty list. A damaged one throws `std::runtime_error` naming it.
[[nodiscard]] std::vector<TotwSubClass> LoadTotwGroups(const QString& file);
/// Writes aside and renames, so that a failure keeps the file as it was.
void SaveTotwGroups(const QString& file, const std::vector<TotwSubClass>& groups);

} // namespace tarnix
