#pragma once
// What the harnesses share: a scratch folder of their own and quiet logging (a fuzzer runs a
// loader millions of times; its diagnostics would drown the fuzzer's own report).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

// A folder under the system's temp folder, unique to this process, made on first use.
const std::filesystem::path& scratch_dir();
// Writes `size` bytes to `path`, replacing what was there.
void write_file(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size);
// The engine's log kept in memory only (its bounded buffer), not echoed to standard error.
void quiet_log();
std::string_view as_text(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
