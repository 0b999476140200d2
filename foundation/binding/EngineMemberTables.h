#pragma once

// The member tables of the engine's UI components that bindings most often name: a text's "text", a
// slider's "value" and a toggle's "isOn", with their "onValueChanged" events.
class EngineMemberTables {
public:
    static void Register();
};
