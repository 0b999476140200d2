#pragma once

// Builder of the bakery "BakeryMain": the picker of the cake, the cupcake and the cookies, the kitchen where
// the chosen bake is made step by step, its decoration from the category menu, and the result with the
// decorated bake. Portrait screens get a layout of their own.
class BakeryScene {
public:
    static constexpr const char* kName = "BakeryMain";

    static void Build();
};
