/*
 * Puts the builder of the pre-splash scene into the engine's scene registry under its scene key.
 */
#include "foundation/FoundationCatalog.h"

#include "engine/scene/SceneRegistry.h"
#include "foundation/startup/StartupScenes.h"

void FoundationCatalog::Register() {
    engine::SceneRegistry::Register(StartupScenes::kPreSplash, &StartupScenes::BuildPreSplash);
}
