// Effects: bright, short-lived shapes tagged "Particle" (projectiles pass them by).

#include "content/models/model_kit.hpp"
#include "content/models/prop_models.hpp"
#include "content/templates/scene_layers.hpp"
#include "content/templates/templates.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "mission/vocabulary.hpp"

namespace content {

namespace {

// Returns the same root it marks, so the call can sit inside a model builder's argument and run
// before any parts are built.
engine::object& effect(engine::object& root) {
    root.set_tag(game::tag::Particle);
    root.set_layer(layers::see_through);
    return root;
}

// The three explosions share this and pass sizes 4, 5 and 6. The audio source is added bare, with
// no clip chosen here.
engine::object& blast(engine::object& root, float size) {
    effect(root);
    build_explosion_model(root, size);
    root.add<engine::audio_source>();
    return root;
}

}  // namespace

engine::object& build_muzzle_flash(engine::object& root) {
    build_muzzle_flash_model(effect(root), 0.3f);
    return root;
}

engine::object& build_explosion(engine::object& root) { return blast(root, 4.0f); }

engine::object& build_barrel_explosion(engine::object& root) {
    blast(root, 5.0f);
    // Scaled to 0.7 by 0.02 by 0.7, the cylinder becomes a flat disc, set off-centre and tilted
    // like a lid blown off.
    part(root, "Lid", engine::primitive::cylinder, {0.8f, 0.1f, 0.5f}, {0.7f, 0.02f, 0.7f}, palette::gunmetal, {70, 0, 20});
    return root;
}

engine::object& build_air_strike_explosion(engine::object& root) { return blast(root, 6.0f); }

engine::object& build_blood(engine::object& root) {
    build_blood_model(effect(root));
    return root;
}

}  // namespace content
