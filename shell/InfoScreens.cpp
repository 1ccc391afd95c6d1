#include "shell/InfoScreens.h"

#include <span>
#include <string>
#include <string_view>

#include "shell/Version.h"
#include "ui/KeySets.h"
#include "ui/NestedScreens.h"

namespace shell {
namespace {

struct InfoLine {
    int y;
    int x;
    int colourSlot;
    std::string_view text;
    std::string_view suffix = {};
};

struct InfoScreen {
    int font;
    int mode;
    std::span<const InfoLine> lines;
};

constexpr InfoLine ProgramInfoLines[] = {
    {345, 5, state::slot::MainText,
     "* Das Programm behandelt die verschiedenen RC-, RL- und LC- Hochpass- /Tiefpass- "
     "Schaltungen."},
    {356, 5, state::slot::MainText,
     "  Die prinzipielle Wirkungsweise wird über die Tasten F1 bis F6 erklärt. Sie können dann "
     "alle möglichen"},
    {367, 5, state::slot::MainText,
     "  Wertekombinationen vorgeben und daraus die fehlenden Größen berechnen lassen."},
    {378, 5, state::slot::MainText,
     "  Dann werden die Bodediagramme u2 = f(f) und phi = f(f) dargestellt."},
    {389, 5, state::slot::MainText,
     "  Auch das Wienglied ist enthalten und läßt sich interaktiv behandeln mit Erklärungen - "
     "Zeigerbildern"},
    {400, 5, state::slot::MainText,
     "  und mit Berechnung der Ausgangsspannung und der Phasendrehung mit Darstellung der "
     "Durchlasskurven.  "},
    // What this program is, where to read more, under which terms.
    {419, 5, state::slot::MainText,
     "* bodelab - Durchlasskurven von Hoch- und Tiefpässen und vom Wienglied, Version ",
     VersionName},
    {430, 5, state::slot::MainText,
     "  Dokumentation und Quelltext: siehe README - eingebaute Schriften mit eigenen Lizenzen: "
     "siehe "
     "LICENSES"},
    {441, 5, state::slot::MainText,
     "  Lizenz: MIT (siehe LICENSE) - Nutzung, Änderung und Weitergabe sind erlaubt."},
    // Descenders of font 35 would reach the bottom bar's line at y 463, which the panel clear
    // leaves: this line has none.
    {452, 5, state::slot::SecondaryText, "  Ohne Gewähr - Nutzen auf das Risiko des Anwenders."},
};

constexpr InfoLine PrintingHintLines[] = {
    {343, 5, state::slot::MainText,
     "Die Auflösung der Programme ist VGA (640*480Pixel).  Ausdrucken einer Bildschirmseite: Bis "
     "Windows 98 mit der 'Druck'-Taste"},
    {353, 5, state::slot::MainText,
     "das Bild in den Zwischenspeicher ablegen. Bei Windows 2000 zuerst 'ALT+RETURN', dann "
     "'ALT+Druck', um die Bildschirmseite"},
    {363, 5, state::slot::MainText,
     "in den Zwischenspeicher zu laden.   Dann mit Grafikprogramm über Bearbeiten -> Einfügen "
     "aufrufen und bearbeiten."},
    {373, 5, state::slot::MainText,
     "Bei Windows XP ist der Bildschirmausdruck über das Programm pcxgrab.exe möglich, dazu:"},
    {383, 5, state::slot::MainText, "1.  pcxgrab.exe aus dem Internet downloaden."},
    {393, 5, state::slot::MainText,
     "2. Kleine Batch-Datei (3 Zeilen) mit Text-Editor (z.B. NOTEPAD.exe)"},
    {403, 5, state::slot::MainText,
     "   erstellen, z.B. hier qv-lr-N.bat benennen und speichern, dann"},
    {413, 5, state::slot::MainText, "   mit qv-lr-N.bat das Programm starten, dann"},
    // The batch file's three lines, and what each does.
    {393, 338, state::slot::Formulas, "=>  pcxgrab/I"},
    {403, 338, state::slot::Formulas, "=>  qv-lr-N.exe"},
    {413, 338, state::slot::Formulas, "=>  pcxgrab/R"},
    {393, 433, state::slot::SecondaryText, "<=  pcxgrab.exe wird gestartet "},
    {403, 433, state::slot::SecondaryText, "<=  Velmarquist-Programm wird gestartet"},
    {413, 433, state::slot::SecondaryText, "<=  Ende: pcxgrab.exe wird geschlossen."},
    {423, 5, state::slot::MainText,
     "3. die gewünschten Seiten jeweils mit 'ALT' + 'G' abspeichern. Eine kleine Tonfolge "
     "bestätigt den Vorgang."},
    {433, 5, state::slot::MainText,
     "   Die gespeicherten Bildschirmseiten erscheinen mit GRAB_01.PCX - GRAB_02.PCX usw. im "
     "gleichen Verzeichnis."},
    {443, 5, state::slot::MainText,
     "4. PCX-files mit Grafikprogramm bearbeiten, in *.gif umwandeln o.a."},
    {453, 5, state::slot::SecondaryText,
     "Achtung: pcxgrab.exe + *.bat-Datei + Velmarquist-Progr. müssen im gleichen Verzeichnis "
     "stehen."},
};

void clearPanel(state::Program& p) {
    p.page.filledBox(1, 342, 638, 462, p.colour(state::slot::Background));
}

void drawInfoScreen(state::Program& p, const InfoScreen& screen) {
    clearPanel(p);
    for (const InfoLine& line : screen.lines) {
        p.page.drawText(line.y, line.x, p.colour(line.colourSlot), screen.font, screen.mode,
                        std::string(line.text) + std::string(line.suffix));
    }
    // Over an explanation the bar holds its "zurück mit RETURN": not under this prompt.
    p.page.filledBox(1, 464, 200, 478, p.colour(state::slot::BottomBar));
    p.page.drawText(466, 5, p.colour(state::slot::SecondaryText), 31, 0,
                    "-> Weiter mit beliebiger Taste !");
}

// Runs on top of whatever the menu was doing; leaves the page as it found the panel: empty.
void showInfoScreen(state::Program& p, const InfoScreen& screen) {
    drawInfoScreen(p, screen);
    {
        // Each poll is a check point, so another trapped key can open its screen over this one;
        // when that one has cleared the panel, this one is drawn again and waits on.
        const ui::NestedScreenWatch nested(p, [&p, &screen] { drawInfoScreen(p, screen); });
        const ui::ShownKeys keys(p, ui::KeySet::AnyKey);
        p.machine.waitKey();
    }
    clearPanel(p);
    p.page.filledBox(1, 464, 200, 478, p.colour(state::slot::BottomBar));
}

} // namespace

void showProgramInfo(state::Program& p) {
    showInfoScreen(p, InfoScreen{35, 1, ProgramInfoLines});
}

void showPrintingHints(state::Program& p) {
    showInfoScreen(p, InfoScreen{32, 0, PrintingHintLines});
}

} // namespace shell
