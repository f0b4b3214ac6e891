/*
 * Turns named messages into voice lines on one audio source. A handler checks the mute switch,
 * picks its clip, and hands it either to play_now, which plays over whatever sounds, or to
 * play_queued, which may hold it back for one wait. Only the queue path writes current_clip,
 * queued_clip and is_queued, so a line played directly never becomes the one whose length is
 * waited for. The source is looked up in start.
 */
#include "audio/interactive_sound_player.hpp"

#include <string>

#include "audio/GameManager1.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/vocabulary.hpp"

namespace game {

namespace {
constexpr float full_volume = 1;
constexpr int fire_sound_odds = 3;  // one time in three
// Bounds of the random volume drawn for each fire sound that passes the odds.
constexpr float fire_sound_quietest = 0.01f, fire_sound_loudest = 0.5f;

// Read afresh at each request, so a toggle counts from the next line asked for.
bool muted() { return GameManager1::isSoundMute; }
}  // namespace

void interactive_sound_player::awake() { owner().set_tag(tag::interactive_sound); }

void interactive_sound_player::start() { audio_player = owner().get<engine::audio_source>(); }

engine::clip_ptr interactive_sound_player::random_take(const clip_array& takes, std::string_view line) {
    if (takes.empty()) {
        engine::log("interactive_sound_player: " + std::string(line) + " has no clips");
        return nullptr;
    }
    // The upper bound is exclusive: four takes give an index from 0 to 3. The empty case must be
    // gone by here, as it has no valid index.
    return takes[static_cast<std::size_t>(w().rng().range(0, static_cast<int>(takes.size())))];
}

// Does not look at the mute switch, so callers must. A null clip ends here silently, which lets
// handlers pass on the result of random_take unchecked.
void interactive_sound_player::play_now(const engine::clip_ptr& clip, float volume) {
    if (!clip) return;
    engine::audio_source* source = audio_player.get();
    if (!source) {
        engine::log("interactive_sound_player: no audio source");
        return;
    }
    source->play_one_shot(clip, volume);
    if (engine::log_control::enabled()) engine::log_debug("voice: " + clip->name());
    // The subtitle is chosen by the clip's name and is sent only once the line has gone to a
    // source.
    w().send_to_tagged(tag::subtitle, msg::show_subtitle, clip->name(), true);
}

// Checks mute itself, so handlers with a fixed clip call it bare. With A playing, B is held and
// is_queued set; a C arriving during that wait is not held but plays at once and becomes
// current_clip, while B still follows when its wait ends.
void interactive_sound_player::play_queued(const engine::clip_ptr& clip) {
    if (muted() || !clip) return;
    engine::audio_source* source = audio_player.get();
    if (current_clip && source && source->is_playing() && !is_queued) {
        is_queued = true;
        queued_clip = clip;
        start_routine(play_after_current());
        return;
    }
    current_clip = clip;
    play_now(clip, generic_vol);
}

// The wait is the whole length of the line started last through the queue, in game time.
engine::routine interactive_sound_player::play_after_current() {
    // The length is read before the wait: a line asked for 3 s into a 4 s clip starts about 4 s
    // later, not 1 s.
    co_await engine::wait_seconds{current_clip ? current_clip->length() : 0.0f};
    is_queued = false;
    // The held line becomes the current one, so the next request waits for its length.
    current_clip = queued_clip;
    play_now(current_clip, generic_vol);
}

void interactive_sound_player::play_kill_them_all() {
    // Mute is tested before the take is drawn, so a muted request uses no number from the world's
    // generator and logs nothing about empty arrays.
    if (!muted()) play_now(random_take(kill_them_all, "kill_them_all"), generic_vol);
}

void interactive_sound_player::play_kill_em_all() { play_kill_them_all(); }

void interactive_sound_player::play_head_shot() {
    if (!muted()) play_now(head_shot, full_volume);
}

void interactive_sound_player::play_dont_waste_bulet() {
    if (!muted()) play_now(random_take(dont_waste_bullet, "dont_waste_bullet"), generic_vol);
}

void interactive_sound_player::play_golden_shot() {
    if (muted()) return;
    engine::audio_source* source = audio_player.get();
    // This line is dropped, not queued, when the source is busy, and no take is drawn for it.
    if (source && !source->is_playing()) play_now(random_take(golden_bullet, "golden_bullet"), generic_vol);
}

void interactive_sound_player::play_wave_sound() {
    // play_queued tests mute too; the test here keeps a muted request from drawing a take.
    if (!muted()) play_queued(random_take(wave_sounds, "wave_sounds"));
}

void interactive_sound_player::play_you_spotted() {
    if (!muted()) play_now(random_take(you_are_spotted, "you_are_spotted"), generic_vol);
}

void interactive_sound_player::play_request_air_support() {
    if (!muted()) play_now(request_air_support, full_volume);
}

void interactive_sound_player::barrel_shot_sound() {
    if (!muted()) play_now(barrel_blast, full_volume);
}

void interactive_sound_player::play_mission_accomplished() {
    if (!muted()) play_now(random_take(mission_accom, "mission_accom"), generic_vol);
}

void interactive_sound_player::play_generic_mission_fail() {
    if (!muted()) play_now(random_take(generic_mission_fail, "generic_mission_fail"), generic_vol);
}

void interactive_sound_player::play_fire_sound() {
    // Draws 0, 1 or 2 and goes on only for 0. While muted the draw is skipped.
    if (muted() || w().rng().range(0, fire_sound_odds) != 0) return;
    play_now(fire_sound, w().rng().range(fire_sound_quietest, fire_sound_loudest));
}

void interactive_sound_player::play_looser() {
    if (!muted()) play_now(looser, full_volume);
}

void interactive_sound_player::play_open_fire() { play_queued(open_fire); }

void interactive_sound_player::play_random_military_sound() {
    if (!muted()) play_now(random_military_sound, full_volume);
}

void interactive_sound_player::play_under_heavyfire() {
    if (muted()) return;
    play_queued(you_not_forjob);
    play_now(under_heavy_fire, full_volume);
}

void interactive_sound_player::play_spotted_sound() {
    if (muted()) return;
    play_queued(spotted_sound);
    play_now(spotted_sound, full_volume);
}

void interactive_sound_player::play_youare_notforjob() { play_queued(you_not_forjob); }
void interactive_sound_player::play_youare_notgood() { play_queued(you_are_notgood); }
void interactive_sound_player::play_shoot_for_head() { play_queued(shoot_for_head); }
void interactive_sound_player::play_try_again() { play_queued(try_again); }
void interactive_sound_player::try_some_othertime() { play_queued(try_some_time); }

void interactive_sound_player::play_mans_left(int no) {
    if (muted()) return;
    // The negative test comes before the cast to an unsigned index. With five entries, 0 to 4
    // pass, and an entry without a clip is logged like a number out of range.
    if (no < 0 || no >= static_cast<int>(mans_left.size()) || !mans_left[static_cast<std::size_t>(no)]) {
        engine::log("check mans left array! there is a problem");
        return;
    }
    play_now(mans_left[static_cast<std::size_t>(no)], generic_vol);
}

const engine::message_table& interactive_sound_player::message_table_of() {
    using c = interactive_sound_player;
    using engine::receive;
    // Built once, on the first call. A handler answers a message only through its entry here, so a
    // new line needs one as well as its method.
    static const engine::message_table t{
        receive<&c::play_kill_them_all>(msg::play_kill_them_all),
        receive<&c::play_kill_em_all>(msg::play_kill_em_all),
        receive<&c::play_head_shot>(msg::play_head_shot),
        receive<&c::play_dont_waste_bulet>(msg::play_dont_waste_bulet),
        receive<&c::play_golden_shot>(msg::play_golden_shot),
        receive<&c::play_wave_sound>(msg::play_wave_sound),
        receive<&c::play_you_spotted>(msg::play_you_spotted),
        receive<&c::play_request_air_support>(msg::play_request_air_support),
        receive<&c::barrel_shot_sound>(msg::barrel_shot_sound),
        receive<&c::play_mission_accomplished>(msg::play_mission_accomplished),
        receive<&c::play_generic_mission_fail>(msg::play_generic_mission_fail),
        receive<&c::play_fire_sound>(msg::play_fire_sound),
        receive<&c::play_looser>(msg::play_looser),
        receive<&c::play_open_fire>(msg::play_open_fire),
        receive<&c::play_random_military_sound>(msg::play_random_military_sound),
        receive<&c::play_under_heavyfire>(msg::play_under_heavyfire),
        receive<&c::play_spotted_sound>(msg::play_spotted_sound),
        receive<&c::play_youare_notforjob>(msg::play_youare_notforjob),
        receive<&c::play_youare_notgood>(msg::play_youare_notgood),
        receive<&c::play_shoot_for_head>(msg::play_shoot_for_head),
        receive<&c::play_try_again>(msg::play_try_again),
        receive<&c::try_some_othertime>(msg::try_some_othertime),
        receive<&c::play_mans_left>(msg::play_mans_left),
    };
    return t;
}

}  // namespace game
