#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "foundation/binding/ComponentMemberInfo.h"
#include "foundation/binding/IDataBindingComponent.h"
#include "foundation/binding/ObservableProperty.h"

namespace engine {
class GameObject;
}

// Copies a field or property of one component to one of another whenever the source changes (looked at
// every frame), optionally back again (TwoWay: the source wins when both changed in the same frame), and
// into a text through FormatString ("Score: {0}"). Set up in a scene it binds itself when enabled and
// unbinds when disabled. Set-up faults are logged and leave it unbound.
class PropertyBinding : public engine::Component, public IDataBindingComponent {
public:
    PropertyBinding() = default;
    // A copy takes the set-up, never the bound state.
    PropertyBinding(const PropertyBinding& other);

    std::optional<ComponentMemberInfo> DataSource;
    std::optional<ComponentMemberInfo> DataTarget;
    std::string FormatString;
    bool TwoWay = false;
    bool AutoBind = true;
    bool AutoUnbind = true;

    // A new binding on the source component's object (or on hostObject), bound at once. Throws
    // std::invalid_argument naming the first missing argument: hostObject, sourceComponent,
    // targetComponent, sourceProperty, targetProperty.
    static PropertyBinding* Bind(engine::Component* sourceComponent, std::string_view sourceProperty,
                                 engine::Component* targetComponent, std::string_view targetProperty);
    static PropertyBinding* Bind(engine::GameObject* hostObject, engine::Component* sourceComponent,
                                 std::string_view sourceProperty, engine::Component* targetComponent,
                                 std::string_view targetProperty);

    bool IsBound() const override { return isBound; }
    // Throws std::runtime_error when a named member is an event or a method.
    void Bind() override;
    void Unbind() override;
    // Both members valid and of the same value type.
    virtual bool CanSynchronize() const;
    // "Bind Source.member -> Target.member".
    virtual std::string ToString() const;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // The value put into FormatString when that is in use; a malformed pattern is logged, switches this
    // binding off and lets the value through unchanged.
    FieldValue Formatted(const FieldValue& value);
    // Target = formatted source (both properties must exist).
    void CopySourceToTarget();
    bool Configured() const;
    // Logs "Invalid data binding configuration ..." and answers false when either member is not valid.
    bool CheckConfiguration() const;
    static void RequireArguments(engine::GameObject* hostObject, engine::Component* sourceComponent,
                                 engine::Component* targetComponent, std::string_view sourceProperty,
                                 std::string_view targetProperty);

    std::unique_ptr<ObservableProperty> sourceProperty;
    std::unique_ptr<ObservableProperty> targetProperty;
    bool isBound = false;
    bool useFormatString = false;

private:
    void TryAutoBind();
};
