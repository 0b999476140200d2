/*
 * Ties template paths to the functions that build the app-wide overlays, so that an overlay can be
 * asked for by path. Builders are handed over by address and not called here. Register therefore
 * has to run before the first request for one of these paths.
 */
#include "ui/UiCatalog.h"

#include "engine/scene/TemplateRegistry.h"
#include "ui/dialogs/PopUpBoxTemplate.h"
#include "ui/dialogs/ToastTemplate.h"
#include "ui/particles/ParticleController.h"
#include "ui/particles/ParticlesHolderTemplate.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/scene_loading/UISceneLoaderTemplate.h"
#include "ui/transitions/LoaderTemplate.h"

void UiCatalog::Register() {
    engine::TemplateRegistry::Register(PopUpBoxTemplate::kPath, &PopUpBoxTemplate::Build);
    engine::TemplateRegistry::Register(ToastTemplate::kPath, &ToastTemplate::Build);
    engine::TemplateRegistry::Register(UISceneLoader::kTemplatePath, &UISceneLoaderTemplate::Build);
    // The popups register as a group of their own.
    PopupTemplates::Register();
    engine::TemplateRegistry::Register(ParticleController::PARTICLE_HOLDER, &ParticlesHolderTemplate::Build);
    engine::TemplateRegistry::Register(LoaderTemplate::kPath, &LoaderTemplate::Build);
    // The splash has its own path and builder in the same class, so the path alone picks the
    // variant.
    engine::TemplateRegistry::Register(LoaderTemplate::kSplashPath, &LoaderTemplate::BuildSplash);
}
