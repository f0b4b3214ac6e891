#pragma once
// Application services: quit, open an address, which platform this is, the UTC date.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/service.hpp"

namespace engine {

class world;

enum class platform_kind { android, ios, desktop };

struct utc_date {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
};

class application : public service {
public:
    // `launch` off (headless, tests): addresses are checked and logged but nothing is started.
    application(world& w, bool launch_external);

    void quit();
    // Opens http, https and store-page addresses (market://, itms-apps://) in the platform's
    // browser or store, started without a shell. Anything else is refused with a log line.
    bool open_url(std::string_view address);
    static bool is_openable(std::string_view address);
    // What hands a checked address to the platform (the backend's; none: nothing opens).
    using opener = std::function<bool(const std::string& address)>;
    void set_opener(opener o) { opener_ = std::move(o); }
    // Puts text on the system clipboard (the backend's copier; headless it is only kept).
    bool copy_text(std::string_view text);
    void set_copier(opener c) { copier_ = std::move(c); }
    const std::string& last_copied() const { return last_copied_; }
    platform_kind platform() const { return platform_; }
    bool launches_external() const { return launch_; }  // off headless: nothing outside is reached
    void set_platform(platform_kind p) { platform_ = p; }  // tests and ports
    // Today in UTC, or the date a run was told to see (the release gate's tests).
    utc_date now_utc() const;
    void set_date(std::optional<utc_date> d) { date_ = d; }
    // "YYYY-MM-DD" with a real month and day; nothing otherwise.
    static std::optional<utc_date> parse_date(std::string_view text);
    const std::string& last_opened() const { return last_opened_; }

private:
    world& world_;
    bool launch_;
    platform_kind platform_;
    std::string last_opened_;
    std::string last_copied_;
    std::optional<utc_date> date_;
    opener opener_;
    opener copier_;
};

}  // namespace engine
