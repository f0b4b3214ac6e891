#include "content/caption_table.hpp"

#include "content/json_fields.hpp"

namespace content {

const std::vector<std::string>* caption_table::find(std::string_view caption) const {
    auto it = captions.find(caption);
    return it == captions.end() ? nullptr : &it->second;
}

namespace {

// One caption's texts; a language without a text keeps the caption as it is built, and is a fault.
std::vector<std::string> read_texts(const json& list, const std::string& caption, const caption_table& t,
                                    const entry_reader& top) {
    std::vector<std::string> texts;
    const std::string entry = "caption \"" + caption + "\"";
    entry_reader r(list, top.file(), entry, top.faults());
    if (!list.is_array()) {
        r.fault("", "expected a list of texts, one a language");
        return texts;
    }
    for (std::size_t i = 0; i < t.languages.size(); ++i) {
        const std::string& language = t.languages[i];
        if (i >= list.size() || !list[i].is_string() || list[i].get_ref<const std::string&>().empty()) {
            r.fault(language, "missing");
            texts.push_back(caption);
        } else {
            texts.push_back(list[i].get<std::string>());
        }
    }
    if (list.size() > t.languages.size())
        r.fault("", "has " + std::to_string(list.size()) + " texts for " + std::to_string(t.languages.size()) + " languages");
    return texts;
}

}  // namespace

caption_table load_caption_table(const std::filesystem::path& path, const std::string& shown_name,
                                 std::vector<std::string>& faults) {
    caption_table t;
    auto doc = read_json_file(path, shown_name, faults);
    if (!doc) return t;
    entry_reader top(*doc, shown_name, "", faults);
    if (const json* names = top.get_array("languages")) {
        for (std::size_t i = 0; i < names->size(); ++i) {
            if ((*names)[i].is_string() && !(*names)[i].get_ref<const std::string&>().empty())
                t.languages.push_back((*names)[i].get<std::string>());
            else top.fault("languages", "entry " + std::to_string(i) + ": expected a language name");
        }
    }
    if (t.languages.empty()) top.fault("languages", "needs at least one language");
    if (const json* captions = top.get_object("captions"))
        for (const auto& [caption, list] : captions->items()) t.captions.emplace(caption, read_texts(list, caption, t, top));
    return t;
}

}  // namespace content
