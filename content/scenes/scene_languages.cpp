/*
 * Works in two passes: a walk over the world collects the labels to translate, and only then are
 * components added, so the walk does not meet objects changing under it. It sees only objects that
 * exist at the call, so the scene must be built first.
 */
#include "content/scenes/scene_languages.hpp"

#include <vector>

#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "menus/language_changer.hpp"

namespace content {

void follow_language(engine::world& w, const caption_table& captions) {
    std::vector<engine::handle> labels;
    w.for_each_object([&](const engine::object& o) {
        const auto* t = o.get<engine::text>();
        // A label that already has a changer keeps it, so a second run adds no duplicate.
        if (t && !o.get<game::language_changer>() && captions.find(t->value)) labels.push_back(o.self());
    });
    for (const engine::handle& h : labels) {
        engine::object* o = h.get();
        auto* t = o ? o->get<engine::text>() : nullptr;
        if (!t) continue;
        const std::vector<std::string>* texts = captions.find(t->value);
        auto& changer = o->add<game::language_changer>();
        changer.my_text = t;
        changer.texts = *texts;
        changer.change_runtime();
    }
}

}  // namespace content
