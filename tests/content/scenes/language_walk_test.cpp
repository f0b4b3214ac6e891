// One language on screen: every panel of both scenes, each shown in turn, and the reward
// dialogs the coin pack and the double-coins button open, read in the chosen language only. A
// label in Chinese holds no Latin word (of two letters or more: "x3" is a count) but a rifle's
// name; a label in English holds no Chinese character.

#include <algorithm>
#include <string>
#include <vector>

#include "tests/content/scenes/scene_fixture.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "menus/language_changer.hpp"
#include "menus/main_menu_1.hpp"
#include "mission/InGameGUI.hpp"
#include "monetisation/AdEmpty.hpp"

namespace {

constexpr int chinese = 0, english = 1;

bool is_chinese_character(char32_t c) { return (c >= 0x3000 && c <= 0x9fff) || (c >= 0xff00 && c <= 0xffef); }

std::u32string decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int more = b < 0x80 ? 0 : b < 0xe0 ? 1 : b < 0xf0 ? 2 : 3;
        char32_t c = more == 0 ? b : b & (0x3f >> more);
        for (int k = 1; k <= more && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out += c;
        i += static_cast<std::size_t>(more) + 1;
    }
    return out;
}

// Why a label does not read in the language, or nothing. Rifle names are names in both, the
// pause button's bars are no word, and the language list names each language in its own.
std::string foreign_part(const std::string& label, int language) {
    static const std::vector<std::string> names{"M24", "AWM", "BARRETT", "DRAGUNOV", "II"};
    if (label == "中文" || label == "English") return {};
    std::u32string text = decode(label);
    if (language == english) {
        for (char32_t c : text)
            if (is_chinese_character(c)) return "a Chinese character";
        return {};
    }
    std::string word;
    auto latin_word = [&] {
        bool foreign = word.size() > 1 && std::find(names.begin(), names.end(), word) == names.end();
        word.clear();
        return foreign;
    };
    for (char32_t c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) word += static_cast<char>(c);
        else if (latin_word()) return "a Latin word";
    }
    return latin_word() ? "a Latin word" : "";
}

std::string path_of(const engine::object& o) {
    return o.parent() ? path_of(*o.parent()) + "/" + o.name() : o.name();
}

class language_walk : public scene_world {
protected:
    void SetUp() override {
        game::AdEmpty::Instance = nullptr;
        game::main_menu_1::mission_no = 0;
        engine::log_control::clear();
        w.reset();
        scene_world::SetUp();
    }
    void open(std::string_view scene, int language) {
        auto& store = engine::store_of(*w);
        store.set_int("first_time", 1);
        store.set_int("language_selected", language);
        store.set_int("total_coins", 0);
        load(scene);
        if (game::AdEmpty* bridge = game::AdEmpty::Instance.get()) bridge->SetAdTagToTrue();  // offers open the dialog
    }
    // Every label on the screen that is not in the language, as "path: text (why)".
    void read_screen(int language, const std::string& where, std::vector<std::string>& faults) {
        w->for_each_object([&](const engine::object& o) {
            const auto* t = o.get<engine::text>();
            if (!t || !o.active_in_hierarchy() || t->value.empty()) return;
            if (std::string why = foreign_part(t->value, language); !why.empty())
                faults.push_back(where + ": " + path_of(o) + ": \"" + t->value + "\" (" + why + ")");
        });
    }
    // Each panel that can be hidden, shown alone with what is around it, then hidden again.
    void walk_panels(int language, std::vector<std::string>& faults) {
        std::vector<engine::handle> hidden;
        w->for_each_object([&](const engine::object& o) {
            if (!o.active_self() && has_label(o)) hidden.push_back(o.self());
        });
        for (const engine::handle& h : hidden) {
            engine::object* o = h.get();
            if (!o) continue;
            std::vector<engine::object*> raised;
            for (engine::object* up = o; up; up = up->parent())
                if (!up->active_self()) raised.push_back(up);
            for (engine::object* r : raised) r->set_active(true);
            frames(1);
            read_screen(language, o->name(), faults);
            for (engine::object* r : raised) r->set_active(false);
        }
    }
    static bool has_label(const engine::object& o) {
        if (o.get<engine::text>()) return true;
        for (const engine::object* c : o.children())
            if (has_label(*c)) return true;
        return false;
    }
    void press(std::string_view path) {
        engine::object* o = w->find(path);
        ASSERT_NE(o, nullptr) << path << " is not on the screen";
        o->get<engine::button>()->click();
        frames(1);
    }
};

TEST_F(language_walk, every_panel_of_both_scenes_reads_in_the_chosen_language) {
    for (int language : {chinese, english}) {
        SCOPED_TRACE(language == chinese ? "Chinese" : "English");
        std::vector<std::string> faults;
        for (std::string_view scene : {"main_menu", "1"}) {
            SetUp();
            open(scene, language);
            read_screen(language, std::string(scene), faults);
            walk_panels(language, faults);
        }
        for (const std::string& f : faults) ADD_FAILURE() << (language == chinese ? "Chinese: " : "English: ") << f;
    }
}

// The offers of the reward protocol keep the Chinese texts the bridge is given, and show them in
// the chosen language: the coin pack's WATCH in the menu, 2X COINS on the win panel.
TEST_F(language_walk, the_reward_dialogs_read_in_the_chosen_language) {
    for (int language : {chinese, english}) {
        SCOPED_TRACE(language == chinese ? "Chinese" : "English");
        std::vector<std::string> faults;
        SetUp();
        open("main_menu", language);
        press("header_panel/add_coins_btn");
        press("coin_pack_1/buy_btn");
        ASSERT_NE(w->find("RewardDialog"), nullptr) << "no reward dialog after WATCH";
        read_screen(language, "coin pack", faults);
        SetUp();
        open("1", language);
        auto* gui = w->find_with_tag("ingamegui")->get<game::InGameGUI>();
        gui->level_success_panel->set_active(true);
        frames(1);
        press("level_success_panel/double_coins_btn");
        ASSERT_NE(w->find("RewardDialog"), nullptr) << "no reward dialog after 2X COINS";
        read_screen(language, "double coins", faults);
        for (const std::string& f : faults) ADD_FAILURE() << (language == chinese ? "Chinese: " : "English: ") << f;
    }
}

}  // namespace
