#pragma once

#include <any>
#include <functional>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/IBeginDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
class HorizontalOrVerticalLayoutGroup;
}

// The app's list view, on a scroll view: one item per element of a data collection, made from an item
// template under the scroll view's content and filled by one callback; refreshed in place; scrolled so
// that a given item is centred. The set-up calls chain in any order:
//   list.SetPrefab(item).SetData(names).SetFunction(fill).Initialize();
// The callback gets the collection as given (std::any_cast it back), the item's index and the item.
class UIScrollable : public engine::Component, public engine::IBeginDragHandler {
public:
    using Function = std::function<void(const std::any& data, int index, engine::GameObject* item)>;

    UIScrollable& SetPrefab(engine::GameObject* prefab);
    UIScrollable& SetFunction(Function functionToApply);
    // Any collection with a size; the list keeps its own copy.
    template <std::ranges::sized_range C>
    UIScrollable& SetData(C data) {
        _totalGameobjects = static_cast<int>(std::ranges::size(data));
        _data = std::move(data);
        return *this;
    }

    // Clears the content and makes the items again; true.
    bool Initialize(std::function<void()> onInitDone = {});
    template <std::ranges::sized_range C>
    UIScrollable& UpdateData(C data) {
        SetData(std::move(data));
        Rebuild();
        return *this;
    }
    // Runs the callback again on every item, last to first; makes and destroys nothing.
    void Refresh();
    // The items of the last fill, in index order; a destroyed item reads empty.
    const std::vector<engine::Ref<engine::RectTransform>>& GetContents() const { return _objList; }
    engine::ScrollRect* GetScrollable() { return GetScrollRect(); }
    // Centres the item (a horizontal list along x, a vertical one along y); the time is maxDuration for a
    // move the length of the whole content.
    void ScrollToIndex(int index, float maxDuration);

    void OnBeginDrag(engine::PointerEventData& eventData) final;

    engine::Ref<engine::RectTransform> _prefab;
    std::any _data;
    Function _functionToApply;
    int _totalGameobjects = 0;
    std::vector<engine::Ref<engine::RectTransform>> _objList;
    engine::Ref<engine::ScrollRect> _scrollRect;
    float _elementWidth = 0.0f;
    float _elementHeight = 0.0f;

protected:
    engine::ScrollRect* GetScrollRect();

    virtual void OnDragStarted() {}
    virtual void ClearContent();
    virtual void SetViewPortSize();
    virtual void DoNullChecks();
    virtual void CalculateContentHolder();
    virtual void PopulateContent();

    // The scroll view's content, where the items go.
    engine::GameObject* ContentObject();
    // One item per element under `parent`, named after its index.
    void PopulateUnder(engine::GameObject* parent);
    engine::HorizontalOrVerticalLayoutGroup* ContentLayout();
    // A list that scrolls vertically is laid out top to bottom; any other left to right.
    bool IsVertical();
    // The viewport's rectangle (the scroll view's own without one).
    engine::RectTransform* ViewportRect();

private:
    void Rebuild();
};
