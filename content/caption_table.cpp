/*
 * Reads the caption file into a table of languages and texts, and looks captions up in it.
 * Problems go to the caller's fault list while loading carries on, so the table may come back
 * partial, or empty when the file gives no document. Languages are read before captions because
 * each list of texts is matched against them.
 */
#include "content/caption_table.hpp"

#include "content/json_fields.hpp"

namespace content {

const std::vector<std::string>* caption_table::find(std::string_view caption) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    auto it = captions.find(caption);
    return it == captions.end() ? nullptr : &it->second;
}

caption_table load_caption_table(const std::filesystem::path& path, const std::string& shown_name,
                                 std::vector<std::string>& faults) {
    caption_table t;
    auto doc = read_json_file(path, shown_name, faults);
    if (!doc) return t;
    entry_reader top(*doc, shown_name, "", faults);
    if (const json* names = top.get_array("languages")) {
        for (std::size_t i = 0; i < names->size(); ++i) {
            // A bad entry is left out and later ones move up: "A", 5, "B" gives B index 1.
            if ((*names)[i].is_string() && !(*names)[i].get_ref<const std::string&>().empty())
                t.languages.push_back((*names)[i].get<std::string>());
            else top.fault("languages", "entry " + std::to_string(i) + ": expected a language name");
        }
    }
    if (t.languages.empty()) top.fault("languages", "needs at least one language");
    if (const json* captions = top.get_object("captions"))
        for (const auto& [caption, list] : captions->items()) {
            // A language without a text keeps the caption as it is built.
            entry_reader r(list, top.file(), "caption \"" + caption + "\"", top.faults());
            t.captions.emplace(caption, read_language_texts(list, t.languages, caption, r));
        }
    return t;
}

}  // namespace content
