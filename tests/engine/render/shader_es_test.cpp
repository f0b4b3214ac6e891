// Every shader of the engine compiles as GLSL ES 3.00, the shading language a phone's OpenGL ES
// 3.0 driver takes, checked by glslang's reference validator. The shaders are found in the
// engine's sources (raw strings opening with a #version line), so a new one is checked too.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct shader {
    std::string origin;  // file and variable, for the failure message
    std::string stage;   // glslang's stage name: vert or frag
    std::string text;
};

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The variable a raw string is assigned to: the last identifier before " = R\"(".
std::string variable_before(const std::string& text, std::size_t pos) {
    std::size_t end = text.find_last_not_of(" =", pos - 1);
    std::size_t begin = end;
    while (begin > 0 && (std::isalnum(static_cast<unsigned char>(text[begin - 1])) || text[begin - 1] == '_')) --begin;
    return text.substr(begin, end + 1 - begin);
}

std::string stage_of(const std::string& name) {
    if (name.find("vertex") != std::string::npos) return "vert";
    if (name.find("fragment") != std::string::npos) return "frag";
    return {};
}

std::vector<shader> engine_shaders() {
    std::vector<shader> found;
    const std::string open = "R\"(#version";
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SNIPER_SOURCE_DIR) / "engine")) {
        if (!entry.is_regular_file()) continue;
        std::string text = read_file(entry.path());
        for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
            std::size_t body = at + 3, close = text.find(")\"", body);
            std::string name = variable_before(text, at);
            found.push_back({fs::relative(entry.path(), SNIPER_SOURCE_DIR).string() + ": " + name, stage_of(name),
                             text.substr(body, close - body)});
        }
    }
    return found;
}

// Runs the validator on one shader; returns its output, empty when the shader is valid.
std::string validate(const shader& s) {
    // A folder of this process's own: the suite runs its cases as parallel processes, and two
    // runs of the suite may share the machine.
    fs::path dir = fs::temp_directory_path() / ("sniper_glsl_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path source = dir / ("shader." + s.stage), log = dir / "log.txt";
    std::ofstream(source) << s.text;
    std::string command = "'" SNIPER_GLSLANG "' -S " + s.stage + " '" + source.string() + "' > '" + log.string() + "' 2>&1";
    int status = std::system(command.c_str());
    std::string output = read_file(log);
    fs::remove_all(dir);
    return status == 0 ? std::string() : (output.empty() ? "the validator did not run" : output);
}

TEST(shader_es, every_engine_shader_is_valid_glsl_es_300) {
    ASSERT_TRUE(fs::exists(SNIPER_GLSLANG)) << SNIPER_GLSLANG << " is missing: sudo apt-get install -y glslang-tools";
    std::vector<shader> shaders = engine_shaders();
    ASSERT_GE(shaders.size(), 8u) << "the renderer's shaders were not found below " << SNIPER_SOURCE_DIR;
    for (const shader& s : shaders) {
        ASSERT_FALSE(s.stage.empty()) << s.origin << ": the name says neither vertex nor fragment";
        EXPECT_EQ(s.text.rfind("#version 300 es\n", 0), 0u) << s.origin << " is not GLSL ES 3.00";
        EXPECT_EQ(validate(s), "") << s.origin;
    }
}

// The validator does hold the shaders to ES: what a desktop driver takes, it refuses.
TEST(shader_es, the_validator_refuses_what_only_a_desktop_driver_takes) {
    const shader desktop_only[] = {
        {"no float precision", "frag", "#version 300 es\nout vec4 o;\nvoid main() { o = vec4(1.0); }\n"},
        {"old texture call", "frag",
         "#version 300 es\nprecision mediump float;\nuniform sampler2D t;\nout vec4 o;\n"
         "void main() { o = texture2D(t, vec2(0.0)); }\n"},
        {"old built-ins", "frag", "#version 300 es\nprecision mediump float;\nvoid main() { gl_FragColor = vec4(1.0); }\n"},
        {"double", "vert", "#version 300 es\nvoid main() { double d = 1.0; gl_Position = vec4(float(d)); }\n"},
    };
    for (const shader& s : desktop_only) EXPECT_NE(validate(s), "") << s.origin;
}

}  // namespace
