/*
 * Routes colour properties by interned name: two well-known names go to their own fields, the rest
 * to a small list searched in order. The final colour combines just those two fields.
 */
#include "engine/render/material.hpp"

namespace engine {

namespace {
name_id color_property() {
    static const name_id id = intern("_Color");
    return id;
}
name_id tint_property() {
    static const name_id id = intern("_TintColor");
    return id;
}
}  // namespace

void material::set_color(std::string_view property, color c) {
    name_id id = intern(property);
    if (id == color_property()) { color_ = c; return; }
    if (id == tint_property()) { tint_ = c; return; }
    // Overwriting an existing entry keeps each name in the list once.
    for (auto& [k, v] : extra_)
        if (k == id) { v = c; return; }
    extra_.emplace_back(id, c);
}

color material::get_color(std::string_view property) const {
    name_id id = find_name(property);
    if (id.empty()) return color::white();
    if (id == color_property()) return color_;
    if (id == tint_property()) return tint_;
    for (const auto& [k, v] : extra_)
        if (k == id) return v;
    return color::white();
}

bool material::has_property(std::string_view property) const {
    name_id id = find_name(property);
    if (id.empty()) return false;
    // These two count as present even when never set, since they have defaults.
    if (id == color_property() || id == tint_property()) return true;
    for (const auto& e : extra_)
        if (e.first == id) return true;
    return false;
}

// An alpha of 0.5 under a tint alpha of 0.5 gives 0.25, so either one can make the material
// transparent.
color material::final_color() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

}  // namespace engine
