/*
 * Hands checked addresses and clipboard text to callbacks set from outside, and tells the UTC
 * date. Both requests are recorded before the launch switch is read, so with launching off they
 * succeed and can still be read back. A set date replaces the clock.
 */
#include "engine/platform/application.hpp"

#include <cstdio>
#include <ctime>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

platform_kind this_platform() {
#if defined(__ANDROID__)
    return platform_kind::android;
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE)
    return platform_kind::ios;
#else
    return platform_kind::desktop;
#endif
}

}  // namespace

application::application(world& w, bool launch_external) : world_(w), launch_(launch_external), platform_(this_platform()) {}

void application::quit() { world_.request_quit(); }

bool application::is_openable(std::string_view a) {
    // Whitespace, quotes and backslashes are refused anywhere in the address, before its scheme is
    // looked at.
    if (a.find_first_of(" \t\r\n\"'`\\") != std::string_view::npos) return false;
    for (std::string_view scheme : {"http://", "https://", "market://", "itms-apps://"})
        if (starts_with(a, scheme) && a.size() > scheme.size()) return true;
    return false;
}

bool application::copy_text(std::string_view text) {
    last_copied_ = std::string(text);
    if (!launch_) return true;
    return copier_ && copier_(last_copied_);
}

bool application::open_url(std::string_view address) {
    if (!is_openable(address)) {
        log("refused to open address \"" + std::string(address) + "\": only http, https and store pages open");
        return false;
    }
    // Set only after the check, so a refused address leaves the previous one in place.
    last_opened_ = std::string(address);
    log_debug("open address " + last_opened_);
    if (!launch_) return true;
    if (!opener_) {
        log("no way to open addresses here: " + last_opened_);
        return false;
    }
    return opener_(last_opened_);
}

utc_date application::now_utc() const {
    // A set date stands still: its time of day does not advance.
    if (date_) return *date_;
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::optional<utc_date> application::parse_date(std::string_view text) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    std::string s(text);
    // The %c catches leftovers: "2024-02-1x" converts four fields, not three, and is refused.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-' || std::sscanf(s.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3)
        return std::nullopt;
    static constexpr int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The month is range-checked before it indexes the table. February's 29 passes there, so
    // 2023-02-29 falls to the leap test.
    if (y < 1970 || m < 1 || m > 12 || d < 1 || d > days[m - 1] || (m == 2 && d == 29 && !leap)) return std::nullopt;
    return utc_date{y, m, d};
}

}  // namespace engine
