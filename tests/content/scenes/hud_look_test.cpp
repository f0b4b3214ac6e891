// The HUD as a player sees it: the start panel names the level it starts, and the health and
// kill numbers stand out from whatever lies behind them, the white snow and the brightest sky
// included (the luminance between a label's glyphs and its surroundings, in the rendered
// picture).
#include "tests/content/scenes/offscreen_mission.hpp"

#include <algorithm>
#include <string>

#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace {

constexpr int snow_level = 9;  // the snow base under the whitest sky
constexpr float min_contrast = 0.5f;

float luminance(const std::uint8_t* px) { return (0.2126f * px[0] + 0.7152f * px[1] + 0.0722f * px[2]) / 255.0f; }

class hud_look : public offscreen_mission {
protected:
    const engine::text* label(const char* name) const {
        engine::object* o = w->find(name);
        return o ? o->get<engine::text>() : nullptr;
    }
    // Brightest less darkest luminance inside the label's rectangle: the glyphs against what
    // surrounds them.
    float contrast(const std::vector<std::uint8_t>& rgba, const char* name) const {
        engine::object* o = w->find(name);
        auto r = o ? w->service<engine::ui_system>()->screen_rect_of(*o) : std::nullopt;
        if (!r) return 0;
        float lo = 1, hi = 0;
        for (int y = std::max(0, static_cast<int>(r->y)); y < std::min(height, static_cast<int>(r->y + r->h)); ++y)
            for (int x = std::max(0, static_cast<int>(r->x)); x < std::min(width, static_cast<int>(r->x + r->w)); ++x) {
                float l = luminance(pixel(rgba, x, y));
                lo = std::min(lo, l);
                hi = std::max(hi, l);
            }
        return hi - lo;
    }
};

TEST_F(hud_look, the_start_panel_names_the_global_level) {
    load_level(45);
    const engine::text* title = label("title");
    const engine::text* number = label("level_show_text");
    ASSERT_TRUE(title && number);
    EXPECT_EQ(title->value, "LEVEL");
    EXPECT_EQ(number->value, "45");
}

TEST_F(hud_look, every_button_caption_fits_its_button) {
    start_level(1);
    int checked = 0;
    for (engine::button* b : w->find_all_of_type<engine::button>()) {
        auto* frame = b->owner().get<engine::rect_transform>();
        const engine::text* caption = b->owner().get_in_children<engine::text>(true);
        if (!frame || !caption || caption->value.empty()) continue;
        float caption_width = engine::measure_text(caption->value, caption->font_size);
        EXPECT_LE(caption_width, frame->size_delta.x) << b->owner().name() << ": \"" << caption->value << "\"";
        ++checked;
    }
    EXPECT_GE(checked, 5);  // fire, zoom, air strike, medic kit, pause
}

TEST_F(hud_look, health_and_kill_numbers_read_on_snow_and_on_the_brightest_sky) {
    start_level(snow_level);
    engine::camera* cam = engine::camera::main();
    ASSERT_NE(cam, nullptr);
    for (float pitch : {40.0f, -8.0f}) {  // down on the lit snow, up at the horizon's glare
        cam->owner().set_rotation(engine::euler(engine::vec3{pitch, engine::euler_angles(cam->owner().rotation()).y, 0}));
        auto rgba = picture();
        for (const char* name : {"health_value_count", "kills_caption", "enemies_killed_count"})
            EXPECT_GE(contrast(rgba, name), min_contrast) << name << " at pitch " << pitch;
    }
}

}  // namespace
