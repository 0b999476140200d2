#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "foundation/singletons/GenericManager.h"
#include "ui/scene_loading/SceneData.h"
#include "ui/particles/ParticleElements.h"

// The app-wide player of short particle effects by tag: each call places a fresh copy of the tagged
// template, plays it, removes it after a fixed time and then runs the caller's continuation (about
// deleteAfter + 0.1 s after the call). It also holds the tap guard that multi-screen menus read.
class ParticleController : public GenericManager<ParticleController> {
public:
    using Callback = std::function<void()>;

    static constexpr const char* ON_DRAG = "drag";
    static constexpr const char* POP = "pop";
    static constexpr const char* MUSIC_NOTES = "music_notes";
    static constexpr const char* ON_MATCH_SUCCESS = "blast_small";
    static constexpr const char* RIGHT_FOUNTAIN = "FountainRight";
    static constexpr const char* LEFT_FOUNTAIN = "FountainLeft";
    static constexpr const char* ON_CELEBRATION = "Celebration";
    static constexpr const char* PARTICLE_HOLDER = "ParticlesHolder";
    static constexpr const char* Box_Blast = "boxBlast";

    // Set by the "ParticlesHolder" template.
    std::vector<ParticleElements> Particles;
    // The tap guard: set by a tap effect, cleared by DelayCall or by the end of any effect.
    bool _isParticlesEmitted = false;

    // The live controller, else one made from the "ParticlesHolder" template (a bare one, with one log
    // line, when the template is missing).
    static ParticleController* Instance();

    void OnDrag(Callback oncomplete = {});
    void OnItemMatchSuccess(Callback oncomplete = {});
    void OnMusicNotesPopUp(engine::Vector3 position, Callback oncomplete = {});
    void OnItemPopUpSmall(engine::Vector3 position, engine::Vector3 scale, Callback oncomplete = {});
    void OnItemPopUp(engine::Vector3 position, engine::Vector3 scale, Callback oncomplete = {});
    void OnTargetReached(engine::Vector3 position, Callback oncomplete = {});
    void BoxBlast(engine::Vector3 position, Callback oncomplete = {});
    void DropingCelebration(Callback oncomplete = {});
    void PerformCelebration(Callback oncomplete = {});

    // Tap feedback: the continuation runs at once and the tap guard holds for 2 s (0 s in the learning
    // wheel).
    void OnClick(const SceneData& sceneData, Callback oncomplete = {});
    void OnClickSubCategory(Callback oncomplete = {});
    void ClickProperty(Callback oncomplete);
    void DelayCall();

    // The effect at the pointer.
    void PlayParticles(const std::string& particleTag, Callback oncomplete, float deleteAfter);
    // A zero size keeps the template's own scale.
    void EmitParticle(const std::string& particleTag, engine::Vector3 emitLocation, engine::Vector3 sizeOfPs,
                      Callback oncomplete, float deleteAfter);

    // The first element with exactly this tag, or nullptr.
    const ParticleElements* FindElement(std::string_view particleTag) const;

private:
    engine::Routine PlayAndDeleteParticle(engine::Ref<engine::GameObject> ps, float deleteAfter, Callback oncomplete);
    engine::Routine DelayCelebration(Callback oncomplete, float deleteAfter);
    // A missing effect keeps the caller's timing, so a round waiting on it still goes on.
    engine::Routine ContinueWithoutEffect(float deleteAfter, Callback oncomplete);

    static engine::Vector3 ScreenToWorld(engine::Vector3 screen);
    static engine::Vector3 PointerWorldPosition();

    std::set<std::string> reportedMissingTags_;
};
