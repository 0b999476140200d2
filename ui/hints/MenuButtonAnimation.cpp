/*
 * Walks a pulse down the menu's buttons, with Count as the position in mylist. Start schedules the
 * building of the list and then the first pulse; a newly used option name advances Count and
 * schedules StartAnim again. FirstClick gates that call, so the pulse moves on only after
 * StopAnimation has ended the one before.
 */
#include "ui/hints/MenuButtonAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/paging/ScrollButtonHandler.h"

namespace {
constexpr const char* kAnimCalledLog = "ANimCAlled";
}  // namespace

void MenuButtonAnimation::Start() {
    mylist.clear();
    FirstClick = true;
    instance = this;
    Invoke("RandomizationOfChild", kRandomizationDelay, [this] { RandomizationOfChild(); });
    // It must run later than the list building at 0.4 s, which sets the randomObject that
    // StartAnim needs.
    Invoke("StartAnim", kFirstAnimDelay, [this] { StartAnim(); });
}

void MenuButtonAnimation::RandomizationOfChild() {
    engine::GameObject* content = ContentParentObj.Get();
    if (!content) return;
    const auto& children = content->GetTransform()->Children();
    if (children.empty()) return;
    randomObject = children.front()->GetGameObject();
    // The order of the children becomes the order of the walk. The list is a snapshot, so buttons
    // added afterwards are not in it.
    for (engine::Transform* child : children) mylist.emplace_back(child->GetGameObject());
}

void MenuButtonAnimation::StartAnim() {
    // A pulse is already running; starting again would only restart it.
    if (!FirstClick) return;
    // A menu without categories has no hint.
    engine::GameObject* target = randomObject.Get();
    if (!target) return;
    engine::Log::AppError(kAnimCalledLog);
    id = pulse_.Start(target->GetTransform(), StarAnimPos, EndAnimPos, Speed);
    if (Count <= 1) EnableVerticalLayout();
    FirstClick = false;
}

void MenuButtonAnimation::StopAnimation() {
    if (engine::GameObject* target = randomObject.Get()) {
        EnableVerticalLayout();
        // Drops a StartAnim still waiting from the last advance. Since this runs only with a
        // target set, a stop before the list exists leaves the two calls scheduled by Start in
        // place.
        CancelInvoke();
        pulse_.Stop(id, target->GetTransform(), ResetPos);
    }
    FirstClick = true;
}

void MenuButtonAnimation::ScrollButtonPressed() {
    StopAnimation();
    // StopAnimation enables the layout only when it has a target; this call covers the case
    // without one.
    EnableVerticalLayout();
}

void MenuButtonAnimation::NextAnim(const std::string& optionName) { ChekingMenuOptionName(optionName); }

void MenuButtonAnimation::ChekingMenuOptionName(const std::string& optionName) {
    // Each option name counts once. It is recorded before the limits below are checked, so a name
    // that moved nothing will not move the hint later either.
    if (std::find(MyStringlist.begin(), MyStringlist.end(), optionName) != MyStringlist.end()) return;
    MyStringlist.push_back(optionName);

    engine::GameObject* content = ContentParentObj.Get();
    const int childCount = content ? content->GetTransform()->ChildCount() : 0;
    // The last category is hinted: the walk is over. The list is only read where it holds the next
    // category, so an option used before the list was made (or after categories were added) moves nothing.
    if (Count >= childCount - 1) return;
    // With four buttons listed, Count may go from 2 to 3; at 3 the next index would be 4, past the
    // end.
    if (Count + 1 >= static_cast<int>(mylist.size())) return;
    ++Count;
    // A pulse still running stays on the earlier button. HintPulse remembers that button and
    // resets it too when StopAnimation passes the new one.
    randomObject = mylist[static_cast<std::size_t>(Count)];

    // Count starts at 0, so the first scroll comes with the third advance, when the fourth button
    // becomes the target.
    if (Count >= kScrollFromStep) ScrollMenu();
    Invoke("StartAnim", NextAnimSpeed, [this] { StartAnim(); });
}

void MenuButtonAnimation::ScrollMenu() {
    const engine::SceneManager* scenes = engine::SceneManager::Current();
    const std::string_view scene = scenes ? std::string_view(scenes->ActiveSceneName()) : std::string_view();
    if (std::find(kScenesWithoutScroll.begin(), kScenesWithoutScroll.end(), scene) != kScenesWithoutScroll.end()) {
        return;
    }
    if (engine::GameObject* content = ContentParentObj.Get()) {
        if (auto* scroller = content->GetComponent<ScrollButtonHandler>()) scroller->MoveContentPanel(ScrollVal);
    }
}

void MenuButtonAnimation::EnableVerticalLayout() {
    if (engine::GameObject* content = ContentParentObj.Get()) {
        if (auto* layout = content->GetComponent<engine::VerticalLayoutGroup>()) layout->SetEnabled(true);
    }
}
