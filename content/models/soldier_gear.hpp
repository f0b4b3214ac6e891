#pragma once
// What the soldiers wear over the body: headgear and the gear of each family (see `outfit`).
// Round pieces use the coarse shared meshes, so a dozen men stay within a phone's budget.

#include <string>

#include "content/models/soldier_model.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace engine {
class object;
class world;
}  // namespace engine

namespace content {

// Registers the coarse round meshes every soldier shares (once per world).
void add_soldier_meshes(engine::world& w);
// A round part (capsule, sphere or cylinder) drawn with its shared coarse mesh.
engine::object& coarse_part(engine::object& parent, std::string name, engine::primitive shape, const engine::vec3& position,
                            const engine::vec3& scale, const engine::color& tint, const engine::vec3& euler_deg = {});

// The helmet, beret, cap or hair on `head` (the head pivot, the face's centre at its origin).
void dress_head(engine::object& head, const soldier_look& look);
// Vest, pack, straps and belts on `torso` (waist joint) and `hips`.
void dress_body(engine::object& hips, engine::object& torso, const soldier_look& look);

}  // namespace content
