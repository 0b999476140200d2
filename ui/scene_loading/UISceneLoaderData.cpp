/*
 * Expands a fixed list of scenes and flags into the lookup table that scene switching reads. The
 * first call to BuiltIn builds the full records from the rows, and later calls return the same
 * table by reference. GetSceneData scans whichever table it is called on from the front, so a
 * lookup costs at most one pass over the entries.
 */
#include "ui/scene_loading/UISceneLoaderData.h"

#include "foundation/extensions/EnumeratorExtensions.h"
#include "ui/scene_loading/EScenes.h"

namespace {

struct Row {
    EScenes scene;
    bool isAddressable;
};

// The start-up scenes, the main menu and the screens inside an activity load directly; the activities and
// media screens the menus open go through AddressableManager, which counts and reports each opening.
constexpr Row kRows[] = {
    {EScenes::PreSplash, false},
    {EScenes::Splash, false},
    {EScenes::MainMenu, false},
    {EScenes::Story, true},
    {EScenes::Video, true},
    {EScenes::ColoringActivity, true},
    {EScenes::ScratchingActivity, true},
    {EScenes::PuzzleActivity, true},
    {EScenes::JoinDotsActivity, true},
    {EScenes::LearningWheel, true},
    {EScenes::ShadowMatch, true},
    {EScenes::InteractiveRhyme, true},
    {EScenes::TracingActivity, true},
    {EScenes::TracingGame, false},
    {EScenes::ActivitySelection, false},
    {EScenes::Sounds, true},
    {EScenes::FeedAnimal, true},
    {EScenes::SizeSorting, true},
    {EScenes::Music, true},
    {EScenes::Wordplay, true},
    {EScenes::Colors, true},
    {EScenes::Speech, true},
    {EScenes::SpeechMain, true},
    {EScenes::Quiz, true},
    {EScenes::BodyPart, true},
    {EScenes::Sparkling, true},
    {EScenes::Rainbow, true},
    {EScenes::PetSaloonMain, true},
    {EScenes::VehicleAssemblyNew, true},
    {EScenes::VehicleWash, true},
    {EScenes::JuicerMain, true},
    {EScenes::BakeryMain, true},
    {EScenes::PBPMain, true},
    {EScenes::IcecreamMaker, true},
    {EScenes::KidsSaloon, true},
    {EScenes::KidsDressingMain, true},
    {EScenes::BirthdayPartyArrangement, true},
    {EScenes::KidsRoomArrangement, true},
    {EScenes::FarmAnimals, true},
    {EScenes::FlowerShopNew, true},
    {EScenes::BabyPhoneMain, true},
    {EScenes::BalloonPop, true},
};

UISceneLoaderData MakeBuiltIn() {
    UISceneLoaderData data;
    for (const Row& row : kRows) {
        const std::string name = EnumeratorExtensions::GetDescription(row.scene);
        // One text serves as the lookup key, the record's name and the end of its path, so a
        // description "Story" gives the path "Scenes/Story". Changing a description therefore
        // changes all three.
        data.sceneDetails.push_back(UISceneDetails{name, SceneData{name, "Scenes/" + name, row.isAddressable}});
    }
    return data;
}

}  // namespace

// The match is exact, case included. The record is returned as a copy, so it stays valid if the
// table changes later.
std::optional<SceneData> UISceneLoaderData::GetSceneData(std::string_view sceneName) const {
    for (const auto& details : sceneDetails) {
        if (details.sceneNames == sceneName) return details.sceneData;
    }
    return std::nullopt;
}

const UISceneLoaderData& UISceneLoaderData::BuiltIn() {
    // The initialisation runs once, even with concurrent first callers. UISceneLoader keeps a
    // pointer to this table, which the static storage keeps valid after the call.
    static const UISceneLoaderData data = MakeBuiltIn();
    return data;
}
