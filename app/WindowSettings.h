#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "platform/sdl/SdlBackend.h"

namespace app {

// The window as it was left, for the next start.
struct WindowSettings {
    platform::WindowSize size;
    bool fullScreen = false;
    std::optional<bool> measure = std::nullopt; // the measuring mode, when the user set it
    friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

inline constexpr int MaxWindowSide = 16384;
// A settings file is a few lines; anything larger is not one.
inline constexpr std::size_t MaxSettingsBytes = 64 * 1024;

// The text of the settings file:
//   width=1280
//   height=960
//   fullscreen=no
//   measure=yes     (may be left out: the user writes it, the program keeps it)
// Blank lines and lines starting with "#" are skipped; every other line is NAME=VALUE for one of
// the program's settings, each at most once, sizes from the page's up to MaxWindowSide.
struct ReadSettings {
    std::optional<WindowSettings> settings;
    std::string fault; // what is wrong, when there are no settings
};
ReadSettings parseWindowSettings(std::string_view text);
std::string windowSettingsText(const WindowSettings& settings);

// $XDG_CONFIG_HOME/bodelab/window.conf, else $HOME/.config/bodelab/window.conf (a relative
// XDG_CONFIG_HOME does not count); nothing without either. Each may be null.
std::optional<std::filesystem::path> windowSettingsPath(const char* xdgConfigHome,
                                                        const char* home);

// Whether the result screens measure: --measure or --no-measure first, then the file's measure=.
bool measuringWanted(const StartOptions& start, const std::optional<WindowSettings>& remembered);

// How the window opens: the command line first, then what was remembered. A --scale without
// --fullscreen opens a window whatever was remembered.
platform::WindowOptions windowOptions(const StartOptions& start,
                                      const std::optional<WindowSettings>& remembered);

// Reading and writing the file. Both say in one line what went wrong, and nothing else happens:
// the window opens as usual, or is not remembered this time. A missing file is no problem (the
// first start); only a regular file of at most MaxSettingsBytes is read, and reading never waits
// (a pipe or a device in its place is refused unopened or unread).
struct LoadedSettings {
    std::optional<WindowSettings> settings;
    std::string problem; // empty when the file was read or was not there
};
LoadedSettings loadWindowSettings(const std::filesystem::path& path);
// Empty when written; replaces the file in one step, so a crash or a full disk leaves the old one
// and no part-written new one.
std::string saveWindowSettings(const std::filesystem::path& path, const WindowSettings& settings);

} // namespace app
