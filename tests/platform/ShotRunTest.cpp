/*
 * Runs scripts against small programs through runShotScript and checks the result, the written
 * files and the virtual clock; later tests start the tool as a process of its own and check its
 * exit status, stderr and files. Tests that write files start from freshDir, so that leftovers of
 * an earlier run cannot satisfy a check. Status 0 stands for a script that ran through, 2 for one
 * that was refused or could not be read.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Ticks.h"
#include "shot/ShotRun.h"
#include "tests/FileSizeLimit.h"
#include "tests/HeapBytes.h"
#include "tests/platform/GeneratedText.h"
#include "tests/platform/TestPrograms.h"

namespace {

namespace fs = std::filesystem;

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, the same as an
// empty file, so a test that must tell them apart checks existence or size.
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Removes the directory but does not make it: the run creates its own output directory, while a
// test that puts a script there first calls create_directories.
fs::path freshDir(const std::string& name) {
    const fs::path dir = fs::path(testing::TempDir()) / ("bodelab-" + name);
    fs::remove_all(dir);
    return dir;
}

// Shows some text, takes "q", then clears the page and says goodbye until it is stopped.
void greeter(state::Program& p) {
    p.page.printAt(3, 5, "Hallo");
    p.page.drawText(10, 20, 4, 31, 1, "ä");
    p.page.drawCellText(4, 6, 2, "x");
    p.machine.sound(440, 3);
    // Other keys and empty reads are thrown away. Polling is what lets the virtual clock move on
    // to the script's next step, so the empty body does not hang.
    while (p.machine.readKey() != "q") {
    }
    // Clearing also empties the page's text log: the second shot lists only the line printed after
    // it.
    p.page.clearScreen();
    p.page.printAt(1, 1, "bye");
    // This never returns; the run stops the program when the script is over, which is why
    // programEnded is false for it.
    for (;;) {
        p.machine.readKey();
    }
}

TEST(ShotRun, WritesPicturesTextLogsAndTones) {
    const fs::path dir = freshDir("greeter");
    shot::ShotOptions options;
    options.outDir = dir;
    options.program = greeter;
    const auto result =
        shot::runShotScript("wait 3\nshot before\nkey q\nwait 2\nshot after\n", options);
    ASSERT_EQ(result.exitStatus, 0) << result.message;
    EXPECT_FALSE(result.programEnded);
    EXPECT_EQ(fileText(dir / "before.txt"), "print 3 5 15 \"Hallo\"\n"
                                            "text 10 20 4 31 1 \"ä\"\n"
                                            "cell 4 6 2 \"x\"\n");
    EXPECT_EQ(fileText(dir / "after.txt"), "print 1 1 15 \"bye\"\n");
    EXPECT_EQ(fileText(dir / "tones.txt"), "0 440 3\n");
    const std::string png = fileText(dir / "before.png");
    // Must hold before the substr calls below, which throw when they start past the end. A PNG has
    // 8 bytes of signature, then 8 of chunk length and type, so width and height stand at bytes 16
    // to 23, high byte first: 0x0280 is 640, 0x01E0 is 480. The expected string needs its length
    // given because it contains zero bytes.
    ASSERT_GT(png.size(), 24U);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\xe0", 8)); // 640 x 480

    ASSERT_EQ(result.shots.size(), 2U);
    const shot::Shot* after = result.findShot("after");
    ASSERT_NE(after, nullptr);
    // 3 ticks of waiting, 10 for the key and 2 more of waiting; a shot itself takes no time.
    EXPECT_EQ(after->tick, 15);
    EXPECT_EQ(result.findShot("before")->textLogText(), fileText(dir / "before.txt"));
}

TEST(ShotRun, ShotsAfterTheProgramEndedShowItsLastPage) {
    shot::ShotOptions options;
    options.program = [](state::Program& p) {
        p.page.setPixel(7, 9, 12);
        // Less than 4 ticks at about 18.2 a second, so the program is long over when the shot is
        // taken at tick 50.
        p.machine.delay(0.2);
    };
    const auto result = shot::runShotScript("wait 50\nshot late", options);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(result.programEnded);
    ASSERT_NE(result.findShot("late"), nullptr);
    EXPECT_EQ(result.findShot("late")->attribute(7, 9), 12);
}

TEST(ShotRun, KeepsTheProgramForInspection) {
    shot::ShotOptions options;
    options.program = [](state::Program& p) { p.lastResistanceStep = 7; };
    // An empty script is no error: the program still runs, and its state can be read from the
    // result afterwards.
    const auto result = shot::runShotScript("", options);
    ASSERT_NE(result.program, nullptr);
    EXPECT_EQ(result.program->lastResistanceStep, 7);
}

TEST(ShotRun, BadScriptRunsNothing) {
    bool ran = false;
    shot::ShotOptions options;
    options.program = [&ran](state::Program&) { ran = true; };
    // The first line is good, yet the program must not start: a script given as text is checked to
    // its end before anything runs, unlike one given as a stream.
    const auto result = shot::runShotScript("wait 1\nshot\n", options);
    EXPECT_EQ(result.exitStatus, 2);
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(result.message.rfind("line 2:", 0), 0U) << result.message;
    EXPECT_FALSE(ran);
}

// A script of 100,000 keys is read as the program asks for them: memory stays where it was
// (laid out beforehand, each key held its place on the timeline, some hundreds of bytes).
TEST(ShotRun, KeysAreFedAsTheClockReachesThem) {
    constexpr int Lines = 10;
    constexpr int KeysPerLine = 10'000;
    int linesMade = 0;
    // Each line is made when the reader asks for more, and false ends the stream. At 10,005 bytes
    // with its newline a line stays below the reader's limit of 65536.
    bodelab_test::GeneratedText script([&linesMade](std::string& piece) {
        if (linesMade == Lines) {
            return false;
        }
        ++linesMade;
        piece = "type " + std::string(KeysPerLine, 'a') + "\n";
        return true;
    });
    std::vector<std::size_t> heap;
    heap.reserve(4096);
    int keys = 0;
    shot::ShotOptions options;
    options.program = [&heap, &keys](state::Program& p) {
        for (;;) {
            p.machine.delay(10.0);
            // Sampled all through the run, since a peak in the middle would no longer show at its
            // end.
            heap.push_back(tests::liveHeapBytes());
            while (!p.machine.readKey().empty()) {
                ++keys;
            }
        }
    };
    // The yardstick for the peak. Even 100 bytes for each of the 100,000 keys would make
    // 10,000,000, well over the 4,000,000 allowed on top of this.
    const std::size_t before = tests::liveHeapBytes();
    const auto result = shot::runShotScript(script.stream(), options);
    ASSERT_EQ(result.exitStatus, 0) << result.message;
    EXPECT_EQ(linesMade, Lines);
    EXPECT_GT(keys, 1000); // the keyboard buffer holds 15 of the keys of each 10 s
    ASSERT_FALSE(heap.empty());
    const std::size_t most = *std::max_element(heap.begin(), heap.end());
    EXPECT_LT(most, before + 4'000'000) << "heap grew from " << before << " to " << most;
}

// A script that cannot be read twice (a pipe) runs up to its bad line, which ends the run.
TEST(ShotRun, BadLineOfAStreamEndsTheRunThere) {
    const std::string text = "wait 5\nshot first\nkey x\nwait 5\nkey Enterr\nshot never\n";
    std::size_t at = 0;
    // Hands out one byte at a time, so the reader has to put each line together from many pieces.
    bodelab_test::GeneratedText script([&](std::string& piece) {
        if (at == text.size()) {
            return false;
        }
        piece = text.substr(at++, 1);
        return true;
    });
    shot::ShotOptions options;
    options.program = [](state::Program& p) {
        for (;;) {
            p.machine.readKey();
        }
    };
    const auto result = shot::runShotScript(script.stream(), options);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.message, "line 5: unknown key 'Enterr'");
    EXPECT_NE(result.findShot("first"), nullptr);
    EXPECT_EQ(result.findShot("never"), nullptr);
    // On the script's clock the bad line stands at 5 + 10 + 5 = 20 ticks. The run must be over by
    // 16, so it may not sit out the wait before that line.
    EXPECT_LE(result.backend->nowMicros(), platform::ticksToMicros(16));
}

TEST(ShotRun, ShotsAreWrittenButNotKeptWhenAsked) {
    const fs::path dir = freshDir("not-kept");
    shot::ShotOptions options;
    options.outDir = dir;
    options.keepShots = false;
    options.program = greeter;
    const auto result = shot::runShotScript("wait 3\nshot before\n", options);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(result.shots.empty());
    EXPECT_EQ(fileText(dir / "before.txt"), "print 3 5 15 \"Hallo\"\n"
                                            "text 10 20 4 31 1 \"ä\"\n"
                                            "cell 4 6 2 \"x\"\n");
}

TEST(ShotRun, TonesAreWrittenAsTheyComeAndTitlesKeptBoundedWhenAsked) {
    const fs::path dir = freshDir("tones-not-kept");
    shot::ShotOptions options;
    options.outDir = dir;
    options.keepTones = false;
    options.program = [](state::Program& p) {
        // The tones take 300 ticks in all, fewer than the script's 400. Tone i has 440 + i Hz, so
        // the last one is 739.
        for (int i = 0; i < 300; ++i) {
            p.machine.setTitle("bodelab " + std::to_string(i));
            p.machine.sound(440 + i, 1);
        }
    };
    const auto result = shot::runShotScript("wait 400\n", options);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(result.tones.empty());
    EXPECT_TRUE(result.backend->toneLog().empty());
    const std::string tones = fileText(dir / "tones.txt");
    EXPECT_EQ(std::count(tones.begin(), tones.end(), '\n'), 300);
    // The first line is 8 characters long; the ninth is the tick of the second tone, which is
    // queued at 0 as well.
    EXPECT_EQ(tones.substr(0, 9), "0 440 1\n0");
    EXPECT_NE(tones.find(" 739 1\n"), std::string::npos);
    const auto& titles = result.backend->titles();
    ASSERT_EQ(titles.size(), platform::HeadlessBackend::TitlesKept);
    EXPECT_EQ(titles.back(), "bodelab 299");
    // The oldest titles are dropped first, so those left are the last TitlesKept numbers up to
    // 299.
    EXPECT_EQ(titles.front(),
              "bodelab " + std::to_string(300 - platform::HeadlessBackend::TitlesKept));
}

// A full disk leaves no empty or partly written picture or log behind, only the message.
TEST(ShotRun, WhatCannotBeWrittenWhollyIsNotLeft) {
    // With no room the first byte already fails; with 100 bytes a picture can be begun but not
    // finished.
    for (const rlim_t room : {rlim_t{0}, rlim_t{100}}) {
        const fs::path dir = freshDir("full-disk");
        fs::create_directories(dir);
        shot::ShotOptions options;
        options.outDir = dir;
        options.keepShots = false;
        options.program = greeter;
        shot::ShotResult result;
        {
            // The block ends the life of this object before the checks below look at the
            // directory.
            const tests::FileSizeLimit full(room);
            result = shot::runShotScript("wait 3\nshot before\n", options);
        }
        EXPECT_NE(result.exitStatus, 0) << room;
        EXPECT_NE(result.message.find("cannot write"), std::string::npos) << result.message;
        EXPECT_FALSE(fs::exists(dir / "before.png")) << room;
        // A file that stayed must have fitted and have content. For room 0 the two checks together
        // allow no file at all; for 100 the text log, 59 bytes long, may be there.
        for (const auto& entry : fs::directory_iterator(dir)) {
            EXPECT_LE(fs::file_size(entry.path()), room) << entry.path();
            EXPECT_GT(fs::file_size(entry.path()), 0U) << entry.path();
        }
    }
}

// --- The tool itself ---

int runTool(const fs::path& script, const fs::path& out, const fs::path& errors) {
    // The shell takes the quoted paths as they are, blanks included, but a path must not contain a
    // single quote itself. Stderr goes to a file for the caller to read.
    const std::string command = std::string(BODELAB_SHOT) + " '" + script.string() + "' '" +
                                out.string() + "' 2>'" + errors.string() + "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit status. A tool ended by a signal gives -1,
    // which none of the tests expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ShotTool, TwoRunsOfOneScriptWriteIdenticalFiles) {
    const fs::path dir = freshDir("tool-twice");
    fs::create_directories(dir);
    const fs::path script = dir / "menu.txt";
    std::ofstream(script) << "# the menu, an information screen, the exit question\n"
                             "wait 12\nshot menu\nkey F11\nwait 5\nshot info\nkey x\n"
                             "type 0\nwait 8\nshot question\nkey j\nwait 30\n";
    ASSERT_EQ(runTool(script, dir / "a", dir / "a.err"), 0) << fileText(dir / "a.err");
    ASSERT_EQ(runTool(script, dir / "b", dir / "b.err"), 0) << fileText(dir / "b.err");
    // Only the first run's directory is walked, so without this count two runs that wrote nothing
    // would pass as identical.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir / "a")) {
        const fs::path other = dir / "b" / entry.path().filename();
        EXPECT_EQ(fileText(entry.path()), fileText(other)) << entry.path().filename();
        ++files;
    }
    EXPECT_EQ(files, 7); // three shots of two files each, and the tones
}

TEST(ShotTool, BadLineIsNamedAndNothingRuns) {
    const fs::path dir = freshDir("tool-bad");
    fs::create_directories(dir);
    const fs::path script = dir / "bad.txt";
    std::ofstream(script) << "wait 1\n\nkey Enterr\n";
    EXPECT_EQ(runTool(script, dir / "out", dir / "err"), 2);
    EXPECT_NE(fileText(dir / "err").find("line 3"), std::string::npos) << fileText(dir / "err");
    EXPECT_FALSE(fs::exists(dir / "out" / "tones.txt"));
}

} // namespace

namespace {

// One run of the tool on an unusual script. The name serves as test name and as part of the
// directory, so it must be unique and made of letters and digits.
struct ToolCase {
    const char* name;
    std::string script; // written to the script file; empty: `scriptPath` is used as it is
    const char* scriptPath;
    int exitStatus;
    std::string message; // a part of what the tool writes to stderr
};

class ToolInput : public testing::TestWithParam<ToolCase> {};

TEST_P(ToolInput, EndsWithItsStatusAndMessage) {
    const ToolCase& c = GetParam();
    const fs::path dir = freshDir(std::string("tool-") + c.name);
    fs::create_directories(dir / "a-folder");
    // Script text is written to a file in the fresh directory. Otherwise a relative path is looked
    // up in that directory, where "a-folder" exists and "no-such-script" does not, and an absolute
    // one such as /dev/zero is used unchanged.
    fs::path script = c.scriptPath;
    if (!c.script.empty()) {
        script = dir / "script.txt";
        std::ofstream(script, std::ios::binary) << c.script;
    } else if (script.is_relative()) {
        script = dir / script;
    }
    EXPECT_EQ(runTool(script, dir / "out", dir / "err"), c.exitStatus);
    EXPECT_NE(fileText(dir / "err").find(c.message), std::string::npos) << fileText(dir / "err");
    if (c.exitStatus == 2) {
        EXPECT_FALSE(fs::exists(dir / "out" / "tones.txt")) << "nothing ran";
    }
}

// /dev/zero never ends and has no newline, so only the line limit stops the reading. The script
// with a zero byte is built with an explicit length, as the literal would otherwise end at that
// byte; the message shows it as \x00.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ToolInput,
    testing::Values(ToolCase{"EndlessZeros", "", "/dev/zero", 2,
                             ": line 1: longer than 65536 bytes"},
                    ToolCase{"Folder", "", "a-folder", 2, "cannot read"},
                    ToolCase{"Missing", "", "no-such-script", 2, "cannot read"},
                    ToolCase{"ByteOrderMark", "\xEF\xBB\xBFwait 3\nshot menu\n", "", 0, ""},
                    ToolCase{"NulInABadLine", std::string("wait 1\nke\0y a\n", 13), "", 2,
                             "line 2: unknown command 'ke\\x00y'\n"},
                    ToolCase{"HugeKeyName", "key " + std::string(200'000, 'k') + "\n", "", 2,
                             "line 1: longer than 65536 bytes\n"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
