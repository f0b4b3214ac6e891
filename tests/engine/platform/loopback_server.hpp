#pragma once
// A one-shot HTTP server on loopback for the web GET tests: it answers the first connection
// with `reply`, or, when `hold` is set, reads the request and says nothing until it is closed.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace test_web {

class loopback_server {
public:
    explicit loopback_server(std::string reply, bool hold = false) : reply_(std::move(reply)), hold_(hold) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        listen(fd_, 4);
        thread_ = std::thread([this] {
            int c = accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            char buf[2048];
            (void)read(c, buf, sizeof buf);
            if (!hold_) (void)write(c, reply_.data(), reply_.size());
            else while (read(c, buf, sizeof buf) > 0) {}  // until the client gives up
            close(c);
        });
    }
    ~loopback_server() {
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/more_apps"; }

private:
    std::string reply_;
    bool hold_ = false;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

inline std::string http_reply(const std::string& body) {
    return "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace test_web
