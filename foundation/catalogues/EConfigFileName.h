/*
 * Numbers the catalogue files and, through the EnumInfo specialisation, ties each number to a name
 * and to the text that leads to its file. Fetched catalogues use the member names of
 * GameConfigData for that text, built-in ones a path without its extension.
 */
#pragma once

#include "foundation/extensions/EnumInfo.h"

// The catalogue files. A description names the main-configuration field holding the file's URL, or the
// resource path of a built-in catalogue.
enum class EConfigFileName {
    LocalizationConfig = 0,
    Video = 1,
    Stories = 2,
    ColoringBook = 3,
    ScratchingBook = 4,
    JoinDots = 5,
    PrecutPuzzle = 6,
    MainConfig = 7,
    PianoMusicData = 8,
    OtherApps = 9,
    // The value 10 is not used, so a value is no index into kEntries: Shadows is 11 but stands at
    // index 10.
    Shadows = 11,
    SpeechRecognition = 12,
};

template <>
struct EnumInfo<EConfigFileName> {
    static constexpr std::string_view kTypeName = "EConfigFileName";
    // For the piano tunes the description is the field name "PianoDataUrl", not "PianoMusicData",
    // which is that field's placeholder value.
    static constexpr EnumEntry<EConfigFileName> kEntries[] = {
        {EConfigFileName::LocalizationConfig, "LocalizationConfig", "LocalizationUrl"},
        {EConfigFileName::Video, "Video", "VideoDataUrl"},
        {EConfigFileName::Stories, "Stories", "StoryDataurl"},
        {EConfigFileName::ColoringBook, "ColoringBook", "_BundledAssets/Colouring/ColoringBook"},
        {EConfigFileName::ScratchingBook, "ScratchingBook", "_BundledAssets/Scratching/ScratchingBook"},
        {EConfigFileName::JoinDots, "JoinDots", "_BundledAssets/Joining_Dots/JoinDots"},
        {EConfigFileName::PrecutPuzzle, "PrecutPuzzle", "_BundledAssets/Puzzle/PrecutPuzzle"},
        {EConfigFileName::MainConfig, "MainConfig", "MainConfig"},
        {EConfigFileName::PianoMusicData, "PianoMusicData", "PianoDataUrl"},
        {EConfigFileName::OtherApps, "OtherApps", "OtherAppUrl"},
        {EConfigFileName::Shadows, "Shadows", ""},
        {EConfigFileName::SpeechRecognition, "SpeechRecognition", "SpeechRecognition"},
    };
};
