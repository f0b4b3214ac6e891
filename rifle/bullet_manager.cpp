/*
 * Counts the tagged objects afresh on every query, so the answer can change from one shot to the
 * next within a mission.
 */
#include "rifle/bullet_manager.hpp"

#include "engine/core/singleton.hpp"
#include "engine/core/world.hpp"

namespace game {

bool bullet_manager::should_golden_bullet() const { return w().find_all_with_tag(enemy_tag).size() == 1; }

void bullet_manager::set_enemy_tag(std::string_view tag) {
    if (!tag.empty()) enemy_tag = std::string(tag);
}

bullet_manager& bullet_manager::Instance() { return engine::singleton<bullet_manager>::instance(); }

}  // namespace game
