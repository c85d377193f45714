// Friends: finding captains, asking and answering, private talk and the world channel, gifts, and the
// reports of who came for the role's treasure.
#include <algorithm>

#include "server/Names.h"
#include "server/Rules.h"
#include "server/model/Captain.h"
#include "server/model/Deeds.h"
#include "server/model/Friends.h"
#include "server/model/Ledger.h"
#include "server/model/Reward.h"
#include "server/model/Treasures.h"
#include "server/model/WorldChannel.h"

namespace server {
namespace {

enum FriendAction { kInvite, kAccept, kRefuse, kWithdraw, kDelete };

/// The "findFail" of a search or a friend request, which the friends screen explains.
enum FindFail {
    kNoSuchCaptain = 1,
    kFriendsAlready = 2,
    kOwnListFull = 3,
    kTheirListFull = 4,
    kAskedAlready = 5,
    kNoSuchRequest = 6,
    kOwnRole = 7,
    kTooYoung = 8,
    kNotAFriend = 9,
};

constexpr int kMostFound = 10;
/// The open invitations that a role may have sent, and received: some 26 bytes each, within 2 KiB of a record
/// for each list. One past them is refused as to a full list, which the screen explains.
constexpr Json::ArrayIndex kMostInvitations = 50;
constexpr int kWorldLineSeconds = 60;
constexpr Json::ArrayIndex kMostLinesWaiting = 50;  ///< of one sender for one receiver
/// Of all senders for one receiver. A line and its sender's id take at most some 250 bytes (a name and a
/// line of at most 32 and 60 columns, each of at most two bytes), so they stay within 25 KiB of a record.
constexpr Json::ArrayIndex kMostLinesKept = 100;
/// The unopened gifts that a role keeps. A friend sends one a day, and a gift is opened within three days or
/// never: thirty friends send fewer than a hundred in that time. A gift takes at most some 200 bytes, so they
/// stay within 20 KiB of a record.
constexpr Json::ArrayIndex kMostGifts = 100;
constexpr std::int64_t kGiftLifeSeconds = 3 * 24 * 60 * 60;
constexpr int kGiftIntimacy = 2;
constexpr int kGiftsOnReadyRole = 4;
constexpr char kGiftItem[] = "BJ_power";

// Members of the role's document.
constexpr char kPrivateLines[] = "privateLines";  ///< lines for the role, by their sender's role id
constexpr char kLastWorldLine[] = "lastWorldLine";
constexpr char kReports[] = "fightReports";

enum GiftState { kUnopened = 0, kExpired = 1, kOpened = 2 };

// Names and lines

/// What the chat screens let through: digits, capitals, "_" to "z" and characters of more than one byte.
bool isWord(const std::string& text) {
    if (text.empty()) return false;
    return std::ranges::all_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
               (byte >= '_' && byte <= 'z');
    });
}

/// The line that a chat request asks to be written, as others are shown it: one word, without what would
/// hide, reverse or pile up over the lines around it.
std::string sentenceOf(Command& command) {
    const std::string& sentence = command.params().text("sentence");
    require(isWord(sentence), "a line is one word");
    std::string shown = names::shown(sentence);
    require(!shown.empty(), "the line shows nothing");
    require(names::columns(shown) <= names::kLongestLine, "the line is too long");
    return shown;
}

std::string lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string pickLine(Command& command, const char* list) {
    const Json::Value& lines = command.tables().table("captain_talk")[list];
    return lines[static_cast<Json::ArrayIndex>(command.random().index(lines.size()))].asString();
}

// Friend lists

/// Whether the two have anything between them already.
bool isKnown(Command& command, const std::string& rid) {
    const Json::Value& state = command.state();
    return rid == command.role().id || Friends(command).has(rid) || state["invitationsSent"].isMember(rid) ||
           state["invitationsReceived"].isMember(rid);
}

/// The captains nearest in level to the role of those that `wanted` lets through.
void sendFound(Command& command, const Realm::RoleFilter& wanted) {
    const std::vector<Role*> found =
        command.realm().nearestInLevel(command.role().level(), kMostFound, wanted);
    Json::Value& list = command.reply()["ffBeanList"] = Json::arrayValue;
    for (Role* role : found) {
        if (!isDamaged(command, role->id)) list.append(Friends(command).card(*role));
    }
}

/// Captains near the role's level that it has nothing to do with yet.
void openAddFriendUI(Command& command) {
    sendFound(command, [&](const std::string& rid, const std::string&) { return !isKnown(command, rid); });
}

/// Any captain whose name holds the text, in any case; the role itself is never found. A name is matched
/// before its role is loaded, but a search that matches few names still reads them all.
void findFriends(Command& command) {
    const std::string name = lower(command.params().text("findName"));
    if (name.empty()) decline("findFail", kNoSuchCaptain);
    sendFound(command, [&](const std::string& rid, const std::string& other) {
        return rid != command.role().id && lower(other).find(name) != std::string::npos;
    });
    if (command.reply()["ffBeanList"].empty()) decline("findFail", kNoSuchCaptain);
}

void getRequestList(Command& command) {
    Friends(command).send();
}

int friendLevel(Command& command) {
    return command.tables().table("new_func_level")["friend"]["level"].asInt();
}

void checkInvitation(Command& command, Role& other, FriendAction action) {
    Friends friends(command);
    Command theirs = command.as(other);
    if (friends.has(other.id)) decline("findFail", kFriendsAlready);
    if (action == kInvite && command.state()["invitationsSent"].isMember(other.id))
        decline("findFail", kAskedAlready);
    if (action == kAccept && !friends.isInvitedBy(other.id)) decline("findFail", kNoSuchRequest);
    if (action == kInvite && other.level() < friendLevel(command)) decline("findFail", kTooYoung);
    if (friends.isFull()) decline("findFail", kOwnListFull);
    if (Friends(theirs).isFull()) decline("findFail", kTheirListFull);
    // An invitation that waits, to a player who has not asked.
    if (action == kInvite && !other.isSeeded() && !friends.isInvitedBy(other.id)) {
        if (std::as_const(command.state())["invitationsSent"].size() >= kMostInvitations)
            decline("findFail", kOwnListFull);
        if (std::as_const(other.state)["invitationsReceived"].size() >= kMostInvitations)
            decline("findFail", kTheirListFull);
    }
}

/// Seeded characters accept an invitation at once. An invitation to a captain who has asked already is an
/// answer to that.
void friendsReq(Command& command) {
    // A captain whose record cannot be read has left the lists, as one who has gone.
    const std::string& rid = command.params().text("friendRid");
    Role* found = rid == command.role().id ? &command.role() : shownRole(command, rid);
    if (!found) decline("findFail", kNoSuchCaptain);
    Role& other = *found;
    if (&other == &command.role()) decline("findFail", kOwnRole);
    Friends friends(command);
    const int action = command.params().integer("type", kInvite, kDelete);
    switch (action) {
        case kInvite:
        case kAccept:
            checkInvitation(command, other, static_cast<FriendAction>(action));
            if (action == kInvite) reportDeed(command, Deed::AskFriend);
            if (action == kAccept || other.isSeeded() || friends.isInvitedBy(other.id)) {
                friends.befriend(other);
            } else {
                friends.invite(other);
            }
            break;
        case kRefuse:
            if (!friends.isInvitedBy(other.id)) decline("findFail", kNoSuchRequest);
            friends.part(other);
            break;
        case kWithdraw:
            if (!command.state()["invitationsSent"].isMember(other.id)) decline("findFail", kNoSuchRequest);
            friends.part(other);
            break;
        default:
            if (!friends.has(other.id)) decline("findFail", kNotAFriend);
            friends.part(other);
    }
    friends.send();
}

// Talk

Json::Value lineOf(Command& command, const Role& sender, const std::string& sentence) {
    return object({{"name", sender.name()}, {"sentence", sentence}, {"data", command.nowSeconds()}});
}

/// The oldest of the lines that wait for a role, by the time of each sender's first: empty when none wait.
std::string oldestSender(const Json::Value& waiting) {
    std::string found;
    for (const std::string& rid : waiting.getMemberNames()) {
        const Json::Value& lines = waiting[rid];
        if (!lines.empty() &&
            (found.empty() || lines[0]["data"].asInt64() < waiting[found][0]["data"].asInt64()))
            found = rid;
    }
    return found;
}

/// Files a line for `receiver` from the sender of the command, or from `sender`. Only the latest lines
/// wait, of each sender and of all: a seeded captain never reads them, and more than a record can carry
/// would make it damage.
void leaveLine(Role& receiver, const Role& sender, Json::Value line) {
    Json::Value& all = receiver.state[kPrivateLines];
    Json::Value& waiting = all[sender.id];
    waiting.append(std::move(line));
    keepLast(waiting, kMostLinesWaiting);
    Json::ArrayIndex count = 0;
    for (const Json::Value& lines : all) count += lines.size();
    for (; count > kMostLinesKept; --count) {
        const std::string oldest = oldestSender(all);
        keepLast(all[oldest], all[oldest].size() - 1);
        if (all[oldest].empty()) all.removeMember(oldest);
    }
}

/// A seeded character answers every line at once.
void chat(Command& command) {
    // A friend who has gone, or whose record cannot be read and who has left the lists, is no friend.
    const std::string& rid = command.params().text("friendRid");
    Role* found = Friends(command).has(rid) ? shownRole(command, rid) : nullptr;
    require(found != nullptr, "only friends talk in private");
    Role& other = *found;
    const std::string sentence = sentenceOf(command);
    leaveLine(other, command.role(), lineOf(command, command.role(), sentence));
    if (other.isSeeded())
        leaveLine(command.role(), other, lineOf(command, other, pickLine(command, "private")));
}

/// The lines that wait for the role, and whether their last sender is on line. Its own are never among them.
void deliverLines(Command& command) {
    Json::Value& waiting = command.state()[kPrivateLines];
    if (waiting.empty()) return command.state().removeMember(kPrivateLines);
    for (const std::string& rid : waiting.getMemberNames()) {
        bool onLine = false;
        const bool known = command.realm().readsRole(rid, [&] {
            const Role* sender = command.realm().findRole(rid);
            onLine = sender && sender->isSeeded();
        });
        if (!known) continue;
        command.reply()["chatMap"][rid] = waiting[rid];
        command.reply()["fID"] = rid;
        command.reply()["onLine"] = onLine ? 1 : 0;
    }
    command.state().removeMember(kPrivateLines);
}

void deliverAfterTalk(Command& command) {
    const std::string& id = command.params().text("id");
    if (id == "chat" || id == "world" || id == "communicate") deliverLines(command);
}

/// A captain, never the same twice within a minute. A seeded character takes up the talk.
void world(Command& command) {
    const std::string sentence = sentenceOf(command);
    const std::int64_t last = command.state()[kLastWorldLine].asInt64();
    // A line dated ahead of the clock, as after the clock was set back, holds back no other.
    if (const std::int64_t since = secondsSince(command, last);
        last != 0 && last <= command.nowSeconds() && since < kWorldLineSeconds)
        decline("restSec", static_cast<int>(kWorldLineSeconds - since));
    command.state()[kLastWorldLine] = command.nowSeconds();

    postWorldLine(command, object({{"name", command.role().name()}, {"sentence", sentence}}));
    // Only the seeded captain who speaks is read, not all of them at every line.
    const std::vector<std::string> seeded = command.realm().seededIds();
    if (!seeded.empty()) {
        const std::string& speaker = seeded[command.random().index(seeded.size())];
        std::string name;
        if (command.realm().readsRole(speaker, [&] { name = command.realm().role(speaker).name(); }))
            postWorldLine(command, object({{"name", name}, {"sentence", pickLine(command, "world")}}));
    }
    sendWorldLines(command, command.state()["worldLinesRead"].asInt64());
}

// Gifts. A role keeps those it received in "giftList", dated by "sentAt"; the client is told their age.

Json::Value giftOf(Command& command, const Role& sender, std::int64_t sentAt, int state) {
    return object({{"giftID", newId(command)},
                   {"rid", sender.id},
                   {"name", sender.name()},
                   {"sentAt", sentAt},
                   {"overTime", state}});
}

/// As the client sees it.
Json::Value shownGift(const Command& command, const Json::Value& gift) {
    const std::int64_t age = secondsSince(command, gift["sentAt"].asInt64());
    const int state = gift["overTime"].asInt();
    return object({{"giftID", gift["giftID"]},
                   {"name", gift["name"]},
                   {"receiveTime", static_cast<Json::UInt>(age)},
                   {"overTime", state == kUnopened && age > kGiftLifeSeconds ? kExpired : state}});
}

void sendGifts(Command& command) {
    Json::Value& list = command.reply()["giftList"] = Json::arrayValue;
    for (const Json::Value& gift : Ledger::lasting(command)["giftList"])
        list.append(shownGift(command, gift));
}

/// Adds a gift to those that the role of `command` has received. The opened and expired ones go, and past
/// `kMostGifts` the oldest: the gifts of others would otherwise grow a record past what it can carry.
void fileGift(Command& command, const Json::Value& gift) {
    Json::Value& gifts = Ledger::lasting(command)["giftList"];
    Json::Value kept(Json::arrayValue);
    for (const Json::Value& each : gifts) {
        if (shownGift(command, each)["overTime"] == kUnopened) kept.append(each);
    }
    kept.append(gift);
    keepLast(kept, kMostGifts);
    gifts = std::move(kept);
}

/// Once a day for each friend.
void sendFriendGift(Command& command) {
    // A friend who has gone, or whose record cannot be read and who has left the lists, is no friend.
    const std::string& rid = command.params().text("friendRid");
    Friends friends(command);
    Role* found = friends.has(rid) ? shownRole(command, rid) : nullptr;
    if (!found) decline("sendFail", 1);
    Role& other = *found;
    Json::Value& given = Ledger::today(command)["giftedFriends"];
    if (contains(given, other.id)) decline("sendFail", 1);
    given.append(other.id);

    Command theirs = command.as(other);
    const Json::Value gift = giftOf(command, command.role(), command.nowSeconds(), kUnopened);
    fileGift(theirs, gift);
    Command::leaveFor(other, SVREVT_DATA,
                      object({{"giftList", Json::Value(Json::arrayValue).append(shownGift(command, gift))}}));
    friends.addIntimacy(other, kGiftIntimacy);
    merge(command.reply(),
          object({{"addIntimacy", kGiftIntimacy}, {"intimacy", friends.intimacy(other.id)}}));
}

void openFriendGift(Command& command) {
    Json::Value& gifts = Ledger::lasting(command)["giftList"];
    const auto gift = std::ranges::find(gifts, command.params().text("giftID"),
                                        [](const Json::Value& each) { return each["giftID"].asString(); });
    require(gift != gifts.end(), "there is no such gift");
    const Json::Value shown = shownGift(command, *gift);
    require(shown["overTime"] != kOpened, "the gift is open already");
    if (shown["overTime"] == kExpired) decline("overTime", 1);
    (*gift)["overTime"] = kOpened;
    command.reply()["reward"] = grant(command, {.items = {{kGiftItem}}}).byKind[0];
}

// Reports

/// Those of kinds 1 to 3 name a piece of treasure; those of kinds 4 and 7 a number in "param1".
struct ReportSeed {
    int kind;
    int ageSeconds;
    const char* param1;
};

/// The seven kinds, each of a different captain, none of them a friend: a friend fights on the role's side.
constexpr ReportSeed kReadyReports[] = {{1, 40 * 60, ""},     {2, 3 * 60 * 60, ""},  {3, 26 * 60 * 60, ""},
                                        {4, 5 * 60, "3"},     {5, 50 * 60 * 60, ""}, {6, 20, ""},
                                        {7, 7 * 60 * 60, "2"}};

/// A piece that the captain holds, so that the role can rob it back; empty when there is none.
std::string heldPiece(Command& command, Role& holder) {
    Command theirs = command.as(holder);
    const Json::Value& sets = command.tables().table("treasure");
    for (const std::string& setId : sets.getMemberNames()) {
        for (const std::string& piece : sets[setId]["extra"].getMemberNames()) {
            if (Treasures(theirs).count(setId, piece) > 0) return piece;
        }
    }
    return "";
}

void addReport(Command& command, const Role& other, int kind, std::int64_t at, const std::string& param1) {
    command.state()[kReports].append(object(
        {{"fpType", kind}, {"fRID", other.id}, {"fName", other.name()}, {"at", at}, {"param1", param1}}));
}

void getFightReport(Command& command) {
    Json::Value& list = command.reply()["repList"] = Json::arrayValue;
    for (const Json::Value& report : command.state()[kReports]) {
        if (isLeftOut(command, report["fRID"].asString())) continue;
        const std::int64_t age = secondsSince(command, report["at"].asInt64());
        list.append(object({{"fpType", report["fpType"]},
                            {"fRID", report["fRID"]},
                            {"fName", report["fName"]},
                            {"timeDis", static_cast<Json::UInt>(age)},
                            {"param1", report["param1"]}}));
    }
}

// The ready role

/// Captains have asked to be friends, friends have sent gifts, and others have come for the treasure.
void readyCompany(Command& command) {
    std::vector<Role*> seeded = command.realm().seededRoles();
    std::erase_if(seeded, [&](const Role* role) { return isDamaged(command, role->id); });
    if (seeded.empty()) return;
    std::vector<Role*> strangers = seeded;
    std::erase_if(strangers, [&](const Role* role) { return isKnown(command, role->id); });
    Friends friends(command);
    for (int i = 0; i < std::min<int>(2, std::ssize(strangers)); ++i) {
        command.realm().readsRole(strangers[i]->id, [&] {
            Command theirs = command.as(*strangers[i]);
            Friends(theirs).invite(command.role());
        });
    }
    if (std::ssize(strangers) > 2)
        command.realm().readsRole(strangers[2]->id, [&] { friends.invite(*strangers[2]); });

    std::vector<Role*> mates = seeded;
    std::erase_if(mates, [&](const Role* role) { return !friends.has(role->id); });
    if (mates.empty()) return;

    constexpr int kGiftAges[kGiftsOnReadyRole] = {30, 2 * 60 * 60, 25 * 60 * 60, 4 * 24 * 60 * 60};
    constexpr int kGiftStates[kGiftsOnReadyRole] = {kUnopened, kUnopened, kOpened, kUnopened};
    for (int i = 0; i < kGiftsOnReadyRole; ++i) {
        Ledger::lasting(command)["giftList"].append(
            giftOf(command, *mates[i % mates.size()], command.nowSeconds() - kGiftAges[i], kGiftStates[i]));
    }

    std::vector<Role*> rivals = seeded;
    std::erase_if(rivals, [&](const Role* role) { return friends.has(role->id); });
    for (std::size_t i = 0; i < std::size(kReadyReports) && !rivals.empty(); ++i) {
        const ReportSeed& report = kReadyReports[i];
        Role& other = *rivals[i % rivals.size()];
        std::string param1 = report.param1;
        if (report.kind <= 3 &&
            !command.realm().readsRole(other.id, [&] { param1 = heldPiece(command, other); }))
            continue;
        addReport(command, other, report.kind, command.nowSeconds() - report.ageSeconds, param1);
    }

    leaveLine(command.role(), *mates.front(), lineOf(command, *mates.front(), pickLine(command, "private")));
}

const Commands kCommands{{"openAddFriendUI", openAddFriendUI},
                         {"findFriends", findFriends},
                         {"getRequestList", getRequestList},
                         {"getInviteList", getRequestList},
                         {"friendsReq", friendsReq},
                         {"chat", chat},
                         {"world", world},
                         {"sendFriendGift", sendFriendGift},
                         {"openFriendGift", openFriendGift},
                         {"getFightReport", getFightReport}};
const Hook kGiftAges{Moment::Login, sendGifts};
const Hook kTalk{Moment::AfterCommand, deliverAfterTalk};
const Hook kReadyCompany{Moment::RoleMadeReady, readyCompany, 1};

}  // namespace
}  // namespace server
