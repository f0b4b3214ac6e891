// The content check on the shipped data, and on copies broken in one place each.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>

#include <nlohmann/json.hpp>

#include "content/content_check.hpp"
#include "content/content_dir.hpp"
#include "tests/content/content_copy.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Joins the faults with a line break after each one, so a failed expectation prints the whole list
// and the tests below can search it as one text. An empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

using content_test::content_copy;

// Levels are numbered from 1 while the JSON array starts at 0, so level 12 is entry 11. This holds
// only while the file lists its levels in order. The result is a reference into the document, so
// an assignment or an erase through it changes the document that is being edited.
json& level(json& levels, int number) { return levels["levels"][static_cast<std::size_t>(number - 1)]; }

// One way to spoil a copy of the data, with the complaint it must bring. A case passes when a
// single fault line contains every text in `expected`; the order of those texts does not matter,
// but the first is the one shown when the case fails.
struct broken_case {
    // Used only to label failure messages, so it has no part in whether a case passes.
    const char* what;
    const char* file;
    // Works on the files of the copy on disk, which is why a const reference is enough. It has to
    // be run before the check reads the folder.
    std::function<void(const content_copy&)> breakage;
    // The fault must name all of these: file, entry, field and the complaint.
    std::vector<std::string> expected;
};

// Level 6 with one count past its bound.
broken_case past_its_bound(const char* field, int value, const char* bound) {
    // The bound is only text to be matched, so it has to repeat the limits of the check word for
    // word. With "number_of_waves", 5000 and "0 to 30" the expected fault ends in: field
    // "number_of_waves": must be from 0 to 30, is 5000. Both lambdas capture by value because they
    // run after this function has returned; `field` is then a copied pointer, so pass string
    // literals, which outlive it.
    return {field, "levels.json",
            [=](const content_copy& c) { c.edit("levels.json", [=](json& j) { level(j, 6)[field] = value; }); },
            {"levels.json: level 6: field \"" + std::string(field) + "\": must be from " + bound + ", is " + std::to_string(value)}};
}

// Builds the table afresh on each call. The texts in it are tied to the wording of the check and
// to entries of the shipped data, so a reworded message or a reordered data file means changing
// the cases here too. Some cases edit an environment file and yet expect a fault in levels.json:
// the environment is still well formed, but a level that uses it asks for more than it now offers.
std::vector<broken_case> broken_cases() {
    return {
        {"missing field", "levels.json",
         [](const content_copy& c) { c.edit("levels.json", [](json& j) { level(j, 12).erase("number_of_waves"); }); },
         {"levels.json: level 12: field \"number_of_waves\": missing"}},
        {"wrong type", "levels.json",
         [](const content_copy& c) { c.edit("levels.json", [](json& j) { level(j, 12)["number_of_waves"] = "three"; }); },
         {"levels.json: level 12: field \"number_of_waves\": expected an integer"}},
        {"enemy index out of range", "levels.json",
         [](const content_copy& c) { c.edit("levels.json", [](json& j) { level(j, 5)["level_elements"] = {0, 9}; }); },
         {"levels.json: level 5: field \"level_elements\"", "entry 1: index 9 out of range"}},
        // Counts past their bound, and list entries past what an int holds, as the scalars are.
        past_its_bound("number_of_helis", 99999, "0 to 10"),
        past_its_bound("number_of_humvees", 99999, "0 to 10"),
        past_its_bound("number_of_waves", 5000, "0 to 30"),
        {"list entry past an int", "levels.json",
         [](const content_copy& c) {
             // 1 << 63 is 9223372036854775808, one more than a signed 64-bit integer can hold, so
             // the JSON library keeps it as an unsigned number. Read as a signed one it would turn
             // negative, so the expected complaint is about the size of the number and not about
             // an index out of range.
             c.edit("levels.json", [](json& j) { level(j, 5)["level_elements"] = {0, std::uint64_t{1} << 63}; });
         },
         {"levels.json: level 5: field \"level_elements\": entry 1: the number is too large"}},
        {"sky index out of range", "levels.json",
         [](const content_copy& c) { c.edit("levels.json", [](json& j) { level(j, 7)["sky"] = 42; }); },
         {"levels.json: level 7: field \"sky\": index 42 out of range"}},
        {"player start out of range", "levels.json",
         [](const content_copy& c) { c.edit("levels.json", [](json& j) { level(j, 3)["player_start"] = 5; }); },
         {"levels.json: level 3: field \"player_start\": index 5 out of range"}},
        {"unknown environment", "levels.json",
         [](const content_copy& c) { c.edit("levels.json", [](json& j) { level(j, 8)["environment"] = "moon_base"; }); },
         {"levels.json: level 8: field \"environment\": unknown environment \"moon_base\""}},
        {"target outside the aim limits", "levels.json",
         [](const content_copy& c) { c.edit("levels.json", [](json& j) { level(j, 2)["rot_x_limits"] = {5, -5, 0}; }); },
         {"levels.json: level 2: field \"rot_x_limits\"", "outside the aim limits"}},
        // The player first looks the other way from where start-up puts the soldiers, or only
        // paratroopers and a bird start, and none of those stands in sight at the start.
        {"first soldiers behind the opening view", "levels.json",
         [](const content_copy& c) { c.edit("levels.json", [](json& j) { level(j, 1)["rot_x_limits"] = {200, -200, 180}; }); },
         {"levels.json: level 1: field \"level_elements\"", "no soldier placed at the start stands in clear sight",
          "start heading 180", "array_enemy_pos[0]"}},
        {"no first soldier standing", "levels.json",
         [](const content_copy& c) { c.edit("levels.json", [](json& j) { level(j, 40)["level_elements"] = {3, 4, 3}; }); },
         {"levels.json: level 40: field \"level_elements\"", "no soldier placed at the start stands in clear sight"}},
        {"too few positions", "levels.json",
         [](const content_copy& c) {
             // The round brackets matter: they make thirty entries of enemy index 0, where braces
             // would make a list of the two numbers 30 and 0. The expected fault asks for one
             // position more than there are soldiers, 31 for 30.
             c.edit("levels.json", [](json& j) { level(j, 1)["level_elements"] = std::vector<int>(30, 0); });
         },
         {"levels.json: level 1: field \"level_elements\"", "30 soldiers alive at once need 31 wandering positions"}},
        {"too few positions for the waves", "levels.json",
         [](const content_copy& c) {
             // This case needs two edits, in two files: more waves here, fewer firing positions
             // below. The fault is expected at the level, on the wave limit, and not at the
             // environment.
             c.edit("levels.json", [](json& j) { level(j, 1)["max_number_of_waves"] = 40; });
             // The JSON value has no resize of its own, so the edit reaches the array inside it.
             // The first six positions stay as they were, which leaves their number as the thing
             // to complain of: 11 soldiers need 12, one to spare. On a list shorter than six,
             // resize would add null entries instead.
             c.edit("environments/desert_village.json",
                    [](json& j) { j["firing_positions"].get_ref<json::array_t&>().resize(6); });
         },
         {"levels.json: level 1: field \"max_number_of_waves\"", "11 soldiers alive at once need 12 firing positions",
          "has 6"}},
        {"point off the ground", "harbour.json",
         [](const content_copy& c) {
             // Wandering positions are bare coordinate lists, while firing positions are objects
             // with a "position" key; the fault says field "position" for both.
             c.edit("environments/harbour.json", [](json& j) { j["wandering_positions"][2] = {0, 2, -400}; });
         },
         {"harbour.json: wandering_positions[2]: field \"position\"", "is not on walkable ground"}},
        {"point inside scenery", "desert_village.json",
         [](const content_copy& c) {
             // Takes the spot from the scenery itself, so the case still holds if the house is
             // moved in the data. If no shape is named "house" nothing is changed, and the
             // expected fault does not appear.
             c.edit("environments/desert_village.json", [](json& j) {
                 for (const json& s : j["geometry"])
                     if (s["name"] == "house") {
                         // Keeps the x and z of the house and sets the height to 0, which puts the
                         // firing position at ground level in the middle of the house.
                         j["firing_positions"][1]["position"] = {s["position"][0], 0, s["position"][2]};
                         break;
                     }
             });
         },
         {"desert_village.json: firing_positions[1]: field \"position\"", "is inside a solid shape"}},
        {"pillar step-out off the ground", "canyon_road.json",
         [](const content_copy& c) {
             // Only the first firing position with a pillar is changed. The expected text names
             // firing_positions[0], so the first entry of this environment has to be a pillar one.
             c.edit("environments/canyon_road.json", [](json& j) {
                 for (json& f : j["firing_positions"])
                     if (f["cover"] == "pillar") {
                         // Moves the step-out point and leaves the position itself alone, so the
                         // fault has to name this field and not "position".
                         f["pillar_new_destination"] = {500, 0, 100};
                         break;
                     }
             });
         },
         {"canyon_road.json: firing_positions[0]: field \"pillar_new_destination\"", "is not on walkable ground"}},
        {"humvee end point off the ground", "airfield.json",
         [](const content_copy& c) {
             // The expected wording is "open walkable ground", stricter than the "walkable ground"
             // asked of the soldiers' points above.
             c.edit("environments/airfield.json", [](json& j) { j["humvee_end_pos"][1] = {0, 5, 150}; });
         },
         {"airfield.json: humvee_end_pos[1]: field \"position\"", "is not on open walkable ground"}},
        {"wrong type in geometry", "snow_base.json",
         [](const content_copy& c) { c.edit("environments/snow_base.json", [](json& j) { j["geometry"][3]["layer"] = "eight"; }); },
         {"snow_base.json: geometry[3]: field \"layer\": expected an integer"}},
        {"unknown tag", "refinery.json",
         [](const content_copy& c) { c.edit("environments/refinery.json", [](json& j) { j["geometry"][0]["tag"] = "roof"; }); },
         {"refinery.json: geometry[0]: field \"tag\": expected \"wall\""}},
        {"missing field in environment", "forest_camp.json",
         [](const content_copy& c) { c.edit("environments/forest_camp.json", [](json& j) { j.erase("heli_dest_pos"); }); },
         {"forest_camp.json: environment: field \"heli_dest_pos\": missing"}},
        {"caption without its Chinese text", "captions.json",
         [](const content_copy& c) { c.edit("captions.json", [](json& j) { j["captions"]["PLAY"] = {"", "PLAY"}; }); },
         {"captions.json: caption \"PLAY\": field \"中文\": missing"}},
        {"caption short of a language", "captions.json",
         [](const content_copy& c) { c.edit("captions.json", [](json& j) { j["captions"]["BACK"] = {"返回"}; }); },
         {"captions.json: caption \"BACK\": field \"English\": missing"}},
        {"too few bird way-points", "city_rooftops.json",
         [](const content_copy& c) {
             // The outer braces are the list and the inner ones a single way-point, so the list is
             // well formed but one short of the two it needs.
             c.edit("environments/city_rooftops.json", [](json& j) { j["bird_moving_container"]["way_points"] = {{0, 30, 60}}; });
         },
         {"city_rooftops.json: bird_moving_container: field \"way_points\": needs at least 2 way-points"}},
        {"birds without their way-point container", "levels.json",
         [](const content_copy& c) { c.edit("environments/canyon_road.json", [](json& j) { j.erase("bird_moving_container"); }); },
         {"levels.json: level 21: field \"level_elements\": entry 5: the bird \"attack_bird\" needs way-points",
          "environment \"canyon_road\" has no \"bird_moving_container\""}},
        {"barrel without its explosion template", "harbour.json",
         [](const content_copy& c) { c.edit("environments/harbour.json", [](json& j) { j["barrels"][2].erase("explosion_template"); }); },
         {"harbour.json: barrels[2]: field \"explosion_template\": missing"}},
        {"barrel with an unknown explosion template", "harbour.json",
         [](const content_copy& c) { c.edit("environments/harbour.json", [](json& j) { j["barrels"][0]["explosion_template"] = "fireworks"; }); },
         {"harbour.json: barrels[0]: field \"explosion_template\": expected one of \"barrel_explosion\""}},
        {"start not on a vantage", "harbour.json",
         [](const content_copy& c) {
             c.edit("environments/harbour.json", [](json& j) { j["player_starts"][0]["position"] = {0, 2, 20}; });
         },
         {"harbour.json: player_starts[0]: field \"position\"", "is not a vantage"}},
        {"target too close", "snow_base.json",
         [](const content_copy& c) { c.edit("environments/snow_base.json", [](json& j) { j["array_enemy_pos"][0] = {0, 0, 30}; }); },
         {"snow_base.json: array_enemy_pos[0]: field \"position\"", "outside the engagement band"}},
        {"soldier's place beyond the scope's reach", "desert_village.json",
         [](const content_copy& c) {
             c.edit("environments/desert_village.json", [](json& j) { j["wandering_positions"][2] = {0, 0, 205}; });
         },
         {"desert_village.json: wandering_positions[2]: field \"position\"", "beyond the scope's reach"}},
        {"spawn point hidden behind scenery", "harbour.json",
         [](const content_copy& c) {
             // Player starts are counted from 0 in the faults, unlike levels, so entry 1 read here
             // is the "player start 1" of the expected text.
             c.edit("environments/harbour.json", [](json& j) {
                 // Three metres behind a container stacked on another, as seen from start 1.
                 auto start = j["player_starts"][1]["position"].get<std::vector<double>>();
                 // The height test picks a container that sits on another one: a container on the
                 // ground might be too low to hide a point from a raised start.
                 for (const json& s : j["geometry"])
                     if (s["name"] == "container" && s["position"][1].get<double>() > 5) {
                         // Copies the coordinates out as numbers, so that the sums below are done
                         // in double and not on JSON values.
                         auto at = s["position"].get<std::vector<double>>();
                         // The line from the start to the container, seen from above; height is
                         // left out. `n` is its length and must not be zero, since the next step
                         // divides by it.
                         double dx = at[0] - start[0], dz = at[2] - start[2], n = std::hypot(dx, dz);
                         // Goes 3 m further along the same line, so the container lies between the
                         // start and the spawn point. With the start at x 0, z 0 and the container
                         // at x 30, z 40, n is 50 and the point lands at x 31.8, z 42.4.
                         j["array_enemy_pos"][3] = {at[0] + 3 * dx / n, 2, at[2] + 3 * dz / n};
                         // Stops at the first stacked container; going on would move the same
                         // spawn point behind each later one in turn.
                         break;
                     }
             });
         },
         {"harbour.json: array_enemy_pos[3]: field \"position\"", "is hidden from player start 1 by \"container\""}},
        {"two spawn points where one soldier stands", "snow_base.json",
         [](const content_copy& c) {
             // Puts spawn point 5 half a metre from spawn point 2, under the least distance of 1.
             // The fault is expected on the later entry and names the earlier one as its
             // neighbour.
             c.edit("environments/snow_base.json", [](json& j) {
                 auto at = j["array_enemy_pos"][2].get<std::vector<double>>();
                 j["array_enemy_pos"][5] = {at[0] + 0.5, at[1], at[2]};
             });
         },
         {"snow_base.json: array_enemy_pos[5]: field \"position\"", "from array_enemy_pos[2]: spawn points must stand at least 1 apart"}},
        {"more enemies at start than spawn points", "levels.json",
         [](const content_copy& c) {
             // Leaves the first six spawn points. `a` has to be a reference, or the erase would
             // shorten a copy and the file would stay whole; the list must hold at least six
             // entries for begin() + 6 to be valid. No level number is expected, so a fault at
             // whichever level uses the airfield will do.
             c.edit("environments/airfield.json", [](json& j) { auto& a = j["array_enemy_pos"]; a.erase(a.begin() + 6, a.end()); });
         },
         {"levels.json: level", "field \"level_elements\"", "enemies placed at start would share spawn points: environment \"airfield\" has 6"}},
        {"a wave larger than the spawn points", "levels.json",
         [](const content_copy& c) {
             // The same cut down to five points, but here the complaint is about the soldiers of
             // one wave and so falls on the wave limit, not on the enemies placed at the start.
             c.edit("environments/canyon_road.json", [](json& j) { auto& a = j["array_enemy_pos"]; a.erase(a.begin() + 5, a.end()); });
         },
         {"levels.json: level", "field \"max_number_of_waves\"", "soldiers of one wave would share spawn points: environment \"canyon_road\" has 5"}},
        {"soldier without a muzzle point", "enemy_templates.json",
         [](const content_copy& c) { c.edit("enemy_templates.json", [](json& j) { j["enemy_templates"][2].erase("muzzle"); }); },
         {"enemy_templates.json: enemy_templates[2]: field \"muzzle\": missing"}},
        {"empty muzzle point", "enemy_templates.json",
         [](const content_copy& c) { c.edit("enemy_templates.json", [](json& j) { j["enemy_templates"][0]["muzzle"] = ""; }); },
         {"enemy_templates.json: enemy_templates[0]: field \"muzzle\": expected the path of the muzzle point"}},
        {"malformed file", "skies.json", [](const content_copy& c) { c.write_raw("skies.json", "{ \"skyboxes\": ["); },
         {"skies.json: is not valid JSON"}},
        {"syntax error", "levels.json",
         [](const content_copy& c) {
             c.write_raw("levels.json", "{\n \"levels\": [\n  {\"level\": 1\n   \"environment\": \"harbour\"}\n ]\n}\n");
         },
         {"levels.json: is not valid JSON: line 4, column 16: syntax error while parsing object - unexpected string literal"}},
        {"file is a folder", "levels.json",
         [](const content_copy& c) {
             // The file has to go first, because a folder cannot be created under a name that a
             // file still holds.
             fs::remove(c.dir() / "levels.json");
             fs::create_directory(c.dir() / "levels.json");
         },
         {"levels.json: cannot be read: it is a folder"}},
        {"key given twice", "levels.json",
         [](const content_copy& c) {
             // The edit is made on the raw text, because a JSON object in memory holds a key once
             // and could not be written out with a repeated one.
             std::string text = c.read_raw("levels.json");
             // Goes in before the first occurrence, which the expected text places in levels[0]: a
             // repeated key is reported by array index, not by level number. If the key were not
             // found, insert would throw and end the test.
             text.insert(text.find("\"speed_of_chasing\""), "\"speed_of_chasing\": 9, ");
             c.write_raw("levels.json", text);
         },
         {"levels.json: levels[0]: field \"speed_of_chasing\": given more than once"}},
        // What the world and its navigation build can take.
        {"position far out", "levels.json",
         [](const content_copy& c) {
             // The placement belongs to the level, so the fault is expected under levels.json and
             // not under an environment. The number is matched as printed in short form, 1e+08.
             c.edit("levels.json", [](json& j) { level(j, 83)["placement"]["position"] = {1e8, 0, 0}; });
         },
         {"levels.json: level 83: placement: field \"position\": every coordinate must lie in -10000..10000, is 1e+08"}},
        {"size far too big", "desert_village.json",
         [](const content_copy& c) {
             // Only the first extent is spoilt; the limit holds for every extent by itself, so one
             // is enough to bring the fault.
             c.edit("environments/desert_village.json", [](json& j) { j["geometry"][1]["size"][0] = 9.2e18; });
         },
         {"desert_village.json: geometry[1]: field \"size\": every extent must lie in 0..2000"}},
        {"ground too wide to navigate", "harbour.json",
         [](const content_copy& c) {
             // 3500 is a legal coordinate, well inside -10000..10000. What breaks is the width of
             // the ground as a whole, so the fault is laid to the environment and not to
             // ground[0].
             c.edit("environments/harbour.json", [](json& j) { j["ground"][0]["position"][0] = 3500; });
         },
         {"harbour.json: environment: field \"ground\": spans", "the navigation mesh takes at most 3000 m a side"}},
        {"infinite speed", "levels.json",
         [](const content_copy& c) { c.edit("levels.json", [](json& j) { level(j, 5)["speed_of_chasing"] = 1e300; }); },
         {"levels.json: level 5: field \"speed_of_chasing\": the number is too large"}},
        {"absurd speed", "levels.json",
         [](const content_copy& c) { c.edit("levels.json", [](json& j) { level(j, 5)["speed_of_bird"] = {3, 5e9}; }); },
         {"levels.json: level 5: field \"speed_of_bird\": expected 0 < minimum <= maximum <= 100"}},
        {"count too large for an int", "levels.json",
         [](const content_copy& c) {
             // A million million fits in 64 bits but not in an int, whose largest value is
             // 2147483647. Cut down to 32 bits it would read as -727379968, so the complaint must
             // be about the number's size. The 5000 used for this field earlier does fit an int
             // and gets the message about its bound instead.
             c.edit("levels.json", [](json& j) { level(j, 6)["number_of_waves"] = 1'000'000'000'000LL; });
         },
         {"levels.json: level 6: field \"number_of_waves\": the number is too large"}},
        {"absurd ambient colour", "skies.json",
         [](const content_copy& c) { c.edit("skies.json", [](json& j) { j["ambient_color"][0][1] = 1.2e29; }); },
         {"skies.json: env_start_meta: field \"ambient_color\": entry 0: colour components must lie in 0..1"}},
        {"zero light direction", "snow_base.json",
         [](const content_copy& c) {
             // A vector of length zero points nowhere and cannot be normalised, though each of its
             // three numbers is valid by itself.
             c.edit("environments/snow_base.json", [](json& j) { j["atmosphere"]["light_direction"] = {0, 0, 0}; });
         },
         {"snow_base.json: atmosphere: field \"light_direction\": must not be zero"}},
        {"empty shape", "refinery.json",
         [](const content_copy& c) { c.edit("environments/refinery.json", [](json& j) { j["geometry"][2]["shape"] = ""; }); },
         {"refinery.json: geometry[2]: field \"shape\": expected \"box\" or \"cylinder\""}},
        {"empty cover", "airfield.json",
         [](const content_copy& c) {
             c.edit("environments/airfield.json", [](json& j) { j["firing_positions"][4]["cover"] = ""; });
         },
         {"airfield.json: firing_positions[4]: field \"cover\": expected \"pillar\" or \"blocker\""}},
        {"no enemies at the start", "levels.json",
         [](const content_copy& c) { c.edit("levels.json", [](json& j) { level(j, 4)["level_elements"] = json::array(); }); },
         {"levels.json: level 4: field \"level_elements\": needs at least one enemy"}},
        {"voice line with no take", "voice_lines.json",
         [](const content_copy& c) {
             // The key stays and its list is emptied, which is a different complaint from the
             // "missing" of the next case, where the key itself is erased.
             c.edit("voice_lines.json", [](json& j) { j["interactive_sound_player"]["wave_sounds"] = json::array(); });
         },
         {"voice_lines.json: interactive_sound_player: field \"wave_sounds\": needs at least one clip"}},
        {"voice line without its clip", "voice_lines.json",
         [](const content_copy& c) { c.edit("voice_lines.json", [](json& j) { j["interactive_sound_player"].erase("head_shot"); }); },
         {"voice_lines.json: interactive_sound_player: field \"head_shot\": missing"}},
        {"voice clip without its subtitle", "subtitles.json",
         [](const content_copy& c) { c.edit("subtitles.json", [](json& j) { j["lines"].erase("wave_sounds_2"); }); },
         {"subtitles.json: line \"wave_sounds_2\": missing (the voice player's wave_sounds plays it)"}},
        {"subtitle short of a language", "subtitles.json",
         [](const content_copy& c) { c.edit("subtitles.json", [](json& j) { j["lines"]["open_fire"]["text"] = {"开火！"}; }); },
         {"subtitles.json: line \"open_fire\": field \"English\": missing"}},
        {"subtitle of an unknown speaker", "subtitles.json",
         [](const content_copy& c) { c.edit("subtitles.json", [](json& j) { j["lines"]["try_again"]["speaker"] = "general"; }); },
         {"subtitles.json: line \"try_again\": field \"speaker\": no speaker is called \"general\""}},
        {"speaker without a label in a language", "subtitles.json",
         [](const content_copy& c) { c.edit("subtitles.json", [](json& j) { j["speakers"]["spotter"] = {"", "SPOTTER:"}; }); },
         {"subtitles.json: speaker \"spotter\": field \"中文\": missing"}},
        {"no subtitles file", "subtitles.json",
         [](const content_copy& c) { std::filesystem::remove(c.dir() / "subtitles.json"); },
         {"subtitles.json: cannot be read"}},
    };
}

}  // namespace

// The ground the other cases stand on: with no faults in the shipped data, a fault in a broken
// copy comes from its breakage.
TEST(content_check, shipped_data_has_no_faults) {
    auto faults = content::content_check(content::default_content_dir());
    // The list is printed when the test fails, so one run shows every fault the check found.
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// Spoils a new copy for each case, runs the whole check on its folder and looks for one fault line
// that has all the expected texts. Other faults may stand beside it, since one breakage can upset
// several rules. The expectations do not stop the loop, so one run reports on every case.
TEST(content_check, each_broken_copy_names_file_entry_and_field) {
    for (const broken_case& c : broken_cases()) {
        // Made inside the loop so that the breakage of one case does not carry over into the next.
        content_copy copy;
        c.breakage(copy);
        auto faults = content::content_check(copy.dir());
        bool found = false;
        for (const std::string& line : faults) {
            // All the texts must be in the same line: the right file in one fault and the right
            // complaint in another do not count as a match. `all` starts afresh for every line,
            // while `found` keeps a match once there is one.
            bool all = true;
            for (const std::string& part : c.expected) all = all && line.find(part) != std::string::npos;
            found = found || all;
        }
        EXPECT_TRUE(found) << c.what << ": no fault names " << c.expected.front() << "\n" << joined(faults);
        // find() returning 0 means the line begins with the folder of the copy, so a fault gives
        // the full path of its file. This is also why the expected texts are searched for within a
        // line and not compared with the whole of it.
        EXPECT_TRUE(faults.front().find(copy.dir().generic_string()) == 0) << c.what << ": " << faults.front();
    }
}

// The check has to report an unreadable folder through its list of faults; an exception escaping
// from it would fail this test.
TEST(content_check, missing_folder_is_a_fault_not_a_crash) {
    auto faults = content::content_check("/nonexistent/content");
    // An assertion, so that the test ends here if the list is empty.
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(joined(faults).find("levels.json: cannot be read"), std::string::npos) << joined(faults);
}

// A place far beyond the band is reported with its whole distance, not a wrapped-around number.
TEST(content_check, a_distance_past_what_an_int_holds_is_shown_whole) {
    // The environment is built in memory and given straight to the check of one environment, with
    // no folder to read. "far.json" is only the name the faults are to carry.
    content::environment_data env;
    // The slab is 1 thick and centred at height -0.5, so its top lies at 0, where the player start
    // below stands.
    env.ground.push_back({"slab", {0, -0.5f, 0}, {400, 1, 400}, 0, {1, 1, 1, 1}});
    env.player_starts.push_back({{0, 0, 0}, 0});
    // 3e9 is above 2147483647, the largest int, and a float holds it exactly. The 100 of height
    // adds only about two millionths to the distance, so the number to be shown is 3000000000.
    env.heli_dest_pos.push_back({0, 100, 3e9f});
    std::vector<std::string> faults;
    content::check_environment(env, "far.json", faults);
    // The check adds its faults to the caller's list. This environment is nearly empty and may
    // bring other complaints as well, so the text is searched for among all of them and not
    // expected to stand alone.
    EXPECT_NE(joined(faults).find("heli_dest_pos[0]: field \"position\": (0.0, 100.0, 3000000000.0) is 3000000000 from "
                                  "player start 0, outside the engagement band"),
              std::string::npos)
        << joined(faults);
}
