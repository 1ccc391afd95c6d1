#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Backend.h"
#include "platform/ToneTimeline.h"

namespace platform {

// One tone as the program queued it.
struct ToneRecord {
    std::int64_t tick = 0; // virtual time of the sound call
    int frequencyHz = 0;
    int durationTicks = 0;
    friend bool operator==(const ToneRecord&, const ToneRecord&) = default;
};

// No window and no speaker: a virtual clock that moves only when the program waits, key presses
// and actions laid out on that clock beforehand, and a log of the tones. Every run of the same
// timeline repeats exactly.
class HeadlessBackend final : public Backend {
  public:
    // --- The timeline, laid out before the run ---
    // A key pressed when the clock reaches `micros`.
    void pressAt(std::int64_t micros, KeyCode key);
    // A key pressed at the given check point of the run (1 = the first): a press that arrives
    // while the program draws, where the virtual clock stands still.
    void pressAtCheckPoint(std::int64_t checkPoint, KeyCode key);
    // Runs `action` when the clock reaches `micros`, after everything the program did before.
    // Actions and presses at the same time happen in the order they were laid out.
    void actAt(std::int64_t micros, std::function<void()> action);
    // The user asks the window for a picture of the page (Alt+G) when the clock reaches `micros`.
    void requestPictureAt(std::int64_t micros);
    // Asks the program to end once the clock has passed `micros`.
    void endAfter(std::int64_t micros);
    // Lays the timeline out as the clock goes rather than all beforehand: whenever the clock is
    // about to pass everything laid out so far, `feed` is called to lay out more (in order of
    // time, none before the clock) until it returns false, meaning nothing more comes. A script
    // of a million keys then holds a handful at a time.
    void feedFrom(std::function<bool()> feed);
    // Runs the actions the clock has not reached (the program ended before them), the ones still
    // to be fed included.
    void runRemainingActions();

    // Each tone is also handed to `sink` as it is queued. With `keepLog` false the backend keeps
    // none of them (toneLog stays empty), so a run of any length holds no more than a short one.
    void onTone(std::function<void(const ToneRecord&)> sink, bool keepLog);

    // --- What the run did ---
    const std::vector<ToneRecord>& toneLog() const { return tones_; }
    std::int64_t checkPoints() const { return checkPoints_; }
    std::int64_t frames() const { return frames_; }
    // The last titles the window was given (at most TitlesKept), in order.
    static constexpr std::size_t TitlesKept = 64;
    const std::vector<std::string>& titles() const { return titles_; }
    // The names of the last key sets the program named (at most KeyBarsKept), in order.
    static constexpr std::size_t KeyBarsKept = 256;
    const std::vector<std::string>& keyBars() const { return keyBars_; }

    // --- Backend ---
    void pollEvents(std::vector<KeyCode>& presses) override;
    bool quitRequested() const override { return quit_; }
    void present(const graphics::Canvas& page) override;
    std::int64_t nowMicros() const override { return now_; }
    std::int64_t sleepToNews(const PollSchedule& schedule) override;
    void queueTone(int frequencyHz, int durationTicks) override;
    int queuedTones() override { return toneQueue_.pending(now_); }
    void silenceTones() override { toneQueue_.clear(); }
    int takePictureRequests() override;
    void setTitle(std::string_view title) override;
    void showKeyBar(const KeyBar& bar) override;

  private:
    struct Event {
        enum class Kind { Press, Action, Picture, End };
        Kind kind = Kind::Press;
        KeyCode key;
        std::function<void()> action;
    };
    void fire(Event& e);
    // One call of the feed; a feed that says nothing more comes is dropped.
    void feedOnce();
    // Feeds until everything before `micros` is laid out, or the feed has run dry.
    void layOutBefore(std::int64_t micros);
    // Feeds until something is laid out, or the feed has run dry: the first event of the
    // timeline is then the next that comes.
    void layOutNext();
    // Whether the next poll finds something: a press or an end not polled yet, a press laid out
    // for its check point, or (toneNews) a tone that has finished.
    bool newsForNextPoll(const PollSchedule& schedule) const;
    // The first poll after `poll` that can find news, by what the timeline holds.
    std::int64_t nextPollWithNews(const PollSchedule& schedule, std::int64_t poll) const;

    std::int64_t now_ = 0;
    bool quit_ = false;
    bool quitUnpolled_ = false;
    std::multimap<std::int64_t, Event> timeline_; // equal times keep their order of insertion
    std::function<bool()> feed_;
    std::multimap<std::int64_t, KeyCode> checkPointPresses_;
    std::vector<KeyCode> pressed_; // pressed on the clock, not yet polled
    std::int64_t checkPoints_ = 0;
    std::int64_t frames_ = 0;
    std::vector<ToneRecord> tones_;
    std::function<void(const ToneRecord&)> toneSink_;
    bool keepToneLog_ = true;
    ToneTimeline toneQueue_;
    int pictureRequests_ = 0; // asked for, not yet taken
    std::vector<std::string> titles_;
    std::vector<std::string> keyBars_;
};

} // namespace platform
