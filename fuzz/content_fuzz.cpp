// One kind of content file (chosen at build time: SNIPER_FUZZ_CONTENT_FILE) read from any bytes
// and checked as the game does, against the shipped versions of the other files. A bad file is
// a list of faults, each naming the file; nothing else may happen.
#include <cstdlib>
#include <string>
#include <vector>

#include "content/content_check.hpp"
#include "content/content_dir.hpp"
#include "content/contract_check.hpp"
#include "fuzz/fuzz_support.hpp"

namespace {

constexpr std::string_view file_kind = SNIPER_FUZZ_CONTENT_FILE;

const content::content_set& shipped() {
    static const content::content_set set = [] {
        fuzz::quiet_log();
        std::vector<std::string> faults;
        content::content_set s = content::load_content(content::default_content_dir(), faults);
        if (!faults.empty()) std::abort();  // the shipped content itself must be clean
        return s;
    }();
    return set;
}

// One level of each environment: a shared table reaches every level through the same checks, and
// checking all 90 for each input would cost the fuzzer nine tenths of its speed.
const content::level_table& level_sample() {
    static const content::level_table sample = [] {
        content::level_table t;
        for (const content::level_entry& l : shipped().levels.levels) {
            bool seen = false;
            for (const content::level_entry& kept : t.levels) seen = seen || kept.environment == l.environment;
            if (!seen) t.levels.push_back(l);
        }
        return t;
    }();
    return sample;
}

void check_levels(const content::level_table& levels, const content::sky_table& skies,
                  const std::vector<content::enemy_template_info>& templates, const std::string& shown,
                  std::vector<std::string>& faults) {
    for (const content::level_entry& l : levels.levels)
        content::check_level(l, shipped().environment(l.environment), skies, templates, shown, faults);
}

// A fault must name the file it is about.
void expect_named(const std::vector<std::string>& faults, const std::string& shown, std::size_t from = 0) {
    for (std::size_t i = from; i < faults.size(); ++i)
        if (faults[i].rfind(shown, 0) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const content::content_set& base = shipped();
    const std::filesystem::path file = fuzz::scratch_dir() / "fuzz.json";
    const std::string shown = file.generic_string();
    fuzz::write_file(file, data, size);
    std::vector<std::string> faults;
    if (file_kind == "levels.json") {
        check_levels(content::load_level_table(file, shown, faults), base.skies, base.enemy_templates, shown, faults);
        expect_named(faults, shown);
    } else if (file_kind == "environment") {
        content::environment_data env = content::load_environment(file, shown, faults);
        if (faults.empty() || !env.ground.empty()) content::check_environment(env, shown, faults);
        expect_named(faults, shown);
    } else if (file_kind == "skies.json") {
        const content::sky_table skies = content::load_sky_table(file, shown, faults);
        expect_named(faults, shown);
        check_levels(level_sample(), skies, base.enemy_templates, "levels.json", faults);
    } else if (file_kind == "contracts.json") {
        const content::contract_table contracts = content::load_contract_table(file, shown, base.captions.languages, faults);
        for (const content::contract_entry& k : contracts.contracts) content::check_contract(k, base, shown, faults);
        expect_named(faults, shown);
    } else if (file_kind == "captions.json") {
        // The languages every captioned file is read in, and the look-ups the screens make.
        const content::caption_table captions = content::load_caption_table(file, shown, faults);
        expect_named(faults, shown);
        for (const auto& [caption, texts] : base.captions.captions) captions.find(caption);
        const std::size_t before = faults.size();
        content::load_subtitle_table(content::default_content_dir() / "subtitles.json", "subtitles.json", captions.languages, faults);
        content::load_contract_table(content::default_content_dir() / "contracts.json", "contracts.json", captions.languages, faults);
        for (std::size_t i = before; i < faults.size(); ++i)
            if (faults[i].rfind("subtitles.json", 0) != 0 && faults[i].rfind("contracts.json", 0) != 0) std::abort();
    } else if (file_kind == "voice_lines.json") {
        const content::voice_table voices = content::load_voice_table(file, shown, faults);
        expect_named(faults, shown);
        voices.every_clip();
        content::check_subtitles(base.subtitles, voices, "subtitles.json", faults);
    } else if (file_kind == "subtitles.json") {
        const content::subtitle_table subtitles = content::load_subtitle_table(file, shown, base.captions.languages, faults);
        content::check_subtitles(subtitles, base.voices, shown, faults);
        expect_named(faults, shown);
    } else {
        const auto templates = content::load_enemy_templates(file, shown, faults);
        expect_named(faults, shown);
        check_levels(level_sample(), base.skies, templates, "levels.json", faults);
    }
    return 0;
}
