#pragma once
// Small helpers every low-poly model is made of: named parts, empty pivots that animation
// curves turn, marker points (muzzles, spawn points) and whole-model layer changes.

#include <initializer_list>
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace engine {
class object;
}

namespace content {

// A drawn part: a primitive child of `parent` called `name`.
engine::object& part(engine::object& parent, std::string name, engine::primitive shape, const engine::vec3& position,
                     const engine::vec3& scale, const engine::color& tint, const engine::vec3& euler_deg = {});
// An empty child: a joint that animation turns or moves, or a point other code reads.
engine::object& pivot(engine::object& parent, std::string name, const engine::vec3& position = {},
                      const engine::vec3& euler_deg = {});
// One piece of a merged part: a primitive placed as `part` would place it.
struct piece {
    engine::primitive shape = engine::primitive::box;
    engine::vec3 position{};
    engine::vec3 scale = engine::vec3::one();
    engine::vec3 euler_deg{};
};
// Several pieces of one colour that never move apart, drawn as one mesh: a child of `parent`
// called `name` at its origin, drawing the mesh `mesh_name` (made from `pieces` the first time a
// world asks for it; the same name must always be given the same pieces). Round pieces take
// their coarse sides.
engine::object& merged_part(engine::object& parent, std::string name, const char* mesh_name,
                            std::initializer_list<piece> pieces, const engine::color& tint);
// Puts `root` and everything below it on `layer` (which cameras draw it, what rays see).
void set_layer_recursive(engine::object& root, int layer);

// Colours shared by several models.
namespace palette {
inline constexpr engine::color skin{0.86f, 0.66f, 0.50f, 1};
inline constexpr engine::color boots{0.12f, 0.10f, 0.08f, 1};
inline constexpr engine::color gunmetal{0.16f, 0.17f, 0.18f, 1};
inline constexpr engine::color wood{0.45f, 0.28f, 0.14f, 1};
inline constexpr engine::color steel{0.55f, 0.57f, 0.60f, 1};
inline constexpr engine::color glass{0.35f, 0.55f, 0.70f, 1};
inline constexpr engine::color brass{0.85f, 0.68f, 0.25f, 1};
inline constexpr engine::color flash{1.0f, 0.85f, 0.35f, 1};
inline constexpr engine::color fire{1.0f, 0.45f, 0.10f, 1};
inline constexpr engine::color tracer{1.0f, 0.95f, 0.55f, 1};
inline constexpr engine::color gold{1.0f, 0.80f, 0.20f, 1};
inline constexpr engine::color tyre{0.08f, 0.08f, 0.08f, 1};
inline constexpr engine::color health_back{0.10f, 0.10f, 0.10f, 1};
inline constexpr engine::color health_fill{0.15f, 0.85f, 0.20f, 1};
inline constexpr engine::color blood{0.60f, 0.03f, 0.03f, 1};
inline constexpr engine::color ground_shadow{0, 0, 0, 0.4f};
}  // namespace palette

}  // namespace content
