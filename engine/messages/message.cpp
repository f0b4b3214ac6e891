/*
 * Supplies kind names, the rule for which argument kinds a receiver takes, and text arguments that
 * carry their own copy of the characters.
 */
#include "engine/messages/message.hpp"

namespace engine {

std::string_view arg_kind_name(arg_kind k) {
    switch (k) {
        case arg_kind::none: return "none";
        case arg_kind::integer: return "int";
        case arg_kind::real: return "float";
        case arg_kind::boolean: return "bool";
        case arg_kind::vector: return "vector";
        case arg_kind::text: return "text";
        case arg_kind::object: return "object";
        case arg_kind::component: return "component";
    }
    return "?";
}

// A real parameter takes an integer and the reverse, while a boolean takes neither. A given kind
// of none fits only a receiver without a parameter.
bool accepts(arg_kind param, arg_kind given) {
    if (param == arg_kind::none || param == given) return true;
    // The numeric kinds convert: an int widens to a float, a float truncates toward zero.
    auto numeric = [](arg_kind k) { return k == arg_kind::integer || k == arg_kind::real; };
    return numeric(param) && numeric(given);
}

const message_table& message_table::empty() {
    static const message_table t;
    return t;
}

stored_arg::stored_arg(const message_arg& a) : arg(a) {
    if (a.kind == arg_kind::text) {
        text_storage = std::string(a.text);
        // The view must move to the copy, or it would dangle once the caller's text is gone.
        arg.text = text_storage;
    }
}

stored_arg& stored_arg::operator=(const stored_arg& o) {
    if (this != &o) {
        arg = o.arg;
        text_storage = o.text_storage;
        // The copied view still points into o's string, which may change or die first.
        if (arg.kind == arg_kind::text) arg.text = text_storage;
    }
    return *this;
}

}  // namespace engine
