/*
 * Indirection between drawing code and actual colours: a drawing names a slot, and the table gives
 * the value the current scheme put there. Changing the scheme thus changes later lookups without
 * touching the drawing code. The slot number is the array index itself, so constants and table
 * size must agree.
 */
#pragma once

#include <array>

namespace state {

// Every drawing names its colour by slot; the active colour scheme fills the slots.
namespace slot {
inline constexpr int TitleBar = 1;
inline constexpr int BottomBar = 2;
inline constexpr int TitleText = 3;
inline constexpr int MainText = 4;
inline constexpr int Background = 5;
inline constexpr int KeyHints = 6;
inline constexpr int SecondaryText = 7;
inline constexpr int NumberBoxOutline = 8;
inline constexpr int NumberBoxFill = 9;
inline constexpr int Question = 10;
inline constexpr int AmplitudeCurve = 12;
inline constexpr int CutoffMark = 13;
inline constexpr int PhaseCurve = 16;
inline constexpr int ResonanceMark = 24;
inline constexpr int Wires = 25;
inline constexpr int ResultFrame = 27;
inline constexpr int ResultBackground = 35;
inline constexpr int ExplainPhasor = 46;
inline constexpr int ConfirmQuestion = 58;
inline constexpr int PhaseScaleText = 59;
inline constexpr int LcPromptErase = 65;
inline constexpr int LcPrompt = 67;
inline constexpr int ExplainTitleOutline = 69;
inline constexpr int ExplainTitleFill = 70;
inline constexpr int ConfirmPrompt = 71;
inline constexpr int ConfirmPromptErase = 72;
inline constexpr int Formulas = 74;
// An alias, not a slot of its own: a scheme that changes Formulas changes this curve too.
inline constexpr int WienAmplitudeCurve = Formulas; // the Wien diagram's U2 shares it
inline constexpr int Phasors = 75;
inline constexpr int ExplainCurves = 77;
inline constexpr int ExplainLabels = 78;
inline constexpr int WienPanels = 80;
inline constexpr int ExplainNumberBox = 81;
inline constexpr int BackPromptErase = 83;
inline constexpr int WienCircle = 86;
inline constexpr int WienKeyHints = 110;
inline constexpr int WienPanelFill = 111;
} // namespace slot

// Slots 1 to 111; written only by applyColourScheme.
struct ColourSlots {
    // Size 112 makes 111 the last valid index; index 0 exists but has no name. A higher slot needs
    // a larger array.
    std::array<int, 112> values{};
    // at() throws std::out_of_range for a bad number; a negative one becomes huge in the cast and
    // throws too.
    int operator[](int slotNumber) const { return values.at(static_cast<std::size_t>(slotNumber)); }
    int& operator[](int slotNumber) { return values.at(static_cast<std::size_t>(slotNumber)); }
};

} // namespace state
