#include "monetisation/AdEmpty.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace game {

void AdEmpty::awake() {
    AdEmpty* live = Instance.get();
    if (live && live != this) {
        engine::log("销毁自身");
        w().destroy(owner());
        return;
    }
    engine::log("赋值自身instance");
    Instance = this;
    w().keep_on_load(owner().root());
}

void AdEmpty::LoadPanel(engine::name_id panel_tag, const std::function<void()>& action) {
    engine::object* holder = w().find_with_tag(panel_tag);
    engine::object* cover = holder ? holder->find_child(overlay_child) : nullptr;
    if (!cover) engine::log("AdEmpty: no \"" + std::string(overlay_child) + "\" under an object tagged \"" +
                            std::string(engine::name_of(panel_tag)) + "\"");
    if (cover) cover->set_active(true);
    if (action) action();
    if (cover) start_routine(hide_later(cover->self()));
}

engine::routine AdEmpty::hide_later(engine::handle cover) {
    co_await engine::wait_seconds{overlay_seconds};
    if (engine::object* c = cover.get()) c->set_active(false);
}

void AdEmpty::load_panel(engine::name_id panel_tag, const std::function<void()>& action) {
    if (AdEmpty* bridge = Instance.get()) {
        bridge->LoadPanel(panel_tag, action);
        return;
    }
    engine::log("AdEmpty: no advertising bridge; the panel changes without its cover");
    if (action) action();
}

}  // namespace game
