/*
 * Picks one entry of a list by the shared language_number, for a caption's text, its picture and
 * texts set while the game runs. awake takes the number from the store, and change_runtime and
 * in_language then index their lists through entry_for. Both test for an empty list first, since
 * entry_for(0) also gives 0, which is no valid index there.
 */
#include "menus/language_changer.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/store/store_service.hpp"
#include "mission/vocabulary.hpp"

namespace game {

const engine::message_table& language_changer::message_table_of() {
    static const engine::message_table t{engine::receive<&language_changer::change_runtime>(msg::change_runtime)};
    return t;
}

void language_changer::awake() {
    engine::progress_store& store = engine::store_of(w());
    if (!store.has("language_selected")) store.set_int("language_selected", first_run_language);
    language_number = store.get_int("language_selected", first_run_language);
    if (!my_image) my_image = owner().get<engine::image>();
    if (!my_text) my_text = owner().get<engine::text>();
}

std::size_t language_changer::entry_for(std::size_t list_size) {
    // With 3 entries, 0 to 2 stand as they are, and 3 or -1 gives entry 0. The sign is tested
    // first because -1 cast to size_t turns into a huge number.
    if (language_number >= 0 && static_cast<std::size_t>(language_number) < list_size)
        return static_cast<std::size_t>(language_number);
    static bool told = false;  // once a run: every caption would say the same
    if (!told && list_size > 0) {
        engine::log("language_selected " + std::to_string(language_number) + " is past the " +
                    std::to_string(list_size) + " languages: the first is shown");
        told = true;
    }
    return 0;
}

std::string language_changer::in_language(std::string_view text) {
    const std::vector<std::string>* texts = captions ? captions(text) : nullptr;
    return texts && !texts->empty() ? (*texts)[entry_for(texts->size())] : std::string(text);
}

void language_changer::change_runtime() {
    if (my_text && !texts.empty()) my_text->set(texts[entry_for(texts.size())]);
    if (my_image && !textures.empty()) my_image->set_texture(textures[entry_for(textures.size())]);
}

}  // namespace game
