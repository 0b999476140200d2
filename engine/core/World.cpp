/*
 * Runs a world's frame and keeps the lists that the frame walks. An enabled component that
 * receives frame calls joins the frame list and, until it has started, the pending starts; Step
 * then starts it and calls its update hooks in list order. Those hooks can enable, disable or
 * destroy things mid-walk, so a walk goes by index or over entries taken out beforehand, and a
 * disabled component or removed phase hook leaves an empty slot that is swept once the frame's
 * walks are done. Destruction is queued with a due time and carried out late in Step.
 */
#include "World.h"

#include <algorithm>

#include "Component.h"
#include "GameObject.h"
#include "RunReset.h"
#include "Transform.h"

namespace engine {
namespace {
World* currentWorld = nullptr;
// Incremented before use, so the first world gets 1 and 0 stays free to mean "no world", as
// WorldFlag relies on.
std::uint64_t lastSerial = 0;
int liveWorlds = 0;
constexpr double kTimeSlack = 1e-9;
// Destroy hooks may destroy further objects; they are taken in the same frame, within reason.
constexpr int kMaxDestroyPasses = 64;
}  // namespace

// previous_ reads currentWorld before the body replaces it. clock_ is declared ahead of the two
// schedulers built from it, so it is constructed before them and destroyed after them.
World::World(Clock::Mode mode, RealTimeSource& real)
    : previous_(currentWorld), serial_(++lastSerial), clock_(mode, real), routines_(clock_), invokes_(clock_) {
    currentWorld = this;
    ++liveWorlds;
}

World::~World() {
    // No hooks run here: a world that should say goodbye to its objects is shut down first. Objects go
    // before the services, which go newest first.
    roots_.clear();
    objects_.clear();
    while (!services_.empty()) services_.pop_back();
    if (currentWorld == this) currentWorld = previous_;
    // The run is over: what it left in process-wide statics goes, before another world starts.
    if (--liveWorlds == 0) RunReset::ResetAll();
}

World* World::Current() { return currentWorld; }

void World::Step() {
    clock_.BeginFrame();
    RunPhaseHooks(FramePhase::Input);
    queue_.Drain();
    RunStarts();
    RunFixedSteps();
    ForEachFrameComponent([](Component& c) { c.Update(); });
    routines_.RunFramePhase();
    invokes_.Run();
    RunPhaseHooks(FramePhase::Tweens);
    ForEachFrameComponent([](Component& c) { c.LateUpdate(); });
    RunPhaseHooks(FramePhase::LateTweens);
    RunPhaseHooks(FramePhase::Render);
    routines_.RunEndOfFramePhase();
    RunDestroys();
    RunPhaseHooks(FramePhase::EndOfFrame);
    CompactFrameList();
}

void World::StepFrames(long long frames) {
    for (long long i = 0; i < frames; ++i) Step();
}

void World::RunFixedSteps() {
    // A frame may run this body several times or not at all, as often as the clock grants a step.
    while (clock_.NextFixedStep()) {
        ForEachFrameComponent([](Component& c) { c.FixedUpdate(); });
        RunPhaseHooks(FramePhase::FixedStep);
        routines_.RunFixedStepPhase();
    }
}

// Slots are read by index because a hook that enables a component can reallocate the list. Emptied
// slots, and components not started or no longer enabled, are skipped.
template <class Hook>
void World::ForEachFrameComponent(Hook hook) {
    // Components enabled during this pass join at the end and wait for their Start on a later frame.
    const std::size_t count = frameList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = frameList_[i].Get();
        if (c && c->started_ && c->enabledState_) hook(*c);
    }
}

void World::RunStarts() {
    std::vector<Ref<Component>> pending;
    // Start may enable more components, which append to pendingStarts_; swapping it out keeps this
    // loop's list still.
    pending.swap(pendingStarts_);
    for (const auto& ref : pending) {
        Component* c = ref.Get();
        if (!c || c->started_ || !c->enabledState_) continue;  // a disabled one re-queues when enabled
        // A component with enabledFrame_ 8 is put back while the frame count is 8 and starts once
        // it reads 9.
        if (c->enabledFrame_ >= clock_.FrameCount()) {
            pendingStarts_.push_back(ref);
            continue;
        }
        // Set before the call, so a component that is disabled and re-enabled inside its own Start
        // is not queued again.
        c->started_ = true;
        c->Start();
    }
}

World::HookId World::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    const HookId id = nextHookId_++;
    phaseHooks_.push_back(PhaseHook{id, phase, std::move(hook)});
    return id;
}

// Blanks the entry instead of erasing it, because RunPhaseHooks may be in the middle of walking
// the list by index.
void World::RemovePhaseHook(HookId id) {
    for (auto& hook : phaseHooks_) {
        if (hook.id == id) hook.hook = nullptr;
    }
}

void World::RunPhaseHooks(FramePhase phase) {
    // A hook added for this phase while it runs is first called the next time the phase comes
    // round.
    const std::size_t count = phaseHooks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (phaseHooks_[i].phase != phase || !phaseHooks_[i].hook) continue;
        auto hook = phaseHooks_[i].hook;  // the hook may add or remove hooks
        hook();
    }
    if (phase == FramePhase::EndOfFrame) std::erase_if(phaseHooks_, [](const PhaseHook& h) { return !h.hook; });
}

void World::ScheduleDestroy(Object& object, double delay) {
    // Keeps a key, not a pointer, since the object may be gone by the due time. A negative delay
    // counts as zero.
    pendingDestroys_.push_back(PendingDestroy{object.RegistryKey(), clock_.Time() + std::max(delay, 0.0)});
}

void World::RunDestroys() {
    for (int pass = 0; pass < kMaxDestroyPasses && !pendingDestroys_.empty(); ++pass) {
        // The slack absorbs rounding in summed times: at time 2.0, an entry due at 2.0000000005 is
        // still taken.
        const double now = clock_.Time() + kTimeSlack;
        std::vector<ObjectRegistry::Key> due;
        // Due entries leave the list before anything is destroyed, because destroy hooks can
        // append to it. Whatever they add that is already due is picked up by the next pass.
        std::erase_if(pendingDestroys_, [&](const PendingDestroy& d) {
            if (d.due > now) return false;
            due.push_back(d.object);
            return true;
        });
        if (due.empty()) break;
        for (const auto& key : due) {
            if (Object* object = ObjectRegistry::Resolve(key)) Object::DestroyImmediate(object);
        }
    }
}

// Closes the gaps while keeping call order and rewrites each moved component's index: in [A,
// empty, C], C goes from slot 2 to slot 1. It must not run during a walk of the list.
void World::CompactFrameList() {
    if (!frameListDirty_) return;
    frameListDirty_ = false;
    std::size_t out = 0;
    for (std::size_t i = 0; i < frameList_.size(); ++i) {
        Component* c = frameList_[i].Get();
        if (!c) continue;
        c->frameListIndex_ = static_cast<int>(out);
        frameList_[out++] = frameList_[i];
    }
    frameList_.resize(out);
}

void World::ComponentEnabled(Component& component) {
    if (!component.receivesFrameCalls_) return;
    component.frameListIndex_ = static_cast<int>(frameList_.size());
    frameList_.emplace_back(&component);
    if (!component.started_) pendingStarts_.emplace_back(&component);
}

void World::ComponentDisabled(Component& component) {
    // A negative index means the component is not listed, so disabling it twice does nothing.
    if (component.frameListIndex_ < 0) return;
    frameList_[static_cast<std::size_t>(component.frameListIndex_)] = nullptr;
    component.frameListIndex_ = -1;
    frameListDirty_ = true;
}

GameObject* World::AddObject(std::unique_ptr<GameObject> object) {
    object->storageIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    return objects_.back().get();
}

// Frees in constant time by moving the last object into the gap: with three objects, freeing slot
// 0 puts the object from slot 2 there and updates its storageIndex_. The order of objects_
// therefore means nothing; hierarchy order comes from roots_.
void World::FreeObject(GameObject* object) {
    const std::size_t index = object->storageIndex_;
    if (index >= objects_.size() || objects_[index].get() != object) return;
    if (index + 1 != objects_.size()) {
        std::swap(objects_[index], objects_.back());
        objects_[index]->storageIndex_ = index;
    }
    objects_.pop_back();
}

// An index that is negative or past the end appends.
void World::AddRoot(GameObject* object, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= roots_.size()) {
        roots_.push_back(object);
    } else {
        roots_.insert(roots_.begin() + index, object);
    }
}

void World::RemoveRoot(GameObject* object) { std::erase(roots_, object); }

std::vector<GameObject*> World::LoadedObjects(bool includeInactive) const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (GameObject* root : roots_) root->CollectSubtree(out, includeInactive);
    return out;
}

void World::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    // Collected as Refs first, because a callback may destroy components that are still waiting
    // for theirs.
    std::vector<Ref<Component>> targets;
    for (GameObject* object : LoadedObjects(false)) {
        for (const auto& c : object->Components()) {
            if (c->IsActiveAndEnabled()) targets.emplace_back(c.get());
        }
    }
    for (const auto& ref : targets) {
        if (Component* c = ref.Get()) c->OnApplicationPause(paused);
    }
}

void World::Shutdown() {
    if (shutDown_) return;
    // Set before any callback, so a nested Shutdown call returns at once.
    shutDown_ = true;
    std::vector<Ref<Component>> targets;
    for (GameObject* object : LoadedObjects(false)) {
        for (const auto& c : object->Components()) {
            if (c->IsActiveAndEnabled()) targets.emplace_back(c.get());
        }
    }
    for (const auto& ref : targets) {
        if (Component* c = ref.Get()) c->OnApplicationQuit();
    }
    // Walks a copy, since destroying objects can change roots_.
    for (Ref<GameObject> root : std::vector<Ref<GameObject>>(roots_.begin(), roots_.end())) {
        if (root) root->DestroyNow();
    }
    // The size is read afresh each time, so a hook added by another shutdown hook still runs.
    for (std::size_t i = 0; i < shutdownHooks_.size(); ++i) {
        auto hook = shutdownHooks_[i].second;  // the hook may add or remove hooks
        if (hook) hook();
    }
}

World::HookId World::AddShutdownHook(std::function<void()> hook) {
    const HookId id = nextHookId_++;
    shutdownHooks_.emplace_back(id, std::move(hook));
    return id;
}

// Leaves a blank entry, so positions stay valid if Shutdown is walking the list.
void World::RemoveShutdownHook(HookId id) {
    for (auto& [hookId, hook] : shutdownHooks_) {
        if (hookId == id) hook = nullptr;
    }
}

}  // namespace engine
