#pragma once

// Builder of the "ActivitySelection" scene: a row of big activity tiles the child scrolls sideways.
class ActivitySelectionScene {
public:
    static constexpr const char* kName = "ActivitySelection";
    static void Build();
};
