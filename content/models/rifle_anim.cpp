/*
 * Keyframes the rifle's idle sway, recoil, reload and bolt stroke as curves on the Model, Bolt and
 * Magazine nodes. Position keys replace a node's local position, so the rest constants must equal
 * the offsets used when the model is built. Every curve ends on the value it started with, which
 * lets one clip follow another without a jump. The set is built on first use and shared.
 */
#include "content/models/rifle_anim.hpp"

#include "content/models/rifle_models.hpp"

namespace content {

using engine::vec3;
using engine::wrap_mode;

namespace {

// The bolt at rest, relative to the Model (matches rifle_models.cpp).
constexpr vec3 bolt_rest{0.035f, 0.02f, -0.02f};
// 0.09 behind the rest position, along the barrel axis only.
constexpr vec3 bolt_back{0.035f, 0.02f, -0.11f};
// Must equal the Magazine pivot's position in build_action, or the magazine jumps when Reload
// starts.
constexpr vec3 magazine_rest{0, -0.05f, 0.03f};

engine::anim_clip_ptr idle() {
    engine::anim_clip c{"Idle", 2.0f, wrap_mode::loop, {}};
    c.position(rifle_paths::model, {{0, {}}, {1.0f, {0, 0.004f, 0}}, {2.0f, {}}});
    c.euler_rotation(rifle_paths::model, {{0, {}}, {1.0f, {-0.5f, 0, 0}}, {2.0f, {}}});
    return engine::make_clip(std::move(c));
}

engine::anim_clip_ptr shoot() {
    engine::anim_clip c{"Shoot", 0.35f, wrap_mode::once, {}};
    // The kick peaks at 0.05 s and takes the other 0.3 s to settle. Rotation uses the same key
    // times, so the push back and the muzzle rise stay together.
    c.position(rifle_paths::model, {{0, {}}, {0.05f, {0, 0.01f, -0.07f}}, {0.35f, {}}});
    c.euler_rotation(rifle_paths::model, {{0, {}}, {0.05f, {-9, 0, 0}}, {0.35f, {}}});
    return engine::make_clip(std::move(c));
}

engine::anim_clip_ptr bolt() {
    engine::anim_clip c{"Bolt", 1.0f, wrap_mode::once, {}};
    // The handle is up from 0.15 to 0.75 s, and the bolt slides back and forward between 0.15 and
    // 0.65 s. Changing either timing must keep the slide inside the raised span, or the bolt would
    // travel while locked.
    c.euler_rotation(rifle_paths::bolt, {{0, {}}, {0.15f, {0, 0, 80}}, {0.75f, {0, 0, 80}}, {0.9f, {}}, {1.0f, {}}});
    c.position(rifle_paths::bolt,
               {{0, bolt_rest}, {0.15f, bolt_rest}, {0.4f, bolt_back}, {0.65f, bolt_rest}, {1.0f, bolt_rest}});
    c.euler_rotation(rifle_paths::model, {{0, {}}, {0.2f, {0, 0, -12}}, {0.8f, {0, 0, -12}}, {1.0f, {}}});
    return engine::make_clip(std::move(c));
}

engine::anim_clip_ptr reload() {
    engine::anim_clip c{"Reload", 2.0f, wrap_mode::once, {}};
    c.euler_rotation(rifle_paths::model, {{0, {}}, {0.4f, {15, 0, -25}}, {1.6f, {15, 0, -25}}, {2.0f, {}}});
    c.position(rifle_paths::model, {{0, {}}, {0.4f, {0, -0.08f, 0}}, {1.6f, {0, -0.08f, 0}}, {2.0f, {}}});
    // The magazine leaves at 0.5 s, after the rifle has finished tilting at 0.4, and is home at
    // 1.5, before the rifle starts to level at 1.6. From 0.8 to 1.2 s it stays 0.3 below its seat.
    c.position(rifle_paths::magazine, {{0, magazine_rest},
                                       {0.5f, magazine_rest},
                                       {0.8f, magazine_rest + vec3{0, -0.3f, 0}},
                                       {1.2f, magazine_rest + vec3{0, -0.3f, 0}},
                                       {1.5f, magazine_rest},
                                       {2.0f, magazine_rest}});
    return engine::make_clip(std::move(c));
}

}  // namespace

const std::vector<engine::anim_clip_ptr>& rifle_clips() {
    // The order here is the order callers index by; it differs from the order of the functions
    // above.
    static const std::vector<engine::anim_clip_ptr> clips{idle(), shoot(), reload(), bolt()};
    return clips;
}

}  // namespace content
