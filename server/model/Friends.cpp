#include "server/model/Friends.h"

#include "server/model/Captain.h"
#include "server/model/Ledger.h"

namespace server {
namespace {

// Members of a role's document, each an object by role id.
constexpr char kIntimacies[] = "friends";
constexpr char kSent[] = "invitationsSent";
constexpr char kReceived[] = "invitationsReceived";

}  // namespace

bool Friends::has(const std::string& rid) const {
    return m_command.state()[kIntimacies].isMember(rid);
}

bool Friends::isFull() const {
    return static_cast<int>(m_command.state()[kIntimacies].size()) >=
           Ledger::lasting(m_command).number("friendMaxCount");
}

int Friends::intimacy(const std::string& rid) const {
    return m_command.state()[kIntimacies].get(rid, 0).asInt();
}

int Friends::relation(const std::string& rid) const {
    return has(rid) ? relationAt(m_command.tables(), intimacy(rid)) : 0;
}

std::string Friends::closest() const {
    std::string found;
    for (const std::string& rid : m_command.state()[kIntimacies].getMemberNames()) {
        if ((found.empty() || intimacy(rid) > intimacy(found)) && !isDamaged(m_command, rid)) found = rid;
    }
    return found;
}

void Friends::befriend(Role& other) {
    part(other);
    addIntimacy(other, 0);
}

void Friends::addIntimacy(Role& other, int amount) {
    const int total = intimacy(other.id) + amount;
    m_command.state()[kIntimacies][other.id] = total;
    other.state[kIntimacies][m_command.role().id] = total;
}

void Friends::invite(Role& other) {
    m_command.state()[kSent][other.id] = true;
    other.state[kReceived][m_command.role().id] = true;
}

bool Friends::isInvitedBy(const std::string& rid) const {
    return m_command.state()[kReceived].isMember(rid);
}

void Friends::part(Role& other) {
    for (const char* list : {kIntimacies, kSent, kReceived}) {
        if (m_command.state().isMember(list)) m_command.state()[list].removeMember(other.id);
        if (other.state.isMember(list)) other.state[list].removeMember(m_command.role().id);
    }
}

void Friends::partFromAll() {
    for (const char* list : {kIntimacies, kSent, kReceived}) {
        for (const std::string& rid : m_command.state()[list].getMemberNames()) {
            m_command.realm().readsRole(rid, [&] {
                if (Role* other = m_command.realm().findRole(rid)) part(*other);
            });
        }
    }
}

Json::Value Friends::card(Role& other) const {
    Command theirs = m_command.as(other);
    Json::Value card = Captain(theirs).card(m_command.role());
    merge(card, object({{"intimacy", intimacy(other.id)},
                        {"onLine", other.isSeeded() ? 1 : 0},
                        {"rank", Ledger::lasting(theirs)["rank"]},
                        {"fHaveKeltra", hasRaiders(theirs)}}));
    return card;
}

void Friends::send() {
    Json::Value& reply = m_command.reply();
    for (const auto& [list, key] : {std::pair<const char*, const char*>{kIntimacies, "fBeanList"},
                                    {kSent, "inviFBeanList"},
                                    {kReceived, "recReqFBeanList"}}) {
        reply[key] = Json::arrayValue;
        for (const std::string& rid : m_command.state()[list].getMemberNames()) {
            Json::Value shown;
            if (m_command.realm().readsRole(rid, [&] { shown = card(m_command.realm().role(rid)); }))
                reply[key].append(std::move(shown));
        }
    }
    reply["friendCount"] = reply["fBeanList"].size();
    reply["maxCount"] = Ledger::lasting(m_command)["friendMaxCount"];
}

int relationAt(const Tables& tables, int intimacy) {
    for (const Json::Value& grade : tables.table("friend_level")) {
        if (grade["min"].asInt() <= intimacy && intimacy <= grade["max"].asInt())
            return grade["relation"].asInt();
    }
    return 0;
}

bool isDamaged(Command& command, const std::string& rid) {
    bool missing = false;
    const bool read = command.realm().readsRole(rid, [&] {
        Role copy;
        try {
            copy = command.realm().copyOfRole(rid);
        } catch (const Refusal&) {
            missing = true;
            return;
        }
        Friends(command).card(copy);
    });
    return !read && !missing;
}

bool hasRaiders(Command& command) {
    const bool dayOff = command.role().isSeeded() && (dayNumber(command) + command.role().level()) % 2 != 0;
    return !dayOff && Ledger::today(command).number("haveKeltra") != 0;
}

}  // namespace server
