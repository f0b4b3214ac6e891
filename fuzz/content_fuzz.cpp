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
