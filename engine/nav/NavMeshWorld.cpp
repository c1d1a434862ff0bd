/*
 * Turns walkable triangles into a Detour navigation mesh and moves a crowd over it. Build runs the
 * Recast steps in order, voxels to regions to contours to polygons, packs the result into one
 * tile, and sets up a query and a crowd on that mesh; a failure on the way gives null. Afterwards
 * AddAgent hands out a slot, MoveTo and Halt steer it, Update advances the whole crowd, and
 * Position and Velocity read the outcome. Points from outside are first snapped to the mesh
 * through the query, with the crowd's own filter.
 */
#include "engine/nav/NavMeshWorld.h"

#include <cmath>
#include <vector>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

namespace engine {
namespace {

constexpr float kWalkableSlopeDegrees = 30;
// In metres; Config divides it by the cell size, so 0.2 m cells give 60.
constexpr float kMaxEdgeLength = 12;
constexpr float kMaxSimplificationError = 1.3f;
// Region sizes are areas counted in cells, not side lengths: 400 cells of 0.2 m cover 16 square
// metres.
constexpr int kMinRegionCells = 8;
constexpr int kMergeRegionCells = 400;
// Six is also the most Detour accepts per polygon.
constexpr int kVertsPerPoly = 6;
constexpr float kDetailSampleCells = 6;
constexpr float kDetailErrorCells = 1;
constexpr int kQueryNodes = 2048;
constexpr unsigned short kWalkFlag = 1;
constexpr float kMaxAcceleration = 8;
constexpr float kCollisionRangeRadii = 12;
constexpr float kPathOptimizationRadii = 30;
constexpr float kSeparationWeight = 2;
// People on a pavement need little: a few samples round their wish, one refinement.
constexpr unsigned char kAvoidanceSet = 0;
constexpr unsigned char kAvoidanceDivisions = 5;
constexpr unsigned char kAvoidanceRings = 2;
constexpr unsigned char kAvoidanceDepth = 1;

// Relies on x, y and z being consecutive floats; Rasterize also needs Vector3 to hold nothing
// else, as it passes a whole array this way.
const float* Raw(const Vector3& v) { return &v.x; }

// Recast's intermediate results, freed together whatever step fails.
struct BuildScratch {
    rcHeightfield* heightfield = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    ~BuildScratch() {
        rcFreeHeightField(heightfield);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

// Converts metres to whole cells. Height and radius round up so clearance is not less than asked,
// while climb rounds down so steps are not higher: a 0.3 m radius on 0.2 m cells becomes 2 cells.
rcConfig Config(Vector3 min, Vector3 max, const NavMeshWorld::Settings& s) {
    rcConfig c{};
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.walkableSlopeAngle = kWalkableSlopeDegrees;
    c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
    c.walkableClimb = static_cast<int>(std::floor(s.agentClimb / c.ch));
    c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
    c.maxEdgeLen = static_cast<int>(kMaxEdgeLength / c.cs);
    c.maxSimplificationError = kMaxSimplificationError;
    c.minRegionArea = kMinRegionCells;
    c.mergeRegionArea = kMergeRegionCells;
    c.maxVertsPerPoly = kVertsPerPoly;
    c.detailSampleDist = kDetailSampleCells * c.cs;
    c.detailSampleMaxError = kDetailErrorCells * c.ch;
    rcVcopy(c.bmin, Raw(min));
    rcVcopy(c.bmax, Raw(max));
    rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
    return c;
}

// Needs at least one vertex, since it takes the address of the first, and indices that lie within
// the vertices.
bool Rasterize(rcContext& ctx, const NavGeometry& g, const rcConfig& c, BuildScratch& b) {
    if (!rcCreateHeightfield(&ctx, *b.heightfield, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return false;
    const int vertexCount = static_cast<int>(g.vertices.size());
    const int triangleCount = static_cast<int>(g.indices.size() / 3);
    std::vector<int> triangles(g.indices.begin(), g.indices.end());
    // Zero means unwalkable. Marking only raises triangles within the slope limit, so steep or
    // downward-facing ones stay at zero.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
    const float* vertices = Raw(g.vertices.front());
    rcMarkWalkableTriangles(&ctx, c.walkableSlopeAngle, vertices, vertexCount, triangles.data(), triangleCount,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, vertices, vertexCount, triangles.data(), areas.data(), triangleCount,
                              *b.heightfield, c.walkableClimb))
        return false;
    // This filter can make spans walkable and the next two only take that away, so running it
    // later could reopen ledges or low gaps they had closed.
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *b.heightfield);
    rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *b.heightfield);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *b.heightfield);
    return true;
}

// Each step reads what the one before produced, and the first failure skips the rest. Eroding by
// the agent radius has to precede the regions, so that the mesh marks where an agent's centre may
// go. The border is 0 because there is a single tile.
bool BuildPolygons(rcContext& ctx, const rcConfig& c, BuildScratch& b) {
    return rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *b.heightfield, *b.compact) &&
           rcErodeWalkableArea(&ctx, c.walkableRadius, *b.compact) && rcBuildDistanceField(&ctx, *b.compact) &&
           rcBuildRegions(&ctx, *b.compact, 0, c.minRegionArea, c.mergeRegionArea) &&
           rcBuildContours(&ctx, *b.compact, c.maxSimplificationError, c.maxEdgeLen, *b.contours) &&
           rcBuildPolyMesh(&ctx, *b.contours, c.maxVertsPerPoly, *b.polys) &&
           rcBuildPolyMeshDetail(&ctx, *b.polys, *b.compact, c.detailSampleDist, c.detailSampleMaxError, *b.detail);
}

}  // namespace

std::unique_ptr<NavMeshWorld> NavMeshWorld::Build(const NavGeometry& geometry, Vector3 min, Vector3 max,
                                                  const Settings& settings) {
    if (geometry.indices.empty()) return nullptr;
    rcContext ctx(false);
    const rcConfig c = Config(min, max, settings);
    BuildScratch b;
    if (!Rasterize(ctx, geometry, c, b) || !BuildPolygons(ctx, c, b) || b.polys->npolys == 0) return nullptr;
    // Detour's default filter passes only polygons with a flag set, so without this no query would
    // find any ground. It must happen before the tile data is made, which copies the flags.
    for (int i = 0; i < b.polys->npolys; ++i) b.polys->flags[i] = b.polys->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams p{};
    p.verts = b.polys->verts;
    p.vertCount = b.polys->nverts;
    p.polys = b.polys->polys;
    p.polyAreas = b.polys->areas;
    p.polyFlags = b.polys->flags;
    p.polyCount = b.polys->npolys;
    p.nvp = b.polys->nvp;
    p.detailMeshes = b.detail->meshes;
    p.detailVerts = b.detail->verts;
    p.detailVertsCount = b.detail->nverts;
    p.detailTris = b.detail->tris;
    p.detailTriCount = b.detail->ntris;
    // These three are in metres, unlike the cell counts in the Recast config.
    p.walkableHeight = settings.agentHeight;
    p.walkableRadius = settings.agentRadius;
    p.walkableClimb = settings.agentClimb;
    rcVcopy(p.bmin, b.polys->bmin);
    rcVcopy(p.bmax, b.polys->bmax);
    p.cs = c.cs;
    p.ch = c.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) return nullptr;

    // From here an early return runs the destructor, which frees whatever has been allocated so
    // far.
    std::unique_ptr<NavMeshWorld> world(new NavMeshWorld());
    world->mesh_ = dtAllocNavMesh();
    // DT_TILE_FREE_DATA hands the buffer to the mesh once init succeeds; after a failure it still
    // has to be freed here.
    if (dtStatusFailed(world->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    world->query_ = dtAllocNavMeshQuery();
    world->crowd_ = dtAllocCrowd();
    if (dtStatusFailed(world->query_->init(world->mesh_, kQueryNodes)) ||
        !world->crowd_->init(settings.maxAgents, settings.agentRadius, world->mesh_))
        return nullptr;
    // Starts from the crowd's own values, so that only the three sampling settings change.
    dtObstacleAvoidanceParams avoidance = *world->crowd_->getObstacleAvoidanceParams(kAvoidanceSet);
    avoidance.adaptiveDivs = kAvoidanceDivisions;
    avoidance.adaptiveRings = kAvoidanceRings;
    avoidance.adaptiveDepth = kAvoidanceDepth;
    world->crowd_->setObstacleAvoidanceParams(kAvoidanceSet, &avoidance);
    world->polygons_ = b.polys->npolys;
    world->agentRadius_ = settings.agentRadius;
    world->agentHeight_ = settings.agentHeight;
    return world;
}

// The crowd and the query point into the mesh, so it goes last. Detour's free functions accept
// null, which a half-built world relies on.
NavMeshWorld::~NavMeshWorld() {
    dtFreeCrowd(crowd_);
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

// The search is a box stretching `reach` to each side, not a sphere: with a reach of 1, a corner
// is about 1.73 m away. Finding no polygon still counts as success in Detour and leaves ref at 0,
// hence the second test. onMesh is untouched on false.
bool NavMeshWorld::Nearest(Vector3 point, float reach, Vector3& onMesh) const {
    const Vector3 extents{reach, reach, reach};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query_->findNearestPoly(Raw(point), Raw(extents), crowd_->getFilter(0), &ref, nearest)) || !ref)
        return false;
    onMesh = {nearest[0], nearest[1], nearest[2]};
    return true;
}

// The agent starts at the snapped point, not at the position given. The ranges scale with its
// radius: 0.3 m gives a 3.6 m collision range and 9 m for path optimization.
int NavMeshWorld::AddAgent(Vector3 position, float speed) {
    Vector3 start;
    if (!Nearest(position, agentHeight_, start)) return -1;
    dtCrowdAgentParams p{};
    p.radius = agentRadius_;
    p.height = agentHeight_;
    p.maxAcceleration = kMaxAcceleration;
    p.maxSpeed = speed;
    p.collisionQueryRange = agentRadius_ * kCollisionRangeRadii;
    p.pathOptimizationRange = agentRadius_ * kPathOptimizationRadii;
    p.separationWeight = kSeparationWeight;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = kAvoidanceSet;
    return crowd_->addAgent(Raw(start), &p);
}

void NavMeshWorld::RemoveAgent(int slot) { crowd_->removeAgent(slot); }

// Repeats the search in Nearest because the crowd also needs the polygon reference. True means the
// request was accepted; the path itself is worked out during later updates.
bool NavMeshWorld::MoveTo(int slot, Vector3 target) {
    const Vector3 extents{agentHeight_, agentHeight_, agentHeight_};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query_->findNearestPoly(Raw(target), Raw(extents), crowd_->getFilter(0), &ref, nearest)) || !ref)
        return false;
    return crowd_->requestMoveTarget(slot, ref, nearest);
}

// Dropping the target alone would let the agent slow down under its acceleration limit; zeroing
// the velocities stops it at once. The slot stays in the crowd.
void NavMeshWorld::Halt(int slot) {
    crowd_->resetMoveTarget(slot);
    if (auto* agent = crowd_->getEditableAgent(slot)) {
        dtVset(agent->vel, 0, 0, 0);
        dtVset(agent->dvel, 0, 0, 0);
        dtVset(agent->nvel, 0, 0, 0);
    }
}

void NavMeshWorld::Update(float seconds) { crowd_->update(seconds, nullptr); }

// The slot must be one AddAgent returned, not its -1: Detour gives null for a slot out of range,
// and the result is read unchecked here and in Velocity.
Vector3 NavMeshWorld::Position(int slot) const {
    const float* p = crowd_->getAgent(slot)->npos;
    return {p[0], p[1], p[2]};
}

Vector3 NavMeshWorld::Velocity(int slot) const {
    const float* v = crowd_->getAgent(slot)->vel;
    return {v[0], v[1], v[2]};
}

}  // namespace engine
