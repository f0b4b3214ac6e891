#pragma once
// The progress store as a world service, so behaviours reach the one store of the process
// through their world. A world without it hands out an in-memory store and says so once.

#include "engine/core/service.hpp"
#include "engine/store/progress_store.hpp"

namespace engine {

class world;

class store_service : public service {
public:
    store_service() { store_.open_in_memory(); }
    explicit store_service(const std::string& data_dir) { store_.open(data_dir); }
    progress_store& store() { return store_; }

private:
    progress_store store_;
};

// The world's store; a missing service is a log line and an in-memory stand-in.
progress_store& store_of(world& w);

}  // namespace engine
