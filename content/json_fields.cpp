/*
 * Reads typed values out of parsed JSON and words the faults found on the way. The scalar, vector
 * and list getters of entry_reader go through member, which finds the field and checks its JSON
 * type; range checks follow, mostly in within. A getter that fails appends to a fault list shared
 * by nested readers and still returns a value, so callers go on without testing for errors.
 * Readers only point at the JSON and the list, so both must outlive them.
 */
#include "content/json_fields.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

namespace content {

// Empty parts are left out together with their punctuation. File "a.json", entry "contract 3",
// field "reward" and "missing" give: a.json: contract 3: field "reward": missing.
std::string fault_text(std::string_view file, std::string_view entry, std::string_view field, std::string_view what) {
    std::string s(file);
    if (!entry.empty()) s.append(": ").append(entry);
    if (!field.empty()) s.append(": field \"").append(field).append("\"");
    s.append(": ").append(what);
    return s;
}

std::string describe(const engine::vec3& p) {
    char buf[96];
    // snprintf cuts the text to the buffer, so huge coordinates are shortened rather than written
    // past its end.
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return buf;
}

namespace {

// The widest bounds: only finiteness is asked.
constexpr float float_max = std::numeric_limits<float>::max();

// Converting a double outside float's range is undefined, so the size is tested before the cast.
// 1e39 becomes infinity and -1e39 minus infinity, which within later reports as too large.
float to_float(const json& j) {
    const double d = j.get<double>();
    if (std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())) return static_cast<float>(d);
    return d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

}  // namespace

// The length must match exactly, and out needs room for n floats. Integers count as numbers here.
bool read_floats(const json& j, float* out, std::size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = to_float(j[i]);
    }
    return true;
}

// Expects four floats. The condition is negated so that a NaN, which fails every comparison, is
// refused as well.
std::string colour_fault(const float* rgba) {
    for (int i = 0; i < 4; ++i)
        if (!(rgba[i] >= 0 && rgba[i] <= 1)) return "colour components must lie in 0..1";
    return {};
}

// %g keeps six significant digits, so a value just past a limit can print like the limit itself:
// 10000.01 reads "10000".
std::string number_text(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// Names are held by value, but the entry and the fault list by pointer: a temporary json must not
// be passed here.
entry_reader::entry_reader(const json& entry, std::string file, std::string entry_name, std::vector<std::string>& faults)
    : entry_json_(&entry), file_(std::move(file)), entry_(std::move(entry_name)), faults_(&faults) {}

void entry_reader::fault(std::string_view field, std::string_view what) const {
    faults_->push_back(fault_text(file_, entry_, field, what));
}

bool entry_reader::ok_object() const {
    if (entry_json_->is_object()) return true;
    fault("", "expected an object");
    return false;
}

// The name is taken as given, without this entry's own name in front; a caller who wants both
// joins them, as the contract reader does with "contract 3: title".
entry_reader entry_reader::nested(const json& element, std::string name) const {
    return entry_reader(element, file_, std::move(name), *faults_);
}

// test is one of json's own type checks, such as is_array. An entry that is no object gives
// nullptr silently, since ok_object is what reports that. A field holding null is present, so it
// fails the type check instead of counting as missing. The result points into the document.
const json* entry_reader::member(std::string_view field, bool (json::*test)() const noexcept,
                                 std::string_view expected) const {
    if (!entry_json_->is_object()) return nullptr;
    auto it = entry_json_->find(field);
    if (it == entry_json_->end()) {
        fault(field, "missing");
        return nullptr;
    }
    if (!((*it).*test)()) {
        fault(field, std::string("expected ").append(expected));
        return nullptr;
    }
    return &*it;
}

namespace {

// An integer of the file that an int holds: the scalar and the list reader keep to the same range.
bool fits_int(const json& j) {
    // Needs an integer. The parser stores non-negative integers as unsigned, and a value above the
    // int64 range would turn negative if read as signed, so that case is tested on its own.
    // 3000000000 fails the first test; -5 passes the second.
    return j.is_number_unsigned() ? j.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                  : j.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                        j.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

}  // namespace

// A number written as 12.0 is a floating-point value to the parser and is refused here.
int entry_reader::get_int(std::string_view field, int fallback) const {
    const json* j = member(field, &json::is_number_integer, "an integer");
    if (!j) return fallback;
    if (fits_int(*j)) return j->get<int>();
    fault(field, "the number is too large");
    return fallback;
}

float entry_reader::get_float(std::string_view field, float fallback) const {
    const json* j = member(field, &json::is_number, "a number");
    if (!j) return fallback;
    const float v = to_float(*j);
    // With these bounds only an infinity can fail, so the empty description never reaches a
    // message.
    return within(field, &v, 1, -float_max, float_max, "") ? v : fallback;
}

float entry_reader::get_float_in(std::string_view field, float lo, float hi, float fallback) const {
    // The fallback passes through the same range test, so it must lie in lo..hi itself; otherwise
    // a missing field would be reported twice.
    const float v = get_float(field, fallback);
    if (v >= lo && v <= hi) return v;
    fault(field, "must lie in " + number_text(lo) + ".." + number_text(hi) + ", is " + number_text(v));
    return fallback;
}

// The comparison is exact, including case, and the index follows the order of names, so callers
// that cast it to an enum depend on that order.
int entry_reader::get_choice(std::string_view field, std::initializer_list<std::string_view> names, int fallback) const {
    const json* j = member(field, &json::is_string, "a text");
    if (!j) return fallback;
    const std::string& v = j->get_ref<const std::string&>();
    int index = 0;
    for (std::string_view name : names) {
        if (v == name) return index;
        ++index;
    }
    // Two names read "expected "a" or "b""; more read "expected one of "a", "b", "c"".
    std::string what = names.size() == 2 ? "expected" : "expected one of";
    // The separator carries the opening quote and each name adds the closing one; from the second
    // name on it also brings the comma or the "or".
    const char* separator = " \"";
    for (std::string_view name : names) {
        what.append(separator).append(name).append("\"");
        separator = names.size() == 2 ? " or \"" : ", \"";
    }
    fault(field, what);
    return fallback;
}

// Stops at the first bad number, so a vector gets one fault at most. Finiteness comes first, so
// that an infinity is called too large rather than out of bounds. Both bounds are allowed values.
bool entry_reader::within(std::string_view field, const float* f, std::size_t n, float lo, float hi,
                          std::string_view what) const {
    for (std::size_t i = 0; i < n; ++i) {
        if (!std::isfinite(f[i])) {
            fault(field, "the number is too large");
            return false;
        }
        if (f[i] < lo || f[i] > hi) {
            fault(field, std::string(what) + " must lie in " + number_text(lo) + ".." + number_text(hi) + ", is " +
                             number_text(f[i]));
            return false;
        }
    }
    return true;
}

bool entry_reader::get_bool(std::string_view field, bool fallback) const {
    const json* j = member(field, &json::is_boolean, "true or false");
    return j ? j->get<bool>() : fallback;
}

// An empty text in the file gives the same result as a fault, but adds none.
std::string entry_reader::get_string(std::string_view field) const {
    const json* j = member(field, &json::is_string, "a text");
    return j ? j->get<std::string>() : std::string();
}

const json* entry_reader::get_array(std::string_view field) const {
    return member(field, &json::is_array, "an array");
}

// Adds no fault, and is true for a field holding null or a wrong type; the getter called next
// judges the value.
bool entry_reader::has(std::string_view field) const {
    return entry_json_->is_object() && entry_json_->contains(field);
}

const json* entry_reader::get_object(std::string_view field) const {
    return member(field, &json::is_object, "an object");
}

engine::vec2 entry_reader::get_vec2(std::string_view field) const {
    float f[2] = {};
    if (const json* j = member(field, &json::is_array, "a 2-vector [x, y]")) {
        if (!read_floats(*j, f, 2)) fault(field, "expected a 2-vector [x, y]");
        else if (!within(field, f, 2, -float_max, float_max, "")) f[0] = f[1] = 0;
    }
    return {f[0], f[1]};
}

engine::vec3 entry_reader::get_vec3(std::string_view field) const {
    return get_bounded_vec3(field, -float_max, float_max, "");
}

engine::vec3 entry_reader::get_position(std::string_view field) const {
    return get_bounded_vec3(field, -world_limit, world_limit, "every coordinate");
}

engine::vec3 entry_reader::get_angles(std::string_view field) const {
    return get_bounded_vec3(field, -angle_limit, angle_limit, "every angle");
}

// A 3-vector whose numbers are finite and within [lo, hi]; zero after a fault.
engine::vec3 entry_reader::get_bounded_vec3(std::string_view field, float lo, float hi, std::string_view what) const {
    float f[3] = {};
    if (const json* j = member(field, &json::is_array, "a 3-vector [x, y, z]")) {
        if (!read_floats(*j, f, 3)) fault(field, "expected a 3-vector [x, y, z]");
        else if (!within(field, f, 3, lo, hi, what)) f[0] = f[1] = f[2] = 0;
    }
    return {f[0], f[1], f[2]};
}

engine::vec3 entry_reader::get_extent(std::string_view field) const {
    engine::vec3 v = get_bounded_vec3(field, 0, size_limit, "every extent");
    // The range check lets 0 through, so it is refused here. Zeros left by an earlier fault land
    // here too and add a second one. The vector is returned either way.
    if (v.x <= 0 || v.y <= 0 || v.z <= 0) fault(field, "every extent must be above 0");
    return v;
}

void entry_reader::for_each(std::string_view field, const std::function<void(const entry_reader&)>& read) const {
    const json* list = get_array(field);
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        // The index is the element's place in the file, even after skipped elements. The reader
        // lives for one call only, so read must not keep a reference to it.
        entry_reader er = nested((*list)[i], std::string(field) + "[" + std::to_string(i) + "]");
        if (er.ok_object()) read(er);
    }
}

engine::color entry_reader::get_color(std::string_view field) const {
    // Opaque white stands in when the field is missing or is not an array.
    float f[4] = {1, 1, 1, 1};
    if (const json* j = member(field, &json::is_array, "a colour [r, g, b, a]")) {
        if (!read_floats(*j, f, 4)) fault(field, "expected a colour [r, g, b, a]");
        else if (std::string why = colour_fault(f); !why.empty()) fault(field, why);
    }
    return {f[0], f[1], f[2], f[3]};
}

// Bad elements are dropped, so later ones move up: [1, "a", 3] gives {1, 3} with a fault for entry
// 1. Positions in the result need not match the file.
std::vector<int> entry_reader::get_int_list(std::string_view field) const {
    std::vector<int> out;
    const json* j = get_array(field);
    if (!j) return out;
    for (std::size_t i = 0; i < j->size(); ++i) {
        if (!(*j)[i].is_number_integer()) {
            fault(field, "entry " + std::to_string(i) + ": expected an integer");
            continue;
        }
        if (!fits_int((*j)[i])) {
            fault(field, "entry " + std::to_string(i) + ": the number is too large");
            continue;
        }
        out.push_back((*j)[i].get<int>());
    }
    return out;
}

std::vector<engine::vec3> entry_reader::get_point_list(std::string_view field) const {
    std::vector<engine::vec3> out;
    const json* j = get_array(field);
    if (!j) return out;
    for (std::size_t i = 0; i < j->size(); ++i) {
        float f[3] = {};
        const entry_reader point = nested((*j)[i], std::string(field) + "[" + std::to_string(i) + "]");
        if (!read_floats((*j)[i], f, 3)) point.fault("position", "expected a 3-vector [x, y, z]");
        else if (!point.within("position", f, 3, -world_limit, world_limit, "every coordinate")) f[0] = f[1] = f[2] = 0;
        // Unlike get_int_list, a faulty element still adds a point, so the result has the array's
        // length and indices match the file.
        out.push_back({f[0], f[1], f[2]});
    }
    return out;
}

// For an array, the result has exactly one text for each language: with two languages and one
// text, the second reads as fallback and is reported under its language. Anything but an array
// gives an empty result.
std::vector<std::string> read_language_texts(const json& list, const std::vector<std::string>& languages,
                                             const std::string& fallback, const entry_reader& r) {
    std::vector<std::string> texts;
    if (!list.is_array()) {
        r.fault("", "expected a list of texts, one a language");
        return texts;
    }
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const std::string& language = languages[i];
        // The order matters: the length is tested before indexing, and the type before get_ref,
        // which throws on a non-string. An empty text counts as missing.
        if (i >= list.size() || !list[i].is_string() || list[i].get_ref<const std::string&>().empty()) {
            r.fault(language, "missing");
            texts.push_back(fallback);
        } else {
            texts.push_back(list[i].get<std::string>());
        }
    }
    // Surplus texts are reported but never reach the result.
    if (list.size() > languages.size())
        r.fault("", "has " + std::to_string(list.size()) + " texts for " + std::to_string(languages.size()) + " languages");
    return texts;
}

}  // namespace content
