// The requests that wait for a worker, served in turns between the clients that sent them: a client that
// sends many at once waits for its own, and a client that sends one now and then finds few ahead of it.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace server {

template <class Entry>
class FairLine {
public:
    using Clock = std::chrono::steady_clock;

    /// How long a client's wait since it was last served counts towards its turn at most, so that a client
    /// long idle does not take every turn until it has caught up.
    static constexpr auto kMostCounted = std::chrono::seconds(2);
    /// How long the line remembers a client with nothing waiting. A client that it has not met, or has
    /// forgotten, counts as served just now: the names of a request are the client's own choice, and a new
    /// name for every request must buy no place ahead of a player whom the line knows.
    static constexpr auto kRemembered = std::chrono::seconds(10);

    /// Puts `entry` at the back of the client's own line.
    void push(const std::string& client, Entry entry, Clock::time_point now) {
        auto found = m_clients.find(client);
        if (found == m_clients.end()) {
            forgetIdle(now);
            found = m_clients.emplace(client, Client{.servedAt = now}).first;
        }
        Client& sender = found->second;
        if (sender.waiting.empty()) {
            sender.servedAt = std::max(sender.servedAt, now - kMostCounted);
            takeTurn(found);
        }
        sender.waiting.push_back(std::move(entry));
        ++m_size;
    }

    /// The first entry of the client whose turn it is, the one served least lately; nothing when none waits.
    std::optional<Entry> pop(Clock::time_point now) {
        if (m_turns.empty()) return std::nullopt;
        const auto client = m_turns.begin()->second;
        m_turns.erase(m_turns.begin());
        Entry entry = std::move(client->second.waiting.front());
        client->second.waiting.pop_front();
        client->second.servedAt = now;
        if (!client->second.waiting.empty()) takeTurn(client);
        --m_size;
        return entry;
    }

    /// The last entry of the client that has the most waiting, of those the one whose turn comes last: the
    /// entry to turn away when there is no room for another. A player whose one request waits keeps it while
    /// clients served since, or names that the line has not met, wait too.
    std::optional<Entry> takeBack() {
        const auto heaviest = std::ranges::max_element(m_turns, [](const Turn& a, const Turn& b) {
            return std::pair(a.second->second.waiting.size(), a.first) <
                   std::pair(b.second->second.waiting.size(), b.first);
        });
        if (heaviest == m_turns.end()) return std::nullopt;
        Client& client = heaviest->second->second;
        Entry entry = std::move(client.waiting.back());
        client.waiting.pop_back();
        if (client.waiting.empty()) m_turns.erase(heaviest);
        --m_size;
        return entry;
    }

    std::size_t size() const { return m_size; }

private:
    struct Client {
        std::deque<Entry> waiting;
        Clock::time_point servedAt;
    };
    using Clients = std::map<std::string, Client>;
    /// By when the client was last served, and then by when its turn came.
    using TurnKey = std::pair<Clock::time_point, std::uint64_t>;
    using Turn = std::pair<const TurnKey, typename Clients::iterator>;

    void takeTurn(typename Clients::iterator client) {
        m_turns.emplace(TurnKey(client->second.servedAt, ++m_turnsTaken), client);
    }

    /// Clients with nothing waiting that were served longer ago than the line remembers, so that a stream of
    /// new names does not grow the list for good. Each pass forgets about as many as remain, so that it costs
    /// little for each client.
    void forgetIdle(Clock::time_point now) {
        if (m_clients.size() < m_forgetAt) return;
        std::erase_if(m_clients, [&](const auto& client) {
            return client.second.waiting.empty() && client.second.servedAt <= now - kRemembered;
        });
        m_forgetAt = std::max(kFewestForgotten, 2 * m_clients.size());
    }

    static constexpr std::size_t kFewestForgotten = 256;

    Clients m_clients;
    /// The clients that have entries waiting, in the order of their turns.
    std::map<TurnKey, typename Clients::iterator> m_turns;
    std::uint64_t m_turnsTaken = 0;
    std::size_t m_size = 0;
    std::size_t m_forgetAt = kFewestForgotten;
};

}  // namespace server
