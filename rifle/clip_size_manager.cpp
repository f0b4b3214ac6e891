#include "rifle/clip_size_manager.hpp"

#include "engine/core/object.hpp"
#include "menus/game_data.hpp"
#include "mission/vocabulary.hpp"

namespace game {

// A full magazine from the start, so the display never shows more or fewer rounds than the rifle has.
void clip_size_manager::start() {
    last_time_bullets = game_data::Instance().ist_clip_size;
    set_bullet_active(last_time_bullets);
}

void clip_size_manager::set_bullet_active(int numbers) {
    if (numbers < last_time_bullets)
        if (engine::object* anim = fired_bullet_anim.get()) anim->set_active(true);
    for (std::size_t i = 1; i < bullets.size(); ++i)
        if (engine::object* icon = bullets[i].get()) icon->set_active(static_cast<int>(i) <= numbers);
}

const engine::message_table& clip_size_manager::message_table_of() {
    static const engine::message_table t{
        engine::receive<&clip_size_manager::set_bullet_active>(msg::set_bullet_active),
    };
    return t;
}

}  // namespace game
