// pupcast-soak: runs many trials, each in a process of its own so that a crash ends only that one.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/log.h"
#include "soak/trial.h"

namespace {

// Runs in the child process, and its result becomes the exit status by which the parent tells
// failure from success.
int RunTrial(uint64_t seed) {
    pup::Trial trial(seed);
    try {
        trial.Run();
    } catch (const std::exception& error) {
        fmt::print("FAILED {}\n{}\n\n", trial.Describe(), error.what());
        return EXIT_FAILURE;
    }
    fmt::print("passed {}\n", trial.Describe());
    return EXIT_SUCCESS;
}

// Gives the seeds that failed.
std::vector<uint64_t> RunTrials(uint64_t first, uint64_t count, size_t jobs) {
    std::map<pid_t, uint64_t> running;
    std::vector<uint64_t> failed;
    // Goes on until all seeds are started and all children have ended. With three seeds and two
    // jobs it forks twice, waits for one to end, forks the third and waits twice more.
    for (uint64_t seed = first; seed < first + count || !running.empty();) {
        if (seed < first + count && running.size() < jobs) {
            const pid_t child = fork();
            if (child < 0) throw std::runtime_error("cannot start a trial");
            // The child must exit here, or it would go on round the loop and fork trials of its
            // own. `std::exit` also flushes what the trial printed.
            if (child == 0) std::exit(RunTrial(seed));
            running[child] = seed++;
            continue;
        }
        int status = 0;
        // `wait` gives whichever child ends first, so the failed seeds are listed in order of
        // ending. A crash leaves a nonzero status just as a failed trial does.
        const auto ended = running.extract(wait(&status));
        if (ended && status != 0) failed.push_back(ended.mapped());
    }
    return failed;
}

int Soak(int argc, char** argv) {
    uint64_t first = 0;
    uint64_t count = 1;
    size_t jobs = 1;
    bool verbose = false;
    CLI::App parser(
        "Sets the monkey on every scene and phase in turn, and checks that the game can still be finished and that "
        "each save it writes on losing the focus keeps all that was won.");
    parser.add_option("--first", first, "The first seed (0)");
    parser.add_option("--seeds", count, "How many seeds (1)");
    // With zero jobs no trial would ever start, and the loop in `RunTrials` would never end.
    parser.add_option("--jobs", jobs, "How many at a time (1)")->check(CLI::PositiveNumber);
    parser.add_flag("--verbose", verbose, "Print the game's diagnostic log");
    // On a bad option or a request for help, the macro prints the message and returns from `Soak`
    // with the parser's exit code.
    CLI11_PARSE(parser, argc, argv);
    pup::SetVerbose(verbose);

    const std::vector<uint64_t> failed = RunTrials(first, count, jobs);
    for (const uint64_t seed : failed) fmt::print("seed {} failed\n", seed);
    fmt::print("{} of {} trials passed\n", count - failed.size(), count);
    return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Failures outside the trials, such as a fork that is refused, end up here, as `RunTrial`
        // catches the trial's own exceptions.
        return Soak(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pupcast-soak: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
