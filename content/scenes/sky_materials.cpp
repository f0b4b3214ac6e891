/*
 * Builds a sky material from a data sky in two steps: a procedural preset is chosen by name, then
 * the data's name and three colours are written over it.
 */
#include "content/scenes/sky_materials.hpp"

#include <string_view>

namespace content {

namespace {

struct sky_alias {
    std::string_view data_name;
    engine::sky_preset preset;
};

// Data skies without a procedural sky of their own name.
constexpr sky_alias aliases[] = {
    {"snow_white", engine::sky_preset::snow},
    {"forest_morning", engine::sky_preset::clear_noon},
    {"sea_mist", engine::sky_preset::overcast},
    {"smog", engine::sky_preset::desert_haze},
};

// The renderer's own name wins over an alias, and a name neither knows falls back to clear_noon,
// so a sky always results. If the renderer has no "smog", it becomes desert_haze.
engine::sky_preset preset_for(std::string_view name) {
    engine::sky_preset p = engine::find_sky_preset(name);
    if (p != engine::sky_preset::none) return p;
    for (const sky_alias& a : aliases)
        if (a.data_name == name) return a.preset;
    return engine::sky_preset::clear_noon;
}

}  // namespace

engine::material sky_from_data(const sky_material& sky) {
    engine::material m = engine::material::sky(preset_for(sky.name));
    m.name = sky.name;
    m.set_color("_SkyTint", sky.zenith_color);
    m.set_color("_HorizonColor", sky.horizon_color);
    m.set_color("_GroundColor", sky.ground_color);
    return m;
}

}  // namespace content
