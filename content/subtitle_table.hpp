#pragma once
// The words of the radio's voice lines (subtitles.json), shown under the view while a line
// sounds: the speakers, each with its label in every language ("COMMANDER:"), and for each
// generated voice clip, by the clip's name, its speaker and its text in every language. The
// languages are those of the caption table, in its order. Every clip the voice player plays
// needs a line: one without is a fault naming the clip and the voice player's field.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/voice_table.hpp"

namespace content {

struct subtitle_entry {
    std::string speaker;             // a key of subtitle_table::speakers
    std::vector<std::string> texts;  // by language number
};

struct subtitle_table {
    std::map<std::string, std::vector<std::string>, std::less<>> speakers;  // labels by language number
    std::map<std::string, subtitle_entry, std::less<>> lines;               // by clip name

    // The speaker's labels of a line (empty when the speaker is unknown).
    const std::vector<std::string>& speaker_of(const subtitle_entry& line) const;
};

subtitle_table load_subtitle_table(const std::filesystem::path& path, const std::string& shown_name,
                                   const std::vector<std::string>& languages, std::vector<std::string>& faults);

// Every clip the voice player plays needs a line.
void check_subtitles(const subtitle_table& subtitles, const voice_table& voices, const std::string& shown_name,
                     std::vector<std::string>& faults);

}  // namespace content
