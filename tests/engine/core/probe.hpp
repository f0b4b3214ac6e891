#pragma once
// Test behaviours: a probe that records its lifecycle calls and messages it receives.

#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace test {

inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class probe : public engine::behaviour_of<probe> {
public:
    static constexpr const char* type_name = "probe";
    std::string label = "p";
    engine::handle partner;  // a scene setting, remapped inside copies

    void awake() override { note("awake"); }
    void on_enable() override { note("enable"); }
    void on_disable() override { note("disable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void on_destroy() override { note("destroy"); }

    void note(const std::string& what) const { journal().push_back(label + ":" + what); }
};

}  // namespace test
