// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the program against an empty Qt Widgets window, side by side in one run: the
// time from starting the process to its first painted window, the CPU time it took (which a
// busy machine disturbs less than the wall time) and the peak resident memory by then. The
// programs run in turn, each many times, and the medians are compared. A second yardstick, the
// same window with one label in the window font, shows what of the difference any window that
// shows text pays; the goals are set against the empty window.
//
//   startup_bench [runs]      (default 20)
//
// Measured on the desktop's display (X11 or Wayland, as the session has it) and on Qt's
// offscreen platform, or only on the platform QT_QPA_PLATFORM names. Offscreen leaves out the
// display connection that every real start pays, so its ratio is the harsher one.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double milliseconds;
    double cpuMilliseconds;  // user and system time: steadier than the wall time on a busy machine
    double megabytes;
};

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// One start of the program, ended by the probe at its first paint.
bool measure(const char* program, const std::string& platform, Sample& sample) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return false;
    std::vector<std::string> variables{std::string("LD_PRELOAD=") + FIRST_PAINT_PROBE,
                                       "FIRST_PAINT_FD=" + std::to_string(pipe[1]),
                                       "QT_QPA_PLATFORM=" + platform};
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    for (char** inherited = environ; *inherited != nullptr; ++inherited) {
        if (std::string_view(*inherited).starts_with("QT_QPA_PLATFORM="))
            continue;
        environment.push_back(*inherited);
    }
    environment.push_back(nullptr);

    // Qt's start-up chatter would only slow the run down.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&quiet, pipe[0]);

    char* arguments[] = {const_cast<char*>(program), nullptr};
    const long long start = monotonicNanoseconds();
    pid_t child = 0;
    const int failed = posix_spawn(&child, program, &quiet, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (failed != 0)
        return false;
    close(pipe[1]);
    char text[32] = {};
    const ssize_t length = read(pipe[0], text, sizeof text - 1);
    close(pipe[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (length <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    sample.milliseconds = static_cast<double>(std::atoll(text) - start) / 1e6;
    sample.cpuMilliseconds = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                             (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    sample.megabytes = static_cast<double>(usage.ru_maxrss) / 1024;  // KiB on Linux, to MiB
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Result {
    const char* name;
    std::vector<double> milliseconds, cpuMilliseconds, megabytes;
};

// The platforms to measure on: the one named, else the session's display and offscreen.
std::vector<std::string> platformsToMeasure() {
    if (const char* named = std::getenv("QT_QPA_PLATFORM"))
        return {named};
    std::vector<std::string> platforms;
    if (std::getenv("WAYLAND_DISPLAY") != nullptr)
        platforms.emplace_back("wayland");
    else if (std::getenv("DISPLAY") != nullptr)
        platforms.emplace_back("xcb");
    platforms.emplace_back("offscreen");
    return platforms;
}

bool compareOn(const std::string& platform, int runs) {
    Result results[] = {
        {"empty window", {}, {}, {}}, {"one label", {}, {}, {}}, {"ferrowid", {}, {}, {}}};
    const char* programs[] = {EMPTY_WINDOW_PROGRAM, ONE_LABEL_WINDOW_PROGRAM, FERROWID_PROGRAM};
    for (int run = 0; run < runs; ++run) {
        for (std::size_t which = 0; which < std::size(programs); ++which) {
            Sample sample{};
            if (!measure(programs[which], platform, sample)) {
                std::fprintf(stderr, "%s did not paint a window on %s\n", programs[which],
                             platform.c_str());
                return false;
            }
            results[which].milliseconds.push_back(sample.milliseconds);
            results[which].cpuMilliseconds.push_back(sample.cpuMilliseconds);
            results[which].megabytes.push_back(sample.megabytes);
        }
    }

    std::printf("%-14s %18s %14s %20s     on %s\n", "", "first paint [ms]", "CPU [ms]",
                "peak memory [MiB]", platform.c_str());
    for (const Result& result : results) {
        std::printf("%-14s %18.1f %14.1f %20.1f\n", result.name, median(result.milliseconds),
                    median(result.cpuMilliseconds), median(result.megabytes));
    }
    const Result& program = results[2];
    const auto compareWith = [&](const Result& yardstick, const char* window, const char* targets) {
        std::printf("  against the %s: time %.2f times (CPU time %.2f times), memory %+.1f MiB%s\n",
                    window, median(program.milliseconds) / median(yardstick.milliseconds),
                    median(program.cpuMilliseconds) / median(yardstick.cpuMilliseconds),
                    median(program.megabytes) - median(yardstick.megabytes), targets);
    };
    std::printf("medians of %d runs each\n", runs);
    compareWith(results[0], "empty window", " (targets: at most 1.15 times, at most +2 MiB)");
    compareWith(results[1], "window with one label", "");
    std::printf("\n");
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    for (const std::string& platform : platformsToMeasure()) {
        if (!compareOn(platform, runs))
            return 1;
    }
    return 0;
}
