#pragma once
// The radio voice of a mission: one object tagged "interactive_sound" owns every voice clip and
// one audio source. Other objects ask for a line by a named message; the player picks a take
// (at random where a line has several) and plays it once. Some lines go through a one-deep
// queue so they wait for the line before them. Everything is silent while sound is muted.

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"

namespace game {

class interactive_sound_player : public engine::behaviour_of<interactive_sound_player> {
public:
    static constexpr const char* type_name = "interactive_sound_player";
    using clip_array = std::vector<engine::clip_ptr>;

    engine::ref<engine::audio_source> audio_player;
    clip_array mans_left;  // indexed by the number of men left
    clip_array dont_waste_bullet;
    clip_array golden_bullet;
    engine::clip_ptr head_shot;
    clip_array kill_them_all;
    engine::clip_ptr looser;
    clip_array mission_accom;
    engine::clip_ptr open_fire;
    engine::clip_ptr random_military_sound;
    engine::clip_ptr request_air_support;
    engine::clip_ptr shoot_for_head;
    engine::clip_ptr try_again;
    engine::clip_ptr try_some_time;
    engine::clip_ptr under_heavy_fire;
    engine::clip_ptr you_are_notgood;
    engine::clip_ptr you_not_forjob;
    clip_array you_are_spotted;
    clip_array generic_mission_fail;
    engine::clip_ptr spotted_sound;
    clip_array wave_sounds;
    engine::clip_ptr fire_sound;
    float generic_vol = 0.3f;
    bool is_queued = false;
    engine::clip_ptr queued_clip;
    engine::clip_ptr current_clip;
    engine::clip_ptr barrel_blast;

    void awake() override;
    void start() override;

    void play_kill_them_all();
    void play_kill_em_all();
    void play_head_shot();
    void play_dont_waste_bulet();
    void play_golden_shot();
    void play_wave_sound();
    void play_you_spotted();
    void play_request_air_support();
    void barrel_shot_sound();
    void play_mission_accomplished();
    void play_generic_mission_fail();
    void play_fire_sound();
    void play_looser();
    void play_open_fire();
    void play_random_military_sound();
    void play_under_heavyfire();
    void play_spotted_sound();
    void play_youare_notforjob();
    void play_youare_notgood();
    void play_shoot_for_head();
    void play_try_again();
    void try_some_othertime();
    void play_mans_left(int no);

    static const engine::message_table& message_table_of();

private:
    // A uniformly drawn take of `takes`; an empty array is a log line naming `line` and no clip.
    engine::clip_ptr random_take(const clip_array& takes, std::string_view line);
    // Plays `clip` once at once, over whatever plays.
    void play_now(const engine::clip_ptr& clip, float volume);
    void play_queued(const engine::clip_ptr& clip);
    engine::routine play_after_current();
};

}  // namespace game
