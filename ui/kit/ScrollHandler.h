#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ScrollRect.h"

namespace Kestrelwood::UI {

class IScrollable;

// Pull-to-refresh on a vertical scroll view: pulling the content down by the pull length while dragging
// shows the refreshing object; letting go then raises OnRefresh and holds the content there until
// OnEndRefreshing. The pull is measured from the content's resting vertical position, set in the scene.
class ScrollHandler : public engine::Component {
public:
    using RefreshControlEvent = engine::Event<>;

    RefreshControlEvent& OnRefresh() { return _onRefresh; }
    float ScrollValue() const { return _scrollValue; }
    bool IsRefreshing() const { return _isRefreshing; }

    void OnEndRefreshing();

    // Set in the scene.
    engine::Ref<engine::ScrollRect> _scrollRect;
    float _disstance = 150;
    engine::Ref<engine::GameObject> _refreshingUI;
    float _initialPosition = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnScrollValueChanged(engine::Vector2 normalizedPosition);
    void OnPull(float pull);
    // The view's own dragging flag stands in when its object carries no IScrollable.
    bool IsDragging() const;
    void ShowRefreshingUI(bool show);

    RefreshControlEvent _onRefresh;
    float _scrollValue = 0;
    bool _isPulled = false;
    bool _isRefreshing = false;
    engine::Vector2 _endPos;
    engine::Ref<engine::Component> _scrollView;
    engine::Ref<engine::ScrollRect> listenedTo_;
};

}  // namespace Kestrelwood::UI
