#pragma once
// Scenery that never moves, merged when it is built into a few large meshes (one per texture,
// layer and patch of ground some tens of metres across, so the view and the fog's end still
// leave far patches out), each vertex carrying its shape's colour and how open the sky is over
// it (an occlusion_field): walls darken toward the ground, under overhangs and in corners, and
// the ground darkens around what stands on it. A face is cut only where its shade changes.

#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/names.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_assets.hpp"

namespace engine {

class occlusion_field;

struct static_part {
    primitive shape = primitive::box;  // box (a tiled box counts as one) or cylinder
    mat4 transform;                    // the unit primitive into the batches' space
    color colour = color::white();
    name_id texture{};
    float world_tile = 0;  // metres a repeat of a tiled texture; 0: the primitive's own uv
    int layer = 0;
    bool drawn = true;  // false: drawn elsewhere, only its shade on the ground is laid
};

// The top of a level, unturned slab of ground: the shade around the shapes standing on it is
// laid over it in its own colour and texture.
struct ground_patch {
    vec3 top_centre;
    vec2 size;  // x and z
    color colour = color::white();
    name_id texture{};
    float world_tile = 0;
    int layer = 0;
};

struct static_batch {
    name_id texture{};
    int layer = 0;
    vec3 origin;     // the mesh's positions are about this point of the batches' space
    mesh_data mesh;  // with colours, occlusion and final uv per vertex
};

// Later ground patches lie over earlier ones (as slabs laid in order do); `field` holds every
// shape that hides the sky, the parts and the slabs alike. Inside a batch the parts nearest
// to any of `eyes` (where the scenery is seen from) come first, so that, drawn in that order,
// what they hide fails the depth test before it is shaded. A part far from every eye is shaded
// at its faces' corners only (no cuts); with no eyes every part is near.
std::vector<static_batch> build_static_batches(const std::vector<static_part>& parts, const std::vector<ground_patch>& grounds,
                                               const occlusion_field& field, const std::vector<vec3>& eyes = {});

}  // namespace engine
