#include "png/PngEncoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>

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

// A chunk: length, type, data, and the CRC of type and data.
void putChunk(Bytes& out, std::string_view type, std::span<const std::uint8_t> data) {
    putU32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    putU32(out, static_cast<std::uint32_t>(crc));
}

bool sideFits(int side) {
    return side > 0 && side <= MaxSide;
}

// How hard deflate looks. The page is mostly long runs of one colour: run-length deflate finds
// them at a fraction of the cost of a full search and compresses nearly as well. The icons,
// made once at build time and smoothed at their edges, get the full search.
enum class Effort { RunLength, Full };

// The picture data, taken a row at a time (each row starting with its filter byte) so that little
// memory is touched.
class RowDeflater {
  public:
    explicit RowDeflater(Effort effort)
        : ok_(effort == Effort::RunLength
                  ? deflateInit2(&z_, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE) == Z_OK
                  : deflateInit2(&z_, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) ==
                        Z_OK) {}
    ~RowDeflater() {
        if (ok_) {
            deflateEnd(&z_);
        }
    }
    RowDeflater(const RowDeflater&) = delete;
    RowDeflater& operator=(const RowDeflater&) = delete;

    void add(std::span<std::uint8_t> row, bool last) {
        if (!ok_) {
            return;
        }
        z_.next_in = row.data();
        z_.avail_in = static_cast<uInt>(row.size());
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        int result = Z_OK;
        do {
            if (z_.total_out == out_.size()) {
                out_.resize(2 * out_.size());
            }
            z_.next_out = out_.data() + z_.total_out;
            z_.avail_out = static_cast<uInt>(out_.size() - z_.total_out);
            result = deflate(&z_, flush);
        } while (result == Z_OK && (z_.avail_in > 0 || z_.avail_out == 0 || last));
        ok_ = last ? result == Z_STREAM_END : result == Z_OK;
        finished_ = last;
    }

    // Empty when deflate failed or the last row has not come.
    Bytes take() {
        if (!ok_ || !finished_) {
            return {};
        }
        out_.resize(z_.total_out);
        return std::move(out_);
    }

  private:
    z_stream z_{};
    bool ok_;
    bool finished_ = false;
    Bytes out_ = Bytes(32 * 1024);
};

// Signature, header, the chunks before the data, the data, end.
Bytes assemble(int width, int height, std::uint8_t bitDepth, std::uint8_t colourType,
               std::span<const std::pair<std::string_view, Bytes>> before, Bytes data) {
    if (data.empty()) {
        return {};
    }
    Bytes header;
    putU32(header, static_cast<std::uint32_t>(width));
    putU32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {bitDepth, colourType, 0, 0, 0}); // deflate, adaptive, no interlace

    Bytes out(Signature.begin(), Signature.end());
    out.reserve(out.size() + data.size() + 200);
    putChunk(out, "IHDR", header);
    for (const auto& [type, chunk] : before) {
        putChunk(out, type, chunk);
    }
    putChunk(out, "IDAT", data);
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
    // Two pixels a byte, high nibble first, after the row's filter byte. A pair at a time, with
    // the indices' bits gathered for one look a row: this loop was most of a picture's time.
    const auto width = static_cast<std::size_t>(w);
    const std::size_t pairs = width / 2;
    Bytes row(1 + (width + 1) / 2, NoFilter);
    RowDeflater deflater(Effort::RunLength);
    for (std::size_t y = 0; y < static_cast<std::size_t>(h); ++y) {
        const std::uint8_t* source = picture.indices.data() + y * width;
        unsigned seen = 0; // every index's bits: one of 16 or more shows above the low four
        std::size_t i = 0;
        if constexpr (std::endian::native == std::endian::little) {
            // Eight pixels at a time: byte 2k of (v << 4 | v >> 8) is pixel 2k's nibble above
            // pixel 2k + 1's, as long as no index has more than four bits (else all is refused).
            std::uint64_t seenWide = 0;
            for (; i + 4 <= pairs; i += 4) {
                std::uint64_t v = 0;
                std::memcpy(&v, source + 2 * i, sizeof v);
                seenWide |= v;
                const std::uint64_t t = (v << 4) | (v >> 8);
                const auto packed =
                    static_cast<std::uint32_t>((t & 0xFFU) | ((t >> 8) & 0xFF00U) |
                                               ((t >> 16) & 0xFF0000U) | ((t >> 24) & 0xFF000000U));
                std::memcpy(row.data() + 1 + i, &packed, sizeof packed);
            }
            seen = (seenWide & 0xF0F0F0F0F0F0F0F0U) != 0 ? 16U : 0U;
        }
        for (; i < pairs; ++i) {
            const unsigned left = source[2 * i];
            const unsigned right = source[2 * i + 1];
            seen |= left | right;
            row[1 + i] = static_cast<std::uint8_t>((left << 4) | right);
        }
        if (width % 2 != 0) {
            seen |= source[width - 1];
            row[1 + pairs] = static_cast<std::uint8_t>(source[width - 1] << 4);
        }
        if (seen > 15 || (colours < 16 && *std::max_element(source, source + width) >= colours)) {
            return {};
        }
        deflater.add(row, y + 1 == static_cast<std::size_t>(h));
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
    return assemble(w, h, 4, ColourTypePalette, before, deflater.take());
}

Bytes encodeRgba(int width, int height, std::span<const std::uint8_t> rgba) {
    if (!sideFits(width) || !sideFits(height) ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return {};
    }
    const std::size_t pixelBytes = static_cast<std::size_t>(width) * 4;
    Bytes row(1 + pixelBytes, NoFilter);
    RowDeflater deflater(Effort::Full);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        const auto source = rgba.subspan(y * pixelBytes, pixelBytes);
        std::copy(source.begin(), source.end(), row.begin() + 1);
        deflater.add(row, y + 1 == static_cast<std::size_t>(height));
    }
    return assemble(width, height, 8, ColourTypeRgba, {}, deflater.take());
}

Bytes encodePage(const graphics::Canvas& page) {
    std::array<graphics::Rgb, 16> palette{};
    for (int a = 0; a < 16; ++a) {
        palette[static_cast<std::size_t>(a)] = graphics::shownColour(a, page.backgroundEga());
    }
    return encodeIndexed(
        {graphics::PageWidth, graphics::PageHeight, palette, page.attributes(), std::nullopt});
}

} // namespace png
