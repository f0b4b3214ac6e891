// Reading a content file whole: a missing file, a folder, a syntax error (with its line and
// column) and a key given twice in one object are each a fault naming the file.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/json_fields.hpp"

namespace content {
namespace {

// Notes every key that appears twice in one object while the parser runs; nlohmann keeps the
// last silently. Each open object or array is a frame, so a fault can name where it is.
class duplicate_keys {
public:
    bool operator()(int, json::parse_event_t event, json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start: frames_.push_back({true}); break;
        case json::parse_event_t::array_start: frames_.push_back({false}); break;
        case json::parse_event_t::key: note_key(parsed.get<std::string>()); break;
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end:
            if (!frames_.empty()) frames_.pop_back();
            element_done();
            break;
        case json::parse_event_t::value: element_done(); break;
        }
        return true;
    }
    const std::vector<std::pair<std::string, std::string>>& found() const { return found_; }

private:
    struct frame {
        bool object;
        std::vector<std::string> keys{};
        std::size_t index = 0;
    };

    void note_key(std::string key) {
        if (frames_.empty()) return;
        frame& top = frames_.back();
        for (const std::string& k : top.keys)
            if (k == key) found_.emplace_back(where(), key);
        top.keys.push_back(std::move(key));
    }
    void element_done() {
        if (!frames_.empty() && !frames_.back().object) ++frames_.back().index;
    }
    // The path of the object the key is in, e.g. "levels[82]: placement".
    std::string where() const {
        std::string path;
        for (std::size_t i = 0; i + 1 < frames_.size(); ++i) {
            const frame& f = frames_[i];
            if (f.object) path.append(path.empty() ? "" : ": ").append(f.keys.empty() ? "" : f.keys.back());
            else path.append("[").append(std::to_string(f.index)).append("]");
        }
        return path;
    }

    std::vector<frame> frames_;
    std::vector<std::pair<std::string, std::string>> found_;
};

// Runs the parser once more to learn where and why a text is not JSON.
class syntax_error : public nlohmann::json_sax<json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        position_ = position;
        why_ = ex.what();
        if (auto at = why_.find("syntax error"); at != std::string::npos) why_.erase(0, at);
        return false;
    }

    // "line 3, column 14: syntax error while parsing object - unexpected '}'; expected ..."
    std::string describe(const std::string& text) {
        json::sax_parse(text, this);
        int line = 1, column = 1;
        // The parser counts the offending character as read.
        const std::size_t end = std::min(text.size(), position_ > 0 ? position_ - 1 : 0);
        for (std::size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + why_;
    }

private:
    std::size_t position_ = 0;
    std::string why_ = "syntax error";
};

}  // namespace

std::optional<json> read_json_file(const std::filesystem::path& path, const std::string& shown_name,
                                   std::vector<std::string>& faults) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        faults.push_back(fault_text(shown_name, "", "", "cannot be read: it is a folder"));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        faults.push_back(fault_text(shown_name, "", "", "cannot be read"));
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    duplicate_keys duplicates;
    json j = json::parse(text, std::ref(duplicates), false);
    if (j.is_discarded()) {
        faults.push_back(fault_text(shown_name, "", "", "is not valid JSON: " + syntax_error().describe(text)));
        return std::nullopt;
    }
    for (const auto& [entry, key] : duplicates.found())
        faults.push_back(fault_text(shown_name, entry, key, "given more than once (only one value can count)"));
    if (!j.is_object()) {
        faults.push_back(fault_text(shown_name, "", "", "expected an object at the top"));
        return std::nullopt;
    }
    return j;
}

}  // namespace content
