// What the server does with a role whose record in the saved game cannot be read, though the file itself is
// sound: another player's or a seeded captain's is left out of whatever a player is shown, and keeps nobody
// out; the role's own player is told the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>

#include "engine/io/Files.h"
#include "protocol/BlockCodec.h"
#include "protocol/Codes.h"
#include "server/Database.h"
#include "server/JsonText.h"
#include "server/LocalServer.h"
#include "server/Secrets.h"
#include "server/Utf8.h"
#include "tests/server/Caller.h"

namespace server {
namespace {

using namespace protocol;

// Positions, used both as the second argument of `enter` and as the index into the `sLst` of a
// login reply. The realm column in the file is another matter and is compared with REALM_READY.
constexpr int kFreshServer = 0;
constexpr int kReadyServer = 1;

/// Replaces the first `from` after `after` with `to`; the record is left alone when either is missing.
std::string replaced(std::string text, const std::string& after, const std::string& from,
                     const std::string& to) {
    // The search for `from` starts at `after` itself, so an earlier match in the record is passed
    // over. A missing `after` carries its npos on into `at`, and the text comes back unchanged,
    // which damage() then reports as a failure.
    const std::size_t start = text.find(after);
    const std::size_t at = start == std::string::npos ? start : text.find(from, start);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

/// Gives the first member `key` after `after` another value.
std::string revalued(std::string text, const std::string& after, const std::string& key,
                     const std::string& to) {
    const std::size_t start = text.find(after);
    const std::size_t at = start == std::string::npos ? start : text.find("\"" + key + "\":", start);
    if (at == std::string::npos) return text;
    // The 3 stands for the two quotes and the colon around the key, so the text must have no space
    // after the colon. The value is taken to end at the next comma or brace: `"upLevel":8,`
    // becomes `"upLevel":"eight",`. A value that holds a comma or brace of its own would be cut in
    // the middle.
    const std::size_t value = at + key.size() + 3;
    return text.replace(value, text.find_first_of(",}", value) - value, to);
}

/// Ways in which a few changed bytes damage a record while the file stays sound.
const struct Damage {
    const char* what;
    // Works on the stored text and not on parsed Json, because several of the results are no
    // longer JSON at all and could not be written from a Json::Value.
    std::function<std::string(const std::string&)> apply;
} kDamages[] = {
    {"a brace that is not one", [](const std::string& text) { return replaced(text, "\"crew\"", "{", "#"); }},
    {"a record cut short", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
    {"a misspelt key, which leaves a teammate without a kind",
     [](const std::string& text) { return replaced(text, "\"crew\"", "\"resID\"", "\"resIE\""); }},
    {"an item that no table has",
     [](const std::string& text) { return revalued(text, "\"weapon\"", "resID", "\"Zjswq_02\""); }},
    {"a number that is a text",
     [](const std::string& text) { return revalued(text, "\"weapon\"", "upLevel", "\"eight\""); }},
    {"a document that is no role's", [](const std::string&) { return std::string("[1,2]"); }},
    {"a member nested deeper than the reader goes",
     [](const std::string& text) {
         // The record's opening brace is dropped by substr(1) and written anew in front, so the
         // deep member comes first and the rest follows unchanged. The brackets balance, 5000 open
         // and 5000 closed, so depth is all that is wrong.
         return "{\"deep\":" + std::string(5000, '[') + std::string(5000, ']') + "," + text.substr(1);
     }},
    {"a teammate's name that is not UTF-8",
     [](const std::string& text) { return replaced(text, "\"crew\"", "\"name\":\"", "\"name\":\"\xc3"); }},
};

/// Damage in a record that is sound JSON of a sound shape, in what the commands count with and look up: what
/// a login alone does not judge.
const struct DeepDamage {
    const char* what;
    // damage() asserts on the result, so a role that lacks the thing to be damaged fails the test
    // instead of passing it untouched.
    std::function<bool(Json::Value&)> apply;  ///< False when the role has nothing of the kind.
} kCountDamages[] = {
    {"a wallet count below zero",
     [](Json::Value& state) {
         state["wallet"]["coin"] = -1;
         return true;
     }},
    {"an offer of the ship shop of no item",
     [](Json::Value& state) {
         Json::Value& shop = state["shipShop"];
         // A role may have no offers at the ship shop yet. The shop is then made whole, so that
         // the offer without an item is the one thing wrong with it.
         if (!shop.isMember("offers")) {
             shop = parseJsonText(R"({"offers": [], "refreshAt": 0, "volume": 0, "serial": 0})", "a shop");
         }
         shop["offers"].append(
             parseJsonText(R"({"resID": "", "shopItemID": "se9", "sold": false})", "an offer"));
         return true;
     }},
    {"a ship in use that the fleet lacks",
     [](Json::Value& state) {
         if (state["ships"].empty()) return false;
         // An id made longer, such as "12" turned into "127", while the ships themselves stay as
         // they are: the reference is what dangles.
         state["shipInUse"] = state["shipInUse"].asString() + "7";
         return true;
     }},
    {"a teammate kept under an id of another",
     [](Json::Value& state) {
         // The loop returns in its first round, which is how these entries take the first of a
         // collection whatever its key is; falling out of it means that there was none. The
         // teammate keeps its place in the crew, so the id inside it no longer agrees with where
         // it stands.
         for (Json::Value& teammate : state["crew"]) {
             teammate["pID"] = teammate["pID"].asString() + "1";
             return true;
         }
         return false;
     }},
    {"a teammate without a stunt level",
     [](Json::Value& state) {
         for (Json::Value& teammate : state["crew"]) {
             teammate.removeMember("stL");
             return true;
         }
         return false;
     }},
    {"treasure of a set that no table has",
     [](Json::Value& state) {
         for (Json::Value& set : state["lasting"]["treasureSet"]) {
             // The first character is exchanged and the length kept: "ab_1" becomes ":b_1". The
             // set stays an ordinary text and fails when it is looked up.
             set["resID"] = ":" + set["resID"].asString().substr(1);
             return true;
         }
         return false;
     }},
    {"a VIP level that its table lacks",
     [](Json::Value& state) {
         state["lasting"]["vipLevel"] = 10;
         return true;
     }},
    {"a teammate born above the highest quality",
     [](Json::Value& state) {
         for (Json::Value& teammate : state["crew"]) {
             teammate["bornQuality"] = 99;
             return true;
         }
         return false;
     }},
    {"a teammate ranked up beyond the highest rank",
     [](Json::Value& state) {
         for (Json::Value& teammate : state["crew"]) {
             // Two thousand million still fits an int, whose limit is 2,147,483,647, so reading
             // the number succeeds and the rank has to be judged against its range.
             teammate["rankUps"] = 2'000'000'000;
             return true;
         }
         return false;
     }},
    {"a voyage on an ocean that no table has",
     [](Json::Value& state) {
         // The ocean alone would not do: the point puts the ship at sea, so that the unknown ocean
         // is one being sailed.
         state["lasting"]["lastOcean"] = "haiyu99";
         state["voyage"]["nowPoint"] = "401";
         return true;
     }},
    {"a voyage with the ship on no point of its chart",
     [](Json::Value& state) {
         // The counterpart of the entry before: here the ocean is one that the tests use as a real
         // one, and the point is the part that cannot be found.
         state["lasting"]["lastOcean"] = "haiyu01";
         state["voyage"]["nowPoint"] = "4#1";
         return true;
     }},
    {"a turned card of the day that is no card",
     [](Json::Value& state) {
         state["today"]["lFRList"].append("x");
         return true;
     }},
    {"a task of the day's activity that is no task",
     [](Json::Value& state) {
         state["today"]["liveList"].append(5);
         return true;
     }},
    {"an announcement without its flag",
     [](Json::Value& state) {
         state["lasting"]["sAncmtLst"] =
             parseJsonText(R"([{"mainTitle": "Moon Festival"}])", "announcements");
         return true;
     }},
    {"a counter of the ledger that is a text",
     [](Json::Value& state) {
         state["lasting"]["friendMaxCount"] = "ten";
         return true;
     }},
    {"an adventurer on offer at the pub born of no quality",
     [](Json::Value& state) {
         // The adventurer has no `bornQuality`, the member that the crew's teammates carry; the
         // rest of the offer is filled in, so nothing else should be what refuses it.
         Json::Value offer = parseJsonText(R"({"idx": 0, "needCoin": 0, "needPrestige": 0, "adventurer":
             {"resID": "hero_sword_3", "name": "Prince Aldric", "level": 1, "stL": 1, "aStL": 1, "subOcc": 1}})",
                                           "an offer");
         state["pub"]["offers"].append(offer);
         return true;
     }},
    {"a formation that is lost beside the crew",
     [](Json::Value& state) {
         state.removeMember("formation");
         // With an empty crew there is nobody to be seated, so the loss counts as damage just for
         // a role that has teammates.
         return !state["crew"].empty();
     }},
    {"a count of ids made that is lost, which the next teammate made would take an id of the crew from",
     [](Json::Value& state) {
         state.removeMember("idsMade");
         // A lost counter does harm by making an id that is already taken, which needs a crew
         // whose ids can be met again.
         return !state["crew"].empty();
     }},
};

/// Damage in the crew, the ships or the seats of a record that is still sound JSON: what a visit to the
/// harbour or a fight reads, and a card may not.
const DeepDamage kDeepDamages[] = {
    {"a teammate on the bench of a misspelt kind",
     [](Json::Value& state) {
         // The bench is whoever has neither a seat in the formation nor a cabin on a ship. Both
         // are gathered first, because a misspelt kind on a teammate in use could be noticed by
         // the ways that read the formation or the cabins, and this entry is about one whom they
         // pass by.
         std::set<std::string> busy;
         for (const Json::Value& seated : state["formation"]) busy.insert(seated.asString());
         for (const Json::Value& ship : state["ships"]) {
             for (const Json::Value& sailor : ship["cabins"]) busy.insert(sailor.asString());
         }
         for (Json::Value& teammate : state["crew"]) {
             if (busy.contains(teammate["pID"].asString())) continue;
             // The letter added leaves a kind that is a sound text but not the one that was
             // stored; `pID` stays, so references to the teammate still lead to it.
             teammate["resID"] = teammate["resID"].asString() + "x";
             return true;
         }
         return false;
     }},
    {"a spare ship with an item that no table has",
     [](Json::Value& state) {
         Json::Value& ships = state["ships"];
         const std::string inUse = state["shipInUse"].asString();
         // Checked before any indexing, since operator[] on a Json object that can be changed
         // would quietly create the missing ship as null.
         if (!ships.isMember(inUse)) return false;
         // A copy of the ship in use, with nobody aboard, where the role has no other.
         std::string spare;
         for (const std::string& id : ships.getMemberNames()) {
             // With several other ships the last in key order is taken. Which one does not matter,
             // as long as it is not the ship in use.
             if (id != inUse) spare = id;
         }
         if (spare.empty()) {
             // The copy gets its new id both as its key and as its `sID`, so that the two agree.
             // Its cabins go, as the same sailors would otherwise be aboard two ships, a second
             // kind of damage in one record.
             spare = inUse + "spare";
             ships[spare] = ships[inUse];
             ships[spare]["sID"] = spare;
             ships[spare].removeMember("cabins");
         }
         // Indexing creates the mount where the ship has none at "5" and reuses it where it has.
         // The members set below make a complete item, at a `pos` that agrees with its key, so
         // that the unknown `resID` is what is judged.
         Json::Value& mount = ships[spare]["mounts"]["5"];
         for (const auto& [key, value] : {std::pair<const char*, Json::Value>{"resID", "Zjswq_02"},
                                          {"id", "damaged"},
                                          {"pos", 5},
                                          {"count", 1},
                                          {"upLevel", 0}})
             mount[key] = value;
         return true;
     }},
    {"a cabin of the ship in use holding a teammate that the crew lacks",
     [](Json::Value& state) {
         Json::Value& cabins = state["ships"][state["shipInUse"].asString()]["cabins"];
         for (const std::string& cabin : cabins.getMemberNames()) {
             // The first character becomes a brace and the rest stays, so "12" gives "}2": a text
             // of the same length that stands for nobody in the crew.
             cabins[cabin] = "}" + cabins[cabin].asString().substr(1);
             return true;
         }
         return false;
     }},
    {"a seat of the formation holding a teammate that the crew lacks",
     [](Json::Value& state) {
         for (Json::Value& seat : state["formation"]) {
             // A seat of "-1" holds no teammate, and changing it would not make the damage meant
             // here.
             if (seat.asString() == "-1") continue;
             // The brace goes in after the second character, so "1234" becomes "12}34". An id
             // shorter than two characters would make insert() throw.
             seat = seat.asString().insert(2, "}");
             return true;
         }
         return false;
     }},
    {"a piece of treasure whose count is a text",
     [](Json::Value& state) {
         for (Json::Value& set : state["lasting"]["treasureSet"]) {
             // Sets may be without pieces, so the inner loop can end empty and the next set is
             // tried; the first piece found at all is the one damaged.
             for (Json::Value& piece : set["treasure"]) {
                 piece["count"] = "one";
                 return true;
             }
         }
         return false;
     }},
};

/// Sets the role out in the first ocean, with the ship at its start and raiders a step away.
Json::Value& onVoyage(Json::Value& state) {
    // The voyage is replaced whole, so whatever the role had at sea is gone and the entries that
    // use this start from the same chart. The reference returned is the voyage inside `state`: a
    // caller breaks one member of it, and indexing creates those that the chart lacks, such as
    // `foes` or `totals`.
    state["lasting"]["lastOcean"] = "haiyu01";
    return state["voyage"] = parseJsonText(
               R"({"nowPoint": "401", "beenPoint": ["401"], "events": {"402": 8}})", "a voyage");
}

/// Gives the first element of `list` another `key`; false when the list is empty.
bool changeFirst(Json::Value& list, const char* key, const Json::Value& value) {
    // Works for a list and for an object of records alike, because iterating either one gives the
    // values.
    for (Json::Value& each : list) {
        each[key] = value;
        return true;
    }
    return false;
}

/// Damage that every role's record can take.
DeepDamage always(const char* what, std::function<void(Json::Value&)> change) {
    // Wraps a change that cannot fail into the form that reports success. The function is captured
    // by value, as the entry outlives this call.
    return {what, [change](Json::Value& state) {
                change(state);
                return true;
            }};
}

/// Damage in a record that is sound JSON, in what a rule or the login reply takes as it stands.
const DeepDamage kShapeDamages[] = {
    always("an id counter below the ids that the crew holds",
           [](Json::Value& state) { state["idsMade"] = 1; }),
    always("an id counter that is a text",
           [](Json::Value& state) { state["idsMade"] = state["idsMade"].asString(); }),
    always("a wash waiting for a teammate whom the role never had",
           [](Json::Value& state) {
               // The offer is whole, with all its additions as numbers; just its `pID` leads to
               // nobody. A rule that applied the wash would have to find that teammate first.
               state["washOffer"] =
                   parseJsonText(R"({"pID": "9", "hpAdd": 1, "strAdd": 0, "defAdd": 0})", "a wash");
           }),
    {"a candidate at the pub of level 0",
     [](Json::Value& state) {
         for (Json::Value& offer : state["pub"]["offers"]) {
             // The first candidate is enough. Without any offers the entry reports that there is
             // nothing to damage.
             offer["adventurer"]["level"] = 0;
             return true;
         }
         return false;
     }},
    {"a candidate at the pub of no sub-occupation",
     [](Json::Value& state) {
         for (Json::Value& offer : state["pub"]["offers"]) {
             offer["adventurer"]["subOcc"] = 6;
             return true;
         }
         return false;
     }},
    {"a candidate at the pub at no place of its tables",
     [](Json::Value& state) { return changeFirst(state["pub"]["offers"], "idx", 3); }},
    always("an event of no table on the chart",
           [](Json::Value& state) { onVoyage(state)["events"]["402"] = 95; }),
    always("an event of the chart that is a text",
           [](Json::Value& state) { onVoyage(state)["events"]["402"] = "8"; }),
    always("a foe of no table on a lesson's chart",
           [](Json::Value& state) { onVoyage(state)["foes"]["402"] = "nobody"; }),
    always("points passed at sea that are no list",
           [](Json::Value& state) { onVoyage(state)["beenPoint"] = Json::objectValue; }),
    always("a voyage's totals that are no record",
           [](Json::Value& state) { onVoyage(state)["totals"] = Json::arrayValue; }),
    always("a buff at sea that is a number", [](Json::Value& state) { onVoyage(state)["buffs"]["9"] = 5; }),
    always("the time of the last line in the world channel as a text",
           [](Json::Value& state) { state["lastWorldLine"] = "1781092800"; }),
    always("the gold of the first recharge as a text",
           [](Json::Value& state) { state["firstRechargeGold"] = "60"; }),
    always("an activity's counters that are a number",
           [](Json::Value& state) { state["activities"]["A_TZDMW"] = 5; }),
    always("the demon lord's reward as a text",
           [](Json::Value& state) { state["activities"]["lordReward"]["coin"] = "500"; }),
    always("the restocking of the ship shop at a text",
           [](Json::Value& state) { state["shipShop"]["refreshAt"] = "soon"; }),
    always("the end of the bounty board at a text",
           [](Json::Value& state) { state["bounties"]["ends"] = "soon"; }),
    always("the end of the bounty board beyond any clock",
           [](Json::Value& state) { state["bounties"]["ends"] = 1e300; }),
    always("a training's end in a fraction of a second",
           [](Json::Value& state) { state["ships"][state["shipInUse"].asString()]["trainingEnds"] = 1.5; }),
    {"a report's time as a text",
     [](Json::Value& state) { return changeFirst(state["fightReports"], "at", "x"); }},
    always("a festival bag's state as a text",
           [](Json::Value& state) { state["lasting"]["giftBagStatus"]["1"] = "1"; }),
    always("a day's sign-in as a text", [](Json::Value& state) { state["lasting"]["signList"]["02"] = "0"; }),
    always("an item sold of no table",
           [](Json::Value& state) {
               // Replaces the whole list, so the role need not have sold anything. The item has
               // all its members and is wrong in its `resID` alone.
               state["soldItems"] = parseJsonText(
                   R"([{"resID": "Zjswq_02", "id": "", "pos": 0, "count": 1, "upLevel": 0}])", "sold items");
           }),
    always("an ocean reached that is a number",
           [](Json::Value& state) { state["lasting"]["bestOcean"].append(5); }),
    always("an elite mission done today that is a number",
           [](Json::Value& state) { state["today"]["doneJyList"].append(3); }),
    always("a friend's lines that are no list", [](Json::Value& state) { state["privateLines"]["2"] = 5; }),
    {"a teammate's name longer than any",
     [](Json::Value& state) { return changeFirst(state["crew"], "name", std::string(40, 'a')); }},
    {"a ship's name longer than any",
     [](Json::Value& state) { return changeFirst(state["ships"], "name", std::string(40, 'a')); }},
    always(
        "a record larger than a reply carries",
        [](Json::Value& state) { state["lasting"]["clientSet"]["note"] = std::string(kMaxReplySize, 'a'); }),
    always("a record that a reply carries, whose login reply is larger than that",
           [](Json::Value& state) {
               // The note fills the record up to just below the limit: the 64 bytes held back
               // cover the member names, quotes and braces that storing it adds. The record would
               // thus still fit a reply by itself, but not with what the login reply adds to it.
               // The size is taken before the note is put in, so the order of the two lines
               // matters.
               const std::size_t room = kMaxReplySize - toJsonText(state).size() - 64;
               state["lasting"]["clientSet"]["note"] = std::string(room, 'a');
           }),
};

/// Sets `key` of the first teammate for which `wanted` holds.
bool setOnTeammate(Json::Value& state, const char* key, const Json::Value& value,
                   const std::function<bool(const Json::Value&)>& wanted = {}) {
    for (Json::Value& teammate : state["crew"]) {
        // An empty std::function is false, so without `wanted` the first teammate is taken. When a
        // condition is given and nobody meets it, the loop ends and the caller hears false.
        if (wanted && !wanted(teammate)) continue;
        teammate[key] = value;
        return true;
    }
    return false;
}

/// Sets a member of a record as a damaged file may hold it; the record always has a place for it.
std::function<bool(Json::Value&)> setting(const char* section, const char* key, const Json::Value& value) {
    // An empty `section` means the record itself. The captures are copies, but `section` and `key`
    // are copied as pointers, so they must be literals or live as long as the table does.
    return [=](Json::Value& state) {
        (*section ? state[section] : state)[key] = value;
        return true;
    };
}

/// Numbers that fit their type but not what the rules compute from them: a price, a battle's attack or a loop
/// that they would carry beyond an int or make endless.
const DeepDamage kBoundDamages[] = {
    {"more training places than their limit", setting("lasting", "tMaxCount", 42'949'673)},
    {"more training places for ships than their limit", setting("lasting", "stMaxCount", 42'949'673)},
    {"a limit of training places above any that a role is given",
     [](Json::Value& state) {
         // Both are raised together, so the count is not above its own limit and the entries
         // before this one do not cover it: the stored limit itself has to be held against what a
         // role may be given.
         state["lasting"]["tMaxCount"] = state["lasting"]["tMaxLimitCount"] = 42'949'673;
         return true;
     }},
    {"a sailor of the ship in use above the highest sailing skill",
     [](Json::Value& state) {
         // The officer's cabin is the third, where the skill counts most.
         const Json::Value& cabins = state["ships"][state["shipInUse"].asString()]["cabins"];
         // Must come before the next line, which reads the first cabin as the fallback whether or
         // not it is needed; on an empty ship there is none to read.
         if (cabins.empty()) return false;
         // The sailor of cabin "3" when it is manned, else of the first cabin there is. The id is
         // then matched against the crew, since the skill is kept with the teammate and not with
         // the cabin.
         const std::string sailor = cabins.get("3", *cabins.begin()).asString();
         return setOnTeammate(state, "aStL", 1'000'000,
                              [&](const Json::Value& teammate) { return teammate["pID"] == sailor; });
     }},
    {"a stunt above the highest level",
     [](Json::Value& state) { return setOnTeammate(state, "stL", 150'000'000); }},
    {"strength cultivated beyond its limit",
     [](Json::Value& state) { return setOnTeammate(state, "upStr", 2'000'000'000); }},
    {"a quality above the highest by its rank-ups",
     [](Json::Value& state) {
         // Neither call gives a condition, so both change the same first teammate. The two numbers
         // are small by themselves, 5 and 5; it is what the rank-ups make of the born quality that
         // goes beyond the highest.
         return setOnTeammate(state, "bornQuality", 5) && setOnTeammate(state, "rankUps", 5);
     }},
    {"more traps on a piece than it carries",
     [](Json::Value& state) {
         for (Json::Value& set : state["lasting"]["treasureSet"]) {
             for (Json::Value& piece : set["treasure"]) {
                 piece["trap"] = 300'000'000;
                 return true;
             }
         }
         return false;
     }},
    {"an intimacy beyond any count",
     [](Json::Value& state) {
         for (Json::Value& intimacy : state["friends"]) {
             // The largest int there is: adding a single point to it would overflow.
             intimacy = std::numeric_limits<int>::max();
             return true;
         }
         return false;
     }},
    {"more ships than berths",
     [](Json::Value& state) {
         const std::string inUse = state["shipInUse"].asString();
         if (!state["ships"].isMember(inUse)) return false;
         // Copies of the ship in use with nobody and nothing aboard, enough for a price beyond an int.
         for (int copy = 0; state["ships"].size() < 700; ++copy) {
             // A copy by value, because it is changed before it goes in; a reference would strip
             // the ship in use of its cabins and mounts.
             Json::Value ship = state["ships"][inUse];
             ship.removeMember("cabins");
             ship.removeMember("mounts");
             ship["sID"] = inUse + "copy" + std::to_string(copy);
             // Stored under its own `sID`, so a copy is consistent in itself and just their number
             // is out of bounds.
             state["ships"][ship["sID"].asString()] = ship;
         }
         return true;
     }},
    {"more shop windows than their limit", setting("lasting", "shopWindowCount", 2'000'000'000)},
    {"a bag larger than its limit", setting("lasting", "wareMaxLimit", 16)},
    {"a bag of ship equipment larger than its limit", setting("lasting", "shipCellCount", 65)},
};

// Runs a server on a saved game of its own in a fresh folder, and keeps a second connection to the
// same file. A test lets a caller play, changes a record through `m_file`, and asks the server
// again. What the server reports on the way is gathered in `faults` and `damageLog`: a test about
// damaged captains expects no faults and one line of damage for a record, however many requests
// met it.
class DamageTest : public testing::Test {
protected:
    // The callbacks push into members of the fixture, so `faults` and `damageLog` are declared
    // before `m_server` and are there from its first moment on to its last.
    DamageTest()
        : m_server({.dataFolder = engine::files::fullPath("datas"),
                    .databaseFile = m_path,
                    .seed = 1,
                    .onFault = [this](const std::string& fault) { faults.push_back(fault); },
                    .onDamage = [this](const std::string& line) { damageLog.push_back(line); }}) {
        m_server.listen();
    }
    ~DamageTest() override { std::filesystem::remove_all(m_folder); }

    // A client of its own each time. A test reads `roleId` or `uid` from it after an `enter`.
    Caller caller() const { return Caller(m_server.loginUrl()); }

    /// Another connection to the file, as a program that changes it behind the server's back.
    std::string recordOf(const std::string& roleId) {
        // Gives the record as the very text in the file, so that tests can compare it byte for
        // byte. A role that is not there gives an empty text and no failure.
        Rows row = m_file.query("SELECT state FROM roles WHERE id = ?", roleId);
        return row.next() ? row.text(0) : "";
    }
    void damage(const std::string& roleId, const Damage& damage) {
        const std::string before = recordOf(roleId);
        const std::string after = damage.apply(before);
        // Catches an edit whose search text is no longer in the record: replaced() and revalued()
        // would then return it as it was, and the test would go on with a sound role. An ASSERT in
        // a helper ends the helper alone; the calling test carries on.
        ASSERT_NE(after, before) << damage.what << ": the record has changed its shape";
        m_file.execute("UPDATE roles SET state = ? WHERE id = ?", after, roleId);
    }
    void damage(const std::string& roleId, const DeepDamage& damage) {
        // The record is parsed, changed and written again, so what reaches the file is sound JSON
        // whatever was done to it. The columns beside it, such as `name` and `level`, keep their
        // old values.
        Json::Value state = parseJsonText(recordOf(roleId), "the record");
        ASSERT_TRUE(damage.apply(state)) << damage.what << ": the role has nothing of the kind";
        m_file.execute("UPDATE roles SET state = ? WHERE id = ?", toJsonText(state), roleId);
    }
    std::string idOf(const std::string& name) {
        // Reads the name column and not the record, so a captain can still be found after the
        // record is damaged. The realm is part of the search because the two servers share the
        // table.
        Rows row = m_file.query("SELECT id FROM roles WHERE realm = ? AND name = ?", REALM_READY, name);
        return row.next() ? row.text(0) : "";
    }
    std::string pieceHeldBy(const std::string& roleId) {
        // Some piece that the role holds, whichever the file gives first; empty when there is
        // none. Holdings stand in a table of their own, which damage to a record does not touch.
        Rows row = m_file.query("SELECT piece FROM holdings WHERE role = ?", roleId);
        return row.next() ? row.text(0) : "";
    }

    /// The player whose own record holds the damage is told the file at the login and may play on the other
    /// server, while others play on beside the record.
    template <class Kind>
    void expectNamedToItsOwnPlayer(const Kind& each) {
        // A template because the tables have two types of entry: both have `what`, and damage() is
        // overloaded for the way each is applied.
        SCOPED_TRACE(each.what);
        // Counts on through the test, so that each entry gets players of its own: "player0" with
        // "otherplayer0", then "player1" with "otherplayer1". The roles damaged earlier stay in
        // the file, and later players get along beside all of them.
        const std::string number = std::to_string(m_players++);
        const std::string account = "player" + number;
        Caller player = caller();
        ASSERT_EQ(player.enter(account, kReadyServer)["roleState"], ROLE_LOGGED_IN);
        // Copied at once, as the same caller enters the other server further down and may then
        // stand for another role.
        const std::string own = player.roleId;
        damage(own, each);
        const std::string damaged = recordOf(own);

        // The list still shows the role, from what the table of roles keeps beside the record.
        const Json::Value list =
            player.askLogin({{"id", "login"}, {"account", account}, {"pfToken", "token of " + account}});
        ASSERT_EQ(list["ackMsgFlag"], ACK_OK) << list["reason"];
        // The level cannot have come from the record, which by now may not even be JSON; it is the
        // one that the ready role had when it was stored.
        EXPECT_EQ(list["sLst"][kReadyServer]["role"]["level"], 40);
        const Json::Value refused = player.enter(account, kReadyServer);
        EXPECT_EQ(refused["ackMsgFlag"], ACK_STORAGE_FAULT) << refused["reason"];
        // The reply has to carry the path of the file, and its reason the role, so that the player
        // learns both what is broken and where it lies.
        EXPECT_EQ(refused["file"], m_path);
        EXPECT_NE(refused["reason"].asString().find("role " + own), std::string::npos) << refused["reason"];
        EXPECT_EQ(player.enter(account, kFreshServer, "Fresh" + number)["roleState"], ROLE_LOGGED_IN);
        // Compared inside EXPECT_TRUE, so a failure prints the sentence and not two whole records,
        // which may be as long as a reply.
        EXPECT_TRUE(recordOf(own) == damaged) << "the damaged record is left as it is";
        // Others play on beside it, though it stands on the ladder and near their level, where its rank moves
        // with theirs.
        Caller other = caller();
        EXPECT_EQ(other.enter("other" + account, kReadyServer)["roleState"], ROLE_LOGGED_IN);
        // One request walks the ladder and the other looks for captains near the player's level;
        // both come across the damaged role in the same file.
        for (const char* reader : {"arenaRank", "openAddFriendUI"})
            EXPECT_EQ(other.askGame({{"id", reader}})["ackMsgFlag"], ACK_OK) << reader;
    }

    const std::string m_folder = testing::TempDir() + "keltra-damage-" + secrets::randomId();
    // The comma makes the folder first and then gives the path. Members are initialised in the
    // order in which they are declared, so the folder is there before `m_server` and `m_file` open
    // the file in it; moving these lines would undo that.
    const std::string m_path = (std::filesystem::create_directories(m_folder), m_folder + "/server.db");
    std::vector<std::string> faults;
    std::vector<std::string> damageLog;
    LocalServer m_server;
    // Opened after the server, which has by then been given the file and made the tables that the
    // queries here name.
    Database m_file{m_path};
    int m_players = 0;
};

/// Whether a reply shows the role anywhere: as a card, a line's sender or a report's captain. Lines of the
/// world channel and gifts keep only a name, which stays the player's.
bool shows(const Json::Value& value, const std::string& roleId) {
    if (value.isObject()) {
        for (const char* key : {"rid", "fRID", "fID"}) {
            // The key must be there and equal to the id; a key that is there with another role's
            // id is no answer yet, and the search goes on to the other keys and into the members.
            if (value.isMember(key) && value[key] == roleId) return true;
        }
        // Here the role is the name of a member and not a value, so the walk below, which looks at
        // values, would miss it.
        if (value.isMember("chatMap") && value["chatMap"].isMember(roleId)) return true;
    }
    if (value.isObject() || value.isArray()) {
        // Goes through everything in the reply, so a captain is found however deep a new kind of
        // list may put him. A scalar ends the walk.
        for (const Json::Value& member : value) {
            if (shows(member, roleId)) return true;
        }
    }
    return false;
}

/// Morgan's login on the ready server, and each of `readers`, answer him without showing `captain`.
void expectLeftOut(Caller& morgan, const std::vector<ParamMap>& readers, const std::string& captain) {
    // Morgan logs in anew, so the reply is put together after the damage and not left over from
    // the login before it.
    const Json::Value entered = morgan.enter("morgan", kReadyServer);
    EXPECT_EQ(entered["ackMsgFlag"], ACK_OK) << entered["reason"];
    EXPECT_FALSE(shows(entered, captain));
    for (const ParamMap& reader : readers) {
        const Json::Value reply = morgan.askGame(reader);
        // Both halves count: a reply without the captain is worth nothing if it is a refusal, and
        // an accepted one must not show him.
        EXPECT_EQ(reply["ackMsgFlag"], ACK_OK) << reader.at("id") << ": " << reply["reason"];
        EXPECT_FALSE(shows(reply, captain)) << reader.at("id");
    }
}

/// The requests that list captains, where they would list one named `name` who holds `piece`.
std::vector<ParamMap> listsOf(const std::string& name, const std::string& piece) {
    // Requests that some of the tests run twice, before the change to see that a captain is
    // listed, and after it to see that he is not. The first test also expects all of them, six, to
    // have listed somebody, so a request added here needs that number changed and a captain whom
    // it shows.
    return {{{"id", "getRequestList"}},
            {{"id", "openInteractModel"}},
            {{"id", "findFriends"}, {"findName", name}},
            {{"id", "arenaRank"}},
            {{"id", "findTreasure"}, {"treasureID", piece}},
            {{"id", "getFightReport"}}};
}

TEST_F(DamageTest, ASeededCaptainWhoseRecordCannotBeReadIsLeftOutOfEveryListAndKeepsNobodyOut) {
    Caller morgan = caller();
    ASSERT_EQ(morgan.enter("morgan", kReadyServer)["roleState"], ROLE_LOGGED_IN);
    // Five of the ready role's friends and a rival of its reports; all are on the ladder and hold treasure.
    // Each is damaged in a way of its own, and stays so.
    const char* const captains[] = {"Anouk",   "Barnaby", "Calypso", "Corwin",
                                    "Dunstan", "Halvard", "Ferran",  "Imogen"};
    // Captain i gets damage i, so a new kind of damage needs another captain, and the build stops
    // until there is one.
    static_assert(std::size(captains) == std::size(kDamages));
    EXPECT_TRUE(m_server.roleState(morgan.roleId)["privateLines"].isMember(idOf("Anouk")))
        << "the first has left a line";

    // Gathers over all the rounds which requests ever showed a captain, since no single captain
    // has to be in all the lists.
    std::set<std::string> listedSomebody;
    for (std::size_t i = 0; i < std::size(kDamages); ++i) {
        const Damage& each = kDamages[i];
        const std::string name = captains[i];
        const std::string captain = idOf(name);
        SCOPED_TRACE(name + ", " + each.what);
        // Prepared while the record is still sound, and used again after the damage, so both
        // rounds ask the very same questions.
        const std::vector<ParamMap> readers = listsOf(name, pieceHeldBy(captain));
        int listing = 0;
        for (const ParamMap& reader : readers) {
            // Not all lists show all captains: a search by name does, while the fight reports know
            // just a few. One that did not show him before proves nothing by not showing him
            // later.
            if (!shows(morgan.askGame(reader), captain)) continue;
            ++listing;
            listedSomebody.insert(reader.at("id"));
        }
        // If nothing listed him, the checks that follow would pass even with a server that ignored
        // the damage.
        ASSERT_GT(listing, 0) << "something lists the captain before the damage";

        damage(captain, each);
        const std::string damaged = recordOf(captain);
        expectLeftOut(morgan, readers, captain);
        // Speaking is a write and not just a read: the reply of either channel comes back with
        // lines or company in which the captain might appear.
        for (const char* talk : {"communicate", "world"}) {
            const Json::Value reply = morgan.askGame({{"id", talk}, {"sentence", "Ahoy"}});
            EXPECT_EQ(reply["ackMsgFlag"], ACK_OK) << talk << ": " << reply["reason"];
            EXPECT_FALSE(shows(reply, captain)) << talk;
        }
        // Newcomers to both servers, whom the server gives friends, rivals and reports of its captains.
        Caller newcomer = caller();
        const std::string account = "newcomer" + std::to_string(i);
        EXPECT_EQ(newcomer.enter(account, kReadyServer)["roleState"], ROLE_LOGGED_IN);
        EXPECT_FALSE(shows(newcomer.askGame({{"id", "getRequestList"}}), captain));
        EXPECT_EQ(newcomer.enter(account, kFreshServer, "Fresh" + std::to_string(i))["roleState"],
                  ROLE_LOGGED_IN);

        EXPECT_TRUE(recordOf(captain) == damaged) << "the damaged record is left as it is";
        // The captains of the earlier rounds stay damaged and are met again by each request, so
        // the exact count shows that a record is logged once and not at each meeting: one line
        // after the first round, two after the second.
        ASSERT_EQ(damageLog.size(), i + 1) << "one line for each, however often it is left out";
        EXPECT_NE(damageLog.back().find("role " + captain), std::string::npos) << damageLog.back();
    }
    // Six is the number of requests in listsOf(). A smaller count means that one of them listed
    // none of these captains, and was thus not tested at all.
    EXPECT_EQ(listedSomebody.size(), 6u) << "each list showed one of them before the damage";
    EXPECT_EQ(faults, std::vector<std::string>{});
    const Json::Value deleted = morgan.askGame({{"id", "deleteRole"}});
    // Deleting a role has to undo its ties to friends, and by now all the captains above are
    // damaged; none of them may stop it.
    EXPECT_EQ(deleted["delSucc"], 1) << "parting from them too: " << deleted["reason"];
}

// A captain whose row is deleted behind the server's back, or moved to the other server, is gone: every
// document that names him, the ladder, friends lists, reports and the holders of a piece, leaves him out.
TEST_F(DamageTest, ACaptainWhoseRowIsGoneIsLeftOutOfEveryListAndKeepsNobodyOut) {
    Caller morgan = caller();
    ASSERT_EQ(morgan.enter("morgan", kReadyServer)["roleState"], ROLE_LOGGED_IN);
    // A friend of the ready role and a rival of its reports; both are on the ladder and hold treasure.
    const struct {
        const char* captain;
        const char* how;
        const char* sql;
    } ways[] = {{"Anouk", "deleted", "DELETE FROM roles WHERE id = ?"},
                {"Halvard", "moved to the other server", "UPDATE roles SET realm = 1 WHERE id = ?"}};
    for (const auto& each : ways) {
        SCOPED_TRACE(std::string(each.captain) + ", " + each.how);
        const std::string captain = idOf(each.captain);
        std::vector<ParamMap> readers = listsOf(each.captain, pieceHeldBy(captain));
        // A search for opponents, added here because it works from the ladder, which still has the
        // captain's place after his row has gone.
        readers.push_back({{"id", "arenaFind"}});
        // One list that shows him is enough; unlike in the test before, they are not counted one
        // by one.
        ASSERT_TRUE(std::ranges::any_of(readers, [&](const ParamMap& reader) {
            return shows(morgan.askGame(reader), captain);
        })) << "something lists the captain before he goes";

        // Done through the second connection, so the server gets no notice and must find the row
        // missing, or in the other realm, when it next looks.
        m_file.execute(each.sql, captain);
        expectLeftOut(morgan, readers, captain);
        Caller newcomer = caller();
        EXPECT_EQ(newcomer.enter(std::string("newcomer") + each.captain, kReadyServer)["roleState"],
                  ROLE_LOGGED_IN);
        EXPECT_EQ(newcomer.askGame({{"id", "arenaFind"}})["ackMsgFlag"], ACK_OK);
    }
    const Json::Value ranks = morgan.askGame({{"id", "arenaRank"}})["roleList"];
    ASSERT_FALSE(ranks.empty());
    for (const Json::Value& ranked : ranks) {
        // The rank is kept twice, in the ladder that the reply is made from and in each captain's
        // own record. Once two have gone, those below them have new places, and the two must still
        // agree.
        EXPECT_EQ(m_server.roleState(ranked["rid"].asString())["lasting"]["rank"], ranked["rank"])
            << "those below move up, and are told";
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(DamageTest, ASharedDocumentThatCannotBeReadKeepsOutOnlyWhatNeedsIt) {
    Caller morgan = caller();
    ASSERT_EQ(morgan.enter("morgan", kReadyServer)["roleState"], ROLE_LOGGED_IN);
    // The channel has lines before the damage, so that the empty list further down comes from the
    // damage and not from a quiet server.
    ASSERT_FALSE(morgan.askGame({{"id", "openInteractModel"}})["worldLst"].empty());
    const auto document = [this](const std::string& name) {
        Rows row = m_file.query("SELECT state FROM shared WHERE realm = ? AND name = ?", REALM_READY, name);
        return row.next() ? row.text(0) : "";
    };
    // The world channel, the arena's ladder and the mark that the server's captains have been seeded.
    for (const char* name : {"worldChat", "arena", "opened"}) {
        // Half of the text and a stray mark: "[1,2,3]" has 7 characters, 7 / 2 gives 3, and what
        // remains is "[1,#", which no reader takes for JSON. There is no realm in the condition,
        // so the documents of both servers are cut.
        m_file.execute("UPDATE shared SET state = substr(state, 1, length(state) / 2) || '#' WHERE name = ?",
                       name);
    }
    // Taken after the damage, to be held against the same three at the end: a server that repaired
    // or rewrote one of them would be noticed.
    const std::string damaged = document("worldChat") + document("arena") + document("opened");

    EXPECT_EQ(morgan.enter("morgan", kReadyServer)["roleState"], ROLE_LOGGED_IN);
    const Json::Value company = morgan.askGame({{"id", "openInteractModel"}});
    EXPECT_EQ(company["ackMsgFlag"], ACK_OK) << company["reason"];
    // Reading the company goes on without the channel: the list is there but empty, and the rest
    // of the reply is as usual.
    EXPECT_TRUE(company["worldLst"].empty());
    Caller newcomer = caller();
    EXPECT_EQ(newcomer.enter("newcomer", kReadyServer)["roleState"], ROLE_LOGGED_IN);
    EXPECT_EQ(newcomer.askGame({{"id", "getRequestList"}})["fBeanList"].size(), 6u)
        << "seeded captains as ever";
    // Here nothing sensible is left without the document: a line would have to be added to it, and
    // the ranks are read from it. So these are refused with the file and not answered with an
    // empty list.
    for (const ParamMap& needy :
         {ParamMap{{"id", "world"}, {"sentence", "Ahoy"}}, ParamMap{{"id", "arenaRank"}}}) {
        const Json::Value reply = morgan.askGame(needy);
        EXPECT_EQ(reply["ackMsgFlag"], ACK_STORAGE_FAULT) << needy.at("id") << " needs it";
        EXPECT_EQ(reply["file"], m_path);
    }
    // Parting needs none of them: the role leaves the world, and the ladder that it cannot be taken off.
    const Json::Value deleted = morgan.askGame({{"id", "deleteRole"}});
    EXPECT_EQ(deleted["delSucc"], 1) << deleted["reason"];
    EXPECT_TRUE(document("worldChat") + document("arena") + document("opened") == damaged)
        << "the damaged documents are left as they are";
    // One line for each of the three documents, though several requests came upon them.
    EXPECT_EQ(damageLog.size(), 3u);
}

/// Shared documents that are JSON but not of their shape, each named with a command that cannot do without
/// it.
const struct SharedDamage {
    const char* document;
    const char* what;
    const char* text;
    // Null for a document whose damage makes no command fail; the test then leaves out the part
    // about the refusal.
    const char* needy;
} kSharedDamages[] = {
    {"worldChat", "an object for the list of lines", R"({"0": {"name": "Anouk", "sentence": "Ahoy"}})",
     "world"},
    {"worldChat", "a line that is a number", R"([{"name": "Anouk", "sentence": "Ahoy"}, 7])", "world"},
    {"worldChat", "a sentence that is not UTF-8", "[{\"name\": \"Anouk\", \"sentence\": \"Ah\xC3oy\"}]",
     "world"},
    {"worldChat", "a sentence longer than a line",
     R"([{"name": "Anouk", "sentence": "Ahoooooooooooooooooooooooooooooooooooooooooooooooooooooooooooy"}])",
     "world"},
    {"worldChat", "a name longer than any",
     R"([{"name": "Anoukkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk", "sentence": "Ahoy"}])", "world"},
    {"arena", "an object for the ladder", R"({"1": "2"})", "arenaRank"},
    {"arena", "objects for ids", R"([{"rid": "1"}])", "arenaRank"},
    {"demonLord", "an array for the lord", R"([18, 0])", "showDevils"},
    {"demonLord", "wounds below zero", R"({"window": 1, "level": 18, "wounds": -5})", "showDevils"},
    {"opened", "a number for the mark", "7", nullptr},
};

TEST_F(DamageTest, ASharedDocumentOfTheWrongShapeIsNamedWithItsFileOnlyWhereItIsNeeded) {
    Caller morgan = caller();
    ASSERT_EQ(morgan.enter("morgan", kReadyServer)["roleState"], ROLE_LOGGED_IN);
    // The lord's document does not have to exist before somebody asks for him, and the loop needs
    // a sound text of it to put back.
    ASSERT_EQ(morgan.askGame({{"id", "showDevils"}})["ackMsgFlag"], ACK_OK) << "the lord's document is made";
    const auto document = [this](const std::string& name) {
        Rows row = m_file.query("SELECT state FROM shared WHERE realm = ? AND name = ?", REALM_READY, name);
        return row.next() ? row.text(0) : "";
    };
    int players = 0;
    for (const SharedDamage& each : kSharedDamages) {
        SCOPED_TRACE(std::string(each.document) + ", " + each.what);
        // Kept in order to be restored at the end of the round. It is checked too, since an UPDATE
        // of a row that does not exist would change nothing and report nothing.
        const std::string sound = document(each.document);
        ASSERT_FALSE(sound.empty());
        m_file.execute("UPDATE shared SET state = ? WHERE realm = ? AND name = ?", std::string(each.text),
                       REALM_READY, each.document);

        const Json::Value entered = morgan.enter("morgan", kReadyServer);
        EXPECT_EQ(entered["roleState"], ROLE_LOGGED_IN) << entered["reason"];
        // The world channel shows no lines without its document.
        const Json::Value company = morgan.askGame({{"id", "openInteractModel"}});
        EXPECT_EQ(company["ackMsgFlag"], ACK_OK) << company["reason"];
        if (std::string(each.document) == "worldChat") EXPECT_TRUE(company["worldLst"].empty());
        // A newcomer is placed on the ladder and seeded captains' server opens as ever.
        Caller newcomer = caller();
        const std::string number = std::to_string(players++);
        EXPECT_EQ(newcomer.enter("newcomer" + number, kReadyServer)["roleState"], ROLE_LOGGED_IN);
        EXPECT_EQ(newcomer.enter("newcomer" + number, kFreshServer, "Fresh" + number)["roleState"],
                  ROLE_LOGGED_IN);
        if (each.needy) {
            // The sentence goes along with all of the commands, though it is the channel that has
            // a use for it; so one request serves the whole table.
            const Json::Value reply = morgan.askGame({{"id", each.needy}, {"sentence", "Ahoy"}});
            EXPECT_EQ(reply["ackMsgFlag"], ACK_STORAGE_FAULT) << each.needy << ": " << reply["reason"];
            EXPECT_EQ(reply["file"], m_path);
            EXPECT_NE(reply["reason"].asString().find(each.document), std::string::npos) << reply["reason"];
        }
        // The text must be the same to the byte: the newcomers above were placed and the channel
        // was read, and none of it may have written the document anew.
        EXPECT_EQ(document(each.document), each.text) << "the damaged document is left as it is";
        const auto names = [&](const std::string& line) {
            return line.find("the shared document " + std::string(each.document)) != std::string::npos;
        };
        // What is shown without it is left out once in the log.
        if (std::string(each.document) != "demonLord") EXPECT_TRUE(std::ranges::any_of(damageLog, names));
        // The next row starts from a sound document. Without this the damage to the channel would
        // still be there when the ladder is the one being tried.
        m_file.execute("UPDATE shared SET state = ? WHERE realm = ? AND name = ?", sound, REALM_READY,
                       each.document);
    }
    // Each fault is one of the refusals with the file, never a rule that failed on the document.
    for (const std::string& fault : faults)
        EXPECT_NE(fault.find("the shared document"), std::string::npos) << fault;
}

// A lord slain more often than the levels go is no damage: saved games of the last version hold such lords,
// and one stored far beyond the table fights at its top, with strength and hit points that are numbers.
TEST_F(DamageTest, ALordStoredAboveTheTopLevelFightsAtItAndIsNoDamage) {
    Caller morgan = caller();
    ASSERT_EQ(morgan.enter("morgan", kReadyServer)["roleState"], ROLE_LOGGED_IN);
    const Json::Value made = morgan.askGame({{"id", "showDevils"}});
    ASSERT_EQ(made["ackMsgFlag"], ACK_OK) << made["reason"];
    // Declared outside the block, which ends the query before the file is written to in the loop;
    // the parsed lord is what outlives it.
    Json::Value lord;
    {
        Rows row =
            m_file.query("SELECT state FROM shared WHERE realm = ? AND name = 'demonLord'", REALM_READY);
        ASSERT_TRUE(row.next());
        lord = parseJsonText(row.text(0), "the lord");
    }
    // The first level just past the top, which is 60, and one that fits an int while nearly
    // anything multiplied by it does not.
    for (const int level : {61, 2'000'000'000}) {
        SCOPED_TRACE(level);
        lord["level"] = level;
        m_file.execute("UPDATE shared SET state = ? WHERE realm = ? AND name = 'demonLord'", toJsonText(lord),
                       REALM_READY);
        const Json::Value shown = morgan.askGame({{"id", "showDevils"}});
        ASSERT_EQ(shown["ackMsgFlag"], ACK_OK) << shown["reason"];
        EXPECT_EQ(shown["dLevel"], 60);
        // Strength and hit points that grew with the stored level would pass the range of an int:
        // asInt() throws on such a number, and one that had wrapped round could be negative.
        // Counted at level 60 they are plain positive numbers.
        EXPECT_GT(shown["devStr"].asInt(), 0);
        EXPECT_GT(shown["devHp"].asInt(), 0);
    }
    EXPECT_TRUE(faults.empty());
}

TEST_F(DamageTest, APlayerWhoseOwnRecordCannotBeReadIsToldTheFileAndMayPlayOnTheOtherServer) {
    // All entries run on one server, each with players of its own, so the damaged roles pile up in
    // one file as the test goes on.
    for (const Damage& each : kDamages) expectNamedToItsOwnPlayer(each);
    for (const DeepDamage& each : kDeepDamages) expectNamedToItsOwnPlayer(each);
    for (const DeepDamage& each : kCountDamages) expectNamedToItsOwnPlayer(each);
}

TEST_F(DamageTest, APlayerWhoseOwnRecordHoldsANumberBeyondItsBoundsIsToldTheFile) {
    for (const DeepDamage& each : kBoundDamages) expectNamedToItsOwnPlayer(each);
}

// A login that finds no account on a sound saved game is wrong credentials; one on a saved game that has lost
// the row of an account whose role is there, which may be the player's, is told the file.
TEST_F(DamageTest, APlayerWhoseAccountRowIsLostIsToldTheFile) {
    // Three ways of asking for an account: by its uid, by name and password, and by name for a
    // lost password. The lambda takes the uid because the same three are asked first with one that
    // nobody has and then with the lost one.
    const auto logins = [](const std::string& uid) {
        return std::vector<ParamMap>{
            {{"id", "login"}, {"type", "1"}, {"uName", uid}},
            {{"id", "login"}, {"type", "2"}, {"uName", "anne"}, {"passWord", "secret1"}},
            {{"id", "recoveryPwd"}, {"uName", "anne"}}};
    };
    Caller anne = caller();
    ASSERT_EQ(anne.enter("anne", kReadyServer)["roleState"], ROLE_LOGGED_IN);
    // The random uid belongs to nobody, and the file has lost nothing, so the player is simply
    // told that the credentials are wrong.
    for (const ParamMap& login : logins(secrets::randomId()))
        EXPECT_EQ(anne.askLogin(login)["accState"], ACCOUNT_WRONG_CREDENTIALS) << login.at("type");

    // The role stays behind without its account. That orphan is what lets the server tell a lost
    // row from a mistyped name.
    m_file.execute("DELETE FROM accounts WHERE uid = ?", anne.uid);
    // Two of these requests do not carry the uid, so the server cannot know that this very account
    // is the one that was lost; it has to give the same answer on the suspicion alone.
    for (const ParamMap& login : logins(anne.uid)) {
        const Json::Value refused = anne.askLogin(login);
        EXPECT_EQ(refused["ackMsgFlag"], ACK_STORAGE_FAULT) << login.at("id") << ": " << refused;
        EXPECT_EQ(refused["file"], m_path);
        EXPECT_NE(refused["reason"].asString().find("account"), std::string::npos) << refused["reason"];
    }
}

TEST_F(DamageTest, ARoleWhoseHarbourOrCrewCannotBeReadIsLeftOutAndNeverBlamesThePlayer) {
    Caller morgan = caller();
    ASSERT_EQ(morgan.enter("morgan", kReadyServer)["roleState"], ROLE_LOGGED_IN);
    // Friends of the ready role, on the ladder and holding treasure.
    const char* const captains[] = {"Anouk", "Barnaby", "Calypso", "Corwin", "Dunstan"};
    static_assert(std::size(captains) == std::size(kDeepDamages));
    for (std::size_t i = 0; i < std::size(kDeepDamages); ++i) {
        const DeepDamage& each = kDeepDamages[i];
        const std::string captain = idOf(captains[i]);
        const std::string piece = pieceHeldBy(captain);
        SCOPED_TRACE(std::string(captains[i]) + ", " + each.what);
        // Shows that the visit works for this captain as long as he is sound, so the refusal below
        // comes from the damage.
        ASSERT_EQ(morgan.askGame({{"id", "visitFriend"}, {"type", "0"}, {"friendRid", captain}})["rid"],
                  captain)
            << "a friend before the damage";
        damage(captain, each);

        const Json::Value entered = morgan.enter("morgan", kReadyServer);
        EXPECT_EQ(entered["ackMsgFlag"], ACK_OK) << entered["reason"];
        // Made within the round, since the name and the piece are those of the captain whose turn
        // it is.
        const std::vector<ParamMap> lists = {{{"id", "getRequestList"}},
                                             {{"id", "arenaRank"}},
                                             {{"id", "findFriends"}, {"findName", captains[i]}},
                                             {{"id", "findTreasure"}, {"treasureID", piece}}};
        for (const ParamMap& list : lists) {
            const Json::Value reply = morgan.askGame(list);
            EXPECT_EQ(reply["ackMsgFlag"], ACK_OK) << list.at("id") << ": " << reply["reason"];
            EXPECT_FALSE(shows(reply, captain)) << list.at("id");
        }
        // Asked for from a list shown before the damage: refused as a captain who has gone, which the
        // screens explain, or as one that cannot be chosen; never as a fault or the player's own file.
        const Json::Value visit =
            morgan.askGame({{"id", "visitFriend"}, {"type", "0"}, {"friendRid", captain}});
        EXPECT_EQ(visit["ackMsgFlag"], ACK_OK) << visit["reason"];
        // The request itself succeeds, and the member tells the screen why there is nobody to
        // visit; an error flag would hide that.
        EXPECT_EQ(visit["findFail"], 9);
        const Json::Value rob =
            morgan.askGame({{"id", "robTreasure"}, {"treasureID", piece}, {"holderID", captain}});
        EXPECT_EQ(rob["ackMsgFlag"], ACK_OK) << rob["reason"];
        // The holding is still in its table and names him as the holder, but a fight for it would
        // need his crew, so the piece is treated as no longer there.
        EXPECT_EQ(rob["robFail"], 1) << "as if the piece were gone";
        for (const ParamMap& direct : {ParamMap{{"id", "getFriendInfo"}, {"friendID", captain}},
                                       ParamMap{{"id", "arenaPK"}, {"pkRid", captain}}}) {
            const Json::Value reply = morgan.askGame(direct);
            EXPECT_EQ(reply["ackMsgFlag"], ACK_NOT_ALLOWED) << direct.at("id") << ": " << reply["reason"];
        }
        // The lists, the visit, the robbery and the two direct requests all met this record, and
        // together they left a single line.
        ASSERT_EQ(damageLog.size(), i + 1) << "one line for each";
        EXPECT_NE(damageLog.back().find("role " + captain), std::string::npos) << damageLog.back();
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

/// Whatever a screen opened before the damage may still send about a friend. A friend who has gone is refused
/// with a member that the screen explains, or as one who cannot be chosen.
const struct Ask {
    // The request without its friend, whom answersAsGone() adds for the captain being tried.
    ParamMap request;
    const char* named;  ///< The parameter that names the friend.
    // The member of the reply that holds the refusal, with the value below: `findFail` and its
    // like where the screen has words for it, `ackMsgFlag` where the request as a whole is turned
    // down.
    const char* key;
    int value;
} kAsksOfAFriend[] = {
    {{{"id", "visitFriend"}, {"type", "0"}}, "friendRid", "findFail", 9},
    {{{"id", "getFriendInfo"}}, "friendID", "ackMsgFlag", ACK_NOT_ALLOWED},
    {{{"id", "prayer"}}, "friendRid", "ackMsgFlag", ACK_NOT_ALLOWED},
    {{{"id", "visitBox"}}, "friendRid", "ackMsgFlag", ACK_NOT_ALLOWED},
    {{{"id", "expelKeltra"}}, "friendRid", "ackMsgFlag", ACK_NOT_ALLOWED},
    {{{"id", "sendFriendGift"}}, "friendRid", "sendFail", 1},
    {{{"id", "chat"}, {"sentence", "Ahoy"}}, "friendRid", "ackMsgFlag", ACK_NOT_ALLOWED},
    {{{"id", "friendsReq"}, {"type", "4"}}, "friendRid", "findFail", 1},
    {{{"id", "robTreasure"}, {"treasureID", "bw_1_1"}}, "holderID", "robFail", 1},
};

// Sends the whole table on behalf of one captain. The first row, for example, becomes a
// `visitFriend` of type "0" with `friendRid` set to his id, and its reply must have `findFail` 9.
void answersAsGone(Caller& player, const std::string& captain) {
    for (const Ask& ask : kAsksOfAFriend) {
        // A copy, as the table is constant and is used again for the next captain.
        ParamMap request = ask.request;
        request[ask.named] = captain;
        const Json::Value reply = player.askGame(request);
        EXPECT_EQ(reply[ask.key], ask.value) << request.at("id") << ": " << reply["reason"];
    }
}

TEST_F(DamageTest, ACommandThatNamesADamagedCaptainAnswersAsForOneWhoHasGone) {
    Caller morgan = caller();
    ASSERT_EQ(morgan.enter("morgan", kReadyServer)["roleState"], ROLE_LOGGED_IN);
    {
        SCOPED_TRACE("a friend deleted since");
        const std::string gone = idOf("Ferran");
        m_file.execute("DELETE FROM roles WHERE id = ?", gone);
        answersAsGone(morgan, gone);
        // The closest friend, who would have supported the fight.
        const Json::Value fight = morgan.askGame({{"id", "doMission"}, {"mID", "stage01_1"}});
        EXPECT_EQ(fight["ackMsgFlag"], ACK_OK) << fight["reason"];
        EXPECT_NE(fight["friendName"], "Ferran");
        // A row that is gone is an ordinary event and not damage, so nothing is logged. This also
        // gives the count at the end a start of 0.
        EXPECT_EQ(damageLog, std::vector<std::string>{});
    }
    // Kinds of damage taken from different tables, together with two made here for the player who
    // asks. The entries are picked by position, 0 and 6 of `kDamages` and 0 of `kCountDamages`, so
    // changing the order of those tables changes what is tried here.
    const std::pair<const char*, std::function<void(const std::string&)>> damaged[] = {
        {"Anouk", [&](const std::string& id) { damage(id, kDamages[0]); }},
        {"Barnaby", [&](const std::string& id) { damage(id, kDamages[6]); }},
        {"Calypso", [&](const std::string& id) { damage(id, kCountDamages[0]); }},
        // Lines for the player that a new one cannot join.
        {"Corwin",
         [&](const std::string& id) {
             // The id is put between quotes within the path, so that it is read as one key
             // whatever characters it has. The number 5 takes the place where the lines with
             // Morgan would be, which a chat would have to add to.
             m_file.execute(
                 "UPDATE roles SET state = json_set(state, '$.privateLines.\"' || ? || '\"', 5) WHERE id = ?",
                 morgan.roleId, id);
         }},
        // A name that no reply could carry.
        {"Dunstan",
         [&](const std::string& id) {
             // The name alone is as long as a whole reply may be, so any card that showed it would
             // be too large. The column of names keeps the short one.
             m_file.execute("UPDATE roles SET state = json_set(state, '$.name', ?) WHERE id = ?",
                            std::string(kMaxReplySize, 'a'), id);
         }},
    };
    for (const auto& [name, apply] : damaged) {
        // Looked up before the damage is done, as all that follows goes by the id.
        const std::string captain = idOf(name);
        SCOPED_TRACE(name);
        apply(captain);
        answersAsGone(morgan, captain);
    }
    // Nine requests were sent for each captain, and each of them left one line. The friend deleted
    // at the start adds none.
    EXPECT_EQ(damageLog.size(), std::size(damaged));
    EXPECT_EQ(morgan.askGame({{"id", "openInteractModel"}})["ackMsgFlag"], ACK_OK);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(DamageTest, ACaptainWithANumberBeyondItsBoundsAnswersAsOneWhoHasGone) {
    Caller morgan = caller();
    ASSERT_EQ(morgan.enter("morgan", kReadyServer)["roleState"], ROLE_LOGGED_IN);
    const std::string captain = idOf("Anouk");
    const std::string piece = pieceHeldBy(captain);
    // One captain serves for the whole table, so his sound record is kept to be put back after
    // each entry.
    const std::string sound = recordOf(captain);
    for (const DeepDamage& each : kBoundDamages) {
        SCOPED_TRACE(each.what);
        damage(captain, each);
        answersAsGone(morgan, captain);
        // The table of requests asks for a fixed piece, which he need not hold. This one asks for
        // a piece that he does hold, so the refusal comes from his record and not from a wrong
        // holder.
        const Json::Value rob =
            morgan.askGame({{"id", "robTreasure"}, {"treasureID", piece}, {"holderID", captain}});
        EXPECT_EQ(rob["robFail"], 1) << "as if the piece were gone: " << rob["reason"];
        // Without this the entries would add up, and a refusal might come from the damage of an
        // earlier one.
        m_file.execute("UPDATE roles SET state = ? WHERE id = ?", sound, captain);
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(DamageTest, ALevelInTheTableOfRolesBeyondAnyLevelKeepsTheSearchForCaptainsShort) {
    Caller morgan = caller();
    ASSERT_EQ(morgan.enter("morgan", kReadyServer)["roleState"], ROLE_LOGGED_IN);
    // Somebody whom the search offers now, to be the one whom it still has to find afterwards.
    const std::string stranger =
        morgan.askGame({{"id", "openAddFriendUI"}})["ffBeanList"][0]["rid"].asString();
    ASSERT_FALSE(stranger.empty());
    // Fewer captains than a search lists, so that it looks at every level there is.
    const std::string other = idOf("Anouk");
    // Three roles remain: Morgan, the stranger and the one whose level is changed.
    m_file.execute("DELETE FROM roles WHERE realm = ? AND id NOT IN (?, ?, ?)", REALM_READY, morgan.roleId,
                   stranger, other);
    // The two ends of the range: a difference between one of them and a real level may overflow,
    // and a loop from level to level towards them would not end in any useful time.
    for (const std::int64_t level :
         {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        SCOPED_TRACE(level);
        // The column and not the record, which stays sound; the search goes by the column to
        // choose whom it reads.
        m_file.execute("UPDATE roles SET level = ? WHERE id = ?", level, other);
        const Json::Value found = morgan.askGame({{"id", "openAddFriendUI"}});
        ASSERT_EQ(found["ackMsgFlag"], ACK_OK) << found["reason"];
        // Exactly the stranger: the captain with the impossible level neither appears nor keeps
        // the search from reaching the others.
        ASSERT_EQ(found["ffBeanList"].size(), 1u);
        EXPECT_EQ(found["ffBeanList"][0]["rid"], stranger);
    }
}

TEST_F(DamageTest, AFriendListIsFullByTheFriendsThatItShows) {
    Caller morgan = caller();
    ASSERT_EQ(morgan.enter("morgan", kReadyServer)["roleState"], ROLE_LOGGED_IN);
    const Json::Value before = morgan.askGame({{"id", "getRequestList"}});
    const Json::Value& shown = before["fBeanList"];
    // Two are needed, one to be damaged and one to be deleted.
    ASSERT_GE(shown.size(), 2u);
    ASSERT_FALSE(before["recReqFBeanList"].empty()) << "an invitation to accept";
    // The limit is set to the number of friends shown, so the list is full to the last place
    // without anybody being added.
    m_file.execute("UPDATE roles SET state = json_set(state, '$.lasting.friendMaxCount', ?) WHERE id = ?",
                   static_cast<std::int64_t>(shown.size()), morgan.roleId);
    const auto accept = [&](const Json::Value& invitation) {
        return morgan.askGame(
            {{"id", "friendsReq"}, {"type", "1"}, {"friendRid", invitation["rid"].asString()}});
    };
    // Proves that the limit works while all the friends are sound; the same invitation is then
    // accepted further down.
    EXPECT_EQ(accept(before["recReqFBeanList"][0])["findFail"], 3) << "a full list";

    // One that is damaged, and one deleted since, leave places free.
    damage(shown[0]["rid"].asString(), kDamages[0]);
    m_file.execute("DELETE FROM roles WHERE id = ?", shown[1]["rid"].asString());
    const Json::Value after = morgan.askGame({{"id", "getRequestList"}});
    // Both have left the count, though the player's own record may still name them; with two
    // places free of the same limit there is room for the invitation.
    EXPECT_EQ(after["friendCount"].asUInt(), shown.size() - 2);
    const Json::Value accepted = accept(before["recReqFBeanList"][0]);
    EXPECT_EQ(accepted["ackMsgFlag"], ACK_OK) << accepted["reason"];
    // A refusal here comes with an accepted request and a `findFail`, so the flag alone would not
    // show that the friend was taken in.
    EXPECT_FALSE(accepted.isMember("findFail")) << accepted["findFail"];
    EXPECT_EQ(damageLog.size(), 1u) << "the deleted one is no damage: " << testing::PrintToString(damageLog);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(DamageTest, WhatARuleOrTheLoginReplyTakesAsItStandsIsJudgedWithTheRecord) {
    Caller player = caller();
    ASSERT_EQ(player.enter("player", kReadyServer)["roleState"], ROLE_LOGGED_IN);
    const std::string own = player.roleId;
    const std::string sound = recordOf(own);
    for (const DeepDamage& each : kShapeDamages) {
        SCOPED_TRACE(each.what);
        // The sound record goes back first, so that each entry damages a whole record and is
        // judged by itself. Nothing else of the role has to be made anew, as the same player logs
        // in each time.
        m_file.execute("UPDATE roles SET state = ? WHERE id = ?", sound, own);
        damage(own, each);
        const Json::Value refused = player.enter("player", kReadyServer);
        EXPECT_EQ(refused["ackMsgFlag"], ACK_STORAGE_FAULT) << refused["reason"];
        EXPECT_NE(refused["reason"].asString().find("role " + own), std::string::npos) << refused["reason"];
    }
    m_file.execute("UPDATE roles SET state = ? WHERE id = ?", sound, own);
    // The role can be entered again once its record is whole. The refusals above thus came from
    // the text in the file, and none of them left the role shut out.
    EXPECT_EQ(player.enter("player", kReadyServer)["roleState"], ROLE_LOGGED_IN);
    // Whatever was reported as a fault names this role: a rule that had stumbled over the damage
    // would report something else.
    for (const std::string& fault : faults) EXPECT_NE(fault.find("role " + own), std::string::npos) << fault;
}

TEST_F(DamageTest, TheLoginReplySendsOfTheLedgerOnlyWhatItDeclares) {
    Caller player = caller();
    ASSERT_EQ(player.enter("player", kReadyServer)["roleState"], ROLE_LOGGED_IN);
    // Members of other names, such as an older version may have left, are no damage and none of the reply's.
    m_file.execute(
        "UPDATE roles SET state = json_set(state, '$.today.coin', 'many', '$.lasting.svrEvtLst', 1) "
        "WHERE id = ?",
        player.roleId);
    const Json::Value entered = player.enter("player", kReadyServer);
    ASSERT_EQ(entered["roleState"], ROLE_LOGGED_IN) << entered["reason"];
    // The record now has a text `coin` in its section of the day. If the reply took in that
    // section as it stands, the text could displace the count of coins, which is a number.
    EXPECT_TRUE(entered["coin"].isInt()) << entered["coin"];
    // The stored value is the number 1. Either the reply has no such member, which reads as null,
    // or it has a list that it made itself.
    EXPECT_TRUE(entered["svrEvtLst"].isNull() || entered["svrEvtLst"].isArray()) << entered["svrEvtLst"];
}

TEST_F(DamageTest, AFriendWhoseRecordCannotTakeWhatAGiftLeavesIsAnsweredAsOneWhoHasGone) {
    Caller anne = caller();
    Caller bea = caller();
    ASSERT_EQ(anne.enter("anne", kReadyServer)["roleState"], ROLE_LOGGED_IN);
    ASSERT_EQ(bea.enter("bea", kReadyServer)["roleState"], ROLE_LOGGED_IN);
    // Type "0" asks for the friendship and type "1" accepts it; without both steps the gift would
    // be refused for want of a friend, and the test would prove nothing.
    ASSERT_EQ(anne.askGame({{"id", "friendsReq"}, {"type", "0"}, {"friendRid", bea.roleId}})["ackMsgFlag"],
              ACK_OK);
    ASSERT_EQ(bea.askGame({{"id", "friendsReq"}, {"type", "1"}, {"friendRid", anne.roleId}})["ackMsgFlag"],
              ACK_OK);
    // A gift tells its receiver with an event that waits for the next reply.
    m_file.execute(
        "UPDATE roles SET state = json_set(state, '$.waitingEvents', json('{\"eType\": 1}')) WHERE id = ?",
        bea.roleId);
    const Json::Value gift = anne.askGame({{"id", "sendFriendGift"}, {"friendRid", bea.roleId}});
    // The events are now an object where a list is meant, so there is nothing to append to. The
    // sender gets the answer for a friend who has gone and no fault.
    EXPECT_EQ(gift["sendFail"], 1) << gift["reason"];
    EXPECT_EQ(bea.enter("bea", kReadyServer)["ackMsgFlag"], ACK_STORAGE_FAULT) << "she is told herself";
    // The line comes from the gift, where Bea is somebody else's friend; her own login is answered
    // with the file and adds none.
    EXPECT_EQ(damageLog.size(), 1u);
}

TEST_F(DamageTest, TheServerListShowsADamagedRoleOnlyByANameAndALevelThatItCanShow) {
    Caller player = caller();
    ASSERT_EQ(player.enter("player", kReadyServer)["roleState"], ROLE_LOGGED_IN);
    damage(player.roleId, kDamages[0]);
    // The byte C3 opens a character of two bytes, and "g" cannot be the second, so the name is not
    // UTF-8. The shift gives 1,099,511,627,776, far more than an int holds; it is done on a 64-bit
    // number because a plain 1 cannot be shifted by 40.
    m_file.execute("UPDATE roles SET name = ?, level = ? WHERE id = ?", std::string("Mor\xC3gan"),
                   std::int64_t{1} << 40, player.roleId);
    const Json::Value list =
        player.askLogin({{"id", "login"}, {"account", "player"}, {"pfToken", "token of player"}});
    ASSERT_EQ(list["ackMsgFlag"], ACK_OK) << list["reason"];
    const Json::Value& shown = list["sLst"][kReadyServer]["role"];
    // The list falls back on the columns because the record cannot be read, but these are damaged
    // as well. What name is shown instead is left open; it just has to be one that a reply can
    // carry.
    EXPECT_TRUE(decodeUtf8(shown["name"].asString())) << shown["name"];
    EXPECT_GE(shown["level"].asInt64(), 1);
    EXPECT_LE(shown["level"].asInt64(), 60) << "the top of the levels";
}

TEST_F(DamageTest, AFaultInThePlayersOwnRecordIsPutOnItNotOnTheFriendBeingRead) {
    Caller morgan = caller();
    ASSERT_EQ(morgan.enter("morgan", kReadyServer)["roleState"], ROLE_LOGGED_IN);
    // A friend who is shown and therefore sound, whose card is read together with the player's own
    // entry for him.
    const std::string mate = morgan.askGame({{"id", "getRequestList"}})["fBeanList"][0]["rid"].asString();
    ASSERT_FALSE(mate.empty());
    // The intimacy with this friend becomes a text. It stands in Morgan's record under the
    // friend's id, so it comes to light while the friend is being read.
    m_file.execute(
        "UPDATE roles SET state = json_set(state, '$.friends.\"' || ? || '\"', 'close') WHERE id = ?", mate,
        morgan.roleId);
    const Json::Value reply = morgan.askGame({{"id", "getRequestList"}});
    // Leaving the friend out would hide the fault and put it on the wrong record; the request is
    // refused instead, and the reason names the player's own role.
    EXPECT_EQ(reply["ackMsgFlag"], ACK_STORAGE_FAULT) << reply["reason"];
    EXPECT_NE(reply["reason"].asString().find("role " + morgan.roleId), std::string::npos) << reply["reason"];
    EXPECT_EQ(damageLog, std::vector<std::string>{}) << "the friend is sound";
}

}  // namespace
}  // namespace server
