#pragma once
// What one layout of the interface found and made for one element: its components, what the
// layout read of them (so the next pass can tell that nothing changed and keep the layout) and
// the rectangle it gave the element.

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/draw_list.hpp"

namespace engine {

class object;
class rect_transform;
class image;
class text;
class button;
class slider;

// Everything of an element that its rectangle, its children's and whether it takes touches
// depend on, besides the tree itself and what is switched on in it.
struct layout_inputs {
    vec2 anchor_min{}, anchor_max{}, pivot{}, anchored_position{}, size_delta{};
    vec2 scale{};
    float slider_value = 0, slider_min = 0, slider_max = 0;
    int slider_direction = 0;
    bool image_takes_touches = false, text_takes_touches = false;
    bool operator==(const layout_inputs&) const = default;
};

struct laid_out {
    object* obj = nullptr;
    rect_transform* rt = nullptr;
    image* img = nullptr;
    text* txt = nullptr;
    button* btn = nullptr;
    slider* sld = nullptr;
    layout_inputs read;
    screen_rect rect;
    float px_per_unit = 1;

    explicit laid_out(object& o);
    layout_inputs inputs() const;  // as they stand now
    bool takes_touches() const;
};

}  // namespace engine
