#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class Path;
class TracingHandDemo;

// One traceable figure: its strokes in tracing order, its spoken name, and the demonstration hand that
// shows the current stroke. The object's name is the label, a hyphen and a suffix ("B-2").
class Shape : public engine::Component {
public:
    static constexpr const char* kEnableTracingHand = "EnableTracingHand";
    static constexpr double kFirstHandDelay = 0.2;

    std::vector<engine::Ref<Path>> paths;
    std::shared_ptr<const engine::AudioClip> clip;
    int threeStarsTimePeriod = 10;
    int twoStarsTimePeriod = 20;
    bool completed = false;
    engine::Ref<engine::Animator> animator;
    // Plays the stroke the triggers name; set by the figure's builder.
    engine::Ref<TracingHandDemo> handDemo;

    // The text of a name before its first "-".
    static std::string LabelOf(const std::string& objectName);
    std::string Label() const;

    // The first stroke not completed; -1 when all are (or there are none).
    int GetCurrentPathIndex() const;
    // Whether every stroke before `path` is completed; true for a stroke not in this figure, false for none.
    bool IsCurrentPath(const Path* path) const;
    // Lights the markers of the stroke at `index` and dims the others; -1 dims them all.
    void ShowPathNumbers(int index);
    void EnableTracingHand();
    void DisableTracingHand();
    // Says the figure's name on the tracing controller's source, unless sound is switched off.
    void Spell();
    // The compound figure's label when the scene has one, else this figure's.
    std::string GetTitle() const;

protected:
    void Start() override;

private:
    std::string HandParameter(const Path& path) const;
};
