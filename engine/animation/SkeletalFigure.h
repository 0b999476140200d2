#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FigureSkin.h"
#include "FigureTrackEntry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// A stand-in for a 2D skeletal runtime. The figure is its object's child hierarchy: each part a child
// object (found by path, usually its name) with a SpriteRenderer drawing art-kit sprites. The figure
// knows skins and named animations (clips whose tracks move parts and switch their attachments).
//
// Each frame every part goes back to its setup pose (its placement when the figure first posed, and
// the skin's sprite for it), then the tracks apply in rising order: track 0 is the base, higher tracks
// override what they key. A looping animation completes at every pass; a held one completes once and
// keeps its last pose. Queued animations start after the entry before them completes its pass, plus
// their delay. Attachment keys resolve through the skin, then art-kit sprites by name; an empty name
// hides the part. Mixing between animations is not modelled: they switch at once.
class SkeletalFigure : public Component {
public:
    SkeletalFigure() = default;
    SkeletalFigure(const SkeletalFigure& other);
    SkeletalFigure& operator=(const SkeletalFigure&) = delete;

    // Placed in the scene: the skin and looping animation to start with.
    std::string initialSkin;
    std::string initialAnimation;
    bool initialLoop = true;
    double timeScale = 1.0;

    // Content.
    void AddSkin(FigureSkin skin);
    const FigureSkin* FindSkin(std::string_view name) const;
    void AddAnimationClip(AnimationClipPtr clip);
    AnimationClipPtr FindAnimation(std::string_view name) const;
    // Seconds of the named animation; 0 when the figure has none.
    double AnimationDuration(std::string_view name) const;

    // Skins. An unknown name changes nothing and logs once.
    bool SetSkin(std::string_view name);
    // The named skins mixed in order (later ones win); unknown names are skipped with a log line.
    bool SetMixedSkin(const std::vector<std::string>& names, std::string mixedName = "mixed");
    void SetSkin(FigureSkin skin);
    const FigureSkin& Skin() const { return skin_; }

    // Tracks. An unknown animation name answers nullptr and logs once.
    std::shared_ptr<FigureTrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    std::shared_ptr<FigureTrackEntry> AddAnimation(int track, std::string_view name, bool loop, double delay = 0.0);
    // Back to the setup pose on that track (no mixing: `mixDuration` is accepted for callers, not used).
    void SetEmptyAnimation(int track, double mixDuration = 0.0);
    void ClearTrack(int track);
    void ClearTracks();
    std::shared_ptr<FigureTrackEntry> Current(int track) const;
    // Name of the track's current animation, empty when none.
    std::string CurrentAnimationName(int track) const;

    // Forgets the recorded setup pose and records the parts as they are now (after parts were added or
    // rebuilt), then poses again.
    void Reload();
    // Shows the setup pose with the skin, ignoring the tracks until the next frame.
    void SetToSetupPose();
    GameObject* FindPart(std::string_view path) const;

    // (track, animation name) at each completed pass of any track.
    Event<int, const std::string&> onComplete;

    // Advances every track by `seconds` (times timeScale) and poses, as a frame does.
    void Advance(double seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    struct PartPose {
        Ref<GameObject> part;
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
        SpritePtr sprite;
        Color color;
        bool active = true;
    };
    struct TrackState {
        std::shared_ptr<FigureTrackEntry> current;
        std::vector<std::shared_ptr<FigureTrackEntry>> queue;
    };

    std::shared_ptr<FigureTrackEntry> MakeEntry(int track, std::string_view name, bool loop, double delay);
    void AdvanceTrack(int track, TrackState& state, double seconds);
    void Complete(FigureTrackEntry& entry);
    void RecordSetupPose();
    void ShowSetupPose();
    void Pose();
    SpritePtr ResolveAttachment(std::string_view part, std::string_view attachment);
    void WarnOnce(const std::string& what, const std::string& message);

    std::vector<FigureSkin> skins_;
    std::vector<AnimationClipPtr> animations_;
    FigureSkin skin_;
    std::map<int, TrackState> tracks_;
    std::vector<PartPose> setup_;
    bool setupRecorded_ = false;
    std::vector<std::string> reported_;
};

}  // namespace engine
