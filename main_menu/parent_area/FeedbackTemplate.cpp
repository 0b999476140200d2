/*
 * Builds the form's object tree in code: a full-screen root that carries the FeedbackSystem, with
 * the rating card and the suggestion card under it. Buttons are wired straight to the form's
 * methods, and the form gets references to its field and both pages. All of this must be in place
 * before the root is activated as the last step, since that wakes the components.
 */
#include "main_menu/parent_area/FeedbackTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main_menu/parent_area/FeedbackSystem.h"
#include "main_menu/parent_area/ParentAreaKit.h"
#include "ui/scene_kit/SceneKit.h"

namespace {
// An alpha of 0.72 lets the screen behind show faintly through.
constexpr engine::Color kBackdrop{0.05f, 0.05f, 0.12f, 0.72f};
constexpr engine::Vector2 kPageSize{660, 460};
constexpr engine::Vector2 kWide{280, 84};
}  // namespace

engine::GameObject* FeedbackTemplate::Build(engine::Transform* parent) {
    engine::GameObject* root = SceneKit::OverlayRoot("FeedbackSystem", parent, kBackdrop);
    engine::RectTransform::Of(root)->StretchToParent();
    auto* form = root->AddComponent<FeedbackSystem>();
    // Set while the root is still asleep, so the value is there when the panel's own set-up reads
    // it; the two cards below follow the same rule.
    form->isActiveOnStart = false;
    engine::Transform* at = root->GetTransform();

    auto* rating = ParentAreaKit::Card<UIPanel>("RatingPanel", at, kPageSize);
    rating->isActiveOnStart = false;
    engine::Transform* ratingAt = rating->GetTransform();
    ParentAreaKit::Label("Question", ratingAt, "FeedbackQuestion:Help us make the app better for your child?", {0, 90},
                         {600, 200}, 38);
    // The two buttons sit 320 apart, from -160 to 160, and are 280 wide, which leaves a gap of 40
    // between them. A longer caption has to fit in kWide or both offsets must change.
    ParentAreaKit::Button("LaterButton", ratingAt, "Later:Later", {-160, -140}, kWide)
        ->OnClick()
        .Add(form, &FeedbackSystem::OnPressLater);
    ParentAreaKit::Button("HelpButton", ratingAt, "HelpUs:Help us", {160, -140}, kWide, ParentAreaKit::kAccent)
        ->OnClick()
        .Add(form, &FeedbackSystem::OnPressAcceptHelp);

    auto* suggestion = ParentAreaKit::Card<UIPanel>("SuggestionPanel", at, kPageSize);
    suggestion->isActiveOnStart = false;
    engine::Transform* suggestionAt = suggestion->GetTransform();
    ParentAreaKit::Label("Prompt", suggestionAt, "FeedbackPrompt:Tell us what we can do better", {0, 170}, {600, 70},
                         34);
    engine::Image* field = SceneKit::Panel("Message", suggestionAt, {0, 10}, {580, 220}, engine::Color::White(), 20,
                                           "ParentArea/MessageField");
    // The input component sits on the field's background object, while the typed text is drawn by
    // a child label that has to be handed to it.
    auto* input = field->GetGameObject()->AddComponent<engine::InputField>();
    engine::Text* typed =
        SceneKit::StretchedLabel("Text", field->GetTransform(), "",
                                 SceneKit::LabelStyle{30, engine::Color::Black(), engine::TextAnchor::UpperLeft});
    input->SetTextComponent(typed);
    // FeedbackSystem reads the message through this reference and clears it after sending.
    form->Message = input;
    ParentAreaKit::Button("SendButton", suggestionAt, "Send:Send", {0, -170}, kWide, ParentAreaKit::kAccent)
        ->OnClick()
        .Add(form, &FeedbackSystem::OnPressSend);

    // The button handlers above use these only when pressed, so setting them after the wiring is
    // fine, as long as it comes before activation.
    form->RatingPanel = rating;
    form->SuggestionPanel = suggestion;
    // Awake runs now, while the form is the one being made; woken later it would take itself for a duplicate.
    root->SetActive(true);
    return root;
}
