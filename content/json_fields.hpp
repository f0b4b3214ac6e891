#pragma once
// Typed reading of one entry of a content file. Every fault names the file, the entry and the
// field, e.g. `levels.json: level 12: field "number_of_waves": expected an integer`, and reading
// goes on with a neutral value so that one pass reports every fault of a file.
// Private to content/: the game sees only the typed structs.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.hpp"

namespace content {

using json = nlohmann::json;

std::string fault_text(std::string_view file, std::string_view entry, std::string_view field, std::string_view what);

// "(x, y, z)" with one decimal, for messages about a point.
std::string describe(const engine::vec3& p);

// Reads and parses a whole file whose top is an object; a missing or malformed file is one fault.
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

    int get_int(std::string_view field, int fallback = 0) const;
    float get_float(std::string_view field, float fallback = 0) const;
    bool get_bool(std::string_view field, bool fallback = false) const;
    std::string get_string(std::string_view field) const;
    engine::vec2 get_vec2(std::string_view field) const;
    engine::vec3 get_vec3(std::string_view field) const;
    // A size whose every extent must be above 0.
    engine::vec3 get_extent(std::string_view field) const;
    engine::color get_color(std::string_view field) const;
    std::vector<int> get_int_list(std::string_view field) const;
    // The array or object under `field`, or nullptr after a fault.
    const json* get_array(std::string_view field) const;
    const json* get_object(std::string_view field) const;
    // Each element of the array `field` as a point; faults name "field[i]" and "position".
    std::vector<engine::vec3> get_point_list(std::string_view field) const;

    // Calls read for each object in the array `field`, with a reader named "field[i]".
    void for_each(std::string_view field, const std::function<void(const entry_reader&)>& read) const;

    // A reader for an element nested in this entry, named e.g. "geometry[4]".
    entry_reader nested(const json& element, std::string name) const;

private:
    const json* member(std::string_view field, bool (json::*test)() const noexcept, std::string_view expected) const;

    const json* entry_json_;
    std::string file_;
    std::string entry_;
    std::vector<std::string>* faults_;
};

// Reads a JSON array of n numbers; false when it is not one.
bool read_floats(const json& j, float* out, std::size_t n);

}  // namespace content
