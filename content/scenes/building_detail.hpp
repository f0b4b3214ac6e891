#pragma once
// Detail that makes a building read as one from the vantage: rows of dark windows on each wall.
// Drawn only (no colliders): the shot and the soldiers meet the building's own box.

namespace engine {
class object;
class world;
}  // namespace engine

namespace content {

struct static_shape;

// Adds window panes under `building` (the shape's object, scaled to its size) when the shape
// is a box big enough to be a house, a hangar or a block; other shapes are left as they are.
void add_windows(engine::world& w, engine::object& building, const static_shape& s);

}  // namespace content
