#include "AppManagers.h"

#include "foundation/state/LocalDataManager.h"

void AppManagers::Build() {
    // The state record is loaded before anything reads it.
    LocalDataManager::Instance();
}
