#pragma once
// Scene objects: name, tag, layer, active flag, parent and children, a local transform, and
// the behaviours attached to them. The world owns every object; game code holds handles.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/names.hpp"

namespace engine {

class world;

class object {
public:
    // Parents, children and the world's tag lists hold this object's address, so it can be neither
    // copied nor moved.
    object(const object&) = delete;
    object& operator=(const object&) = delete;
    ~object();

    handle self() const { return self_; }
    world& w() const { return *world_; }

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    name_id tag_id() const { return tag_; }
    std::string_view tag() const { return name_of(tag_); }
    // Compares the text without interning t; the overload below compares ids.
    bool compare_tag(std::string_view t) const { return name_of(tag_) == t; }
    bool compare_tag(name_id t) const { return tag_ == t; }
    void set_tag(std::string_view t);
    void set_tag(name_id t);
    int layer() const { return layer_; }
    void set_layer(int l);  // 0..31

    // Activation.
    bool active_self() const { return active_self_; }
    // Cached result of this object's own flag and those of its parents; false on a template.
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    void set_active(bool on);
    bool is_template() const { return template_; }
    // Set once world::destroy has queued the object; handles to it still resolve at that point.
    bool removal_pending() const { return removal_pending_; }

    // Hierarchy.
    object* parent() const { return parent_; }
    const std::vector<object*>& children() const { return children_; }
    void set_parent(object* p, bool keep_world = true);
    object& root();
    // Child by path relative to this object: "Panel/LoopDialog".
    object* find_child(std::string_view path) const;
    bool is_descendant_of(const object& o) const;
    // Counts the changes at this object and below it: objects made, removed or moved in or out,
    // activity switched, behaviours added, enabled or disabled. The same count means the same
    // tree with the same parts switched on.
    std::uint64_t tree_changes() const { return tree_changes_; }

    // Transform: local values and world values derived through the parents.
    const vec3& local_position() const { return local_pos_; }
    const quat& local_rotation() const { return local_rot_; }
    const vec3& local_scale() const { return local_scale_; }
    void set_local_position(const vec3& p) { local_pos_ = p, note_move(); }
    void set_local_rotation(const quat& r) { local_rot_ = r, note_move(); }
    void set_local_scale(const vec3& s) { local_scale_ = s, note_move(), scaled_at_ = moved_at_; }
    vec3 local_euler_angles() const { return euler_angles(local_rot_); }
    void set_local_euler_angles(const vec3& e) { set_local_rotation(euler(e)); }

    vec3 position() const;
    quat rotation() const;
    vec3 lossy_scale() const;
    vec3 euler_angles_world() const { return euler_angles(rotation()); }
    void set_position(const vec3& p);
    void set_rotation(const quat& r);
    void set_euler_angles(const vec3& e) { set_rotation(euler(e)); }
    mat4 local_to_world() const;
    vec3 transform_point(const vec3& local) const;
    vec3 inverse_transform_point(const vec3& world_point) const;
    vec3 transform_direction(const vec3& local) const { return rotation() * local; }
    vec3 forward() const { return rotation() * vec3::forward(); }
    vec3 right() const { return rotation() * vec3::right(); }
    vec3 up() const { return rotation() * vec3::up(); }
    void translate(const vec3& delta_world) { set_position(position() + delta_world); }
    void rotate(const vec3& euler_deg_local) { set_local_rotation(normalize(local_rot_ * euler(euler_deg_local))); }
    // Counts every change of any object's place, turn, size or parent (and every new object):
    // an unchanged count means nothing has moved since it was read.
    static std::uint64_t transform_changes() { return transform_changes_; }
    // Whether this object's place, turn or size in the world may have changed since
    // transform_changes() was `count`: it or a parent was moved or given a new parent since.
    bool moved_since(std::uint64_t count) const {
        for (const object* o = this; o; o = o->parent_)
            if (o->moved_at_ > count) return true;
        return false;
    }
    // The same for its size in the world alone (a new size or parent here or above).
    bool scaled_since(std::uint64_t count) const {
        for (const object* o = this; o; o = o->parent_)
            if (o->scaled_at_ > count) return true;
        return false;
    }
    void look_at(const vec3& target, const vec3& up_hint = vec3::up());

    // Behaviours.
    template <class T, class... A> T& add(A&&... args);
    behaviour& add_behaviour(std::unique_ptr<behaviour> b);
    template <class T> T* get() const;
    template <class T> T* get_in_children(bool include_inactive = false) const;
    template <class T> T* get_in_parent() const;
    template <class T> std::vector<T*> get_all() const;
    template <class T> std::vector<T*> get_all_in_children(bool include_inactive = false) const;
    const std::vector<std::unique_ptr<behaviour>>& behaviours() const { return behaviours_; }
    behaviour* behaviour_at(std::size_t i) const { return i < behaviours_.size() ? behaviours_[i].get() : nullptr; }

    // Messages to this object: every behaviour with the operation runs it before return.
    void send(name_id op, const message_arg& arg = {}) const;
    void send_optional(name_id op, const message_arg& arg = {}) const;

private:
    friend class world;
    friend class behaviour;
    object(world& w, handle self, std::string name);
    void note_tree_change();  // here and at every parent up
    void refresh_active(bool parent_active);
    static inline std::uint64_t transform_changes_ = 0;
    void note_move() { moved_at_ = ++transform_changes_; }
    template <class T> void collect_in_children(std::vector<T*>& out, bool include_inactive) const;

    world* world_;
    handle self_;
    std::string name_;
    name_id tag_{};
    int layer_ = 0;
    bool active_self_ = true;
    bool active_in_hierarchy_ = true;
    bool template_ = false;
    bool removal_pending_ = false;
    bool keep_on_load_ = false;
    std::uint64_t tree_changes_ = 0;
    object* parent_ = nullptr;
    std::uint64_t moved_at_ = 0;   // transform_changes() as this object was last moved
    std::uint64_t scaled_at_ = 0;  // ... and as it was last given a size or a parent
    std::vector<object*> children_;
    vec3 local_pos_{};
    quat local_rot_{};
    vec3 local_scale_ = vec3::one();
    std::vector<std::unique_ptr<behaviour>> behaviours_;
};

template <class T, class... A> T& object::add(A&&... args) {
    return static_cast<T&>(add_behaviour(std::make_unique<T>(std::forward<A>(args)...)));
}
template <class T> T* object::get() const {
    for (const auto& b : behaviours_)
        if (auto* t = behaviour_cast<T>(b.get())) return t;
    return nullptr;
}
template <class T> T* object::get_in_children(bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy_ && !template_) return nullptr;
    if (auto* t = get<T>()) return t;
    for (auto* c : children_)
        if (auto* t = c->get_in_children<T>(include_inactive)) return t;
    return nullptr;
}
template <class T> T* object::get_in_parent() const {
    for (const object* o = this; o; o = o->parent_)
        if (auto* t = o->get<T>()) return t;
    return nullptr;
}
template <class T> std::vector<T*> object::get_all() const {
    std::vector<T*> out;
    for (const auto& b : behaviours_)
        if (auto* t = behaviour_cast<T>(b.get())) out.push_back(t);
    return out;
}
template <class T> void object::collect_in_children(std::vector<T*>& out, bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy_ && !template_) return;
    for (const auto& b : behaviours_)
        if (auto* t = behaviour_cast<T>(b.get())) out.push_back(t);
    for (auto* c : children_) c->collect_in_children(out, include_inactive);
}
template <class T> std::vector<T*> object::get_all_in_children(bool include_inactive) const {
    std::vector<T*> out;
    collect_in_children(out, include_inactive);
    return out;
}

}  // namespace engine
