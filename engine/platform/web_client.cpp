/*
 * Fetches web addresses with libcurl without holding up the game. Each accepted request gets its
 * own thread, which runs the blocking transfer and puts the answer in a shared list under a mutex.
 * At the next frame start finished threads are joined and the callbacks run on the calling thread;
 * refused addresses and a curl that cannot load take the same path. Workers use the client's
 * state, so the destructor waits for them.
 */
#include "engine/platform/web_client.hpp"

#include <curl/curl.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/shared_library.hpp"

namespace engine {
namespace {

// libcurl's functions. On the desktop curl is opened by the first request, so a run that fetches
// nothing never loads it and the TLS and network libraries it brings; the phone links it.
#define SNIPER_CURL_FUNCTIONS(F) \
    F(global_init) F(easy_init) F(easy_setopt) F(easy_perform) F(easy_getinfo) F(easy_cleanup) F(easy_strerror)

// One pointer for each listed function, typed from curl's own declaration, so loaded and linked
// builds are called alike.
struct curl_functions {
#define SNIPER_CURL_POINTER(name) decltype(&::curl_##name) name = nullptr;
    SNIPER_CURL_FUNCTIONS(SNIPER_CURL_POINTER)
#undef SNIPER_CURL_POINTER
};

struct loaded_curl {
    curl_functions functions;
    std::string error;
    bool ready = false;

    loaded_curl() {
#if defined(SNIPER_LINKED_CURL)
#define SNIPER_CURL_LINKED(name) functions.name = &::curl_##name;
        SNIPER_CURL_FUNCTIONS(SNIPER_CURL_LINKED)
#undef SNIPER_CURL_LINKED
        ready = true;
#else
        // Static, so the library stays open after the constructor returns; the function pointers
        // lead into it.
        static shared_library library({"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"});
        ready = library.loaded();
// Stops searching at the first function that is missing, and curl then counts as not ready.
#define SNIPER_CURL_FIND(name) ready = ready && library.find(functions.name, "curl_" #name);
        SNIPER_CURL_FUNCTIONS(SNIPER_CURL_FIND)
#undef SNIPER_CURL_FIND
        if (!ready) error = "libcurl could not be loaded: " + library.error();
#endif
        // Once for the process, on the game thread (the first request's), before any transfer.
        if (ready && functions.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            ready = false;
            error = "libcurl could not be started";
        }
    }
};

const loaded_curl& curl() {
    // Built on first use and kept, failure included: later requests get the same error and loading
    // is not tried again.
    static const loaded_curl once;
    return once;
}

struct transfer {
    std::string body;
    std::size_t cap;
    bool too_big = false;
};

std::size_t on_data(char* data, std::size_t size, std::size_t n, void* user) {
    auto* t = static_cast<transfer*>(user);
    std::size_t bytes = size * n;
    // Curl delivers the body in pieces, so the cap is checked before each is added. With a cap of
    // 65536 and 60000 bytes held, 5536 more still fit and 5537 do not.
    if (t->body.size() + bytes > t->cap) {
        t->too_big = true;
        return 0;  // aborts the transfer
    }
    t->body.append(data, bytes);
    return bytes;
}

web_response fetch(const curl_functions& curl, const std::string& url, const web_limits& limits) {
    web_response r;
    CURL* c = curl.easy_init();
    if (!c) {
        r.error = "could not start a web request";
        return r;
    }
    transfer t{{}, limits.max_bytes};
    curl.easy_setopt(c, CURLOPT_URL, url.c_str());
    curl.easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are limited as well, because get checks only the first address.
    curl.easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
    curl.easy_setopt(c, CURLOPT_TIMEOUT_MS, limits.timeout_ms);
    // Keeps curl from using signals for time-outs, which does not go with transfers on several
    // threads.
    curl.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(c, CURLOPT_WRITEFUNCTION, on_data);
    curl.easy_setopt(c, CURLOPT_WRITEDATA, &t);
    CURLcode code = curl.easy_perform(c);
    curl.easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
    curl.easy_cleanup(c);
    // Checked first, since the abort also makes curl report a write error that would hide the real
    // reason.
    if (t.too_big) r.error = "answer larger than " + std::to_string(limits.max_bytes) + " bytes";
    else if (code != CURLE_OK) r.error = curl.easy_strerror(code);
    else if (r.status < 200 || r.status >= 300) r.error = "status " + std::to_string(r.status);
    r.ok = r.error.empty();
    // The body is handed over only on success; the page that comes with a 404 is dropped.
    if (r.ok) r.body = std::move(t.body);
    return r;
}

}  // namespace

struct web_client::impl {
    web_limits limits;
    // Guards finished, exited and running. The workers list is also changed without it in
    // join_exited, so get, begin_frame and wait_all belong on one thread.
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<web_response, callback>> finished;
    std::vector<std::thread> workers;
    std::vector<std::thread::id> exited;  // workers done with their request, to be joined
    std::size_t running = 0;

    // Joins the workers that have finished, so a long session does not pile up dead threads.
    void join_exited() {
        std::vector<std::thread::id> done;
        {
            std::lock_guard lock(mutex);
            done.swap(exited);
        }
        // Joined without the lock, so other workers can still store their answers; a listed worker
        // has only its last steps left.
        for (std::thread::id id : done)
            for (auto it = workers.begin(); it != workers.end(); ++it)
                if (it->get_id() == id) {
                    it->join();
                    workers.erase(it);
                    break;
                }
    }
};

web_client::web_client(web_limits limits) : impl_(std::make_unique<impl>()) { impl_->limits = limits; }

web_client::~web_client() {
    // A running transfer is not cancelled, so this can take as long as the time-out allows.
    for (auto& t : impl_->workers) t.join();
}

void web_client::get(std::string_view address, callback done) {
    std::string url(address);
    if (url.find("://") == std::string::npos) url = "https://" + url;
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        // The refusal is its answer, delivered as every answer is: the caller is never left waiting.
        web_response refused;
        refused.error = "refused: \"" + url + "\" is not an http or https address";
        log("web request " + refused.error);
        std::lock_guard lock(impl_->mutex);
        impl_->finished.emplace_back(std::move(refused), std::move(done));
        return;
    }
    const loaded_curl& loaded = curl();
    if (!loaded.ready) {
        web_response failed;
        failed.error = "could not start a web request: " + loaded.error;
        std::lock_guard lock(impl_->mutex);
        impl_->finished.emplace_back(std::move(failed), std::move(done));
        return;
    }
    // Held while the thread is made, so a quick worker cannot record its end before it is counted
    // and stored.
    std::lock_guard lock(impl_->mutex);
    ++impl_->running;
    impl_->workers.emplace_back([this, &loaded, url, done = std::move(done)] {
        web_response r = fetch(loaded.functions, url, impl_->limits);
        std::lock_guard inner(impl_->mutex);
        impl_->finished.emplace_back(std::move(r), done);
        impl_->exited.push_back(std::this_thread::get_id());
        // Changed under the same lock as finished, so pending does not miss a request between the
        // two.
        --impl_->running;
        impl_->changed.notify_all();
    });
}

std::size_t web_client::pending() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->running + impl_->finished.size();
}

void web_client::begin_frame() {
    impl_->join_exited();
    std::vector<std::pair<web_response, callback>> ready;
    {
        std::lock_guard lock(impl_->mutex);
        // The callbacks run without the lock, so one may call get or pending, which take it.
        ready.swap(impl_->finished);
    }
    for (auto& [response, done] : ready) {
        if (!response.ok) log_debug("web request failed: " + response.error);
        if (done) done(response);
    }
}

void web_client::wait_all() {
    {
        std::unique_lock lock(impl_->mutex);
        // Returns at once when nothing is running; otherwise each worker's end wakes it to look
        // again.
        impl_->changed.wait(lock, [&] { return impl_->running == 0; });
    }
    begin_frame();
}

}  // namespace engine
