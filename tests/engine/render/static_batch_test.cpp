// Merged scenery's baked shade, seen from near and from far.

#include <gtest/gtest.h>

#include "engine/render/occlusion_field.hpp"
#include "engine/render/static_batch.hpp"

namespace engine {
namespace {

// A wall 16 m wide and 6 m high standing on a slab of ground, its broad face toward -z with a
// shed against its middle (the shade changes along the wall too), seen from an eye `away`
// metres in front of it.
struct wall_seen_from {
    std::size_t triangles = 0;
    float foot = 0, top = 0;  // mean openness of the front face's lowest and highest vertices

    explicit wall_seen_from(float away) {
        occlusion_field field;
        field.add_box(trs({0, -0.5f, 0}, quat::identity(), {60, 1, 60}));
        static_part wall;
        wall.transform = trs({0, 3, 0}, quat::identity(), {16, 6, 0.5f});
        field.add_box(wall.transform);
        field.add_box(trs({0, 1.25f, -1.75f}, quat::identity(), {3, 2.5f, 3}));
        auto batches = build_static_batches({wall}, {}, field, {{0, 1.7f, -away}});
        int feet = 0, tops = 0;
        for (const static_batch& b : batches) {
            triangles += b.mesh.indices.size() / 3;
            for (std::size_t i = 0; i < b.mesh.positions.size(); ++i) {
                if (b.mesh.normals[i].z > -0.9f) continue;
                float y = b.mesh.positions[i].y + b.origin.y;
                if (y < 0.01f) foot += b.mesh.occlusion[i], ++feet;
                if (y > 5.99f) top += b.mesh.occlusion[i], ++tops;
            }
        }
        foot /= static_cast<float>(std::max(feet, 1));
        top /= static_cast<float>(std::max(tops, 1));
    }
};

TEST(static_batch_shade, a_far_wall_keeps_its_darker_foot_with_fewer_cuts_than_a_near_one) {
    const wall_seen_from near{15}, far{150};
    EXPECT_LT(far.triangles, near.triangles) << "far, a face is cut only up the wall, where the shade falls fastest";
    for (const wall_seen_from* w : {&near, &far}) EXPECT_LT(w->foot, w->top - 0.1f) << "the wall darkens toward the ground";
}

}  // namespace
}  // namespace engine
