/*
 * Finds text objects whose current value is a key of the caption table and gives each a
 * language_changer holding that caption's texts. One entry point walks the whole world, the other
 * the tree under one object; both gather handles first and only then add components.
 */
#include "content/scenes/scene_languages.hpp"

#include <vector>

#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "menus/language_changer.hpp"

namespace content {

namespace {

// The text shown now is the lookup key. An object that already has a language_changer is passed
// over, so a second run adds no duplicate.
bool untranslated_caption(const engine::object& o, const caption_table& captions) {
    const auto* t = o.get<engine::text>();
    return t && !o.get<game::language_changer>() && captions.find(t->value);
}

void add_changers(const std::vector<engine::handle>& labels, const caption_table& captions) {
    for (const engine::handle& h : labels) {
        engine::object* o = h.get();
        auto* t = o ? o->get<engine::text>() : nullptr;
        if (!t) continue;
        // `labels` must hold only objects that passed untranslated_caption with this same table,
        // because the repeated lookup is dereferenced.
        const std::vector<std::string>* texts = captions.find(t->value);
        auto& changer = o->add<game::language_changer>();
        changer.my_text = t;
        changer.texts = *texts;
        changer.change_runtime();
    }
}

void gather(engine::object& o, const caption_table& captions, std::vector<engine::handle>& labels) {
    if (untranslated_caption(o, captions)) labels.push_back(o.self());
    for (engine::object* c : o.children()) gather(*c, captions, labels);
}

}  // namespace

void follow_language(engine::world& w, const caption_table& captions) {
    std::vector<engine::handle> labels;
    // The walk sees const objects, so handles carry the finds over to the changing step.
    w.for_each_object([&](const engine::object& o) {
        if (untranslated_caption(o, captions)) labels.push_back(o.self());
    });
    add_changers(labels, captions);
}

void follow_language(engine::object& root, const caption_table& captions) {
    std::vector<engine::handle> labels;
    gather(root, captions, labels);
    add_changers(labels, captions);
}

}  // namespace content
