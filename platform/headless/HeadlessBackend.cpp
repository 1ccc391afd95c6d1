/*
 * Drives a run without a window by moving a virtual clock from one laid-out event to the next. A
 * wait enters through sleepToNews, which fires the events due before a poll's moment and returns
 * the first poll that can find something; pollEvents then hands over the key presses gathered
 * meanwhile. Both advance the same check point counter, one for the polls passed over and the
 * other for the poll that is made, so presses tied to a check point number come at the right place
 * even when polls are skipped.
 */
#include "platform/headless/HeadlessBackend.h"

#include <algorithm>

#include "platform/Ticks.h"

namespace platform {

void HeadlessBackend::pressAt(std::int64_t micros, KeyCode key) {
    timeline_.emplace(micros, Event{Event::Kind::Press, std::move(key), {}});
}

void HeadlessBackend::pressAtCheckPoint(std::int64_t checkPoint, KeyCode key) {
    checkPointPresses_.emplace(checkPoint, std::move(key));
}

void HeadlessBackend::actAt(std::int64_t micros, std::function<void()> action) {
    timeline_.emplace(micros, Event{Event::Kind::Action, {}, std::move(action)});
}

void HeadlessBackend::requestPictureAt(std::int64_t micros) {
    timeline_.emplace(micros, Event{Event::Kind::Picture, {}, {}});
}

int HeadlessBackend::takePictureRequests() {
    const int n = pictureRequests_;
    pictureRequests_ = 0;
    return n;
}

void HeadlessBackend::endAfter(std::int64_t micros) {
    timeline_.emplace(micros, Event{Event::Kind::End, {}, {}});
}

void HeadlessBackend::feedFrom(std::function<bool()> feed) {
    feed_ = std::move(feed);
}

void HeadlessBackend::feedOnce() {
    if (feed_ && !feed_()) {
        feed_ = nullptr;
    }
}

void HeadlessBackend::layOutBefore(std::int64_t micros) {
    // The feed lays events out in order of time, so once the last one is at or after `micros`,
    // nothing earlier can still come.
    while (feed_ && (timeline_.empty() || timeline_.rbegin()->first < micros)) {
        feedOnce();
    }
}

void HeadlessBackend::layOutNext() {
    while (feed_ && timeline_.empty()) {
        feedOnce();
    }
}

void HeadlessBackend::runRemainingActions() {
    for (;;) {
        while (!timeline_.empty()) {
            // The event leaves the timeline before it runs, so an action may lay out further
            // events without disturbing the one being run.
            auto node = timeline_.extract(timeline_.begin());
            if (node.mapped().kind == Event::Kind::Action) {
                fire(node.mapped());
            }
        }
        if (!feed_) {
            return;
        }
        feedOnce();
    }
}

void HeadlessBackend::pollEvents(std::vector<KeyCode>& presses) {
    // Counting comes first: the first poll is check point 1, and the lookup below needs its own
    // number.
    ++checkPoints_;
    quitUnpolled_ = false;
    for (KeyCode& k : pressed_) {
        presses.push_back(std::move(k));
    }
    pressed_.clear();
    for (auto [it, end] = checkPointPresses_.equal_range(checkPoints_); it != end; ++it) {
        presses.push_back(it->second);
    }
}

void HeadlessBackend::present(const graphics::Canvas&) {
    ++frames_;
}

// With steps of 1000 from origin 0 and a press at 2500, poll 1 finds nothing, poll 3 is the next
// candidate, the press fires before 3000 and 3 is returned. A press at exactly 3000 would be seen
// by poll 4.
std::int64_t HeadlessBackend::sleepToNews(const PollSchedule& schedule) {
    std::int64_t poll = schedule.first;
    for (;;) {
        // Everything before the poll's moment happens first, in order. Events at the very moment
        // wait for the next poll: the program may still act at that moment when it wakes.
        const std::int64_t moment = schedule.at(poll);
        layOutBefore(moment);
        while (!timeline_.empty() && timeline_.begin()->first < moment) {
            auto node = timeline_.extract(timeline_.begin());
            // An event laid out for a moment already past fires now and does not turn the clock
            // back.
            now_ = std::max(now_, node.key());
            fire(node.mapped());
        }
        now_ = std::max(now_, moment);
        if (poll >= schedule.last || newsForNextPoll(schedule)) {
            return poll;
        }
        // The polls up to the next one with news would find nothing: check points all the same.
        layOutNext();
        const std::int64_t next = nextPollWithNews(schedule, poll);
        // Going from poll 1 to poll 3 adds 2; the poll that is returned is counted later, by
        // pollEvents.
        checkPoints_ += next - poll;
        poll = next;
    }
}

bool HeadlessBackend::newsForNextPoll(const PollSchedule& schedule) const {
    if (!pressed_.empty() || quitUnpolled_ || checkPointPresses_.contains(checkPoints_ + 1)) {
        return true;
    }
    const auto toneEnd = toneQueue_.nextEnd();
    // The same comparison as in ToneTimeline::pending, so a wait woken for a finished tone finds
    // room in the queue.
    return schedule.toneNews && toneEnd && *toneEnd <= now_;
}

std::int64_t HeadlessBackend::nextPollWithNews(const PollSchedule& schedule,
                                               std::int64_t poll) const {
    std::int64_t next = schedule.last;
    if (!timeline_.empty()) {
        next = std::min(next, schedule.firstAfter(timeline_.begin()->first));
    }
    // Poll `poll` is check point checkPoints_ + 1 and found nothing; the next ones follow it.
    if (const auto press = checkPointPresses_.upper_bound(checkPoints_ + 1);
        press != checkPointPresses_.end()) {
        // With checkPoints_ at 10, poll 3 would be check point 11, so a press laid out for check
        // point 14 belongs to poll 3 + (14 - 10 - 1) = 6.
        next = std::min(next, poll + (press->first - checkPoints_ - 1));
    }
    if (const auto toneEnd = toneQueue_.nextEnd(); schedule.toneNews && toneEnd) {
        next = std::min(next, schedule.firstFrom(*toneEnd));
    }
    // At least one poll further, or the loop in sleepToNews could stand still.
    return std::max(next, poll + 1);
}

void HeadlessBackend::fire(Event& e) {
    switch (e.kind) {
    case Event::Kind::Press:
        pressed_.push_back(std::move(e.key));
        break;
    case Event::Kind::Action:
        e.action();
        break;
    case Event::Kind::Picture:
        ++pictureRequests_;
        break;
    case Event::Kind::End:
        quit_ = true;
        // quit_ stays set for good, while this flag wakes a single wait and is cleared by the next
        // pollEvents.
        quitUnpolled_ = true;
        break;
    }
}

void HeadlessBackend::onTone(std::function<void(const ToneRecord&)> sink, bool keepLog) {
    toneSink_ = std::move(sink);
    keepToneLog_ = keepLog;
}

void HeadlessBackend::queueTone(int frequencyHz, int durationTicks) {
    const ToneRecord tone{microsToTicks(now_), frequencyHz, durationTicks};
    if (toneSink_) {
        toneSink_(tone);
    }
    if (keepToneLog_) {
        tones_.push_back(tone);
    }
    // The tone is timed from the current clock, or from the end of the tones before it, and the
    // call itself takes no virtual time.
    toneQueue_.queue(now_, ticksToMicros(durationTicks));
}

namespace {

// A history that a run of any length keeps at the same size.
void keepLast(std::vector<std::string>& history, std::string_view entry, std::size_t kept) {
    // One entry comes in per call, so dropping the oldest one at the limit is enough.
    if (history.size() == kept) {
        history.erase(history.begin());
    }
    history.emplace_back(entry);
}

} // namespace

void HeadlessBackend::setTitle(std::string_view title) {
    keepLast(titles_, title, TitlesKept);
}

void HeadlessBackend::showKeyBar(const KeyBar& bar) {
    keepLast(keyBars_, bar.name, KeyBarsKept);
}

} // namespace platform
