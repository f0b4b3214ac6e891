// Bullet shapes from collider descriptions, scaled with the object.
#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/physics_state.hpp"

namespace engine::physics_detail {
namespace {

constexpr float min_extent = 1e-4f;  // a flat or zero scale still leaves a thin shape

// The sign is dropped because Bullet sizes must be positive: (-2, 0, 1) becomes (2, 0.0001, 1).
vec3 abs_scale(const vec3& s) {
    return {std::max(std::fabs(s.x), min_extent), std::max(std::fabs(s.y), min_extent), std::max(std::fabs(s.z), min_extent)};
}

float component(const vec3& v, int axis) { return axis == 0 ? v.x : (axis == 2 ? v.z : v.y); }

std::unique_ptr<btCollisionShape> capsule(float radius, float height, int axis, const vec3& s) {
    // height is the full length, caps included, while Bullet wants only the part between the cap
    // centres. Radius 0.5 and height 2 along Y at scale (1, 3, 2) give r = 1 and 6 - 2 = 4. A
    // height below the diameter gives 0, which is a sphere.
    float along = component(s, axis);
    float across = axis == 0 ? std::max(s.y, s.z) : (axis == 2 ? std::max(s.x, s.y) : std::max(s.x, s.z));
    float r = std::max(radius * across, min_extent);
    float cylinder = std::max(height * along - 2 * r, 0.0f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

// Upright along Y; the radius follows the wider of the two level axes.
std::unique_ptr<btCollisionShape> cylinder(float radius, float height, const vec3& s) {
    float r = std::max(radius * std::max(s.x, s.z), min_extent);
    // Bullet takes half extents: height 2 at a Y scale of 3 gives 3.
    float half = std::max(height * s.y * 0.5f, min_extent);
    return std::make_unique<btCylinderShape>(btVector3(r, half, r));
}

void build_mesh(const collider& c, const vec3& s, built_shape& out) {
    const auto* m = dynamic_cast<const mesh_collider*>(&c);
    if (!m || !m->data() || m->indices().empty()) {
        // The shape stays null on this path, and that is how add() knows to leave the collider
        // unregistered.
        log("mesh_collider on \"" + c.owner().name() + "\" has no triangles");
        return;
    }
    out.triangles = std::make_unique<btTriangleMesh>();
    const auto& v = m->vertices();
    const auto& ix = m->indices();
    // Indices are not checked here, so the collider must hold only ones within its vertices. The
    // last argument merges equal vertices by searching those already stored, which gets slow on
    // large meshes.
    for (std::size_t i = 0; i + 2 < ix.size(); i += 3)
        out.triangles->addTriangle(to_bt(v[ix[i]]), to_bt(v[ix[i + 1]]), to_bt(v[ix[i + 2]]), true);
    // The scaled shape refers to the tree and the tree to the triangles, none owning the next, so
    // built_shape has to keep all three.
    out.mesh_base = std::make_unique<btBvhTriangleMeshShape>(out.triangles.get(), true);
    out.shape = std::make_unique<btScaledBvhTriangleMeshShape>(out.mesh_base.get(), to_bt(s));
}

}  // namespace

built_shape build_shape(const collider& c, const collider_shape& shape, const vec3& scale) {
    built_shape out;
    vec3 s = abs_scale(scale);
    // The centre uses the signed scale and the sizes the absolute one: at X scale -2 a centre at 1
    // moves to -2, while a box 1 wide still becomes 2 wide. The parameter hides the function
    // scale, hence the qualified name.
    out.offset.setOrigin(to_bt(engine::scale(shape.center, scale)));
    switch (shape.type) {
        case collider_shape::kind::box: {
            vec3 half = engine::scale(abs_scale(shape.size), s) * 0.5f;
            out.shape = std::make_unique<btBoxShape>(to_bt(half));
            break;
        }
        case collider_shape::kind::sphere:
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at (1, 3, 2)
            // gives 1.5.
            out.shape = std::make_unique<btSphereShape>(std::max(shape.radius * std::max({s.x, s.y, s.z}), min_extent));
            break;
        case collider_shape::kind::capsule:
            out.shape = capsule(shape.radius, shape.height, std::clamp(shape.axis, 0, 2), s);
            break;
        case collider_shape::kind::cylinder:
            out.shape = cylinder(shape.radius, shape.height, s);
            break;
        case collider_shape::kind::mesh:
            // Mesh vertices are already in the object's space, so the centre is not applied.
            out.offset.setOrigin(btVector3(0, 0, 0));
            build_mesh(c, s, out);
            break;
    }
    return out;
}

btTransform shape_pose(const collider_slot& s, const vec3& obj_pos, const quat& obj_rot) {
    // The offset is on the right, so it turns with the object: offset (1, 0, 0) on an object at
    // (5, 0, 0) turned 90 degrees about Y lands at (5, 0, -1).
    return to_bt(obj_pos, obj_rot) * s.built.offset;
}

}  // namespace engine::physics_detail
