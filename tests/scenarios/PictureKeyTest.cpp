/*
 * Runs key scripts with a picture directory set and checks what pressing Alt+G leaves behind: the
 * files, the tones, the error output and the state of the program afterwards. Pictures are
 * compared byte for byte with a shot taken by the script itself. One test makes saving fail and
 * checks that the program still takes keys. The last test follows the window title through two
 * sections and back to the menu.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shot/ShotRun.h"
#include "tests/shell/ShellScenario.h"

namespace {

namespace fs = std::filesystem;
using shelltest::hasLine;
using shelltest::shotNamed;

// Binary mode keeps the bytes unchanged on every platform. A file that cannot be opened gives an
// empty string, not an error.
std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path freshDir(const std::string& name) {
    const fs::path dir = fs::path(testing::TempDir()) / ("bodelab-pictures-" + name);
    // Files of an earlier run would otherwise remain and could satisfy or upset the checks on GRAB
    // files. Each test needs a name of its own, since a second call with the same name empties the
    // directory.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

shot::ShotResult runWithPictures(std::string_view script, const fs::path& outDir,
                                 const fs::path& pictureDir) {
    shot::ShotOptions options;
    options.outDir = outDir;
    options.pictureDir = pictureDir;
    return shot::runShotScript(script, options);
}

// The tones of the run as "frequency duration", without their time.
std::vector<std::string> toneNotes(const shot::ShotResult& run) {
    std::vector<std::string> notes;
    for (const platform::ToneRecord& t : run.tones) {
        notes.push_back(std::to_string(t.frequencyHz) + ' ' + std::to_string(t.durationTicks));
    }
    return notes;
}

const std::string Weiter = R"(text 466 5 6 31 0 "-> Weiter mit beliebiger Taste !")";

// The program notes stand still while they wait, so both pictures and the shot show one page.
constexpr std::string_view TwoPictures = "wait 40\nkey F11\nwait 10\n"
                                         "key Alt+G\nwait 5\nkey Alt+G\nwait 5\nshot info\n";

TEST(PictureKey, SavesNumberedPicturesIdenticalToTheShotAndLeavesTheKeyBufferAlone) {
    const fs::path dir = freshDir("two");
    // Shot and pictures go to the same directory, so all of them are found under one path.
    const auto run = runWithPictures(TwoPictures, dir, dir);
    ASSERT_EQ(run.exitStatus, 0) << run.message;
    const std::string shot = fileBytes(dir / "info.png");
    // Without this check, missing files would all read as empty and the comparisons below would
    // pass.
    ASSERT_FALSE(shot.empty());
    EXPECT_EQ(fileBytes(dir / "GRAB_01.png"), shot);
    EXPECT_EQ(fileBytes(dir / "GRAB_02.png"), shot);
    EXPECT_FALSE(fs::exists(dir / "GRAB_03.png"));
    // Any key that reached the program would have ended the notes.
    EXPECT_TRUE(hasLine(shotNamed(run, "info"), Weiter));
    // Three rising notes for each saved picture, so two pictures give the group twice.
    EXPECT_EQ(toneNotes(run),
              (std::vector<std::string>{"659 2", "784 2", "1046 3", "659 2", "784 2", "1046 3"}));
}

TEST(PictureKey, AFailedPictureSoundsLowSaysSoOnceAndTheProgramGoesOn) {
    const fs::path dir = freshDir("unwritable");
    // A regular file stands where the picture directory should be, so saving fails whatever rights
    // the test runs with. The temporary stream closes at the end of the statement, before the run
    // starts.
    std::ofstream(dir / "not-a-directory") << "x";
    testing::internal::CaptureStderr();
    const auto run = runWithPictures(
        "wait 40\nkey F11\nwait 10\nkey Alt+G\nwait 5\nkey Escape\nkey 1\nwait 20\nshot dialog\n",
        dir, dir / "not-a-directory");
    // Fetched before the ASSERT, which leaves the test on failure and would otherwise leave the
    // capture open.
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_EQ(run.exitStatus, 0) << run.message;
    // The whole output is compared, so a second message would fail the test too.
    EXPECT_EQ(errors, "bodelab-shot: cannot save " +
                          (dir / "not-a-directory" / "GRAB_01.png").string() +
                          ": Not a directory\n");
    EXPECT_EQ(toneNotes(run), (std::vector<std::string>{"220 9"}));
    // Escape ended the notes, "1" opened the RC low-pass dialog.
    EXPECT_TRUE(hasLine(shotNamed(run, "dialog"),
                        R"(print 24 35 6 "- R und C vorgeben, daraus fg berechnen  = f")"));
    EXPECT_EQ(run.backend->titles().back(), "bodelab – RC-Tiefpass");
}

TEST(WindowTitle, NamesTheOpenSectionAndTheMenuAgainWhenItComesBack) {
    // "2", then Enter at the mode prompt abandons the dialog back to the menu; "7" opens the Wien
    // section, which two keys leave.
    const auto run = shelltest::runProgram("wait 40\nkey 2\nwait 10\nkey Enter\nwait 20\nkey "
                                           "7\nwait 40\nkey x\nwait 10\nkey x\nwait 40\n");
    // The full list is compared, from the title at the start on, so a title that is missing, extra
    // or out of order fails.
    EXPECT_EQ(run.backend->titles(),
              (std::vector<std::string>{"bodelab", "bodelab – RC-Hochpass", "bodelab",
                                        "bodelab – Wienglied", "bodelab"}));
}

} // namespace
