#pragma once
// The game's captions in every language it speaks (captions.json): the language names in the
// order the language list and the stored "language_selected" number them, and each caption,
// keyed by the text the scenes are built with, as a list of texts by language. A caption
// missing in a language is a fault naming the caption and the language.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct caption_table {
    std::vector<std::string> languages;
    std::map<std::string, std::vector<std::string>, std::less<>> captions;

    // The caption's texts by language, or nullptr when the caption is not translated.
    const std::vector<std::string>* find(std::string_view caption) const;
};

caption_table load_caption_table(const std::filesystem::path& path, const std::string& shown_name,
                                 std::vector<std::string>& faults);

}  // namespace content
