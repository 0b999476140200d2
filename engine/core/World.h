#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "Clock.h"
#include "FramePhase.h"
#include "InvokeScheduler.h"
#include "MainThreadQueue.h"
#include "Ref.h"
#include "RoutineScheduler.h"
#include "WorldHookId.h"

namespace engine {

class Component;
class GameObject;

// One running game: its objects, clock, routines, delayed calls, main-thread queue and the engine
// services that hook into its frame. The most recently made world is the current one, which the static
// lookups (GameObject::Find, Time) read.
//
// Frame order: input hooks and the main-thread queue -> pending Starts -> fixed steps (FixedUpdate, fixed
// hooks, routines waiting for a step) -> Update -> routines -> delayed calls -> tweens -> LateUpdate ->
// late tweens -> render -> routines waiting for the end of the frame -> destroys -> end-of-frame hooks.
class World {
public:
    explicit World(Clock::Mode mode = Clock::Mode::Simulated, RealTimeSource& real = RealTimeSource::Steady());
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();
    // Never reused within a process, unlike the world's address: state kept for one world names it by this.
    std::uint64_t Serial() const { return serial_; }

    Clock& GetClock() { return clock_; }
    const Clock& GetClock() const { return clock_; }
    RoutineScheduler& Routines() { return routines_; }
    InvokeScheduler& Invokes() { return invokes_; }
    MainThreadQueue& Queue() { return queue_; }

    void Step();
    void StepFrames(long long frames);

    using HookId = WorldHookId;
    HookId AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(HookId id);

    // An engine service of type T belonging to this world, made on first use and destroyed with the world
    // after every object.
    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;

    // Scenes, as far as objects need them: new roots join the active scene; kept objects are in none that
    // a scene switch unloads. The scene module gives handles their names.
    static constexpr int kKeptSceneHandle = -1;
    int ActiveSceneHandle() const { return activeSceneHandle_; }
    void SetActiveSceneHandle(int handle) { activeSceneHandle_ = handle; }

    // Loaded objects in hierarchy order: roots in order, each followed by its subtree.
    std::vector<GameObject*> LoadedObjects(bool includeInactive) const;
    const std::vector<GameObject*>& RootObjects() const { return roots_; }
    std::size_t ObjectCount() const { return objects_.size(); }

    // Application events.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    // OnApplicationQuit on every component, then the disable and destroy hooks of every object, then the
    // shutdown hooks (in the order added), which flush what the objects left behind.
    void Shutdown();
    HookId AddShutdownHook(std::function<void()> hook);
    void RemoveShutdownHook(HookId id);
    bool IsShutDown() const { return shutDown_; }

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;

    GameObject* AddObject(std::unique_ptr<GameObject> object);
    void FreeObject(GameObject* object);
    void AddRoot(GameObject* object, int index = -1);
    void RemoveRoot(GameObject* object);
    void ComponentEnabled(Component& component);
    void ComponentDisabled(Component& component);
    void ScheduleDestroy(Object& object, double delay);
    void RunStarts();
    void RunFixedSteps();
    template <class Hook>
    void ForEachFrameComponent(Hook hook);
    void RunPhaseHooks(FramePhase phase);
    void RunDestroys();
    void CompactFrameList();

    struct PhaseHook {
        HookId id;
        FramePhase phase;
        std::function<void()> hook;
    };
    struct PendingDestroy {
        ObjectRegistry::Key object;
        double due;
    };
    struct ServiceSlot {
        std::type_index type;
        std::shared_ptr<void> instance;
    };

    World* previous_;
    std::uint64_t serial_;
    Clock clock_;
    RoutineScheduler routines_;
    InvokeScheduler invokes_;
    MainThreadQueue queue_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Ref<Component>> frameList_;
    bool frameListDirty_ = false;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<PhaseHook> phaseHooks_;
    HookId nextHookId_ = 1;
    std::vector<ServiceSlot> services_;
    std::vector<std::pair<HookId, std::function<void()>>> shutdownHooks_;
    int activeSceneHandle_ = 0;
    bool paused_ = false;
    bool shutDown_ = false;
};

template <class T>
T* World::FindService() const {
    for (const auto& slot : services_) {
        if (slot.type == std::type_index(typeid(T))) return static_cast<T*>(slot.instance.get());
    }
    return nullptr;
}

template <class T>
T& World::Service() {
    if (T* existing = FindService<T>()) return *existing;
    auto instance = std::make_shared<T>(*this);
    T& ref = *instance;
    services_.push_back(ServiceSlot{std::type_index(typeid(T)), std::move(instance)});
    return ref;
}

}  // namespace engine
