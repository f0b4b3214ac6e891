#pragma once
// Scenes registered by name and build index and built by code. Loads run in the background
// with activation held back: progress stops at 0.9 until activation is allowed, then the new
// scene replaces the old one at the end of that frame. Objects marked to be kept survive.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class world;

class scene_load {
public:
    static constexpr float held_progress = 0.9f;  // where a load waits while activation is held

    float progress() const { return progress_; }
    bool is_done() const { return done_; }
    bool allow_activation = true;
    const std::string& scene_name() const { return name_; }

private:
    friend class scene_manager;
    std::string name_;
    float progress_ = 0;
    bool done_ = false;
};

class scene_manager {
public:
    using builder = std::function<void(world&)>;
    explicit scene_manager(world& w) : world_(w) {}

    void register_scene(std::string name, int build_index, builder build);
    bool has_scene(std::string_view name) const;
    // Load at the end of this frame; false (and a log line) for an unknown scene.
    bool load(std::string_view name);
    bool load(int build_index);
    std::shared_ptr<scene_load> load_async(std::string_view name);
    std::shared_ptr<scene_load> load_async(int build_index);
    bool reload();  // the active scene
    // Drops a background load that has not activated yet, so it no longer holds back later ones.
    void cancel(const std::shared_ptr<scene_load>& load);
    const std::string& active_name() const { return active_name_; }
    int active_index() const { return active_index_; }

    // Called by the world at the end of each frame.
    void end_of_frame();

private:
    struct entry { std::string name; int build_index; builder build; };
    const entry* find(std::string_view name) const;
    const entry* find(int build_index) const;
    std::shared_ptr<scene_load> queue(const entry* e);
    void activate(const entry& e);

    world& world_;
    std::vector<entry> scenes_;
    std::vector<std::shared_ptr<scene_load>> pending_;
    std::string active_name_;
    int active_index_ = -1;
};

}  // namespace engine
