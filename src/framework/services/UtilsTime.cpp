/*
 * Turns the director's clock and given times into local calendar dates and texts. Both isToday and
 * the text functions go through localCalendar, which limits the number before the C library sees
 * it; the texts first pass calendarOrNow, where 0 becomes the current time. The stopwatch is one
 * shared object that keeps its last reading between calls.
 */
#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

#include <fmt/core.h>

#include "engine/app/Director.h"
#include "engine/core/Clock.h"
#include "engine/core/Singleton.h"
#include "framework/services/Utils.h"

namespace marevane {
namespace {

constexpr int kFirstYearOfTm = 1900;

struct Stopwatch : engine::Singleton<Stopwatch> {
    double lastTime = 0;
    int laps = 0;
};

/// Times come from the network too, so any number is held to what the calendar and `time_t` can take.
std::tm localCalendar(double time) {
    constexpr double kEndOfYear9999 = 253'402'300'799;
    // Where time_t has 32 bits, its own maximum is the lower of the two and wins.
    constexpr double kLimit = std::min<double>(kEndOfYear9999, std::numeric_limits<std::time_t>::max());
    // NaN is sorted out first: clamp would pass it on, and casting it to an integer is undefined.
    const auto seconds = static_cast<std::time_t>(std::isnan(time) ? 0 : std::clamp(time, -kLimit, kLimit));
    std::tm calendar{};
    // Fills our own struct, unlike localtime, whose result is shared.
    localtime_r(&seconds, &calendar);
    return calendar;
}

std::tm calendarOrNow(std::int64_t time) {
    return localCalendar(time == 0 ? Utils::getTimeStamp() : static_cast<double>(time));
}

std::string dateText(const std::tm& when) {
    return fmt::format("{}-{:02}-{:02}", when.tm_year + kFirstYearOfTm, when.tm_mon + 1, when.tm_mday);
}

std::string timeText(const std::tm& when) {
    return fmt::format("{:02}:{:02}:{:02}", when.tm_hour, when.tm_min, when.tm_sec);
}

}  // namespace

double Utils::getTimeStamp() {
    return engine::Director::getInstance().clock().now();
}

std::int64_t Utils::getWholeTimeStamp() {
    return static_cast<std::int64_t>(getTimeStamp());
}

bool Utils::isToday(double time) {
    const std::tm then = localCalendar(time);
    const std::tm now = localCalendar(getTimeStamp());
    // The year is compared too, since the same day number comes round again each year.
    return then.tm_year == now.tm_year && then.tm_yday == now.tm_yday;
}

std::string Utils::getCompleteDateTimeString(std::int64_t time) {
    const std::tm when = calendarOrNow(time);
    return dateText(when) + " " + timeText(when);
}

std::string Utils::getCompleteDateString(std::int64_t time) {
    return dateText(calendarOrNow(time));
}

std::string Utils::getCompleteTimeString(std::int64_t time) {
    return timeText(calendarOrNow(time));
}

void Utils::initDeltaTime() {
    // Also sets laps back to 0, as the new value leaves it at its default.
    Stopwatch::getInstance() = {.lastTime = getTimeStamp()};
}

void Utils::printDeltaTime(std::string_view /*first*/, std::string_view /*second*/) {
    Stopwatch& stopwatch = Stopwatch::getInstance();
    stopwatch.lastTime = getTimeStamp();
    ++stopwatch.laps;
}

}  // namespace marevane
