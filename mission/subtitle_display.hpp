#pragma once
// The radio's subtitle on the HUD: while a voice line sounds, its words with who speaks them
// ("COMMANDER:" "Open fire!") on a dark backed strip at the bottom of the screen, in the chosen
// language. A line is shown for its clip's length; sound plays in real time (a paused game or a
// slowed kill-cam keeps sounding), so the subtitle counts real time too. A newer line replaces
// the one shown. The "Subtitles" setting ("no": off) hides them all; it is read as the mission
// scene starts. Lines arrive as "show_subtitle" with the clip's name, from whatever plays a voice
// clip; a clip without words (a click, a blast) shows nothing.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"
#include "engine/store/progress_store.hpp"
#include "engine/ui/text.hpp"

namespace game {

struct subtitle_line {
    std::vector<std::string> speaker;  // by language number, e.g. "COMMANDER:"
    std::vector<std::string> words;    // by language number
    float seconds = 0;                 // the clip's length
};

class subtitle_display : public engine::behaviour_of<subtitle_display> {
public:
    static constexpr const char* type_name = "subtitle_display";
    static constexpr const char* setting_key = "Subtitles";  // "yes" shown, "no" off
    static constexpr const char* first_run_setting = "yes";

    std::map<std::string, subtitle_line, std::less<>> lines;  // by clip name
    engine::handle strip;                  // the backed strip, shown while a line shows
    engine::ref<engine::text> speaker_text;
    engine::ref<engine::text> words_text;
    float widest = 600;      // canvas units the strip may take
    float font_size = 28;    // shrunk to keep a long line within widest
    float padding = 16;      // inside the strip, left and right
    float gap = 14;          // between the speaker and the words

    void start() override;
    void update() override;
    void show_subtitle(std::string_view clip);

    bool showing() const { return seconds_left_ > 0; }
    static bool shown_by(const engine::progress_store& store);

    static const engine::message_table& message_table_of();

private:
    void hide();
    void lay_out(const std::string& speaker, const std::string& words);

    bool enabled_ = true;
    float seconds_left_ = 0;
};

}  // namespace game
