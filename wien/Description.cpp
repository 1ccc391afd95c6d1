/*
 * Draws the explanation of the Wien circuit: running text, a numbered calculation procedure and
 * two framed formulas. All wording and positions sit in constant tables, and drawWienDescription
 * walks through them in order, looking colours up by slot as it draws. The running text and the
 * degree signs set into it are separate tables because they use different fonts, so moving a text
 * line means moving its sign too.
 */
#include "wien/Description.h"

#include <array>
#include <span>
#include <string_view>

#include "state/ColourSlots.h"

namespace wien {
namespace {

namespace slot = state::slot;

constexpr int Thin = 35;
constexpr int Small = 32;

// The members follow the argument order of drawText, y before x, and the table rows rely on that
// order.
struct Line {
    int y, x;
    std::string_view text;
};

// Font 35 has no degree sign: the lines leave room for one from font 32.
constexpr auto AboutToPhase = std::to_array<Line>({
    {35, 4, "Die Reihenschaltung R1/C1 hat Hochpasscharakteristik, weil Xc1 bei hohen Frequenzen"},
    {47, 4,
     "niederohmiger wird. Die Parallelschaltung R2/C2 hat Tiefpasscharakteristik, weil C2 die"},
    {59, 4, "hohen Frequenzen ableitet. Am Ausgang des Wiengliedes parallel zu R2/C2 fehlen die"},
    {71, 4, "tiefen Frequenzen wegen C1 und die hohen Frequenzen wegen C2. Damit hat U2 Band-"},
    {83, 4,
     "passcharakteristik. Die Phasendrehung von U2 zu Uges ist bei f = fo immer 0   . Bei f < fo"},
    {95, 4,
     "ist der Phasenwinkel positiv bis gegen +90°    und bei f > fo ist phi negativ bis gegen "
     "-90  ."},
});
// Each sign sits one pixel lower than the line it belongs to: the lines at y 83 and 95 get signs
// at 84 and 96. The x values depend on the width of the text before the gap, so rewording a line
// shifts where its sign must go.
constexpr auto PhaseDegrees = std::to_array<Line>({{84, 363, "°"}, {96, 205, "°"}, {96, 414, "°"}});

constexpr auto AboutTheProcedure = std::to_array<Line>({
    {107, 4,
     "Die Berechnungen für jede Frequenz = Bode-Diagramm erfolgen mit Hilfe der Zeigerbilder"},
    {119, 4, "und der komplexen Rechnung für die Teilschaltungen R1/C1 und R2/C2 in der unten"},
    {131, 4, "angegebenen Reihenfolge. In der nebenstehenden Schaltung wird die Frequenz fo mit"},
    {143, 4,
     "der größten Amplitude und mit phi = 0   zurückgekoppelt und als Oszillatorfrequenz "
     "erregt."},
});
// Belongs to the line at y 143 above, in the gap after "phi = 0".
constexpr auto FeedbackDegree = std::to_array<Line>({{144, 181, "°"}});

// Two columns: steps 1 to 12 run down x 5 every 10 pixels from y 156 to 266, and steps 13 and 14
// start again at y 156 from x 133.
constexpr auto Procedure = std::to_array<Line>({
    {156, 5, "1. Xc1=1/(2∙π∙f∙C1)"},
    {166, 5, "2. Z1=√(R1²+Xc1²)"},
    {176, 5, "3. phi1=arctan(Xc1/R1)"},
    {186, 5, "4. G2=1/R2"},
    {196, 5, "5. Bc2=2∙π∙f∙C2"},
    {206, 5, "6. Z2=1/Y2=1/√(G2²+Bc2²)"},
    {216, 5, "7. phi2=arctan(Bc2/G2)"},
    {226, 5, "8. RealteilZ2=Z2∙cos(phi2)"},
    {236, 5, "9. ImaginärteilZ2=Z2∙sin(phi2)"},
    {246, 5, "10.RealteilZges=R1+RealteilZ2"},
    {256, 5, "11. ImaginärteilZges=Xc1+ImaginärteilZ2"},
    {266, 5, "12. Zges=√(Realt.Zges²+Imagt.Zges²)"},
    {156, 133, "13. U2=Uges∙Z2/Zges"},
    {166, 133, "14. phiU2=phiges-phi2"},
});

// Here x comes first, unlike in Line and FormulaText. All are plain integers filled by position,
// so a swapped pair would compile and only show on the page.
struct Point {
    int x, y;
};

struct FormulaText {
    int y, x;
    int slot;
    std::string_view text;
};

// These are slot numbers, not colour values, and must go through p.colour before they reach the
// page.
constexpr int Formula = slot::Formulas;
constexpr int Frame = slot::WienPanels;
constexpr int Ground = slot::WienPanelFill;

// A framed fraction "fo = 1 / denominator" on a filled ground, with notes beside it.
struct FormulaBox {
    // The seed must lie inside the frame and off its edge; both boxes put it 2 pixels in from the
    // top left corner, as 420, 243 gives 422, 245.
    Point topLeft, bottomRight, seed;
    FormulaText numerator, left, denominator;
    // The fraction bar runs between the numerator and the denominator: in the first box at y 255,
    // between texts placed at 246 and 258.
    Point barFrom, barTo;
    std::array<FormulaText, 4> notes; // an empty text ends the list
};

constexpr auto FormulaBoxes = std::to_array<FormulaBox>({
    // in general
    {{420, 243},
     {634, 267},
     {422, 245},
     {246, 505, Formula, "1"},
     {252, 425, Formula, "fo ="},
     {258, 455, Formula, "2∙π∙√(R1∙C1∙R2∙C2)"},
     {453, 255},
     {573, 255},
     {{{247, 580, Frame, "   gilt"}, {257, 580, Frame, "allgemein"}, {}, {}}}},
    // for equal resistors and capacitors; its top edge is the first box's bottom edge
    {{360, 267},
     {634, 291},
     {362, 269},
     {269, 415, Formula, "1"},
     {275, 365, Formula, "fo ="},
     {281, 395, Formula, "2∙π∙R∙C"},
     {393, 278},
     {443, 278},
     {{{270, 495, Frame, "R1=R2=R"},
       {275, 454, Frame, "<= für           =>"},
       {280, 495, Frame, "C1=C2=C"},
       {275, 565, Formula, "U2=Uges/3"}}}},
});

// The colour is looked up once because all lines of a table share it; the overload below looks it
// up per text, since each has its own slot.
void write(state::Program& p, std::span<const Line> lines, int font) {
    const int colour = p.colour(slot::MainText);
    for (const Line& l : lines) {
        p.page.drawText(l.y, l.x, colour, font, 0, l.text);
    }
}

void write(state::Program& p, const FormulaText& t) {
    p.page.drawText(t.y, t.x, p.colour(t.slot), Small, 1, t.text);
}

} // namespace

void drawWienDescription(state::Program& p) {
    write(p, AboutToPhase, Thin);
    write(p, PhaseDegrees, Small);
    write(p, AboutTheProcedure, Thin);
    write(p, FeedbackDegree, Small);
    write(p, Procedure, Small);

    platform::Page& page = p.page;
    // The boxes share the edge at y 267, so the second outline draws over part of the first in the
    // same colour.
    for (const FormulaBox& box : FormulaBoxes) {
        page.box(box.topLeft.x, box.topLeft.y, box.bottomRight.x, box.bottomRight.y,
                 p.colour(Frame));
        // The fill runs after the outline, which bounds it, and before the texts: notes in the
        // frame colour would otherwise stop it and leave gaps around the letters.
        page.floodFill(box.seed.x, box.seed.y, p.colour(Ground), p.colour(Frame));
        write(p, box.numerator);
        write(p, box.left);
        write(p, box.denominator);
        page.line(box.barFrom.x, box.barFrom.y, box.barTo.x, box.barTo.y, p.colour(Formula));
        for (const FormulaText& note : box.notes) {
            // The first box stops here after two notes; the second uses all four places and ends
            // with the array.
            if (note.text.empty()) {
                break;
            }
            write(p, note);
        }
    }
}

} // namespace wien
