#pragma once
// ALSA writes its search for a sound card straight to standard error (eight lines on a machine
// without one). Off unless the log is verbose: the one line that matters, that the game plays
// silently, comes from the audio device itself.

namespace engine::audio_detail {

void quiet_alsa_unless_verbose();

}  // namespace engine::audio_detail
