/*
 * Hides the badge's parts on waking, then follows the reachability service until destroyed. Start
 * subscribes to later changes and shows the current status at once, since the handler hears only
 * of changes. Both paths end in ShowStatus.
 */
#include "ui/dialogs/NetworkStatusUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/reachability/BRInternet.h"

namespace {

template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
    if (T* target = part.Get()) target->GetGameObject()->SetActive(shown);
}

}  // namespace

void NetworkStatusUI::Awake() {
    SetShown(NetworkStatus, false);
    SetShown(On, false);
    SetShown(Off, false);
}

void NetworkStatusUI::Start() {
    BRInternet* internet = BRInternet::Instance();
    if (!internet) return;
    internet_ = internet;
    engine::Ref<NetworkStatusUI> self(this);
    statusKey_ = internet->onStatusChanged.Add([self](bool online) {
        if (self) self->ShowStatus(online);
    });
    ShowStatus(internet->Status());
}

void NetworkStatusUI::OnDestroy() {
    // internet_ holds the service that issued the key and is empty if Start found none.
    if (BRInternet* internet = internet_.Get()) internet->onStatusChanged.Remove(statusKey_);
}

void NetworkStatusUI::ShowStatus(bool online) {
    engine::Image* on = On.Get();
    engine::Image* off = Off.Get();
    engine::Text* text = NetworkStatus.Get();
    // All three parts must be present, or the badge keeps the state it had.
    if (!on || !off || !text) return;
    on->GetGameObject()->SetActive(online);
    off->GetGameObject()->SetActive(!online);
    text->SetText(online ? "Online" : "Offline");
    text->GetGameObject()->SetActive(true);
}
