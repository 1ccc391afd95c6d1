/*
 * Drives the SDL backend through a real window on SDL's dummy drivers and checks what it shows,
 * which keys it delivers and how it queues tones. Input tests push events into SDL's queue first;
 * the backend sees them only when it is polled, either directly or through a Machine that waits or
 * reaches a check point. Picture tests draw on a page, present it and read pixels back in page
 * coordinates. The placement table needs no window, and the last fixture opens windows with
 * options of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/Palette.h"
#include "platform/Machine.h"
#include "platform/sdl/PagePlace.h"
#include "platform/sdl/SdlBackend.h"
#include "tests/HeapBytes.h"
#include "tests/PurePage.h"
#include "tests/platform/SdlEventInjection.h"

namespace {

using platform::KeyCode;

// A window on SDL's dummy video driver: no display needed.
class SdlBackendTest : public testing::Test {
  protected:
    // SDL reads the driver names when it starts, so they are set before the backend is built; the
    // 1 overwrites a value from the environment. A skip here also skips the test body, so the
    // bodies may use backend without a null check.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        try {
            backend = std::make_unique<platform::SdlBackend>();
        } catch (const platform::BackendUnavailable& e) {
            GTEST_SKIP() << e.what();
        }
    }

    // Hands the events waiting in SDL's queue to the backend and returns the key presses they
    // gave. Resizes and window shortcuts take effect here too, so tests call it even when they
    // drop the result.
    std::vector<KeyCode> poll() {
        std::vector<KeyCode> presses;
        backend->pollEvents(presses);
        return presses;
    }

    std::unique_ptr<platform::SdlBackend> backend;
};

TEST_F(SdlBackendTest, ShowsThePageInItsColours) {
    tests::PurePage page;
    page.setColour(15, 1); // attribute 0 shows EGA blue
    page.setPixel(10, 20, 4);
    page.setPixel(639, 479, 14);
    backend->present(page);
    EXPECT_EQ(backend->shownPixel(10, 20), graphics::shownColour(4, 1));
    EXPECT_EQ(backend->shownPixel(639, 479), graphics::shownColour(14, 1));
    // The neighbour of a drawn pixel was never touched, so it has attribute 0 and shows the
    // background.
    EXPECT_EQ(backend->shownPixel(11, 20), graphics::egaColour(1));
}

// A window dragged to 16000 x 16000 goes back to the display's size, and the page shows there
// letterboxed at a whole multiple, without the gigabyte such a window's pixels would take.
TEST_F(SdlBackendTest, HugeWindowIsCutBackToTheDisplay) {
    const auto display = platform::sdlDisplaySize();
    ASSERT_TRUE(display);
    tests::PurePage page;
    page.setPixel(0, 0, 4);
    page.setPixel(639, 479, 14);
    // The first frame comes before the heap is measured, so that buffers needed for ordinary
    // drawing do not count as growth.
    backend->present(page);
    const std::size_t before = tests::liveHeapBytes();
    ASSERT_TRUE(platform::resizeSdlWindowFromOutside(16000, 16000));
    // The new size reaches the backend as an event, so it must be polled before the next frame.
    poll();
    backend->present(page);
    const std::size_t after = tests::liveHeapBytes();
    const auto size = platform::sdlWindowSize();
    ASSERT_TRUE(size);
    // The page size is the lower bound of the limit: on a display smaller than the page the window
    // may still be as large as the page.
    EXPECT_LE(size->w, std::max(display->w, graphics::PageWidth));
    EXPECT_LE(size->h, std::max(display->h, graphics::PageHeight));
    // At four bytes a pixel, 16000 x 16000 would take 1,024,000,000 bytes, far beyond the
    // 64,000,000 allowed here.
    EXPECT_LT(after, before + 64'000'000) << "heap grew from " << before << " to " << after;
    EXPECT_EQ(backend->shownPixel(0, 0), graphics::shownColour(4, 0));
    EXPECT_EQ(backend->shownPixel(639, 479), graphics::shownColour(14, 0));
    EXPECT_EQ(backend->shownPixel(1, 0), graphics::egaColour(0));
}

// One window size with the page's expected position, whose third value is the scale, and the page
// pixels left in sight. The edges of visible are inclusive, so a single pixel has left equal to
// right and top equal to bottom.
struct PlaceCase {
    const char* name;
    int w, h;
    platform::PagePlace place;
    graphics::PageArea visible; // the page pixels shown
};

class PagePlaceTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PagePlaceTest, IsTheLargestWholeMultipleUpToEightCentred) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(platform::pagePlace(c.w, c.h), c.place);
    EXPECT_EQ(platform::visiblePart(c.place, c.w, c.h), c.visible);
}

constexpr graphics::PageArea WholePage = graphics::PageArea::whole();

// The scale is the smaller of w / 640 and h / 480 in whole numbers, held between 1 and 8. 1920 x
// 1080 gives 3 and 2, so 2, and the margins are (1920 - 1280) / 2 = 320 and (1080 - 960) / 2 = 60.
// Odd remainders are cut towards zero: 639 - 640 = -1 gives offset 0, so the page loses its last
// column rather than its first. A negative offset is the part of the page hidden at the left or
// top: at -20 the first column in sight is 20.
INSTANTIATE_TEST_SUITE_P(
    Windows, PagePlaceTest,
    testing::Values(PlaceCase{"PageSize", 640, 480, {0, 0, 1}, WholePage},
                    PlaceCase{"WideFullHd", 1920, 1080, {320, 60, 2}, WholePage},
                    PlaceCase{"JustShortOfThree", 1919, 1440, {319, 240, 2}, WholePage},
                    PlaceCase{"EightKDisplay", 7680, 4320, {1280, 240, 8}, WholePage},
                    PlaceCase{"Huge", 16000, 16000, {5440, 6080, 8}, WholePage},
                    // Smaller than the page: its middle, clipped.
                    PlaceCase{"SmallerThanThePage", 600, 400, {-20, -40, 1}, {20, 40, 619, 439}},
                    PlaceCase{"JustSmaller", 639, 479, {0, 0, 1}, {0, 0, 638, 478}},
                    PlaceCase{"OnePixel", 1, 1, {-319, -239, 1}, {319, 239, 319, 239}},
                    PlaceCase{"OneRow", 640, 1, {0, -239, 1}, {0, 239, 639, 239}},
                    PlaceCase{"OneColumn", 1, 480, {-319, 0, 1}, {319, 0, 319, 479}},
                    PlaceCase{"Tall", 100, 1000, {-270, 260, 1}, {270, 0, 369, 479}},
                    PlaceCase{"Flat", 1000, 100, {180, -190, 1}, {0, 190, 639, 289}}),
    [](const auto& row) { return std::string(row.param.name); });

// Without a window manager any size can be set: the window shows what it has room for and
// nothing is drawn outside it (a sanitizer build sees every stray write).
TEST_F(SdlBackendTest, WindowSmallerThanThePageShowsItsMiddle) {
    tests::PurePage page;
    page.setPixel(320, 240, 4);
    page.setPixel(0, 0, 14);
    backend->present(page);
    for (const platform::SdlWindowSize size : {platform::SdlWindowSize{320, 240},
                                               {1, 1},
                                               {600, 400},
                                               {640, 1},
                                               {1, 480},
                                               {1000, 100},
                                               {100, 1000},
                                               {639, 479}}) {
        ASSERT_TRUE(platform::resizeSdlWindowFromOutside(size.w, size.h));
        poll();
        page.setPixel(320, 241, 2); // a later frame with a change in sight
        backend->present(page);
        const auto shown = platform::sdlWindowSize();
        ASSERT_TRUE(shown);
        ASSERT_EQ(shown->w, size.w);
        const graphics::PageArea visible =
            platform::visiblePart(platform::pagePlace(size.w, size.h), size.w, size.h);
        // With something in sight, the corners of visible used below are real page pixels.
        ASSERT_FALSE(visible.empty());
        // A page pixel that the window has no room for must read back as nullopt, not as some
        // colour. At 1 x 1 only pixel (319, 239) is in sight, so even (320, 240) is expected to be
        // empty.
        const auto expected = [&](int x, int y) {
            const bool inside =
                x >= visible.left && x <= visible.right && y >= visible.top && y <= visible.bottom;
            return inside ? std::optional(graphics::shownColour(page.attribute(x, y), 0))
                          : std::nullopt;
        };
        // The fixed points fall inside some of the windows and outside others; the two corners of
        // the visible part catch a border that is off by one.
        for (const auto& [x, y] : {std::pair{320, 240},
                                   {320, 241},
                                   {0, 0},
                                   {639, 479},
                                   {visible.left, visible.top},
                                   {visible.right, visible.bottom}}) {
            EXPECT_EQ(backend->shownPixel(x, y), expected(x, y)) << size.w << "x" << size.h;
        }
    }
}

// Frames after the first send only the changed area; what the window shows must still match the
// page everywhere, also after a new background recoloured every pixel of attribute 0.
TEST_F(SdlBackendTest, LaterFramesShowWhatChangedAndKeepTheRest) {
    tests::PurePage page;
    page.filledBox(100, 100, 199, 199, 2);
    backend->present(page);
    // The changed area grows until it is cleared. Clearing it after each frame leaves only the
    // text and the corner pixel for the second one, so the box must survive from the first.
    page.clearChangedArea();
    page.printAt(5, 33, "?");
    page.setPixel(639, 0, 12);
    backend->present(page);
    page.clearChangedArea();
    const auto same = [&](int x, int y) {
        return backend->shownPixel(x, y) ==
               std::optional(graphics::shownColour(page.attribute(x, y), page.backgroundEga()));
    };
    // Mismatches are counted and checked once, since a broken frame could otherwise report up to
    // 102,400 failures. Every third row is read, but each of its columns.
    int wrong = 0;
    for (int y = 0; y < graphics::PageHeight; y += 3) {
        for (int x = 0; x < graphics::PageWidth; ++x) {
            wrong += same(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(same(639, 0));
    EXPECT_EQ(backend->shownPixel(639, 0), graphics::shownColour(12, 0));

    // Nothing is drawn after the last clearing, so the new background alone has to make the
    // backend refresh pixels such as (0, 0). The box keeps its own attribute and must not take the
    // new colour.
    page.setColour(15, 9);
    backend->present(page);
    EXPECT_EQ(backend->shownPixel(0, 0), graphics::egaColour(9));
    EXPECT_EQ(backend->shownPixel(150, 150), graphics::shownColour(2, 9));
}

// The events are pushed by a function because the table is built before a test has opened SDL;
// push runs in the test body and returns false if SDL did not take the event. An empty expected
// list means that nothing may reach the program.
struct KeyCase {
    std::string name;
    std::function<bool()> push;
    std::vector<KeyCode> expected;
};

// Takes the window from SdlBackendTest and adds only the parameter, so each row gets a backend of
// its own.
class SdlKeyTest : public SdlBackendTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(SdlKeyTest, ArrivesAsTheKeyCode) {
    ASSERT_TRUE(GetParam().push());
    EXPECT_EQ(poll(), GetParam().expected);
}

// Printable characters arrive through text events, so the key-down of a letter gives nothing;
// otherwise each letter would be read twice. Text is turned into code page 437, where "ä" is the
// byte 0x84, and "€" has no place there and is dropped. Keys without text come from the key-down
// itself.
INSTANTIATE_TEST_SUITE_P(
    Events, SdlKeyTest,
    testing::Values(
        KeyCase{"TextInCodePage437", [] { return platform::pushSdlText("ä"); }, {"\x84"}},
        KeyCase{"TextOfSeveralCharacters", [] { return platform::pushSdlText("a1"); }, {"a", "1"}},
        KeyCase{"TextOutsideTheCodePage", [] { return platform::pushSdlText("€"); }, {}},
        KeyCase{"F7", [] { return platform::pushSdlKeyDown("F7"); }, {platform::scanKey(65)}},
        KeyCase{"F12", [] { return platform::pushSdlKeyDown("F12"); }, {platform::scanKey(134)}},
        KeyCase{"Enter", [] { return platform::pushSdlKeyDown("Return"); }, {"\r"}},
        KeyCase{"Escape", [] { return platform::pushSdlKeyDown("Escape"); }, {"\x1b"}},
        KeyCase{"Backspace", [] { return platform::pushSdlKeyDown("Backspace"); }, {"\b"}},
        KeyCase{"Tab", [] { return platform::pushSdlKeyDown("Tab"); }, {"\t"}},
        KeyCase{"CursorUp", [] { return platform::pushSdlKeyDown("Up"); }, {platform::key::Up}},
        KeyCase{"LetterKeyComesAsText", [] { return platform::pushSdlKeyDown("A"); }, {}},
        KeyCase{"AltEnterIsKeptBack", [] { return platform::pushSdlKeyDown("Return", true); }, {}},
        KeyCase{"AltGIsKeptBackWithTheTextBehindIt",
                [] { return platform::pushSdlKeyDown("G", true) && platform::pushSdlText("g"); },
                {}},
        KeyCase{"OnlyTheTextRightBehindAltGIsKeptBack",
                [] {
                    // F1 comes between Alt+G and the text, so the "g" no longer counts as the text
                    // of that shortcut and both keys arrive.
                    return platform::pushSdlKeyDown("G", true) && platform::pushSdlKeyDown("F1") &&
                           platform::pushSdlText("g");
                },
                {platform::scanKey(59), "g"}}),
    [](const testing::TestParamInfo<KeyCase>& paramInfo) { return paramInfo.param.name; });

TEST_F(SdlBackendTest, AltEnterTogglesFullScreen) {
    ASSERT_TRUE(platform::pushSdlKeyDown("Return", true));
    // The release matters: without it the second Alt+Enter would still belong to the first press
    // and would not toggle back.
    ASSERT_TRUE(platform::pushSdlKeyUp("Return", true));
    EXPECT_EQ(poll(), std::vector<KeyCode>{});
    EXPECT_TRUE(backend->fullScreen());
    ASSERT_TRUE(platform::pushSdlKeyDown("Return", true));
    ASSERT_TRUE(platform::pushSdlKeyUp("Return", true));
    EXPECT_EQ(poll(), std::vector<KeyCode>{});
    EXPECT_FALSE(backend->fullScreen());
}

// An Enter pressed with Alt stays the window's until it is let go: its repeats, also once Alt is
// let go first or the window system has lost track of Alt, never reach the program (one would
// answer the exit question). The next Enter on its own is the program's again.
TEST_F(SdlBackendTest, AnEnterPressedWithAltNeverReachesTheProgram) {
    struct Step {
        bool down;
        bool alt;
        bool repeat;
    };
    // The fourth and sixth steps are the same event, a fresh Enter without Alt. Only the release
    // between them makes the sixth the program's, so the whole list yields a single "\r".
    const std::vector<Step> held = {
        {true, true, false},  {true, true, true},    {true, false, true},
        {true, false, false}, {false, false, false}, {true, false, false},
    };
    for (const Step& s : held) {
        ASSERT_TRUE(s.down ? platform::pushSdlKeyDown("Return", s.alt, s.repeat)
                           : platform::pushSdlKeyUp("Return", s.alt));
    }
    EXPECT_EQ(poll(), std::vector<KeyCode>{"\r"});
    EXPECT_TRUE(backend->fullScreen()) << "one toggle for the whole press";
}

// Two presses with Alt ask for two pictures, and the G without Alt asks for none. Requests are
// kept across the poll until taken, and taking them resets the count, so the second call gives 0.
TEST_F(SdlBackendTest, AltGAsksForOnePictureAPress) {
    ASSERT_TRUE(platform::pushSdlKeyDown("G", true));
    ASSERT_TRUE(platform::pushSdlKeyDown("G", true));
    ASSERT_TRUE(platform::pushSdlKeyDown("G"));
    poll();
    EXPECT_EQ(backend->takePictureRequests(), 2);
    EXPECT_EQ(backend->takePictureRequests(), 0);
}

TEST_F(SdlBackendTest, MachineSavesThePageOnAltGAndReadsTheKeysAround) {
    tests::PurePage page;
    platform::Machine machine(*backend, page);
    std::vector<int> saved;
    // The saver records the attribute of one pixel, so the test sees both how often it ran and
    // that it was given the page as drawn.
    machine.setPictureSaver([&saved](const graphics::Canvas& shown) {
        saved.push_back(shown.attribute(3, 4));
        return true;
    });
    page.setPixel(3, 4, 12);
    // The whole input is queued before the first read. The picture is taken while the machine
    // fetches keys, and the "g" behind Alt+G must vanish between "a" and "b".
    ASSERT_TRUE(platform::pushSdlText("a"));
    ASSERT_TRUE(platform::pushSdlKeyDown("G", true));
    ASSERT_TRUE(platform::pushSdlText("g"));
    ASSERT_TRUE(platform::pushSdlText("b"));
    EXPECT_EQ(machine.readKey(), "a");
    EXPECT_EQ(machine.readKey(), "b");
    EXPECT_EQ(saved, (std::vector<int>{12}));
}

TEST_F(SdlBackendTest, MachineReadsTypedKeysAndTrapsFunctionKeys) {
    tests::PurePage page;
    platform::Machine machine(*backend, page);
    int runs = 0;
    machine.setKeyHandler(platform::TrapKey::F1, [&runs] { ++runs; });
    machine.enableKeyTrap(platform::TrapKey::F1);
    ASSERT_TRUE(platform::pushSdlKeyDown("F1"));
    ASSERT_TRUE(platform::pushSdlText("x"));
    // readKey runs the handler for the trapped F1 and goes on waiting; the trapped key is not
    // returned, so the first key read is "x".
    EXPECT_EQ(machine.readKey(), "x");
    EXPECT_EQ(runs, 1);
}

TEST_F(SdlBackendTest, QueuesTonesUntilSilenced) {
    if (!backend->hasSound()) {
        GTEST_SKIP() << "no audio device";
    }
    backend->queueTone(440, 20);
    backend->queueTone(523, 20);
    EXPECT_EQ(backend->queuedTones(), 2);
    // Silencing drops the tone being played as well as the waiting one, so the count falls
    // straight to 0.
    backend->silenceTones();
    EXPECT_EQ(backend->queuedTones(), 0);
}

// The end of the last tone is news for the drain even when the queue, asked again, has already
// let go of it: otherwise the drain sleeps to its limit (an hour) as the program ends.
TEST_F(SdlBackendTest, DrainEndsWithTheLastTone) {
    if (!backend->hasSound()) {
        GTEST_SKIP() << "no audio device";
    }
    tests::PurePage page;
    platform::Machine machine(*backend, page);
    // Repeated so that a tone also starts, and its end is noticed, after an earlier drain has left
    // the queue empty.
    for (int i = 0; i < 3; ++i) {
        machine.sound(440 + 100 * i, 1);
        machine.drainTones();
        EXPECT_EQ(backend->queuedTones(), 0) << i;
    }
}

// The tone after a full queue waits until the device has played the first one.
TEST_F(SdlBackendTest, FullToneQueueWaitsForTheDevice) {
    tests::PurePage page;
    platform::Machine machine(*backend, page);
    // The bound is inclusive, so one tone more than the capacity is sent and the last call has to
    // wait for room. The count must never exceed the capacity on the way.
    for (int i = 0; i <= platform::Machine::ToneQueueCapacity; ++i) {
        machine.sound(440 + i, 1);
        EXPECT_LE(backend->queuedTones(), platform::Machine::ToneQueueCapacity);
    }
    backend->silenceTones();
}

TEST_F(SdlBackendTest, ClosingTheWindowEndsTheProgramAtTheNextWait) {
    tests::PurePage page;
    platform::Machine machine(*backend, page);
    ASSERT_TRUE(platform::pushSdlQuit());
    // A check point picks up the close request but only notes it. The exception comes from a call
    // that waits, here readKey with no key queued, so a program is not torn out of its drawing.
    EXPECT_NO_THROW(machine.checkPoint());
    EXPECT_TRUE(backend->quitRequested());
    EXPECT_THROW(machine.readKey(), platform::Shutdown);
}

// Windows opened the way a start asks for, within the desktop's room.
class SdlWindowOptionsTest : public testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Opens a window with the given options and hands it to the caller. A backend that cannot
    // start is a failure here, not a skip, and gives null, so callers check the pointer before
    // using it.
    std::unique_ptr<platform::SdlBackend> open(const platform::WindowOptions& options) {
        try {
            return std::make_unique<platform::SdlBackend>(options);
        } catch (const platform::BackendUnavailable& e) {
            ADD_FAILURE() << e.what();
            return nullptr;
        }
    }
};

TEST_F(SdlWindowOptionsTest, OpensAtTheSizeAskedForButNeverBelowThePage) {
    struct Case {
        const char* name;
        platform::WindowSize asked;
        platform::WindowSize opened;
    };
    // The size is held between the page and the desktop less 48 pixels each way: 1024 - 48 = 976
    // and 768 - 48 = 720. Each window is closed at the end of its round, before the next one
    // opens.
    for (const Case& c : {Case{"as asked", {700, 500}, {700, 500}},
                          Case{"the page at least", {100, 300}, {640, 480}},
                          // the dummy display is 1024 x 768; room is left for frame and panels
                          Case{"within the desktop", {5000, 5000}, {976, 720}}}) {
        platform::WindowOptions options;
        options.size = c.asked;
        const auto backend = open(options);
        ASSERT_TRUE(backend) << c.name;
        EXPECT_EQ(backend->windowedSize(), c.opened) << c.name;
        EXPECT_FALSE(backend->fullScreen()) << c.name;
    }
}

// The dummy display is 1024 x 768: room for the page once, not twice.
TEST_F(SdlWindowOptionsTest, AScaleWithoutRoomOpensAtTheLargestThatFits) {
    // Scale 2 would need 1280 x 960, so 2 and 8 both fall back to 1, and openedScale reports the
    // scale used, not the one asked for.
    for (const int asked : {1, 2, 8}) {
        platform::WindowOptions options;
        options.scale = asked;
        const auto backend = open(options);
        ASSERT_TRUE(backend);
        EXPECT_EQ(backend->openedScale(), 1) << asked;
        EXPECT_EQ(backend->windowedSize(), (platform::WindowSize{640, 480})) << asked;
    }
    // Without a scale in the options there is none to report, even though the window is open.
    EXPECT_EQ(open({})->openedScale(), std::nullopt);
}

TEST_F(SdlWindowOptionsTest, StartsInFullScreenAndWithoutSoundWhenAsked) {
    platform::WindowOptions options;
    options.fullScreen = true;
    options.mute = true;
    const auto backend = open(options);
    ASSERT_TRUE(backend);
    EXPECT_TRUE(backend->fullScreen());
    EXPECT_FALSE(backend->hasSound());
    backend->queueTone(440, 2);
    EXPECT_EQ(backend->queuedTones(), 1); // a silent tone still takes its time
}

} // namespace
