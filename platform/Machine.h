#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "graphics/Canvas.h"
#include "platform/KeyBar.h"
#include "platform/KeyTraps.h"
#include "platform/Keys.h"
#include "platform/Shutdown.h"

namespace platform {

class Backend;

// The keyboard, the timer, the tone queue and the key traps, over a backend that shows the page.
// Time counts in timer ticks of 1/18.2065 s.
class Machine {
  public:
    // Like the PC's BIOS: the keyboard buffer holds 15 keys, further presses are lost.
    static constexpr int KeyBufferCapacity = 15;
    // Tones waiting or sounding; a sound call waits while this many are queued.
    static constexpr int ToneQueueCapacity = 32;
    // Tone frequencies are raised or lowered into this range (the speaker's range).
    static constexpr int MinToneHz = 37;
    static constexpr int MaxToneHz = 32767;

    Machine(Backend& backend, graphics::Canvas& page);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // "" when no key is waiting; a check point.
    KeyCode readKey();
    bool keyAvailable();
    // Polls like readKey until a key comes, and takes it.
    KeyCode waitKey();
    // Polls like keyAvailable until a key is waiting; leaves it in the buffer.
    void waitKeyAvailable();
    // Until a key is pressed after the call began; leaves the key in the buffer.
    void waitKeyPress();
    // round(seconds x 18.2065) ticks, each a check point.
    void delay(double seconds);
    // Queues a tone; waits only while the queue is full.
    void sound(double frequencyHz, int durationTicks);
    // Plays what is queued to its end (before the program ends), or for at most maxSeconds.
    void drainTones(double maxSeconds = std::numeric_limits<double>::infinity());

    void setKeyHandler(TrapKey key, std::function<void()> handler);
    void enableKeyTrap(TrapKey key);
    void disableKeyTrap(TrapKey key);
    // The do-nothing handler for all sixteen keys; on/off switches stay as they are.
    void disarmKeyTraps();
    KeyTraps::Table keyTrapTable() const;
    void restoreKeyTraps(const KeyTraps::Table& table);

    // Pumps the backend, presents the page when a frame is due, saves the pictures the user
    // asked the window for and runs pending trap handlers.
    void checkPoint();

    // Saves a picture of the page as shown; true when it was saved. It may say why not on
    // stderr, but must not throw. Without one, the window's picture key does nothing.
    using PictureSaver = std::function<bool(const graphics::Canvas&)>;
    // A saved picture is confirmed with a short rising tone sequence, a failure with one low tone.
    void setPictureSaver(PictureSaver saver);

    // Saves `bytes` as a new file of the kind `extension` ("csv") where the pictures go, under the
    // pictures' counter; true when it was saved. Like a PictureSaver it may say why not on stderr
    // but must not throw.
    using FileSaver = std::function<bool(std::string_view extension, std::string_view bytes)>;
    void setFileSaver(FileSaver saver);
    // Saves through the file saver and confirms it as a picture is confirmed; without a saver
    // nothing is saved and the failure tone sounds.
    bool saveFile(std::string_view extension, std::string_view bytes);

    // The host's switch for the measuring mode, if it has one (Backend::measuringToggle).
    std::optional<bool> measuringToggle() const;

    // The window's title; passed on only when it changes.
    void setTitle(std::string_view title);
    // The keys the waiting screen takes (buttons valid for the whole run); passed on only when
    // another set is named.
    void showKeyBar(const KeyBar& bar);
    // The set shown last; an empty name before the first.
    KeyBar keyBar() const;

    // Timer ticks since the machine was made.
    std::int64_t timerTicks() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// A screen that arms its own keys holds one of these for its lifetime: when it ends, the trap
// table (handlers and switches) is exactly what the screen found.
class KeyTrapScope {
  public:
    explicit KeyTrapScope(Machine& machine) : machine_(machine), saved_(machine.keyTrapTable()) {}
    ~KeyTrapScope() { machine_.restoreKeyTraps(saved_); }
    KeyTrapScope(const KeyTrapScope&) = delete;
    KeyTrapScope& operator=(const KeyTrapScope&) = delete;

  private:
    Machine& machine_;
    KeyTraps::Table saved_;
};

} // namespace platform
