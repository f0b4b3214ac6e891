// A web GET answered by a hostile server: the input is the server's whole reply, sent raw over
// loopback to the game's web client. Every request goes through a proxy setting that points at
// the same server, so redirects never leave the machine. An answer is either a failure with a
// reason or a 2xx body within the size cap.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/web_client.hpp"
#include "fuzz/fuzz_support.hpp"

namespace {

constexpr std::size_t answer_cap = 4096;

// Answers every connection with the current reply, then closes it.
class loopback_server {
public:
    loopback_server() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (bind(fd_, reinterpret_cast<sockaddr*>(&a), len) != 0 || listen(fd_, 16) != 0) std::abort();
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        std::thread([this] { serve(); }).detach();
    }
    int port() const { return port_; }
    void set_reply(std::string reply) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
    }

private:
    void serve() {
        for (;;) {
            const int c = accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            char request[4096];
            (void)read(c, request, sizeof request);
            std::string reply;
            {
                std::lock_guard lock(mutex_);
                reply = reply_;
            }
            (void)write(c, reply.data(), reply.size());
            shutdown(c, SHUT_RDWR);
            close(c);
        }
    }

    int fd_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::string reply_;
};

loopback_server& server() {
    static loopback_server* s = [] {
        auto* made = new loopback_server;  // lives as long as the process: its thread never ends
        const std::string proxy = "http://127.0.0.1:" + std::to_string(made->port());
        setenv("http_proxy", proxy.c_str(), 1);
        setenv("HTTPS_PROXY", proxy.c_str(), 1);
        unsetenv("no_proxy");
        unsetenv("NO_PROXY");
        return made;
    }();
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quiet_log();
    server().set_reply(std::string(fuzz::as_text(data, size)));
    static engine::web_client web(engine::web_limits{2000, answer_cap});
    engine::web_response got;
    int answers = 0;
    web.get("http://more-apps.example/list", [&](const engine::web_response& r) {
        got = r;
        ++answers;
    });
    web.wait_all();
    if (answers != 1) std::abort();
    if (got.ok && (got.status < 200 || got.status > 299 || got.body.size() > answer_cap || !got.error.empty())) std::abort();
    if (!got.ok && (got.error.empty() || !got.body.empty())) std::abort();
    return 0;
}
