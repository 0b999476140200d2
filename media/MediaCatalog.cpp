#include "media/MediaCatalog.h"

#include "engine/scene/SceneRegistry.h"
#include "media/interactive_rhymes/InteractiveRhymeGalleryScene.h"
#include "media/interactive_rhymes/RhymeScene.h"
#include "media/stories/StoryScene.h"

// The activities not built yet open the placeholder screen until their builders are added here.
void MediaCatalog::Register() {
    engine::SceneRegistry::Register(StoryScene::kName, &StoryScene::Build);
    engine::SceneRegistry::Register(InteractiveRhymeGalleryScene::kName, &InteractiveRhymeGalleryScene::Build);
    RhymeScene::Register();
}
