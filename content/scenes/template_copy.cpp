/*
 * Copies a tree in two passes: first all objects, noting which copy stands for which original,
 * then the behaviours. The behaviours must wait until the map is complete, because one on the root
 * may refer to a child that is created later.
 */
#include "content/scenes/template_copy.hpp"

#include <utility>
#include <vector>

#include "engine/core/remap.hpp"

namespace content {

namespace {

using pairs = std::vector<std::pair<const engine::object*, engine::object*>>;

engine::object& copy_tree(engine::world& w, const engine::object& src, engine::object& parent,
                          engine::detail::remap_table& map, pairs& made) {
    engine::object& o = w.create(src.name(), &parent);
    o.set_tag(src.tag());
    o.set_layer(src.layer());
    o.set_local_position(src.local_position());
    o.set_local_rotation(src.local_rotation());
    o.set_local_scale(src.local_scale());
    // New objects are left as created unless the source itself is switched off; an inactive parent
    // does not count.
    if (!src.active_self()) o.set_active(false);
    map[engine::detail::remap_key(src.self())] = o.self();
    made.emplace_back(&src, &o);
    for (const engine::object* c : src.children()) copy_tree(w, *c, o, map, made);
    return o;
}

}  // namespace

engine::object& copy_into_template(engine::world& w, const engine::object& original, engine::object& parent) {
    engine::detail::remap_table map;
    pairs made;
    engine::object& copy = copy_tree(w, original, parent, map, made);
    // active_remap is shared state, so the previous table is kept and put back, which lets this
    // copy run inside another one.
    const engine::detail::remap_table* outer = engine::detail::active_remap;
    engine::detail::active_remap = &map;
    for (auto [src, dst] : made)
        for (const auto& b : src->behaviours()) dst->add_behaviour(b->clone());
    engine::detail::active_remap = outer;
    return copy;
}

}  // namespace content
