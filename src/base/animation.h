#pragma once

/**
 * The program-wide speed of animations. Timers keep their intervals at the normal speed of
 * 1; tests set 0 so that every animation runs through at once, frame by frame.
 */
namespace Animation {

void SetSpeedFactor(double factor);
double SpeedFactor();
/** A timer interval at the current speed. */
int Interval(int milliseconds);
/** Waits `milliseconds` (at the current speed) while the event loop keeps turning. */
void Pause(int milliseconds);

} // namespace Animation
