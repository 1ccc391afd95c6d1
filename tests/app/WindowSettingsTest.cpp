/*
 * Checks how the window's size, full screen and measuring choice are remembered between runs. The
 * first tests work on values alone: settings to text and back, where the file lives, and how
 * command line options combine with what was remembered. The fixture tests then save and load real
 * files in a folder of their own, with obstacles such as pipes, links, oversized files and a full
 * disk. Loading must return either complete settings or a problem text, and a failed save must
 * leave the earlier file readable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <sys/stat.h>

#include "app/WindowSettings.h"
#include "tests/FileSizeLimit.h"

namespace {

namespace fs = std::filesystem;
using app::WindowSettings;

TEST(WindowSettings, ReadsWhatItWritesAndRefusesAnythingElse) {
    // The third member, measuring, is left out here and takes its default; the two settings after
    // these give it explicitly.
    const WindowSettings big{{1920, 1440}, true};
    const WindowSettings small{{640, 480}, false};
    const WindowSettings measuring{{800, 600}, false, true};
    const WindowSettings notMeasuring{{800, 600}, false, false};
    for (const WindowSettings& s : {big, small, measuring, notMeasuring}) {
        // A round trip through the writer and the parser, so a field that one of them forgets
        // makes the comparison fail.
        EXPECT_EQ(app::parseWindowSettings(app::windowSettingsText(s)).settings, s);
    }
    // What a hand edit may do: blank lines, comments, CRLF line ends, spaces around the name and
    // the equals sign, another order, and a last line without a line end. There is no measure line
    // either, so unlike the other three it may be missing.
    EXPECT_EQ(app::parseWindowSettings("\n# hand-made\r\n fullscreen = no\nheight=500\nwidth=700")
                  .settings,
              (WindowSettings{{700, 500}, false}));

    struct Corrupt {
        std::string text;
        const char* fault;
    };
    // Reading stops at the first bad line, so "width=+700" is reported although height and
    // fullscreen are missing too; a missing line is named when the lines present are good. The
    // limits are probed from just outside: 639 and 16385 for the width, 479 for the height. The
    // number of twenty nines does not fit 64 bits and must count as out of range, not wrap to some
    // valid width.
    const Corrupt corrupt[] = {
        {"", "no width line"},
        {"width=700\nheight=500\n", "no fullscreen line"},
        {"width=700\nheight=500\nfullscreen=maybe\n", "line 3: fullscreen yes or no, not 'maybe'"},
        {"width=639\nheight=500\nfullscreen=no\n", "line 1: width from 640 to 16384, not '639'"},
        {"width=16385\nheight=500\nfullscreen=no\n",
         "line 1: width from 640 to 16384, not '16385'"},
        {"width=700\nheight=479\nfullscreen=no\n", "line 2: height from 480 to 16384, not '479'"},
        {"width=7e2\nheight=500\nfullscreen=no\n", "line 1: width from 640 to 16384, not '7e2'"},
        {"width=+700\n", "line 1: width from 640 to 16384, not '+700'"},
        {"width=99999999999999999999\n",
         "line 1: width from 640 to 16384, not '99999999999999999999'"},
        {"width=700\nwidth=800\n", "line 2: unknown or repeated: 'width=800'"},
        {"colour=red\n", "line 1: unknown or repeated: 'colour=red'"},
        {"width=700\nheight=500\nfullscreen=no\nmeasure=on\n",
         "line 4: measure yes or no, not 'on'"},
        {"\x89PNG\r\n", "line 1: not NAME=VALUE: '\\x89PNG'"},
        // What reaches the terminal is cut and cannot move its cursor or change its colours.
        {"\x1b]0;owned\x07\x1b[31m=1\n",
         "line 1: unknown or repeated: '\\x1B]0;owned\\x07\\x1B[31m=1'"},
        {"width=" + std::string(10'000'000, '9') + "\n",
         "line 1: width from 640 to 16384, not '9999999999999999999999999999999999999999...'"},
        {std::string(100, 'x') + "=1\n",
         "line 1: unknown or repeated: 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'"},
    };
    for (const Corrupt& c : corrupt) {
        const app::ReadSettings read = app::parseWindowSettings(c.text);
        // One bad line rejects the whole text; widths or heights read before it are not handed
        // back.
        EXPECT_FALSE(read.settings) << c.fault;
        EXPECT_EQ(read.fault, c.fault);
    }
}

TEST(WindowSettings, LiveInTheXdgConfigDirectoryOrUnderHome) {
    // An absolute configuration directory wins over the home directory.
    EXPECT_EQ(app::windowSettingsPath("/x/conf", "/home/u"),
              fs::path("/x/conf/bodelab/window.conf"));
    EXPECT_EQ(app::windowSettingsPath(nullptr, "/home/u"),
              fs::path("/home/u/.config/bodelab/window.conf"));
    EXPECT_EQ(app::windowSettingsPath("", "/home/u"),
              fs::path("/home/u/.config/bodelab/window.conf"));
    // A relative directory is passed over like an unset one, and the home directory is used.
    EXPECT_EQ(app::windowSettingsPath("relative/conf", "/home/u"),
              fs::path("/home/u/.config/bodelab/window.conf"));
    EXPECT_EQ(app::windowSettingsPath(nullptr, nullptr), std::nullopt);
    // With no absolute directory to build on there is no path at all, so the settings never land
    // in whatever directory the program was started from.
    EXPECT_EQ(app::windowSettingsPath("relative", "also-relative"), std::nullopt);
}

TEST(WindowSettings, TheCommandLineComesBeforeWhatWasRemembered) {
    // The two differ in the full screen flag alone, so a changed size in the results below cannot
    // come from picking the other one.
    const WindowSettings full{{1000, 800}, true};
    const WindowSettings windowed{{1000, 800}, false};
    // Mute is set in every row to check that it is passed on whatever else is combined. An empty
    // optional stands for an option that was not given.
    const auto start = [](std::optional<bool> fullScreen, std::optional<int> scale) {
        app::StartOptions o;
        o.fullScreen = fullScreen;
        o.scale = scale;
        o.mute = true;
        return o;
    };
    struct Case {
        const char* name;
        app::StartOptions start;
        std::optional<WindowSettings> remembered;
        // Empty means that no remembered size is passed on, either because there is none or
        // because a scale replaces it.
        std::optional<platform::WindowSize> size;
        std::optional<int> scale;
        bool fullScreen;
    };
    const platform::WindowSize kept{1000, 800};
    // A scale on the command line drops both the remembered size and the remembered full screen:
    // scale 3 after a full screen session starts windowed, unless full screen is asked for as
    // well. Asking for full screen or windowed changes just that flag and keeps 1000 by 800.
    const Case cases[] = {
        {"nothing remembered", start({}, {}), std::nullopt, std::nullopt, std::nullopt, false},
        {"as it was left", start({}, {}), full, kept, std::nullopt, true},
        {"a scale starts windowed", start({}, 3), full, std::nullopt, 3, false},
        {"a scale in full screen", start(true, 2), windowed, std::nullopt, 2, true},
        {"windowed keeps the size", start(false, {}), full, kept, std::nullopt, false},
        {"full screen keeps the size", start(true, {}), windowed, kept, std::nullopt, true},
        {"full screen at the first start", start(true, {}), std::nullopt, std::nullopt,
         std::nullopt, true},
    };
    for (const Case& c : cases) {
        const platform::WindowOptions o = app::windowOptions(c.start, c.remembered);
        EXPECT_EQ(o.size, c.size) << c.name;
        EXPECT_EQ(o.scale, c.scale) << c.name;
        EXPECT_EQ(o.fullScreen, c.fullScreen) << c.name;
        EXPECT_TRUE(o.mute) << c.name;
    }

    // Measuring: --measure or --no-measure win over measure= in the file; off without either.
    const WindowSettings measuring{{1000, 800}, false, true};
    // Three states matter here: set to false, set to true, and left unset as in the `{}` passed
    // below. Only the unset one lets the remembered value decide.
    app::StartOptions off;
    off.measure = false;
    app::StartOptions on;
    on.measure = true;
    EXPECT_TRUE(app::measuringWanted({}, measuring));
    EXPECT_FALSE(app::measuringWanted(off, measuring));
    EXPECT_TRUE(app::measuringWanted(on, windowed));
    EXPECT_FALSE(app::measuringWanted({}, windowed));
    EXPECT_FALSE(app::measuringWanted({}, std::nullopt));
}

// Gives each test an empty configuration folder named after the test, and removes it afterwards.
class WindowSettingsFile : public testing::Test {
  protected:
    // Clears the folder first, since a run that was broken off may have left files. The directory
    // for the settings is created but not the file, so a test starts with nothing saved.
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(path.parent_path());
    }
    void TearDown() override { fs::remove_all(dir); }
    // Builds the whole message expected from loading, so that tests state just the reason in the
    // middle.
    std::string ignoring(const std::string& why) const {
        return "ignoring " + path.string() + ", " + why + "; the window opens at its usual size";
    }
    // One folder a test: ctest runs them side by side.
    const fs::path dir =
        fs::path(testing::TempDir()) /
        ("bodelab-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Must stay declared after dir: members are initialised in the order of declaration, and this
    // one is built from it.
    const fs::path path = dir / "config" / "bodelab" / "window.conf";
    const WindowSettings settings{{1280, 960}, false};
};

TEST_F(WindowSettingsFile, MissingIsNoProblemAndWhatIsSavedIsRead) {
    // Removes the directories made by SetUp too, so the save below has to create them itself.
    fs::remove_all(dir);
    const app::LoadedSettings missing = app::loadWindowSettings(path);
    EXPECT_FALSE(missing.settings);
    EXPECT_EQ(missing.problem, "");

    EXPECT_EQ(app::saveWindowSettings(path, settings), "");
    EXPECT_EQ(app::loadWindowSettings(path).settings, settings);
    EXPECT_EQ(app::loadWindowSettings(path).problem, "");
    // The save goes by way of a neighbouring file with this ending, which must be gone once it has
    // succeeded.
    EXPECT_FALSE(fs::exists(path.string() + ".new"));

    // The unnamed stream is destroyed at the end of the statement, which writes out and closes the
    // file before it is loaded.
    std::ofstream(path) << "width=huge\n";
    const app::LoadedSettings corrupt = app::loadWindowSettings(path);
    EXPECT_FALSE(corrupt.settings);
    EXPECT_EQ(corrupt.problem, ignoring("line 1: width from 640 to 16384, not 'huge'"));

    // A file where the directory should be: even root cannot write there.
    std::ofstream(dir / "blocked") << "x";
    const std::string fault =
        app::saveWindowSettings(dir / "blocked" / "bodelab" / "window.conf", settings);
    // rfind with position 0 tests for a beginning. The rest of the message is left open, and the
    // name checked goes no deeper than the obstacle itself.
    EXPECT_EQ(fault.rfind("cannot remember the window in " + (dir / "blocked").string(), 0), 0U)
        << fault;
}

// Only a regular file of at most 64 KiB is read, and never by waiting: a pipe with no writer
// would block an open or read for ever, a device could be read for ever.
TEST_F(WindowSettingsFile, OnlyASmallRegularFileIsRead) {
    // Had the pipe not been created, the load would find no file and the next check would fail for
    // the wrong reason, so the test stops here.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(app::loadWindowSettings(path).problem, ignoring("not a regular file"));
    // Each obstacle is removed again because the next one is created under the same name.
    fs::remove(path);

    // The link is followed and its target judged: a device is refused here, while a link to a
    // regular file is accepted further down.
    fs::create_symlink("/dev/zero", path);
    EXPECT_EQ(app::loadWindowSettings(path).problem, ignoring("not a regular file"));
    fs::remove(path);

    fs::create_directory(path);
    EXPECT_EQ(app::loadWindowSettings(path).problem, ignoring("not a regular file"));
    fs::remove(path);

    // A symbolic link to a regular file is read as that file.
    const fs::path elsewhere = dir / "kept.conf";
    std::ofstream(elsewhere) << app::windowSettingsText(settings);
    fs::create_symlink(elsewhere, path);
    EXPECT_EQ(app::loadWindowSettings(path).settings, settings);
    fs::remove(path);

    // Up to the limit a file of comments is a file; one byte more is not read at all.
    const std::string text = app::windowSettingsText(settings);
    std::string padded = text;
    // Leaves one byte for the line end, so the size is exactly the limit: with a text of 50 bytes,
    // 65536 - 50 - 1 = 65485 signs are added, then the line end.
    padded.append(app::MaxSettingsBytes - padded.size() - 1, '#').append("\n");
    ASSERT_EQ(padded.size(), app::MaxSettingsBytes);
    std::ofstream(path, std::ios::binary) << padded;
    EXPECT_EQ(app::loadWindowSettings(path).settings, settings);
    // The added byte merely starts another comment, which would parse, so the size is the one
    // reason left for refusing the file.
    std::ofstream(path, std::ios::binary | std::ios::app) << "#";
    const app::LoadedSettings large = app::loadWindowSettings(path);
    EXPECT_FALSE(large.settings);
    EXPECT_EQ(large.problem, ignoring("larger than 64 KiB"));
}

// A disk that fills up while the settings are written keeps the old file, and no part of the new
// one is left behind.
TEST_F(WindowSettingsFile, AFullDiskKeepsTheOldFile) {
    // Written before any limit applies, so there is a complete old file to keep.
    ASSERT_EQ(app::saveWindowSettings(path, settings), "");
    const WindowSettings other{{700, 500}, true};
    // From no room at all to room for a part of the text. A value must stay below the length of
    // the text written, or the save would succeed and the test fail.
    for (const rlim_t room : {rlim_t{0}, rlim_t{20}, rlim_t{60}}) {
        std::string fault;
        {
            // The inner block confines the limit to the save; the message is declared outside so
            // that it can be checked afterwards.
            const tests::FileSizeLimit full(room);
            fault = app::saveWindowSettings(path, other);
        }
        EXPECT_EQ(fault.rfind("cannot remember the window in " + path.string() + ": ", 0), 0U)
            << room << ": " << fault;
        EXPECT_FALSE(fs::exists(path.string() + ".new")) << room;
        // Checked after every failure, so a later round also shows that the earlier ones did no
        // damage.
        EXPECT_EQ(app::loadWindowSettings(path).settings, settings) << room;
    }
    // Something in the way of the new file is replaced, not written through.
    fs::create_symlink(dir / "elsewhere", path.string() + ".new");
    EXPECT_EQ(app::saveWindowSettings(path, other), "");
    EXPECT_FALSE(fs::exists(dir / "elsewhere"));
    // The same settings that failed to save above now replace the old ones, so the failures left
    // nothing that blocks a later save.
    EXPECT_EQ(app::loadWindowSettings(path).settings, other);
}

} // namespace
