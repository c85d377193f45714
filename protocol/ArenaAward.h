// The arena's daily reward, which the client shows and the server pays. `base` is from arena_award.
#pragma once

namespace protocol {

constexpr int arenaPrestige(int base, int rank) {
    constexpr int kLastRankWithBonus = 50;
    if (rank > kLastRankWithBonus) return base;
    // The bonus falls from twice the award at the top to one and a half times; no rank is above the top.
    const double bonusFactor = (101.0 - (rank < 1 ? 1 : rank)) / 100 + 1;
    return base + static_cast<int>(bonusFactor * base);
}

constexpr int arenaStones(int base, int rank) {
    struct Bonus {
        int lastRank;
        int stones;
    };
    constexpr Bonus kBonuses[] = {{10, 100}, {50, 50}, {100, 20}};
    for (const Bonus& bonus : kBonuses) {
        if (rank <= bonus.lastRank) return base + bonus.stones;
    }
    return base;
}

}  // namespace protocol
