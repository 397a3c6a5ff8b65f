#pragma once

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string_view>
#include <vector>

namespace varnok::bench {

inline void report(std::string_view what, double value, std::string_view unit) {
    fmt::print("{:<56}{:>9.2f} {}\n", what, value, unit);
}

inline void report(std::string_view what, double value, std::string_view unit, double limit) {
    fmt::print("{:<56}{:>9.2f} {:<4} at most {:<5}{}\n", what, value, unit, limit,
               value <= limit ? "met" : "MISSED");
}

class Stopwatch {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// The value that `share` of the samples do not exceed.
inline double quantile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(share * (samples.size() - 1));
}

inline double resident_mib(pid_t process) {
    double all_pages = 0, resident_pages = 0;
    std::ifstream(fmt::format("/proc/{}/statm", process)) >> all_pages >> resident_pages;
    return resident_pages * getpagesize() / (1 << 20);
}

}  // namespace varnok::bench
