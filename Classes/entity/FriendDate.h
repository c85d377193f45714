// What the server told about the friend whose home is being visited.
#pragma once

#include <string>

struct FriendDate {
    std::string rName;
    std::string rid;
    int level = 0;
    int exp = 0;
    int maxExp = 0;
    int imgID = 0;
    int fKeltraLCount = 0;  ///< sea raiders left in the friend's home
    bool fHaveKeltra = false;
    bool haveBox = false;
    bool canPrayer = false;
    int vipLevel = 0;
    int roleFightValue = 0;
    int rank = 0;
    int prayer = 0;
    std::string intimacyLevel;  ///< a key of the friendship level table
};
