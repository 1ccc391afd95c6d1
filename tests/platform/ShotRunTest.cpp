#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shot/ShotRun.h"
#include "tests/platform/TestPrograms.h"

namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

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
    while (p.machine.readKey() != "q") {
    }
    p.page.clearScreen();
    p.page.printAt(1, 1, "bye");
    for (;;) {
        p.machine.readKey();
    }
}

TEST(ShotRun, WritesPicturesTextLogsAndTones) {
    const fs::path dir = freshDir("greeter");
    shell::ShotOptions options;
    options.outDir = dir;
    options.program = greeter;
    const auto result =
        shell::runShotScript("wait 3\nshot before\nkey q\nwait 2\nshot after\n", options);
    ASSERT_EQ(result.exitStatus, 0) << result.message;
    EXPECT_FALSE(result.programEnded);
    EXPECT_EQ(fileText(dir / "before.txt"), "print 3 5 15 \"Hallo\"\n"
                                            "text 10 20 4 31 1 \"ä\"\n"
                                            "cell 4 6 2 \"x\"\n");
    EXPECT_EQ(fileText(dir / "after.txt"), "print 1 1 15 \"bye\"\n");
    EXPECT_EQ(fileText(dir / "tones.txt"), "0 440 3\n");
    const std::string png = fileText(dir / "before.png");
    ASSERT_GT(png.size(), 24U);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\xe0", 8)); // 640 x 480

    ASSERT_EQ(result.shots.size(), 2U);
    const shell::Shot* after = result.findShot("after");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->tick, 15);
    EXPECT_EQ(result.findShot("before")->textLogText(), fileText(dir / "before.txt"));
}

TEST(ShotRun, ShotsAfterTheProgramEndedShowItsLastPage) {
    shell::ShotOptions options;
    options.program = [](state::Program& p) {
        p.page.setPixel(7, 9, 12);
        p.machine.delay(0.2);
    };
    const auto result = shell::runShotScript("wait 50\nshot late", options);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(result.programEnded);
    ASSERT_NE(result.findShot("late"), nullptr);
    EXPECT_EQ(result.findShot("late")->attribute(7, 9), 12);
}

TEST(ShotRun, KeepsTheProgramForInspection) {
    shell::ShotOptions options;
    options.program = [](state::Program& p) { p.menuChoice = 7; };
    const auto result = shell::runShotScript("", options);
    ASSERT_NE(result.program, nullptr);
    EXPECT_EQ(result.program->menuChoice, 7);
}

TEST(ShotRun, BadScriptRunsNothing) {
    bool ran = false;
    shell::ShotOptions options;
    options.program = [&ran](state::Program&) { ran = true; };
    const auto result = shell::runShotScript("wait 1\nshot\n", options);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.message.rfind("line 2:", 0), 0U) << result.message;
    EXPECT_FALSE(ran);
}

// --- The tool itself ---

int runTool(const fs::path& script, const fs::path& out, const fs::path& errors) {
    const std::string command = std::string(BODELAB_SHOT) + " '" + script.string() + "' '" +
                                out.string() + "' 2>'" + errors.string() + "'";
    const int status = std::system(command.c_str());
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
