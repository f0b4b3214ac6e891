#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/messages/message.hpp"

namespace {

// A family of behaviours: a shared base between behaviour and two concrete classes, and a
// second base (not a behaviour) that only one of them carries, so its part lies at an offset.
// (The engine's colliders are built the same way.)
class weapon : public engine::behaviour {
public:
    int rounds = 5;
};
template <class T> class weapon_of : public weapon {
public:
    std::string_view type_name() const override { return T::type_name; }
    std::unique_ptr<engine::behaviour> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};
class rifle final : public weapon_of<rifle> {
public:
    static constexpr const char* type_name = "rifle";
};
struct scoped {
    virtual ~scoped() = default;
    float zoom = 4;
};
class launcher final : public weapon_of<launcher>, public scoped {
public:
    static constexpr const char* type_name = "launcher";
};
class medic_kit : public engine::behaviour_of<medic_kit> {
public:
    static constexpr const char* type_name = "medic_kit";
};

TEST(type_lookup, finds_bases_and_second_bases_and_refuses_other_types) {
    engine::world w;
    auto& o = w.create("armoury");
    auto& kit = o.add<medic_kit>();
    auto& r = o.add<rifle>();
    auto& l = o.add<launcher>();
    // Asked twice: once through the language's cast, once through the learnt table.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(o.get<weapon>(), &r);  // a base found through the first derived behaviour
        EXPECT_EQ(o.get<rifle>(), &r);
        EXPECT_EQ(o.get<launcher>(), &l);
        EXPECT_EQ(o.get<medic_kit>(), &kit);
        ASSERT_EQ(o.get<scoped>(), static_cast<scoped*>(&l));  // the part at an offset
        EXPECT_EQ(o.get<scoped>()->zoom, 4);
        EXPECT_EQ(o.get_all<weapon>(), (std::vector<weapon*>{&r, &l}));
        EXPECT_EQ(o.get_all<engine::behaviour>().size(), 3u);
        EXPECT_EQ(engine::behaviour_cast<rifle>(&l), nullptr);
        EXPECT_EQ(engine::behaviour_cast<scoped>(&r), nullptr);
        EXPECT_EQ(engine::behaviour_cast<medic_kit>(&r), nullptr);
    }
    auto& bare = w.create("bare");
    EXPECT_EQ(bare.get<weapon>(), nullptr);
    // A copy's behaviours are looked up the same way.
    auto& copy = w.instantiate(o);
    EXPECT_EQ(copy.get<scoped>(), static_cast<scoped*>(copy.get<launcher>()));
    EXPECT_NE(copy.get<weapon>(), &r);
}

TEST(type_lookup, message_component_arguments_and_services_by_type) {
    engine::world w;
    auto& o = w.create("armoury");
    auto& l = o.add<launcher>();
    engine::message_arg arg(static_cast<engine::behaviour*>(&l));
    EXPECT_EQ(engine::detail::arg_value<scoped*>(arg), static_cast<scoped*>(&l));
    EXPECT_EQ(engine::detail::arg_value<rifle*>(arg), nullptr);
    struct first : engine::service {};
    struct second : engine::service {};
    auto& b = w.add_service<second>();
    EXPECT_EQ(w.service<first>(), nullptr);
    EXPECT_EQ(w.service<second>(), &b);
}

#ifndef NDEBUG
// The reference a faulty scene would hold: a medic kit taken for a rifle. The forgery itself is
// what the sanitizers' own type check stops, so it is left out of that check here.
#if defined(__clang__)
__attribute__((no_sanitize("vptr")))
#endif
engine::ref<rifle> forged_rifle_ref(engine::behaviour& found) {
    return engine::ref<rifle>(static_cast<rifle*>(&found));
}

// A reference that finds a behaviour of another type stops the game, naming both types.
TEST(type_lookup_death, a_reference_to_another_type_stops_the_game) {
    engine::world w;
    auto& o = w.create("armoury");
    auto& kit = o.add<medic_kit>();
    engine::ref<rifle> wrong = forged_rifle_ref(kit);
    EXPECT_DEATH(
        {
            engine::log_control::set_echo(true);
            (void)wrong.get();
        },
        "a reference to a rifle found a medic_kit on \"armoury\"");
}
#endif

}  // namespace
