#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/HandlerKey.h"
#include "engine/core/Ref.h"
#include "foundation/binding/ComponentMemberInfo.h"
#include "foundation/binding/IDataBindingComponent.h"

// Subscribes a named method of one component (DataTarget) to a named event of another (DataSource): an
// engine::Event member, or a field that holds a callback, where the new handler runs first. The method's
// signature must match the event's handler; a mismatch is logged and switches this binding off. A
// source that names neither an event nor such a field leaves it unbound without a message.
class EventBinding : public engine::Component, public IDataBindingComponent {
public:
    EventBinding() = default;
    // A copy takes the set-up, never the subscription. A copy of one made by another binding for its own
    // use removes itself, since the copied owner makes its own.
    EventBinding(const EventBinding& other);

    std::optional<ComponentMemberInfo> DataSource;
    std::optional<ComponentMemberInfo> DataTarget;
    bool AutoBind = true;
    bool AutoUnbind = true;
    // Made and owned by another binding.
    bool hideAndDontSave = false;

    bool IsBound() const override { return isBound; }
    void Bind() override;
    void Unbind() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void TryAutoBind();
    void Fail(const MemberEntry& handler, const std::string& error);

    bool isBound = false;
    engine::Ref<engine::Component> sourceComponent;
    engine::Ref<engine::Component> targetComponent;
    const MemberEntry* eventInfo = nullptr;
    const MemberEntry* eventField = nullptr;
    engine::HandlerKey eventDelegate;
    bool strayCopy_ = false;
};
