/*
 * Lists the keys a piano tune can have, with the names PianoMusicData::ReadJson looks them up by.
 * After None the values climb by semitones from A = 1 to GSharp = 12, so C is 4.
 */
#pragma once

#include "engine/data/EnumTable.h"

namespace GameData {

enum class EMusicKey { None = 0, A, ASharp, B, C, CSharp, D, DSharp, E, F, FSharp, G, GSharp };

inline constexpr engine::EnumTable<EMusicKey>::Entry kMusicKeyNames[] = {
    {EMusicKey::None, "None"},     {EMusicKey::A, "A"},           {EMusicKey::ASharp, "ASharp"},
    {EMusicKey::B, "B"},           {EMusicKey::C, "C"},           {EMusicKey::CSharp, "CSharp"},
    {EMusicKey::D, "D"},           {EMusicKey::DSharp, "DSharp"}, {EMusicKey::E, "E"},
    {EMusicKey::F, "F"},           {EMusicKey::FSharp, "FSharp"}, {EMusicKey::G, "G"},
    {EMusicKey::GSharp, "GSharp"},
};

}  // namespace GameData
