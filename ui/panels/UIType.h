#pragma once

// How a panel opens on the view stack.
enum class UIType {
    StackedView = 0,  // on top of the current view, which stays shown
    NormalView = 1,   // replaces the current view, which is hidden
    BaseView = 2,     // the bottom of the stack; stepping back from it empties the stack
};
