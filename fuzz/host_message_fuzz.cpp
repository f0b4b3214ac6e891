// Messages from the host application, as the bridge delivers them on the game thread. The input
// is lines of "name<TAB>argument"; an empty line ends a frame. Any name and argument reach the
// receiver or are logged as unknown; nothing else happens.
#include <memory>
#include <string>

#include "engine/core/world.hpp"
#include "engine/platform/host_bridge.hpp"
#include "fuzz/fuzz_support.hpp"
#include "mission/vocabulary.hpp"

namespace {

// Stands in for the game's receiver of the host's answers: one of each kind of operation.
class host_listener : public engine::behaviour_of<host_listener> {
public:
    static constexpr const char* type_name = "host_listener";
    std::string last_text;
    int rewards = 0;
    void receive_reward(std::string_view v) { last_text = v; ++rewards; }
    void set_ad_tag() { ++rewards; }
    void take_count(int n) { rewards += n & 1; }
    static const engine::message_table& message_table_of() {
        static const engine::message_table t{
            engine::receive<&host_listener::receive_reward>(game::msg::ReceiveRewardFromAndroid.text()),
            engine::receive<&host_listener::set_ad_tag>(game::msg::SetAdTagToTrue.text()),
            engine::receive<&host_listener::take_count>("count")};
        return t;
    }
};

struct bridge_world {
    engine::world w;
    engine::host_bridge& bridge = w.add_service<engine::host_bridge>(w, std::make_unique<engine::scripted_host>());
    bridge_world() {
        auto& receiver = w.create("ad_bridge");
        receiver.add<host_listener>();
        bridge.set_receiver(receiver.self());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quiet_log();
    static bridge_world scene;
    std::string_view rest = fuzz::as_text(data, size);
    while (!rest.empty()) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        if (line.empty()) {
            scene.w.step(1.0f / 60);
            continue;
        }
        const std::size_t tab = line.find('\t');
        scene.bridge.post_from_host(std::string(line.substr(0, tab)),
                                    tab == std::string_view::npos ? std::string() : std::string(line.substr(tab + 1)));
    }
    scene.w.step(1.0f / 60);
    return 0;
}
