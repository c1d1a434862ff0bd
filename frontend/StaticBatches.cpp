#include "frontend/StaticBatches.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "frontend/BakedVertex.h"

namespace frontend {
namespace {

// Cell coordinates are stored offset by this, in 16 bits each.
constexpr int kCellBias = 1 << 15;
constexpr std::uint64_t kCellMask = 0xffff;
constexpr int kCellBits = 16;
constexpr int kLookShift = 2 * kCellBits;
constexpr float kPerMetre = 100;
constexpr std::uint32_t kNotBaked = std::numeric_limits<std::uint32_t>::max();

// At x = -10 the floor gives cell -1, stored as 32767. The clamp keeps a distant position from
// spilling into the neighbouring bits of the key; everything beyond the range shares the edge
// cell.
std::uint64_t CellOf(float metres) {
    const int cell = static_cast<int>(std::floor(metres / StaticBatches::kCellSize)) + kCellBias;
    return static_cast<std::uint64_t>(std::clamp(cell, 0, static_cast<int>(kCellMask)));
}

// Look in the bits from 32 up, x in 16 to 31, z in 0 to 15. Height is left out, so a cell is a
// column. Sorting by key puts equal looks together.
std::uint64_t Key(std::size_t look, engine::Vector3 centroid) {
    return (static_cast<std::uint64_t>(look) << kLookShift) | (CellOf(centroid.x) << kCellBits) | CellOf(centroid.z);
}

// Indices hold for one rebuild only, since the list starts empty each time.
std::size_t LookIndex(std::vector<BakedLook>& looks, const BakedLook& look) {
    const auto it = std::find(looks.begin(), looks.end(), look);
    if (it != looks.end()) return static_cast<std::size_t>(it - looks.begin());
    looks.push_back(look);
    return looks.size() - 1;
}

}  // namespace

// Meshes are compared by address, not content. Centre and radius aren't compared.
bool StaticBatches::Member::Same(const DrawItem& item) const {
    return mesh == *item.mesh && model.m == item.model.m && tint == item.tint && emission == item.emission &&
           castShadows == item.castShadows && checker == item.checker;
}

void StaticBatches::Apply(std::vector<DrawItem>& items) {
    ++frame_;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].batchable) items[i].moving = Track(items[i], i);
    for (auto it = members_.begin(); it != members_.end();) {
        if (it->second.seen == frame_) {
            ++it;
            continue;
        }
        if (it->second.merged) dirty_ = true;
        // Its entry is kept for the next object to come, which then needs no allocation.
        auto spare = members_.extract(it++);
        spare.mapped() = Member{};
        spare_.push_back(std::move(spare));
    }
    if (dirty_) Rebuild();
    std::erase_if(items, [this](const DrawItem& item) { return item.batchable && members_.at(item.source).merged; });
    items.insert(items.end(), cells_.begin(), cells_.end());
}

bool StaticBatches::Track(const DrawItem& item, std::size_t order) {
    auto it = members_.find(item.source);
    bool added = it == members_.end();
    if (added && !spare_.empty()) {
        spare_.back().key() = item.source;
        it = members_.insert(std::move(spare_.back())).position;
        spare_.pop_back();
    } else if (added) {
        it = members_.try_emplace(item.source).first;
    }
    Member& member = it->second;
    // Another mesh from a known component is another object: a scene loaded
    // again may build its objects where the last one's were.
    if (!added && member.mesh != *item.mesh) {
        if (member.merged) dirty_ = true;
        member = Member{};
        added = true;
    }
    member.seen = frame_;
    member.order = order;
    if (!added && member.Same(item)) {
        if (!member.restless && member.stillFrames < kSettleFrames && ++member.stillFrames == kSettleFrames)
            dirty_ = true;
        return false;
    }
    // What changed once after settling (a lamp, a platform) will change again,
    // and every return to the merge would rebuild it: it keeps its own draw.
    if (member.merged) {
        dirty_ = true;
        member.restless = true;
    }
    member.mesh = *item.mesh;
    member.model = item.model;
    member.tint = item.tint;
    member.emission = item.emission;
    member.castShadows = item.castShadows;
    member.checker = item.checker;
    member.centre = item.centre;
    member.radius = item.radius;
    // To the centimetre, so members standing at one level keep their order
    // whatever rounding their bounds had.
    const float bottom = item.centre.y - (item.extent.y > 0 ? item.extent.y : item.radius);
    member.bottom = std::round(bottom * kPerMetre) / kPerMetre;
    member.stillFrames = 1;
    member.merged = false;
    return !added;
}

// The merge's working lists keep their storage: something settles or
// changes now and then in play (a passenger stops at a stop), and a
// rebuild should not allocate each time.
void StaticBatches::Rebuild() {
    dirty_ = false;
    ++version_;
    SortTriangles();
    mesh_.vertices.clear();
    mesh_.indices.clear();
    cells_.clear();
    for (std::size_t t = 0; t < triangles_.size();)
        t = AddCell(t, looks_[static_cast<std::size_t>(triangles_[t].key >> kLookShift)]);
    merged_.Upload(mesh_);
}

void StaticBatches::SortTriangles() {
    looks_.clear();
    triangles_.clear();
    for (auto& [source, member] : members_) {
        member.merged = member.stillFrames >= kSettleFrames;
        if (!member.merged) continue;
        const std::size_t look = LookIndex(looks_, BakedLook{member.emission, member.castShadows, member.checker});
        const bool cut = member.radius > kCellSize;
        const auto& v = member.mesh->vertices;
        const auto& i = member.mesh->indices;
        for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
            const engine::Vector3 centroid = (v[i[k]].position + v[i[k + 1]].position + v[i[k + 2]].position) / 3;
            triangles_.push_back({Key(look, cut ? member.model.TransformPoint(centroid) : member.centre), &member, k});
        }
    }
    // Within a cell the members reaching lower down come last: what lies on
    // the ground (a road on its tile) hides it before the ground is shaded.
    // Faces of members standing at one level draw in the order they had.
    std::sort(triangles_.begin(), triangles_.end(), [](const Triangle& a, const Triangle& b) {
        return std::tie(a.key, b.member->bottom, a.member->order, a.first) <
               std::tie(b.key, a.member->bottom, b.member->order, b.first);
    });
}

std::size_t StaticBatches::AddCell(std::size_t t, const BakedLook& look) {
    const std::vector<Triangle>& triangles = triangles_;
    engine::Mesh& merged = mesh_;
    DrawItem cell;
    cell.batch = &merged_;
    cell.first = static_cast<int>(merged.indices.size());
    cell.emission = look.emission;
    cell.castShadows = look.castShadows;
    cell.checker = look.checker;
    engine::Vector3 low = engine::Vector3::one() * std::numeric_limits<float>::max();
    engine::Vector3 high = low * -1;
    const std::uint64_t key = triangles[t].key;
    // A member's triangles come together; the corners they share are baked
    // once, so the vertex stage runs once for them.
    const Member* mapped = nullptr;
    for (; t < triangles.size() && triangles[t].key == key; ++t) {
        const Member& member = *triangles[t].member;
        if (&member != mapped) {
            mapped = &member;
            baked_.assign(member.mesh->vertices.size(), kNotBaked);
        }
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const std::uint32_t source = member.mesh->indices[triangles[t].first + corner];
            std::uint32_t& at = baked_[source];
            if (at == kNotBaked) {
                const engine::MeshVertex baked = BakedVertex(member.model, member.mesh->vertices[source], member.tint);
                low = engine::Vector3::Min(low, baked.position);
                high = engine::Vector3::Max(high, baked.position);
                at = static_cast<std::uint32_t>(merged.vertices.size());
                merged.vertices.push_back(baked);
            }
            merged.indices.push_back(at);
        }
    }
    cell.count = static_cast<int>(merged.indices.size()) - cell.first;
    cell.centre = (low + high) * 0.5f;
    cell.radius = ((high - low) * 0.5f).Length();
    cell.extent = (high - low) * 0.5f;
    cells_.push_back(cell);
    return t;
}

}  // namespace frontend
