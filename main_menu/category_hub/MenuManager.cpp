/*
 * Listens for scene loads while enabled and answers each with a refresh of the page stack, the
 * audio clips for no particular game, and the hub's main page.
 */
#include "main_menu/category_hub/MenuManager.h"

#include "main_menu/category_hub/MainPanel.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/GameInitializer.h"
#include "ui/pages/PageStacker.h"
#include "ui/pages/UIFactory.h"
#include "ui/scene_loading/AddressableManager.h"

void MenuManager::OnEnable() {
    Kestrelwood::Common::GameInitializer::MerrowinMainSceneIsLoaded = true;
    AddressableManager::onSceneLoadedEvent.Add(this, &MenuManager::OnSceneLoaded);
}

void MenuManager::OnDisable() { AddressableManager::onSceneLoadedEvent.Remove(this, &MenuManager::OnSceneLoaded); }

void MenuManager::OnSceneLoaded(engine::Scene /*scene*/, engine::LoadSceneMode /*mode*/) {
    Kestrelwood::Common::PageStacker::Refresh();
    if (auto* audio = MerrowinAudioController::Instance()) audio->ChangeAudioClipsFor(SubActivities::NONE);
    // Pushed after Refresh, so the page joins the stack as that left it; when no MainPanel is
    // found, nothing is added.
    if (auto* main = Kestrelwood::UI::UIFactory::Get<MainPanel>()) Kestrelwood::Common::PageStacker::AddPage(main);
}
