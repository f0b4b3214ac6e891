#pragma once
// A caption or picture that follows the chosen language: its text and picture in every
// language, by the language's number, shown on the first frame, each time the object is shown,
// and on "change_runtime". The number is stored under "language_selected" (1 on a first run)
// and held for the run in language_number; a number past the lists shows the first language.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/messages/message.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

class language_changer : public engine::behaviour_of<language_changer> {
public:
    static constexpr const char* type_name = "language_changer";
    static constexpr int first_run_language = 1;

    static inline int language_number = 0;

    std::vector<std::string> texts;     // by language number
    std::vector<std::string> textures;  // by language number
    engine::text* my_text = nullptr;
    engine::image* my_image = nullptr;

    void awake() override;
    void on_enable() override { change_runtime(); }
    void start() override { change_runtime(); }
    void change_runtime();

    // The entry of a list for the current language: the first one when the number is past it.
    static std::size_t entry_for(std::size_t list_size);

    // The game's captions by the text a label is built or set with, each in every language; the
    // scenes wire the table in. Unset (a bare world), every text stands as it is given.
    using caption_lookup = std::function<const std::vector<std::string>*(std::string_view)>;
    static inline caption_lookup captions;
    // `text` in the current language when it is a caption, else `text` itself: for the texts
    // set as the game runs (the loading screen's, the reward offers, the prices).
    static std::string in_language(std::string_view text);

    static const engine::message_table& message_table_of();
};

}  // namespace game
