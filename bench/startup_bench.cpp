// Start-up of the program against an empty Qt Widgets window, side by side in one run: the
// time from starting the process to its first painted window, and the peak resident memory
// by then. The two programs run in turn, each many times, and the medians are compared.
//
//   startup_bench [runs]      (default 20; Qt's platform from QT_QPA_PLATFORM, else offscreen)

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double milliseconds;
    double megabytes;
};

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// One start of the program, ended by the probe at its first paint.
bool Measure(const char* program, Sample& sample) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return false;
    std::vector<std::string> variables{std::string("LD_PRELOAD=") + FIRST_PAINT_PROBE,
                                       "FIRST_PAINT_FD=" + std::to_string(pipe[1])};
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        variables.emplace_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    for (char** inherited = environ; *inherited != nullptr; ++inherited) {
        environment.push_back(*inherited);
    }
    environment.push_back(nullptr);

    // Qt's start-up chatter would only slow the run down.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&quiet, pipe[0]);

    char* arguments[] = {const_cast<char*>(program), nullptr};
    const long long start = MonotonicNanoseconds();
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
    sample.megabytes = static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Result {
    const char* name;
    std::vector<double> milliseconds, megabytes;
};

}  // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    Result results[] = {{"empty window", {}, {}}, {"ferrowid", {}, {}}};
    const char* programs[] = {EMPTY_WINDOW_PROGRAM, FERROWID_PROGRAM};
    for (int run = 0; run < runs; ++run) {
        for (int which = 0; which < 2; ++which) {
            Sample sample{};
            if (!Measure(programs[which], sample)) {
                std::fprintf(stderr, "%s did not paint a window\n", programs[which]);
                return 1;
            }
            results[which].milliseconds.push_back(sample.milliseconds);
            results[which].megabytes.push_back(sample.megabytes);
        }
    }

    std::printf("%-14s %22s %20s\n", "", "first paint [ms]", "peak memory [MB]");
    for (const Result& result : results) {
        std::printf("%-14s %22.1f %20.1f\n", result.name, Median(result.milliseconds),
                    Median(result.megabytes));
    }
    const double ratio = Median(results[1].milliseconds) / Median(results[0].milliseconds);
    const double extra = Median(results[1].megabytes) - Median(results[0].megabytes);
    std::printf(
        "medians of %d runs each: time %.2f times the empty window (target at most 1.3), "
        "memory %+.1f MB (target at most 10)\n",
        runs, ratio, extra);
    return 0;
}
