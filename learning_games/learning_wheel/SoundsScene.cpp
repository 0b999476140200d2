/*
 * Assembles the sounds wheel as an object tree and wires it to one SoundsRollerCoaster. The cabin
 * strip, the panel holder, the arrows and the back button go onto the frame's canvas, while the
 * controller and the sounds sit under the root beside it. The controller is created before the
 * panels, so the loop can hand it each panel as it is built. Its other fields are filled once
 * their objects exist, and the root is activated last.
 */
#include "learning_games/learning_wheel/SoundsScene.h"

#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "learning_games/learning_panels/LearningPanelBuilder.h"
#include "learning_games/learning_panels/LearningPanelsTable.h"
#include "learning_games/learning_panels/LearningWheelActivity.h"
#include "learning_games/learning_wheel/LearningWheelTable.h"
#include "learning_games/learning_wheel/LearningWheelScene.h"
#include "learning_games/learning_wheel/SoundCategories.h"
#include "learning_games/learning_wheel/SoundsRollerCoaster.h"
#include "ui/audio/AudioController.h"
#include "ui/panels/UIPanel.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using Data = LearningWheelTable;
using Panels = LearningPanelsTable;
using engine::Color;
using engine::RectTransform;
using engine::Vector2;

constexpr const char* kPrevEmoji = "\xE2\xAC\x85\xEF\xB8\x8F";  // left arrow
constexpr const char* kNextEmoji = "\xE2\x9E\xA1\xEF\xB8\x8F";  // right arrow

// The sounds wheel's panels are the four sound groups, named after their category.
constexpr ELearningWheelActivities kCategories[] = {
    ELearningWheelActivities::DomesticAnimals, ELearningWheelActivities::WildAnimals, ELearningWheelActivities::Birds,
    ELearningWheelActivities::Vehicles};

}  // namespace

void SoundsScene::Build() {
    LearningWheelScene::Frame frame = LearningWheelScene::MakeFrame(kName, Data::kSoundsSky);
    engine::Transform* canvas = frame.canvas;
    std::vector<std::string> tags{SoundsRollerCoaster::kClickTag};
    // The sound list needs the click tag, the label of each group's button and the name of each
    // item, so a group of six items adds seven tags.
    for (const Panels::SoundGroup& group : Panels::kSoundGroups) {
        tags.push_back(LearningPanelBuilder::Label(group.button));
        for (const Panels::Item& item : group.items) tags.emplace_back(item.name);
    }
    auto* sounds = LearningWheelScene::MakeSounds(frame.root->GetTransform(), tags);

    engine::GameObject* stripView = RectTransform::CreateObject("StripView", canvas);
    RectTransform::Of(stripView)->StretchToParent();
    const LearningWheelScene::Strip strip =
        LearningWheelScene::MakeStrip(stripView->GetTransform(), {0, 0}, frame.size.x, frame.portrait ? 2 : 1);
    // The strip's input panel lies inside the strip view, so showing it never shows the strip over a panel.
    strip.view->AddComponent<engine::CanvasGroup>();
    auto* input = strip.view->AddComponent<UIPanel>();
    input->isActiveOnStart = false;

    engine::GameObject* panels = RectTransform::CreateObject("PanelHolder", canvas, false);
    RectTransform::Of(panels)->StretchToParent();
    auto* controller = engine::GameObject::Create("SoundsRollerCoaster", frame.root->GetTransform())
                           ->AddComponent<SoundsRollerCoaster>();
    const Vector2 area = frame.portrait ? Vector2{660, 900} : Vector2{1000, 480};
    // The index ties three things together: the category, the sound group and the panel's place in
    // allActivities, which spawnIndex repeats. A group added to the table therefore needs its
    // category at the same position in kCategories.
    for (std::size_t i = 0; i < std::size(Panels::kSoundGroups); ++i) {
        const Panels::SoundGroup& group = Panels::kSoundGroups[i];
        const Panels::Panel data{kCategories[i], group.picture, group.button, Data::kSoundsSky, group.items};
        LearningWheelActivity* panel = LearningPanelBuilder::Build(panels->GetTransform(), data, area);
        panel->spawnIndex = static_cast<int>(i);
        controller->allActivities.emplace_back(panel);
    }

    // Landscape puts the arrows beside the panel: an area 1000 wide reaches 500 from its middle,
    // and the arrows stand at 570. Portrait ignores arrowX and puts them at -560, past the 450
    // that an area 900 high reaches.
    const float arrowX = frame.portrait ? 0 : 570;
    const Vector2 prevAt = frame.portrait ? Vector2{-200, -560} : Vector2{-arrowX, -40};
    const Vector2 nextAt = frame.portrait ? Vector2{200, -560} : Vector2{arrowX, -40};
    engine::GameObject* prev = LearningWheelScene::RoundButton("PreviousButton", canvas, kPrevEmoji, {0.5f, 0.5f},
                                                               prevAt, Color{0.45f, 0.70f, 0.95f, 1});
    engine::GameObject* next = LearningWheelScene::RoundButton("NextButton", canvas, kNextEmoji, {0.5f, 0.5f}, nextAt,
                                                               Color{0.45f, 0.70f, 0.95f, 1});
    // The handler keeps a Ref and tests it before the call, so it does not rely on the controller
    // still being there when the button is clicked.
    SceneKit::BackButton(canvas)->OnClick().Add([ref = engine::Ref<SoundsRollerCoaster>(controller)] {
        if (ref) ref->OnClickBack();
    });

    // The scroll rect and the input panel both sit on strip.view, while myCG is the wrapper around
    // it, so the whole strip can be switched without touching the input panel's own state.
    controller->audioController = sounds;
    controller->CabinPrefab = &LearningWheelScene::MakeCabin;
    controller->scrollRect = strip.view->GetComponent<engine::ScrollRect>();
    controller->ActivityInput = input;
    controller->content = RectTransform::Of(strip.content);
    controller->myCG = stripView;
    controller->HolderCG = panels;
    controller->contentSize = strip.content->GetComponent<engine::ContentSizeFitter>();
    controller->nextButton = next->GetComponent<engine::Button>();
    controller->previousButton = prev->GetComponent<engine::Button>();

    // Activation comes after the wiring, so code that waits for the root to become active finds
    // the controller's fields set.
    SceneSystems::Place(frame.root->GetTransform());
    frame.root->SetActive(true);
}
