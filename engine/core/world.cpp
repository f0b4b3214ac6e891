/*
 * Keeps scene objects in generation-stamped slots and drives each behaviour through waking,
 * enabling, starting and disabling. Attaching, activating or enabling a behaviour leads to wake,
 * which runs its creation hook once and, if it may run, enters it in the per-hook lists and the
 * start queue that the frame loop works through. Attachments and activations made during a batch
 * are collected and woken when the outermost batch closes, so a copied tree is complete before its
 * hooks see it. Lists and queues hold raw behaviour pointers, which must be purged before an
 * object is freed.
 */
#include "engine/core/world.hpp"

#include <algorithm>
#include <cassert>

#include "engine/core/log.hpp"
#include "engine/core/remap.hpp"

namespace engine {
namespace {

world* g_current = nullptr;
// Generations are unique across every world of the process, so a handle from an old world
// never resolves in a new one.
std::uint32_t g_next_generation = 1;

}  // namespace

world::world(std::uint64_t seed) : rng_(seed), scenes_(*this) {
    // Worlds stack: the newest becomes current and its destructor hands the role back, so they
    // must be destroyed in reverse order of creation.
    previous_ = g_current;
    g_current = this;
    slots_.emplace_back();  // slot 0: the null handle
}

world::~world() {
    for (auto& [type, svc] : services_) svc->scene_unloading();
    for (auto& e : routines_)
        if (e.h) e.h.destroy();
    routines_.clear();
    // Objects go before services so components can still unregister themselves.
    for (auto& s : slots_)
        if (s.obj) {
            // Every behaviour is marked before the first object is freed, so a check of destroyed_
            // made during the teardown also holds for objects still waiting their turn.
            for (auto& b : s.obj->behaviours_) b->destroyed_ = true;
        }
    for (auto& s : slots_) s.obj.reset();
    services_.clear();
    // Put back last, so destructors run above still reach this world through current().
    g_current = previous_;
}

world& world::current() {
    assert(g_current && "no world exists");
    return *g_current;
}
world* world::current_or_null() { return g_current; }

object& world::create(std::string name, object* parent) {
    std::uint32_t index;
    if (!free_slots_.empty()) {
        index = free_slots_.back();
        free_slots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slot& s = slots_[index];
    // Each use of a slot gets a fresh stamp: if slot 5 held generation 12 and is reused with 40,
    // the handle (5, 12) no longer resolves.
    s.generation = g_next_generation++;
    s.obj.reset(new object(*this, handle(index, s.generation), std::move(name)));
    ++live_objects_;
    object& o = *s.obj;
    o.note_move();
    o.scaled_at_ = o.moved_at_;
    if (parent) {
        o.template_ = parent->template_;
        o.parent_ = parent;
        parent->children_.push_back(&o);
        parent->note_tree_change();
        o.active_in_hierarchy_ = !o.template_ && parent->active_in_hierarchy_;
    }
    return o;
}

object* world::resolve(handle h) const {
    if (h.index() >= slots_.size()) return nullptr;
    const slot& s = slots_[h.index()];
    return s.generation == h.generation() ? s.obj.get() : nullptr;
}

void world::destroy(handle h, float delay) {
    object* o = resolve(h);
    if (!o) return;
    if (delay > 0) {
        // Only noted here with its due game time; run_timers calls destroy again without a delay
        // once that has come. Until then the object is not flagged, so an immediate removal can
        // overtake it.
        delayed_removals_.push_back({h, clock_.time_precise() + delay});
        return;
    }
    // The flag keeps a handle from being queued twice. The object still resolves until
    // process_removals frees it.
    if (!o->removal_pending_) {
        o->removal_pending_ = true;
        removals_.push_back(h);
    }
}

void world::keep_on_load(object& o) { o.root().keep_on_load_ = true; }

// ---- templates and copies -------------------------------------------------------------

object& world::create_template(std::string name) {
    object& o = create(name);
    o.template_ = true;
    o.active_in_hierarchy_ = false;
    // A second template of the same name takes over this entry; the earlier object stays in its
    // slot.
    templates_[std::move(name)] = o.self();
    return o;
}

object* world::find_template(std::string_view name) const {
    auto it = templates_.find(std::string(name));
    return it == templates_.end() ? nullptr : resolve(it->second);
}

object& world::copy_tree(const object& src, object* parent, detail::remap_table& map) {
    object& o = create(src.name_, parent);
    // create takes the template mark from the parent, so it is cleared before set_tag, because
    // tag_changed ignores templates. The active state is worked out anew from the source's own
    // flag, since a template's hierarchy flag is false.
    o.template_ = false;
    o.layer_ = src.layer_;
    o.active_self_ = src.active_self_;
    o.active_in_hierarchy_ = src.active_self_ && (parent ? parent->active_in_hierarchy_ : true);
    o.local_pos_ = src.local_pos_;
    o.local_rot_ = src.local_rot_;
    o.local_scale_ = src.local_scale_;
    if (!src.tag_.empty()) o.set_tag(name_of(src.tag_));
    map[detail::remap_key(src.self_)] = o.self_;
    for (const object* c : src.children_) copy_tree(*c, &o, map);
    return o;
}

object& world::instantiate(const object& original, object* parent) {
    detail::remap_table map;
    begin_batch();
    object& copy = copy_tree(original, parent, map);
    // Clone behaviours once every copied object exists, so their handles can be remapped.
    std::vector<std::pair<const object*, object*>> pairs;
    auto collect = [&](auto& self, const object& s, object& d) -> void {
        pairs.emplace_back(&s, &d);
        for (std::size_t i = 0; i < s.children_.size(); ++i) self(self, *s.children_[i], *d.children_[i]);
    };
    // Relies on copy_tree making children in source order, so child i of the copy matches child i
    // of the source. Parents precede their children in the pairs and get their behaviours first.
    collect(collect, original, copy);
    // Saved and put back so that an instantiate reached from inside a clone uses its own map and
    // leaves this one in force afterwards.
    const detail::remap_table* outer = detail::active_remap;
    detail::active_remap = &map;
    for (auto [s, d] : pairs)
        for (const auto& b : s->behaviours_) d->add_behaviour(b->clone());
    detail::active_remap = outer;
    end_batch();
    return copy;
}

object& world::instantiate(const object& original, const vec3& position, const quat& rotation, object* parent) {
    // Place the copy before its behaviours wake, so creation hooks see where it stands.
    begin_batch();
    // With no batch open before, the inner call takes the depth from 1 to 2 and back to 1, so its
    // end_batch returns early and nothing wakes until the place is set.
    object& copy = instantiate(original, parent);
    copy.set_position(position);
    copy.set_rotation(rotation);
    end_batch();
    return copy;
}

void world::end_batch() {
    // The depth is zero before the loop starts, so a behaviour attached by a hook wakes at once. A
    // hook that closes a batch of its own walks this list again from index 0 and clears it; wake's
    // flags skip the steps already done, and this loop then ends on size 0.
    if (--batch_depth_ > 0) return;
    // Waking may create more objects; take the list as it grows.
    for (std::size_t i = 0; i < deferred_wakes_.size(); ++i) {
        behaviour* b = deferred_wakes_[i];
        if (!b->destroyed_ && b->owner_->active_in_hierarchy_) wake(*b);
    }
    deferred_wakes_.clear();
}

// ---- lifecycle ------------------------------------------------------------------------

void world::attach(object& o, behaviour& b) {
    if (o.template_) return;
    if (batch_depth_ > 0) deferred_wakes_.push_back(&b);
    else if (o.active_in_hierarchy_) wake(b);
}

void world::wake(behaviour& b) {
    if (!b.awoken_) {
        // Set before the hook, so a re-entrant wake cannot run awake twice.
        b.awoken_ = true;
        b.awake();
    }
    // Tested after awake, which may have disabled, destroyed or deactivated the behaviour, or
    // already led to its enabling.
    if (b.enabled_ && !b.enable_called_ && !b.destroyed_ && b.owner_->active_in_hierarchy_) enable(b);
}

void world::enable(behaviour& b) {
    b.enable_called_ = true;
    if (b.hooks_ & hook_update) list_add(list_update, b);
    if (b.hooks_ & hook_fixed_update) list_add(list_fixed, b);
    if (b.hooks_ & hook_gui) list_add(list_gui, b);
    // disable leaves queue entries in place, so a behaviour toggled before its first start can be
    // queued twice; run_starts drops the repeat through started_.
    if (!b.started_) start_queue_.push_back(&b);
    // Called last, so a hook that disables its own behaviour finds it already listed and disable
    // can take it out.
    b.on_enable();
}

void world::disable(behaviour& b) {
    b.enable_called_ = false;
    for (int k = 0; k < list_count; ++k) list_remove(static_cast<list_kind>(k), b);
    b.on_disable();
}

void world::behaviour_enabled_changed(behaviour& b) {
    // Under an inactive object the changed flag is enough: active_changed wakes the behaviour when
    // the object comes back.
    if (b.owner_->template_ || b.destroyed_ || !b.owner_->active_in_hierarchy_) return;
    if (b.enabled_) wake(b);
    else if (b.enable_called_) disable(b);
}

void world::active_changed(object& o, bool was_active) {
    if (o.template_) return;
    if (!was_active) {
        if (batch_depth_ > 0) {
            for (auto& b : o.behaviours_) deferred_wakes_.push_back(b.get());
            return;
        }
        for (std::size_t i = 0; i < o.behaviours_.size(); ++i) wake(*o.behaviours_[i]);
        return;
    }
    for (auto& b : o.behaviours_) {
        // Delayed self-calls are not cancelled here, so unlike routines they still come due while
        // the object is inactive.
        if (b->enable_called_) disable(*b);
        stop_routines(*b);  // routines end when their object is deactivated
    }
}

void world::list_add(list_kind k, behaviour& b) {
    b.list_slot_[k] = static_cast<std::int32_t>(lists_[k].size());
    lists_[k].push_back(&b);
}

void world::list_remove(list_kind k, behaviour& b) {
    if (b.list_slot_[k] < 0) return;
    // Leaves a hole instead of shifting the rest, because run_list may be walking this list by
    // index.
    lists_[k][static_cast<std::size_t>(b.list_slot_[k])] = nullptr;
    b.list_slot_[k] = -1;
    list_holes_[k] = true;
}

void world::compact(list_kind k) {
    if (!list_holes_[k]) return;
    auto& l = lists_[k];
    std::size_t out = 0;
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i]) {
            // Order is kept: [A, null, C] becomes [A, C], and C's slot number drops from 2 to 1 so
            // that a later list_remove still hits it.
            l[i]->list_slot_[k] = static_cast<std::int32_t>(out);
            l[out++] = l[i];
        }
    l.resize(out);
    list_holes_[k] = false;
}

void world::run_list(list_kind k, void (behaviour::*hook)()) {
    auto& l = lists_[k];
    // Behaviours enabled during the pass are appended and wait for their first frame.
    for (std::size_t i = 0, n = l.size(); i < n; ++i) {
        behaviour* b = l[i];
        if (b && b->started_) (b->*hook)();
    }
    compact(k);
}

void world::run_starts() {
    for (std::size_t i = 0; i < start_queue_.size(); ++i) {
        behaviour* b = start_queue_[i];
        // A behaviour disabled since it was queued is dropped; enable queues it again because
        // started_ is still false. Behaviours enabled by a start hook join the growing queue and
        // start in this same pass.
        if (b->started_ || !b->enable_called_ || b->destroyed_) continue;
        // Set even when there is no start hook, since run_list passes over behaviours without it.
        b->started_ = true;
        if (b->hooks_ & hook_start) b->start();
    }
    start_queue_.clear();
}

// ---- messages -------------------------------------------------------------------------

void world::send(handle target, name_id op, const message_arg& arg, bool optional) const {
    if (object* o = resolve(target)) send(*o, op, arg, optional);
}

void world::send(const object& o, name_id op, const message_arg& arg, bool optional) const {
    bool received = false;
    // An inactive target counts as having no receiver, which is logged unless the send is
    // optional.
    if (o.active_in_hierarchy_) {
        // Receivers may add behaviours to the target; take the count at the start.
        for (std::size_t i = 0, n = o.behaviours_.size(); i < n; ++i) {
            behaviour& b = *o.behaviours_[i];
            if (b.destroyed_) continue;
            const receiver_entry* e = b.messages().find(op);
            if (!e) continue;
            // Set before the type check, so a refused argument is not also reported as a missing
            // receiver.
            received = true;
            if (!accepts(e->param, arg.kind)) {
                log("message \"" + std::string(name_of(op)) + "\" to \"" + o.name_ + "\": " + std::string(b.type_name()) +
                    " takes " + std::string(arg_kind_name(e->param)) + ", not " + std::string(arg_kind_name(arg.kind)));
                continue;
            }
            e->call(b, arg);
        }
    }
    if (!received && !optional)
        log("message \"" + std::string(name_of(op)) + "\" has no receiver on \"" + o.name_ + "\"");
}

void world::send_to_tagged(name_id tag, name_id op, const message_arg& arg, bool optional) const {
    if (object* o = find_with_tag(tag)) send(*o, op, arg, optional);
}

void world::send_to_all_tagged(name_id tag, name_id op, const message_arg& arg, bool optional) const {
    // A member deactivated by an earlier receiver still resolves, but send then treats it as
    // having no receiver.
    for (const handle& h : find_all_with_tag(tag)) send(h, op, arg, optional);
}

// ---- finds ----------------------------------------------------------------------------

object* world::find_with_tag(name_id tag) const {
    if (tag.empty()) return nullptr;
    auto it = tagged_.find(tag.value);
    if (it == tagged_.end()) return nullptr;
    // The index holds inactive objects too, so activity is tested here; the active one tagged
    // earliest wins.
    for (object* o : it->second)
        if (o->active_in_hierarchy_) return o;
    return nullptr;
}

std::vector<handle> world::find_all_with_tag(name_id tag) const {
    std::vector<handle> out;
    if (tag.empty()) return out;
    auto it = tagged_.find(tag.value);
    if (it == tagged_.end()) return out;
    out.reserve(it->second.size());
    for (object* o : it->second)
        if (o->active_in_hierarchy_) out.push_back(o->self_);
    return out;
}

object* world::find(std::string_view path) const {
    auto cut = path.rfind('/');
    std::string_view last = cut == std::string_view::npos ? path : path.substr(cut + 1);
    for (const auto& s : slots_) {
        object* o = s.obj.get();
        if (!o || o->template_ || !o->active_in_hierarchy_ || o->name_ != last) continue;
        // Walk the rest of the path upward through the parents.
        std::string_view rest = cut == std::string_view::npos ? std::string_view{} : path.substr(0, cut);
        // For "A/B/C" the object is named C and rest is "A/B": the parent must be B and its parent
        // A. The walk stops once rest is empty, so a path may begin below a root, and a leading
        // slash does not tie it to one.
        object* at = o->parent_;
        bool match = true;
        while (!rest.empty()) {
            auto c = rest.rfind('/');
            std::string_view part = c == std::string_view::npos ? rest : rest.substr(c + 1);
            if (!at || at->name_ != part) { match = false; break; }
            rest = c == std::string_view::npos ? std::string_view{} : rest.substr(0, c);
            at = at->parent_;
        }
        if (match) return o;
    }
    return nullptr;
}

void world::tag_changed(object& o, name_id old_tag) {
    // Keeps templates out of the index, and so out of the tag finds.
    if (o.template_) return;
    if (!old_tag.empty()) {
        auto it = tagged_.find(old_tag.value);
        if (it != tagged_.end()) std::erase(it->second, &o);
    }
    if (!o.tag_.empty()) tagged_[o.tag_.value].push_back(&o);
}

}  // namespace engine
