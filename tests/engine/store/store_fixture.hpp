#pragma once
// A fresh data folder per test, removed afterwards, and small helpers around it.

#include "engine/core/log.hpp"
#include "engine/store/progress_store.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace store_test {

namespace fs = std::filesystem;

class data_folder_test : public testing::Test {
protected:
    data_folder_test() {
        std::string pattern = (fs::temp_directory_path() / "sniper-store-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
        engine::log_control::clear();
    }
    ~data_folder_test() override {
        std::error_code ec;
        if (!folder_.empty()) fs::remove_all(folder_, ec);
    }

    const fs::path& folder() const { return folder_; }
    fs::path db_file() const { return folder_ / engine::progress_store::file_name; }

    // A new store object on the test's folder, as the game sees it after a restart.
    engine::progress_store reopen() const {
        engine::progress_store store;
        EXPECT_TRUE(store.open(folder_.string()));
        return store;
    }

private:
    fs::path folder_;
};

inline std::string read_bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace store_test
