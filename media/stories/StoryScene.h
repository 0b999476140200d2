#pragma once

// Builds the scene "Story": the library row of picture books (each tile downloads its story, then opens it)
// and, hidden behind it, the reader with its curling book, page text, page arrows, pause and mute.
class StoryScene {
public:
    static constexpr const char* kName = "Story";
    static void Build();
};
