/*
 * Describes three engine UI types to the binding code through constexpr member tables, pairing
 * each bindable name with the accessors behind it. Register then hands the tables to MemberTables,
 * which has to happen before a binding looks up one of these names.
 */
#include "foundation/binding/EngineMemberTables.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/binding/Members.h"
#include "foundation/binding/MemberTables.h"

// The specializations stand above Register because C++ wants an explicit specialization declared
// before the first use that would instantiate the general template.
template <>
struct MemberTable<engine::Text> {
    using M = Members<engine::Text>;
    static constexpr MemberEntry kMembers[] = {
        M::Property<&engine::Text::GetText, &engine::Text::SetText>("text"),
    };
};

template <>
struct MemberTable<engine::Slider> {
    using M = Members<engine::Slider>;
    static constexpr MemberEntry kMembers[] = {
        M::Property<&engine::Slider::Value, &engine::Slider::SetValue>("value"),
        M::Event<&engine::Slider::OnValueChanged>("onValueChanged"),
    };
};

template <>
struct MemberTable<engine::Toggle> {
    using M = Members<engine::Toggle>;
    static constexpr MemberEntry kMembers[] = {
        M::Property<&engine::Toggle::IsOn, &engine::Toggle::SetIsOn>("isOn"),
        M::Event<&engine::Toggle::OnValueChanged>("onValueChanged"),
    };
};

void EngineMemberTables::Register() {
    MemberTables::Register<engine::Text>();
    MemberTables::Register<engine::Slider>();
    MemberTables::Register<engine::Toggle>();
}
