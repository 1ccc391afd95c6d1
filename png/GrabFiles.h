#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "graphics/Canvas.h"

namespace png {

// What saving a picture of the page came to.
struct SavedGrab {
    std::filesystem::path path; // the file written, or the one that could not be
    std::string error;          // empty when it was written
    bool saved() const { return error.empty(); }
    // "cannot save PATH: why", for the one line a failure is worth.
    std::string failure() const { return "cannot save " + path.string() + ": " + error; }
};

// Saves the page as shown (the render tool's PNG) in `dir` under the first of GRAB_01.png,
// GRAB_02.png, ... GRAB_99.png, GRAB_100.png ... GRAB_999.png that no file has yet: an existing
// file is never replaced, even one made between looking and writing.
SavedGrab saveGrab(const graphics::Canvas& page, const std::filesystem::path& dir);

// Saves `bytes` in `dir` as GRAB_NN.EXTENSION ("csv"), counting with the pictures: NN is the first
// number that neither a picture nor another file of these names has, so a picture and the data
// saved after it follow each other. An existing file is never replaced.
SavedGrab saveGrabFile(const std::filesystem::path& dir, std::string_view extension,
                       std::string_view bytes);

// "GRAB_01.png" for 1, "GRAB_01.csv" for 1 and "csv".
std::string grabFileName(int number, std::string_view extension = "png");

} // namespace png
