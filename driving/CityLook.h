#pragma once

#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/ColliderMesh.h"
#include "engine/render/Mesh.h"

namespace driving {

// The meshes CityBuilder makes of one city, built at the first drive and
// kept while the city lives: every later drive builds its objects over the
// same meshes, and the physics reuses their colliders' triangle trees.
struct CityLook {
    struct Block {
        std::shared_ptr<const engine::Mesh> look;
        // The kerb, trees, lamps and fountains; the buildings apart (null when none), for the crash rule.
        std::shared_ptr<const engine::ColliderMesh> kerb;
        std::shared_ptr<const engine::ColliderMesh> buildings;
    };
    struct Box {
        engine::Vector3 center;
        engine::Vector3 size;
    };

    std::shared_ptr<const engine::Mesh> groundTile;
    std::vector<std::shared_ptr<const engine::Mesh>> roads;
    std::shared_ptr<const engine::Mesh> speedSigns;              // null without speed zones
    std::vector<std::shared_ptr<const engine::Mesh>> junctions;  // null where nothing is painted or stands
    std::vector<Block> blocks;
    std::vector<Box> hedgeSides;
    std::shared_ptr<const engine::Mesh> hedge;
};

}  // namespace driving
