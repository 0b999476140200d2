#include "SceneCatalog.h"

#include "AppManagers.h"
#include "activity_framework/ActivityFrameworkCatalog.h"
#include "arrangement_games/ArrangementGamesCatalog.h"
#include "engine/scene/SceneRegistry.h"
#include "foundation/FoundationCatalog.h"
#include "foundation/startup/StartupScenes.h"
#include "learning_games/LearningGamesCatalog.h"
#include "letters_speech/LettersSpeechCatalog.h"
#include "main_menu/MainMenuCatalog.h"
#include "media/MediaCatalog.h"
#include "roleplay_games/RoleplayGamesCatalog.h"
#include "ui/UiCatalog.h"

void SceneCatalog::RegisterAll() {
    // The placeholder first: a scene no subsystem builds yet still opens.
    ActivityFrameworkCatalog::Register();
    UiCatalog::Register();
    FoundationCatalog::Register();
    MainMenuCatalog::Register();
    LearningGamesCatalog::Register();
    LettersSpeechCatalog::Register();
    ArrangementGamesCatalog::Register();
    RoleplayGamesCatalog::Register();
    MediaCatalog::Register();
    engine::SceneRegistry::Register(StartupScenes::kSplash, [] {
        // The scene first: a changed app version wipes the preferences before the managers load the state record.
        StartupScenes::BuildSplash();
        AppManagers::Build();
    });
}
