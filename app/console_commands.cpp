/*
 * Runs typed commands against the live game, some to act on it and others to test its state. The
 * table built by command_rows() pairs a command's words with argument forms, a check of the values
 * and a function that carries it out. A line's words are looked up with find_command(), the row's
 * check judges the arguments, and run then works through the console_call. Checks and runs answer
 * alike: empty text means success, other text is the reason for failure. The run functions convert
 * arguments without testing them again, so the forms and the check have to come first.
 */
#include "app/console_commands.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "app/console.hpp"
#include "app/contract_commands.hpp"
#include "mission/GameManager.hpp"
#include "app/desktop_host.hpp"
#include "app/mission_view.hpp"
#include "app/price_list.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/progress_store.hpp"
#include "engine/ui/canvas.hpp"
#include "mission/incoming_fire_display.hpp"
#include "rifle/FPSController.hpp"

namespace app {
namespace {

// Longer than this is a slip of the keyboard, not a test: it would hold the run for hours.
constexpr float longest_wait = 3600.0f;  // seconds of game time
// The limit itself is allowed: drag_bounds refuses only what lies above it. The help line of drag
// repeats the figure, so the two change together.
constexpr float longest_drag = 100000.0f;  // pixels along either axis

using args_t = std::vector<std::string>;

// In the order of the breath's phases.
constexpr const char* breath_phases[] = {"steady", "held", "recovering"};

// Fills the check column for rows whose argument forms already say enough, so the column holds a
// callable function there too.
std::string no_check(const args_t&) { return {}; }

// Looks at the last argument, which lets one check serve both "frames N" and "expect count TAG N".
// The row must therefore keep its count last and have at least one argument, since back() on an
// empty list is undefined.
std::string count_not_negative(const args_t& a) {
    return to_int(a.back()) < 0 ? "the count cannot be negative" : std::string{};
}

// Both ends are allowed: 0 and 3600 pass, while -1 and 3601 are refused. The message quotes the
// argument as it was typed, not the converted number.
std::string wait_bounds(const args_t& a) {
    float s = to_float(a[0]);
    if (s < 0) return "the time cannot be negative";
    if (s > longest_wait) return "\"" + a[0] + "\" seconds is more than an hour of game time";
    return {};
}

std::string drag_bounds(const args_t& a) {
    // Goes over all the arguments because DX and DY obey the same limit, and fabs makes it hold in
    // both directions: -100001 is refused just as 100001 is.
    for (const std::string& d : a)
        if (std::fabs(to_float(d)) > longest_drag) return "\"" + d + "\" pixels is more than a drag can be";
    return {};
}

// The arguments are KEY, KIND and VALUE. A float accepts a whole number, so "float 3" passes,
// while "int 3.5" is refused. Text takes whatever was typed and needs no test.
std::string stored_kind_matches(const args_t& a) {
    const std::string& kind = a[1];
    if ((kind == "int" && !is_int(a[2])) || (kind == "float" && !is_number(a[2])))
        return "\"" + a[2] + "\" is not " + (kind == "int" ? "an int" : "a float");
    return {};
}

// A stored value as text, whatever kind it was written with ("absent" when missing). Two reads
// with different defaults tell the kind: only a key of that kind ignores the default.
std::string stored_as_text(const engine::progress_store& s, const std::string& key) {
    // Has to come before the typed reads: a missing key would give back the differing defaults,
    // fall through both tests and be read as text.
    if (!s.has(key)) return "absent";
    // A key written as the int 7 reads 7 both times and becomes "7". A key of another kind gives
    // back 0 and then 1, so the test fails and the float reads are tried next.
    if (s.get_int(key, 0) == s.get_int(key, 1)) return std::to_string(s.get_int(key));
    if (s.get_float(key, 0.0f) == s.get_float(key, 1.0f)) {
        char buf[32];
        // %g keeps six significant digits and drops trailing zeros, so a stored 0.1f reads "0.1"
        // rather than 0.100000001.
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(s.get_float(key)));
        return buf;
    }
    return s.get_text(key);
}

// A typed argument: a whole number, a number, or else text.
engine::message_arg message_argument(const std::string& a) {
    // An optional argument left empty becomes a message argument with no value, which is not the
    // same as empty text.
    if (a.empty()) return {};
    // The int test must precede the number test, which accepts whole numbers as well. So "5" goes
    // out as an int, "5.0" as a float and "5 rounds" as text; 99999999999 does not fit an int and
    // goes out as a float.
    if (is_int(a)) return engine::message_arg(to_int(a));
    if (is_number(a)) return engine::message_arg(to_float(a));
    return engine::message_arg(std::string_view(a));
}

std::string send(console_call& c) {
    const args_t& a = c.args;
    engine::object* target = c.world.find_with_tag(a[0]);
    if (!target) return "send: no active object is tagged \"" + a[0] + "\"";
    c.world.send(*target, engine::intern(a[1]), message_argument(a[2]));
    return {};
}

std::string reward_answer_is_known(const args_t& a) {
    return a[0] == "watch" || a[0] == "decline" ? std::string{} : "\"" + a[0] + "\" is neither watch nor decline";
}

std::string set_reward_answer(console_call& c) {
    auto* bridge = c.world.service<engine::host_bridge>();
    // The pointer form of dynamic_cast gives null for another kind of host, so a missing bridge
    // and a different host end in the same message.
    auto* host = bridge ? dynamic_cast<desktop_host*>(&bridge->host()) : nullptr;
    if (!host) return "reward: the game has no desktop host";
    // A word other than "watch" counts as decline here, which is why reward_answer_is_known has to
    // refuse unknown words beforehand.
    host->set_reward_answer(c.args[0] == "watch" ? desktop_host::reward_answer::watch
                                                 : desktop_host::reward_answer::decline);
    return {};
}

std::string store_set(console_call& c) {
    const args_t& a = c.args;
    // Text is the fallback branch, so the kind form must already have limited KIND to int, float
    // and text. The conversions likewise lean on stored_kind_matches: a VALUE that is no number
    // would be stored as 0.
    if (a[1] == "int") c.store.set_int(a[0], to_int(a[2]));
    else if (a[1] == "float") c.store.set_float(a[0], to_float(a[2]));
    else c.store.set_text(a[0], a[2]);
    return {};
}

std::string expect_store(console_call& c) {
    const args_t& a = c.args;
    std::string found = stored_as_text(c.store, a[0]);
    // Compares as text first, then as numbers when both sides are numeric, so a stored int 5
    // satisfies an expected "5.0". "absent" needs no case of its own: it is the text
    // stored_as_text gives for a missing key.
    bool same = found == a[1] || (is_number(found) && is_number(a[1]) && to_float(found) == to_float(a[1]));
    return same ? std::string{} : "expected store " + a[0] + " = " + a[1] + ", found " + found;
}

std::string expect_count(console_call& c) {
    const args_t& a = c.args;
    auto n = c.world.find_all_with_tag(a[0]).size();
    // The size is unsigned, so it is cast before meeting the int. An N of 0 is a valid expectation
    // and passes when nothing active has the tag.
    return static_cast<int>(n) == to_int(a[1])
               ? std::string{}
               : "expected " + a[1] + " active objects tagged " + a[0] + ", found " + std::to_string(n);
}

std::string expect_text(console_call& c) {
    const args_t& a = c.args;
    std::string found;
    std::string problem = c.actions.label_text(a[0], found);
    // A label that could not be read is reported as such, and not compared as if it were empty.
    // That matters when TEXT is left out, because the expectation is then an empty label.
    if (!problem.empty()) return problem;
    return found == a[1] ? std::string{} : "expected text \"" + a[1] + "\" on " + a[0] + ", found \"" + found + "\"";
}

// The player's accumulated damage, within a thousandth (armour reads negative).
std::string expect_damage(console_call& c) {
    mission_view view(c.world);
    // Asked before damage() is read, so that a scene without a player fails with its own message
    // and is not judged by a number.
    if (!view.player_health()) return "expect damage: the scene has no player health";
    float found = view.damage();
    if (std::fabs(found - to_float(c.args[0])) <= 0.001f) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(found));
    return "expected damage " + c.args[0] + ", found " + buf;
}

std::string expect_log(console_call& c) {
    const std::string& text = c.args[0];
    return engine::log_control::contains(text) ? std::string{} : "expected a log line containing \"" + text + "\", found none";
}

// Whether `o` belongs to an interface whose canvas is switched off (the HUD during a kill-cam).
bool on_a_hidden_canvas(const engine::object& o) {
    // Starts at the object itself and climbs to the root. One disabled canvas on the way is
    // enough, even when the nearest canvas is enabled.
    for (const engine::object* p = &o; p; p = p->parent())
        if (const auto* c = p->get<engine::canvas>(); c && !c->enabled()) return true;
    return false;
}

// Whether an object named NAME is on the screen: active with all its parents, on a canvas that
// is drawn. Names repeat
// across panels; one shown is enough, and hidden means every one is hidden.
std::string expect_shown(console_call& c, bool shown) {
    const std::string& name = c.args[0];
    // Two flags, because "no such name" and "present but hidden" are different answers. With two
    // objects of one name, one shown and one hidden, any_shown ends true: "expect shown" passes
    // and "expect hidden" fails.
    bool any = false, any_shown = false;
    c.world.for_each_object([&](const engine::object& o) {
        if (o.name() != name) return;
        any = true;
        any_shown = any_shown || (o.active_in_hierarchy() && !on_a_hidden_canvas(o));
    });
    // An unknown name fails for both commands. Without this, a misspelt name would satisfy "expect
    // hidden".
    if (!any) return "no object is named \"" + name + "\"";
    if (any_shown == shown) return {};
    return "expected " + name + (shown ? " shown, found it hidden" : " hidden, found it shown");
}

// What a player hears: a clip counts while a source that is not muted plays it above silence.
std::string expect_playing(console_call& c, bool playing) {
    const std::string& clip = c.args[0];
    auto* mixer = c.world.service<engine::audio_mixer>();
    // A world without a mixer counts as silence: "expect silent" passes there and "expect playing"
    // fails.
    float gain = mixer ? mixer->audible_gain(clip) : 0.0f;
    if ((gain > 0) == playing) return {};
    return playing ? "expected " + clip + " playing, found it silent" : "expected " + clip + " silent, found it playing";
}

std::string expect_mode(console_call& c) {
    int mode = 0;
    std::string problem = c.actions.mission_mode(mode);
    // mode starts at 0, which is also the value for playing, so a failed read has to end here or
    // it could pass as a match.
    if (!problem.empty()) return problem;
    return mode == to_int(c.args[0]) ? std::string{} : "expected mode " + c.args[0] + ", found " + std::to_string(mode);
}

// The scope's readout as the player reads it: "412 m", or "---" when the crosshair meets nothing.
std::string read_range(console_call& c) {
    std::string shown;
    std::string problem = c.actions.label_text(scope_range_label, shown);
    if (!problem.empty()) return problem;
    // The readout goes into the output and not into the returned text, because a returned text
    // that is not empty means the command failed.
    c.output = shown + "\n";
    return {};
}

// Tests against the same array expect_breath takes its answer from, so a word accepted here is one
// that can match there. The message spells the phases out again and has to follow a change to the
// array.
std::string breath_phase_is_known(const args_t& a) {
    for (const char* p : breath_phases)
        if (a[0] == p) return {};
    return "\"" + a[0] + "\" is not steady, held or recovering";
}

std::string expect_breath(console_call& c) {
    const auto* view = c.world.find_of_type<game::FPSController>();
    if (!view) return "expect breath: the scene has no player view";
    // The phase's number is the index into breath_phases, so the array must keep the enum's order
    // and cover its values: a phase added without a name would be read past the end.
    const char* found = breath_phases[static_cast<int>(view->breath.phase(c.world.time().time()))];
    return c.args[0] == found ? std::string{} : "expected breath " + c.args[0] + ", found " + found;
}

// The hit arcs or the edge markers showing now.
std::string expect_threats(console_call& c, bool arcs) {
    const auto* display = c.world.find_of_type<game::incoming_fire_display>();
    if (!display) return "expect: the scene has no incoming fire display";
    // One function serves both commands: the flag chooses the list counted here and the noun in
    // the message below.
    auto n = static_cast<int>(arcs ? display->arcs().size() : display->markers().size());
    if (n == to_int(c.args[0])) return {};
    return std::string("expected ") + c.args[0] + (arcs ? " hit arcs" : " edge markers") + ", found " + std::to_string(n);
}

std::string help(console_call& c) {
    const std::string& asked = c.args[0];
    for (const command_row& row : command_rows()) {
        // No argument lets all rows through. Otherwise the words must match in full: "expect
        // store" finds its row, while "expect" alone finds none.
        if (!asked.empty() && asked != row.words) continue;
        c.output += usage(row) + " - " + row.help + "\n";
    }
    // Relies on the output being empty on entry: an empty one here then means that no row matched.
    if (c.output.empty()) return "help: \"" + asked + "\" is not a command";
    return {};
}

}  // namespace

// The table is built on the first call and stays for the rest of the run, so pointers to its rows
// remain good. Rows stand in the order help prints them. A row gives words, argument forms, help,
// check and run; the lambdas capture nothing, as they must to convert to the plain function
// pointers of command_row.
const std::vector<command_row>& command_rows() {
    using f = form;
    static const std::vector<command_row> rows{
        {"level", {{f::integer, "N"}}, "loads the mission scene on global level N", no_check,
         [](console_call& c) {
             // Clears what an earlier "contract N" left behind, and does so before the scene
             // loads. Contract numbers start at 1, so 0 stands for none.
             game::GameManager::contract_no = 0;
             return c.actions.set_level(to_int(c.args[0]));
         }},
        {"contract", {{f::integer, "N"}}, "loads the mission scene on contract N, played by the rules of its level",
         contract_commands::contract_number_is_valid, contract_commands::play_contract},
        {"start", {}, "taps the mission's start button", no_check, [](console_call& c) { return c.actions.start(); }},
        {"press", {{f::word, "NAME"}}, "taps the active button on the object named NAME (or at the path NAME, \"armour_offer/buy_btn\")", no_check,
         [](console_call& c) { return c.actions.press(c.args[0]); }},
        {"fire", {}, "taps the fire button (with an aim held, once the crosshair is on the target)", no_check,
         [](console_call& c) { return c.actions.fire(); }},
        {"zoom", {}, "taps the zoom button", no_check, [](console_call& c) { return c.actions.zoom(); }},
        {"killcam skip", {}, "taps the screen during a kill-cam, which ends it at once with its result (nothing without one)",
         no_check, [](console_call& c) { return c.actions.skip_kill_cam(); }},
        {"breath", {}, "taps HOLD BREATH (shown while zoomed with the sway setting on): the scope holds still for 3 s, then the breath recovers for 4 s",
         no_check, [](console_call& c) { return c.actions.press(hold_breath_button); }},
        {"range", {}, "prints the scope's range readout: metres to what the crosshair meets, or --- for nothing", no_check,
         read_range},
        {"slider", {{f::number, "V"}}, "sets the zoom slider to V", no_check,
         [](console_call& c) { return c.actions.slider(to_float(c.args[0])); }},
        {"drag", {{f::number, "DX"}, {f::number, "DY"}}, "drags the aim finger by DX, DY pixels (x right, y up; at most 100000 either way)",
         drag_bounds, [](console_call& c) { return c.actions.drag(to_float(c.args[0]), to_float(c.args[1])); }},
        {"aim", {{f::word, "TAG"}},
         "turns onto the nearest active object tagged TAG that the shot can reach (the nearest of all when none can) "
         "and holds the aim there",
         no_check, [](console_call& c) { return c.actions.aim(c.args[0]); }},
        {"wait", {{f::number, "S"}},
         "runs S seconds of game time, at most an hour (frames while the game is frozen count their real time)",
         wait_bounds,
         [](console_call& c) {
             c.actions.run_seconds(to_float(c.args[0]));
             return std::string{};
         }},
        {"frames", {{f::integer, "N"}}, "runs N frames", count_not_negative,
         [](console_call& c) {
             c.actions.run_frames(to_int(c.args[0]));
             return std::string{};
         }},
        {"autoplay", {}, "the built-in player plays until the mission ends", no_check,
         [](console_call& c) { return c.actions.autoplay(); }},
        {"send", {{f::word, "TAG"}, {f::word, "NAME"}, {f::optional_rest, "ARG"}},
         "sends message NAME to the active object tagged TAG, with ARG as an int, a float or text", no_check, send},
        {"reward", {{f::word, "ANSWER"}},
         "how the host answers the next reward videos: watch (the reward is granted) or decline", reward_answer_is_known,
         set_reward_answer},
        {"store set", {{f::word, "KEY"}, {f::kind, "KIND"}, {f::rest, "VALUE"}},
         "writes VALUE under KEY in the progress store as KIND: int, float or text", stored_kind_matches, store_set},
        {"expect store", {{f::word, "KEY"}, {f::rest, "VALUE"}}, "fails unless KEY holds VALUE (absent: no such key)",
         no_check, expect_store},
        {"expect count", {{f::word, "TAG"}, {f::integer, "N"}}, "fails unless N active objects are tagged TAG",
         count_not_negative, expect_count},
        {"expect text", {{f::word, "NAME"}, {f::optional_rest, "TEXT"}}, "fails unless the label on NAME reads TEXT",
         no_check, expect_text},
        {"expect damage", {{f::number, "D"}}, "fails unless the player's accumulated damage is D (armour negative)",
         no_check, expect_damage},
        {"expect log", {{f::rest, "TEXT"}}, "fails unless a log line so far contains TEXT", no_check, expect_log},
        {"expect shown", {{f::word, "NAME"}}, "fails unless an object named NAME is on the screen (active, with its parents, its interface drawn)",
         no_check, [](console_call& c) { return expect_shown(c, true); }},
        {"expect hidden", {{f::word, "NAME"}}, "fails unless every object named NAME is off the screen", no_check,
         [](console_call& c) { return expect_shown(c, false); }},
        {"expect breath", {{f::word, "PHASE"}},
         "fails unless the player's breath is PHASE: steady, held (the scope still) or recovering (it sways more)",
         breath_phase_is_known, expect_breath},
        {"expect arcs", {{f::integer, "N"}}, "fails unless N red arcs show toward shooters who hit the player (one a shooter)",
         count_not_negative, [](console_call& c) { return expect_threats(c, true); }},
        {"expect markers", {{f::integer, "N"}}, "fails unless N edge markers show toward shooters who fired from off the screen",
         count_not_negative, [](console_call& c) { return expect_threats(c, false); }},
        {"expect target", {{f::word, "STATE"}},
         "fails unless the contract's named target is STATE: calm, fleeing, escaped or dead",
         contract_commands::target_state_is_known, contract_commands::expect_target},
        {"expect mode", {{f::integer, "N"}},
         "fails unless the mission's mode is N: -1 not started, 0 playing, 1 paused, 2 ended", no_check, expect_mode},
        {"expect playing", {{f::word, "CLIP"}}, "fails unless the sound CLIP is playing where a player would hear it",
         no_check, [](console_call& c) { return expect_playing(c, true); }},
        {"expect silent", {{f::word, "CLIP"}}, "fails unless nothing a player could hear is playing the sound CLIP",
         no_check, [](console_call& c) { return expect_playing(c, false); }},
        {"prices", {}, "prints every price the scene shows (rifles, upgrade levels, store items) as CSV rows", no_check,
         [](console_call& c) {
             c.output = price_list(c.world);
             return std::string{};
         }},
        {"screenshot", {{f::rest, "FILE"}}, "writes a PNG of the current frame to FILE", no_check,
         [](console_call& c) { return c.actions.screenshot(c.args[0]); }},
        {"help", {{f::optional_rest, "COMMAND"}}, "lists the commands, or tells what COMMAND does", no_check, help},
        {"quit", {}, "ends the run", no_check,
         [](console_call& c) {
             // The flag has to carry the news, since the returned text is empty as after any other
             // success.
             c.quit = true;
             c.actions.quit();
             return std::string{};
         }},
    };
    return rows;
}

// Matches the full words, so "store" finds nothing although "store set" is a row.
const command_row* find_command(std::string_view words) {
    for (const command_row& row : command_rows())
        if (words == row.words) return &row;
    return nullptr;
}

bool starts_a_longer_command(std::string_view first) {
    for (const command_row& row : command_rows()) {
        std::string_view w = row.words;
        // The size test comes first because it keeps the index w[first.size()] in range. The space
        // test asks for a whole word: "store" leads on to "store set", but "kill" does not count
        // for "killcam skip", where the next character is "c". A complete command such as "help"
        // does not count as its own beginning.
        if (w.size() > first.size() && w.substr(0, first.size()) == first && w[first.size()] == ' ') return true;
    }
    return false;
}

std::string usage(const command_row& row) {
    std::string out = row.words;
    for (const argument& a : row.arguments) {
        // Only the optional form gets brackets; for the others the appended strings are empty, so
        // one chain writes both. The row of help comes out as "help [COMMAND]".
        bool optional = a.kind == form::optional_rest;
        out.append(1, ' ').append(optional ? "[" : "").append(a.name).append(optional ? "]" : "");
    }
    return out;
}

// The whole string must be used up: "12x" stops at the x and "3.5" at the point, so both are
// refused. Empty text, a leading space or plus sign, and values too large for an int are refused
// as well.
bool is_int(const std::string& s) {
    int v;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc{} && p == s.data() + s.size();
}

// Whole numbers and exponents such as "1e3" pass. from_chars also reads "inf" and "nan", hence the
// test for a finite value; "1e50" fails earlier, as out of range for a float.
bool is_number(const std::string& s) {
    float v;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc{} && p == s.data() + s.size() && std::isfinite(v);
}

// Reports no failure: text that is no number, or too large a one, leaves 0, and "12x" gives 12.
// Use is_int first where that difference matters.
int to_int(const std::string& s) {
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// As with to_int, a failed conversion leaves 0, so is_number has to be asked first. Whole numbers
// are fine: "7" gives 7.
float to_float(const std::string& s) {
    float v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

}  // namespace app
