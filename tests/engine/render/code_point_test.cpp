// UTF-8 for the glyph atlas and the phone's Java strings: whole sequences give their code point,
// a broken byte one replacement mark, the same whether the processor's char is signed (x86-64)
// or not (ARM); encoding gives back the bytes, and a lone surrogate becomes a replacement mark.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/utf8.hpp"

namespace {

std::vector<std::uint32_t> decode(const std::string& s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) out.push_back(engine::utf8::next_code_point(s, i));
    return out;
}

TEST(code_points, whole_sequences_decode_and_broken_bytes_read_as_replacement_marks) {
    struct row { const char* what; std::string text; std::vector<std::uint32_t> points; };
    for (const row& r : std::vector<row>{
             {"ascii", "Go", {'G', 'o'}},
             {"two, three and four bytes", "\xc3\xa9\xe8\xa7\x82\xf0\x9f\x8e\xaf", {0xE9, 0x89C2, 0x1F3AF}},
             {"stray continuation and bad lead", "\x80\xff", {0xFFFD, 0xFFFD}},
             {"cut short at the end", "a\xe8\xa7", {'a', 0xFFFD, 0xFFFD}},
         }) {
        EXPECT_EQ(decode(r.text), r.points) << r.what;
    }
}

TEST(code_points, encoding_gives_back_the_bytes_and_marks_what_has_no_utf8_form) {
    struct row { const char* what; std::vector<std::uint32_t> points; std::string text; };
    for (const row& r : std::vector<row>{
             {"one to four bytes", {'G', 0xE9, 0x89C2, 0x1F3AF}, "G\xc3\xa9\xe8\xa7\x82\xf0\x9f\x8e\xaf"},
             {"lone surrogate and beyond the last plane", {0xD800, 0x110000}, "\xef\xbf\xbd\xef\xbf\xbd"},
         }) {
        std::string out;
        for (std::uint32_t cp : r.points) engine::utf8::append(out, cp);
        EXPECT_EQ(out, r.text) << r.what;
    }
}

}  // namespace
