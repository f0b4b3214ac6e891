// The subtitles read what the radio says: every line the sound generator speaks has its words,
// the English ones exactly the spoken text, and a speaker labelled in every language.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/content_check.hpp"
#include "content/content_dir.hpp"
#include "tools/assets/voices.hpp"

namespace {

TEST(subtitle_words, every_spoken_line_has_its_words_and_the_english_ones_are_what_is_said) {
    std::vector<std::string> faults;
    const content::content_set set = content::load_content(content::default_content_dir(), faults);
    const auto& languages = set.captions.languages;
    const auto english = std::find(languages.begin(), languages.end(), "English");
    ASSERT_NE(english, languages.end());
    const auto e = static_cast<std::size_t>(english - languages.begin());
    for (const sniper::assets::voice_line& spoken : sniper::assets::voice_lines()) {
        SCOPED_TRACE(spoken.name);
        auto line = set.subtitles.lines.find(spoken.name);
        ASSERT_NE(line, set.subtitles.lines.end());
        ASSERT_EQ(line->second.texts.size(), languages.size());
        EXPECT_EQ(line->second.texts[e], spoken.text);
        const auto& speaker = set.subtitles.speaker_of(line->second);
        ASSERT_EQ(speaker.size(), languages.size());
        for (const std::string& label : speaker) EXPECT_FALSE(label.empty());
    }
}

}  // namespace
