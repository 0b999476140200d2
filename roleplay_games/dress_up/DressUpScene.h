#pragma once

// Builder of the fashion dress-up "KidsDressingMain": the picker of the boy and the girl, the kid dressed from
// the clothes menu, and the dressed kid on the result popup. Portrait screens get a layout of their own.
class DressUpScene {
public:
    static constexpr const char* kName = "KidsDressingMain";

    static void Build();
};
