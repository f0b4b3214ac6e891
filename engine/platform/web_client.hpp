#pragma once
// Plain web GET on a worker thread; the answer is delivered on the game thread at the start of
// a frame. Time-out and a cap on the answer's size; an address without a scheme gets https.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/service.hpp"

namespace engine {

struct web_response {
    bool ok = false;      // transfer done and status 2xx
    long status = 0;      // HTTP status, 0 when nothing came back
    std::string body;
    std::string error;    // why it failed, for the log
};

struct web_limits {
    long timeout_ms = 10000;
    std::size_t max_bytes = 64 * 1024;
};

class web_client : public service {
public:
    using callback = std::function<void(const web_response&)>;
    explicit web_client(web_limits limits = {});
    ~web_client() override;

    // Starts a GET; only http and https addresses are fetched (another is answered with its
    // refusal, not ok). `done` runs on the game thread, once, whatever the outcome.
    void get(std::string_view address, callback done);
    std::size_t pending() const;
    void begin_frame() override;  // delivers finished answers
    // Blocks until every request has finished and been delivered (tests, shutdown).
    void wait_all();

private:
    struct impl;
    std::unique_ptr<impl> impl_;
};

}  // namespace engine
