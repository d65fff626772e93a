#include "game_plan/FigureLabelPlacement.h"

#include <benchmark/benchmark.h>

namespace tarnix {
namespace {

/// A head 8 pixels across about its centre.
QRectF Head(QPointF centre)
{
    return {centre - QPointF(4, 4), QSizeF(8, 8)};
}

/// Eleven long names in a 360 x 640 phone's side view: the heads and the opponents' heads as the view draws them in
/// attack, bunched in the middle of the view; or the same names from above, spread over the pitch. `away` counts the
/// names that lie further off.
void FigureLabelPlacing(benchmark::State& state)
{
    const bool crowded = state.range(0) != 0;
    const std::array<QPointF, 11> side {{{203, 380}, {165, 271}, {229, 299}, {100, 267}, {288, 282}, {162, 233},
        {212, 229}, {106, 225}, {259, 214}, {161, 164}, {196, 176}}};
    const std::array<QPointF, 11> above {{{180, 420}, {60, 350}, {140, 360}, {220, 360}, {300, 350}, {60, 250},
        {140, 260}, {220, 260}, {300, 250}, {140, 160}, {220, 160}}};
    const std::array<qreal, 11> widths {133, 133, 133, 131, 132, 141, 141, 139, 140, 137, 135};
    QList<FigureLabelRequest> labels;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // Compact on a small phone, the first two steps are one size; two lines take some 70 percent of the width.
        const QSizeF line(widths[i], 15);
        labels.append({Head(crowded ? side[i] : above[i]), {line, line, QSizeF(widths[i] * 0.7, 28)}});
    }
    FigureLabelRoom room {{0, 0, 360, 436}};
    if (crowded) {
        for (const QPointF head : {QPointF(152, 214), {205, 211}, {112, 180}, {239, 172}, {151, 169}, {195, 167},
                 {112, 162}, {234, 156}, {150, 160}, {193, 158}, {170, 159}}) {
            room.figures.append(Head(head));
        }
    }
    int away = 0;
    for ([[maybe_unused]] auto round : state) {
        const FigureLabelPlacement placement = PlaceFigureLabels(labels, room);
        away = placement.Away();
        benchmark::DoNotOptimize(placement);
    }
    state.counters["away"] = away;
}
BENCHMARK(FigureLabelPlacing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tarnix
