/*
 * Builds a bare dress-up controller with a phase and kid objects, and sets which edition the app
 * believes it is. Choose writes to settings shared beyond the fixture, so an edition holds until
 * those settings are written again. Kid then reads back where the game has moved a kid.
 */
#pragma once

#include <string>

#include "activity_framework/phases/Phase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "foundation/state/LocalDataManager.h"
#include "roleplay_games/dress_up/KDGameController.h"
#include "services/NewRemoteServices.h"
#include "tests/foundation/FoundationTest.h"

namespace testsupport {

// A dress-up controller with its two kids at the origin, in a phase of the given name, for an edition.
class DressUpTest : public FoundationTest {
public:
    struct Edition {
        const char* package;
        bool merrowin;
        bool removeAds;
    };
    static constexpr Edition kMerrowin{MerrowinGameConstants::MERROWIN_BUNDLE_ID, true, false};
    static constexpr Edition kMossyPipWithAds{MerrowinGameConstants::MOSSY_PIP_BUNDLE_ID, false, false};
    static constexpr Edition kMossyPipWithoutAds{MerrowinGameConstants::MOSSY_PIP_BUNDLE_ID, false, true};

    void Choose(const Edition& edition) {
        TheAllMotherOfInit::PackageName = edition.package;
        NewRemoteServices::REMOVE_NOADS = edition.removeAds;
        LocalDataManager::Instance()->IsHopscape = edition.merrowin;
    }

    // The first kid is named Boy and any later one Girl, so kids = 3 gives Boy, Girl, Girl.
    com::Merrowin::Core::KDGameController* MakeGame(const std::string& phaseName, int kids = 2) {
        auto* root = engine::GameObject::Create("KDGameController");
        // Kept inactive until the phase and the kids are in place, so that whatever the controller
        // does on activation finds them set.
        root->SetActive(false);
        auto* game = root->AddComponent<com::Merrowin::Core::KDGameController>();
        auto* phase = engine::GameObject::Create(phaseName, root->GetTransform());
        game->currentPhase = phase->AddComponent<com::Merrowin::Core::Phase>();
        for (int i = 0; i < kids; ++i) {
            game->placeholders.emplace_back(engine::GameObject::Create(i == 0 ? "Boy" : "Girl", root->GetTransform()));
        }
        root->SetActive(true);
        return game;
    }
    // The position is relative to the controller's root, and index must be below the number of
    // kids made.
    static engine::Vector3 Kid(com::Merrowin::Core::KDGameController* game, int index) {
        return game->placeholders[static_cast<std::size_t>(index)]->GetTransform()->LocalPosition();
    }
};

}  // namespace testsupport
