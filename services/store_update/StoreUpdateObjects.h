#pragma once

// Places the two notice checkers, kept across scene loads, so the main menu finds their flags. Called once
// by the app's builder. The update routine and the new-content popup belong to the scenes that offer them.
class StoreUpdateObjects {
public:
    static void Build();
};
