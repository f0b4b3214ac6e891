#include "content/scenes/building_detail.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "content/environment_data.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content {

namespace {

using engine::vec3;

const engine::color glass{0.11f, 0.13f, 0.17f, 1};
constexpr float pane_width = 1.2f, pane_height = 1.4f;  // metres
constexpr float bay = 5.0f;                             // metres of wall a window
constexpr float storey = 3.5f;                          // metres of height a row
constexpr float min_height = 3.4f;                      // lower boxes are walls and crates
constexpr int max_windows_a_row = 12;

// One wall: its outward axis (x or z of the unit box) and the sign of its side.
void add_wall(engine::world& w, engine::object& building, const vec3& size, bool along_x, float side) {
    float wall = along_x ? size.z : size.x;  // the wall's own width
    int columns = std::min(max_windows_a_row, static_cast<int>(wall / bay));
    int rows = static_cast<int>(size.y / storey);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            float across = (static_cast<float>(c) + 0.5f) / static_cast<float>(columns) - 0.5f;
            float up = ((static_cast<float>(r) + 0.55f) * storey) / size.y - 0.5f;
            engine::object& pane = w.create("window", &building);
            pane.set_layer(building.layer());
            // Unit-box coordinates: the parent's scale stretches them to metres.
            vec3 at = along_x ? vec3{side * 0.5f, up, across} : vec3{across, up, side * 0.5f};
            vec3 scale = along_x ? vec3{0.1f / size.x, pane_height / size.y, pane_width / size.z}
                                 : vec3{pane_width / size.x, pane_height / size.y, 0.1f / size.z};
            pane.set_local_position(at);
            pane.set_local_scale(scale);
            pane.add<engine::mesh_renderer>(engine::primitive::box, engine::material(glass));
        }
}

}  // namespace

void add_windows(engine::world& w, engine::object& building, const static_shape& s) {
    if (s.kind != shape_kind::box || s.tag != "building_blocker" || s.size.y < min_height) return;
    if (std::string_view(s.name).find("container") != std::string_view::npos) return;
    for (float side : {-1.0f, 1.0f}) {
        add_wall(w, building, s.size, true, side);
        add_wall(w, building, s.size, false, side);
    }
}

}  // namespace content
