// Every drawn model stays within its triangle budget, so a dozen soldiers and two vehicles in
// view stay cheap on a phone (the budgets stand in the README). Triangles are counted as drawn
// up close: each part's primitive at full detail, or its named mesh.
#include "tests/content/templates/template_fixture.hpp"

#include <map>

#include "content/templates/template_names.hpp"
#include "engine/core/object.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitive_mesh.hpp"
#include "engine/render/render_assets.hpp"

namespace {

using template_budget = content_test::template_world;

std::size_t triangles(const engine::object& o, const engine::render_assets& assets) {
    std::size_t n = 0;
    if (const auto* r = o.get<engine::mesh_renderer>()) {
        const engine::mesh_data* named = r->mesh_name.empty() ? nullptr : assets.mesh(r->mesh_name);
        n += named ? named->indices.size() / 3 : engine::build_primitive_mesh(r->shape).indices.size() / 3;
    }
    for (const engine::object* c : o.children()) n += triangles(*c, assets);
    return n;
}

TEST_F(template_budget, every_model_stays_within_its_triangle_budget) {
    namespace n = content::template_names;
    const std::map<std::string_view, std::size_t> budget{
        {n::rifleman, 2500},   {n::patrol_rifleman, 2500}, {n::gunner, 2500},      {n::officer, 2500},
        {n::paratrooper, 3000}, {n::helicopter, 2000},     {n::humvee, 1500},      {n::humvee_wreck, 2000},
        {n::explosive_barrel, 500}, {n::jet, 2000},
    };
    auto& assets = engine::render_assets::of(w);
    for (const auto& [name, most] : budget) {
        const engine::object* t = w.find_template(name);
        ASSERT_NE(t, nullptr) << name;
        std::size_t have = triangles(*t, assets);
        EXPECT_LE(have, most) << name;
        EXPECT_GT(have, 0u) << name;
    }
}

}  // namespace
