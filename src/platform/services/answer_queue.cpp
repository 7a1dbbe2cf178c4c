/*
 * Collects callbacks in a locked list, which the draining thread swaps out whole.
 */
#include "platform/services/answer_queue.h"

#include <utility>

namespace pup {

void AnswerQueue::Post(std::function<void()> answer) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(answer));
}

void AnswerQueue::Drain() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex);
        due.swap(waiting);
    }
    // The mutex is free by now, so an answer may call Post without a deadlock.
    for (const auto& answer : due) answer();
}

}  // namespace pup
