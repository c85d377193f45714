// Checking and hashing passwords, which is slow on purpose. It is done before a login request takes the
// server's lock, so that no other request waits for it, and an account whose password was just given wrongly
// is not tried again for a while, a longer while after each wrong one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <semaphore>
#include <string>

#include "server/Accounts.h"

namespace server {

/// What a login request does with passwords.
struct PasswordUse {
    std::string name;                     ///< The account whose password is checked; empty for none.
    std::string given;                    ///< The password to check.
    std::optional<std::string> chosen{};  ///< A new password, to be hashed.
};

/// The slow work done for one request, which its command reads once it holds the lock.
class CheckedPasswords {
public:
    /// Whether `password` is the one whose hash is `hash`: false for an account without a password. Refuses
    /// with `ACK_RETRY` when that was not checked ahead because the account changed in between.
    bool matches(const std::string& hash, const std::string& password) const;

    /// The hash made ahead of a new password.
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
    explicit PasswordDesk(std::function<std::int64_t()> clock) : m_clock(std::move(clock)) {}

    /// Does the slow work of `use`; `account` is the one of its name, if there is one. Refuses with
    /// `ACK_RETRY` at once while that account pauses after a wrong password, or while as many hashes are
    /// being made as the server makes at once: no request waits, and so none holds a worker for long.
    CheckedPasswords prepare(const PasswordUse& use, const std::optional<Account>& account);

private:
    /// Of an account whose password was given wrongly of late.
    struct Pause {
        int wrong = 0;
        std::int64_t lastWrongMs = 0;
        std::int64_t untilMs = 0;
        bool checking = false;
    };

    /// Whether the account's password may be checked now; if so, no other check of it starts until `finish`
    /// tells whether it matched, or nothing when it could not be checked.
    bool begin(std::int64_t account, std::int64_t nowMs);
    void finish(std::int64_t account, std::optional<bool> matched, std::int64_t nowMs);

    static constexpr std::ptrdiff_t kHashesAtOnce = 2;

    std::function<std::int64_t()> m_clock;
    std::mutex m_mutex;
    std::map<std::int64_t, Pause> m_pauses;
    std::counting_semaphore<kHashesAtOnce> m_slots{kHashesAtOnce};
};

}  // namespace server
