#pragma once
// A list of scene points (vehicle start points, end points, hover points) on a tagged object.

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"

namespace game {

class class_of_trans : public engine::behaviour_of<class_of_trans> {
public:
    static constexpr const char* type_name = "class_of_trans";

    std::vector<engine::handle> trasn;
};

}  // namespace game
