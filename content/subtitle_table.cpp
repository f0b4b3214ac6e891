/*
 * Reads speakers and lines from the subtitles file into a table, and checks that table against the
 * voice player's clips. Loading goes on past faulty entries, so the table may be incomplete and
 * the fault list tells why. The check is a separate step because it needs the voice table too.
 */
#include "content/subtitle_table.hpp"

#include "content/json_fields.hpp"

namespace content {

const std::vector<std::string>& subtitle_table::speaker_of(const subtitle_entry& line) const {
    // The function returns a reference, so the empty result must outlive the call; one shared
    // static list serves all unknown speakers.
    static const std::vector<std::string> none;
    auto it = speakers.find(line.speaker);
    return it == speakers.end() ? none : it->second;
}

namespace {

std::string quoted(std::string_view kind, std::string_view name) { return std::string(kind) + " \"" + std::string(name) + "\""; }

// Returns what could be read, even from a faulty entry; a value that is no object gives an empty
// line.
subtitle_entry read_line(const json& j, const std::string& clip, const subtitle_table& t,
                         const std::vector<std::string>& languages, const entry_reader& top) {
    subtitle_entry line;
    entry_reader r(j, top.file(), quoted("line", clip), top.faults());
    if (!r.ok_object()) return line;
    // The fault list is shared with earlier entries, so its size is noted to see whether
    // get_string adds to it. If it does, the empty speaker has been reported already, and the next
    // test does not report it twice.
    std::size_t before = r.faults().size();
    line.speaker = r.get_string("speaker");
    if (line.speaker.empty() && r.faults().size() == before) r.fault("speaker", "expected the name of a speaker");
    else if (!line.speaker.empty() && !t.speakers.contains(line.speaker))
        r.fault("speaker", "no speaker is called \"" + line.speaker + "\"");
    if (const json* texts = r.get_array("text")) line.texts = read_language_texts(*texts, languages, "", r);
    return line;
}

}  // namespace

subtitle_table load_subtitle_table(const std::filesystem::path& path, const std::string& shown_name,
                                   const std::vector<std::string>& languages, std::vector<std::string>& faults) {
    subtitle_table t;
    auto doc = read_json_file(path, shown_name, faults);
    // An unreadable file gives an empty table.
    if (!doc) return t;
    entry_reader top(*doc, shown_name, "", faults);
    // Speakers must be read before lines, because read_line looks each speaker up in the table
    // filled here; the other way round every named speaker would be unknown.
    if (const json* speakers = top.get_object("speakers"))
        for (const auto& [name, labels] : speakers->items()) {
            entry_reader r(labels, shown_name, quoted("speaker", name), faults);
            t.speakers.emplace(name, read_language_texts(labels, languages, "", r));
        }
    if (const json* lines = top.get_object("lines"))
        for (const auto& [clip, line] : lines->items()) t.lines.emplace(clip, read_line(line, clip, t, languages, top));
    return t;
}

void check_subtitles(const subtitle_table& subtitles, const voice_table& voices, const std::string& shown_name,
                     std::vector<std::string>& faults) {
    // Fields with no clip name need no line. The fault names the clip as its entry and mentions
    // the field in the text.
    for (const auto& [field, clip] : voices.every_clip())
        if (!clip.empty() && !subtitles.lines.contains(clip))
            faults.push_back(fault_text(shown_name, quoted("line", clip), "",
                                        "missing (the voice player's " + field + " plays it)"));
}

}  // namespace content
