#pragma once

#include <memory>
#include <vector>

#include "Tween.h"

namespace engine {

// A timeline of tweens and callbacks, itself a tween (loops, delays, callbacks, ids, nesting).
//
// Append places after everything so far, Join at the start of the last appended or inserted item,
// Insert at a time; Prepend and PrependInterval push everything later. A tween given to a sequence is
// played only by it; its endless loops count as one. Items placed at the same time run in the order
// they were added. A callback runs whenever the playhead passes it, also on the way back of a yoyo loop;
// the nested tweens' own callbacks run on the way forward only. The sequence's easing (Linear unless
// set) bends its whole timeline.
class Sequence final : public Tween {
public:
    Sequence();

    bool Append(std::shared_ptr<Tween> tween);
    bool Join(std::shared_ptr<Tween> tween);
    bool Insert(double at, std::shared_ptr<Tween> tween);
    bool Prepend(std::shared_ptr<Tween> tween);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(Callback callback);
    void InsertCallback(double at, Callback callback);
    void PrependCallback(Callback callback) { InsertCallback(0.0, std::move(callback)); }

    std::size_t ItemCount() const { return items_.size(); }

protected:
    void Render(int loop, double position, bool inLoopDelay, bool forward, bool fire) override;
    void BeginLoop(int loop) override;
    bool RendersEveryLoop() const override { return true; }
    void Rebase() override;
    void RewindContent() override;

private:
    struct Item {
        double at;
        std::shared_ptr<Tween> tween;  // or a callback
        Callback callback;
    };

    bool Adopt(const std::shared_ptr<Tween>& tween);
    void PlaceItem(double at, std::shared_ptr<Tween> tween, Callback callback);
    void Shift(double seconds);
    void RenderItem(Item& item, double from, double to, bool ahead, bool fire);
    void RewindItems();
    bool Contains(const Tween* tween) const;

    std::vector<Item> items_;  // sorted by time
    double lastPlacedAt_ = 0.0;
    double playhead_ = 0.0;     // the sequence time last shown
    bool includeStart_ = true;  // callbacks exactly at the playhead still run (a loop just began)
};

}  // namespace engine
