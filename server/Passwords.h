// Checking and hashing passwords, which is slow on purpose. It is done before a login request takes the
// server's lock, so that no other request waits for it. An account whose password was just given wrongly is
// not tried again for a while, a longer while after each wrong one: its next checks wait for that, and then
// a few of them go together, so that a guesser gets a few checks a minute while the owner, who cannot be
// told from the guesser, still logs in after one pause.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "server/Accounts.h"

namespace server {

/// What a login request does with passwords.
struct PasswordUse {
    std::string name;                     ///< The account whose password is checked; empty for none.
    std::string given;                    ///< The password to check.
    std::optional<std::string> chosen{};  ///< A new password, to be hashed: once `given` matched, if any.
};

/// The slow work done for one request, which its command reads once it holds the lock.
class CheckedPasswords {
public:
    /// Whether `password` is the one whose hash is `hash`: false for an account without a password. Refuses
    /// with `ACK_RETRY` when that was not checked ahead because the account changed in between.
    bool matches(const std::string& hash, const std::string& password) const;

    /// The hash made ahead of a new password. Refuses with `ACK_RETRY` when none was made, because what the
    /// request depends on changed in between.
    const std::string& hashOf(const std::string& password) const;

private:
    friend class PasswordDesk;

    struct Verdict {
        std::string hash;
        std::string password;
        bool matches = false;
    };
    std::optional<Verdict> m_verdict;
    std::map<std::string, std::string> m_hashes;
};

class PasswordDesk {
public:
    /// `sleep` waits so many milliseconds of `clock`. `beforeHash`, when given, is called before each hash is
    /// made or checked, on the thread that does it.
    PasswordDesk(std::function<std::int64_t()> clock, std::function<void(std::int64_t)> sleep,
                 std::function<void()> beforeHash = {})
        : m_clock(std::move(clock)), m_sleep(std::move(sleep)), m_beforeHash(std::move(beforeHash)) {}

    /// Does the slow work of `use`; `account` is the one of its name, if there is one. A check of an account
    /// that pauses after a wrong password waits for the pause, and a hash for one of the few that are made at
    /// once. Together the waits are short enough for the game to wait too; beyond that, or at once when too
    /// many requests wait already, the request is refused with `ACK_RETRY`.
    CheckedPasswords prepare(const PasswordUse& use, const std::optional<Account>& account);

private:
    using Ticket = std::uint64_t;

    /// Of an account whose password was given wrongly of late, or is being checked.
    struct Pause {
        int wrong = 0;
        std::int64_t lastWrongMs = 0;
        std::int64_t untilMs = 0;
        int checking = 0;
        /// The checks that wait for their turn, in the order in which they came.
        std::deque<Ticket> line;
        /// Every check up to this one has had its turn.
        Ticket admittedThrough = 0;
    };

    /// What a hash is made for. A registration may take only some of the slots, so that the owners of
    /// accounts always find one that no registration holds.
    enum class Purpose { Account, Registration };

    class Visit;
    class Slot;

    /// Returns once the account's password may be checked; no more checks of it than go in one turn run
    /// together. `finish` tells whether it matched, or nothing when it could not be checked.
    void awaitTurn(std::unique_lock<std::mutex>& lock, std::int64_t account, std::int64_t& waitedMs);
    void finish(std::int64_t account, std::optional<bool> matched);

    /// Returns once a hash for `purpose` may be made.
    void awaitSlot(std::unique_lock<std::mutex>& lock, Purpose purpose, std::int64_t& waitedMs);
    void releaseSlot(Purpose purpose);

    /// Lets go of `lock` until `ready` holds, which it then returns, or until the request has waited its
    /// longest, of which `waitedMs` keeps count. `pauseLeftMs` tells how much of a pause is left before
    /// `ready` can hold.
    template <class Ready, class PauseLeft>
    bool waitFor(std::unique_lock<std::mutex>& lock, std::int64_t& waitedMs, Ready ready,
                 PauseLeft pauseLeftMs);

    std::function<std::int64_t()> m_clock;
    std::function<void(std::int64_t)> m_sleep;
    std::function<void()> m_beforeHash;
    std::mutex m_mutex;
    /// Told when a slot or a place in a turn is given back.
    std::condition_variable m_given;
    std::map<std::int64_t, Pause> m_pauses;
    Ticket m_lastTicket = 0;
    /// Requests that wait or hash.
    int m_atDesk = 0;
    /// Checks that wait for their account's turn.
    int m_waitingForTurn = 0;
    int m_hashing = 0;
    int m_registering = 0;
    std::map<Purpose, std::deque<Ticket>> m_slotLines;
};

}  // namespace server
