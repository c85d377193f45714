/*
 * Numbers the lines of the shared channel from the first ever written, although only the latest
 * are stored. A line's number is its index in the document plus the count of lines gone, so
 * `postWorldLine` must raise that count by as many lines as it drops.
 */
#include "server/model/WorldChannel.h"

#include <algorithm>

#include "server/Realm.h"
#include "server/Refusal.h"
#include "server/model/Document.h"

namespace server {
namespace {

constexpr char kLines[] = "worldChat";
/// How many lines have gone from the front of the channel: a whole number, absent before the first has.
constexpr char kGone[] = "worldChatGone";

void checkGone(const Json::Value& gone, Realm&, const Tables&) {
    require(gone.isNull() || (gone.isIntegral() && gone.asLargestInt() >= 0), "the count of lines is none");
}

const SharedDocument kGoneLines{kGone, checkGone};

std::int64_t linesGone(Command& command) {
    return command.realm().shared(kGone).asInt64();
}

}  // namespace

void postWorldLine(Command& command, Json::Value line) {
    Json::Value& lines = command.realm().shared(kLines);
    lines.append(std::move(line));
    if (lines.size() <= kWorldLinesKept) return;
    // Also a channel that grew longer before it was bounded.
    const Json::ArrayIndex gone = lines.size() - kWorldLinesKept;
    keepLast(lines, kWorldLinesKept);
    command.realm().shared(kGone) = Json::Int64{linesGone(command) + gone};
}

void sendWorldLines(Command& command, std::int64_t first) {
    std::int64_t gone = 0;
    if (!command.realm().readsShared(kGone, [&] { gone = linesGone(command); })) return;
    command.realm().readsShared(kLines, [&] {
        const Json::Value& lines = command.realm().shared(kLines);
        const std::int64_t written = gone + lines.size();
        // With 150 lines gone and 100 kept, `written` is 250. A `first` of 0 becomes 230, and the
        // loop sends indexes 80 to 99. A `first` of 250 or more sends nothing.
        first = std::max({first, gone, written - std::int64_t{kWorldLinesShown}});
        for (std::int64_t i = first; i < written; ++i)
            command.reply()["worldLst"].append(lines[static_cast<Json::ArrayIndex>(i - gone)]);
        // Lines skipped as too old count as read too.
        command.state()["worldLinesRead"] = Json::Int64{written};
    });
}

}  // namespace server
