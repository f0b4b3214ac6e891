/*
 * Keeps the object tree and its transforms consistent as objects are moved, switched and given
 * behaviours. Only local transforms are stored; world values are worked out by recursion through
 * the parents, and world setters convert back to local ones. Changes bump counters that let
 * callers detect a stale result, and tag, activity and behaviour changes are passed on to the
 * world.
 */
#include "engine/core/object.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {

object::object(world& w, handle self, std::string name) : world_(&w), self_(self), name_(std::move(name)) {}

object::~object() = default;

void object::set_tag(std::string_view t) { set_tag(intern(t)); }

// The new tag is already in place when the world is told, so the old one is passed along. Setting
// the same tag again reports nothing.
void object::set_tag(name_id t) {
    name_id old = tag_;
    tag_ = t;
    if (old != tag_) world_->tag_changed(*this, old);
}

void object::set_layer(int l) {
    if (l < 0 || l > 31) {
        log("layer " + std::to_string(l) + " is out of range 0..31 on \"" + name_ + "\"");
        return;
    }
    layer_ = l;
}

void object::set_active(bool on) {
    if (active_self_ == on) return;
    active_self_ = on;
    note_tree_change();
    // A template records its own flag but runs no enable or disable hooks.
    if (template_) return;
    refresh_active(parent_ ? parent_->active_in_hierarchy_ : true);
}

// Recomputes whether this subtree is active and lets the world run enable/disable hooks.
void object::refresh_active(bool parent_active) {
    bool was = active_in_hierarchy_;
    active_in_hierarchy_ = parent_active && active_self_;
    if (was != active_in_hierarchy_) world_->active_changed(*this, was);
    // Walks by index because hooks run by the world may add children, which would invalidate
    // iterators.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refresh_active(active_in_hierarchy_);
}

void object::set_parent(object* p, bool keep_world) {
    // Refusing itself and its own descendants keeps the tree free of cycles, which the upward
    // loops and recursion need in order to end.
    if (p == parent_ || p == this || (p && p->is_descendant_of(*this))) return;
    // World place and turn must be read before the parent changes, as they derive from it. Scale
    // is not preserved: the local scale stays and the world size may change.
    vec3 wp = position();
    quat wr = rotation();
    if (parent_) {
        std::erase(parent_->children_, this);
        // The old parents are counted here, while the later call climbs through the new ones.
        parent_->note_tree_change();
    }
    parent_ = p;
    note_move();
    scaled_at_ = moved_at_;
    note_tree_change();
    if (p) p->children_.push_back(this);
    if (keep_world) {
        set_position(wp);
        set_rotation(wr);
    }
    if (!template_) refresh_active(p ? p->active_in_hierarchy_ : true);
}

void object::note_tree_change() {
    for (object* o = this; o; o = o->parent_) ++o->tree_changes_;
}

object& object::root() {
    object* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

// Follows "Panel/LoopDialog" one name at a time: first "Panel", then "LoopDialog" among its
// children. The first child with a matching name wins, without trying later namesakes. An empty
// path gives this object, a missing step null.
object* object::find_child(std::string_view path) const {
    const object* at = this;
    while (!path.empty() && at) {
        auto cut = path.find('/');
        std::string_view part = path.substr(0, cut);
        const object* next = nullptr;
        for (auto* c : at->children_)
            if (c->name_ == part) { next = c; break; }
        at = next;
        path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    }
    return const_cast<object*>(at);
}

bool object::is_descendant_of(const object& o) const {
    for (const object* p = parent_; p; p = p->parent_)
        if (p == &o) return true;
    return false;
}

mat4 object::local_to_world() const {
    mat4 m = trs(local_pos_, local_rot_, local_scale_);
    return parent_ ? parent_->local_to_world() * m : m;
}

vec3 object::position() const {
    return parent_ ? parent_->transform_point(local_pos_) : local_pos_;
}

quat object::rotation() const {
    return parent_ ? parent_->rotation() * local_rot_ : local_rot_;
}

vec3 object::lossy_scale() const {
    return parent_ ? engine::scale(parent_->lossy_scale(), local_scale_) : local_scale_;
}

vec3 object::transform_point(const vec3& p) const {
    vec3 here = local_rot_ * engine::scale(local_scale_, p) + local_pos_;
    return parent_ ? parent_->transform_point(here) : here;
}

// Undoes the parents first, then offset, rotation and scale, the reverse of transform_point.
// Unrotated at x = 1 with scale 2, world x = 5 gives (5 - 1) * 0.5 = 2. An axis with zero scale
// gives 0 instead of dividing by zero.
vec3 object::inverse_transform_point(const vec3& wp) const {
    vec3 local = parent_ ? parent_->inverse_transform_point(wp) : wp;
    vec3 d = inverse(local_rot_) * (local - local_pos_);
    auto safe = [](float s) { return s != 0 ? 1.0f / s : 0.0f; };
    return {d.x * safe(local_scale_.x), d.y * safe(local_scale_.y), d.z * safe(local_scale_.z)};
}

void object::set_position(const vec3& p) {
    local_pos_ = parent_ ? parent_->inverse_transform_point(p) : p;
    note_move();
}

void object::set_rotation(const quat& r) {
    local_rot_ = parent_ ? normalize(inverse(parent_->rotation()) * r) : r;
    note_move();
}

void object::look_at(const vec3& target, const vec3& up_hint) {
    vec3 d = target - position();
    // A target at the object's own position gives no direction, so the rotation is left alone.
    if (length(d) > 1e-6f) set_rotation(look_rotation(d, up_hint));
}

behaviour& object::add_behaviour(std::unique_ptr<behaviour> b) {
    behaviour& ref = *b;
    ref.owner_ = this;
    ref.class_ = &behaviour_class::of(ref);
    note_tree_change();
    ref.index_ = static_cast<std::uint16_t>(behaviours_.size());
    behaviours_.push_back(std::move(b));
    // Owner, class and index are set and the behaviour is in the list before the world sees it.
    world_->attach(*this, ref);
    return ref;
}

void object::send(name_id op, const message_arg& arg) const { world_->send(*this, op, arg, false); }
void object::send_optional(name_id op, const message_arg& arg) const { world_->send(*this, op, arg, true); }

}  // namespace engine
