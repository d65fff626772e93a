#include "game_plan/FigureLabelPlacement.h"

#include <benchmark/benchmark.h>

namespace tarnix {
namespace {

/// A head 8 pixels across about its centre.
QRectF Head(QPointF centre)
{
    return {centre - QPointF(4, 4), QSizeF(8, 8)};
}

/// The names of `placement` whose lines lead a reader astray: a line that crosses another's, or that runs through
/// another head (`ReadsAsOwn` by the strict rules, which the relaxed let pass).
int Astray(const QList<FigureLabelRequest>& labels, const FigureLabelRoom& room, const FigureLabelPlacement& placement)
{
    QList<QRectF> heads;
    for (const FigureLabelRequest& label : labels) {
        heads.append(label.head);
    }
    heads.append(room.figures);
    const auto lined = [&](qsizetype i) {
        return !placement.places[i].rect.isEmpty()
            && LabelDistance(placement.places[i].rect, labels[i].head) > FigureLabelPlacement::besideReach;
    };
    int astray = 0;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        bool crosses = false;
        for (qsizetype other = 0; other < labels.size() && lined(i); ++other) {
            crosses = crosses
                || (other != i && lined(other)
                    && LabelLine(placement.places[i].rect, labels[i].head)
                            .intersects(LabelLine(placement.places[other].rect, labels[other].head), nullptr)
                        == QLineF::BoundedIntersection);
        }
        astray += crosses || !ReadsAsOwn(placement.places[i].rect, i, heads) ? 1 : 0;
    }
    return astray;
}

/// Eleven long names in a 360 x 640 phone's side view: the heads and the opponents' heads as the view draws them in
/// attack, bunched in the middle of the view; or the same names from above, spread over the pitch. `away`, `misread`
/// and `forced` count the names that lie further off, that read as another figure's and that found no free place,
/// `astray` those whose lines lead a reader astray; `relaxed` is 1 where the strict rules left some name no place.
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
    FigureLabelPlacement placement;
    for ([[maybe_unused]] auto round : state) {
        placement = PlaceFigureLabels(labels, room);
        benchmark::DoNotOptimize(placement);
    }
    state.counters["away"] = placement.Away();
    state.counters["misread"] = placement.Misread();
    state.counters["forced"] = placement.Forced();
    state.counters["astray"] = Astray(labels, room, placement);
    state.counters["relaxed"] = placement.relaxed ? 1 : 0;
}
BENCHMARK(FigureLabelPlacing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// The eleven with long names seen from above on a phone lying on its side (640 x 360), the opponents at the right, as
/// they run: each frame every figure lies 1.5 pixels right of the frame before and half a pixel down, back again
/// after 16 frames, and the labels go on from the places of the frame before, or are placed anew each frame for the
/// argument 0. `away` and `far` count the names that lie further off and out of a reader's reach in the last frame,
/// `astray` the names a frame whose lines lead a reader astray; `relaxed` is the share of frames placed under the
/// relaxed rules.
void FigureLabelFollowing(benchmark::State& state)
{
    const bool following = state.range(0) != 0;
    const std::array<std::pair<QRectF, qreal>, 11> heads {{{{6.5, 146.3, 8, 12}, 132.7}, {{40.5, 122.5, 8, 12}, 132.7},
        {{40.5, 173.5, 8, 12}, 133}, {{47.3, 64.7, 8, 12}, 131.2}, {{47.3, 231.3, 8, 12}, 131.8},
        {{91.5, 122.5, 8, 12}, 141.3}, {{91.5, 173.5, 8, 12}, 140.7}, {{101.7, 64.7, 8, 12}, 139.3},
        {{101.7, 231.3, 8, 12}, 140.3}, {{149.3, 125.9, 8, 12}, 136.8}, {{149.3, 170.1, 8, 12}, 135.2}}};
    const QList<QRectF> opponents {{188.8, 142.9, 9.3, 12}, {204.8, 64.7, 10.3, 12}, {223.9, 142.9, 11.6, 12},
        {204.8, 223.9, 10.3, 12.6}, {252.7, 119.1, 13.4, 12}, {262.3, 170.1, 14, 12}, {284.7, 61.3, 15.4, 12},
        {284.7, 230.3, 15.4, 13}, {294.3, 115.7, 16, 12}, {294.3, 173.5, 16, 12}, {319.8, 142.9, 17.6, 12}};
    constexpr int frames = 16;
    const QPointF run(1.5, 0.5);
    FigureLabelsBefore before;
    FigureLabelPlacement placement;
    int frame = 0;
    int relaxed = 0;
    int astray = 0;
    for ([[maybe_unused]] auto round : state) {
        const QPointF by = run * (frame < frames ? frame : 2 * frames - frame);
        frame = (frame + 1) % (2 * frames);
        QList<FigureLabelRequest> labels;
        for (const auto& [head, width] : heads) {
            const QSizeF line(width, 15);
            labels.append({head.translated(by), {line, line, QSizeF(width * 0.7, 28)}, head.translated(by)});
        }
        FigureLabelRoom room {{0, 0, 344, 304}};
        for (const QRectF& opponent : opponents) {
            room.figures.append(opponent.translated(by));
        }
        placement = PlaceFigureLabels(labels, room, following ? before : FigureLabelsBefore {});
        before = {placement.step, {}, {}, placement.relaxed};
        for (qsizetype i = 0; i < labels.size(); ++i) {
            before.heads.append(labels[i].head);
            before.rects.append(placement.places[i].rect);
        }
        relaxed += placement.relaxed ? 1 : 0;
        state.PauseTiming();
        astray += Astray(labels, room, placement);
        state.ResumeTiming();
        benchmark::DoNotOptimize(placement);
    }
    state.counters["away"] = placement.Away();
    state.counters["far"] = placement.Far();
    state.counters["astray"] = benchmark::Counter(astray, benchmark::Counter::kAvgIterations);
    state.counters["relaxed"] = benchmark::Counter(relaxed, benchmark::Counter::kAvgIterations);
}
BENCHMARK(FigureLabelFollowing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tarnix
