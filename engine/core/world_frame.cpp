// The frame loop, timed routines, delayed self-calls and removals.
#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {

namespace {
// Frame times are floats: a wait of 0.5 s over 25 steps of 0.02 s must count as done.
constexpr double time_tolerance = 1e-5;
}  // namespace

// Starts come before physics and updates because run_list passes over behaviours that have not
// started; one enabled later in the frame gets its start in the next. Objects removed during the
// frame stay in place through rendering, and the scene manager acts only after they are gone.
void world::step(float real_dt) {
    // schedule reads this to tell whether a frame wait begins inside a frame or between two.
    in_frame_ = true;
    int steps = clock_.begin_frame(real_dt);
    for (auto& [type, svc] : services_) svc->begin_frame();
    run_starts();
    run_physics_steps(steps);
    run_list(list_update, &behaviour::update);
    run_timers();
    for (auto& [type, svc] : services_) svc->advance();
    for (auto& [type, svc] : services_) svc->interface_pass();
    run_list(list_gui, &behaviour::on_gui);
    if (rendering_)
        for (auto& [type, svc] : services_) svc->render();
    process_removals();
    scenes_.end_of_frame();
    for (auto& [type, svc] : services_) svc->end_frame();
    clock_.end_frame();
    in_frame_ = false;
}

void world::run_physics_steps(int steps) {
    // With zero steps neither the fixed hooks nor the services' physics run this frame; with
    // several, each simulation step follows its own round of hooks.
    for (int i = 0; i < steps; ++i) {
        clock_.begin_fixed_step();
        run_list(list_fixed, &behaviour::fixed_update);
        for (auto& [type, svc] : services_) svc->physics_step(clock::fixed_step);
        clock_.end_fixed_step();
    }
}

// ---- timed routines -------------------------------------------------------------------

void world::add_routine(behaviour& owner, routine r) {
    // The coroutine belongs to the world from here on, so each way out must destroy it or store it
    // in routines_.
    auto h = r.release();
    if (!h) return;
    if (!owner.owner_ || !owner.owner_->active_in_hierarchy_ || owner.destroyed_) {
        log("routine not started: \"" + owner.owner_->name_ + "\" is inactive");
        h.destroy();
        return;
    }
    routines_.push_back({&owner, h, 0, 0, routine::wait_mode::none, false});
    // The routine runs up to its first wait before add_routine returns; the zeros above are
    // placeholders that schedule fills in.
    resume(routines_.back());
}

// Runs the routine to its next wait (the entry may move if the routine starts others).
void world::resume(routine_entry& e) {
    // Owner and handle are copied first, because a routine that starts another can make routines_
    // reallocate and leave e dangling. The entry is then looked up again by its handle.
    behaviour* owner = e.owner;
    auto h = e.h;
    h.resume();
    auto it = std::find_if(routines_.begin(), routines_.end(), [h](const routine_entry& r) { return r.h == h; });
    if (it == routines_.end()) return;
    // A routine stopped during its own run is already marked dead; schedule does not clear that
    // mark, so it is swept and not resumed.
    if (h.done() || owner->destroyed_) it->dead = true;
    else schedule(*it);
}

void world::schedule(routine_entry& e) {
    auto& p = e.h.promise();
    e.mode = p.mode;
    if (p.mode == routine::wait_mode::game_time) e.until = clock_.time_precise() + p.amount;
    else if (p.mode == routine::wait_mode::real_time) e.until = clock_.real_time_precise() + p.amount;
    else {
        // Frame n of the wait is the n-th frame after the current one; a routine started
        // between frames counts the coming frame as its first.
        auto n = static_cast<std::uint64_t>(std::max(1.0, p.amount));
        // With a frame count of 10 and an amount of 1 this gives 11 inside a frame and 10 between
        // frames. Amounts below 1 count as 1, and fractions are cut off. Mode none lands here too,
        // but run_timers takes it as due whatever the number.
        e.until_frame = clock_.frame_count() + n - (in_frame_ ? 0 : 1);
    }
}

void world::stop_routines(const behaviour& owner) {
    for (auto& e : routines_)
        if (e.owner == &owner) e.dead = true;
}

void world::sweep_routines() {
    for (auto& e : routines_)
        if (e.dead && e.h) {
            e.h.destroy();
            e.h = {};
        }
    std::erase_if(routines_, [](const routine_entry& e) { return !e.h; });
}

// ---- delayed self-calls ---------------------------------------------------------------

void world::add_invoke(behaviour& owner, name_id op, float delay, float rate) {
    // A negative delay counts as zero. The operation is not looked up until the call is due, and a
    // rate of zero or less makes it a single call.
    invokes_.push_back({&owner, op, clock_.time_precise() + std::max(0.0f, delay), rate, false});
}

void world::cancel_invokes(const behaviour& owner, name_id op, bool all) {
    // Marked and not erased, so an operation may cancel calls while run_timers is walking invokes_
    // by index.
    for (auto& e : invokes_)
        if (e.owner == &owner && (all || e.op == op)) e.dead = true;
}

bool world::has_invoke(const behaviour& owner, name_id op) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const invoke_entry& e) { return !e.dead && e.owner == &owner && e.op == op; });
}

void world::run_timers() {
    // Read once, so everything in this pass is measured against the same moment.
    double now = clock_.time_precise(), real_now = clock_.real_time_precise();
    std::uint64_t frame = clock_.frame_count();
    // Routines started while this runs wait for the next frame.
    for (std::size_t i = 0, n = routines_.size(); i < n; ++i) {
        routine_entry& e = routines_[i];
        if (e.dead) continue;
        bool due = (e.mode == routine::wait_mode::game_time && now + time_tolerance >= e.until) ||
                   (e.mode == routine::wait_mode::real_time && real_now + time_tolerance >= e.until) ||
                   (e.mode == routine::wait_mode::frames && frame >= e.until_frame) ||
                   e.mode == routine::wait_mode::none;
        if (due) resume(routines_[i]);
    }
    sweep_routines();

    for (std::size_t i = 0, n = invokes_.size(); i < n; ++i) {
        if (invokes_[i].dead || now + time_tolerance < invokes_[i].due) continue;
        // Copied because the operation may add delayed calls and make invokes_ reallocate.
        invoke_entry e = invokes_[i];
        // Counted from the due time, not from now, so late frames cause no drift. One call is made
        // per frame: due at 1.0 with rate 0.5 and now at 2.1, it runs once and moves to 1.5, then
        // catches up over the next frames.
        if (e.rate > 0) invokes_[i].due += e.rate;
        else invokes_[i].dead = true;
        const receiver_entry* r = e.owner->messages().find(e.op);
        if (r) r->call(*e.owner, message_arg{});
        else log("delayed call \"" + std::string(name_of(e.op)) + "\" has no operation on " + std::string(e.owner->type_name()));
    }
    std::erase_if(invokes_, [](const invoke_entry& e) { return e.dead; });

    for (auto& d : delayed_removals_)
        if (now + time_tolerance >= d.due) {
            // Without a delay this only queues the target in removals_, so the list being walked
            // is not touched and the object goes at the end of this same frame. A target already
            // gone is ignored.
            destroy(d.target);
            d.due = -1;
        }
    std::erase_if(delayed_removals_, [](const delayed_removal& d) { return d.due < 0; });
}

// ---- removal --------------------------------------------------------------------------

void world::process_removals() {
    // Destruction hooks may remove more objects; keep going until none are left.
    while (!removals_.empty()) {
        // Taken out whole so that hooks can queue further removals for the next round. A child
        // already removed with its parent no longer resolves and is passed over.
        auto batch = std::move(removals_);
        removals_.clear();
        for (handle h : batch)
            if (object* o = resolve(h)) remove_now(*o);
    }
    sweep_routines();
}

// Children go first, and the loop ends because free_object takes each one out of children_. All
// behaviours of the object are disabled before the first on_destroy runs, and one that was never
// woken gets no on_destroy.
void world::remove_now(object& o) {
    while (!o.children_.empty()) remove_now(*o.children_.back());
    for (auto& b : o.behaviours_) {
        if (b->enable_called_) disable(*b);
        stop_routines(*b);
        cancel_invokes(*b, {}, true);
    }
    for (auto& b : o.behaviours_) {
        if (b->awoken_) b->on_destroy();
        b->destroyed_ = true;
    }
    free_object(o);
}

void world::free_object(object& o) {
    if (o.parent_) {
        std::erase(o.parent_->children_, &o);
        o.parent_->note_tree_change();
    }
    if (!o.tag_.empty() && !o.template_) {
        auto it = tagged_.find(o.tag_.value);
        if (it != tagged_.end()) std::erase(it->second, &o);
    }
    // The object's behaviours die with it, so raw pointers to them are purged first. This also
    // catches routines and delayed calls that an on_destroy hook added after remove_now had
    // stopped the earlier ones.
    std::erase_if(start_queue_, [&](behaviour* b) { return b->owner_ == &o; });
    std::erase_if(deferred_wakes_, [&](behaviour* b) { return b->owner_ == &o; });
    std::erase_if(invokes_, [&](const invoke_entry& e) { return e.owner->owner_ == &o; });
    for (auto& e : routines_)
        if (e.owner->owner_ == &o && e.h) {
            e.h.destroy();
            e.h = {};
        }
    std::erase_if(routines_, [](const routine_entry& e) { return !e.h; });
    for (int k = 0; k < list_count; ++k) compact(static_cast<list_kind>(k));
    std::uint32_t index = o.self_.index();
    slots_[index].obj.reset();
    // Generations handed out start at 1, so no handle made by create matches the freed slot.
    slots_[index].generation = 0;
    free_slots_.push_back(index);
    --live_objects_;
}

void world::unload_scene_objects() {
    for (auto& [type, svc] : services_) svc->scene_unloading();
    for (auto& s : slots_) {
        object* o = s.obj.get();
        // Only roots are queued, as remove_now takes their children along; keep_on_load marks the
        // root for the same reason.
        if (o && !o->parent_ && !o->template_ && !o->keep_on_load_) destroy(o->self_);
    }
    // Run at once, so the old objects are gone when this returns.
    process_removals();
}

}  // namespace engine
