#pragma once

#include <string>
#include <string_view>

#include "state/Program.h"
#include "ui/LineInput.h"

namespace filters {

// The four texts and the value the dialogs keep for one quantity.
struct QuantityFields {
    std::string& number;   // as typed, or numberText of a computed value over its divisor
    std::string& prefix;   // as typed ("u" kept as "µ"), or chosen for a computed value
    std::string& exponent; // "E3", "E-9", ...: carried over from dialog to dialog
    std::string& combined; // number + exponent
    float& value;          // base units
};
QuantityFields fieldsOf(state::FilterCase& c, state::Quantity q);

// The down-arrow segments written at column 2 above an entry row.
enum class Marker { NumberRcRl, Unit, U1, NumberLcC, NumberLcLf, NumberLcRv };
std::string_view markerText(Marker m);

// A row of a dialog's value table: where a quantity is typed, and the row's text from column 2,
// which comes back over a refused prefix.
struct TableRow {
    int row;
    std::string_view text;
};

// Steps of the two-step entry, for dialogs whose layout differs from the common one.
// Marker, number text (abandons on an empty one); stores it as the quantity's number text.
void enterNumberText(state::Program& p, state::FilterCase& c, state::Dialog d, state::Quantity q,
                     int row);
// Unit marker, prefix text (abandons on an empty C or L prefix); stores it as typed. A prefix
// the quantity's table does not list is refused: the row's text comes back over it and the
// prefix is asked for again, so no value is ever taken with an exponent from an earlier entry.
void enterPrefixText(state::Program& p, state::FilterCase& c, state::Dialog d, state::Quantity q,
                     TableRow row);
// Exponent text from the current prefix text (unlisted: unchanged; "u" stored as "µ"), combined
// text and value. Runs for the computed quantity as well, whose value the calculation replaces.
void convertQuantity(state::FilterCase& c, state::Dialog d, state::Quantity q);
// The factor an exponent text stands for: "E-9" gives 1E-9, an empty one 1.
float divisorOf(std::string_view exponentText);
// After the conversion of a typed value: a number text that is not a plain decimal number
// ("4.7e1", "1 ", "1.2.3") becomes the number that was taken, so the summary line shows it.
void takeTypedNumber(state::FilterCase& c, state::Quantity q);
// Where the typed number does not fit `format` in its prefix ("5000" with "m"), the value gets
// the next larger prefix that lets it fit (5 H): number, prefix, exponent and combined texts.
enum class PrefixFit { Kept, Changed, Unshown };
PrefixFit fitTypedPrefix(state::FilterCase& c, state::Dialog d, state::Quantity q,
                         std::string_view format);
// printAt(row, 8, the number in "  ###.# " (" ####.# " for fg)).
void redisplayEntered(state::Program& p, state::FilterCase& c, state::Quantity q, int row);

// Standard: "  ###.# " (" ####.# " for fg) at column 8. Later: the dialog writes it in that
// format itself. None: the dialog shows the value its own way, or not at all.
enum class Redisplay { Standard, Later, None };
// The whole entry of an asked quantity: number, prefix, conversion, re-display. A value that is
// no normal positive number ends the dialog as an empty entry does; one beyond what a computed
// value may reach is refused as that is (refuseTooLarge). Where the number does not fit the
// re-display field, it is shown with the next larger prefix that lets it, texts included.
void enterQuantity(state::Program& p, state::FilterCase& c, state::Dialog d, state::Quantity q,
                   TableRow row, Redisplay r = Redisplay::Standard);

// A computed C, R or L with the prefix chosen by its size, or the next larger one where the
// number would not fit: number and prefix texts, scale, "###.###" at (row, 9) and the prefix at
// (row, 16). When no prefix lets it fit, two lines say so and the dialog is abandoned.
void showComputed(state::Program& p, state::FilterCase& c, state::Quantity q, int row);
// The same with another number format and column (the LC dialog's L).
void showComputed(state::Program& p, state::FilterCase& c, state::Quantity q, int row,
                  std::string_view format, int column);

// Two lines saying how far R, C or L may go ("R zu groß -> Neue Eingabe !"), then Abandon.
[[noreturn]] void refuseTooLarge(state::Program& p, state::Quantity q);

// U1 of the RC and RL dialogs (abandons on 0).
void enterU1(state::Program& p, state::FilterCase& c);

enum class DialogPrompt { ModeRcRl, ModeLc, Confirm, Damping };
// Waits for one key while a question mark blinks at the prompt's place; returns the key.
std::string waitKeyBlinking(state::Program& p, DialogPrompt prompt);
// The calculation-mode prompt: waits until one of `modes` or Enter comes and returns it, so no
// mode can leave the values of the result screen unset.
std::string waitModeKey(state::Program& p, DialogPrompt prompt, std::string_view modes);

} // namespace filters
