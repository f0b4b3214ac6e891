/*
 * Creates the object that speaks the radio lines and resolves the clip names of the voice table to
 * sounds. Fields come in two kinds: lists of takes and single clips, each looked up by a string
 * key that has to match the table's. Lookups here report nothing, so check_voice_clips is the
 * place where a name without a sound is noticed.
 */
#include "content/scenes/voice_player.hpp"

#include "audio/interactive_sound_player.hpp"
#include "content/json_fields.hpp"
#include "engine/audio/audio_source.hpp"
#include "mission/vocabulary.hpp"

namespace content {

namespace {

using clips = game::interactive_sound_player::clip_array;

// Keeps the table's order of takes, and gives an empty list when the table has no such field.
clips takes_of(const voice_table& v, std::string_view field, engine::audio_library& sounds) {
    clips out;
    if (auto it = v.takes.find(field); it != v.takes.end())
        for (const std::string& name : it->second) out.push_back(sounds.get(name));
    return out;
}

// A missing field and an empty name both give a null clip, without asking the sound library.
engine::clip_ptr clip_of(const voice_table& v, std::string_view field, engine::audio_library& sounds) {
    auto it = v.clips.find(field);
    return it == v.clips.end() || it->second.empty() ? nullptr : sounds.get(it->second);
}

}  // namespace

engine::object& add_voice_player(engine::world& w, const voice_table& v, engine::audio_library& sounds) {
    engine::object& o = w.create(std::string(game::tag::interactive_sound.text()));
    // The audio source goes on the same object, and before the player component.
    o.add<engine::audio_source>();
    auto& p = o.add<game::interactive_sound_player>();
    p.generic_vol = v.generic_vol;
    // The string is the key in the table, not tied to the member by the compiler: if the two drift
    // apart, the member is left empty and no error appears here.
    p.mans_left = takes_of(v, "mans_left", sounds);
    p.dont_waste_bullet = takes_of(v, "dont_waste_bullet", sounds);
    p.golden_bullet = takes_of(v, "golden_bullet", sounds);
    p.kill_them_all = takes_of(v, "kill_them_all", sounds);
    p.mission_accom = takes_of(v, "mission_accom", sounds);
    p.you_are_spotted = takes_of(v, "you_are_spotted", sounds);
    p.generic_mission_fail = takes_of(v, "generic_mission_fail", sounds);
    p.wave_sounds = takes_of(v, "wave_sounds", sounds);
    // Single clips come from the table's other map, v.clips; a key placed under takes would not be
    // found here.
    p.head_shot = clip_of(v, "head_shot", sounds);
    p.looser = clip_of(v, "looser", sounds);
    p.open_fire = clip_of(v, "open_fire", sounds);
    p.random_military_sound = clip_of(v, "random_military_sound", sounds);
    p.request_air_support = clip_of(v, "request_air_support", sounds);
    p.shoot_for_head = clip_of(v, "shoot_for_head", sounds);
    p.try_again = clip_of(v, "try_again", sounds);
    p.try_some_time = clip_of(v, "try_some_time", sounds);
    p.under_heavy_fire = clip_of(v, "under_heavy_fire", sounds);
    p.you_are_notgood = clip_of(v, "you_are_notgood", sounds);
    p.you_not_forjob = clip_of(v, "you_not_forjob", sounds);
    p.spotted_sound = clip_of(v, "spotted_sound", sounds);
    p.fire_sound = clip_of(v, "fire_sound", sounds);
    p.barrel_blast = clip_of(v, "barrel_blast", sounds);
    return o;
}

void check_voice_clips(const voice_table& v, const engine::audio_library& sounds, const std::string& shown_name,
                       std::vector<std::string>& faults) {
    // An empty name is passed over, in line with clip_of, where it means no clip. Faults are added
    // to the list, and those already in it stay.
    for (const auto& [field, name] : v.every_clip())
        if (!name.empty() && !sounds.contains(name))
            faults.push_back(fault_text(shown_name, voice_entry, field, "no generated sound is called \"" + name + "\""));
}

}  // namespace content
