#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "graphics/Canvas.h"
#include "platform/KeyBar.h"
#include "platform/Keys.h"
#include "platform/PollSchedule.h"

namespace platform {

// What the Machine needs from a window system: key presses, a place to show the page, a clock to
// wait on and a tone generator. Everything is called from the program's one thread. The program
// waits only through sleepToNews and shows frames only through present, so a backend that must
// yield to a host (a browser) can do it there.
class Backend {
  public:
    virtual ~Backend() = default;

    // Called at every check point, which while the program draws can be thousands of times a
    // second: it must be cheap when nothing happened, so a backend limits costly polling of its
    // host itself. Appends the key presses made since the last call, oldest first, as key codes;
    // every key repeat is a press of its own. Keys the backend uses itself are not passed on.
    virtual void pollEvents(std::vector<KeyCode>& presses) = 0;
    // True from the moment the user asked to end the program (window closed, script run out);
    // it stays true. Seen by the Machine after the next pollEvents.
    virtual bool quitRequested() const = 0;

    // Shows the page as it is now. Called about 60 times a second at most while the program
    // draws, and when it starts to wait after drawing. Only the page's changed area differs from
    // what the last call was given (the caller clears it afterwards). The page changes as soon as
    // the call returns: a backend copies what it needs to show it again later.
    virtual void present(const graphics::Canvas& page) = 0;

    // Microseconds on a clock that never goes back, near 0 when the backend was made.
    virtual std::int64_t nowMicros() const = 0;
    // Lets time pass through the polls of `schedule` as a wait polling at each of them would, and
    // wakes at the first poll that can find news: a key or window event or a request to end
    // that came before its moment, or (toneNews) a tone that finished at or before it; else at
    // the last poll. Returns that poll's number; the clock then stands at its moment or, where
    // the moment has passed already, where it was; a backend on real time may also answer news
    // at once when the moment is at most a millisecond away. Polls slept through count as check
    // points that found nothing. Real time: sleeps on the window system; virtual time: the clock
    // jumps.
    virtual std::int64_t sleepToNews(const PollSchedule& schedule) = 0;

    // Appends a tone to the queue: 37 to 32767 Hz, at least one tick long. It sounds once the
    // tones queued before it have finished. Never blocks: the Machine keeps the queue short.
    virtual void queueTone(int frequencyHz, int durationTicks) = 0;
    // How many queued tones have not finished yet (the one sounding counts). The Machine waits
    // on this when the queue is full and when it drains the queue at the end.
    virtual int queuedTones() = 0;
    // Stops what sounds and forgets the queue.
    virtual void silenceTones() = 0;

    // How often the user asked the window for a picture of the page (Alt+G) since the last call.
    // The key itself is the window's: it is not passed on by pollEvents. Backends without such a
    // key keep the default.
    virtual int takePictureRequests() { return 0; }
    // A switch of the host's own for the result screen's measuring mode (the web page's toggle),
    // read each time a result screen opens; nothing where the host has none.
    virtual std::optional<bool> measuringToggle() const { return std::nullopt; }
    // The window's title (UTF-8), set when a screen opens. Backends without a title ignore it.
    virtual void setTitle(std::string_view /*title*/) {}
    // The keys the waiting screen takes, for a backend that offers them to tap (a touch screen).
    // The buttons stay valid for the whole run. Backends with a keyboard ignore it.
    virtual void showKeyBar(const KeyBar& /*bar*/) {}
};

} // namespace platform
