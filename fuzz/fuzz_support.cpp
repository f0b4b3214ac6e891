/*
 * Gives each fuzzing process its own scratch folder, along with helpers that put input bytes in a
 * file, mute the log's echo and view bytes as text.
 */
#include "fuzz/fuzz_support.hpp"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/core/log.hpp"

namespace fuzz {

const std::filesystem::path& scratch_dir() {
    static const std::filesystem::path dir = [] {
        // Memory-backed when the system has it: the store syncs every set to the disk.
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        // With the error code, a missing shared-memory folder reads as false instead of throwing,
        // and the temp folder is used.
        const std::filesystem::path base = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        std::filesystem::path d = base / ("sniper_fuzz_" + std::to_string(getpid()));
        // Process ids are reused, so a folder left by an earlier run is emptied first.
        std::filesystem::remove_all(d, ec);
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

void write_file(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void quiet_log() { engine::log_control::set_echo(false); }

std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    // The view does not own the bytes; data must outlive it.
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
