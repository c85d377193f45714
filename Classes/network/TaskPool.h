// A first-in-first-out queue through which two threads hand tasks to each other.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <stop_token>

namespace vek {

template <class Task>
class TaskPool {
public:
    void pushTask(std::unique_ptr<Task> task) {
        const std::scoped_lock lock(m_mutex);
        m_tasks.push_back(std::move(task));
        m_filled.notify_one();
    }

    /// Null when the pool is empty.
    std::unique_ptr<Task> popTask() {
        const std::scoped_lock lock(m_mutex);
        if (m_tasks.empty()) return nullptr;
        auto task = std::move(m_tasks.front());
        m_tasks.pop_front();
        return task;
    }

    /// Returns true once the pool holds a task, or false when a stop is requested.
    bool waitForTask(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        return m_filled.wait(lock, stop, [this] { return !m_tasks.empty(); }) && !stop.stop_requested();
    }

    /// Visits the tasks, oldest first, with the pool locked.
    template <class Visitor>
    void forEachTask(Visitor visit) {
        const std::scoped_lock lock(m_mutex);
        for (const auto& task : m_tasks) visit(*task);
    }

private:
    std::mutex m_mutex;
    std::condition_variable_any m_filled;
    std::deque<std::unique_ptr<Task>> m_tasks;
};

}  // namespace vek
