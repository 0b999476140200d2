/*
 * Registers a builder for each scene name and one for the finish panel, so nothing is built until
 * the registry calls it. The names come from the descriptions of the EScenes values.
 */
#include "activity_framework/ActivityFrameworkCatalog.h"

#include <string>

#include "activity_framework/ActivityScene.h"
#include "activity_framework/finish_screen/FinishUITemplate.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "foundation/extensions/EnumeratorExtensions.h"
#include "ui/scene_loading/EScenes.h"

void ActivityFrameworkCatalog::Register() {
    for (EScenes scene : EnumeratorExtensions::GetValues<EScenes>()) {
        // The builder keeps its own copy of the name, because this local is gone by the time the
        // scene is opened.
        const std::string name = EnumeratorExtensions::GetDescription(scene);
        engine::SceneRegistry::Register(name, [name] { ActivityScene::Build(name); });
    }
    engine::TemplateRegistry::Register(FinishUITemplate::kPath, &FinishUITemplate::Build);
}
