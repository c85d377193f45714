#include "server/Passwords.h"

#include <algorithm>
#include <chrono>

#include "server/Refusal.h"
#include "server/Secrets.h"

namespace server {
namespace {

/// After the first wrong password an account waits this long, twice as long after each further one, up to the
/// longest pause. At that pace one guesser has a few tries a minute, while a player who mistyped has retyped
/// before the pause is over, and the owner whose account is being guessed gets in after one pause.
constexpr std::int64_t kFirstPauseMs = 1'000;
constexpr std::int64_t kLongestPauseMs = 10'000;
/// Wrong passwords this long ago are forgotten.
constexpr std::int64_t kForgetAfterMs = 15 * 60'000;
/// The checks of one account that go in one turn: the owner's among them even while a guesser sends one check
/// after another, and yet a guesser with many clients gets no more.
constexpr int kChecksATurn = 2;

/// Hashes made at once. Each takes a core and 64 MiB for a tenth of a second.
constexpr int kHashesAtOnce = 2;
/// Of those, the ones that registrations may take.
constexpr int kRegistrationHashes = 1;

/// The game gives up on a request after 15 seconds, so a wait ends before: longer than the longest pause, and
/// short enough for the hash and the reply to follow in time.
constexpr std::int64_t kLongestWaitMs = 12'000;
/// A request at the desk, waiting or hashing, holds one of the eight threads that answer the requests of its
/// port, so at most this many are, and the other threads are left for the game's other requests. Of them only
/// one registration waits, and only as many checks of one account as go in a turn. Any beyond are refused at
/// once.
constexpr int kMostAtDesk = 4;
/// Of those, the checks that may wait for their account's turn. Nothing in a request tells a guesser from the
/// owner, so waits can only be few, and a guesser with as many connections takes them all; but the other
/// places stay for the accounts that nobody guesses, whose checks do not wait.
constexpr int kMostWaitingForTurn = 2;
constexpr std::size_t kMostWaitingRegistrations = 1;
/// How often a waiting request looks whether its turn has come.
constexpr std::int64_t kLookAgainMs = 20;

std::int64_t pauseAfter(int wrong) {
    std::int64_t pause = kFirstPauseMs;
    for (int k = 1; k < wrong && pause < kLongestPauseMs; ++k) pause *= 2;
    return std::min(pause, kLongestPauseMs);
}

}  // namespace

/// One of the hashes that are made at once, which is given back at its end.
class PasswordDesk::Slot {
public:
    Slot(PasswordDesk& desk, Purpose purpose, std::int64_t& waitedMs) : m_desk(desk), m_purpose(purpose) {
        std::unique_lock lock(m_desk.m_mutex);
        m_desk.awaitSlot(lock, m_purpose, waitedMs);
    }
    ~Slot() { m_desk.releaseSlot(m_purpose); }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

private:
    PasswordDesk& m_desk;
    Purpose m_purpose;
};

bool CheckedPasswords::matches(const std::string& hash, const std::string& password) const {
    if (hash.empty()) return false;
    if (!m_verdict || m_verdict->hash != hash || m_verdict->password != password)
        refuse(protocol::ACK_RETRY, "the account changed while its password was checked");
    return m_verdict->matches;
}

const std::string& CheckedPasswords::hashOf(const std::string& password) const {
    const auto found = m_hashes.find(password);
    if (found == m_hashes.end()) refuse(protocol::ACK_RETRY, "the new password was not hashed ahead");
    return found->second;
}

/// A request's stay at the desk.
class PasswordDesk::Visit {
public:
    explicit Visit(PasswordDesk& desk) : m_desk(desk) {
        const std::scoped_lock lock(m_desk.m_mutex);
        if (m_desk.m_atDesk >= kMostAtDesk)
            refuse(protocol::ACK_RETRY, "too many passwords wait to be checked");
        ++m_desk.m_atDesk;
    }
    ~Visit() {
        const std::scoped_lock lock(m_desk.m_mutex);
        --m_desk.m_atDesk;
    }
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

private:
    PasswordDesk& m_desk;
};

CheckedPasswords PasswordDesk::prepare(const PasswordUse& use, const std::optional<Account>& account) {
    CheckedPasswords checked;
    const bool checks = account && !account->passwordHash.empty();
    if (!checks && !use.chosen) return checked;
    const Visit visit(*this);
    // All that the request waits for, which the game waits for too.
    std::int64_t waitedMs = 0;
    if (checks) {
        {
            std::unique_lock lock(m_mutex);
            awaitTurn(lock, account->id, waitedMs);
        }
        bool matched = false;
        try {
            const Slot slot(*this, Purpose::Account, waitedMs);
            if (m_beforeHash) m_beforeHash();
            matched = secrets::passwordMatches(account->passwordHash, use.given);
        } catch (...) {
            finish(account->id, std::nullopt);
            throw;
        }
        finish(account->id, matched);
        checked.m_verdict = {account->passwordHash, use.given, matched};
        // A new password is of no use to a request whose old one was wrong.
        if (!matched) return checked;
    }
    if (use.chosen) {
        const Slot slot(*this, checks ? Purpose::Account : Purpose::Registration, waitedMs);
        if (m_beforeHash) m_beforeHash();
        checked.m_hashes[*use.chosen] = secrets::hashPassword(*use.chosen);
    }
    return checked;
}

template <class Ready, class PauseLeft>
bool PasswordDesk::waitFor(std::unique_lock<std::mutex>& lock, std::int64_t& waitedMs, Ready ready,
                           PauseLeft pauseLeftMs) {
    while (!ready()) {
        if (waitedMs >= kLongestWaitMs) return false;
        const std::int64_t step = std::min(kLookAgainMs, kLongestWaitMs - waitedMs);
        if (const std::int64_t leftMs = pauseLeftMs(); leftMs > 0) {
            // A pause ends by the server's clock, which a test steps as it sleeps.
            const std::int64_t sleptMs = std::min(step, leftMs);
            lock.unlock();
            m_sleep(sleptMs);
            lock.lock();
            waitedMs += sleptMs;
        } else {
            // A slot or a place in a turn is given back when another request's work is done.
            const auto start = std::chrono::steady_clock::now();
            m_given.wait_for(lock, std::chrono::milliseconds(step));
            const auto waited = std::chrono::steady_clock::now() - start;
            waitedMs += std::max<std::int64_t>(
                1, std::chrono::duration_cast<std::chrono::milliseconds>(waited).count());
        }
    }
    return true;
}

void PasswordDesk::awaitTurn(std::unique_lock<std::mutex>& lock, std::int64_t account,
                             std::int64_t& waitedMs) {
    // A reference into the map stays valid: an entry goes only once nothing waits for it or checks it.
    Pause& pause = m_pauses[account];
    const auto mayStart = [&] { return m_clock() >= pause.untilMs && pause.checking < kChecksATurn; };
    if (pause.line.empty() && mayStart()) {
        ++pause.checking;
        return;
    }
    if (pause.line.size() >= static_cast<std::size_t>(kChecksATurn))
        refuse(protocol::ACK_RETRY, "too many passwords of the account wait to be checked");

    if (m_waitingForTurn >= kMostWaitingForTurn)
        refuse(protocol::ACK_RETRY, "too many passwords of guessed accounts wait to be checked");

    const Ticket ticket = ++m_lastTicket;
    pause.line.push_back(ticket);
    const auto admit = [&] {
        // When the pause ends, all that wait for it have their turn together, as many as go in one.
        while (!pause.line.empty() && mayStart()) {
            pause.admittedThrough = pause.line.front();
            pause.line.pop_front();
            ++pause.checking;
        }
        return pause.admittedThrough >= ticket;
    };
    ++m_waitingForTurn;
    const bool admitted = waitFor(lock, waitedMs, admit, [&] { return pause.untilMs - m_clock(); });
    --m_waitingForTurn;
    if (!admitted) {
        std::erase(pause.line, ticket);
        refuse(protocol::ACK_RETRY, "a wrong password was given for the account a moment ago");
    }
}

void PasswordDesk::finish(std::int64_t account, std::optional<bool> matched) {
    const std::scoped_lock lock(m_mutex);
    const std::int64_t nowMs = m_clock();
    Pause& pause = m_pauses[account];
    --pause.checking;
    // Not even the right password forgets the wrong ones, as it may be the owner's among a guesser's: the
    // guesser would have short pauses again after each of the owner's logins.
    if (nowMs - pause.lastWrongMs > kForgetAfterMs) pause.wrong = 0;
    if (matched == false) {
        ++pause.wrong;
        pause.lastWrongMs = nowMs;
        pause.untilMs = nowMs + pauseAfter(pause.wrong);
    }
    m_given.notify_all();
    std::erase_if(m_pauses, [nowMs](const auto& entry) {
        const Pause& each = entry.second;
        return each.checking == 0 && each.line.empty() &&
               (each.wrong == 0 || nowMs - each.lastWrongMs > kForgetAfterMs);
    });
}

void PasswordDesk::awaitSlot(std::unique_lock<std::mutex>& lock, Purpose purpose, std::int64_t& waitedMs) {
    std::deque<Ticket>& line = m_slotLines[purpose];
    // An account's owner goes before any registration that waits.
    const auto mayTake = [&] {
        if (m_hashing >= kHashesAtOnce) return false;
        return purpose == Purpose::Account ||
               (m_registering < kRegistrationHashes && m_slotLines[Purpose::Account].empty());
    };
    const auto take = [&] {
        ++m_hashing;
        if (purpose == Purpose::Registration) ++m_registering;
    };
    if (line.empty() && mayTake()) return take();
    const bool full = purpose == Purpose::Registration && line.size() >= kMostWaitingRegistrations;
    if (full) refuse(protocol::ACK_RETRY, "too many registrations wait for their passwords to be hashed");

    const Ticket ticket = ++m_lastTicket;
    line.push_back(ticket);
    if (!waitFor(
            lock, waitedMs, [&] { return line.front() == ticket && mayTake(); }, [] { return 0; })) {
        std::erase(line, ticket);
        refuse(protocol::ACK_RETRY, "too many passwords are being hashed");
    }
    line.pop_front();
    take();
}

void PasswordDesk::releaseSlot(Purpose purpose) {
    const std::scoped_lock lock(m_mutex);
    --m_hashing;
    if (purpose == Purpose::Registration) --m_registering;
    m_given.notify_all();
}

}  // namespace server
