#pragma once

namespace com::Merrowin::Core {

// What the game overlay asks of a game controller: reopen the variant selection.
class SubMenuRegister {
public:
    virtual ~SubMenuRegister() = default;
    virtual void OpenSubMenu() = 0;
};

}  // namespace com::Merrowin::Core
