/*
 * Keeps the window's size, full-screen state and measuring mode in a small text file between runs,
 * and merges them with the command line. One table of keys serves both directions: the parser
 * calls a row's `read`, the writer its `write`. Loading passes a size-limited file read to the
 * parser and ends in settings or a one-line problem; saving writes a new file beside the old one
 * and renames it over that. In the merge, what the command line says comes first.
 */
#include "app/WindowSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <system_error>

#include "app/BoundedNumber.h"
#include "graphics/Canvas.h"
#include "graphics/ShownText.h"

namespace app {
namespace {

// Must start with "#" and end with a newline, so that the parser skips it when the file is read
// back.
constexpr std::string_view Header =
    "# bodelab: the window as it was left; written again each time the program ends.\n";

// One line of the file: a row here is all it takes to add a setting.
struct SettingsKey {
    std::string_view name;
    std::string_view takes; // what a bad value is told
    bool needed;            // a file without it is not read
    // False when the value is not one the key takes.
    bool (*read)(WindowSettings&, std::string_view value);
    // The text must be one that the same row's `read` takes, or the next start refuses the whole
    // file.
    std::string (*write)(const WindowSettings&); // empty: no line
};

// On a bad value `side` keeps what it had and the result is false.
bool readSide(int& side, std::string_view value, int least) {
    const auto n = boundedInt(value, least, MaxWindowSide);
    side = n.value_or(side);
    return n.has_value();
}

// Takes the two lower-case words only; `flag` is left alone on anything else.
bool readYesNo(bool& flag, std::string_view value) {
    if (value != "yes" && value != "no") {
        return false;
    }
    flag = value == "yes";
    return true;
}

std::string yesNo(bool flag) {
    return flag ? "yes" : "no";
}

// (A plain array: a new row needs no count changed.)
constexpr SettingsKey Keys[] = {
    {"width", "from 640 to 16384", true,
     [](WindowSettings& s, std::string_view v) {
         // The bounds in the row's message are written out by hand and have to follow PageWidth
         // and MaxWindowSide; the same goes for the height.
         return readSide(s.size.width, v, graphics::PageWidth);
     },
     [](const WindowSettings& s) { return std::to_string(s.size.width); }},
    {"height", "from 480 to 16384", true,
     [](WindowSettings& s, std::string_view v) {
         return readSide(s.size.height, v, graphics::PageHeight);
     },
     [](const WindowSettings& s) { return std::to_string(s.size.height); }},
    {"fullscreen", "yes or no", true,
     [](WindowSettings& s, std::string_view v) { return readYesNo(s.fullScreen, v); },
     [](const WindowSettings& s) { return yesNo(s.fullScreen); }},
    {"measure", "yes or no", false,
     [](WindowSettings& s, std::string_view v) {
         // readYesNo needs a plain bool. `measure` is set even after a bad value, which has no
         // effect: the parser then gives back no settings at all.
         bool on = false;
         const bool read = readYesNo(on, v);
         s.measure = on;
         return read;
     },
     [](const WindowSettings& s) { return s.measure ? yesNo(*s.measure) : std::string(); }},
};

// Carriage returns count as blanks, so a file with CRLF line ends reads the same. The result is a
// view into `s`.
std::string_view trimmed(std::string_view s) {
    const auto begin = s.find_first_not_of(" \t\r");
    // Nothing but blanks: substr from npos would throw.
    if (begin == std::string_view::npos) {
        return {};
    }
    return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
}

std::string shownPath(const std::filesystem::path& path) {
    return graphics::shownText(path.string(), std::string::npos);
}

std::string errorText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Reads the regular file at `path` up to `limit` bytes and one more, never waiting for a writer
// or a device. Nothing and `error` set when it cannot; ENOENT when there is none.
std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::size_t limit,
                                           int& error, bool& regular) {
    // False afterwards means that something other than a regular file was found; `error` is then
    // not set.
    regular = true;
    struct stat before {};
    // Looks before opening, because opening a pipe or a device can wait or have effects of its
    // own.
    if (::stat(path.c_str(), &before) != 0) {
        error = errno;
        return std::nullopt;
    }
    if (!S_ISREG(before.st_mode)) {
        regular = false;
        return std::nullopt;
    }
    // The path may have changed since stat: O_NONBLOCK keeps the open from waiting for a pipe's
    // writer, O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return std::nullopt;
    }
    struct stat opened {};
    // Asks the open descriptor, which stays with its file whatever happens to the path.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        regular = false; // swapped for something else since it was looked at
        ::close(fd);
        return std::nullopt;
    }
    // The extra byte tells a file of exactly `limit` bytes from a larger one: with 65536, a result
    // of 65537 bytes means too large, and the rest is not read.
    std::string text(limit + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // Kept before close, which may change errno.
            error = errno;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Cuts off the zero bytes that reading did not fill.
    text.resize(got);
    return text;
}

// Writes all of `bytes` to a new file at `path` (anything there first removed); false with
// `error` set, and no file left, when it cannot.
bool writeWholeNewFile(const std::filesystem::path& path, std::string_view bytes, int& error) {
    ::unlink(path.c_str());
    // O_EXCL opens only a file made by this very call, so anything that appears at the path after
    // the unlink makes it fail instead of being written to.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno;
        return false;
    }
    bool ok = true;
    while (ok && !bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so ENOSPC is reported; going on instead could loop
            // forever.
            error = n < 0 ? errno : ENOSPC;
            ok = false;
        } else {
            // write may take fewer bytes than offered; the loop goes on with the rest.
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    // The disk may only now say it is full.
    if (ok && ::fsync(fd) != 0) {
        error = errno;
        ok = false;
    }
    // Closes in either case, but an earlier error is kept, since it is the cause to report.
    if (::close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(path.c_str());
    }
    return ok;
}

} // namespace

ReadSettings parseWindowSettings(std::string_view text) {
    WindowSettings read;
    // One flag per row of Keys, under the same index: it finds repeated lines in the loop and
    // missing ones after it.
    std::array<bool, std::size(Keys)> seen{};
    int lineNumber = 0;
    // Holds the line number by reference, so it names the line being read at the time of the call.
    const auto fault = [&lineNumber](const std::string& what) {
        return ReadSettings{std::nullopt, "line " + std::to_string(lineNumber) + ": " + what};
    };
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t eol = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, eol));
        // Without a final newline all the rest goes. npos + 1 would wrap to 0, remove nothing and
        // loop forever.
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            return fault("not NAME=VALUE: '" + graphics::shownText(line) + "'");
        }
        const std::string_view name = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        std::size_t k = 0;
        while (k < std::size(Keys) && Keys[k].name != name) {
            ++k;
        }
        // An unknown name leaves `k` one past the last row, so this test must come before seen[k].
        if (k == std::size(Keys) || seen[k]) {
            return fault("unknown or repeated: '" + graphics::shownText(line) + "'");
        }
        seen[k] = true;
        // One bad line discards the whole file: the settings read so far are not returned.
        if (!Keys[k].read(read, value)) {
            return fault(std::string(name) + " " + std::string(Keys[k].takes) + ", not '" +
                         graphics::shownText(value) + "'");
        }
    }
    // A missing line has no number to give, so these messages do not go through `fault`.
    for (std::size_t k = 0; k < std::size(Keys); ++k) {
        if (Keys[k].needed && !seen[k]) {
            return ReadSettings{std::nullopt, "no " + std::string(Keys[k].name) + " line"};
        }
    }
    return ReadSettings{read, {}};
}

std::string windowSettingsText(const WindowSettings& settings) {
    std::string text(Header);
    for (const SettingsKey& key : Keys) {
        const std::string value = key.write(settings);
        // An unset `measure` gets no line and is therefore still unset when the file is read back.
        if (!value.empty()) {
            text.append(key.name).append("=").append(value).append("\n");
        }
    }
    return text;
}

std::optional<std::filesystem::path> windowSettingsPath(const char* xdgConfigHome,
                                                        const char* home) {
    const auto absolute = [](const char* dir) {
        // Null is tested first, since no path can be made from it. An empty text is not absolute
        // and counts as not set.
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
    // Asks whether the switch was given, not what it says: --no-measure holds false and must still
    // win over measure=yes.
    if (start.measure) {
        return *start.measure;
    }
    return remembered && remembered->measure.value_or(false);
}

platform::WindowOptions windowOptions(const StartOptions& start,
                                      const std::optional<WindowSettings>& remembered) {
    platform::WindowOptions options;
    // --scale sets aside the remembered size. With neither, `options` keeps its own defaults.
    if (start.scale) {
        options.scale = *start.scale;
    } else if (remembered) {
        options.size = remembered->size;
    }
    if (start.fullScreen) {
        options.fullScreen = *start.fullScreen;
    } else {
        // With fullscreen=yes remembered, a plain start opens full screen, but --scale 2 opens a
        // window.
        options.fullScreen = !start.scale && remembered && remembered->fullScreen;
    }
    options.mute = start.mute;
    return options;
}

LoadedSettings loadWindowSettings(const std::filesystem::path& path) {
    const auto ignored = [&path](const std::string& why) {
        return LoadedSettings{std::nullopt, "ignoring " + shownPath(path) + ", " + why +
                                                "; the window opens at its usual size"};
    };
    int error = 0;
    bool regular = true;
    const auto text = readRegularFile(path, MaxSettingsBytes, error, regular);
    if (!text) {
        // Comes before the look at `error`, which says nothing in this case.
        if (!regular) {
            return ignored("not a regular file");
        }
        if (error == ENOENT) {
            return {};
        }
        return {std::nullopt, "cannot read " + shownPath(path) + " (" + errorText(error) +
                                  "); the window opens at its usual size"};
    }
    // Only the extra byte can make the text this long. The size in the message is written out and
    // has to follow MaxSettingsBytes.
    if (text->size() > MaxSettingsBytes) {
        return ignored("larger than 64 KiB");
    }
    ReadSettings read = parseWindowSettings(*text);
    if (!read.settings) {
        return ignored(read.fault);
    }
    return {read.settings, {}};
}

std::string saveWindowSettings(const std::filesystem::path& path, const WindowSettings& settings) {
    const auto failed = [&path](const std::string& why) {
        return "cannot remember the window in " + shownPath(path) + ": " + why;
    };
    std::error_code ec;
    // Directories that exist already are no error here.
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        return failed(ec.message());
    }
    std::filesystem::path fresh = path;
    // += appends to the file name, giving window.conf.new in the same directory; rename can
    // replace in one step only within one file system.
    fresh += ".new";
    int error = 0;
    if (!writeWholeNewFile(fresh, windowSettingsText(settings), error)) {
        return failed(errorText(error));
    }
    std::filesystem::rename(fresh, path, ec);
    if (ec) {
        // Taken before remove, which overwrites `ec`. The old settings file is still in place.
        const std::string why = ec.message();
        std::filesystem::remove(fresh, ec);
        return failed(why);
    }
    return {};
}

} // namespace app
