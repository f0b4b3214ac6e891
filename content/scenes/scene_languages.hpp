#pragma once
// Every caption of a built scene that the caption table translates gets a language_changer
// with its texts, so the whole scene reads in the chosen language.

#include "content/caption_table.hpp"
#include "engine/core/world.hpp"

namespace content {

void follow_language(engine::world& w, const caption_table& captions);
// The same for the labels below one object (a layer built after the scene, as the host's).
void follow_language(engine::object& root, const caption_table& captions);

}  // namespace content
