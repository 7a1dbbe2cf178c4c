// Carries the answers of the outside services to the main thread, where the next frame hands them out first.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace pup {

class AnswerQueue {
public:
    // May be called from any thread.
    void Post(std::function<void()> answer);
    // Runs what was posted before this call, in order. What those answers post waits for the next call.
    void Drain();

private:
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
};

}  // namespace pup
