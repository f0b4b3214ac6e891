#pragma once
// The player's four rifles as first-person models, barrel along +Z, all on the rifle layer.
// Each rifle root holds "Model" (what the rifle clips move), with the children "Bolt" (worked by
// the "Bolt" clip), "Magazine" (dropped by "Reload"), and the points "ShellSpawn" and "Muzzle".

#include <array>
#include <string_view>

namespace engine {
class object;
}

namespace content {

enum class rifle_kind { bolt_action, heavy, marksman, long_range };
inline constexpr std::array<rifle_kind, 4> rifle_kinds{rifle_kind::bolt_action, rifle_kind::heavy,
                                                        rifle_kind::marksman, rifle_kind::long_range};

namespace rifle_paths {
inline constexpr const char* model = "Model";
inline constexpr const char* bolt = "Model/Bolt";
inline constexpr const char* magazine = "Model/Magazine";
inline constexpr const char* shell_spawn = "Model/ShellSpawn";
inline constexpr const char* muzzle = "Model/Muzzle";
}  // namespace rifle_paths

std::string_view rifle_object_name(rifle_kind k);  // "Rifle_bolt_action", ...
// Builds the model of `kind` under `root` (the rifle's own object).
void build_rifle_model(engine::object& root, rifle_kind kind);

}  // namespace content
