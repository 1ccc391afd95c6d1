/*
 * Times how long one finished screen takes to become a PNG: encoding alone, encoding plus writing
 * the file, and a libpng RGB route to compare with. All three work on the same page, fetched
 * before their timed loops, so running the script that draws it is not measured.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <png.h>

#include <cstring>

#include "graphics/Canvas.h"
#include "graphics/Palette.h"
#include "png/PngEncoder.h"
#include "shot/NewFile.h"
#include "shot/ShotRun.h"

namespace {

// The page of an RC low-pass result screen, the render tool's most common picture.
const graphics::Canvas& resultPage() {
    // Being static, the script runs once, on the first call, and its result stays alive, so the
    // returned reference remains valid for every later benchmark.
    static const shot::ShotResult run = shot::runShotScript(
        "wait 30\nkey 1\nwait 30\nkey f\ntype 4.7\nkey Enter\ntype k\nkey Enter\ntype 100\n"
        "key Enter\ntype n\nkey Enter\ntype 10\nkey Enter\nwait 20\nkey j\nwait 400\n");
    return run.program->canvas;
}

void BM_PagePng(benchmark::State& state) {
    const graphics::Canvas& page = resultPage();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> png = png::encodePage(page);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    // The page does not change between iterations, so the size from the last one stands for all.
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PagePng)->Unit(benchmark::kMillisecond);

// One shot's picture as the render tool writes it, file included.
void BM_WritePng(benchmark::State& state) {
    const graphics::Canvas& page = resultPage();
    const std::string path = "/tmp/bodelab_bench_page.png";
    for (auto _ : state) {
        // Encoding is repeated inside the loop, so the excess over BM_PagePng is the cost of the
        // file.
        benchmark::DoNotOptimize(shot::writeNewFile(path, png::encodePage(page)));
    }
}
BENCHMARK(BM_WritePng)->Unit(benchmark::kMillisecond);

// The same picture the way it was written before: 24-bit RGB through libpng at its default
// compression. For comparison only.
void BM_WriteRgbPngAsBefore(benchmark::State& state) {
    const graphics::Canvas& page = resultPage();
    const std::string path = "/tmp/bodelab_bench_page_rgb.png";
    std::vector<unsigned char> rgb(
        static_cast<std::size_t>(graphics::PageWidth * graphics::PageHeight * 3));
    for (auto _ : state) {
        const auto& pixels = page.attributes();
        // The conversion from attributes to colours is timed too, as part of this route. Each
        // pixel fills three neighbouring bytes: pixel 2 goes to bytes 6, 7 and 8.
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const graphics::Rgb c = graphics::shownColour(pixels[i], page.backgroundEga());
            rgb[3 * i] = c.r;
            rgb[3 * i + 1] = c.g;
            rgb[3 * i + 2] = c.b;
        }
        png_image image;
        // libpng's simplified interface expects a zeroed structure with the version set before
        // use.
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = graphics::PageWidth;
        image.height = graphics::PageHeight;
        image.format = PNG_FORMAT_RGB;
        benchmark::DoNotOptimize(
            png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr));
        png_image_free(&image);
    }
}
BENCHMARK(BM_WriteRgbPngAsBefore)->Unit(benchmark::kMillisecond);

} // namespace
