/*
 * Keeps one process-wide speed factor that scales timer intervals; Pause turns a local event loop
 * until a timer at the scaled interval fires.
 */
#include "animation.h"

#include <QEventLoop>
#include <QTimer>

#include <cmath>

namespace {

double g_factor = 1.0;

} // namespace

namespace Animation {

void SetSpeedFactor(double factor)
{
    // A negative factor becomes 0, so intervals never go below zero.
    g_factor = factor < 0 ? 0 : factor;
}

double SpeedFactor()
{
    return g_factor;
}

int Interval(int milliseconds)
{
    // Rounded to the nearest millisecond: 300 at factor 0.5 gives 150.
    return int(std::lround(milliseconds * g_factor));
}

void Pause(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(Interval(milliseconds), &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace Animation
