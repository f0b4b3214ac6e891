/*
 * Reads settings from the store and guarantees the caller a value of the expected kind. Each
 * reader first asks the store for the kind under the key, returns a usable value untouched, and
 * otherwise writes a replacement and returns that same replacement, so store and caller agree.
 * Later reads then find a value of the right kind.
 */
#include "mission/stored_values.hpp"

#include <cmath>

#include "engine/core/log.hpp"

namespace game::stored_values {

namespace {

using kind = engine::progress_store::kind;

void say_repaired(std::string_view who, std::string_view key, std::string_view found, std::string_view now) {
    engine::log(std::string(who) + ": the stored \"" + std::string(key) + "\" (" + std::string(found) +
                ") cannot be used; it is " + std::string(now));
}

const char* kind_name(kind k) {
    switch (k) {
    case kind::whole_number: return "a whole number";
    case kind::decimal: return "a decimal number";
    case kind::text: return "a text";
    default: return "nothing";
    }
}

}  // namespace

// With the rule {0, 0, 10, 5} a missing key becomes 0, a stored 10 is returned and a stored 12
// becomes 5. The rule itself is not checked: a fallback outside least to most would be repaired
// and logged again at the next read.
int whole_number(engine::progress_store& store, std::string_view who, std::string_view key, const int_rule& rule) {
    const kind k = store.kind_of(key);
    if (k == kind::none) {
        store.set_int(key, rule.first);
        return rule.first;
    }
    if (k == kind::whole_number) {
        const int v = store.get_int(key);
        if (v >= rule.least && v <= rule.most) return v;
        say_repaired(who, key, std::to_string(v) + ", outside " + std::to_string(rule.least) + " to " + std::to_string(rule.most),
                     std::to_string(rule.fallback));
    } else {
        say_repaired(who, key, kind_name(k), std::to_string(rule.fallback));
    }
    store.set_int(key, rule.fallback);
    return rule.fallback;
}

float decimal(engine::progress_store& store, std::string_view who, std::string_view key, float first, float least, float most) {
    const kind k = store.kind_of(key);
    if (k == kind::none) {
        store.set_float(key, first);
        return first;
    }
    if (k == kind::decimal) {
        const float v = store.get_float(key);
        // Both bounds are included. The finite test also refuses an infinity where a bound is
        // itself infinite; a refused value becomes first, which serves here as the fallback too.
        if (std::isfinite(v) && v >= least && v <= most) return v;
        say_repaired(who, key, std::to_string(v), std::to_string(first));
    } else {
        say_repaired(who, key, kind_name(k), std::to_string(first));
    }
    store.set_float(key, first);
    return first;
}

std::string text(engine::progress_store& store, std::string_view who, std::string_view key, std::string_view first) {
    const kind k = store.kind_of(key);
    // An empty stored text counts as written and is returned as it is.
    if (k == kind::text) return store.get_text(key);
    if (k != kind::none) say_repaired(who, key, kind_name(k), "\"" + std::string(first) + "\"");
    store.set_text(key, first);
    return std::string(first);
}

}  // namespace game::stored_values
