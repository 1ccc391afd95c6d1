#include "shot/NewFile.h"

#include <cstdio>
#include <system_error>

namespace shot {

bool writeNewFile(const std::filesystem::path& path, std::span<const char> bytes) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) == 0 && written) {
        return true;
    }
    // A part of a picture or a log would pass for the whole of one.
    std::filesystem::remove(path, ignored);
    return false;
}

} // namespace shot
