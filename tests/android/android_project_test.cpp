// The phone build kept in step with the desktop one. android/ cannot be built here (no Android
// toolchain), so its files are read: the host activity and the share plug-in carry every Java
// method the game calls by name, the activity loads the library its CMake entry builds, the
// manifest asks for landscape and a screen kept awake, and the sources shared with the phone
// make no call that only a desktop has.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "monetisation/host_methods.hpp"

namespace {

namespace fs = std::filesystem;
namespace hm = game::host_methods;

// Must stay above android_dir: variables at namespace scope are initialised in the order they are
// written, and android_dir is built from this one.
const fs::path source_dir = SNIPER_SOURCE_DIR;
const fs::path android_dir = source_dir / "android";

// A file that cannot be opened gives an empty string, not an error. That is why the tests assert
// that a text is not empty before they draw conclusions from it.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// "org/sniper/game/SniperActivity" -> android/app/src/main/java/org/sniper/game/SniperActivity.java
fs::path java_file(std::string_view jni_class) {
    return android_dir / "app/src/main/java" / (std::string(jni_class) + ".java");
}

// Text pieces joined (GCC 12 warns wrongly on a literal + a temporary string).
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (std::string_view p : parts) s += p;
    return s;
}

// Turns the JNI form of a class name into the manifest's: "org/sniper/game/SniperActivity" becomes
// "org.sniper.game.SniperActivity".
std::string dotted(std::string_view jni_class) {
    std::string s(jni_class);
    for (char& c : s) c = c == '/' ? '.' : c;
    return s;
}

// What the tests compare of a Java method. Types are kept as the source spells them, so String and
// java.lang.String would count as different.
struct java_method {
    bool is_static = false;
    bool is_native = false;
    std::vector<std::string> parameter_types;
};

// The void methods a Java source declares public (or native), by name.
std::map<std::string, java_method> void_methods(const std::string& java) {
    std::map<std::string, java_method> out;
    // Group 1 holds the modifiers, group 2 the name and group 3 the text between the parentheses.
    // Methods that return a value do not match.
    static const std::regex declaration(
        R"(((?:public|private|protected|static|native|final|\s)+)\s*void\s+(\w+)\s*\(([^)]*)\))");
    for (auto it = std::sregex_iterator(java.begin(), java.end(), declaration); it != std::sregex_iterator(); ++it) {
        const std::string modifiers = (*it)[1];
        // Native methods are kept even when they are not public, since the activity's test looks
        // up send_to_game here by its native flag.
        if (modifiers.find("public") == std::string::npos && modifiers.find("native") == std::string::npos) continue;
        java_method m;
        m.is_static = modifiers.find("static") != std::string::npos;
        m.is_native = modifiers.find("native") != std::string::npos;
        std::stringstream params((*it)[3].str());
        // Cuts the list at the commas and takes the first word of each piece, so "String title,
        // String text" gives two String entries and an empty list gives none. The type has to come
        // first, with no modifier before it.
        for (std::string p; std::getline(params, p, ',');) {
            std::stringstream words(p);
            std::string type;
            if (words >> type) m.parameter_types.push_back(type);
        }
        // Keyed by name alone: of several overloads the last one declared is kept.
        out[(*it)[2]] = m;
    }
    return out;
}

// Returns the quoted strings of the array the method creates, in order, or nothing if the method
// is not found in that shape. No closing brace may come between the method's opening brace and the
// array, and the method's name goes into the pattern unescaped.
std::vector<std::string> string_array_returned_by(const std::string& java, const std::string& method) {
    std::smatch m;
    const std::regex body(method + R"(\s*\(\s*\)\s*\{[^}]*new\s+String\s*\[\s*\]\s*\{([^}]*)\})");
    if (!std::regex_search(java, m, body)) return {};
    std::vector<std::string> out;
    // Copied into a named string because the regex iterator below points into the text it walks,
    // which must outlive the loop.
    const std::string list = m[1];
    static const std::regex quoted("\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), quoted); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    return out;
}

// Checks both directions: each method in the game's list must be declared in Java, and each public
// void method in Java must be in the list. Adding one to the activity therefore means adding it to
// host_methods too.
TEST(android_project, the_activity_has_every_host_method_the_game_calls_and_no_other) {
    const std::string java = read_file(java_file(hm::player_class));
    ASSERT_FALSE(java.empty()) << java_file(hm::player_class) << " is missing";
    auto methods = void_methods(java);
    std::set<std::string> listed;
    for (const hm::host_method& h : hm::activity_methods) {
        listed.insert(std::string(h.name));
        auto it = methods.find(std::string(h.name));
        // An ASSERT, because the checks that follow dereference the iterator and it would be the
        // end of the map.
        ASSERT_NE(it, methods.end()) << "the activity has no public void " << h.name;
        EXPECT_FALSE(it->second.is_static) << h.name << " is called on the activity object";
        // Host methods take nothing but strings, so a count of 2 is expected to read {"String",
        // "String"}.
        EXPECT_EQ(it->second.parameter_types, std::vector<std::string>(h.text_arguments, "String")) << h.name;
    }
    for (const auto& [name, m] : methods) {
        // Native methods are left out, as they are calls from Java into the game and not the other
        // way.
        if (!m.is_native) {
            EXPECT_TRUE(listed.count(name)) << name << " is public on the activity but the game never calls it";
        }
    }

    // Where the bridge finds the activity, and how the host answers.
    EXPECT_TRUE(std::regex_search(java, std::regex(joined({"public\\s+static\\s+\\w+\\s+", hm::current_activity_field, "\\s*;"}))))
        << "no public static field " << hm::current_activity_field;
    auto send = methods.find(std::string(hm::send_to_game));
    ASSERT_NE(send, methods.end()) << "no native " << hm::send_to_game;
    EXPECT_TRUE(send->second.is_native && send->second.is_static);
    EXPECT_EQ(send->second.parameter_types, (std::vector<std::string>{"String", "String"}));
    // Searched with its quotes, so the name must appear in the Java source as a whole string
    // literal; an identifier spelt the same does not count.
    EXPECT_NE(java.find(joined({"\"", hm::receive_reward, "\""})), std::string::npos)
        << "the activity must answer every reward request with " << hm::receive_reward;
}

// The JNI host's test runs against stand-ins of the two classes; they must declare the same
// methods the phone's do, or the test would pass against a different Java side.
TEST(android_project, the_jvm_tests_stand_ins_declare_the_phones_java_methods_alike) {
    const fs::path stand_ins = source_dir / "tests/game/monetisation/java";
    for (std::string_view jni_class : {hm::player_class, hm::share_plugin_class}) {
        SCOPED_TRACE(jni_class);
        const auto phone = void_methods(read_file(java_file(jni_class)));
        const auto stand_in = void_methods(read_file(stand_ins / (std::string(jni_class) + ".java")));
        // Two unreadable files would both give empty maps and compare as equal; this stops that
        // from passing.
        ASSERT_FALSE(phone.empty());
        ASSERT_EQ(stand_in.size(), phone.size());
        for (const auto& [name, m] : phone) {
            auto it = stand_in.find(name);
            ASSERT_NE(it, stand_in.end()) << "the stand-in has no " << name;
            EXPECT_EQ(it->second.is_static, m.is_static) << name;
            EXPECT_EQ(it->second.is_native, m.is_native) << name;
            EXPECT_EQ(it->second.parameter_types, m.parameter_types) << name;
        }
    }
}

// Looks at the share method alone: unlike the activity's test, it accepts further public methods
// on the plug-in.
TEST(android_project, the_share_plugin_has_its_static_share_method) {
    const std::string java = read_file(java_file(hm::share_plugin_class));
    ASSERT_FALSE(java.empty()) << java_file(hm::share_plugin_class) << " is missing";
    auto methods = void_methods(java);
    auto share = methods.find(std::string(hm::share_method.name));
    ASSERT_NE(share, methods.end());
    EXPECT_TRUE(share->second.is_static);
    EXPECT_EQ(share->second.parameter_types, std::vector<std::string>(hm::share_method.text_arguments, "String"));
}

TEST(android_project, the_activity_loads_the_library_its_cmake_entry_builds_from_the_desktop_targets) {
    const std::string java = read_file(java_file(hm::player_class));
    // The order is part of the check: SDL's library comes first and the game's second, and SDL
    // loads them in the order given.
    EXPECT_EQ(string_array_returned_by(java, "getLibraries"),
              (std::vector<std::string>{std::string(hm::sdl_library), std::string(hm::game_library)}));

    const std::string entry = read_file(android_dir / "app/jni/CMakeLists.txt");
    ASSERT_FALSE(entry.empty());
    // The whitespace in the pattern may include a line break, so the library's name can stand on
    // the line after the parenthesis.
    EXPECT_TRUE(std::regex_search(entry, std::regex(joined({"add_library\\(\\s*", hm::game_library, "\\s+SHARED"}))))
        << "android/app/jni/CMakeLists.txt must build " << hm::game_library << " as a shared library";
    // Matched to the letter: single quotes and one space, so restyling the Gradle file means
    // changing this text too.
    EXPECT_NE(read_file(android_dir / "app/build.gradle").find("path 'jni/CMakeLists.txt'"), std::string::npos);

    // Every game target the phone library links is one the desktop build declares.
    std::set<std::string> desktop_targets;
    static const std::regex declared(R"(sniper_library\(\s*(\w+))");
    for (const auto& f : fs::recursive_directory_iterator(source_dir)) {
        const std::string path = f.path().string();
        // Build folders are passed over so that files generated or copied there cannot declare a
        // target the source tree lacks.
        if (f.path().filename() != "CMakeLists.txt" || path.find("/build/") != std::string::npos) continue;
        const std::string text = read_file(f.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), declared); it != std::sregex_iterator(); ++it)
            desktop_targets.insert((*it)[1]);
    }
    static const std::regex linked(R"(sniper::(\w+))");
    int links = 0;
    // The loop's own step counts the links. Without a single match the body would never run, so
    // the check after it demands at least one.
    for (auto it = std::sregex_iterator(entry.begin(), entry.end(), linked); it != std::sregex_iterator(); ++it, ++links)
        EXPECT_TRUE(desktop_targets.count((*it)[1])) << "sniper::" << (*it)[1] << " is not a target of the desktop build";
    EXPECT_GT(links, 0);
}

TEST(android_project, the_manifest_starts_the_activity_in_landscape_with_the_screen_kept_awake) {
    const std::string manifest = read_file(android_dir / "app/src/main/AndroidManifest.xml");
    ASSERT_FALSE(manifest.empty());
    // The class must be written in full; the manifest's short form with a leading dot would not
    // match.
    EXPECT_NE(manifest.find(joined({"android:name=\"", dotted(hm::player_class), "\""})), std::string::npos);
    // Accepts both "landscape" and "sensorLandscape".
    EXPECT_TRUE(std::regex_search(manifest, std::regex(R"(android:screenOrientation="(sensorL|l)andscape")")));
    EXPECT_NE(manifest.find("android.permission.WAKE_LOCK"), std::string::npos);
    // The major version is in the upper 16 bits and the minor in the lower, so this asks for
    // OpenGL ES 3.0.
    EXPECT_NE(manifest.find("android:glEsVersion=\"0x00030000\""), std::string::npos);
    EXPECT_NE(read_file(java_file(hm::player_class)).find("FLAG_KEEP_SCREEN_ON"), std::string::npos);
}

// The sources a phone build compiles (all but the desktop backend, the tests and the tools)
// make none of the calls only a desktop has: starting programs, the desktop's environment and
// user database, desktop OpenGL or its headers.
TEST(android_project, shared_sources_make_no_desktop_only_call) {
    // The word boundary and the parenthesis narrow the function names to calls: getenv("HOME") is
    // a hit, while SDL_getenv("HOME") is not, because an underscore counts as part of the word.
    // The search is on plain text, so a call written in a comment is a hit as well.
    static const std::regex desktop_only(
        R"(\b(getenv|secure_getenv|getpwuid|getpwnam|posix_spawnp?|fork|vfork|execv[pe]?|execl[pe]?|popen)\s*\(|)"
        R"(\bstd::system\s*\(|xdg-open|<GL/|<X11/|\bglX\w*|)"
        R"(\b(glPolygonMode|glClearDepth|glDepthRange|glDrawBuffer|glGetTexImage|glMapBuffer|glBegin|glTexImage1D|glPointSize)\s*\(|)"
        R"(\bGL_(QUADS|TEXTURE_1D|CLAMP_TO_BORDER)\b)");
    // Only these folders are searched, so a new folder of shared sources has to be added here to
    // be covered.
    const std::vector<std::string> shared_folders = {"engine", "app", "content", "mission", "rifle", "enemies",
                                                     "survival", "audio", "menus", "monetisation", "presentation"};
    int files = 0;
    for (const std::string& folder : shared_folders) {
        if (!fs::exists(source_dir / folder)) continue;
        for (const auto& f : fs::recursive_directory_iterator(source_dir / folder)) {
            const fs::path rel = fs::relative(f.path(), source_dir);
            const std::string ext = f.path().extension().string();
            if (ext != ".cpp" && ext != ".hpp") continue;
            // True only when the relative path starts with this text: engine/backend/x.cpp is
            // passed over, engine/ui/backend/x.cpp is searched.
            if (rel.string().rfind("engine/backend/", 0) == 0) continue;
            ++files;
            std::stringstream lines(read_file(f.path()));
            int number = 0;
            // Read line by line so that a failure can name its line. ADD_FAILURE does not stop the
            // test, so one run reports each offending line, with the first hit on it.
            for (std::string line; std::getline(lines, line);) {
                ++number;
                std::smatch m;
                if (std::regex_search(line, m, desktop_only))
                    ADD_FAILURE() << rel.string() << ":" << number << ": " << m[0] << " (only engine/backend/ may)";
            }
        }
    }
    // Missing folders are skipped silently above, so a wrong source path would find nothing to
    // object to; this minimum makes such a run fail.
    EXPECT_GT(files, 100);
}

}  // namespace
