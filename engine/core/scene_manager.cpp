/*
 * Queues scene loads and swaps scenes at the end of a frame. Each load becomes a shared scene_load
 * at the back of one queue, and end_of_frame works on the front one only, advancing its progress
 * until it may activate. Activation has the world unload the old scene's objects and then runs the
 * new builder inside a batch. Because the order is strict, a load whose activation is held also
 * delays direct loads queued behind it.
 */
#include "engine/core/scene_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {

namespace {
// Frames a background load takes to reach the point where it waits for activation.
constexpr float progress_per_frame = 0.3f;
constexpr float held_progress = scene_load::held_progress;
}  // namespace

void scene_manager::register_scene(std::string name, int build_index, builder build) {
    scenes_.push_back({std::move(name), build_index, std::move(build)});
}

bool scene_manager::has_scene(std::string_view name) const { return find(name) != nullptr; }

// Linear search in which the first registration of a name wins. The result points into scenes_, so
// registering another scene can invalidate it.
const scene_manager::entry* scene_manager::find(std::string_view name) const {
    for (const auto& e : scenes_)
        if (e.name == name) return &e;
    return nullptr;
}

const scene_manager::entry* scene_manager::find(int build_index) const {
    for (const auto& e : scenes_)
        if (e.build_index == build_index) return &e;
    return nullptr;
}

std::shared_ptr<scene_load> scene_manager::queue(const entry* e) {
    auto op = std::make_shared<scene_load>();
    op->name_ = e->name;
    pending_.push_back(op);
    return op;
}

bool scene_manager::load(std::string_view name) {
    const entry* e = find(name);
    if (!e) {
        log("scene \"" + std::string(name) + "\" is not registered");
        return false;
    }
    queue(e)->progress_ = held_progress;  // a direct load activates at the end of this frame
    return true;
}

bool scene_manager::load(int build_index) {
    const entry* e = find(build_index);
    if (!e) {
        log("no scene has build index " + std::to_string(build_index));
        return false;
    }
    return load(e->name);
}

std::shared_ptr<scene_load> scene_manager::load_async(std::string_view name) {
    const entry* e = find(name);
    if (!e) {
        log("scene \"" + std::string(name) + "\" is not registered");
        return nullptr;
    }
    return queue(e);
}

std::shared_ptr<scene_load> scene_manager::load_async(int build_index) {
    const entry* e = find(build_index);
    if (!e) {
        log("no scene has build index " + std::to_string(build_index));
        return nullptr;
    }
    return queue(e);
}

bool scene_manager::reload() {
    if (active_name_.empty()) {
        log("no active scene to reload");
        return false;
    }
    return load(active_name_);
}

void scene_manager::cancel(const std::shared_ptr<scene_load>& load) {
    std::erase(pending_, load);
}

void scene_manager::end_of_frame() {
    if (pending_.empty()) return;
    // The oldest pending load activates first; later ones keep waiting.
    auto op = pending_.front();
    if (op->progress_ < held_progress) {
        // From 0 the steps are 0.3, 0.6 and 0.9, with min cutting off any rounding above the
        // limit, so a background load can activate on its fourth call at the front.
        op->progress_ = std::min(held_progress, op->progress_ + progress_per_frame);
        return;
    }
    if (!op->allow_activation) return;
    // Taken off the queue before activation, since the builder may queue further loads; op keeps
    // this one alive.
    pending_.erase(pending_.begin());
    if (const entry* e = find(op->name_)) activate(*e);
    op->progress_ = 1.0f;
    op->done_ = true;
}

void scene_manager::activate(const entry& e) {
    world_.unload_scene_objects();
    active_name_ = e.name;
    active_index_ = e.build_index;
    // Behaviours added by the builder wait until end_batch, so their awake hooks can reach objects
    // that are built later.
    world_.begin_batch();
    if (e.build) e.build(world_);
    world_.end_batch();
}

}  // namespace engine
