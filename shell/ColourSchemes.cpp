#include "shell/ColourSchemes.h"

#include <array>

namespace shell {
namespace {

struct SchemeRow {
    int slotNumber;
    std::array<int, 5> value; // FullColour, WhiteBackground, BlackBackground, WhiteMono, BlackMono
};

// Slots 5 and 35 are also handed to setColour as the EGA colour of attribute 0, hence 63 for
// white; as drawing colours only their low 4 bits count, so 63 draws white there too.
constexpr std::array<SchemeRow, 36> Schemes = {{
    {state::slot::TitleBar, {1, 14, 14, 63, 0}},
    {state::slot::BottomBar, {1, 63, 0, 63, 0}},
    {state::slot::TitleText, {15, 4, 4, 8, 15}},
    {state::slot::MainText, {15, 8, 15, 8, 15}},
    {state::slot::Background, {7, 63, 0, 63, 0}},
    {state::slot::KeyHints, {10, 2, 10, 8, 15}},
    {state::slot::SecondaryText, {14, 6, 12, 8, 15}},
    {state::slot::NumberBoxOutline, {9, 9, 9, 8, 15}},
    {state::slot::NumberBoxFill, {14, 63, 0, 63, 0}},
    {state::slot::Question, {4, 4, 4, 8, 15}},
    {state::slot::AmplitudeCurve, {1, 1, 9, 8, 15}},
    {state::slot::CutoffMark, {2, 2, 2, 8, 15}},
    {state::slot::PhaseCurve, {5, 5, 5, 8, 15}},
    {state::slot::ResonanceMark, {14, 6, 14, 8, 15}},
    {state::slot::Wires, {15, 8, 15, 8, 15}},
    {state::slot::ResultFrame, {15, 8, 15, 8, 15}},
    {state::slot::ResultBackground, {7, 63, 0, 63, 0}},
    {state::slot::ExplainPhasor, {2, 2, 2, 8, 15}},
    {state::slot::ConfirmQuestion, {14, 6, 14, 8, 15}},
    {state::slot::PhaseScaleText, {15, 8, 15, 8, 15}},
    {state::slot::LcPromptErase, {8, 8, 0, 8, 0}},
    // The LC damping prompt blinks against slot 65 on the dialog panel; in the other schemes it
    // takes the colour of the question it ends, which their panel never has.
    {state::slot::LcPrompt, {15, 2, 10, 8, 15}},
    {state::slot::ExplainTitleOutline, {14, 14, 14, 8, 15}},
    {state::slot::ExplainTitleFill, {7, 14, 8, 15, 8}},
    {state::slot::ConfirmPrompt, {15, 8, 15, 8, 15}},
    {state::slot::ConfirmPromptErase, {1, 15, 8, 15, 8}},
    {state::slot::Formulas, {1, 1, 9, 8, 15}},
    {state::slot::Phasors, {2, 2, 2, 8, 15}},
    {state::slot::ExplainCurves, {5, 5, 5, 8, 15}},
    {state::slot::ExplainLabels, {6, 6, 6, 8, 15}},
    {state::slot::WienPanels, {8, 8, 15, 8, 15}},
    {state::slot::ExplainNumberBox, {9, 9, 9, 8, 15}},
    {state::slot::BackPromptErase, {12, 12, 12, 8, 15}},
    {state::slot::WienCircle, {2, 63, 0, 63, 0}},
    {state::slot::WienKeyHints, {14, 6, 14, 6, 14}},
    {state::slot::WienPanelFill, {14, 14, 14, 14, 14}},
}};

} // namespace

void applyColourScheme(state::Program& p, ColourScheme scheme) {
    const auto column = static_cast<std::size_t>(scheme);
    for (const SchemeRow& row : Schemes) {
        p.colours[row.slotNumber] = row.value.at(column);
    }
}

} // namespace shell
