/*
 * Drives a component's lifecycle through a few flags: SyncActivation compares the wanted state
 * with the current one and runs the hooks for the difference, and DestroyNow takes the component
 * down for good. Flags change before their hook runs, so a nested call sees the new state. A hook
 * may free the component, hence the Ref to itself that is checked before members are used again.
 * Routines and delayed calls are kept by the world, with the component as their owner.
 */
#include "Component.h"

#include "GameObject.h"
#include "Log.h"
#include "Transform.h"
#include "World.h"

namespace engine {

Component::Component(const Component& other)
    : Object(other), enabled_(other.enabled_), receivesFrameCalls_(other.receivesFrameCalls_), cloner_(other.cloner_) {}

Transform* Component::GetTransform() const { return gameObject_->GetTransform(); }

World& Component::GetWorld() const { return gameObject_->GetWorld(); }

const std::string& Component::Name() const { return gameObject_->Name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SyncActivation();
}

void Component::SyncActivation() {
    if (destroyed_ || !gameObject_) return;
    Ref<Component> self(this);
    // Awake needs an active object but not an enabled component, so a disabled one still wakes,
    // once.
    if (gameObject_->ActiveInHierarchy() && !awoken_) {
        awoken_ = true;
        Awake();
        if (!self || destroyed_) return;
    }
    // Worked out after Awake, which may itself have disabled the component or deactivated the
    // object.
    const bool wanted = enabled_ && gameObject_->ActiveInHierarchy() && !gameObject_->destroyed_;
    World& world = GetWorld();
    if (wanted && !enabledState_) {
        enabledState_ = true;
        enabledFrame_ = world.GetClock().FrameCount();
        world.ComponentEnabled(*this);
        OnEnable();
    } else if (!wanted && enabledState_) {
        // Cleared before OnDisable, so a StartCoroutine call from that hook is refused.
        enabledState_ = false;
        world.ComponentDisabled(*this);
        world.Routines().StopAll(*this);
        OnDisable();
    }
}

void Component::DestroyNow() {
    if (destroyed_) return;
    if (gameObject_ && gameObject_->GetTransform() == this) {
        Log::Error("a Transform cannot be destroyed on its own; destroy its object '" + Name() + "'");
        return;
    }
    Ref<Component> self(this);
    // From here a nested DestroyNow returns at once and SyncActivation can no longer enable the
    // component.
    destroyed_ = true;
    World& world = GetWorld();
    if (enabledState_) {
        enabledState_ = false;
        world.ComponentDisabled(*this);
        world.Routines().StopAll(*this);
        OnDisable();
        if (!self) return;
    }
    // Delayed calls outlive disabling, so they are cancelled here, outside the block above, and
    // also for a component that was never enabled.
    world.Invokes().Cancel(*this);
    if (awoken_) {
        OnDestroy();
        if (!self) return;
    }
    // This erases the owning pointer and frees the component; no member may be used after it.
    gameObject_->DetachComponent(this);
}

void Component::ScheduleDestroy(double delay) {
    if (gameObject_) GetWorld().ScheduleDestroy(*this, delay);
}

Coroutine Component::StartCoroutine(Routine routine) {
    // The state is not yet set during a first Awake, so a routine started there is refused; from
    // OnEnable on it is accepted.
    if (!enabledState_) {
        Log::Error("routine not started: '" + Name() + "' is inactive or disabled");
        return {};
    }
    return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(Coroutine routine) { GetWorld().Routines().Stop(routine); }

void Component::StopAllCoroutines() { GetWorld().Routines().StopAll(*this); }

void Component::Invoke(std::string name, double delay, std::function<void()> call) {
    GetWorld().Invokes().Schedule(*this, std::move(name), delay, 0, std::move(call));
}

void Component::InvokeRepeating(std::string name, double delay, double repeatRate, std::function<void()> call) {
    if (repeatRate <= 0) {
        Log::Error("InvokeRepeating '" + name + "': the repeat rate must be above zero; called once");
        repeatRate = 0;
    }
    GetWorld().Invokes().Schedule(*this, std::move(name), delay, repeatRate, std::move(call));
}

void Component::CancelInvoke() { GetWorld().Invokes().Cancel(*this); }

void Component::CancelInvoke(std::string_view name) { GetWorld().Invokes().Cancel(*this, name); }

bool Component::IsInvoking() const { return GetWorld().Invokes().IsPending(*this); }

bool Component::IsInvoking(std::string_view name) const { return GetWorld().Invokes().IsPending(*this, name); }

}  // namespace engine
