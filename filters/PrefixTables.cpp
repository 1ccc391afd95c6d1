#include "filters/PrefixTables.h"

#include <array>
#include <span>

#include "graphics/NumberFormat.h"

namespace filters {

namespace {

enum DialogBit : unsigned { InRc = 1U, InRl = 2U, InLc = 4U, InAll = 7U };

struct Accepted {
    state::Quantity q;
    unsigned dialogs;
    std::string_view entry;
    PrefixRow row;
};

// An empty C or L prefix abandons while it is typed; the empty L row serves the computed L,
// whose prefix the dialog has emptied, and gives it "E0" like R. An upper-case K can only mean
// kilo, and is kept as the "k" it stands for.
constexpr std::array<Accepted, 14> Table = {{
    {state::Quantity::R, InAll, "", {"E0", ""}},
    {state::Quantity::R, InAll, "k", {"E3", "k"}},
    {state::Quantity::R, InAll, "K", {"E3", "k"}},
    {state::Quantity::R, InAll, "M", {"E6", "M"}},
    {state::Quantity::C, InRc | InLc, "u", {"E-6", "µ"}},
    {state::Quantity::C, InRc | InLc, "n", {"E-9", "n"}},
    {state::Quantity::C, InRc | InLc, "p", {"E-12", "p"}},
    {state::Quantity::L, InRl | InLc, "", {"E0", ""}},
    {state::Quantity::L, InRl | InLc, "u", {"E-6", "µ"}},
    {state::Quantity::L, InRl, "n", {"E-9", "n"}},
    {state::Quantity::L, InRl | InLc, "m", {"E-3", "m"}},
    {state::Quantity::fg, InAll, "", {"E0", ""}},
    {state::Quantity::fg, InAll, "k", {"E3", "k"}},
    {state::Quantity::fg, InAll, "K", {"E3", "k"}},
}};

unsigned bitOf(state::Dialog d) {
    switch (d) {
    case state::Dialog::RC:
        return InRc;
    case state::Dialog::RL:
        return InRl;
    case state::Dialog::LC:
        return InLc;
    }
    return 0;
}

struct SizeRow {
    bool below; // the condition is value < limit, otherwise value >= limit
    float limit;
    float divisor;
    std::string_view prefix;
};

// Tested in order, every row that holds applies: a later row overrides an earlier one. L turns
// to "n" only below 1 nH, and R never gets "M".
constexpr std::array<SizeRow, 3> CRows = {{
    {false, 0.000001F, 0.000001F, "µ"},
    {true, 0.000001F, 0.000000001F, "n"},
    {true, 0.000000001F, 0.000000000001F, "p"},
}};
constexpr std::array<SizeRow, 2> RRows = {{
    {false, 1000.0F, 1000.0F, "k"},
    {true, 1000.0F, 1.0F, ""},
}};
constexpr std::array<SizeRow, 4> LRows = {{
    {false, 1.0F, 1.0F, ""},
    {true, 1.0F, 0.001F, "m"},
    {true, 0.001F, 0.000001F, "µ"},
    {true, 0.000000001F, 0.000000001F, "n"},
}};

template <std::size_t N>
ComputedPrefix choose(const std::array<SizeRow, N>& rows, float value) {
    // A NaN meets no condition; it keeps the first row rather than a stale divisor.
    ComputedPrefix chosen{rows[0].divisor, rows[0].prefix};
    for (const SizeRow& r : rows) {
        const bool holds = r.below ? value < r.limit : value >= r.limit;
        if (holds) {
            chosen = {r.divisor, r.prefix};
        }
    }
    return chosen;
}

// Every prefix a computed value can be shown with, smallest divisor first.
constexpr std::array<ComputedPrefix, 3> CLadder = {{
    {0.000000000001F, "p"},
    {0.000000001F, "n"},
    {0.000001F, "µ"},
}};
constexpr std::array<ComputedPrefix, 3> RLadder = {{
    {1.0F, ""},
    {1000.0F, "k"},
    {1000000.0F, "M"},
}};
constexpr std::array<ComputedPrefix, 4> LLadder = {{
    {0.000000001F, "n"},
    {0.000001F, "µ"},
    {0.001F, "m"},
    {1.0F, ""},
}};

constexpr std::array<ComputedPrefix, 2> FLadder = {{
    {1.0F, ""},
    {1000.0F, "k"},
}};

std::span<const ComputedPrefix> ladderOf(state::Quantity q) {
    switch (q) {
    case state::Quantity::C:
        return CLadder;
    case state::Quantity::R:
        return RLadder;
    case state::Quantity::L:
        return LLadder;
    case state::Quantity::fg:
        break;
    }
    return FLadder;
}

} // namespace

std::optional<PrefixRow> prefixRow(state::Dialog d, state::Quantity q, std::string_view entry) {
    for (const Accepted& a : Table) {
        if (a.q == q && (a.dialogs & bitOf(d)) != 0 && a.entry == entry) {
            return a.row;
        }
    }
    return std::nullopt;
}

ComputedPrefix computedPrefix(state::Quantity q, float value) {
    switch (q) {
    case state::Quantity::C:
        return choose(CRows, value);
    case state::Quantity::R:
        return choose(RRows, value);
    case state::Quantity::L:
        return choose(LRows, value);
    case state::Quantity::fg:
        break;
    }
    return {};
}

std::optional<ComputedPrefix> fittingPrefix(state::Quantity q, float value,
                                            std::string_view format) {
    if (q == state::Quantity::fg) {
        return std::nullopt; // a computed fg is shown in kilohertz by its own format
    }
    return fittingPrefixFrom(q, value, computedPrefix(q, value).divisor, format);
}

std::optional<ComputedPrefix> fittingPrefixFrom(state::Quantity q, float value, float typedDivisor,
                                                std::string_view format) {
    for (const ComputedPrefix& step : ladderOf(q)) {
        if (step.divisor >= typedDivisor &&
            graphics::fitsField(format, static_cast<double>(value / step.divisor))) {
            return step;
        }
    }
    return std::nullopt;
}

} // namespace filters
