#pragma once
// Reading the fields of a level entry, shared by the campaign's levels and the contracts (which
// are played in a level of their own). Private to content/.

#include "content/json_fields.hpp"
#include "content/level_table.hpp"

namespace content {

// Every field of a level but its number: where it is played and what the spawner sends.
void read_level_fields(const entry_reader& r, level_entry& e);

}  // namespace content
