// The canvas over the 3D view: flat and filled images, and text from the font atlas measured
// the way it is drawn.

#include <algorithm>

#include "engine/ui/draw_list.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace engine::testing {
namespace {

constexpr color red{1, 0, 0, 1};

class canvas_render : public render_fixture {
protected:
    void SetUp() override {
        render_fixture::SetUp();
        // The renderer is given the address of the fixture's list once, so tests refill the same
        // list between draws without setting it again.
        gpu().set_canvas(&list);
    }
    void add_image(screen_rect r, color c, fill_method fill = fill_method::none, float amount = 1, bool reverse = false) {
        draw_command d;
        d.rect = r;
        d.tint = c;
        d.fill = fill;
        d.fill_amount = amount;
        d.fill_origin_reverse = reverse;
        list.commands.push_back(d);
    }
    void add_text(screen_rect r, const std::string& s, float size, text_align align = text_align::left) {
        draw_command d;
        d.type = draw_command::kind::text;
        d.rect = r;
        d.tint = color::black();
        d.text = s;
        d.font_size = size;
        d.align = align;
        list.commands.push_back(d);
    }
    // Grey of each pixel of a row (0..255, red channel).
    std::vector<int> row(int y) {
        // Pixels come as four bytes each, row after row from the top, so pixel (x, y) starts at (y
        // * width + x) * 4 and its first byte is red.
        auto px = gpu().read_pixels();
        std::vector<int> r(width);
        for (int x = 0; x < width; ++x) r[static_cast<std::size_t>(x)] = px[static_cast<std::size_t>((y * width + x) * 4)];
        return r;
    }
    // Dark pixels inside [x0, x1) x [y0, y1), top-left origin; and the rightmost one.
    int dark_pixels(int x0, int y0, int x1, int y1, int* rightmost = nullptr) {
        auto px = gpu().read_pixels();
        int n = 0;
        // Reset on each call, so -1 means no dark pixel was found and a value from an earlier call
        // cannot linger.
        if (rightmost) *rightmost = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (px[static_cast<std::size_t>((y * width + x) * 4)] < 100) {
                    ++n;
                    if (rightmost) *rightmost = std::max(*rightmost, x);
                }
        return n;
    }
    draw_list list;
};

TEST_F(canvas_render, flat_image_covers_its_rectangle_over_the_view) {
    // The rectangle is x, y, width, height: it covers x 40 to 140 and y 20 to 70. The probes are
    // its centre, a point 10 pixels to its left and one 5 below it.
    add_image({40, 20, 100, 50}, red);
    draw();
    EXPECT_TRUE(colors_near(gpu().read_pixel(90, 45), red));
    EXPECT_TRUE(colors_near(gpu().read_pixel(30, 45), color::black()));
    EXPECT_TRUE(colors_near(gpu().read_pixel(90, 75), color::black()));
}

struct fill_case {
    const char* name;
    fill_method fill;
    float amount;
    bool reverse;
    int x, y;  // a pixel (rect 100..200 x 40..140)
    bool filled;
};

TEST_F(canvas_render, fill_amount_shows_part_of_the_image) {
    // The image spans x 100 to 200 and y 40 to 140. Half a horizontal fill covers x 100 to 150, or
    // 150 to 200 when reversed; 0.3 of a vertical one covers the lowest 30 rows, y 110 to 140. A
    // radial fill starts at the top and runs clockwise: a quarter takes the upper right, three
    // quarters leave only the upper left empty, and reversed it runs the other way.
    const fill_case cases[] = {
        {"horizontal from the left", fill_method::horizontal, 0.5f, false, 120, 90, true},
        {"horizontal, right half empty", fill_method::horizontal, 0.5f, false, 180, 90, false},
        {"horizontal from the right", fill_method::horizontal, 0.5f, true, 180, 90, true},
        {"vertical from the bottom", fill_method::vertical, 0.3f, false, 150, 130, true},
        {"vertical, top empty", fill_method::vertical, 0.3f, false, 150, 50, false},
        {"radial quarter: upper right", fill_method::radial, 0.25f, false, 180, 60, true},
        {"radial quarter: upper left empty", fill_method::radial, 0.25f, false, 120, 60, false},
        {"radial reversed: upper left", fill_method::radial, 0.25f, true, 120, 60, true},
        {"radial three quarters: lower left", fill_method::radial, 0.75f, false, 120, 120, true},
        {"empty fill", fill_method::horizontal, 0.0f, false, 150, 90, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Images from earlier cases would otherwise still be drawn, and their red could show
        // through where this case expects an empty pixel.
        list.clear();
        add_image({100, 40, 100, 100}, red, c.fill, c.amount, c.reverse);
        draw();
        EXPECT_EQ(colors_near(gpu().read_pixel(c.x, c.y), red), c.filled);
    }
}

TEST_F(canvas_render, text_draws_dark_glyphs_inside_its_rectangle) {
    const char* texts[] = {"Sniper 90", "加载中"};
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        list.clear();
        // Commands are drawn in list order, so the white sheet goes in before the text; on the
        // black view, black glyphs could not be counted.
        add_image({0, 0, width, height}, color::white());
        add_text({20, 60, 280, 40}, t, 28);
        draw();
        EXPECT_GT(dark_pixels(20, 60, 300, 100), 60);
        // The bands checked begin 5 pixels above and below the rectangle, which leaves a little
        // room for soft glyph edges.
        EXPECT_EQ(dark_pixels(0, 0, width, 55) + dark_pixels(0, 105, width, height), 0) << "nothing outside the line";
    }
}

TEST_F(canvas_render, text_measure_matches_what_is_drawn) {
    const std::string t = "Mission 3 加载中";
    float w_measured = measure_text(t, 24);
    EXPECT_GT(measure_text(t + "!", 24), w_measured);
    // Width must grow in proportion to the font size, to within a pixel.
    EXPECT_NEAR(measure_text(t, 48), 2 * w_measured, 1.0f);
    add_image({0, 0, width, height}, color::white());
    add_text({10, 40, 300, 40}, t, 24);
    // The two lines lie in separate bands of rows, so each can be scanned alone. This one must end
    // at the rectangle's right edge, 10 + 300 = 310, while the first ends at 10 plus the measured
    // width.
    add_text({10, 100, 300, 40}, t, 24, text_align::right);
    draw();
    int right = -1;
    ASSERT_GT(dark_pixels(0, 40, width, 80, &right), 0);
    EXPECT_NEAR(static_cast<float>(right), 10 + w_measured, 4.0f);
    ASSERT_GT(dark_pixels(0, 100, width, 140, &right), 0);
    EXPECT_NEAR(static_cast<float>(right), 310.0f, 4.0f);
}

// A white "I" outlined in black on grey: across its stem a row reads grey, black as wide as the
// outline, white, black again, grey; where the field cannot reach that far at a small size the
// outline still shows at its full width.
TEST_F(canvas_render, an_outline_rings_the_glyphs_as_wide_as_it_is) {
    struct outline_case { float font_size, outline_px; };
    // The last case has no outline and checks that none appears: its bounds of -1 and 1 allow a
    // single dark edge pixel at most.
    for (const outline_case& o : {outline_case{34, 2}, outline_case{24, 2}, outline_case{60, 3}, outline_case{16, 2}, outline_case{34, 0}}) {
        SCOPED_TRACE("font " + std::to_string(o.font_size) + ", outline " + std::to_string(o.outline_px));
        list.clear();
        // The grey has to read between the cut-offs used below, above 120 and at most 160, so that
        // the background counts neither as outline nor as glyph.
        add_image({0, 0, width, height}, {0.5f, 0.5f, 0.5f, 1});
        add_text({100, 40, 120, 60}, "I", o.font_size, text_align::center);
        list.commands.back().tint = color::white();
        list.commands.back().outline = {0, 0, 0, o.outline_px > 0 ? 0.85f : 0.0f};
        list.commands.back().outline_width = o.outline_px;
        draw();
        // This row crosses the stem of the "I", which gives one white run with the outline on
        // either side of it.
        const std::vector<int> grey = row(72);
        auto white = std::find_if(grey.begin(), grey.end(), [](int g) { return g > 160; });
        ASSERT_NE(white, grey.end());
        auto white_end = std::find_if(white, grey.end(), [](int g) { return g <= 160; });
        auto dark = [](int g) { return g < 100; };
        // Dark pixels are counted separately before and after the white run, so an outline shifted
        // to one side fails. For a width of 2, each side may have 1 to 3.
        const int left = static_cast<int>(std::count_if(grey.begin(), white, dark));
        const int right = static_cast<int>(std::count_if(white_end, grey.end(), dark));
        for (int side : {left, right}) {
            EXPECT_GE(side, o.outline_px - 1);
            EXPECT_LE(side, o.outline_px + 1);
        }
        // The cut-off of 120 is looser than the 100 used for counting, so it also catches a faint
        // shade outside the ring. With an outline of 2, the first such pixel may lie at most 4
        // before the white begins. If there is none, the index is the row's length and the check
        // passes.
        const int first_dark = static_cast<int>(std::find_if(grey.begin(), grey.end(), [](int g) { return g < 120; }) - grey.begin());
        EXPECT_GE(first_dark, static_cast<int>(white - grey.begin()) - o.outline_px - 2) << "no shade beyond the outline";
    }
}

}  // namespace
}  // namespace engine::testing
