#pragma once

#include "game_plan/PitchCoordinates.h"

#include <limits>
#include <memory>
#include <optional>
#include <vector>

class dtNavMesh;
class dtCrowd;

namespace tarnix {

/// The figures' movement with local avoidance: one crowd agent per figure on a navigation mesh of a single polygon,
/// the pitch.
class PitchCrowd {
public:
    struct Agent {
        QVector3D position;
        QVector3D velocity;
        /// No target left to run to.
        bool arrived = true;
    };

    PitchCrowd(const PitchGrid& grid, int capacity);
    ~PitchCrowd();
    PitchCrowd(const PitchCrowd&) = delete;
    PitchCrowd& operator=(const PitchCrowd&) = delete;

    /// The agent's index.
    int Add(QVector3D position);
    /// Puts the agent there at once, standing.
    void Place(int agent, QVector3D position);
    /// Asks again only when the target or the speed (metres per second) changed.
    void RunTo(int agent, QVector3D target, float speed);
    void Update(float seconds);
    [[nodiscard]] Agent Get(int agent) const;
    /// Where the agent was last sent, if anywhere.
    [[nodiscard]] std::optional<QVector3D> TargetOf(int agent) const;
    [[nodiscard]] int Count() const { return int(targets.size()); }

    /// Metres.
    static constexpr float radius = 0.45F;

private:
    struct Target {
        QVector3D position;
        float speed = 0;
        bool set = false;
        /// Metres: the nearest that the agent came to the target so far.
        float closest = std::numeric_limits<float>::max();
        /// Seconds since it last came nearer.
        float blocked = 0;
    };

    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd;
    std::vector<Target> targets;
};

} // namespace tarnix
