#include "png/PngEncoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string_view>

namespace png {
namespace {

constexpr std::array<std::uint8_t, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t ColourTypePalette = 3;
constexpr std::uint8_t ColourTypeRgba = 6;
constexpr std::uint8_t NoFilter = 0;
// Large enough for any picture the program makes; keeps every size product inside 32 bits.
constexpr int MaxSide = 16384;

void putU32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

void putChunk(Bytes& out, std::string_view type, std::span<const std::uint8_t> data) {
    putU32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const auto* crcFrom = out.data() + typeAt;
    const auto crc = crc32(crc32(0L, Z_NULL, 0), crcFrom, static_cast<uInt>(out.size() - typeAt));
    putU32(out, static_cast<std::uint32_t>(crc));
}

bool sideFits(int side) {
    return side > 0 && side <= MaxSide;
}

// Signature, header, the chunks before the data, the data compressed, end.
Bytes assemble(int width, int height, std::uint8_t bitDepth, std::uint8_t colourType,
               std::span<const std::uint8_t> filteredRows,
               std::span<const std::pair<std::string_view, Bytes>> before) {
    uLongf compressedSize = compressBound(static_cast<uLong>(filteredRows.size()));
    Bytes compressed(compressedSize);
    if (compress2(compressed.data(), &compressedSize, filteredRows.data(),
                  static_cast<uLong>(filteredRows.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
        return {};
    }
    compressed.resize(compressedSize);

    Bytes header;
    putU32(header, static_cast<std::uint32_t>(width));
    putU32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {bitDepth, colourType, 0, 0, 0}); // deflate, adaptive, no interlace

    Bytes out(Signature.begin(), Signature.end());
    putChunk(out, "IHDR", header);
    for (const auto& [type, data] : before) {
        putChunk(out, type, data);
    }
    putChunk(out, "IDAT", compressed);
    putChunk(out, "IEND", {});
    return out;
}

} // namespace

Bytes encodeIndexed(const IndexedPicture& picture) {
    const int w = picture.width;
    const int h = picture.height;
    const std::size_t colours = picture.palette.size();
    if (!sideFits(w) || !sideFits(h) || colours == 0 || colours > 16 ||
        picture.indices.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) ||
        (picture.transparentIndex &&
         (*picture.transparentIndex < 0 ||
          static_cast<std::size_t>(*picture.transparentIndex) >= colours))) {
        return {};
    }
    // Two pixels a byte, high nibble first; each row starts with its filter byte.
    const auto w2 = static_cast<std::size_t>(w);
    const std::size_t rowBytes = 1 + (w2 + 1) / 2;
    Bytes rows(rowBytes * static_cast<std::size_t>(h), 0);
    for (std::size_t y = 0; y < static_cast<std::size_t>(h); ++y) {
        std::uint8_t* row = rows.data() + y * rowBytes;
        row[0] = NoFilter;
        const std::uint8_t* source = picture.indices.data() + y * w2;
        for (std::size_t x = 0; x < w2; ++x) {
            if (source[x] >= colours) {
                return {};
            }
            row[1 + x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? source[x] << 4 : source[x]);
        }
    }
    Bytes palette;
    for (const graphics::Rgb& c : picture.palette) {
        palette.insert(palette.end(), {c.r, c.g, c.b});
    }
    std::vector<std::pair<std::string_view, Bytes>> before = {{"PLTE", palette}};
    if (picture.transparentIndex) {
        // Entries after the last one listed stay opaque.
        Bytes alpha(static_cast<std::size_t>(*picture.transparentIndex) + 1, 255);
        alpha.back() = 0;
        before.emplace_back("tRNS", alpha);
    }
    return assemble(w, h, 4, ColourTypePalette, rows, before);
}

Bytes encodeRgba(int width, int height, std::span<const std::uint8_t> rgba) {
    if (!sideFits(width) || !sideFits(height) ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return {};
    }
    const std::size_t pixelBytes = static_cast<std::size_t>(width) * 4;
    const std::size_t rowBytes = 1 + pixelBytes;
    Bytes rows(rowBytes * static_cast<std::size_t>(height));
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        rows[y * rowBytes] = NoFilter;
        const auto source = rgba.subspan(y * pixelBytes, pixelBytes);
        std::copy(source.begin(), source.end(),
                  rows.begin() + static_cast<std::ptrdiff_t>(y * rowBytes + 1));
    }
    return assemble(width, height, 8, ColourTypeRgba, rows, {});
}

Bytes encodePage(const graphics::Page& page) {
    std::array<graphics::Rgb, 16> palette{};
    for (int a = 0; a < 16; ++a) {
        palette[static_cast<std::size_t>(a)] = graphics::shownColour(a, page.backgroundEga());
    }
    return encodeIndexed(
        {graphics::PageWidth, graphics::PageHeight, palette, page.attributes(), std::nullopt});
}

bool writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                         &std::fclose);
    if (!file) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    return written && std::fclose(file.release()) == 0;
}

} // namespace png
