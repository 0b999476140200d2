#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// The story corner's places, sizes and tuning values, in canvas units of each orientation's reference.
struct StoryTable {
    struct Layout {
        engine::Vector2 reference;
        engine::Vector2 tileSize;  // a library tile, picture and title
        float tileGap;
        float rowY;                  // the library row's centre from the screen's centre
        engine::Vector2 bookSize;    // both pages
        engine::Vector2 bookCentre;  // from the screen's centre
        bool textOnPage;             // the page text over the right page, else in a card under the book
        engine::Vector2 textCard;    // size of the text area
        engine::Vector2 textCentre;  // from the screen's centre
        int textSize;
        float pageNumberY;  // from the screen's centre
        float arrowInset;   // the page arrows from the screen's sides
        float arrowY;
        float booksX;     // the books' picture beside the title
        float rowInset;   // room each side of the library row for its arrows
        float rowArrowY;  // the row's arrows, from the row's centre
    };
    static constexpr Layout kLandscape{.reference = {1280, 720},
                                       .tileSize = {300, 290},
                                       .tileGap = 40,
                                       .rowY = -20,
                                       .bookSize = {1040, 390},
                                       .bookCentre = {0, 10},
                                       .textOnPage = true,
                                       .textCard = {440, 300},
                                       .textCentre = {260, 10},
                                       .textSize = 44,
                                       .pageNumberY = -230,
                                       .arrowInset = 70,
                                       .arrowY = 10,
                                       .booksX = -330,
                                       .rowInset = 130,
                                       .rowArrowY = 0};
    static constexpr Layout kPortrait{.reference = {720, 1280},
                                      .tileSize = {300, 290},
                                      .tileGap = 36,
                                      .rowY = -40,
                                      .bookSize = {680, 255},
                                      .bookCentre = {0, 250},
                                      .textOnPage = false,
                                      .textCard = {640, 330},
                                      .textCentre = {0, -150},
                                      .textSize = 52,
                                      .pageNumberY = 90,
                                      .arrowInset = 110,
                                      .arrowY = -440,
                                      .booksX = 250,
                                      .rowInset = 0,
                                      .rowArrowY = -250};

    static constexpr engine::Color kBackdrop{0.99f, 0.93f, 0.80f, 1};
    static constexpr engine::Color kTitle{0.45f, 0.28f, 0.12f, 1};
    static constexpr engine::Color kBookEdge{0.55f, 0.33f, 0.18f, 1};
    static constexpr engine::Color kInk{0.23f, 0.16f, 0.12f, 1};
    static constexpr engine::Color kMuteOn{0, 1, 0, 1};
    static constexpr engine::Color kMuteOff{1, 0, 0, 1};
    static constexpr float kTileScrollStep = 0.01f;
    static constexpr float kTileScrollSeconds = 0.1f;
    static constexpr float kControlsDelay = 0.3f;
    static constexpr float kOverlayFade = 0.5f;
    static constexpr float kMaxTimerForPause = 2.0f;
    static constexpr float kButtonTurnSeconds = 1.0f;
    static constexpr float kMoverTarget = 1200;
};
