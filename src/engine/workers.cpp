/*
 * Three threads serve two queues under one mutex: a pushed job wakes one of them, which takes the
 * oldest urgent job, or else the oldest ordinary one.
 */
#include "engine/workers.h"

#include "engine/threads.h"

namespace kelmorath {

Workers::Workers() {
    constexpr int kThreads = 3;
    for (int i = 0; i < kThreads; ++i)
        threads_.push_back(
            startThread("a thread to decode pictures and clips", [this](const std::stop_token& stop) { work(stop); }));
}

Workers::~Workers() {
    // All at once: a thread's own stop would come only when its turn to be joined does.
    for (std::jthread& thread : threads_) thread.request_stop();
}

void Workers::push(Job job, Turn turn) {
    const std::scoped_lock lock(mutex_);
    (turn == Turn::BeforePictures ? urgentJobs_ : jobs_).push_back(std::move(job));
    wake_.notify_one();
}

void Workers::work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, stop, [this] { return !jobs_.empty() || !urgentJobs_.empty(); });
        // A stop request ends the wait too. Jobs still queued then never run, and their futures
        // report a broken promise.
        if (stop.stop_requested()) return;
        auto& queue = urgentJobs_.empty() ? jobs_ : urgentJobs_;
        const auto job = std::move(queue.front());
        queue.pop_front();
        // Unlocked first, so that other threads can take and push jobs meanwhile.
        lock.unlock();
        job(stop);
    }
}

} // namespace kelmorath
