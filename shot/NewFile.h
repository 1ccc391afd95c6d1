#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace shot {

// Writes `bytes` as the file at `path`, replacing what was there by a new file rather than by
// emptying the old: ext4 sends a file emptied and written again to the disk as it is closed,
// which takes longer than the render tool's whole run. False when it cannot, and then no file is
// left (not an empty or a partly written one).
bool writeNewFile(const std::filesystem::path& path, std::span<const char> bytes);
inline bool writeNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    return writeNewFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

} // namespace shot
