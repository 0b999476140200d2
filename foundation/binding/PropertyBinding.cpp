/*
 * Keeps two component members in step by polling. Bind resolves DataSource and DataTarget into two
 * ObservableProperty objects and copies once; after that Update looks for changes each frame and
 * copies through CopySourceToTarget, or straight back when TwoWay is set. The engine callbacks
 * OnEnable and Start lead to Bind, OnDisable and OnDestroy to Unbind. A failing format pattern
 * disables the component in the middle of a copy, so code that runs after Formatted has to check
 * the property pointers again.
 */
#include "foundation/binding/PropertyBinding.h"

#include <exception>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/binding/FormatPattern.h"
#include "foundation/binding/MemberTables.h"

namespace {

std::string MemberText(const std::optional<ComponentMemberInfo>& member) {
    return member ? member->ToString() : std::string("[null]");
}

void RequireArgument(bool present, const char* name) {
    if (!present) throw std::invalid_argument(std::string("Value cannot be null. (Parameter '") + name + "')");
}

}  // namespace

// sourceProperty, targetProperty, isBound and useFormatString are left out and take their
// defaults, so the copy has to go through Bind itself before Update does anything for it.
PropertyBinding::PropertyBinding(const PropertyBinding& other)
    : engine::Component(other),
      IDataBindingComponent(other),
      DataSource(other.DataSource),
      DataTarget(other.DataTarget),
      FormatString(other.FormatString),
      TwoWay(other.TwoWay),
      AutoBind(other.AutoBind),
      AutoUnbind(other.AutoUnbind) {}

void PropertyBinding::RequireArguments(engine::GameObject* hostObject, engine::Component* sourceComponent,
                                       engine::Component* targetComponent, std::string_view sourceProperty,
                                       std::string_view targetProperty) {
    RequireArgument(hostObject != nullptr, "hostObject");
    RequireArgument(sourceComponent != nullptr, "sourceComponent");
    RequireArgument(targetComponent != nullptr, "targetComponent");
    RequireArgument(!sourceProperty.empty(), "sourceProperty");
    RequireArgument(!targetProperty.empty(), "targetProperty");
}

PropertyBinding* PropertyBinding::Bind(engine::Component* sourceComponent, std::string_view sourceProperty,
                                       engine::Component* targetComponent, std::string_view targetProperty) {
    // Checked ahead of the full overload because the next line already calls a method on
    // sourceComponent.
    RequireArgument(sourceComponent != nullptr, "sourceComponent");
    return Bind(sourceComponent->GetGameObject(), sourceComponent, sourceProperty, targetComponent, targetProperty);
}

PropertyBinding* PropertyBinding::Bind(engine::GameObject* hostObject, engine::Component* sourceComponent,
                                       std::string_view sourceProperty, engine::Component* targetComponent,
                                       std::string_view targetProperty) {
    RequireArguments(hostObject, sourceComponent, targetComponent, sourceProperty, targetProperty);
    // DataSource and DataTarget are still empty while the component is being added, so an OnEnable
    // at that moment finds nothing to bind; the explicit Bind below does the work once both are
    // set.
    auto* binding = hostObject->AddComponent<PropertyBinding>();
    binding->DataSource = ComponentMemberInfo(sourceComponent, std::string(sourceProperty));
    binding->DataTarget = ComponentMemberInfo(targetComponent, std::string(targetProperty));
    binding->Bind();
    return binding;
}

bool PropertyBinding::Configured() const {
    return DataSource && DataTarget && DataSource->IsValid() && DataTarget->IsValid();
}

bool PropertyBinding::CheckConfiguration() const {
    if (Configured()) return true;
    engine::Log::Error("Invalid data binding configuration - Source:" + MemberText(DataSource) +
                       ", Target:" + MemberText(DataTarget));
    return false;
}

void PropertyBinding::Bind() {
    // A second call while bound is a no-op, which lets OnEnable, Start and direct callers all ask
    // for a bind.
    if (isBound || !CheckConfiguration()) return;
    sourceProperty = DataSource->GetProperty();
    targetProperty = DataTarget->GetProperty();
    isBound = sourceProperty && targetProperty;
    if (!isBound) return;
    // The pattern applies when a non-text source feeds a text target, such as an int 42 shown
    // through "Score: {0}" as "Score: 42". A text source is copied as it is.
    if (targetProperty->PropertyType()->IsText() && !sourceProperty->PropertyType()->IsText())
        useFormatString = !FormatString.empty();
    CopySourceToTarget();
}

void PropertyBinding::Unbind() {
    // Makes repeated calls harmless, for instance OnDisable followed by OnDestroy.
    if (!isBound) return;
    sourceProperty.reset();
    targetProperty.reset();
    isBound = false;
}

// Stricter than Bind, which also accepts differing types and leaves the conversion to
// ObservableProperty::SetValue.
bool PropertyBinding::CanSynchronize() const {
    if (!Configured()) return false;
    return DataSource->GetMemberType() == DataTarget->GetMemberType();
}

std::string PropertyBinding::ToString() const {
    auto typeOf = [](const std::optional<ComponentMemberInfo>& member) {
        const engine::Component* component = member ? member->Component.Get() : nullptr;
        return component ? MemberTables::TypeNameOf(*component) : std::string("[null]");
    };
    auto nameOf = [](const std::optional<ComponentMemberInfo>& member) {
        return member && !member->MemberName.empty() ? member->MemberName : std::string("[null]");
    };
    return "Bind " + typeOf(DataSource) + "." + nameOf(DataSource) + " -> " + typeOf(DataTarget) + "." +
           nameOf(DataTarget);
}

FieldValue PropertyBinding::Formatted(const FieldValue& value) {
    if (!useFormatString || FormatString.empty()) return value;
    FormatPattern::Result result = FormatPattern::Format(FormatString, value);
    if (!result.Ok()) {
        engine::Log::Error(result.error + " (" + ToString() + ", format '" + FormatString + "')");
        // Disabling can reach OnDisable and, with AutoUnbind, Unbind, so both properties may be
        // gone when this returns. The value is a separate argument and survives.
        SetEnabled(false);
        return value;
    }
    return FieldValue::Of<std::string>(std::move(result.text));
}

void PropertyBinding::CopySourceToTarget() {
    // A malformed pattern switches the binding off, which may drop both properties.
    const FieldValue value = Formatted(sourceProperty->Value());
    if (targetProperty) targetProperty->SetValue(value);
}

void PropertyBinding::TryAutoBind() {
    if (!AutoBind || !DataSource || !DataTarget || isBound || !DataSource->IsValid() || !DataTarget->IsValid()) return;
    // A set-up fault seen while the scene starts is reported, not thrown into the engine's frame.
    try {
        Bind();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(error.what()) + " (" + ToString() + ")");
    }
}

void PropertyBinding::OnEnable() { TryAutoBind(); }

// A second chance for a binding whose members were not yet valid in OnEnable; if that call did
// bind, isBound stops this one.
void PropertyBinding::Start() { TryAutoBind(); }

void PropertyBinding::OnDisable() {
    if (AutoUnbind) Unbind();
}

void PropertyBinding::OnDestroy() { Unbind(); }

void PropertyBinding::Update() {
    if (!sourceProperty || !targetProperty) return;
    // A destroyed end reads as no value; copying that would blank the other end.
    if (!sourceProperty->IsAlive() || !targetProperty->IsAlive()) return;
    // The source is looked at first, and the write to the target resets the target's own change
    // flag, so the copied value does not travel back on the next frame.
    if (sourceProperty->HasChanged()) {
        CopySourceToTarget();
        if (sourceProperty) sourceProperty->ClearChangedFlag();
    } else if (TwoWay && targetProperty->HasChanged()) {
        // The way back applies no pattern; SetValue converts to the source's type, so a target
        // text "42" reaches an int source as 42.
        sourceProperty->SetValue(targetProperty->Value());
        targetProperty->ClearChangedFlag();
    }
}
