#pragma once
// The radio voice's clips (voice_lines.json): for each of the voice player's fields, the names
// of the generated sounds it plays, several takes where a line draws one at random.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr std::string_view voice_entry = "interactive_sound_player";

// The fields that hold takes (mans_left is indexed by the number of men left) and the fields
// that hold one clip.
inline constexpr std::string_view voice_take_fields[] = {"mans_left",     "dont_waste_bullet", "golden_bullet",
                                                         "kill_them_all", "mission_accom",     "you_are_spotted",
                                                         "generic_mission_fail", "wave_sounds"};
inline constexpr std::string_view voice_clip_fields[] = {
    "head_shot",      "looser",         "open_fire",       "random_military_sound", "request_air_support",
    "shoot_for_head", "try_again",      "try_some_time",   "under_heavy_fire",      "you_are_notgood",
    "you_not_forjob", "spotted_sound",  "fire_sound",      "barrel_blast"};

struct voice_table {
    float generic_vol = 0.3f;
    std::map<std::string, std::vector<std::string>, std::less<>> takes;
    std::map<std::string, std::string, std::less<>> clips;

    // The clip names of every field, for checks against the sounds.
    std::vector<std::pair<std::string, std::string>> every_clip() const;
};

voice_table load_voice_table(const std::filesystem::path& path, const std::string& shown_name,
                             std::vector<std::string>& faults);

}  // namespace content
