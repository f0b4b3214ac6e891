#pragma once
// The scenery's surface detail, made in code the first time it is drawn: grey patterns (sand ripples, bricks,
// planks, ribs...) that multiply a shape's own colour, so every environment keeps its palette.
// Each is laid on by world size (see engine::texture_data::world_tile): a long wall repeats its
// bricks instead of stretching them.

#include <string_view>

namespace engine {
class world;
}

namespace content {

enum class surface : int {
    none, sand, snow, grass, earth, asphalt, concrete, planks, plaster, brick, metal, panels, crate, container,
    bark, leaves, rock, canvas, count
};

// The texture's name in the render assets ("surface_brick"...); empty for none.
std::string_view surface_texture(surface s);

// What a piece of scenery or ground is made of, from its name ("house_3", "runway").
surface surface_of(std::string_view shape_name);

// Adds every surface texture to the world's render assets (once per world), each made when
// first drawn.
void add_surface_textures(engine::world& w);

}  // namespace content
