#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace kelmorath {

/// A few threads that decode pictures and clips, so that no frame has to. A job touches nothing of the game.
class Workers {
public:
    Workers();
    /// Asks every job under way to stop, and waits for them.
    ~Workers();

    /// A long job takes a stop token, and returns soon after it is set.
    template <class Job>
    auto start(Job job) {
        auto run = [job = std::move(job)](const std::stop_token& stop) mutable {
            if constexpr (std::is_invocable_v<Job&, const std::stop_token&>) {
                return job(stop);
            } else {
                return job();
            }
        };
        using Result = decltype(run(std::stop_token()));
        auto task = std::make_shared<std::packaged_task<Result(const std::stop_token&)>>(std::move(run));
        auto result = task->get_future();
        push([task](const std::stop_token& stop) { (*task)(stop); });
        return result;
    }

private:
    using Job = std::function<void(const std::stop_token&)>;

    void push(Job job);
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    std::vector<std::jthread> threads_;
};

Workers& workers();

} // namespace kelmorath
