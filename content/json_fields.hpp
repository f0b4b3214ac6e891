#pragma once
// Typed reading of one entry of a content file. Every fault names the file, the entry and the
// field, e.g. `levels.json: level 12: field "number_of_waves": expected an integer`, and reading
// goes on with a neutral value so that one pass reports every fault of a file.
// Private to content/: the game sees only the typed structs.

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.hpp"

namespace content {

using json = nlohmann::json;

// What the world and its navigation build can take: every coordinate of a place within
// world_limit of the origin (floats keep millimetres there), every extent of a shape at most
// size_limit, every angle within ten turns and every speed at most speed_limit.
inline constexpr float world_limit = 10000.0f;
inline constexpr float size_limit = 2000.0f;
inline constexpr float angle_limit = 3600.0f;
inline constexpr float speed_limit = 100.0f;

std::string fault_text(std::string_view file, std::string_view entry, std::string_view field, std::string_view what);

// "(x, y, z)" with one decimal, for messages about a point.
std::string describe(const engine::vec3& p);

// Reads and parses a whole file whose top is an object; a missing or malformed file is one fault
// (a syntax error with its line and column). A key given twice in one object is a fault too: only
// one of the values could count.
std::optional<json> read_json_file(const std::filesystem::path& path, const std::string& shown_name,
                                   std::vector<std::string>& faults);

class entry_reader {
public:
    entry_reader(const json& entry, std::string file, std::string entry_name, std::vector<std::string>& faults);

    const std::string& file() const { return file_; }
    const std::string& entry() const { return entry_; }
    std::vector<std::string>& faults() const { return *faults_; }
    void fault(std::string_view field, std::string_view what) const;
    bool ok_object() const;
    bool has(std::string_view field) const;  // present at all (optional fields)

    int get_int(std::string_view field, int fallback = 0) const;
    // Numbers must stay finite as floats.
    float get_float(std::string_view field, float fallback = 0) const;
    float get_float_in(std::string_view field, float lo, float hi, float fallback = 0) const;
    float get_angle(std::string_view field) const { return get_float_in(field, -angle_limit, angle_limit); }
    bool get_bool(std::string_view field, bool fallback = false) const;
    std::string get_string(std::string_view field) const;
    // The index of the field's text among `names`; a fault and `fallback` when it is none of them.
    int get_choice(std::string_view field, std::initializer_list<std::string_view> names, int fallback = 0) const;
    engine::vec2 get_vec2(std::string_view field) const;
    engine::vec3 get_vec3(std::string_view field) const;
    // A place: every coordinate within world_limit.
    engine::vec3 get_position(std::string_view field) const;
    // Euler angles in degrees, each within angle_limit.
    engine::vec3 get_angles(std::string_view field) const;
    // A size whose every extent must be above 0 and at most size_limit.
    engine::vec3 get_extent(std::string_view field) const;
    engine::color get_color(std::string_view field) const;
    std::vector<int> get_int_list(std::string_view field) const;
    // The array or object under `field`, or nullptr after a fault.
    const json* get_array(std::string_view field) const;
    const json* get_object(std::string_view field) const;
    // Each element of the array `field` as a place; faults name "field[i]" and "position".
    std::vector<engine::vec3> get_point_list(std::string_view field) const;

    // Calls read for each object in the array `field`, with a reader named "field[i]".
    void for_each(std::string_view field, const std::function<void(const entry_reader&)>& read) const;

    // A reader for an element nested in this entry, named e.g. "geometry[4]".
    entry_reader nested(const json& element, std::string name) const;

private:
    // Faults `field` when a number is not finite or leaves [lo, hi]; true when all is well.
    bool within(std::string_view field, const float* f, std::size_t n, float lo, float hi, std::string_view what) const;
    engine::vec3 get_bounded_vec3(std::string_view field, float lo, float hi, std::string_view what) const;
    const json* member(std::string_view field, bool (json::*test)() const noexcept, std::string_view expected) const;

    const json* entry_json_;
    std::string file_;
    std::string entry_;
    std::vector<std::string>* faults_;
};

// Reads a JSON array of n numbers; false when it is not one. A number too large for a float
// reads as an infinity, never as undefined behaviour.
bool read_floats(const json& j, float* out, std::size_t n);
// A colour's fault ("" when its components lie in 0..1).
std::string colour_fault(const float* rgba);
// A number for a message: "10000", "0.5", "1e+08".
std::string number_text(float v);

// An entry's texts in every language, by language number: a list of one text a language. A
// language without a text is a fault naming it, and reads as `fallback`.
std::vector<std::string> read_language_texts(const json& list, const std::vector<std::string>& languages,
                                             const std::string& fallback, const entry_reader& r);

}  // namespace content
