/*
 * Runs one background scene load at a time and draws its progress while the scene is held back. A
 * start message goes through begin to load_routine, which calls show_progress once a frame; when
 * that sets loaded, the routine lets the scene activate. update animates the caption on its own
 * frame count and reads the same loaded flag to switch to the done text.
 */
#include "menus/loading_text.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "menus/language_changer.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"

namespace game {

namespace {

constexpr const char* loading_captions[] = {"加载中", "加载中 .", "加载中 .."};
constexpr const char* done_caption = "等待，加载已完成";
constexpr const char* done_percentage = "完成";
constexpr const char* held_percentage = "99%";
constexpr float held_bar = 0.98f;

void set_fill(const engine::ref<engine::image>& bar, float amount) {
    if (engine::image* b = bar.get()) b->set_fill_amount(amount);
}

}  // namespace

const engine::message_table& loading_text::message_table_of() {
    static const engine::message_table table{
        engine::receive<&loading_text::start_loading>(msg::start_loading),
        engine::receive<&loading_text::start_loading_loaded>(msg::start_loading_loaded),
        engine::receive<&loading_text::onlick_next_pressed>("onlick_next_pressed"),
        engine::receive<&loading_text::assign_string>("assign_string"),
    };
    return table;
}

void loading_text::on_enable() {
    // A flag left from an earlier load would show the done caption at once and end the next
    // load_routine on its first pass.
    loaded = false;
    for (const auto& h : objs)
        if (engine::object* o = h.get()) o->set_active(false);
}

// A hidden panel ends its load, which must then not hold back the loads that come after it.
void loading_text::on_disable() { drop_load(); }

void loading_text::update() {
    // Calls 1 to 7 return here and the 8th steps the caption, so the three captions take 24 frames
    // to come round.
    if (++looper < caption_frames) return;
    ++changer;
    looper = 0;
    assign_string();
}

void loading_text::assign_string() {
    mission_util::set_label(loading_string, language_changer::in_language(loaded ? done_caption : loading_captions[changer % 3]));
}

void loading_text::onlick_next_pressed() {
    if (loaded) next_pressed = true;
}

// The name is copied because the routine still needs it frames later, when the viewed text may be
// gone.
void loading_text::start_loading(std::string_view scene) { begin(std::string(scene)); }

void loading_text::start_loading_loaded() { begin(w().scenes().active_name()); }

// A second request replaces the first, so one load at a time runs and counts the hold.
void loading_text::begin(std::string scene) {
    // The routine goes before the load: it dereferences load_ every frame and would meet a null
    // pointer after drop_load.
    stop_all_routines();
    drop_load();
    start_routine(load_routine(std::move(scene)));
}

void loading_text::drop_load() {
    if (load_) w().scenes().cancel(load_);
    load_.reset();
}

// Counts frames, so it runs while the game time stands still; it ends with the panel.
engine::routine loading_text::load_routine(std::string scene) {
    co_await engine::next_frame{};
    load_ = w().scenes().load_async(scene);
    if (!load_) co_return;  // the scene manager has logged the unknown name
    load_->allow_activation = false;
    for (;;) {
        co_await engine::next_frame{};
        // The pass that sets loaded also releases the scene below, so the next pass ends here.
        if (load_->is_done() || loaded) co_return;
        show_progress(*load_);
        if (loaded) {
            load_->allow_activation = true;
            engine::log_debug("游戏开始");
        }
    }
}

void loading_text::show_progress(engine::scene_load& load) {
    float p = load.progress();
    set_fill(loading_bar, p);
    if (p != engine::scene_load::held_progress) {
        // Scaled so that held_progress counts as 100: half of it reads 50%. The cast drops the
        // fraction.
        int percentage = static_cast<int>(100 * std::clamp(p / engine::scene_load::held_progress, 0.0f, 1.0f));
        mission_util::set_label(percentage_loaded, std::to_string(percentage) + "%");
        return;
    }
    // Held frames with counter 0 to 14 show 99%, and the one that finds 15 finishes.
    if (counter >= hold_frames) {
        loaded = true;
        mission_util::set_label(percentage_loaded, language_changer::in_language(done_percentage));
        set_fill(loading_bar, 1);
        return;
    }
    set_fill(loading_bar, held_bar);
    ++counter;
    mission_util::set_label(percentage_loaded, held_percentage);
}

}  // namespace game
