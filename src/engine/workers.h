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

    /// Sounds are short to decode, and due on the step that plays them; pictures can wait for a fade.
    enum class Turn { InOrder, BeforePictures };

    /// A long job takes a stop token, and returns soon after it is set. Jobs of one turn start in the order given.
    template <class Job>
    auto start(Job job, Turn turn = Turn::InOrder) {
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
        push([task](const std::stop_token& stop) { (*task)(stop); }, turn);
        return result;
    }

private:
    using Job = std::function<void(const std::stop_token&)>;

    void push(Job job, Turn turn);
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    std::deque<Job> urgentJobs_;
    std::vector<std::jthread> threads_;
};

Workers& workers();

} // namespace kelmorath
