/*
 * Lists the scales a piano tune can have, with the names PianoMusicData::ReadJson looks them up
 * by.
 */
#pragma once

#include "engine/data/EnumTable.h"

namespace GameData {

enum class EMusicScale { None = 0, Major, Minor, HarmonicMinor, MelodicMinor, MajorPentatonic, MinorPentatonic };

// A scale added to the enum needs its entry here too; the compiler accepts the table without it.
inline constexpr engine::EnumTable<EMusicScale>::Entry kMusicScaleNames[] = {
    {EMusicScale::None, "None"},
    {EMusicScale::Major, "Major"},
    {EMusicScale::Minor, "Minor"},
    {EMusicScale::HarmonicMinor, "HarmonicMinor"},
    {EMusicScale::MelodicMinor, "MelodicMinor"},
    {EMusicScale::MajorPentatonic, "MajorPentatonic"},
    {EMusicScale::MinorPentatonic, "MinorPentatonic"},
};

}  // namespace GameData
