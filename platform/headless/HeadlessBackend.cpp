#include "platform/headless/HeadlessBackend.h"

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

void HeadlessBackend::endAfter(std::int64_t micros) {
    timeline_.emplace(micros, Event{Event::Kind::End, {}, {}});
}

void HeadlessBackend::feedFrom(std::function<bool()> feed) {
    feed_ = std::move(feed);
}

void HeadlessBackend::layOutBefore(std::int64_t micros) {
    while (feed_ && (timeline_.empty() || timeline_.rbegin()->first < micros)) {
        if (!feed_()) {
            feed_ = nullptr;
        }
    }
}

void HeadlessBackend::runRemainingActions() {
    for (;;) {
        while (!timeline_.empty()) {
            auto node = timeline_.extract(timeline_.begin());
            if (node.mapped().kind == Event::Kind::Action) {
                fire(node.mapped());
            }
        }
        if (!feed_) {
            return;
        }
        if (!feed_()) {
            feed_ = nullptr;
        }
    }
}

void HeadlessBackend::pollEvents(std::vector<KeyCode>& presses) {
    ++checkPoints_;
    for (KeyCode& k : pressed_) {
        presses.push_back(std::move(k));
    }
    pressed_.clear();
    for (auto [it, end] = checkPointPresses_.equal_range(checkPoints_); it != end; ++it) {
        presses.push_back(it->second);
    }
}

void HeadlessBackend::present(const graphics::Page&) {
    ++frames_;
}

void HeadlessBackend::sleepMicros(std::int64_t micros) {
    if (micros <= 0) {
        return;
    }
    // Events at the very end of the sleep wait for the next one: the program may still act at
    // that moment when it wakes.
    const std::int64_t target = now_ + micros;
    layOutBefore(target);
    while (!timeline_.empty() && timeline_.begin()->first < target) {
        auto node = timeline_.extract(timeline_.begin());
        now_ = std::max(now_, node.key());
        fire(node.mapped());
    }
    now_ = target;
}

void HeadlessBackend::fire(Event& e) {
    switch (e.kind) {
    case Event::Kind::Press:
        pressed_.push_back(std::move(e.key));
        break;
    case Event::Kind::Action:
        e.action();
        break;
    case Event::Kind::End:
        quit_ = true;
        break;
    }
}

void HeadlessBackend::queueTone(int frequencyHz, int durationTicks) {
    tones_.push_back(ToneRecord{microsToTicks(now_), frequencyHz, durationTicks});
    toneQueue_.queue(now_, ticksToMicros(durationTicks));
}

} // namespace platform
