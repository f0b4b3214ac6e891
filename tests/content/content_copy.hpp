/*
 * Copies the shipped content tree into the temporary directory on construction and deletes it on
 * destruction. In between, a test changes files there, either as parsed JSON or as raw text, and
 * passes dir() to the code it checks.
 */
#pragma once
// A private copy of the shipped content folder that a test may break, removed afterwards.

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "content/content_dir.hpp"

namespace content_test {

class content_copy {
public:
    content_copy() {
        static int serial = 0;
        // The random number keeps test processes apart, the serial number copies within one
        // process.
        dir_ = std::filesystem::temp_directory_path() /
               ("sniper_content_" + std::to_string(std::random_device{}()) + "_" + std::to_string(serial++));
        std::filesystem::copy(content::default_content_dir(), dir_, std::filesystem::copy_options::recursive);
    }
    ~content_copy() {
        // Takes up file-system errors, since an exception leaving a destructor would end the
        // program.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    content_copy(const content_copy&) = delete;
    content_copy& operator=(const content_copy&) = delete;
    const std::filesystem::path& dir() const { return dir_; }

    void edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) const {
        nlohmann::json j;
        // The temporary stream closes at the end of the statement, before the file is opened again
        // for writing.
        std::ifstream(dir_ / file) >> j;
        change(j);
        std::ofstream(dir_ / file) << j.dump(1);
    }
    void write_raw(const std::string& file, const std::string& text) const { std::ofstream(dir_ / file) << text; }
    std::string read_raw(const std::string& file) const {
        std::ifstream in(dir_ / file);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path dir_;
};

}  // namespace content_test
