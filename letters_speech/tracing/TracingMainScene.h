#pragma once

// Builds the scene "TracingMain", the tracing picker: the section buttons over one strip of three
// sections of cells (lower case, upper case, numbers), and the back button.
class TracingMainScene {
public:
    static constexpr const char* kName = "TracingMain";
    static void Build();
};
