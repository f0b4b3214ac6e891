/*
 * Looks up an element's UI components once, at construction, and copies out the values its layout
 * depends on, so that a later inputs() can be compared with the copy kept in `read`. The pointers
 * are raw and stay usable only while the components live.
 */
#include "engine/ui/laid_out.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace engine {

laid_out::laid_out(object& o)
    : obj(&o), rt(o.get<rect_transform>()), img(o.get<image>()), txt(o.get<text>()), btn(o.get<button>()), sld(o.get<slider>()) {}

layout_inputs laid_out::inputs() const {
    layout_inputs in;
    if (rt) {
        in.anchor_min = rt->anchor_min;
        in.anchor_max = rt->anchor_max;
        in.pivot = rt->pivot;
        in.anchored_position = rt->anchored_position;
        in.size_delta = rt->size_delta;
    }
    in.scale = {obj->local_scale().x, obj->local_scale().y};
    if (sld) {
        in.slider_value = sld->value();
        in.slider_min = sld->min_value;
        in.slider_max = sld->max_value;
        in.slider_direction = static_cast<int>(sld->direction);
    }
    // Only the raycast flags count here; takes_touches() also asks whether the component is
    // enabled.
    in.image_takes_touches = img && img->raycast_target;
    in.text_takes_touches = txt && txt->raycast_target;
    return in;
}

bool laid_out::takes_touches() const {
    return (img && img->enabled() && img->raycast_target) || (txt && txt->enabled() && txt->raycast_target);
}

}  // namespace engine
