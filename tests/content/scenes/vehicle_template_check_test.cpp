// The content check of the vehicles built in code: a level that owes a helicopter or a humvee
// whose template, controller, weapon object or muzzle point is missing is a fault naming the
// levels file, the first level that owes it and the field.

#include <gtest/gtest.h>

#include "content/models/vehicle_models.hpp"
#include "content/scenes/scene_templates.hpp"
#include "content/scenes/template_check.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace {

content::level_table two_levels() {
    content::level_table t;
    t.levels.resize(2);
    t.levels[0].level = 1;
    t.levels[1].level = 2;
    t.levels[1].number_of_helis = 1;
    t.levels[1].number_of_humvees = 2;
    return t;
}

std::vector<std::string> faults_after(void (*spoil)(engine::world&)) {
    engine::world w;
    content::ensure_templates(w);
    spoil(w);
    w.step(1.0f / 60);  // removals take effect at the end of a frame
    std::vector<std::string> faults;
    content::check_vehicle_templates(w, two_levels(), "levels.json", faults);
    return faults;
}

TEST(vehicle_template_check, the_game_s_vehicles_pass) {
    EXPECT_TRUE(faults_after([](engine::world&) {}).empty());
}

TEST(vehicle_template_check, a_missing_part_names_the_first_level_that_owes_the_vehicle) {
    struct spoilt {
        void (*spoil)(engine::world&);
        const char* fault;
    };
    for (const spoilt& c : {
             spoilt{[](engine::world& w) { w.destroy(*w.find_template("helicopter")); },
                    "levels.json: level 2: field \"number_of_helis\": no template is called \"helicopter\""},
             spoilt{[](engine::world& w) { w.destroy(*w.find_template("humvee")->find_child(content::vehicle_paths::weapon)); },
                    "levels.json: level 2: field \"number_of_humvees\": template \"humvee\" has no weapon object \"Weapon\""},
             spoilt{[](engine::world& w) {
                        w.destroy(*w.find_template("helicopter")->find_child(content::vehicle_paths::weapon_muzzle));
                    },
                    "levels.json: level 2: field \"number_of_helis\": template \"helicopter\" has no muzzle point \"Weapon/Muzzle\""},
         }) {
        auto faults = faults_after(c.spoil);
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0], c.fault);
    }
}

}  // namespace
