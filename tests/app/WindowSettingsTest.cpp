#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/WindowSettings.h"

namespace {

namespace fs = std::filesystem;
using app::WindowSettings;

TEST(WindowSettings, ReadsWhatItWritesAndRefusesAnythingElse) {
    const WindowSettings big{{1920, 1440}, true, {}};
    const WindowSettings small{{640, 480}, false, {}};
    const WindowSettings measuring{{800, 600}, false, true};
    const WindowSettings notMeasuring{{800, 600}, false, false};
    for (const WindowSettings& s : {big, small, measuring, notMeasuring}) {
        EXPECT_EQ(app::parseWindowSettings(app::windowSettingsText(s)).settings, s);
    }
    EXPECT_EQ(app::parseWindowSettings("\n# hand-made\r\n fullscreen = no\nheight=500\nwidth=700")
                  .settings,
              (WindowSettings{{700, 500}, false, {}}));

    struct Corrupt {
        const char* text;
        const char* fault;
    };
    const Corrupt corrupt[] = {
        {"", "width, height and fullscreen are not all there"},
        {"width=700\nheight=500\n", "width, height and fullscreen are not all there"},
        {"width=700\nheight=500\nfullscreen=maybe\n",
         "line 3: unknown, repeated or bad: fullscreen=maybe"},
        {"width=639\nheight=500\nfullscreen=no\n", "line 1: width from 640 to 16384"},
        {"width=16385\nheight=500\nfullscreen=no\n", "line 1: width from 640 to 16384"},
        {"width=700\nheight=479\nfullscreen=no\n", "line 2: height from 480 to 16384"},
        {"width=7e2\nheight=500\nfullscreen=no\n", "line 1: width from 640 to 16384"},
        {"width=99999999999999999999\n", "line 1: width from 640 to 16384"},
        {"width=700\nwidth=800\n", "line 2: unknown, repeated or bad: width=800"},
        {"colour=red\n", "line 1: unknown, repeated or bad: colour=red"},
        {"measure=on\n", "line 1: unknown, repeated or bad: measure=on"},
        {"\x89PNG\r\n", "line 1: not NAME=VALUE"},
    };
    for (const Corrupt& c : corrupt) {
        const app::ReadSettings read = app::parseWindowSettings(c.text);
        EXPECT_FALSE(read.settings) << c.text;
        EXPECT_EQ(read.fault, c.fault) << c.text;
    }
}

TEST(WindowSettings, LiveInTheXdgConfigDirectoryOrUnderHome) {
    EXPECT_EQ(app::windowSettingsPath("/x/conf", "/home/u"),
              fs::path("/x/conf/bodelab/window.conf"));
    EXPECT_EQ(app::windowSettingsPath(nullptr, "/home/u"),
              fs::path("/home/u/.config/bodelab/window.conf"));
    EXPECT_EQ(app::windowSettingsPath("", "/home/u"),
              fs::path("/home/u/.config/bodelab/window.conf"));
    EXPECT_EQ(app::windowSettingsPath("relative/conf", "/home/u"),
              fs::path("/home/u/.config/bodelab/window.conf"));
    EXPECT_EQ(app::windowSettingsPath(nullptr, nullptr), std::nullopt);
    EXPECT_EQ(app::windowSettingsPath("relative", "also-relative"), std::nullopt);
}

TEST(WindowSettings, TheCommandLineComesBeforeWhatWasRemembered) {
    const WindowSettings remembered{{1000, 800}, true, {}};
    app::StartOptions scaled;
    scaled.scale = 3;
    scaled.mute = true;
    const platform::WindowOptions fromScale = app::windowOptions(scaled, remembered);
    EXPECT_EQ(fromScale.size, (platform::WindowSize{1920, 1440}));
    EXPECT_TRUE(fromScale.fullScreen);
    EXPECT_TRUE(fromScale.mute);

    const platform::WindowOptions fromMemory = app::windowOptions({}, remembered);
    EXPECT_EQ(fromMemory.size, (platform::WindowSize{1000, 800}));
    EXPECT_TRUE(fromMemory.fullScreen);

    app::StartOptions full;
    full.fullScreen = true;
    const platform::WindowOptions fresh = app::windowOptions(full, std::nullopt);
    EXPECT_EQ(fresh.size, std::nullopt);
    EXPECT_TRUE(fresh.fullScreen);
    EXPECT_FALSE(app::windowOptions({}, std::nullopt).fullScreen);

    // Measuring: --measure or --no-measure win over measure= in the file; off without either.
    const WindowSettings measuring{{1000, 800}, false, true};
    app::StartOptions off;
    off.measure = false;
    app::StartOptions on;
    on.measure = true;
    EXPECT_TRUE(app::measuringWanted({}, measuring));
    EXPECT_FALSE(app::measuringWanted(off, measuring));
    EXPECT_TRUE(app::measuringWanted(on, remembered));
    EXPECT_FALSE(app::measuringWanted({}, remembered));
    EXPECT_FALSE(app::measuringWanted({}, std::nullopt));
}

TEST(WindowSettings, FileMadeWhenMissingAndTheOneLineForEachProblem) {
    const fs::path dir = fs::path(testing::TempDir()) / "bodelab-window-settings";
    fs::remove_all(dir);
    const fs::path path = dir / "config" / "bodelab" / "window.conf";

    const app::LoadedSettings missing = app::loadWindowSettings(path);
    EXPECT_FALSE(missing.settings);
    EXPECT_EQ(missing.problem, "no window settings in " + path.string() +
                                   " yet; the window opens at its usual size");

    const WindowSettings s{{1280, 960}, false, {}};
    EXPECT_EQ(app::saveWindowSettings(path, s), "");
    EXPECT_EQ(app::loadWindowSettings(path).settings, s);
    EXPECT_EQ(app::loadWindowSettings(path).problem, "");
    EXPECT_FALSE(fs::exists(path.string() + ".new"));

    std::ofstream(path) << "width=huge\n";
    const app::LoadedSettings corrupt = app::loadWindowSettings(path);
    EXPECT_FALSE(corrupt.settings);
    EXPECT_EQ(corrupt.problem, "ignoring " + path.string() +
                                   ", line 1: width from 640 to 16384; the window opens at its "
                                   "usual size");

    // A file where the directory should be: even root cannot write there.
    std::ofstream(dir / "blocked") << "x";
    const std::string fault =
        app::saveWindowSettings(dir / "blocked" / "bodelab" / "window.conf", s);
    EXPECT_EQ(fault.rfind("cannot remember the window in " + (dir / "blocked").string(), 0), 0U)
        << fault;
}

} // namespace
