#pragma once

#include <string>

#include "shell/Program.h"

namespace filters {

enum class Dialog { RC, RL, LC };
enum class Quantity { R, C, L, fg };

// Line input at (row, col) with echo; "? " first when asked. Backspace/Left remove, Escape clears,
// Enter ends, at most 255 characters. The text is cut at the first comma after leading blanks, or
// taken between double quotes.
std::string readLine(shell::Program& p, int row, int col, bool questionMark);
// The same line input; leadingNumber of the line.
float readNumber(shell::Program& p, int row, int col, bool questionMark);

// Steps of the two-step entry, for dialogs whose layout differs from the common one.
// Marker, number text (abandons on an empty one); stores it as the quantity's number text.
void enterNumberText(shell::Program& p, Dialog d, Quantity q, int row);
// Unit marker, prefix text (abandons on an empty C or L prefix); stores the prefix text ("u" → "µ").
void enterPrefixText(shell::Program& p, Dialog d, Quantity q, int row);
// Exponent text from the current prefix text (unlisted: unchanged), combined text and value.
void convertQuantity(shell::Program& p, Dialog d, Quantity q);
// printAt(row, 8, the number in "  ###.# " (" ####.# " for fg)).
void redisplayEntered(shell::Program& p, Quantity q, int row);

enum class Redisplay { Standard, None };
// The whole entry of an asked quantity: number, prefix, conversion, re-display.
void enterQuantity(shell::Program& p, Dialog d, Quantity q, int row, Redisplay r = Redisplay::Standard);

// A computed C, R or L with the prefix chosen by its size: number and prefix texts, scale,
// "###.###" at (row, 9) and the prefix at (row, 16).
void showComputed(shell::Program& p, Quantity q, int row);

// U1 of the RC and RL dialogs (abandons on 0); sets u1Px.
void enterU1(shell::Program& p);

enum class BlinkPrompt { ModeRcRl, ModeLc, Confirm, Damping };
// Waits for one key while a question mark blinks at the prompt's place; returns the key.
std::string waitKeyBlinking(shell::Program& p, BlinkPrompt prompt);

} // namespace filters
