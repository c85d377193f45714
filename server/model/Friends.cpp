/*
 * Keeps the bonds between two roles in both of their records, as objects keyed by the other's id.
 * An invitation sent in one record is mirrored by one received in the other, and befriending
 * replaces both with an intimacy. The client gets cards, each built by a command that stands in
 * for the other role. Which roles may be shown is decided by the free functions at the end, on
 * which the lists, the friend limit and the lookups of requested roles all rest.
 */
#include "server/model/Friends.h"

#include <algorithm>

#include "server/Records.h"
#include "server/StoredNumbers.h"
#include "server/model/Captain.h"
#include "server/model/Crew.h"
#include "server/model/Fleet.h"
#include "server/model/Ledger.h"
#include "server/model/Training.h"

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
    // As many as the list shows, which leaves out those whose records cannot be read.
    const auto shown = std::ranges::count_if(m_command.state()[kIntimacies].getMemberNames(),
                                             [this](const std::string& rid) { return isShown(rid); });
    // Hidden friends are not counted, so the number can pass the limit once their records can be
    // read again; an equality test would miss that.
    return shown >= Ledger::lasting(m_command).number("friendMaxCount");
}

bool Friends::isShown(const std::string& rid) const {
    return !isLeftOut(m_command, rid);
}

int Friends::intimacy(const std::string& rid) const {
    // A stranger and a friend of intimacy 0 both give 0, so relation asks has first.
    return m_command.state()[kIntimacies].get(rid, 0).asInt();
}

int Friends::relation(const std::string& rid) const {
    return has(rid) ? relationAt(m_command.tables(), intimacy(rid)) : 0;
}

std::string Friends::closest() const {
    std::string found;
    for (const std::string& rid : m_command.state()[kIntimacies].getMemberNames()) {
        // The costly test comes last, so only a role that would take the lead has its record read.
        // With intimacies 3, 5 and 5 and the second role hidden, the first leads, the second is
        // turned down and the third wins.
        if ((found.empty() || intimacy(rid) > intimacy(found)) && isShown(rid)) found = rid;
    }
    return found;
}

void Friends::befriend(Role& other) {
    // This drops an earlier intimacy too, so befriending a friend again starts from 0. Adding 0
    // afterwards still writes the entry on both sides, and that entry is what has looks for.
    part(other);
    addIntimacy(other, 0);
}

void Friends::addIntimacy(Role& other, int amount) {
    // It stops at the largest count, which the record's gate takes.
    const int total = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{intimacy(other.id)} + amount, 0, kLargestCount));
    // Both sides get the total worked out from the player's own record, which brings counts that
    // differ back together. The write also creates a missing entry, so calling this for a stranger
    // makes a friendship.
    m_command.state()[kIntimacies][other.id] = total;
    other.state[kIntimacies][m_command.role().id] = total;
}

void Friends::invite(Role& other) {
    // The value is a mere marker; isInvitedBy looks only for the key.
    m_command.state()[kSent][other.id] = true;
    other.state[kReceived][m_command.role().id] = true;
}

bool Friends::isInvitedBy(const std::string& rid) const {
    return m_command.state()[kReceived].isMember(rid);
}

void Friends::part(Role& other) {
    for (const char* list : {kIntimacies, kSent, kReceived}) {
        // Indexing a list that is missing would add a null member to the record, so its presence
        // is tested first on each side.
        if (m_command.state().isMember(list)) m_command.state()[list].removeMember(other.id);
        if (other.state.isMember(list)) other.state[list].removeMember(m_command.role().id);
    }
}

void Friends::partFromAll() {
    for (const char* list : {kIntimacies, kSent, kReceived}) {
        // The names are a copy, so part can remove entries while the loop runs. A role that
        // findRole does not find is passed over, and the player's own entry for it stays.
        for (const std::string& rid : m_command.state()[list].getMemberNames()) {
            m_command.realm().readsRole(rid, [&] {
                if (Role* other = m_command.realm().findRole(rid)) part(*other);
            });
        }
    }
}

Json::Value Friends::card(Role& other) const {
    // Rank and raiders must come from the other's record, so they are read through this command,
    // while the intimacy is read from the player's.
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
        // Set before the loop, so that a list without entries still reaches the client as an empty
        // array.
        reply[key] = Json::arrayValue;
        for (const std::string& rid : m_command.state()[list].getMemberNames()) {
            if (isShown(rid)) reply[key].append(card(m_command.realm().role(rid)));
        }
    }
    reply["friendCount"] = reply["fBeanList"].size();
    reply["maxCount"] = Ledger::lasting(m_command)["friendMaxCount"];
}

int relationAt(const Tables& tables, int intimacy) {
    // Both bounds belong to the grade, and the first row that fits wins. An intimacy outside every
    // row gives 0, the same as no friendship.
    for (const Json::Value& grade : tables.table("friend_level")) {
        if (grade["min"].asInt() <= intimacy && intimacy <= grade["max"].asInt())
            return grade["relation"].asInt();
    }
    return 0;
}

void describeHost(Command& command, Role& host) {
    Command theirs = command.as(host);
    Ledger::lasting(theirs).send({"rank", "rank1MaxCount", "treasureSet", "trapMax", "trapMoney", "robList"});
    Training::ofCrew(theirs).send();
    Training::ofFleet(theirs).send();
    Captain(theirs).send();
    // The send calls above write into the reply of the host's command, so it can be merged only
    // after them.
    merge(command.reply(), theirs.reply());
    merge(command.reply(), Friends(command).card(host));
    merge(command.reply(), object({{"rName", host.name()},
                                   {"partnerList", toJsonArray(Crew(theirs).all())},
                                   {"shipList", toJsonArray(Fleet(theirs).all())},
                                   {"prayer", Ledger::today(theirs)["prayer"]}}));
}

bool isDamaged(Command& command, const std::string& rid) {
    // A missing role does not count as damaged; isLeftOut tests for that case separately.
    if (!command.realm().hasRole(rid)) return false;
    // What the look reads of the player's own record is read first, so that a fault there is the player's.
    readRecord("role " + command.role().id, [&] { Friends(command).intimacy(rid); });
    // The realm judges the whole record as it reads it (see RoleRecord.h).
    return !command.realm().readsRole(rid, [&] { command.realm().copyOfRole(rid); });
}

bool isLeftOut(Command& command, const std::string& rid) {
    return !command.realm().hasRole(rid) || isDamaged(command, rid);
}

Role* shownRole(Command& command, const std::string& rid) {
    if (isLeftOut(command, rid)) return nullptr;
    return &command.realm().role(rid);
}

Role& roleShownToOthers(Command& command, const std::string& rid) {
    Role* role = shownRole(command, rid);
    require(role != nullptr, "role " + rid + " is not there, or its record cannot be read");
    return *role;
}

bool hasRaiders(Command& command) {
    // For a seeded role of level 5, day 20000 gives the odd sum 20005 and is off, while day 20001
    // gives 20006 and brings raiders. Gaining a level shifts the rhythm by a day.
    const bool dayOff = command.role().isSeeded() && (dayNumber(command) + command.role().level()) % 2 != 0;
    return !dayOff && Ledger::today(command).number("haveKeltra") != 0;
}

}  // namespace server
