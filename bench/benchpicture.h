#ifndef BENCHPICTURE_H
#define BENCHPICTURE_H

#include <functional>
#include <vector>

// The benchmarks' picture and timing, shared so that every figure is measured the same way.

constexpr int BENCH_WIDTH = 6000;
constexpr int BENCH_HEIGHT = 4000;
constexpr int BENCH_STRIDE = BENCH_WIDTH * 3;

class QImage;

// A smooth photo-like gradient with some texture, so that every lattice cell is visited.
std::vector<unsigned char> makeBenchPicture();
// The same picture as the application holds it: 32 bits per pixel, QImage::Format_ARGB32.
QImage benchImage(const std::vector<unsigned char> &picture);

// Wall time of one run of `work`.
double milliseconds(const std::function<void()> &work);
double median(std::vector<double> values);

// Median wall time of `repetitions` runs, after one run that touches every buffer first.
double medianMilliseconds(int repetitions, const std::function<void()> &work);

// The floor every figure is compared with: one memcpy of `picture` on one thread, into `out`.
double medianCopyMilliseconds(int repetitions, const std::vector<unsigned char> &picture,
                              std::vector<unsigned char> &out);

#endif // BENCHPICTURE_H
