// Checks of one level against its environment and the shared tables.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/content_check.hpp"
#include "content/json_fields.hpp"
#include "content/walkable_ground.hpp"

namespace content {
namespace {

// The random wave size is drawn from [1, max_number_of_waves) and clamped to 2..10.
int largest_wave(const level_entry& l) { return std::clamp(l.max_number_of_waves - 1, 2, 10); }

// An index outside the table counts as not using positions. Such an index already gets its fault
// from check_templates, so the counts built on this can still be taken for a faulty level.
bool template_uses_positions(const std::vector<enemy_template_info>& templates, int index) {
    return index >= 0 && index < static_cast<int>(templates.size()) &&
           templates[static_cast<std::size_t>(index)].uses_positions;
}

// Counts entries, not distinct templates: level_elements of 3, 3, 5 gives 3 when templates 3 and 5
// both use positions.
int start_position_users(const level_entry& l, const std::vector<enemy_template_info>& templates) {
    return static_cast<int>(std::count_if(l.level_elements.begin(), l.level_elements.end(),
                                          [&](int e) { return template_uses_positions(templates, e); }));
}

// Yaw of `to` seen from `from`, in degrees, with positive yaw toward +X.
float yaw_to(const engine::vec3& from, const engine::vec3& to) {
    // The x difference goes first, so a point straight along +Z reads 0 and one along +X reads 90.
    // Height plays no part, and the result lies within -180..180.
    return std::atan2(to.x - from.x, to.z - from.z) * engine::rad_to_deg;
}

// Whether some turn of `yaw` by whole circles lies in [lo, hi].
bool yaw_within(float yaw, float lo, float hi) {
    // The limits may run past half a circle while yaw_to does not. For limits 150..200 a point at
    // yaw -170 is inside, because -170 + 360 = 190.
    for (float k = -2; k <= 2; ++k)
        if (yaw + 360.0f * k >= lo && yaw + 360.0f * k <= hi) return true;
    return false;
}

// A soldier placed at the start who stands where he is made: neither a bird nor a paratrooper,
// who is lifted into the sky to come down.
bool stands_at_start(const std::vector<enemy_template_info>& templates, int index) {
    if (index < 0 || index >= static_cast<int>(templates.size())) return false;
    const enemy_template_info& t = templates[static_cast<std::size_t>(index)];
    return t.family != enemy_family::bird && !t.paratrooper;
}

// Turns `a` by whole circles into (-180, 180].
float wrapped(float a) {
    a = std::fmod(a + 180.0f, 360.0f);
    return (a <= 0 ? a + 360.0f : a) - 180.0f;
}

}  // namespace

float opening_view_half_width() {
    float aspect = reference_screen_width / reference_screen_height;
    return std::atan(std::tan(opening_view_height * 0.5f * engine::deg_to_rad) * aspect) * engine::rad_to_deg;
}

namespace {

class level_checker {
public:
    level_checker(const level_entry& l, const environment_data* env, const sky_table& skies,
                  const std::vector<enemy_template_info>& templates, const std::string& file, std::string entry,
                  std::vector<std::string>& faults)
        : l_(l), env_(env), skies_(skies), templates_(templates), file_(file), entry_(std::move(entry)),
          faults_(faults) {}

    void run() {
        check_counts();
        check_templates();
        check_sky();
        check_birds();
        if (!env_) {
            fault("environment", "unknown environment \"" + l_.environment + "\"");
            return;
        }
        if (l_.player_start < 0 || l_.player_start >= static_cast<int>(env_->player_starts.size())) {
            fault("player_start", "index " + std::to_string(l_.player_start) + " out of range (environment \"" +
                                      l_.environment + "\" has " + std::to_string(env_->player_starts.size()) + ")");
        } else {
            check_aim_limits();
        }
        check_vehicle_points();
        check_bird_container();
        check_capacity();
        check_spawn_points();
        if (l_.player_start >= 0 && l_.player_start < static_cast<int>(env_->player_starts.size()))
            check_first_target();
    }

private:
    void fault(std::string_view field, std::string_view what) { faults_.push_back(fault_text(file_, entry_, field, what)); }

    void within(std::string_view field, int value, int minimum, int maximum) {
        if (value < minimum || value > maximum)
            fault(field, "must be from " + std::to_string(minimum) + " to " + std::to_string(maximum) + ", is " +
                             std::to_string(value));
    }

    // Each count has a bound: past it a mission would grind rather than play.
    void check_counts() {
        within("number_of_waves", l_.number_of_waves, 0, level_bounds::most_waves);
        within("max_number_of_waves", l_.max_number_of_waves, 2, level_bounds::most_wave_bound);
        within("min_enemies", l_.min_enemies, 0, level_bounds::most_min_enemies);
        within("number_of_helis", l_.number_of_helis, 0, level_bounds::most_helis);
        within("number_of_humvees", l_.number_of_humvees, 0, level_bounds::most_humvees);
        if (l_.level_elements.size() > static_cast<std::size_t>(level_bounds::most_level_elements))
            fault("level_elements", "at most " + std::to_string(level_bounds::most_level_elements) + " enemies at the start, has " +
                                        std::to_string(l_.level_elements.size()));
    }

    void check_templates() {
        int n = static_cast<int>(templates_.size());
        // A level opens with enemies in the field; the waves only follow them.
        if (l_.level_elements.empty()) fault("level_elements", "needs at least one enemy");
        // Every bad entry gets its own fault, with its place in the list, as the same index may
        // stand there more than once.
        for (std::size_t i = 0; i < l_.level_elements.size(); ++i) {
            int e = l_.level_elements[i];
            if (e < 0 || e >= n)
                fault("level_elements", "entry " + std::to_string(i) + ": index " + std::to_string(e) +
                                            " out of range (" + std::to_string(n) + " enemy templates)");
        }
        if (l_.wave_template < 0 || l_.wave_template >= n)
            fault("wave_template", "index " + std::to_string(l_.wave_template) + " out of range (" + std::to_string(n) +
                                       " enemy templates)");
    }

    void check_sky() {
        int n = static_cast<int>(skies_.skyboxes.size());
        // Only the fixed-sequence modes read -1 as "no fixed sky"; random_after takes every entry as a sky.
        bool minus_one_ok = skies_.start_effects_type == start_effects::public_seq ||
                            skies_.start_effects_type == start_effects::random ||
                            (skies_.start_effects_type == start_effects::random_after && l_.level > skies_.random_after_no);
        // -1 passes only in the modes above; -2, or an index equal to the number of skies, is a
        // fault in all of them.
        if ((l_.sky < 0 || l_.sky >= n) && !(l_.sky == -1 && minus_one_ok))
            fault("sky", "index " + std::to_string(l_.sky) + " out of range (" + std::to_string(n) + " skies)");
    }

    void check_birds() {
        const std::string limit = number_text(speed_limit);
        // x is the minimum and y the maximum; equal values pass and give one fixed speed. Testing
        // the negated good case also faults a NaN, for which every comparison is false.
        if (!(l_.speed_of_bird.x > 0 && l_.speed_of_bird.y >= l_.speed_of_bird.x && l_.speed_of_bird.y <= speed_limit))
            fault("speed_of_bird", "expected 0 < minimum <= maximum <= " + limit);
        if (!(l_.speed_of_chasing > 0 && l_.speed_of_chasing <= speed_limit))
            fault("speed_of_chasing", "must be above 0 and at most " + limit);
    }

    void check_aim_limits() {
        // The field is stored as maximum, minimum, start: (60, -60, 0) lets the aim turn 60
        // degrees to either side of heading 0.
        float hi = l_.rot_x_limits.x, lo = l_.rot_x_limits.y, start = l_.rot_x_limits.z;
        if (!(lo <= start && start <= hi)) {
            // With the limits out of order the point tests below would blame places that may be
            // fine, so this one fault ends the check.
            fault("rot_x_limits", "expected minimum yaw (y) <= start heading (z) <= maximum yaw (x)");
            return;
        }
        // Relies on run having checked player_start against the list.
        const engine::vec3& eye = env_->player_starts[static_cast<std::size_t>(l_.player_start)].position;
        auto test = [&](std::string_view list, const std::vector<engine::vec3>& points) {
            for (std::size_t i = 0; i < points.size(); ++i)
                if (!yaw_within(yaw_to(eye, points[i]), lo, hi)) {
                    // Only the first point outside is reported for each list, and an empty list
                    // passes.
                    fault("rot_x_limits", std::string(list) + "[" + std::to_string(i) + "] " + describe(points[i]) +
                                              " lies outside the aim limits");
                    return;
                }
        };
        // Firing positions carry more than a point, so their places are copied out to go through
        // the same test.
        std::vector<engine::vec3> firing;
        for (const auto& f : env_->firing_positions) firing.push_back(f.position);
        test("array_enemy_pos", env_->array_enemy_pos);
        test("wandering_positions", env_->wandering_positions);
        test("firing_positions", firing);
        test("barrels", env_->barrels);
        // Vehicle points matter to the aim only when the level sends that kind of vehicle.
        if (l_.number_of_humvees > 0) test("humvee_end_pos", env_->humvee_end_pos);
        if (l_.number_of_helis > 0) test("heli_dest_pos", env_->heli_dest_pos);
    }

    void check_vehicle_points() {
        if (l_.number_of_helis > 0 && (env_->heli_spawn_pos.empty() || env_->heli_dest_pos.empty()))
            fault("number_of_helis", "the level sends helicopters but environment \"" + l_.environment +
                                         "\" has no helicopter points");
        if (l_.number_of_humvees > 0 && (env_->humvee_spawn_pos.empty() || env_->humvee_end_pos.empty()))
            fault("number_of_humvees", "the level sends humvees but environment \"" + l_.environment +
                                           "\" has no humvee points");
    }

    // A bird flies between the way-points of its environment's container.
    void check_bird_container() {
        if (env_->birds.present) return;
        for (std::size_t i = 0; i < l_.level_elements.size(); ++i) {
            int e = l_.level_elements[i];
            // check_templates has already reported this index; here it would read past the table.
            if (e < 0 || e >= static_cast<int>(templates_.size())) continue;
            const enemy_template_info& t = templates_[static_cast<std::size_t>(e)];
            if (t.family != enemy_family::bird) continue;
            fault("level_elements", "entry " + std::to_string(i) + ": the bird \"" + t.name + "\" needs way-points, but environment \"" +
                                        l_.environment + "\" has no \"bird_moving_container\"");
            // One fault is enough, since any further bird lacks the same container.
            return;
        }
    }

    // A soldier's places are freed when he dies, so the places in use never outnumber the
    // soldiers alive; one more is needed because a soldier draws his next place while he still
    // holds his own.
    void check_capacity() {
        int peak = peak_position_users(l_, templates_);
        // Without this return the extra place below would demand one position of each kind even
        // for a level whose enemies use none.
        if (peak == 0) return;
        // Blames the field that sets the peak. With 5 users at start, min_enemies 2 and
        // max_number_of_waves 5, a wave can bring the count to 2 + 4 = 6, so max_number_of_waves
        // is named and 7 positions of each kind are needed.
        std::string_view field = start_position_users(l_, templates_) >= peak ? "level_elements" : "max_number_of_waves";
        auto need = [&](std::string_view kind, std::size_t have) {
            auto wanted = static_cast<std::size_t>(peak) + 1;
            if (wanted > have)
                fault(field, "up to " + std::to_string(peak) + " soldiers alive at once need " + std::to_string(wanted) +
                                 " " + std::string(kind) + " positions; environment \"" + l_.environment + "\" has " +
                                 std::to_string(have));
        };
        need("wandering", env_->wandering_positions.size());
        need("firing", env_->firing_positions.size());
    }

    // Start-up places every entry of level_elements on the next spawn point in turn, and a wave
    // fills the spawn points from the first: enemies made together get points of their own only
    // while they are no more than the points.
    void check_spawn_points() {
        // As many enemies as points is still fine; the fault starts at one more.
        auto have = static_cast<int>(env_->array_enemy_pos.size());
        auto need = [&](std::string_view field, int count, std::string_view who) {
            if (count > have)
                fault(field, std::to_string(count) + " " + std::string(who) + " would share spawn points: environment \"" +
                                 l_.environment + "\" has " + std::to_string(have));
        };
        need("level_elements", static_cast<int>(l_.level_elements.size()), "enemies placed at start");
        // The clamp bounds this count: a max_number_of_waves of 20 still needs 10 points, and even
        // the smallest value needs 2.
        need("max_number_of_waves", largest_wave(l_), "soldiers of one wave");
    }

    // In the view the player first sees, with his chest and head in the rifle's clear sight.
    bool in_opening_view(const walkable_ground& ground, const engine::vec3& eye, const engine::vec3& feet) const {
        engine::vec3 chest = feet + engine::vec3{0, chest_height, 0};
        engine::vec3 d = chest - eye;
        float across = std::fabs(wrapped(yaw_to(eye, chest) - l_.rot_x_limits.z));
        float below = std::atan2(-d.y, std::hypot(d.x, d.z)) * engine::rad_to_deg;
        return across <= opening_view_half_width() && std::fabs(below) <= opening_view_height * 0.5f &&
               !ground.sight_blocker(eye, chest) && !ground.sight_blocker(eye, feet + engine::vec3{0, head_height, 0});
    }

    // Start-up gives the first enemy a random spawn point and each next one the point after: for
    // every first point, some soldier standing at the start must be in the opening view, so a
    // new player finds a target where he first looks.
    void check_first_target() {
        const auto& points = env_->array_enemy_pos;
        if (points.empty() || l_.level_elements.empty()) return;
        walkable_ground ground(*env_);
        engine::vec3 eye = env_->player_starts[static_cast<std::size_t>(l_.player_start)].position +
                           engine::vec3{0, eye_height, 0};
        auto n = points.size();
        for (std::size_t first = 0; first < n; ++first) {
            bool seen = false;
            std::size_t at = first;
            for (int e : l_.level_elements) {
                if (e < 0 || e >= static_cast<int>(templates_.size())) continue;  // skipped: takes no point
                seen = seen || (stands_at_start(templates_, e) && in_opening_view(ground, eye, points[at]));
                at = (at + 1) % n;
            }
            if (seen) continue;
            fault("level_elements", "no soldier placed at the start stands in clear sight within the opening view (" +
                                        number_text(opening_view_half_width()) + " degrees either side of the start heading " +
                                        number_text(l_.rot_x_limits.z) + ") when the first takes array_enemy_pos[" +
                                        std::to_string(first) + "]");
            return;
        }
    }

    const level_entry& l_;
    // Null when the level names an unknown environment; run returns before any check that reads
    // it.
    const environment_data* env_;
    const sky_table& skies_;
    const std::vector<enemy_template_info>& templates_;
    const std::string& file_;
    std::string entry_;
    std::vector<std::string>& faults_;
};

}  // namespace

// Compares two moments, the start of the level and the arrival of a wave. check_capacity uses the
// result both as the number to provide for and to decide which field to blame.
int peak_position_users(const level_entry& level, const std::vector<enemy_template_info>& templates) {
    int start_users = start_position_users(level, templates);
    // A wave starts once at most min_enemies soldiers live; those may all hold positions.
    int wave_users = template_uses_positions(templates, level.wave_template)
                         ? level.min_enemies + largest_wave(level)
                         : std::min(level.min_enemies, start_users);
    // For a wave template without positions the second figure cannot exceed start_users, so the
    // start decides. Otherwise min_enemies 3 and max_number_of_waves 6 give 3 + 5 = 8. Taking the
    // larger also keeps a negative min_enemies from pulling the peak below the start.
    return std::max(start_users, wave_users);
}

void check_level(const level_entry& level, const environment_data* env, const sky_table& skies,
                 const std::vector<enemy_template_info>& templates, const std::string& shown_name,
                 std::vector<std::string>& faults) {
    check_level_as(level, env, skies, templates, shown_name, "level " + std::to_string(level.level), faults);
}

void check_level_as(const level_entry& level, const environment_data* env, const sky_table& skies,
                    const std::vector<enemy_template_info>& templates, const std::string& shown_name,
                    const std::string& entry, std::vector<std::string>& faults) {
    level_checker(level, env, skies, templates, shown_name, entry, faults).run();
}

}  // namespace content
