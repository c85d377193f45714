#include "server/Passwords.h"

#include <algorithm>
#include <stdexcept>

#include "server/Refusal.h"
#include "server/Secrets.h"

namespace server {
namespace {

/// After the first wrong password an account waits this long, twice as long after each further one, up to the
/// longest pause. At that pace a guesser tries a password a minute, while a player who mistyped has retyped
/// before the pause is over.
constexpr std::int64_t kFirstPauseMs = 1'000;
constexpr std::int64_t kLongestPauseMs = 60'000;
/// Wrong passwords this long ago are forgotten.
constexpr std::int64_t kForgetAfterMs = 15 * 60'000;

std::int64_t pauseAfter(int wrong) {
    std::int64_t pause = kFirstPauseMs;
    for (int k = 1; k < wrong && pause < kLongestPauseMs; ++k) pause *= 2;
    return std::min(pause, kLongestPauseMs);
}

/// One of the few hashes that may be made at once, or a refusal to wait for one.
template <class Slots>
class HashSlot {
public:
    explicit HashSlot(Slots& slots) : m_slots(slots) {
        if (!m_slots.try_acquire()) refuse(protocol::ACK_RETRY, "too many passwords are being checked");
    }
    ~HashSlot() { m_slots.release(); }
    HashSlot(const HashSlot&) = delete;
    HashSlot& operator=(const HashSlot&) = delete;

private:
    Slots& m_slots;
};

}  // namespace

bool CheckedPasswords::matches(const std::string& hash, const std::string& password) const {
    if (hash.empty()) return false;
    if (!m_verdict || m_verdict->hash != hash || m_verdict->password != password)
        refuse(protocol::ACK_RETRY, "the account changed while its password was checked");
    return m_verdict->matches;
}

const std::string& CheckedPasswords::hashOf(const std::string& password) const {
    const auto found = m_hashes.find(password);
    if (found == m_hashes.end()) throw std::logic_error("a new password was not hashed ahead");
    return found->second;
}

CheckedPasswords PasswordDesk::prepare(const PasswordUse& use, const std::optional<Account>& account) {
    CheckedPasswords checked;
    if (account && !account->passwordHash.empty()) {
        if (!begin(account->id, m_clock()))
            refuse(protocol::ACK_RETRY, "a wrong password was given for the account a moment ago");
        bool matched = false;
        try {
            const HashSlot slot(m_slots);
            matched = secrets::passwordMatches(account->passwordHash, use.given);
        } catch (...) {
            finish(account->id, std::nullopt, m_clock());
            throw;
        }
        finish(account->id, matched, m_clock());
        checked.m_verdict = {account->passwordHash, use.given, matched};
    }
    if (use.chosen) {
        const HashSlot slot(m_slots);
        checked.m_hashes[*use.chosen] = secrets::hashPassword(*use.chosen);
    }
    return checked;
}

bool PasswordDesk::begin(std::int64_t account, std::int64_t nowMs) {
    const std::scoped_lock lock(m_mutex);
    Pause& pause = m_pauses[account];
    if (pause.checking || nowMs < pause.untilMs) return false;
    pause.checking = true;
    return true;
}

void PasswordDesk::finish(std::int64_t account, std::optional<bool> matched, std::int64_t nowMs) {
    const std::scoped_lock lock(m_mutex);
    Pause& pause = m_pauses[account];
    pause.checking = false;
    if (matched.value_or(false) || nowMs - pause.lastWrongMs > kForgetAfterMs) pause.wrong = 0;
    if (matched == false) {
        ++pause.wrong;
        pause.lastWrongMs = nowMs;
        pause.untilMs = nowMs + pauseAfter(pause.wrong);
    }
    std::erase_if(m_pauses, [nowMs](const auto& entry) {
        const Pause& each = entry.second;
        return !each.checking && (each.wrong == 0 || nowMs - each.lastWrongMs > kForgetAfterMs);
    });
}

}  // namespace server
