/*
 * Finds what a chosen condition adds to a card's abilities, from a table of overall bands. The
 * overall picks the row and the condition picks the triple within it. A and B raise the abilities,
 * D and E lower them, and C has no column because it changes nothing.
 */
#include "ratings/ConditionTable.h"

#include <algorithm>

namespace tarnix {
namespace {

// One band of overalls, from just above the previous row's `lastOverall` up to its own. Each
// triple holds the changes to awareness, technical and physical abilities, in that order.
struct Row {
    int lastOverall;
    std::array<int, 3> a, b, d, e;
};

// clang-format off
constexpr std::array rows {
    Row { 62, { 14,  10,   5}, {  9,   5,   2}, { -1,  -2,  -3}, { -2,  -3,  -5}},
    Row { 63, { 13,  10,   5}, {  9,   5,   2}, { -1,  -2,  -3}, { -2,  -3,  -5}},
    Row { 64, { 13,   9,   5}, {  9,   5,   2}, { -1,  -2,  -3}, { -2,  -3,  -5}},
    Row { 65, { 13,   9,   5}, {  8,   5,   2}, { -1,  -2,  -3}, { -2,  -3,  -6}},
    Row { 66, { 12,   9,   5}, {  8,   5,   2}, { -1,  -2,  -3}, { -2,  -4,  -6}},
    Row { 67, { 12,   9,   5}, {  8,   5,   2}, { -1,  -2,  -4}, { -2,  -4,  -6}},
    Row { 68, { 12,   8,   5}, {  8,   4,   2}, { -1,  -2,  -4}, { -2,  -4,  -6}},
    Row { 69, { 11,   8,   4}, {  7,   4,   2}, { -1,  -2,  -4}, { -2,  -4,  -6}},
    Row { 71, { 11,   8,   4}, {  7,   4,   2}, { -1,  -2,  -4}, { -2,  -4,  -7}},
    Row { 73, { 10,   7,   4}, {  7,   4,   2}, { -1,  -3,  -4}, { -3,  -5,  -7}},
    Row { 74, { 10,   7,   4}, {  6,   4,   2}, { -1,  -3,  -5}, { -3,  -5,  -7}},
    Row { 75, {  9,   7,   4}, {  6,   3,   2}, { -1,  -3,  -5}, { -3,  -5,  -8}},
    Row { 77, {  9,   6,   4}, {  6,   3,   2}, { -1,  -3,  -5}, { -3,  -5,  -8}},
    Row { 79, {  8,   6,   3}, {  5,   3,   1}, { -2,  -3,  -5}, { -3,  -6,  -8}},
    Row { 80, {  8,   5,   3}, {  5,   3,   1}, { -2,  -3,  -5}, { -3,  -6,  -9}},
    Row { 81, {  7,   5,   3}, {  5,   2,   1}, { -2,  -3,  -6}, { -3,  -6,  -9}},
    Row { 83, {  7,   5,   3}, {  4,   2,   1}, { -2,  -3,  -6}, { -3,  -6,  -9}},
    Row { 84, {  6,   4,   3}, {  4,   2,   1}, { -2,  -4,  -6}, { -4,  -7,  -9}},
    Row { 86, {  6,   4,   3}, {  4,   2,   1}, { -2,  -4,  -6}, { -4,  -7, -10}},
    Row { 87, {  5,   4,   2}, {  3,   2,   1}, { -2,  -4,  -6}, { -4,  -7, -10}},
    Row { 89, {  5,   3,   2}, {  3,   1,   1}, { -2,  -4,  -7}, { -4,  -7, -10}},
    Row { 91, {  4,   3,   2}, {  3,   1,   1}, { -2,  -4,  -7}, { -4,  -8, -11}},
    Row { 92, {  4,   2,   2}, {  2,   1,   1}, { -2,  -4,  -7}, { -4,  -8, -11}},
    Row {100, {  3,   2,   2}, {  2,   1,   1}, { -2,  -4,  -7}, { -4,  -8, -11}},
};
// clang-format on

} // namespace

std::array<int, 3> ConditionSelector23(ConditionChoice condition, int overall)
{
    // Takes the first row whose `lastOverall` is not below the overall, so the rows must stay in
    // ascending order. Overall 70 skips the row ending at 69 and lands on the one ending at 71,
    // where A gives 11, 8 and 5 − 1 = 4. Anything up to 62 takes the first row. The cap at the
    // last bound, 100, ensures that a row is found; without it a higher overall would dereference
    // the end iterator.
    const Row& row = *std::ranges::lower_bound(rows, std::min(overall, rows.back().lastOverall), {}, &Row::lastOverall);
    switch (condition) {
    case ConditionChoice::A:
        return row.a;
    case ConditionChoice::B:
        return row.b;
    case ConditionChoice::D:
        return row.d;
    case ConditionChoice::E:
        return row.e;
    default:
        // Reached by C, and by a value outside the enumeration: three zeros.
        return {};
    }
}

} // namespace tarnix
