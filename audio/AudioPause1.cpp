#include "audio/AudioPause1.hpp"

#include "audio/GameManager1.hpp"
#include "engine/core/object.hpp"
#include "engine/store/store_service.hpp"

namespace game {

bool AudioPause1::followed_flag() const { return isMusic ? GameManager1::isMusicMute : GameManager1::isSoundMute; }

// The sound switch is read again from the store, so a source made in a new scene starts right
// even before that scene's audio manager has run.
void AudioPause1::reload_and_apply() {
    GameManager1::isSoundMute = GameManager1::stored_mute(engine::store_of(w()), "Audio");
    source_ = owner().get<engine::audio_source>();
    if (source_) source_->mute = followed_flag();
}

void AudioPause1::awake() { reload_and_apply(); }

void AudioPause1::start() { reload_and_apply(); }

void AudioPause1::update() {
    if (!source_) return;
    bool muted = followed_flag();
    if (source_->mute != muted) source_->mute = muted;
}

}  // namespace game
