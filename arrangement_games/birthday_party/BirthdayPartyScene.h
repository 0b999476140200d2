#pragma once

// Builder of the birthday party "BirthdayPartyArrangement": the picker of the three parties, the
// get-started page, the party decorated from the category menu (tables, cakes, wall banners, presents), the
// reveal with its balloons, and the result with the party's picture. Portrait screens get a layout of their
// own.
class BirthdayPartyScene {
public:
    static constexpr const char* kName = "BirthdayPartyArrangement";

    static void Build();
};
