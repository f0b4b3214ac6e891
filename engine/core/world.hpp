#pragma once
// The world: every scene object, the templates, the clock, the seeded generator, the scenes and
// the services, and the frame that runs them. One frame, in order:
//   1. platform events and input (services' begin_frame)
//   2. first-frame hooks (start) of behaviours that are enabled, active and not yet started
//   3. physics steps of 0.02 s game time (0, 1 or several): fixed_update hooks, then simulation
//      and contacts (services' physics_step)
//   4. per-frame hooks (update)
//   5. timed routines, delayed self-calls and delayed removals that are due
//   6. animation, navigation, audio (services' advance); the interface pass (services' then the
//      behaviours' on_gui)
//   7. rendering (services' render)
//   8. end of frame: removals take effect, a released scene load replaces the scene

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/service.hpp"
#include "engine/random/random.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/routine.hpp"

namespace engine {

class world {
public:
    explicit world(std::uint64_t seed = 1);
    world(const world&) = delete;
    world& operator=(const world&) = delete;
    ~world();

    // The live world; handles resolve through it.
    static world& current();
    static world* current_or_null();

    // Objects.
    object& create(std::string name, object* parent = nullptr);
    object* resolve(handle h) const;
    // Removal takes effect at the end of the frame, or after `delay` seconds of game time.
    void destroy(handle h, float delay = 0);
    void destroy(const object& o, float delay = 0) { destroy(o.self(), delay); }
    void keep_on_load(object& o);  // survives scene loads (a root object)
    std::size_t object_count() const { return live_objects_; }

    // Templates: object trees outside the scene, copied by instantiate. A copy's references to
    // objects inside the template point to the copy's own objects, and its creation and enable
    // hooks have run when it is returned.
    object& create_template(std::string name);
    object* find_template(std::string_view name) const;
    object& instantiate(const object& original, object* parent = nullptr);
    object& instantiate(const object& original, const vec3& position, const quat& rotation, object* parent = nullptr);

    // Finds (active objects only, templates never).
    object* find_with_tag(name_id tag) const;
    object* find_with_tag(std::string_view tag) const { return find_with_tag(find_name(tag)); }
    std::vector<handle> find_all_with_tag(name_id tag) const;
    std::vector<handle> find_all_with_tag(std::string_view tag) const { return find_all_with_tag(find_name(tag)); }
    // By name, or by path of names ("CustomCanvas/Panel/LoopDialog") ending at the object.
    object* find(std::string_view name_or_path) const;
    template <class T> T* find_of_type() const;
    // Every scene object, active or not (templates never), in the order they were made into
    // their slots: the same order on every run with the same seed.
    template <class F> void for_each_object(F&& visit) const;
    template <class T> std::vector<T*> find_all_of_type() const;

    // Named messages: see engine/messages/message.hpp. Optional sends log nothing when no
    // behaviour on the target has the operation.
    void send(handle target, name_id op, const message_arg& arg = {}, bool optional = false) const;
    void send(const object& target, name_id op, const message_arg& arg = {}, bool optional = false) const;
    // To the active object with `tag` (the one find_with_tag gives); nothing when there is none.
    void send_to_tagged(name_id tag, name_id op, const message_arg& arg = {}, bool optional = false) const;
    // To every active object with `tag`, as found at the call: members removed by an earlier
    // receiver are skipped.
    void send_to_all_tagged(name_id tag, name_id op, const message_arg& arg = {}, bool optional = false) const;

    engine::clock& time() { return clock_; }
    const engine::clock& time() const { return clock_; }
    engine::random& rng() { return rng_; }
    scene_manager& scenes() { return scenes_; }

    // Services, one of each type.
    template <class S, class... A> S& add_service(A&&... args);
    template <class S> S* service() const;

    // Runs one frame of `real_dt` seconds of real time.
    void step(float real_dt);
    void set_rendering(bool on) { rendering_ = on; }
    bool rendering() const { return rendering_; }  // frames are drawn (a window or a screenshot)
    void request_quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

private:
    // The engine's own side of the world: objects, behaviours and the scene manager report
    // their changes here, and a scene is built as one batch. Nothing of the game calls these.
    friend class object;
    friend class behaviour;
    friend class scene_manager;
    friend struct world_access;
    void attach(object& o, behaviour& b);
    void behaviour_enabled_changed(behaviour& b);
    void active_changed(object& o, bool was_active);
    void tag_changed(object& o, name_id old_tag);
    void add_routine(behaviour& owner, routine r);
    void stop_routines(const behaviour& owner);
    void add_invoke(behaviour& owner, name_id op, float delay, float rate);
    void cancel_invokes(const behaviour& owner, name_id op, bool all);
    bool has_invoke(const behaviour& owner, name_id op) const;
    void unload_scene_objects();
    void begin_batch() { ++batch_depth_; }
    void end_batch();

    struct slot { std::unique_ptr<object> obj; std::uint32_t generation = 0; };
    struct routine_entry {
        behaviour* owner;
        routine::handle_type h;
        double until;
        std::uint64_t until_frame;
        routine::wait_mode mode;
        bool dead;
    };
    struct invoke_entry { behaviour* owner; name_id op; double due; float rate; bool dead; };
    struct delayed_removal { handle target; double due; };
    enum list_kind { list_update, list_fixed, list_gui, list_count };

    void wake(behaviour& b);
    void enable(behaviour& b);
    void disable(behaviour& b);
    void list_add(list_kind k, behaviour& b);
    void list_remove(list_kind k, behaviour& b);
    void compact(list_kind k);
    void run_list(list_kind k, void (behaviour::*hook)());
    void run_starts();
    void run_physics_steps(int steps);
    void run_timers();
    void resume(routine_entry& e);
    void schedule(routine_entry& e);
    void process_removals();
    void remove_now(object& o);
    void free_object(object& o);
    void sweep_routines();
    object& copy_tree(const object& src, object* parent, std::unordered_map<std::uint64_t, handle>& map);

    std::vector<slot> slots_;
    std::vector<std::uint32_t> free_slots_;
    std::size_t live_objects_ = 0;
    std::unordered_map<std::uint32_t, std::vector<object*>> tagged_;
    std::unordered_map<std::string, handle> templates_;
    std::vector<behaviour*> lists_[list_count];
    bool list_holes_[list_count] = {};
    std::vector<behaviour*> start_queue_;
    std::vector<behaviour*> deferred_wakes_;
    int batch_depth_ = 0;
    std::vector<routine_entry> routines_;
    std::vector<invoke_entry> invokes_;
    std::vector<delayed_removal> delayed_removals_;
    std::vector<handle> removals_;
    std::vector<std::pair<std::uint32_t, std::unique_ptr<engine::service>>> services_;  // by type_id
    engine::clock clock_;
    engine::random rng_;
    scene_manager scenes_;
    bool rendering_ = false;
    bool quit_requested_ = false;
    bool in_frame_ = false;
    world* previous_ = nullptr;
};

template <class T> T* world::find_of_type() const {
    for (const auto& s : slots_)
        if (s.obj && s.obj->active_in_hierarchy())
            if (auto* t = s.obj->get<T>()) return t;
    return nullptr;
}
template <class F> void world::for_each_object(F&& visit) const {
    for (const auto& s : slots_)
        if (s.obj && !s.obj->is_template()) visit(static_cast<const object&>(*s.obj));
}
template <class T> std::vector<T*> world::find_all_of_type() const {
    std::vector<T*> out;
    for (const auto& s : slots_)
        if (s.obj && s.obj->active_in_hierarchy())
            for (auto* t : s.obj->get_all<T>()) out.push_back(t);
    return out;
}
template <class S, class... A> S& world::add_service(A&&... args) {
    auto svc = std::make_unique<S>(std::forward<A>(args)...);
    S& ref = *svc;
    services_.emplace_back(type_id<S>(), std::move(svc));
    return ref;
}
template <class S> S* world::service() const {
    const std::uint32_t id = type_id<S>();
    for (const auto& [type, svc] : services_)
        if (type == id) return static_cast<S*>(svc.get());
    return nullptr;
}

}  // namespace engine
