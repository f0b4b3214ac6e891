/*
 * Fills the shared mute switches from the progress store on awake; being static, they change for
 * every reader at once.
 */
#include "audio/GameManager1.hpp"

#include "engine/store/store_service.hpp"

namespace game {

bool GameManager1::stored_mute(const engine::progress_store& store, const char* key) {
    return store.get_text(key, "no") == "yes";
}

void GameManager1::load(const engine::progress_store& store) {
    isMusicMute = stored_mute(store, "Music");
    isSoundMute = stored_mute(store, "Audio");
}

void GameManager1::awake() { load(engine::store_of(w())); }

}  // namespace game
