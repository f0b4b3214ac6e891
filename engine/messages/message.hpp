/*
 * Turns member functions into operations that are found by name and called through a plain
 * function pointer. receive reads the method's type at compile time and fills a receiver_entry
 * with its name, the kind of its parameter and a thunk made for that one method. A message_table
 * finds the entry, whose call unpacks the message_arg and runs the method. The thunk does not
 * compare kinds, so the entry's param has to be tested against the argument's kind before the
 * call.
 */
#pragma once
// Named messages: an operation name, at most one argument, and per-class tables of the
// operations a behaviour offers by name. Sending runs every matching operation on the target
// before it returns; a no-parameter operation ignores the argument.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/names.hpp"

namespace engine {

class behaviour;
template <class T> T* behaviour_cast(behaviour* b);  // engine/core/behaviour.hpp

enum class arg_kind : std::uint8_t { none, integer, real, boolean, vector, text, object, component };
std::string_view arg_kind_name(arg_kind k);

// One message argument. Text is a view: delivery is immediate, receivers copy what they keep.
struct message_arg {
    // Tells which field below carries the value. The others keep their defaults, so reading the
    // wrong one gives zero, empty or null.
    arg_kind kind = arg_kind::none;
    int i = 0;
    float f = 0;
    bool b = false;
    vec3 v{};
    std::string_view text{};
    handle obj{};
    behaviour* comp = nullptr;

    message_arg() = default;
    message_arg(int x) : kind(arg_kind::integer), i(x) {}
    message_arg(float x) : kind(arg_kind::real), f(x) {}
    message_arg(bool x) : kind(arg_kind::boolean), b(x) {}
    message_arg(const vec3& x) : kind(arg_kind::vector), v(x) {}
    message_arg(std::string_view x) : kind(arg_kind::text), text(x) {}
    // Without this overload a string literal would become a boolean, because the built-in
    // conversion from pointer to bool wins over one to string_view. The pointer must not be null.
    message_arg(const char* x) : kind(arg_kind::text), text(x) {}
    message_arg(const std::string& x) : kind(arg_kind::text), text(x) {}
    message_arg(const handle& x) : kind(arg_kind::object), obj(x) {}
    message_arg(behaviour* x) : kind(arg_kind::component), comp(x) {}
};

// An argument that owns its text: for button bindings and the console.
struct stored_arg {
    message_arg arg;
    std::string text_storage;
    stored_arg() = default;
    stored_arg(const message_arg& a);
    // A memberwise copy would leave arg.text viewing the other object's text_storage, so copies go
    // through the constructor above.
    stored_arg(const stored_arg& o) : stored_arg(o.arg) {}
    stored_arg& operator=(const stored_arg& o);
    const message_arg& get() const { return arg; }
};

struct receiver_entry {
    name_id name;
    arg_kind param = arg_kind::none;
    void (*call)(behaviour&, const message_arg&) = nullptr;
};

class message_table {
public:
    message_table() = default;
    message_table(std::initializer_list<receiver_entry> entries) : entries_(entries) {}
    // The first entry of that name wins; a later one with the same name is reached only through
    // entries(). The result points into entries_, so it must not outlive the table.
    const receiver_entry* find(name_id name) const {
        for (const auto& e : entries_)
            if (e.name == name) return &e;
        return nullptr;
    }
    const std::vector<receiver_entry>& entries() const { return entries_; }
    static const message_table& empty();

private:
    std::vector<receiver_entry> entries_;
};

namespace detail {
// Has no general definition, so only non-const methods that return void and take at most one
// parameter compile as operations.
template <class T> struct member_fn;
template <class C> struct member_fn<void (C::*)()> { using cls = C; using param = void; };
template <class C, class P> struct member_fn<void (C::*)(P)> { using cls = C; using param = P; };

// References and const are stripped first, so const vec3& and vec3 both give vector. The assert
// depends on P so that it fires only when an unsupported type, such as double, is used.
template <class P> constexpr arg_kind kind_of() {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, int>) return arg_kind::integer;
    else if constexpr (std::is_same_v<D, float>) return arg_kind::real;
    else if constexpr (std::is_same_v<D, bool>) return arg_kind::boolean;
    else if constexpr (std::is_same_v<D, vec3>) return arg_kind::vector;
    else if constexpr (std::is_same_v<D, std::string_view> || std::is_same_v<D, std::string>) return arg_kind::text;
    else if constexpr (std::is_same_v<D, handle>) return arg_kind::object;
    else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<behaviour, std::remove_pointer_t<D>>) return arg_kind::component;
    else static_assert(sizeof(P) == 0, "unsupported message parameter type");
}

// Numbers convert both ways: an integer 3 sent to a float parameter arrives as 3.0f. The
// parentheses around a.v and a.obj make decltype(auto) return references instead of copies; a
// string_view still views the sender's text.
template <class P> decltype(auto) arg_value(const message_arg& a) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, int>) return a.kind == arg_kind::real ? to_int(a.f) : a.i;
    else if constexpr (std::is_same_v<D, float>) return a.kind == arg_kind::integer ? static_cast<float>(a.i) : a.f;
    else if constexpr (std::is_same_v<D, bool>) return a.b;
    else if constexpr (std::is_same_v<D, vec3>) return (a.v);
    else if constexpr (std::is_same_v<D, std::string_view> || std::is_same_v<D, std::string>) return D{a.text};
    else if constexpr (std::is_same_v<D, handle>) return (a.obj);
    else return behaviour_cast<std::remove_pointer_t<D>>(a.comp);
}

template <auto Fn> void thunk(behaviour& b, const message_arg& a) {
    using info = member_fn<decltype(Fn)>;
    // The cast is unchecked, so b must really be an object of the class that owns Fn.
    auto& self = static_cast<typename info::cls&>(b);
    if constexpr (std::is_void_v<typename info::param>) {
        (void)a;
        (self.*Fn)();
    } else {
        (self.*Fn)(arg_value<typename info::param>(a));
    }
}
}  // namespace detail

// An entry of a class's message table: receive<&enemy_damage::damage_is>("damage_is").
template <auto Fn> receiver_entry receive(name_id name) {
    using info = detail::member_fn<decltype(Fn)>;
    arg_kind k = arg_kind::none;
    if constexpr (!std::is_void_v<typename info::param>) k = detail::kind_of<typename info::param>();
    return {name, k, &detail::thunk<Fn>};
}
template <auto Fn> receiver_entry receive(std::string_view name) { return receive<Fn>(intern(name)); }

// Whether a receiver taking `param` accepts an argument of kind `given`.
bool accepts(arg_kind param, arg_kind given);

}  // namespace engine
