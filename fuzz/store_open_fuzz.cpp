// The progress store opening whatever file it finds in its folder: a store always opens, and
// one that says it is backed by the file keeps what is set in it.
#include <cstdlib>
#include <system_error>

#include "engine/store/progress_store.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quiet_log();
    const std::filesystem::path dir = fuzz::scratch_dir() / "store";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    fuzz::write_file(dir / engine::progress_store::file_name, data, size);
    {
        engine::progress_store store;
        store.open(dir.string());
        (void)store.get_int("coins");
        (void)store.get_text("levels_unlocked");
        store.set_int("fuzz_probe", 7);
        if (store.get_int("fuzz_probe") != 7) std::abort();
        if (!store.persistent()) return 0;
    }
    engine::progress_store again;
    if (!again.open(dir.string()) || again.get_int("fuzz_probe") != 7) std::abort();  // a kept set was lost
    return 0;
}
