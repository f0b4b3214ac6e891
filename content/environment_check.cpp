// Checks of one environment: its places stand on walkable ground clear of scenery, lie inside
// the engagement band, reach each other, spawn points show themselves to every player start, and
// every list a level needs is there.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "content/content_check.hpp"
#include "content/json_fields.hpp"
#include "content/models/soldier_model.hpp"
#include "content/walkable_ground.hpp"
#include "rifle/scope_optics.hpp"

namespace content {

// At distance d the view is 2 * d * tan(fov / 2) tall, so a soldier covers height / that of the
// screen. Setting his share of the 720 pixels to 60 and solving for d gives this formula. With a
// half_height of 0.05 it comes to 720 / (60 * 2 * 0.05) = 120 times the soldier's height.
float scope_reach() {
    namespace optics = game::scope_optics;
    float fov = optics::field_of_view(optics::slider_start, optics::zoom_threshold(optics::default_zoom_level));
    float half_height = std::tan(fov * engine::deg_to_rad * 0.5f);
    return soldier_size::height * reference_screen_height / (soldier_min_pixels * 2 * half_height);
}

namespace {

// Runs the checks of one environment and appends what it finds to the caller's fault list. It
// keeps references to the environment, the file name and the list, so it must not outlive them.
// The ground queries are set up once and shared by the checks.
class environment_checker {
public:
    environment_checker(const environment_data& env, const std::string& file, std::vector<std::string>& faults)
        : env_(env), ground_(env), file_(file), faults_(faults) {}

    // The spawn points come before the other soldier places because they settle soldier_island_,
    // the ground the wandering points, firing positions and barrels are then held to. Moved ahead
    // of that line, those checks would get -1 and skip the reachability test.
    void run() {
        check_starts();
        soldier_island_ = check_soldier_points("array_enemy_pos", env_.array_enemy_pos, -1);
        check_spawns_in_sight();
        check_spawns_apart();
        check_soldier_points("wandering_positions", env_.wandering_positions, soldier_island_);
        check_firing_positions();
        check_soldier_points("barrels", env_.barrels, soldier_island_);
        check_humvees();
        check_helis();
        check_birds();
        check_navigable_size();
    }

private:
    void fault(const std::string& entry, std::string_view field, std::string_view what) {
        faults_.push_back(fault_text(file_, entry, field, what));
    }
    static std::string indexed(std::string_view list, std::size_t i) {
        return std::string(list) + "[" + std::to_string(i) + "]";
    }
    void need_some(std::string_view list, std::size_t count, std::size_t minimum) {
        if (count < minimum)
            fault("environment", list, "needs at least " + std::to_string(minimum) + ", found " + std::to_string(count));
    }

    // A start is measured against the mean height of the spawn points: spawns at heights 0 and 4
    // average 2, so a start needs a height of 8 or more. Without spawn points the mean stays 0.
    // The height is tested only for a start that stands on something, so one start gives at most
    // one fault here.
    void check_starts() {
        need_some("player_starts", env_.player_starts.size(), 1);
        float spawn_height = 0;
        for (const auto& p : env_.array_enemy_pos) spawn_height += p.y;
        if (!env_.array_enemy_pos.empty()) spawn_height /= static_cast<float>(env_.array_enemy_pos.size());
        for (std::size_t i = 0; i < env_.player_starts.size(); ++i) {
            const engine::vec3& p = env_.player_starts[i].position;
            if (!ground_.supported(p))
                fault(indexed("player_starts", i), "position", describe(p) + " stands on nothing");
            else if (p.y < spawn_height + 6.0f)
                fault(indexed("player_starts", i), "position",
                      describe(p) + " is not a vantage: it must stand at least 6 above the spawn points");
        }
    }

    // A point an enemy stands on: walkable, in range and on the same ground as the spawn points.
    bool check_point(const std::string& entry, std::string_view field, const engine::vec3& p, int island,
                     float clearance = 0.3f) {
        // A point off the ground or inside a shape ends here with that single fault; its island
        // and range would tell nothing more.
        if (!ground_.on_ground(p)) {
            fault(entry, field, describe(p) + " is not on walkable ground");
            return false;
        }
        if (!ground_.body_clear(p, clearance)) {
            fault(entry, field, describe(p) + " is inside a solid shape");
            return false;
        }
        // A negative island means none is known yet and skips this test. This fault does not
        // return, so a point that cannot be reached is still checked for range.
        if (island >= 0 && ground_.island_of(p) != island)
            fault(entry, field, describe(p) + " cannot be reached from the spawn points");
        check_range(entry, field, p);
        return true;
    }

    // Both ends of the band count as inside: exactly 60 or 250 passes. The first start that fails
    // ends the loop, so a point gives at most one range fault however many starts there are. The
    // message spells the band out as text and must be changed along with engagement_min and
    // engagement_max.
    void check_range(const std::string& entry, std::string_view field, const engine::vec3& p) {
        for (std::size_t v = 0; v < env_.player_starts.size(); ++v) {
            float d = engine::distance(p, env_.player_starts[v].position);
            if (d < engagement_min || d > engagement_max) {
                fault(entry, field, describe(p) + " is " + whole_metres(d) + " from player start " +
                                        std::to_string(v) + ", outside the engagement band 60..250");
                return;
            }
        }
    }

    // A soldier standing here must read in the scope from every start.
    void check_reach(const std::string& entry, std::string_view field, const engine::vec3& p) {
        for (std::size_t v = 0; v < env_.player_starts.size(); ++v) {
            float d = engine::distance(p, env_.player_starts[v].position);
            // This limit is separate from the band: with a reach of 200, a point at 220 passes
            // check_range and still faults here.
            if (d > reach_) {
                fault(entry, field, describe(p) + " is " + whole_metres(d) + " from player start " +
                                        std::to_string(v) + ", beyond the scope's reach of " + whole_metres(reach_));
                return;
            }
        }
    }

    // Checks each point of a list and returns the island the list belongs to. Given an island of 0
    // or more, it holds the points to it and returns it unchanged; given -1, it finds one from the
    // points.
    int check_soldier_points(std::string_view list, const std::vector<engine::vec3>& points, int island) {
        int first_island = island;
        for (std::size_t i = 0; i < points.size(); ++i) {
            check_point(indexed(list, i), "position", points[i], island);
            // Barrels share the ground and range tests, but nobody has to be made out in the scope
            // there, so the reach is not asked of them.
            if (list != "barrels") check_reach(indexed(list, i), "position", points[i]);
            // The first point with an island of 0 or more decides; later ones leave it alone. If
            // no point has one, the result stays negative and the lists checked after it skip the
            // reachability test.
            if (first_island < 0) first_island = ground_.island_of(points[i]);
        }
        if (list == "array_enemy_pos") need_some(list, points.size(), 1);
        return first_island;
    }

    // Soldiers stand where they spawn: one no start can see could never be shot.
    void check_spawns_in_sight() {
        // Each start is judged by itself, so a spawn point hidden from two starts gives two
        // faults, each naming the shape in the way.
        for (std::size_t i = 0; i < env_.array_enemy_pos.size(); ++i) {
            const engine::vec3& p = env_.array_enemy_pos[i];
            for (std::size_t v = 0; v < env_.player_starts.size(); ++v)
                if (const static_shape* s = hidden_from(env_.player_starts[v].position, p))
                    fault(indexed("array_enemy_pos", i), "position",
                          describe(p) + " is hidden from player start " + std::to_string(v) + " by \"" + s->name + "\"");
        }
    }

    void check_spawns_apart() {
        const auto& points = env_.array_enemy_pos;
        // Comparing only with earlier points tests a pair once and never a point with itself. The
        // later point takes the fault, and the break keeps it to one: three points on one spot
        // give faults for the second and the third, both naming the first.
        for (std::size_t i = 0; i < points.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (float d = engine::distance(points[i], points[j]); d < spawn_spacing) {
                    fault(indexed("array_enemy_pos", i), "position",
                          describe(points[i]) + " is " + number_text(d) + " from array_enemy_pos[" + std::to_string(j) +
                              "]: spawn points must stand at least " + number_text(spawn_spacing) + " apart");
                    break;
                }
    }

    // Returns the first shape found in the way, or null when chest and head are both in plain
    // view. One hidden height is enough to fail, so a low wall that covers the chest but not the
    // head counts as hiding him.
    const static_shape* hidden_from(const engine::vec3& start, const engine::vec3& feet) const {
        engine::vec3 eye = start + engine::vec3{0, eye_height, 0};
        for (float h : {chest_height, head_height})
            if (const static_shape* s = ground_.sight_blocker(eye, feet + engine::vec3{0, h, 0})) return s;
        return nullptr;
    }

    void check_firing_positions() {
        for (std::size_t i = 0; i < env_.firing_positions.size(); ++i) {
            const firing_position& f = env_.firing_positions[i];
            std::string entry = indexed("firing_positions", i);
            check_point(entry, "position", f.position, soldier_island_);
            check_reach(entry, "position", f.position);
            // Only a pillar has a second place, where the soldier steps out to fire, and it must
            // pass the same tests as the first. For a blocker that field is never read from the
            // file, so testing it would fault a point nobody wrote.
            if (f.is_pillar()) {
                check_point(entry, "pillar_new_destination", f.pillar_new_destination, soldier_island_);
                check_reach(entry, "pillar_new_destination", f.pillar_new_destination);
            }
        }
    }

    void check_humvees() {
        need_some("humvee_spawn_pos", env_.humvee_spawn_pos.size(), 1);
        need_some("humvee_end_pos", env_.humvee_end_pos.size(), 1);
        for (std::size_t i = 0; i < env_.humvee_spawn_pos.size(); ++i) {
            const engine::vec3& p = env_.humvee_spawn_pos[i];
            if (!ground_.walkable(p, 1.0f)) fault(indexed("humvee_spawn_pos", i), "position", describe(p) + " is not on open walkable ground");
        }
        for (std::size_t i = 0; i < env_.humvee_end_pos.size(); ++i) {
            const engine::vec3& p = env_.humvee_end_pos[i];
            std::string entry = indexed("humvee_end_pos", i);
            if (!ground_.walkable(p, 1.0f)) {
                fault(entry, "position", describe(p) + " is not on open walkable ground");
                // An end point off open ground is left at that one fault, since its range and its
                // route have no use until it is moved.
                continue;
            }
            // Only where a humvee ends must lie in the engagement band; its spawn point may be
            // nearer or farther. End points past the last spawn point have no partner, so the
            // island test below leaves them out.
            check_range(entry, "position", p);
            // A humvee made at spawn point i drives to end point i.
            if (i < env_.humvee_spawn_pos.size() && ground_.island_of(env_.humvee_spawn_pos[i]) != ground_.island_of(p))
                fault(entry, "position", describe(p) + " cannot be reached from humvee_spawn_pos[" + std::to_string(i) + "]");
        }
    }

    void check_helis() {
        need_some("heli_spawn_pos", env_.heli_spawn_pos.size(), 1);
        need_some("heli_dest_pos", env_.heli_dest_pos.size(), 1);
        for (std::size_t i = 0; i < env_.heli_dest_pos.size(); ++i) {
            const engine::vec3& p = env_.heli_dest_pos[i];
            std::string entry = indexed("heli_dest_pos", i);
            // Where there is no ground under the hover point there is no height to compare with,
            // and only the range is checked. Over ground at height 4 the point must be at 19 or
            // above.
            auto h = ground_.ground_height(p.x, p.z);
            if (h && p.y < *h + 15.0f) fault(entry, "position", describe(p) + " hovers less than 15 above the ground");
            check_range(entry, "position", p);
        }
    }

    void check_birds() {
        // The next way-point is drawn from the container's children and never repeats the current one.
        if (env_.birds.present && env_.birds.way_points.size() < 2)
            fault("bird_moving_container", "way_points",
                  "needs at least 2 way-points, found " + std::to_string(env_.birds.way_points.size()));
    }

    // The ground's footprint and the scenery's height. A slab turns about the up axis only; a
    // shape tipped over may reach as high as its diagonal.
    void check_navigable_size() {
        // The corners start inside out, so the first shape taken sets them whatever its position.
        engine::vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
        auto take = [&](const engine::vec3& centre, float across, float up) {
            lo = {std::min(lo.x, centre.x - across), std::min(lo.y, centre.y - up), std::min(lo.z, centre.z - across)};
            hi = {std::max(hi.x, centre.x + across), std::max(hi.y, centre.y + up), std::max(hi.z, centre.z + across)};
        };
        // Half the slab's diagonal is used along both x and z, which covers it at any heading: a
        // 300 by 400 slab reaches 250 each way and counts as 500 by 500. A level can thus turn the
        // environment without outgrowing the limit.
        for (const ground_slab& g : env_.ground) take(g.position, std::hypot(g.size.x, g.size.z) * 0.5f, g.size.y * 0.5f);
        if (env_.ground.empty()) return;
        // Taken before the scenery is added, so width and depth are those of the ground alone.
        const float width = hi.x - lo.x, depth = hi.z - lo.z;
        if (width > nav_span_limit || depth > nav_span_limit)
            fault("environment", "ground", "spans " + whole_metres(width) + " by " + whole_metres(depth) +
                                               " m; the navigation mesh takes at most " + whole_metres(nav_span_limit) +
                                               " m a side");
        for (const static_shape& s : env_.geometry) {
            // A turn about the up axis leaves the height as it is. With any tilt, half the
            // diagonal is the most the shape can reach: a 3 by 4 by 12 shape has a diagonal of 13
            // and takes 6.5 up and down.
            const bool upright = s.rotation.x == 0 && s.rotation.z == 0;
            // Across is 0 because only the height is read from here on. The ground's own top and
            // bottom are already in lo and hi, so the height spans slabs and scenery together.
            take(s.position, 0, upright ? s.size.y * 0.5f : engine::length(s.size) * 0.5f);
        }
        if (hi.y - lo.y > nav_height_limit)
            fault("environment", "geometry", "spans " + whole_metres(hi.y - lo.y) +
                                                 " m in height; the navigation mesh takes at most " +
                                                 whole_metres(nav_height_limit) + " m");
    }

    // Whole metres, as a distance is shown: truncated, never converted past what an int holds.
    static std::string whole_metres(float d) {
        char buf[32];
        // "%.0f" alone would round 59.7 up to 60 and report a distance of 60 as outside 60..250;
        // truncated first, it shows 59.
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(std::trunc(d)));
        return buf;
    }

    const environment_data& env_;
    walkable_ground ground_;
    const std::string& file_;
    std::vector<std::string>& faults_;
    const float reach_ = scope_reach();
    // Stays -1 until run() has checked the spawn points; -1 also switches the reachability test
    // off.
    int soldier_island_ = -1;
};

}  // namespace

// Faults already in the list are kept, so the caller can gather several files in one list.
void check_environment(const environment_data& env, const std::string& shown_name, std::vector<std::string>& faults) {
    environment_checker(env, shown_name, faults).run();
}

}  // namespace content
