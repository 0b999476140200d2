/*
 * Ties the resource paths of the pop-up box, the toast and the scene loader to their build
 * functions; only function addresses are passed, so registering builds nothing.
 */
#include "TemplateCatalog.h"

#include "engine/scene/TemplateRegistry.h"
#include "ui/PopUpBoxTemplate.h"
#include "ui/ToastTemplate.h"
#include "ui/UISceneLoader.h"
#include "ui/UISceneLoaderTemplate.h"

void TemplateCatalog::RegisterAll() {
    engine::TemplateRegistry::Register(PopUpBoxTemplate::kPath, &PopUpBoxTemplate::Build);
    engine::TemplateRegistry::Register(ToastTemplate::kPath, &ToastTemplate::Build);
    engine::TemplateRegistry::Register(UISceneLoader::kTemplatePath, &UISceneLoaderTemplate::Build);
}
