/*
 * Collects parameters, layers, states and transitions as pending records, then turns them into a
 * state_graph of ids and indices. The state_ref, transition_ref and layer_ref objects edit those
 * records and return themselves for chaining. Names in transitions are resolved only in build(),
 * so a transition may name states and parameters declared later. build() copies the parameters
 * first, then handles each layer's states and after them its transitions, because each step looks
 * up what the earlier ones produced. Unusable entries are logged and left out, and build() still
 * returns a graph.
 */
#include "engine/anim/state_graph_builder.hpp"

#include <cmath>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// A trigger can only be tested for being set, a bool for either value, and thresholds apply to
// floats alone.
bool kind_fits(parameter_kind p, condition_kind c) {
    switch (c) {
        case condition_kind::is_true: return p != parameter_kind::real;
        case condition_kind::is_false: return p == parameter_kind::boolean;
        default: return p == parameter_kind::real;
    }
}

float finite_or(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

// ---- states -------------------------------------------------------------------------------

auto state_graph_builder::state_ref::get() -> pending_state& { return b_.layers_[layer_].states[index_]; }

state_graph_builder::state_ref& state_graph_builder::state_ref::tag(std::string_view t) {
    get().tag = t;
    return *this;
}

state_graph_builder::state_ref& state_graph_builder::state_ref::clip(anim_clip_ptr c) {
    // A null clip leaves the state's settings as they were.
    if (!c) return *this;
    graph_state& s = get().settings;
    s.clip_name = c->name;
    s.length = c->length;
    // The clip's wrap mode overwrites loop, so a loop() call meant to differ from it has to come
    // after clip().
    s.loop = c->wrap == wrap_mode::loop;
    // Moved last because the lines above still read from c.
    s.clip = std::move(c);
    return *this;
}

state_graph_builder::state_ref& state_graph_builder::state_ref::clip(std::string name, float length) {
    graph_state& s = get().settings;
    s.clip_name = std::move(name);
    // Negative lengths and NaN fail the comparison and infinity is caught by finite_or(), so each
    // becomes 0; min_length in animator::step() then keeps the division valid.
    s.length = length > 0 ? finite_or(length, 0) : 0;
    return *this;
}

state_graph_builder::state_ref& state_graph_builder::state_ref::speed(float s) {
    get().settings.speed = finite_or(s, 1);
    return *this;
}

state_graph_builder::state_ref& state_graph_builder::state_ref::loop(bool on) {
    get().settings.loop = on;
    return *this;
}

// ---- transitions ----------------------------------------------------------------------------

auto state_graph_builder::transition_ref::get() -> pending_transition& {
    // Looked up by index on each call, since adding more transitions or layers can move the
    // vectors' contents and would leave a kept pointer dangling.
    return b_.layers_[layer_].transitions[index_];
}

state_graph_builder::transition_ref& state_graph_builder::transition_ref::add(std::string_view parameter,
                                                                             condition_kind k, float threshold) {
    get().conditions.push_back({std::string(parameter), k, threshold});
    return *this;
}

state_graph_builder::transition_ref& state_graph_builder::transition_ref::when_true(std::string_view p) {
    return add(p, condition_kind::is_true, 0);
}
state_graph_builder::transition_ref& state_graph_builder::transition_ref::when_false(std::string_view p) {
    return add(p, condition_kind::is_false, 0);
}
state_graph_builder::transition_ref& state_graph_builder::transition_ref::when(std::string_view p, bool value) {
    return value ? when_true(p) : when_false(p);
}
state_graph_builder::transition_ref& state_graph_builder::transition_ref::when_greater(std::string_view p, float t) {
    return add(p, condition_kind::greater, t);
}
state_graph_builder::transition_ref& state_graph_builder::transition_ref::when_less(std::string_view p, float t) {
    return add(p, condition_kind::less, t);
}
state_graph_builder::transition_ref& state_graph_builder::transition_ref::when_equals(std::string_view p, float v) {
    return add(p, condition_kind::equals, v);
}
// Negative values and NaN become 0, infinity becomes 1. Calling this at all gives the transition
// an exit time, so the default set in resolve() no longer applies.
state_graph_builder::transition_ref& state_graph_builder::transition_ref::exit_time(float normalized) {
    get().settings.exit_time = normalized >= 0 ? finite_or(normalized, 1) : 0;
    return *this;
}
// A duration of 0, also the result for negative or non-finite input, makes animator::take() switch
// at once without a blend.
state_graph_builder::transition_ref& state_graph_builder::transition_ref::duration(float seconds) {
    get().settings.duration = seconds > 0 ? finite_or(seconds, 0) : 0;
    return *this;
}
// Clamped to the range 0 to 1, so 1.5 becomes 1; NaN and infinity become 0.
state_graph_builder::transition_ref& state_graph_builder::transition_ref::offset(float normalized) {
    get().settings.offset = clamp01(finite_or(normalized, 0));
    return *this;
}
state_graph_builder::transition_ref& state_graph_builder::transition_ref::to_self(bool on) {
    get().settings.to_self = on;
    return *this;
}

// ---- layers ---------------------------------------------------------------------------------

state_graph_builder::state_ref state_graph_builder::layer_ref::state(std::string name, std::string_view tag) {
    auto& states = b_.layers_[index_].states;
    states.push_back({std::move(name), std::string(tag), {}});
    return {b_, index_, states.size() - 1};
}

state_graph_builder::transition_ref state_graph_builder::layer_ref::transition(std::string from, std::string to) {
    auto& list = b_.layers_[index_].transitions;
    list.push_back({std::move(from), std::move(to), {}, {}});
    return {b_, index_, list.size() - 1};
}

state_graph_builder::transition_ref state_graph_builder::layer_ref::transition_from_any(std::string to) {
    // An empty source name is the mark for any state, which resolve() tests for.
    return transition({}, std::move(to));
}

state_graph_builder::layer_ref& state_graph_builder::layer_ref::default_state(std::string name) {
    b_.layers_[index_].default_state = std::move(name);
    return *this;
}

state_graph_builder::layer_ref& state_graph_builder::layer_ref::weight(float w) {
    b_.layers_[index_].weight = clamp01(finite_or(w, 1));
    return *this;
}

// ---- the graph ------------------------------------------------------------------------------

void state_graph_builder::add_parameter(std::string_view name, parameter_kind k, float value) {
    name_id id = intern(name);
    for (auto& p : parameters_)
        if (p.name == id) {
            log("state graph: parameter \"" + std::string(name) + "\" declared twice; the last declaration counts");
            // Overwritten in place, so the parameter keeps its position and no second entry shares
            // its id.
            p = {id, k, value};
            return;
        }
    parameters_.push_back({id, k, value});
}

state_graph_builder& state_graph_builder::add_bool(std::string_view name, bool value) {
    add_parameter(name, parameter_kind::boolean, value ? 1.0f : 0.0f);
    return *this;
}
state_graph_builder& state_graph_builder::add_float(std::string_view name, float value) {
    add_parameter(name, parameter_kind::real, finite_or(value, 0));
    return *this;
}
state_graph_builder& state_graph_builder::add_trigger(std::string_view name) {
    add_parameter(name, parameter_kind::trigger, 0);
    return *this;
}

state_graph_builder::layer_ref state_graph_builder::base_layer() {
    // Made on first use, so repeated calls return the same layer.
    if (layers_.empty()) layers_.push_back(pending_layer{"base", 1, {}, {}, {}});
    return {*this, 0};
}

state_graph_builder::layer_ref state_graph_builder::add_layer(std::string name, float weight) {
    // Makes sure index 0 is the base; otherwise the first added layer would take its place.
    base_layer();
    layers_.push_back(pending_layer{std::move(name), 1, {}, {}, {}});
    layer_ref l{*this, layers_.size() - 1};
    // Goes through weight() to get its clamping and finite check.
    l.weight(weight);
    return l;
}

bool state_graph_builder::resolve(const pending_transition& t, const graph_layer& l, const state_graph& g,
                                  graph_transition& out) const {
    const std::string what = "state graph layer \"" + l.name + "\": transition " +
                             (t.from.empty() ? std::string("from any state") : "from \"" + t.from + "\"") +
                             " to \"" + t.to + "\"";
    out = t.settings;
    // any_state and the not-found result of find_state() are both -1, so the check below looks at
    // t.from to tell an unknown source from a wanted any-state transition.
    out.from = t.from.empty() ? graph_transition::any_state : l.find_state(find_name(t.from));
    out.to = l.find_state(find_name(t.to));
    if ((!t.from.empty() && out.from < 0) || out.to < 0) {
        log(what + " names a state that does not exist; left out");
        return false;
    }
    for (const auto& c : t.conditions) {
        int p = g.find_parameter(c.parameter);
        if (p < 0 || !kind_fits(g.parameters()[static_cast<std::size_t>(p)].kind, c.kind)) {
            log(what + (p < 0 ? " tests an undeclared parameter \"" : " tests parameter \"") + c.parameter +
                (p < 0 ? "\"; left out" : "\" the wrong way for its kind; left out"));
            return false;
        }
        // A later condition can still fail, so out may be partly filled when false is returned;
        // build_layer() drops it then.
        out.conditions.push_back({static_cast<std::size_t>(p), c.kind, c.threshold});
    }
    if (out.conditions.empty() && !out.exit_time) out.exit_time = 1.0f;  // else it would fire every frame
    return true;
}

graph_layer state_graph_builder::build_layer(const pending_layer& l, const state_graph& g) const {
    graph_layer out{l.name, l.weight, 0, {}, {}, {}};
    for (const auto& s : l.states) {
        if (out.find_state(find_name(s.name)) >= 0) {
            log("state graph layer \"" + l.name + "\": state \"" + s.name + "\" declared twice; the first counts");
            continue;
        }
        // Copied, not moved: build() is const and leaves the pending records usable for another
        // build.
        graph_state st = s.settings;
        st.name = intern(s.name);
        st.tag = s.tag.empty() ? name_id{} : intern(s.tag);
        out.states.push_back(std::move(st));
    }
    if (!l.default_state.empty()) {
        int d = out.find_state(find_name(l.default_state));
        if (d < 0) log("state graph layer \"" + l.name + "\": no default state \"" + l.default_state + "\"");
        // An unknown default falls back to the first state. In a layer with no states 0 points at
        // nothing, and animator::set_graph() checks for that before using it.
        out.default_state = d < 0 ? 0 : d;
    }
    for (const auto& t : l.transitions) {
        graph_transition resolved;
        if (!resolve(t, out, g, resolved)) continue;
        // Counted in the kept list, not the declared one: if the second of three transitions is
        // left out, the third gets index 1. Pushing in declaration order also gives
        // due_transition() its priority.
        std::size_t index = out.transitions.size();
        if (resolved.from == graph_transition::any_state) out.any_state_transitions.push_back(index);
        else out.states[static_cast<std::size_t>(resolved.from)].transitions.push_back(index);
        out.transitions.push_back(std::move(resolved));
    }
    return out;
}

state_graph_ptr state_graph_builder::build() const {
    auto g = std::make_shared<state_graph>();
    g->parameters_ = parameters_;
    // parameters_ has to be filled by now, because resolve() looks conditions up in *g.
    for (const auto& l : layers_) g->layers_.push_back(build_layer(l, *g));
    if (g->layers_.empty()) log("state graph built with no states");
    return g;
}

}  // namespace engine
