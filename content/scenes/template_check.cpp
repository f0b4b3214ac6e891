#include "content/scenes/template_check.hpp"

#include "content/content_check.hpp"
#include "content/json_fields.hpp"
#include "content/scenes/scene_templates.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace content {

void check_enemy_templates(engine::world& w, const std::vector<enemy_template_info>& infos, const std::string& shown_name,
                           std::vector<std::string>& faults) {
    ensure_templates(w);
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const enemy_template_info& info = infos[i];
        std::string entry = "enemy_templates[" + std::to_string(i) + "]";
        const engine::object* t = w.find_template(info.name);
        if (!t) {
            faults.push_back(fault_text(shown_name, entry, "name", "no template is called \"" + info.name + "\""));
            continue;
        }
        if (!info.muzzle.empty() && !t->find_child(info.muzzle))
            faults.push_back(fault_text(shown_name, entry, "muzzle",
                                        "template \"" + info.name + "\" has no muzzle point \"" + info.muzzle + "\""));
    }
}

std::vector<std::string> check_all_content(const std::filesystem::path& data_dir) {
    std::vector<std::string> faults;
    content_set set = load_content(data_dir, faults);
    engine::world w;
    check_enemy_templates(w, set.enemy_templates, shown(data_dir, "enemy_templates.json"), faults);
    return faults;
}

}  // namespace content
