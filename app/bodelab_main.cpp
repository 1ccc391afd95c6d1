/*
 * Runs the desktop program from command line to exit status. The command line and the settings
 * remembered from the last run together decide how the SDL window opens; the shell then runs on
 * that window, and its final state is written back. A request that only prints text returns before
 * a window exists. Failing to open the window, or an exception during the run, returns 1 without
 * touching the stored settings.
 */
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/WindowSettings.h"
#include "platform/Machine.h"
#include "platform/sdl/SdlBackend.h"
#include "png/GrabFiles.h"
#include "shell/Startup.h"
#include "state/Program.h"

namespace {

// After the window was closed the last tones may finish, but only briefly.
constexpr double ClosingToneSeconds = 1.0;

void say(const std::string& line) {
    std::fprintf(stderr, "bodelab: %s\n", line.c_str());
}

std::optional<app::WindowSettings>
rememberedWindow(const std::optional<std::filesystem::path>& path) {
    if (!path) {
        say("neither XDG_CONFIG_HOME nor HOME is set; the window is not remembered");
        return std::nullopt;
    }
    app::LoadedSettings loaded = app::loadWindowSettings(*path);
    // A problem is only reported: whatever settings the load produced are still used.
    if (!loaded.problem.empty()) {
        say(loaded.problem);
    }
    return loaded.settings;
}

// Alt+G: the page as shown into the directory the program was started in.
bool savePicture(const graphics::Canvas& page) {
    const png::SavedGrab grab = png::saveGrab(page, ".");
    if (!grab.saved()) {
        say(grab.failure());
    }
    return grab.saved();
}

// The measuring mode's data, beside the pictures and counted with them.
bool saveFile(std::string_view extension, std::string_view bytes) {
    const png::SavedGrab saved = png::saveGrabFile(".", extension, bytes);
    if (!saved.saved()) {
        say(saved.failure());
    }
    return saved.saved();
}

} // namespace

int main(int argc, char** argv) {
    // The X input method composes characters (umlauts, dead keys) in the locale's character set.
    // Only the character type: numbers keep their decimal point.
    std::setlocale(LC_CTYPE, "");
    // The views point into argv, which lives as long as main, so no argument is copied.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const app::Language language =
        app::languageOf(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    const app::CommandLine command = app::parseCommandLine(args, language);
    if (command.action != app::CommandLine::Action::Run) {
        std::fputs(command.text.c_str(),
                   command.action == app::CommandLine::Action::Show ? stdout : stderr);
        return command.exitStatus();
    }

    const auto settingsPath =
        app::windowSettingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    const auto remembered = rememberedWindow(settingsPath);
    // Declared outside both try blocks because the window's size and full-screen state are still
    // read after the Program built on it has been destroyed.
    std::unique_ptr<platform::SdlBackend> backend;
    try {
        backend =
            std::make_unique<platform::SdlBackend>(app::windowOptions(command.options, remembered));
    } catch (const platform::BackendUnavailable& e) {
        say(e.noDisplay ? app::noDisplayText(language, e.detail) : e.what());
        return 1;
    }
    // The window may open smaller than asked, for example at scale 2 when 3 was requested; the
    // user is told and the run goes on.
    if (command.options.scale && backend->openedScale() &&
        *backend->openedScale() < *command.options.scale) {
        say(app::scaleDoesNotFitText(language, *command.options.scale, *backend->openedScale()));
    }
    try {
        const auto program = std::make_unique<state::Program>(*backend);
        program->machine.setPictureSaver(savePicture);
        program->machine.setFileSaver(saveFile);
        program->measuring = app::measuringWanted(command.options, remembered);
        const shell::ColourScheme scheme =
            command.options.scheme.value_or(shell::ColourScheme::WhiteBackground);
        // Closing the window arrives here as an exception, also while the last tones are draining.
        // Catching it inside the outer try makes it a normal end, so the settings below are still
        // saved.
        try {
            shell::runBodelab(*program, scheme);
            program->machine.drainTones();
        } catch (const platform::Shutdown&) {
            program->machine.drainTones(ClosingToneSeconds);
        }
    } catch (const std::exception& e) {
        say(std::string("internal error: ") + e.what());
        return 1;
    }
    if (settingsPath) {
        // The remembered measure value is passed through unchanged, since saving without it would
        // drop it from the settings. A failed save is reported but leaves the exit status at 0.
        const std::string fault = app::saveWindowSettings(
            *settingsPath, app::WindowSettings{backend->windowedSize(), backend->fullScreen(),
                                               remembered ? remembered->measure : std::nullopt});
        if (!fault.empty()) {
            say(fault);
        }
    }
    return 0;
}
