#include "app/WindowSettings.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "graphics/Canvas.h"

namespace app {
namespace {

constexpr std::string_view Header =
    "# bodelab: the window as it was left; written again each time the program ends.\n";

std::string_view trimmed(std::string_view s) {
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) {
        return {};
    }
    return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
}

std::optional<int> sideOf(std::string_view text, int least) {
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || n < least ||
        n > MaxWindowSide) {
        return std::nullopt;
    }
    return n;
}

} // namespace

ReadSettings parseWindowSettings(std::string_view text) {
    std::optional<int> width, height;
    std::optional<bool> fullScreen;
    std::optional<bool> measure;
    int lineNumber = 0;
    const auto fault = [&lineNumber](std::string_view what) {
        return ReadSettings{std::nullopt,
                            "line " + std::to_string(lineNumber) + ": " + std::string(what)};
    };
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t eol = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, eol));
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            return fault("not NAME=VALUE");
        }
        const std::string_view name = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        if (name == "width" && !width) {
            width = sideOf(value, graphics::PageWidth);
            if (!width) {
                return fault("width from 640 to 16384");
            }
        } else if (name == "height" && !height) {
            height = sideOf(value, graphics::PageHeight);
            if (!height) {
                return fault("height from 480 to 16384");
            }
        } else if (name == "fullscreen" && !fullScreen && (value == "yes" || value == "no")) {
            fullScreen = value == "yes";
        } else if (name == "measure" && !measure && (value == "yes" || value == "no")) {
            measure = value == "yes";
        } else {
            return fault("unknown, repeated or bad: " + std::string(line));
        }
    }
    if (!width || !height || !fullScreen) {
        return ReadSettings{std::nullopt, "width, height and fullscreen are not all there"};
    }
    return ReadSettings{WindowSettings{{*width, *height}, *fullScreen, measure}, {}};
}

std::string windowSettingsText(const WindowSettings& settings) {
    return std::string(Header) + "width=" + std::to_string(settings.size.width) +
           "\nheight=" + std::to_string(settings.size.height) +
           "\nfullscreen=" + (settings.fullScreen ? "yes" : "no") + "\n" +
           (settings.measure ? std::string("measure=") + (*settings.measure ? "yes" : "no") + "\n"
                             : std::string());
}

std::optional<std::filesystem::path> windowSettingsPath(const char* xdgConfigHome,
                                                        const char* home) {
    const auto absolute = [](const char* dir) {
        return dir != nullptr && std::filesystem::path(dir).is_absolute();
    };
    std::filesystem::path configHome;
    if (absolute(xdgConfigHome)) {
        configHome = xdgConfigHome;
    } else if (absolute(home)) {
        configHome = std::filesystem::path(home) / ".config";
    } else {
        return std::nullopt;
    }
    return configHome / "bodelab" / "window.conf";
}

bool measuringWanted(const StartOptions& start, const std::optional<WindowSettings>& remembered) {
    if (start.measure) {
        return *start.measure;
    }
    return remembered && remembered->measure.value_or(false);
}

platform::WindowOptions windowOptions(const StartOptions& start,
                                      const std::optional<WindowSettings>& remembered) {
    platform::WindowOptions options;
    if (start.scale) {
        options.size = platform::WindowSize{graphics::PageWidth * *start.scale,
                                            graphics::PageHeight * *start.scale};
    } else if (remembered) {
        options.size = remembered->size;
    }
    options.fullScreen = start.fullScreen || (remembered && remembered->fullScreen);
    options.mute = start.mute;
    return options;
}

LoadedSettings loadWindowSettings(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const int why = errno;
        if (why == ENOENT) {
            return {std::nullopt, "no window settings in " + path.string() +
                                      " yet; the window opens at its usual size"};
        }
        return {std::nullopt, "cannot read " + path.string() + " (" + std::strerror(why) +
                                  "); the window opens at its usual size"};
    }
    std::ostringstream text;
    text << in.rdbuf();
    ReadSettings read = parseWindowSettings(text.str());
    if (!read.settings) {
        return {std::nullopt, "ignoring " + path.string() + ", " + read.fault +
                                  "; the window opens at its usual size"};
    }
    return {read.settings, {}};
}

std::string saveWindowSettings(const std::filesystem::path& path, const WindowSettings& settings) {
    const auto failed = [&path](const std::string& why) {
        return "cannot remember the window in " + path.string() + ": " + why;
    };
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        return failed(ec.message());
    }
    std::filesystem::path fresh = path;
    fresh += ".new";
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out << windowSettingsText(settings);
        if (!out.flush()) {
            return failed(out.is_open() ? "the file cannot be written" : std::strerror(errno));
        }
    }
    std::filesystem::rename(fresh, path, ec);
    if (ec) {
        const std::string why = ec.message();
        std::filesystem::remove(fresh, ec);
        return failed(why);
    }
    return {};
}

} // namespace app
