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
// printAt(row, 8, the number in "  ###.# " (" ####.# " for fg)).
void redisplayEntered(state::Program& p, state::FilterCase& c, state::Quantity q, int row);

enum class Redisplay { Standard, None };
// The whole entry of an asked quantity: number, prefix, conversion, re-display.
void enterQuantity(state::Program& p, state::FilterCase& c, state::Dialog d, state::Quantity q,
                   TableRow row, Redisplay r = Redisplay::Standard);

// A computed C, R or L with the prefix chosen by its size, or the next larger one where the
// number would not fit: number and prefix texts, scale, "###.###" at (row, 9) and the prefix at
// (row, 16). When no prefix lets it fit, two lines say so and the dialog is abandoned.
void showComputed(state::Program& p, state::FilterCase& c, state::Quantity q, int row);
// The same with another number format and column (the LC dialog's L).
void showComputed(state::Program& p, state::FilterCase& c, state::Quantity q, int row,
                  std::string_view format, int column);

// U1 of the RC and RL dialogs (abandons on 0); sets u1Px.
void enterU1(state::Program& p, state::FilterCase& c);

enum class DialogPrompt { ModeRcRl, ModeLc, Confirm, Damping };
// Waits for one key while a question mark blinks at the prompt's place; returns the key.
std::string waitKeyBlinking(state::Program& p, DialogPrompt prompt);
// The calculation-mode prompt: waits until one of `modes` or Enter comes and returns it, so no
// mode can leave the values of the result screen unset.
std::string waitModeKey(state::Program& p, DialogPrompt prompt, std::string_view modes);

} // namespace filters
