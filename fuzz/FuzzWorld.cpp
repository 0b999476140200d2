/*
 * Builds the one shared world on first use and takes it down at exit. The folder exists and the
 * log is silent before the world starts, and the data path is set before the store is asked for.
 */
#include "FuzzWorld.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace {

std::filesystem::path MakeDataFolder() {
    // mkdtemp fills in the six X's in place, so this string afterwards holds the folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "merrowin-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
}

}  // namespace

FuzzWorld& FuzzWorld::Get() {
    static FuzzWorld instance;
    return instance;
}

void FuzzWorld::SilenceLog() {
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
}

FuzzWorld::FuzzWorld() : dataFolder_(MakeDataFolder()) {
    SilenceLog();
    world_.emplace();
    world_->Service<engine::Application>().SetPersistentDataPath(dataFolder_);
    world_->Service<engine::PreferenceStore>();
}

FuzzWorld::~FuzzWorld() {
    world_.reset();  // its store writes into the folder as it closes
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}
