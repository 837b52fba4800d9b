/*
 * Answers the current time as microseconds from the system clock's epoch, unless a time has been
 * set, which then stands still. The set time is one value for the whole process, without a lock.
 */
#include "values/Clock.h"

#include <chrono>

namespace {

std::optional<GlobalTime>& SetTime() {
    static std::optional<GlobalTime> now;
    return now;
}

}  // namespace

void SetCurrentTime(std::optional<GlobalTime> now) { SetTime() = now; }

GlobalTime GlobalTime::CurrentTime() {
    if (SetTime()) return *SetTime();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return {std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count()};
}
