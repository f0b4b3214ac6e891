#include "content/json_fields.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace content {

std::string fault_text(std::string_view file, std::string_view entry, std::string_view field, std::string_view what) {
    std::string s(file);
    if (!entry.empty()) s.append(": ").append(entry);
    if (!field.empty()) s.append(": field \"").append(field).append("\"");
    s.append(": ").append(what);
    return s;
}

std::string describe(const engine::vec3& p) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return buf;
}

std::optional<json> read_json_file(const std::filesystem::path& path, const std::string& shown_name,
                                   std::vector<std::string>& faults) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        faults.push_back(fault_text(shown_name, "", "", "cannot be read"));
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    json j = json::parse(text.str(), nullptr, false);
    if (j.is_discarded()) {
        faults.push_back(fault_text(shown_name, "", "", "is not valid JSON"));
        return std::nullopt;
    }
    if (!j.is_object()) {
        faults.push_back(fault_text(shown_name, "", "", "expected an object at the top"));
        return std::nullopt;
    }
    return j;
}

bool read_floats(const json& j, float* out, std::size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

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

entry_reader entry_reader::nested(const json& element, std::string name) const {
    return entry_reader(element, file_, std::move(name), *faults_);
}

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

int entry_reader::get_int(std::string_view field, int fallback) const {
    const json* j = member(field, &json::is_number_integer, "an integer");
    return j ? j->get<int>() : fallback;
}

float entry_reader::get_float(std::string_view field, float fallback) const {
    const json* j = member(field, &json::is_number, "a number");
    return j ? j->get<float>() : fallback;
}

bool entry_reader::get_bool(std::string_view field, bool fallback) const {
    const json* j = member(field, &json::is_boolean, "true or false");
    return j ? j->get<bool>() : fallback;
}

std::string entry_reader::get_string(std::string_view field) const {
    const json* j = member(field, &json::is_string, "a text");
    return j ? j->get<std::string>() : std::string();
}

const json* entry_reader::get_array(std::string_view field) const {
    return member(field, &json::is_array, "an array");
}

const json* entry_reader::get_object(std::string_view field) const {
    return member(field, &json::is_object, "an object");
}

engine::vec2 entry_reader::get_vec2(std::string_view field) const {
    float f[2] = {};
    if (const json* j = member(field, &json::is_array, "a 2-vector [x, y]"))
        if (!read_floats(*j, f, 2)) fault(field, "expected a 2-vector [x, y]");
    return {f[0], f[1]};
}

engine::vec3 entry_reader::get_vec3(std::string_view field) const {
    float f[3] = {};
    if (const json* j = member(field, &json::is_array, "a 3-vector [x, y, z]"))
        if (!read_floats(*j, f, 3)) fault(field, "expected a 3-vector [x, y, z]");
    return {f[0], f[1], f[2]};
}

engine::vec3 entry_reader::get_extent(std::string_view field) const {
    engine::vec3 v = get_vec3(field);
    if (v.x <= 0 || v.y <= 0 || v.z <= 0) fault(field, "every extent must be above 0");
    return v;
}

void entry_reader::for_each(std::string_view field, const std::function<void(const entry_reader&)>& read) const {
    const json* list = get_array(field);
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        entry_reader er = nested((*list)[i], std::string(field) + "[" + std::to_string(i) + "]");
        if (er.ok_object()) read(er);
    }
}

engine::color entry_reader::get_color(std::string_view field) const {
    float f[4] = {1, 1, 1, 1};
    if (const json* j = member(field, &json::is_array, "a colour [r, g, b, a]")) {
        if (!read_floats(*j, f, 4)) {
            fault(field, "expected a colour [r, g, b, a]");
        } else {
            for (float c : f)
                if (c < 0 || c > 1) {
                    fault(field, "colour components must lie in 0..1");
                    break;
                }
        }
    }
    return {f[0], f[1], f[2], f[3]};
}

std::vector<int> entry_reader::get_int_list(std::string_view field) const {
    std::vector<int> out;
    const json* j = get_array(field);
    if (!j) return out;
    for (std::size_t i = 0; i < j->size(); ++i) {
        if (!(*j)[i].is_number_integer()) {
            fault(field, "entry " + std::to_string(i) + ": expected an integer");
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
        if (!read_floats((*j)[i], f, 3))
            nested((*j)[i], std::string(field) + "[" + std::to_string(i) + "]")
                .fault("position", "expected a 3-vector [x, y, z]");
        out.push_back({f[0], f[1], f[2]});
    }
    return out;
}

}  // namespace content
