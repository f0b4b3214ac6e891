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
#include "engine/store/store_service.hpp"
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

// What is drawn, measured with the font it is drawn in: every caption on a HUD button leaves a
// tenth of the button clear at each side, in both languages, and also when the scene was built
// before the renderer had its fonts (a headless run's screenshot).
TEST_F(hud_look, every_button_caption_is_drawn_clear_of_its_edges) {
    constexpr float clear_share = 0.1f;  // of the button's width, at each side
    constexpr int chinese = 0, english = 1;
    struct row { int language; bool built_headless; };
    for (const row& r : {row{english, false}, row{chinese, false}, row{english, true}}) {
        SCOPED_TRACE("language " + std::to_string(r.language) + (r.built_headless ? ", built headless" : ""));
        if (r.built_headless) {
            make_world();
            engine::store_of(*w).set_int("language_selected", r.language);
            for (int i = 0; i < 3; ++i) w->step(1.0f / 60);
            open_view();
            if (auto* starter = w->find_of_type<game::game_starter>()) starter->start_the_game();
            frames(30);
        } else {
            engine::store_of(*w).set_int("language_selected", r.language);
            start_level(1);
        }
        auto* ui = w->service<engine::ui_system>();
        const auto& drawn = ui->draw_list().commands;
        int checked = 0;
        for (engine::button* b : w->find_all_of_type<engine::button>()) {
            const engine::text* caption = b->owner().get_in_children<engine::text>(true);
            auto frame = ui->screen_rect_of(b->owner());
            if (!caption || caption->value.empty() || !frame || !b->owner().active_in_hierarchy()) continue;
            auto box = ui->screen_rect_of(caption->owner());
            auto cmd = std::find_if(drawn.begin(), drawn.end(), [&](const engine::draw_command& c) {
                return c.type == engine::draw_command::kind::text && c.text == caption->value && c.rect.x == box->x &&
                       c.rect.y == box->y;
            });
            if (cmd == drawn.end()) continue;  // not on the screen
            float caption_width = engine::measure_text(cmd->text, cmd->font_size);
            EXPECT_LE(caption_width, frame->w * (1 - 2 * clear_share)) << b->owner().name() << ": \"" << caption->value << "\"";
            ++checked;
        }
        EXPECT_GE(checked, 6);  // fire, zoom, rocket, air strike, medic kit, pause
    }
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
