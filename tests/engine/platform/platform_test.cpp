/*
 * Checks where the engine meets the outside: which addresses may be opened, how web answers come
 * back, and how messages pass to and from the host. Web requests go to a one-shot loopback server
 * or to a loopback port where no answer is expected. Their callbacks store results in the test's
 * locals, so a test starts a request, calls wait_all, and only then reads what was stored; those
 * locals must outlive the wait. Host messages are likewise held back: one posted from another
 * thread is delivered by the next w.step.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/host_bridge.hpp"
#include "engine/platform/web_client.hpp"
#include "loopback_server.hpp"

namespace {

using test_web::http_reply;
using test_web::loopback_server;

struct address_case { const char* address; bool opens; };
class addresses : public ::testing::TestWithParam<address_case> {};

TEST_P(addresses, only_web_and_store_pages_open) {
    engine::world w;
    engine::application app(w, false);
    // The cases run in one process and share the log, so a refusal left by an earlier case would
    // make an address that opens look refused.
    engine::log_control::clear();
    EXPECT_EQ(app.open_url(GetParam().address), GetParam().opens);
    EXPECT_EQ(engine::log_control::contains("refused to open address"), !GetParam().opens);
}

// An accepted scheme is not enough: the https address with spaces and a semicolon is refused, and
// so is one with nothing after the slashes.
INSTANTIATE_TEST_SUITE_P(schemes, addresses,
                         ::testing::Values(address_case{"https://example.com/privacy", true},
                                           address_case{"http://example.com", true},
                                           address_case{"market://details?id=com.studio.sniper", true},
                                           address_case{"itms-apps://itunes.apple.com/app/id1", true},
                                           address_case{"file:///etc/passwd", false},
                                           address_case{"javascript:alert(1)", false},
                                           address_case{"https://x.com/a b; rm -rf ~", false},
                                           address_case{"https://", false},
                                           address_case{"", false}));

TEST(web_get, answer_arrives_on_the_game_thread_at_frame_start) {
    engine::world w;
    auto& web = w.add_service<engine::web_client>();
    loopback_server server(http_reply("https://play.example.com/store/apps/dev"));
    engine::web_response got;
    int calls = 0;
    auto game_thread = std::this_thread::get_id();
    web.get(server.url(), [&](const engine::web_response& r) {
        EXPECT_EQ(std::this_thread::get_id(), game_thread);
        got = r;
        ++calls;
    });
    web.wait_all();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.body, "https://play.example.com/store/apps/dev");
}

TEST(web_get, oversized_answers_and_dead_servers_fail_cleanly) {
    engine::world w;
    // The second limit is the largest body in bytes: 1000 against 16 must fail, with an error that
    // names the limit and no partial body handed over.
    auto& web = w.add_service<engine::web_client>(engine::web_limits{2000, 16});
    loopback_server server(http_reply(std::string(1000, 'x')));
    engine::web_response big, dead;
    web.get(server.url(), [&](const engine::web_response& r) { big = r; });
    web.get("http://127.0.0.1:1/nothing", [&](const engine::web_response& r) { dead = r; });
    web.wait_all();
    EXPECT_FALSE(big.ok);
    EXPECT_NE(big.error.find("larger than 16 bytes"), std::string::npos);
    EXPECT_FALSE(dead.ok);
    EXPECT_TRUE(big.body.empty());
}

// An address refused for its scheme is answered with the refusal, once, on the game thread.
TEST(web_get, a_refused_scheme_is_answered_with_the_refusal) {
    engine::world w;
    auto& web = w.add_service<engine::web_client>();
    for (const char* address : {"ftp://example.com/list", "file:///etc/passwd", "gopher://example.com/"}) {
        SCOPED_TRACE(address);
        engine::web_response got;
        // Set to true beforehand, so that the false expected below can only come from the
        // callback's answer.
        got.ok = true;
        int calls = 0;
        web.get(address, [&](const engine::web_response& r) {
            got = r;
            ++calls;
        });
        EXPECT_EQ(calls, 0) << "never inside the call";
        web.wait_all();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(got.ok);
        EXPECT_NE(got.error.find("not an http or https address"), std::string::npos) << got.error;
    }
}

// The process's address space in MB (VmSize): every thread not joined keeps its stack mapped.
double address_space_mb() {
    // Reads word by word until the label, then takes the number after it, which is in kB: 512000
    // gives 500 MB. Without such a line the result is 0.
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmSize:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
    return 0;
}

TEST(web_get, finished_requests_leave_no_thread_behind) {
    engine::world w;
    auto& web = w.add_service<engine::web_client>(engine::web_limits{2000, 16});
    // One request runs before the baseline is read, so that whatever is set up once for the first
    // request is not counted as growth.
    web.get("http://127.0.0.1:1/warm_up", {});
    web.wait_all();
    const double before = address_space_mb();
    int answers = 0;
    for (int i = 0; i < 64; ++i) {
        web.get("http://127.0.0.1:1/nothing", [&](const engine::web_response&) { ++answers; });
        web.wait_all();
    }
    EXPECT_EQ(answers, 64);
    // Under the emulator (the arm64 build) the address space is the emulator's, whose own thread
    // stacks come and go as it likes.
    if (std::getenv("SNIPER_UNDER_EMULATOR")) GTEST_SKIP() << "the address space is the emulator's";
    // With a stack kept for each of the 64 requests the growth would be about 512 MB; the limit
    // leaves room for ordinary allocation.
    EXPECT_LT(address_space_mb() - before, 64.0);  // one stack each would be 8 MB a request
}

class reward_listener : public engine::behaviour_of<reward_listener> {
public:
    static constexpr const char* type_name = "reward_listener";
    std::string got;
    // The separator makes every delivery visible: a message that arrived twice would read
    // "coins;coins;".
    void receive_reward(std::string_view v) { got += std::string(v) + ";"; }
    static const engine::message_table& message_table_of() {
        static const engine::message_table t{engine::receive<&reward_listener::receive_reward>("ReceiveRewardFromHost")};
        return t;
    }
};

TEST(host_bridge, calls_reach_the_host_and_host_messages_arrive_next_frame) {
    engine::world w;
    auto host = std::make_unique<engine::scripted_host>();
    // The bridge takes ownership of the host, so this plain pointer is kept to inspect the
    // recorded calls and is valid only while the bridge holds the host.
    auto* script = host.get();
    auto& bridge = w.add_service<engine::host_bridge>(w, std::move(host));
    auto& ad = w.create("ad_bridge");
    auto& listener = ad.add<reward_listener>();
    bridge.set_receiver(ad.self());
    bridge.call("ShowReward", {"coins", "2"});
    ASSERT_EQ(script->calls().size(), 1u);
    EXPECT_EQ(script->calls()[0].method, "ShowReward");
    EXPECT_EQ(script->calls()[0].args, (std::vector<std::string>{"coins", "2"}));

    // The thread is joined first, so the message has certainly been posted when `got` is checked;
    // that it is still empty shows delivery waits for the step.
    std::thread([&] { bridge.post_from_host("ReceiveRewardFromHost", "coins"); }).join();
    EXPECT_EQ(listener.got, "");  // nothing runs off the game thread
    w.step(1.0f / 60);
    EXPECT_EQ(listener.got, "coins;");
}

}  // namespace
