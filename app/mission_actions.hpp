#pragma once
// The console's commands carried out on the running game, through the same touches a player
// uses wherever there is a control for it.

#include <functional>
#include <memory>

#include "app/console.hpp"
#include "app/finger.hpp"
#include "app/mission_view.hpp"
#include "engine/core/handle.hpp"

namespace app {

class autoplay;

class mission_actions : public console_actions {
public:
    struct hooks {
        std::function<void()> frame;                                // runs one frame
        std::function<void()> play_to_end;                          // the built-in player
        std::function<std::string(const std::string&)> screenshot;  // empty or why not
        std::function<bool()> out_of_frames;                        // the run's frame limit is reached
    };
    mission_actions(engine::world& w, hooks h);
    ~mission_actions() override;

    std::string set_level(int level) override;
    std::string press(const std::string& object_name) override;
    std::string start() override;
    std::string fire() override;
    std::string zoom() override;
    std::string skip_kill_cam() override;
    std::string slider(float value) override;
    std::string drag(float dx, float dy) override;
    std::string aim(const std::string& tag) override;
    std::string autoplay() override;
    std::string screenshot(const std::string& file) override;
    std::string label_text(const std::string& object_name, std::string& out) override;
    std::string mission_mode(int& out) override;
    void run_frames(int n) override;
    void run_seconds(float game_seconds) override;
    void quit() override;
    bool out_of_frames() const override;

private:
    std::string tap(engine::object* button, const std::string& what);
    void frame();  // one frame, holding the aim if there is one
    void release_aim();
    engine::world& world_;
    mission_view view_;
    hooks hooks_;
    finger finger_;
    std::unique_ptr<app::autoplay> aimer_;  // holds the aim between commands
    engine::handle aim_target_;
};

}  // namespace app
