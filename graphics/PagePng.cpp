#include "graphics/PagePng.h"

#include <zlib.h>

#include <array>
#include <string_view>

#include "graphics/Palette.h"

namespace graphics {
namespace {

constexpr std::size_t RowBytes = PageWidth / 2; // two pixels a byte

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

// A chunk: length, type, data, and the CRC of type and data.
void putChunk(std::vector<std::uint8_t>& out, std::string_view type,
              const std::vector<std::uint8_t>& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    putBigEndian(out, static_cast<std::uint32_t>(crc));
}

std::vector<std::uint8_t> header() {
    std::vector<std::uint8_t> h;
    putBigEndian(h, PageWidth);
    putBigEndian(h, PageHeight);
    h.insert(h.end(), {4, 3, 0, 0, 0}); // 4 bits, indexed colour, deflate, no filter, no interlace
    return h;
}

std::vector<std::uint8_t> palette(int backgroundEga) {
    std::vector<std::uint8_t> p;
    for (int a = 0; a < 16; ++a) {
        const Rgb c = shownColour(a, backgroundEga);
        p.insert(p.end(), {c.r, c.g, c.b});
    }
    return p;
}

// Each row: filter type 0, then the pixels packed high nibble first.
void packRow(const Page& page, int y, std::array<std::uint8_t, RowBytes + 1>& row) {
    const std::uint8_t* pixel = page.attributes().data() + y * PageWidth;
    row[0] = 0;
    for (std::size_t i = 1; i <= RowBytes; ++i, pixel += 2) {
        row[i] = static_cast<std::uint8_t>(((pixel[0] & 15U) << 4) | (pixel[1] & 15U));
    }
}

// The page is mostly long runs of one colour: run-length deflate finds them at a fraction of the
// cost of a full search and compresses nearly as well. Rows go in one at a time and the output
// grows as needed, so that little memory is touched.
std::vector<std::uint8_t> deflatedRows(const Page& page) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) {
        return {};
    }
    std::vector<std::uint8_t> out(32 * 1024);
    std::array<std::uint8_t, RowBytes + 1> row{};
    int result = Z_OK;
    for (int y = 0; y < PageHeight && result == Z_OK; ++y) {
        packRow(page, y, row);
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(row.size());
        const int flush = y + 1 == PageHeight ? Z_FINISH : Z_NO_FLUSH;
        do {
            if (z.total_out == out.size()) {
                out.resize(2 * out.size());
            }
            z.next_out = out.data() + z.total_out;
            z.avail_out = static_cast<uInt>(out.size() - z.total_out);
            result = deflate(&z, flush);
        } while (result == Z_OK && (z.avail_in > 0 || z.avail_out == 0 || flush == Z_FINISH));
    }
    out.resize(z.total_out);
    deflateEnd(&z);
    return result == Z_STREAM_END ? out : std::vector<std::uint8_t>{};
}

} // namespace

std::vector<std::uint8_t> pagePng(const Page& page) {
    const std::vector<std::uint8_t> image = deflatedRows(page);
    if (image.empty()) {
        return {};
    }
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png.reserve(png.size() + image.size() + 200);
    putChunk(png, "IHDR", header());
    putChunk(png, "PLTE", palette(page.backgroundEga()));
    putChunk(png, "IDAT", image);
    putChunk(png, "IEND", {});
    return png;
}

} // namespace graphics
