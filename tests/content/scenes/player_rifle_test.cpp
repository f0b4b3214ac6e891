// The rifle in the real mission scene: rifle number n of the store is the n-th rifle model, and
// the clip display shows the rifle's real rounds from the first frame on.

#include <string>

#include "tests/content/scenes/scene_fixture.hpp"

#include "content/models/rifle_models.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/button.hpp"
#include "menus/game_data.hpp"
#include "rifle/GunHanddle.hpp"

namespace {

class player_rifle : public scene_world {
protected:
    game::GunHanddle& holder() const { return *w->find_with_tag("Player")->get<game::GunHanddle>(); }
    int icons_shown() const {
        engine::object* panel = w->find("clip_size_panel");
        if (!panel) return -1;
        int shown = 0;
        for (engine::object* c : panel->children())
            if (c->name().rfind("bullet_", 0) == 0 && c->active_self()) ++shown;
        return shown;
    }
    // A new world, the old one gone first (only one world is current at a time).
    void fresh() {
        w.reset();
        SetUp();
    }
    void start_and_fire() {
        w->find("start_panel/start_btn")->get<engine::button>()->click();
        for (int i = 0; i < 60; ++i) frames(1);  // past the fire rate
        w->find("fire_btn")->get<engine::button>()->click();
        frames(2);
    }
};

TEST_F(player_rifle, rifle_number_n_is_the_nth_rifle_model) {
    for (int n = 1; n <= 4; ++n) {
        fresh();
        engine::store_of(*w).set_int(game::game_data::weapon_key, n);
        load("1", 1);
        game::Gun* gun = holder().CurrentGun.get();
        ASSERT_NE(gun, nullptr) << "rifle " << n;
        EXPECT_EQ(gun->owner().name(), content::rifle_object_name(content::rifle_kinds[static_cast<std::size_t>(n - 1)]));
        EXPECT_TRUE(gun->owner().active_self());
        int active = 0;
        for (const auto& g : holder().Guns)
            if (g && g->owner().active_self()) ++active;
        EXPECT_EQ(active, 1) << "rifle " << n;
    }
}

TEST_F(player_rifle, the_clip_display_shows_the_rifles_real_rounds) {
    // No stored clip-size level: the rifle's first level.
    load("1", 1);
    EXPECT_EQ(holder().CurrentGun->AmmoIn, game::game_data::first_clip_size);
    start_and_fire();
    EXPECT_EQ(holder().CurrentGun->AmmoIn, game::game_data::first_clip_size - 1);
    EXPECT_EQ(icons_shown(), game::game_data::first_clip_size - 1);

    // An upgraded clip: four rounds, all shown before the first shot.
    fresh();
    engine::store_of(*w).set_int(game::game_data::clip_size_key(1), 4);
    load("1", 1);
    EXPECT_EQ(icons_shown(), -1);  // the HUD's playing panel waits for the start
    w->find("start_panel/start_btn")->get<engine::button>()->click();
    frames(1);
    EXPECT_EQ(icons_shown(), 4);
    EXPECT_EQ(holder().CurrentGun->AmmoIn, 4);
}

}  // namespace
