#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/pages/IPage.h"
#include "ui/pages/UIFactory.h"

namespace Kestrelwood::Common {

// A menu page of the hub: one root object, shown while the page is open. The page stack (PageStacker)
// opens and closes pages; subclasses call the base first in their overrides and then fill or empty the
// page. The root and the two flags are placed by the scene.
class Page : public engine::Component, public IPage {
public:
    virtual void OnPageClosed();
    virtual void OnPageOpened();

    // Open: the root's own flag is on (its parents' flags do not count).
    bool IsActive() const;
    // The very same page, not merely one of the same kind.
    bool IsEqual(const Page* page) const;

    bool CanHidePreviousPanel() const { return _shouldHidePreviousPanel; }
    bool IsStackable() const { return _isStackable; }

    // Placement by the scene builder.
    void SetPanelRoot(engine::GameObject* root) { _panelRoot = root; }
    void SetCanHidePreviousPanel(bool hide) { _shouldHidePreviousPanel = hide; }
    void SetIsStackable(bool stackable) { _isStackable = stackable; }
    engine::GameObject* PanelRoot() const { return _panelRoot.Get(); }

protected:
    Page() = default;

    virtual void PlayMenuNavigationSound() {}

    // False while this page is closed or while any of the given pages (the hub's MainPanel and FoodPanel,
    // in that order) is found and open; true otherwise.
    template <class... StopperPages>
    bool AllowBackButton() {
        if (!IsActive()) return false;
        backBtnPageStoppers_.clear();
        (backBtnPageStoppers_.emplace_back(Kestrelwood::UI::UIFactory::Get<StopperPages>()), ...);
        for (const auto& stopper : backBtnPageStoppers_) {
            if (const Page* page = stopper.Get(); page && page->IsActive()) return false;
        }
        return true;
    }

    engine::Ref<engine::GameObject> _panelRoot;
    bool _shouldHidePreviousPanel = true;
    bool _isStackable = true;

private:
    std::vector<engine::Ref<Page>> backBtnPageStoppers_;
};

}  // namespace Kestrelwood::Common
