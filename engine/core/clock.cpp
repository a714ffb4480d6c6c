/*
 * Supplies elapsed time and calendar dates from one of two sources, picked by g_virtual at each
 * call: a frame counter or the system's clocks. In virtual mode everything derives from g_frames
 * and g_epoch_seed, so time stands still until clock_advance_frame is called. The state is plain
 * globals without locking.
 */
#include "engine/core/clock.hpp"

#include <chrono>
#include <ctime>

namespace eng {
namespace {
bool g_virtual = false;
uint64_t g_frames = 0;
DateTime g_start;
uint64_t g_epoch_seed = 1798372800ull * 1000000ull;  // a fixed moment for the virtual clock
// A steady clock, so changes to the system's time don't make elapsed time jump.
const auto g_real_start = std::chrono::steady_clock::now();

// Days since 1970-01-01. Years are counted from March, which puts the leap day last; January 1970
// is thus month 10 of 1969, and its first day gives 4 * 146097 + 135080 - 719468 = 0.
int days_from_civil(int y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int(doe) - 719468;
}
// The inverse of days_from_civil: day 0 gives year 1969 and mp 10, which the last two lines turn
// into January 1970.
void civil_from_days(int z, int& y, int& m, int& d) {
    z += 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = int(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y += m <= 2;
}
}  // namespace

// Switches the source only; frames counted so far stay counted.
void clock_use_virtual(bool on) {
    g_virtual = on;
}
bool clock_is_virtual() {
    return g_virtual;
}

void clock_set_virtual_start(const DateTime& start, uint64_t micros_since_epoch_seed) {
    g_start = start;
    g_frames = 0;
    long long days = days_from_civil(start.year, unsigned(start.month), unsigned(start.day));
    long long secs = days * 86400LL + start.hour * 3600LL + start.minute * 60LL + start.second;
    // The start's fields are taken as they are, with no time zone applied; its weekday is ignored,
    // as current_date derives it from the day count.
    g_epoch_seed = uint64_t(secs) * 1000000ull + micros_since_epoch_seed;
}

void clock_advance_frame() {
    ++g_frames;
}

// Virtual elapsed time falls back to 0 here, so a clock_micros value kept from before is larger
// than the new ones.
void clock_restart_frames() {
    g_frames = 0;
}

uint64_t clock_micros() {
    // Multiplying the whole count before dividing keeps rounding from adding up: frame 1 is at
    // 16666, frame 60 at exactly 1000000.
    if (g_virtual) return g_frames * 1000000ull / 60ull;
    return uint64_t(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - g_real_start)
            .count());
}

double current_time_ms() {
    return double(clock_micros()) / 1000.0;
}

uint64_t clock_epoch_micros() {
    if (g_virtual) return g_epoch_seed + clock_micros();
    return uint64_t(std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count());
}

DateTime current_date() {
    DateTime dt;
    if (g_virtual) {
        long long secs = (long long)(clock_epoch_micros() / 1000000ull);
        int days = int(secs / 86400);
        long long rem = secs % 86400;
        civil_from_days(days, dt.year, dt.month, dt.day);
        dt.hour = int(rem / 3600);
        dt.minute = int(rem % 3600 / 60);
        dt.second = int(rem % 60);
        dt.weekday = (days + 4) % 7;  // 1970-01-01 was a Thursday
        if (dt.weekday < 0) dt.weekday += 7;
        return dt;
    }
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    // Only this branch applies the machine's time zone; the virtual one above gives the same date
    // everywhere.
    localtime_r(&t, &tm);
    dt.year = tm.tm_year + 1900;
    dt.month = tm.tm_mon + 1;
    dt.day = tm.tm_mday;
    dt.hour = tm.tm_hour;
    dt.minute = tm.tm_min;
    dt.second = tm.tm_sec;
    dt.weekday = tm.tm_wday;
    return dt;
}

}  // namespace eng
