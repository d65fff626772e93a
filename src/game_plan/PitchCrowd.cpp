/*
 * Moves agents over a flat rectangular mesh with Detour's crowd, which steers them round each
 * other. A run request is remembered beside the crowd's own state; each update then compares the
 * agent's distance and speed with that record and drops the target once the agent has arrived or
 * is stuck. Agent indices serve both the crowd and `targets`, so the two must stay in step. Add an
 * agent before using its index.
 */
#include "game_plan/PitchCrowd.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <stdexcept>

namespace tarnix {
namespace {

/// Metres per quantisation step of the mesh's vertices.
constexpr float cellSize = 0.05F;
/// Within this many metres of its target an agent has arrived and stands.
constexpr float arrival = 0.08F;
/// Metres per second below which an arrived agent stops within a frame.
constexpr float stopping = 0.5F;
/// An agent that has come no nearer its target by this many metres for this many seconds finds its way or its place
/// taken by others, and stands where it is.
constexpr float progress = 0.05F;
constexpr float patience = 0.6F;
// Half the size of the box searched for the mesh about a target: 2 m along x and z, 4 m up and
// down.
constexpr float halfExtents[] = {2, 4, 2};

dtNavMesh* BuildPitchMesh(const PitchGrid& grid)
{
    // Vertices are 16-bit counts of `cellSize` from the lower bound, about 2100 by 1344 for the
    // default pitch. A side must stay below 65535 steps, roughly 3276 m.
    const auto length = static_cast<unsigned short>(grid.Length() / cellSize);
    const auto breadth = static_cast<unsigned short>(grid.Breadth() / cellSize);
    const unsigned short vertices[] = {0, 0, 0, 0, 0, breadth, length, 0, breadth, length, 0, 0};
    constexpr int perPolygon = 4;
    constexpr unsigned short none = 0xffff;
    // The four corners, then no neighbour on any edge: the pitch's borders.
    const unsigned short polygon[] = {0, 1, 2, 3, none, none, none, none};
    // Must not be 0: Detour's query filter passes a polygon only if it shares a flag bit with the
    // filter.
    const unsigned short flags[] = {1};
    const unsigned char areas[] = {0};

    dtNavMeshCreateParams params {};
    params.verts = vertices;
    params.vertCount = 4;
    params.polys = polygon;
    params.polyFlags = flags;
    params.polyAreas = areas;
    params.polyCount = 1;
    params.nvp = perPolygon;
    params.walkableHeight = 2;
    params.walkableRadius = PitchCrowd::radius;
    params.walkableClimb = 0.5F;
    params.bmin[0] = grid.origin.x();
    params.bmin[1] = grid.origin.y();
    // Rows run toward -z, so the grid's origin has the largest z and the lower bound lies one
    // breadth below it.
    params.bmin[2] = grid.origin.z() - grid.Breadth();
    params.bmax[0] = grid.origin.x() + grid.Length();
    params.bmax[1] = grid.origin.y() + 2;
    params.bmax[2] = grid.origin.z();
    params.cs = cellSize;
    params.ch = cellSize;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        throw std::runtime_error("the pitch's navigation mesh cannot be built");
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        // The mesh owns the data only once `init` has succeeded, so after a failure it is freed
        // here by hand.
        dtFree(data);
        dtFreeNavMesh(mesh);
        throw std::runtime_error("the pitch's navigation mesh cannot be loaded");
    }
    return mesh;
}

dtCrowdAgentParams AgentParams(float speed)
{
    dtCrowdAgentParams params {};
    params.radius = PitchCrowd::radius;
    params.height = 1.8F;
    // Enough to stop from a sprint within the distance over which the crowd slows an agent down.
    params.maxAcceleration = 40;
    params.maxSpeed = speed;
    // 5.4 m for noticing neighbours and, below, 13.5 m for shortening the path.
    params.collisionQueryRange = PitchCrowd::radius * 12;
    params.pathOptimizationRange = PitchCrowd::radius * 30;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE;
    params.obstacleAvoidanceType = 3;
    return params;
}

QVector3D ToVector(const float* point)
{
    return {point[0], point[1], point[2]};
}

} // namespace

PitchCrowd::PitchCrowd(const PitchGrid& grid, int capacity)
    : mesh(BuildPitchMesh(grid), dtFreeNavMesh)
    , crowd(dtAllocCrowd(), dtFreeCrowd)
{
    if (!crowd || !crowd->init(capacity, radius * 1.5F, mesh.get())) {
        throw std::runtime_error("the crowd on the pitch cannot be made");
    }
}

// Members go in reverse order of declaration: the crowd first, then the mesh to which it holds a
// pointer.
PitchCrowd::~PitchCrowd() = default;

int PitchCrowd::Add(QVector3D position)
{
    const float point[] = {position.x(), position.y(), position.z()};
    // A placeholder speed. The new record in `targets` holds speed 0, so the first run at another
    // speed sets the real one.
    const dtCrowdAgentParams params = AgentParams(1);
    const int agent = crowd->addAgent(point, &params);
    if (agent < 0) {
        throw std::runtime_error("the crowd on the pitch is full");
    }
    targets.resize(std::max<std::size_t>(targets.size(), agent + 1));
    return agent;
}

// Detour has no call to move an agent at once, so the agent is removed and added again with the
// same parameters.
void PitchCrowd::Place(int agent, QVector3D position)
{
    const dtCrowdAgent* found = crowd->getAgent(agent);
    // Copied before the removal, because `found` points into the slot that is about to be reused.
    const dtCrowdAgentParams params = found->params;
    crowd->removeAgent(agent);
    const float point[] = {position.x(), position.y(), position.z()};
    // The crowd fills its first free slot. Agents are added from 0 up and removed only here, so
    // that slot is the one just freed and the index stays valid.
    crowd->addAgent(point, &params);
    // Forgets the old order too, or a later run to the same target would be taken for a repeat and
    // ignored.
    targets[agent] = {};
}

void PitchCrowd::RunTo(int agent, QVector3D target, float speed)
{
    Target& wanted = targets[agent];
    // The limit is a squared distance, so targets within 1 mm count as the same. The record
    // outlives arrival: repeating an order does not set a standing agent off again.
    if (wanted.set && (wanted.position - target).lengthSquared() < 1e-6F && wanted.speed == speed) {
        return;
    }
    if (wanted.speed != speed) {
        const dtCrowdAgentParams params = AgentParams(speed);
        crowd->updateAgentParameters(agent, &params);
    }
    // Also resets `closest` and `blocked` to their defaults, so that the new run is judged afresh.
    wanted = {target, speed, true};
    const float point[] = {target.x(), target.y(), target.z()};
    dtPolyRef polygon = 0;
    float nearest[3];
    // A target slightly outside the pitch is moved to the nearest point on the mesh; the record
    // keeps the point that was asked for.
    crowd->getNavMeshQuery()->findNearestPoly(point, halfExtents, crowd->getFilter(0), &polygon, nearest);
    crowd->requestMoveTarget(agent, polygon, nearest);
}

void PitchCrowd::Update(float seconds)
{
    crowd->update(seconds, nullptr);
    for (int agent = 0; agent < Count(); ++agent) {
        const dtCrowdAgent* found = crowd->getAgent(agent);
        if (found->targetState == DT_CROWDAGENT_TARGET_NONE) {
            continue;
        }
        const QVector3D offset = ToVector(found->targetPos) - ToVector(found->npos);
        const float distance = QVector2D(offset.x(), offset.z()).length();
        const float speed = ToVector(found->vel).length();
        Target& wanted = targets[agent];
        // `closest` moves only in steps of more than 5 cm. From 3.00 m a distance of 2.97 m still
        // counts as blocked time, while 2.94 m clears it. The first update after an order passes
        // at once, as `closest` starts at the largest float.
        if (distance < wanted.closest - progress) {
            wanted.closest = distance;
            wanted.blocked = 0;
        } else {
            wanted.blocked += seconds;
        }
        // One that still runs fast would coast past its target.
        if ((distance < arrival && speed < stopping) || wanted.blocked > patience) {
            // Leaves the agent without a target, which `Get` reports as arrived, whether it
            // reached its place or gave up.
            crowd->resetMoveTarget(agent);
        }
    }
}

PitchCrowd::Agent PitchCrowd::Get(int agent) const
{
    const dtCrowdAgent* found = crowd->getAgent(agent);
    return {ToVector(found->npos), ToVector(found->vel), found->targetState == DT_CROWDAGENT_TARGET_NONE};
}

} // namespace tarnix

namespace tarnix {

// Still gives the target after the agent has arrived or given up; `Place` clears it.
std::optional<QVector3D> PitchCrowd::TargetOf(int agent) const
{
    return targets[agent].set ? std::optional(targets[agent].position) : std::nullopt;
}

} // namespace tarnix
