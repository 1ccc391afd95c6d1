/*
 * Stores page pictures and data files in a directory under numbered names that both kinds count
 * together. A picture is encoded first and its bytes go through the same save as other data. That
 * save walks the numbers upward from 1, passes over a number held by the other kind, and lets an
 * exclusive open settle its own kind. The outcome comes back as a path with an error text, empty
 * on success.
 */
#include "png/GrabFiles.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include "png/PngEncoder.h"

namespace png {
namespace {

constexpr int LastGrabNumber = 999;

// The kinds of file that share the counter.
constexpr std::array<std::string_view, 2> GrabExtensions = {"png", "csv"};

// For 3 and "csv" this looks for GRAB_03.png; the caller's own extension is left to the open. A
// lookup that fails counts as not taken.
bool numberTakenByOther(const std::filesystem::path& dir, int number, std::string_view extension) {
    for (const std::string_view other : GrabExtensions) {
        std::error_code ignored;
        if (other != extension &&
            std::filesystem::exists(dir / grabFileName(number, other), ignored)) {
            return true;
        }
    }
    return false;
}

struct CloseFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

std::string grabFileName(int number, std::string_view extension) {
    std::array<char, 32> name{};
    // Pads to at least two digits: 7 gives "GRAB_07.", 100 gives "GRAB_100.".
    std::snprintf(name.data(), name.size(), "GRAB_%02d.", number);
    return name.data() + std::string(extension);
}

SavedGrab saveGrab(const graphics::Canvas& page, const std::filesystem::path& dir) {
    const Bytes bytes = encodePage(page);
    if (bytes.empty()) {
        return {dir / grabFileName(1), "the page cannot be encoded"};
    }
    return saveGrabFile(dir, "png", {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

SavedGrab saveGrabFile(const std::filesystem::path& dir, std::string_view extension,
                       std::string_view bytes) {
    for (int n = 1; n <= LastGrabNumber; ++n) {
        if (numberTakenByOther(dir, n, extension)) {
            continue;
        }
        const std::filesystem::path path = dir / grabFileName(n, extension);
        // "x": made here or not at all, so a file that appeared meanwhile is left alone.
        std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "wbx"));
        if (!file) {
            if (errno == EEXIST) {
                continue;
            }
            // Other errors, such as a missing directory, would meet the next number too, so the
            // search ends here.
            return {path, std::strerror(errno)};
        }
        // Cleared so that an older error is not reported; EIO stands in if the failing call sets
        // none.
        errno = 0;
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
        // Closed by hand because buffered bytes may fail to reach the disk only now; release()
        // keeps the deleter from closing twice.
        const int closed = std::fclose(file.release());
        if (!written || closed != 0) {
            const std::string why = std::strerror(errno != 0 ? errno : EIO);
            std::error_code ignored;
            std::filesystem::remove(path, ignored); // the name stays free for the next try
            return {path, why};
        }
        return {path, {}};
    }
    return {dir / grabFileName(LastGrabNumber, extension),
            "every name from " + grabFileName(1, extension) + " to " +
                grabFileName(LastGrabNumber, extension) + " is taken"};
}

} // namespace png
