/*
 * Builds the loading panel and gives its loading_text pointers to the caption, the percentage and
 * the bar, so these must live as long as the panel does.
 */
#include "content/scenes/loading_screen.hpp"

#include "content/scenes/scene_kit.hpp"
#include "engine/ui/image.hpp"
#include "menus/loading_text.hpp"

namespace content {

using namespace kit;

engine::object& build_loading_screen(engine::world& w, engine::object& parent, std::string name) {
    engine::object& p = panel(w, parent, std::move(name), {0, 0, 0, 1});
    auto& screen = p.add<game::loading_text>();
    screen.loading_string = &label(w, p, "loading_caption", centre, {0, 40}, {500, 60}, "加载中", 44);
    screen.percentage_loaded = &label(w, p, "percentage", centre, {0, -20}, {200, 50}, "0%", 34);
    picture(w, p, "progress_track", centre, {0, -80}, {600, 24}, {0.25f, 0.25f, 0.25f, 1});
    // Same place and size as the track and made after it, so it covers the track as it fills: a
    // fill of 0.5 shows 300 of the 600 units.
    auto* bar = picture(w, p, "progress_bar", centre, {0, -80}, {600, 24}, {0.9f, 0.8f, 0.3f, 1}).get<engine::image>();
    bar->fill = engine::fill_method::horizontal;
    bar->fill_amount = 0;
    screen.loading_bar = bar;
    p.set_active(false);
    return p;
}

}  // namespace content
