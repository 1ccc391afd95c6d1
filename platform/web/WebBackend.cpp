#include "platform/web/WebBackend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "graphics/Palette.h"
#include "graphics/SafeRound.h"
#include "platform/Ticks.h"
#include "platform/ToneTimeline.h"
#include "platform/web/DomKeyMap.h"
#include "platform/web/KeyBarText.h"

namespace {

// The page's side of the backend. window.bodelab holds its state, so that tests can read it.
// clang-format off
EM_JS(void, web_start, (), {
    window.bodelab = {
        sleeping: false, keysReceived: 0, keysTaken: 0, lastTakenAt: 0, frames: 0, ended: false,
        wake: null, audio: null, gain: null, audioEnd: 0, sounding: new Set(),
        // Low latency: a put goes to the screen without waiting for the page's next composited
        // frame, which also spares the renderer most of its work between the blinks.
        context: document.getElementById('page').getContext('2d',
                                                            {alpha: false, desynchronized: true}),
        turn: new MessageChannel(),
    };
    // A message left over from a wait that a key ended early wakes a later wait a little early:
    // the program then simply waits on.
    window.bodelab.turn.port1.onmessage = () => {
        if (window.bodelab.wake) {
            window.bodelab.wake();
        }
    };
});

// The whole frame is handed over; only the area given changed since the last one.
EM_JS(void, web_show_frame,
      (const std::uint8_t* rgba, int width, int height, int left, int top, int right, int bottom), {
    const b = window.bodelab;
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    b.context.putImageData(new ImageData(pixels, width, height), 0, 0, left, top,
                           right - left + 1, bottom - top + 1);
    b.frames++;
});

// Resolves after `ms`, or at once when web_wake is called (from a key handler, so the program
// goes on within the key's own event); 0 gives the browser one turn without the delay a zero
// timeout has. A timer only relays to a message: the program then never runs inside a timer's
// callback, where a browser would clamp the next timer to 4 ms once a few of them nest. Timers
// count whole milliseconds, so a wait is rounded up rather than cut to a zero timeout.
// `waiting`: the program waits, rather than taking a break from drawing.
EM_ASYNC_JS(void, web_wait, (double ms, bool waiting), {
    const b = window.bodelab;
    b.sleeping = waiting;
    await new Promise(resolve => {
        let timer = null;
        b.wake = () => {
            clearTimeout(timer);
            b.wake = null;
            resolve();
        };
        if (ms > 0) {
            const relay = () => b.turn.port2.postMessage(0);
            timer = setTimeout(relay, Math.min(Math.ceil(ms), 0x7fffffff));
        } else {
            b.turn.port2.postMessage(0);
        }
    });
    b.sleeping = false;
});

EM_JS(void, web_wake, (), {
    const b = window.bodelab;
    if (b.wake) {
        b.wake();
    }
});

EM_JS(void, web_count_keys, (int received, int taken), {
    const b = window.bodelab;
    b.keysReceived += received;
    if (taken > 0) {
        b.keysTaken += taken;
        b.lastTakenAt = performance.now();
    }
});

// Browsers start sound only from a user's action: called on every key press.
EM_JS(void, web_unlock_audio, (), {
    const b = window.bodelab;
    if (b.audio === null) {
        const Context = window.AudioContext || window.webkitAudioContext;
        try {
            b.audio = new Context();
            b.gain = b.audio.createGain();
            b.gain.gain.value = 0.12;
            b.gain.connect(b.audio.destination);
        } catch (e) {
            b.audio = false;
        }
    }
    if (b.audio && b.audio.state === 'suspended') {
        b.audio.resume().catch(() => {});
    }
});

// A square wave of `seconds`, `delay` seconds from now or, when it `follows` the one before,
// right at its end on the audio clock so that no gap opens between the two.
EM_JS(void, web_play_tone, (int hz, double delay, double seconds, bool follows), {
    const b = window.bodelab;
    if (!b.audio || b.audio.state !== 'running') {
        return;
    }
    const now = b.audio.currentTime;
    const start = follows && b.audioEnd > now ? b.audioEnd : now + delay;
    b.audioEnd = start + seconds;
    if (hz > 20000) {
        return;
    }
    const tone = b.audio.createOscillator();
    tone.type = 'square';
    tone.frequency.value = hz;
    tone.connect(b.gain);
    tone.onended = () => b.sounding.delete(tone);
    b.sounding.add(tone);
    tone.start(start);
    tone.stop(b.audioEnd);
});

EM_JS(void, web_silence, (), {
    const b = window.bodelab;
    for (const tone of b.sounding) {
        try {
            tone.stop();
        } catch (e) {
        }
    }
    b.sounding.clear();
    b.audioEnd = 0;
});

EM_JS(void, web_toggle_full_screen, (), {
    const shown = document.getElementById('page');
    if (document.fullscreenElement) {
        document.exitFullscreen().catch(() => {});
    } else if (shown.requestFullscreen) {
        shown.requestFullscreen().catch(() => {});
    }
});

EM_JS(void, web_show_ended, (bool ended), {
    const b = window.bodelab;
    b.ended = ended;
    const notice = document.getElementById('ended');
    notice.hidden = !ended;
    if (ended) {
        // The notice is not part of the full-screen canvas: it shows once full screen is left.
        if (document.fullscreenElement) {
            document.exitFullscreen().catch(() => {});
        }
        document.getElementById('restart').focus();
    }
});
// The page's measuring switch: 1 on, 0 off, -1 where the page has none.
EM_JS(int, web_measuring_toggle, (), {
    const toggle = document.getElementById('measure');
    return toggle ? (toggle.checked ? 1 : 0) : -1;
});

// Offers bytes as a file to download under `name`.
EM_JS(void, web_offer_download, (const char* name, const char* bytes, int size), {
    const data = new Uint8Array(HEAPU8.buffer, bytes, size).slice();
    const url = URL.createObjectURL(new Blob([data], {type: 'text/csv'}));
    const link = document.createElement('a');
    link.href = url;
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
});

EM_JS(void, web_set_title, (const char* text, int length), {
    document.title = new TextDecoder().decode(HEAPU8.subarray(text, text + length));
});

// The page's key bar is optional: a page without keybar.js has none.
EM_JS(void, web_show_key_bar, (const char* json, int length), {
    if (window.bodelabKeyBar) {
        window.bodelabKeyBar.show(JSON.parse(
            new TextDecoder().decode(HEAPU8.subarray(json, json + length))));
    }
});
// clang-format on

} // namespace

namespace platform {
namespace {

constexpr int PageW = graphics::PageWidth;
constexpr int PageH = graphics::PageHeight;
// While the program draws without waiting, the browser gets a turn this often to show the frame
// and take keys.
constexpr std::int64_t LongestRunMicros = 16'667;
// How long before its poll's moment a key may be answered.
constexpr std::int64_t EarliestAnswerMicros = 1000;
// performance.now() stays far below this; the clamp only guards the conversion.
constexpr std::int64_t LongestClockMicros = std::int64_t{1} << 52;

} // namespace

struct WebBackend::Impl {
    std::int64_t nowMicros() const {
        const double micros = (emscripten_get_now() - originMs) * 1000.0;
        return graphics::floorClamped64(micros, 0, LongestClockMicros);
    }

    // Gives the browser its turn until `untilMicros`, or, with `wakeOnEvent`, until a key or the
    // restart button comes first; true when one did.
    bool sleepUntil(std::int64_t untilMicros, bool wakeOnEvent) {
        const auto news = [&] { return wakeOnEvent && (!keys.empty() || restartAsked); };
        for (std::int64_t left = untilMicros - nowMicros(); left > 0 && !news();
             left = untilMicros - nowMicros()) {
            web_wait(static_cast<double>(left) / 1000.0, true);
        }
        lastTurnMicros = nowMicros();
        return news();
    }

    // The one way a key press reaches the program, from the keyboard or anything else on the
    // page: it wakes a waiting program at once, within the event that brought the key.
    void enterKey(KeyCode code) {
        if (ended) {
            return;
        }
        web_unlock_audio();
        keys.push_back(std::move(code));
        web_count_keys(1, 0);
        web_wake();
    }

    void askRestart() {
        restartAsked = true;
        web_wake();
    }

    std::deque<KeyCode> keys; // pressed, not yet polled
    std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(PageW * PageH * 4, 0);
    std::array<std::array<std::uint8_t, 4>, 16> colours{};
    int shownBackground = -1; // the background colour `colours` were made for
    ToneTimeline tones;       // when each tone ends, sounding or not
    double originMs = emscripten_get_now();
    std::int64_t lastTurnMicros = 0; // when the browser last had its turn
    bool ended = false;
    bool restartAsked = false;
};

WebBackend::WebBackend() : impl_(std::make_unique<Impl>()) {
    web_start();
    // Both run from the browser's event, while the program waits in web_wait.
    const auto onKeyDown = [](int, const EmscriptenKeyboardEvent* e, void* user) -> EM_BOOL {
        auto& d = *static_cast<Impl*>(user);
        const DomKey key{e->key, e->ctrlKey != 0, e->altKey != 0, e->metaKey != 0};
        if (d.ended) {
            // Enter restarts wherever the focus is; the other keys are the browser's again.
            if (keyOfDomEvent(key) == key::Enter) {
                d.askRestart();
                return EM_TRUE;
            }
            return EM_FALSE;
        }
        web_unlock_audio();
        if (isFullScreenToggle(key)) {
            if (e->repeat == 0) {
                web_toggle_full_screen();
            }
            return EM_TRUE;
        }
        auto code = keyOfDomEvent(key);
        if (!code) {
            return EM_FALSE;
        }
        d.enterKey(std::move(*code));
        // Taken from the browser: F5 does not reload, F11 does not leave the page, cursor keys
        // and Space do not scroll.
        return EM_TRUE;
    };
    const auto onRestart = [](int, const EmscriptenMouseEvent*, void* user) -> EM_BOOL {
        static_cast<Impl*>(user)->askRestart();
        return EM_TRUE;
    };
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, impl_.get(), EM_TRUE,
                                    onKeyDown);
    emscripten_set_click_callback("#restart", impl_.get(), EM_FALSE, onRestart);
    // Black until the program's first frame.
    for (std::size_t i = 3; i < impl_->rgba.size(); i += 4) {
        impl_->rgba[i] = 255;
    }
    web_show_frame(impl_->rgba.data(), PageW, PageH, 0, 0, PageW - 1, PageH - 1);
}

WebBackend::~WebBackend() {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_click_callback("#restart", nullptr, EM_FALSE, nullptr);
    web_silence();
}

void WebBackend::pollEvents(std::vector<KeyCode>& presses) {
    Impl& d = *impl_;
    if (d.keys.empty()) {
        return;
    }
    const auto count = static_cast<int>(d.keys.size());
    for (; !d.keys.empty(); d.keys.pop_front()) {
        presses.push_back(std::move(d.keys.front()));
    }
    web_count_keys(0, count);
}

void WebBackend::present(const graphics::Canvas& page) {
    Impl& d = *impl_;
    graphics::PageArea area = page.changedArea();
    if (page.backgroundEga() != d.shownBackground) {
        for (int a = 0; a < 16; ++a) {
            const graphics::Rgb c = graphics::shownColour(a, page.backgroundEga());
            d.colours[static_cast<std::size_t>(a)] = {c.r, c.g, c.b, std::uint8_t{255}};
        }
        d.shownBackground = page.backgroundEga();
        area = graphics::PageArea::whole();
    }
    area.left = std::max(area.left, 0);
    area.top = std::max(area.top, 0);
    area.right = std::min(area.right, PageW - 1);
    area.bottom = std::min(area.bottom, PageH - 1);
    if (!area.empty()) {
        const auto& attributes = page.attributes();
        for (int y = area.top; y <= area.bottom; ++y) {
            for (int x = area.left; x <= area.right; ++x) {
                const auto at = static_cast<std::size_t>(y * PageW + x);
                const auto& c = d.colours[attributes[at] & 15U];
                std::copy(c.begin(), c.end(), d.rgba.begin() + static_cast<std::ptrdiff_t>(4 * at));
            }
        }
        web_show_frame(d.rgba.data(), PageW, PageH, area.left, area.top, area.right, area.bottom);
    }
    // A drawing that runs on without waiting still lets the browser show it and take keys.
    const std::int64_t now = nowMicros();
    if (now - d.lastTurnMicros >= LongestRunMicros) {
        web_wait(0.0, false);
        d.lastTurnMicros = nowMicros();
    }
}

std::int64_t WebBackend::nowMicros() const {
    return impl_->nowMicros();
}

std::int64_t WebBackend::sleepToNews(const PollSchedule& schedule) {
    Impl& d = *impl_;
    std::int64_t poll = schedule.last;
    std::int64_t until = schedule.at(schedule.last);
    std::optional<std::int64_t> toneEnd;
    if (schedule.toneNews) {
        toneEnd = d.tones.nextEnd();
        if (toneEnd) {
            until = std::min(until, *toneEnd);
        }
    }
    if (d.sleepUntil(until, true)) {
        poll = schedule.firstAfter(nowMicros());
        // A key is answered at once, not at the poll's moment, when that is at most a
        // millisecond away: no one can tell, and a browser's timers cannot wait that little.
        if (schedule.at(poll) - nowMicros() <= EarliestAnswerMicros) {
            return poll;
        }
    } else if (toneEnd && *toneEnd < schedule.at(schedule.last)) {
        poll = schedule.firstFrom(nowMicros());
    }
    // On to the poll's own moment; what comes meanwhile waits for it.
    d.sleepUntil(schedule.at(poll), false);
    return poll;
}

void WebBackend::queueTone(int frequencyHz, int durationTicks) {
    Impl& d = *impl_;
    const std::int64_t now = nowMicros();
    const std::int64_t duration = ticksToMicros(durationTicks);
    const std::int64_t start = d.tones.queue(now, duration);
    web_play_tone(frequencyHz, static_cast<double>(start - now) / 1.0e6,
                  static_cast<double>(duration) / 1.0e6, start > now);
}

int WebBackend::queuedTones() {
    return impl_->tones.pending(nowMicros());
}

void WebBackend::silenceTones() {
    impl_->tones.clear();
    web_silence();
}

std::optional<bool> WebBackend::measuringToggle() const {
    const int toggle = web_measuring_toggle();
    return toggle < 0 ? std::nullopt : std::optional<bool>(toggle == 1);
}

bool WebBackend::offerDownload(const std::string& name, std::string_view bytes) {
    web_offer_download(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
    return true;
}

void WebBackend::setTitle(std::string_view title) {
    web_set_title(title.data(), static_cast<int>(title.size()));
}

void WebBackend::showKeyBar(const KeyBar& bar) {
    const std::string json = keyBarJson(bar);
    web_show_key_bar(json.data(), static_cast<int>(json.size()));
}

void WebBackend::waitForRestart() {
    Impl& d = *impl_;
    d.ended = true;
    d.restartAsked = false;
    web_show_ended(true);
    while (!d.restartAsked) {
        d.sleepUntil(LongestClockMicros, true);
    }
    d.keys.clear();
    d.ended = false;
    web_show_ended(false);
    d.lastTurnMicros = nowMicros();
}

} // namespace platform
