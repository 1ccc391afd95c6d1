/*
 * Puts a table of argument lists through parseShotCommandLine and compares the action, the measure
 * flag, both paths and the fault text with what each row expects. Rows that end in help, version
 * or a failure expect both paths empty, even where the arguments named some.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "shot/ShotCommandLine.h"

namespace {

using shot::ShotCommandLine;
using Action = ShotCommandLine::Action;

// After "--" an argument is a path whatever it looks like: `s.txt -- --measure` has the output
// directory "--measure" and does not measure. Help wins over an unknown option that follows it. A
// failure keeps the flag already read: `--measure s.txt` lacks its second path, yet measure is
// true.
TEST(ShotCommandLine, OptionsAnywhereTwoPathsInOrder) {
    const struct {
        std::vector<std::string_view> args;
        Action action;
        bool measure;
        const char* script;
        const char* outDir;
        const char* fault;
    } cases[] = {
        {{"s.txt", "out"}, Action::Run, false, "s.txt", "out", ""},
        {{"--measure", "s.txt", "out"}, Action::Run, true, "s.txt", "out", ""},
        {{"s.txt", "out", "--measure"}, Action::Run, true, "s.txt", "out", ""},
        {{"s.txt", "--", "--measure"}, Action::Run, false, "s.txt", "--measure", ""},
        {{"--help", "--frob"}, Action::Help, false, "", "", ""},
        {{"s.txt", "-h"}, Action::Help, false, "", "", ""},
        {{"--version"}, Action::Version, false, "", "", ""},
        {{"--frob", "s.txt", "out"}, Action::Fail, false, "", "", "unknown option '--frob'"},
        {{"s.txt", "out", "-"}, Action::Fail, false, "", "", "unknown option '-'"},
        {{"--measure", "s.txt"}, Action::Fail, true, "", "", "needs a SCRIPT and an OUTDIR"},
        {{"a", "b", "c"}, Action::Fail, false, "", "", "needs a SCRIPT and an OUTDIR"},
        {{}, Action::Fail, false, "", "", "needs a SCRIPT and an OUTDIR"},
    };
    for (const auto& c : cases) {
        const ShotCommandLine read = shot::parseShotCommandLine(c.args);
        // The first argument labels a failed check; the empty list has none, and front() on it
        // would be undefined.
        const std::string args = c.args.empty() ? "" : std::string(c.args.front());
        EXPECT_EQ(read.action, c.action) << args;
        EXPECT_EQ(read.measure, c.measure) << args;
        EXPECT_EQ(read.script, c.script) << args;
        EXPECT_EQ(read.outDir, c.outDir) << args;
        EXPECT_EQ(read.fault, c.fault) << args;
    }
}

} // namespace
