// Time and date as the game sees them. Windowed runs read the system clock; headless runs read a virtual
// clock that advances exactly 1/60 s per frame from a settable start, so that a headless run reproduces.
#pragma once
#include <cstdint>

namespace eng {

struct DateTime {
    int year = 2026, month = 1, day = 1, hour = 12, minute = 0, second = 0;
    int weekday = 0;  // 0 = Sunday
};

void clock_use_virtual(bool on);
bool clock_is_virtual();
// Sets the virtual clock's start (the moment frame 0 begins) and resets its frame count.
void clock_set_virtual_start(const DateTime& start, uint64_t micros_since_epoch_seed = 0);
void clock_advance_frame();  // called once per frame by the loop
// A new world starts the virtual clock at frame 0 again, as a fresh launch does (the start date stays).
void clock_restart_frames();

uint64_t clock_micros();        // microseconds since the program started
double current_time_ms();       // milliseconds since the program started
DateTime current_date();        // local date and time
uint64_t clock_epoch_micros();  // microseconds since 1970 (virtual or real)

}  // namespace eng
