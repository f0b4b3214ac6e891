/*
 * Holds the animator's parameter values and each layer's place in the graph, and answers the
 * game's questions about them. set_graph() builds that state: values_ runs parallel to the graph's
 * parameters, layers_ and layer_poses_ to its layers, so indices found in the graph are used on
 * them directly. The parameter setters write only values_, and the graph reacts when advance()
 * next tests its transitions, while play() moves a layer at once. Enabling joins the animation
 * system through link_; disabling or destruction leaves it.
 */
#include "engine/anim/animator.hpp"

#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

namespace engine {
namespace {

const char* kind_name(parameter_kind k) {
    switch (k) {
        case parameter_kind::boolean: return "bool";
        case parameter_kind::real: return "float";
        case parameter_kind::trigger: return "trigger";
    }
    return "?";
}

}  // namespace

animator::animator(state_graph_ptr graph) { set_graph(std::move(graph)); }

// bindings_ and link_ are left out and start fresh: the copy finds its own child objects and joins
// the system when it is enabled itself. layer_poses_ is scratch, so only its size is taken over.
animator::animator(const animator& o)
    : behaviour_of<animator>(o),
      speed(o.speed),
      graph_(o.graph_),
      values_(o.values_),
      layers_(o.layers_),
      layer_poses_(o.layer_poses_.size()),
      has_curves_(o.has_curves_) {}

// The system holds a bare pointer, which must be gone before the memory is. on_disable() and
// on_destroy() leave as well, so leave() has to bear repeated calls.
animator::~animator() { link_.leave(*this); }

void animator::set_graph(state_graph_ptr graph) {
    graph_ = std::move(graph);
    // Whatever was indexed by the old graph goes first, even when the new graph is null.
    values_.clear();
    layers_.clear();
    bindings_.clear();
    has_curves_ = false;
    if (!graph_) return;
    for (const auto& p : graph_->parameters()) values_.push_back(p.default_value);
    for (const auto& l : graph_->layers()) {
        layer_run r;
        // A layer without states keeps state -1, which current() and advance_layer() check before
        // indexing.
        if (!l.states.empty()) r.state = l.default_state;
        layers_.push_back(r);
        // One clip with curves in any layer is enough to turn posing on; without one, advance()
        // skips apply_pose().
        for (const auto& s : l.states) has_curves_ = has_curves_ || (s.clip && !s.clip->curves.empty());
    }
    layer_poses_.assign(layers_.size(), {});
}

std::string animator::where() const { return has_owner() ? "animator on \"" + owner().name() + "\"" : "animator"; }

// ---- parameters ---------------------------------------------------------------------------

int animator::parameter_index(std::string_view name, parameter_kind expected, const char* what) const {
    int i = graph_ ? graph_->find_parameter(name) : -1;
    if (i < 0) {
        log(where() + ": " + what + " of unknown parameter \"" + std::string(name) + "\"");
        return -1;
    }
    parameter_kind k = graph_->parameters()[static_cast<std::size_t>(i)].kind;
    // A trigger passes where a bool is expected, so set_bool() and get_bool() work on it, but
    // set_trigger() on a bool is logged and refused.
    bool fits = k == expected || (expected == parameter_kind::boolean && k == parameter_kind::trigger);
    if (!fits) {
        log(where() + ": " + what + " of parameter \"" + std::string(name) + "\", which is a " + kind_name(k));
        return -1;
    }
    return i;
}

void animator::set_bool(std::string_view name, bool value) {
    int i = parameter_index(name, parameter_kind::boolean, "set_bool");
    if (i >= 0) values_[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}

bool animator::get_bool(std::string_view name) const {
    int i = parameter_index(name, parameter_kind::boolean, "get_bool");
    return i >= 0 && values_[static_cast<std::size_t>(i)] != 0;
}

void animator::set_float(std::string_view name, float value) {
    int i = parameter_index(name, parameter_kind::real, "set_float");
    // NaN and infinity are dropped without a log and the old value stays.
    if (i >= 0 && std::isfinite(value)) values_[static_cast<std::size_t>(i)] = value;
}

float animator::get_float(std::string_view name) const {
    int i = parameter_index(name, parameter_kind::real, "get_float");
    return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.0f;
}

void animator::set_trigger(std::string_view name) {
    int i = parameter_index(name, parameter_kind::trigger, "set_trigger");
    if (i >= 0) values_[static_cast<std::size_t>(i)] = 1;
}

void animator::reset_trigger(std::string_view name) {
    int i = parameter_index(name, parameter_kind::trigger, "reset_trigger");
    if (i >= 0) values_[static_cast<std::size_t>(i)] = 0;
}

// ---- where the layers stand -----------------------------------------------------------------

const graph_state* animator::current(std::size_t layer) const {
    // layers_ has entries only while a graph is set, so this bounds check also guards graph_
    // below.
    if (layer >= layers_.size() || layers_[layer].state < 0) return nullptr;
    return &graph_->layers()[layer].states[static_cast<std::size_t>(layers_[layer].state)];
}

std::string_view animator::current_state_name(std::size_t layer) const {
    const graph_state* s = current(layer);
    return s ? name_of(s->name) : std::string_view{};
}

std::string_view animator::current_state_tag(std::size_t layer) const {
    const graph_state* s = current(layer);
    return s ? name_of(s->tag) : std::string_view{};
}

bool animator::is_tag(std::string_view tag, std::size_t layer) const {
    const graph_state* s = current(layer);
    return s && !s->tag.empty() && s->tag == find_name(tag);
}

bool animator::is_name(std::string_view name, std::size_t layer) const {
    const graph_state* s = current(layer);
    return s && s->name == find_name(name);
}

float animator::current_normalized_time(std::size_t layer) const {
    return current(layer) ? layers_[layer].time : 0.0f;
}

float animator::current_state_length(std::size_t layer) const {
    const graph_state* s = current(layer);
    return s ? s->length : 0.0f;
}

bool animator::in_transition(std::size_t layer) const { return layer < layers_.size() && layers_[layer].next >= 0; }

std::string_view animator::next_state_name(std::size_t layer) const {
    if (!in_transition(layer)) return {};
    return name_of(graph_->layers()[layer].states[static_cast<std::size_t>(layers_[layer].next)].name);
}

void animator::play(std::string_view state_name, std::size_t layer, float normalized_time) {
    int s = layer < layers_.size() ? graph_->layers()[layer].find_state(find_name(state_name)) : -1;
    if (s < 0) {
        log(where() + ": play of unknown state \"" + std::string(state_name) + "\" on layer " + std::to_string(layer));
        return;
    }
    // Replaces the whole run, so a transition under way is dropped: next falls back to -1 and the
    // blend times to 0. A time that is not finite starts the state at 0.
    layers_[layer] = {s, std::isfinite(normalized_time) ? normalized_time : 0.0f};
}

// ---- registration -------------------------------------------------------------------------

void animator::on_enable() { link_.join(*this); }
void animator::on_disable() { link_.leave(*this); }
void animator::on_destroy() { link_.leave(*this); }

}  // namespace engine
