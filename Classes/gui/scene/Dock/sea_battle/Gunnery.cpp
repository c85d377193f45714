/*
 * Finds the look of a ship's shots by its picture in a fixed table, and falls back to the plain
 * ball for a picture without a row.
 */
#include "Classes/gui/scene/Dock/sea_battle/Gunnery.h"

#include <algorithm>

namespace {

constexpr Gunnery kPlain;

// A row that stops early takes the struct's defaults for the rest: shipeq_clothes_2.png names no
// hit animation, so it keeps "collision" and fires one ball.
constexpr Gunnery kSpecial[] = {
    {"monster_haigui.png", "sqgj3.png", "sqgjyou", "sqsj"},
    {"monster_pipa.png", "sqgj3.png", "sqgjyou", "sqsj"},
    {"monster_youlingship.png", "sea_youling_paodan_01.png", "ylgjyou", "ylsj", 1, false, "ylqs"},
    {"shipeq_clothes_1.png", "zygj.png", "zygjyou", "zysj", 3, true},
    {"shipeq_clothes_2.png", "qhgj1.png", "qhgjyou"},
    {"shipeq_clothes_3.png", "msgj1.png", "msgjyou", "mssj"},
    {"shipeq_clothes_4.png", "qqgj1.png", "qqgjyou", "qqsj", 3},
    {"shipeq_clothes_5.png", "mlgj.png", "mlgjyou"},
    {"shipeq_clothes_6.png", "zygj.png", "zygjyou", "zysj", 3},
    {"shipeq_clothes_7.png", "sweetgj.png", "sweetgjyou", "sweetsj"},
    {"shipeq_clothes_8.png", "fhgj1.png", "fhgjyou"},
    {"shipeq_clothes_9.png", "sqgj1.png", "sqgjyou", "sqsj"},
};

}  // namespace

// The result refers to a constant that lasts as long as the program.
const Gunnery& Gunnery::of(std::string_view picture) {
    const auto* found = std::ranges::find(kSpecial, picture, &Gunnery::shipPicture);
    return found == std::end(kSpecial) ? kPlain : *found;
}
