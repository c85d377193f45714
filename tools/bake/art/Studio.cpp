#include "tools/bake/art/Studio.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>
#include <sstream>

#include "tools/bake/art/Expander.h"
#include "tools/bake/base/Jobs.h"

namespace bake {
namespace {

// Raise the number when the same recipe is to give other pixels, or caches keep the old ones.
constexpr const char* kRevision = "picture 1";
// A pixel whose colour or opacity differs by more than this where the captions are left out belongs to them;
// less is the soft edge of a shadow that they cast.
constexpr int kInkDifference = 24;

}  // namespace

void Studio::prepare(const std::vector<Picture*>& pictures, std::ostream& progress) const {
    std::vector<Job> jobs;
    for (Picture* picture : pictures) {
        jobs.push_back({picture->where(), [this, picture] {
                            picture->key =
                                digest(kRevision + expandPicture(*picture, m_catalogue, Typeset::NamesOnly));
                            if (!m_cache.has(picture->key)) png(*picture);
                            picture->words = wordsOf(*picture);
                        }});
    }
    runJobs("Drawing pictures", jobs, progress);
}

std::string Studio::png(const Picture& picture) const {
    return m_cache.fetch(picture.key, [&] {
        return Bitmap::fromSvg(expandPicture(picture, m_catalogue, Typeset::Fully), picture.size).toPng();
    });
}

// The least rectangle that holds every pixel that the captions change: where the player reads them.
Picture::Words Studio::wordsOf(const Picture& picture) const {
    if (!hasLettering(picture, m_catalogue)) return {};
    std::istringstream kept(m_cache.fetch(digest("words " + picture.key), [&] {
        const Bitmap lettered = bitmap(picture);
        const Bitmap bare =
            Bitmap::fromSvg(expandPicture(picture, m_catalogue, Typeset::Unlettered), picture.size);
        int left = picture.size.width, top = picture.size.height, right = -1, bottom = -1;
        for (int y = 0; y < picture.size.height; ++y) {
            for (int x = 0; x < picture.size.width; ++x) {
                const Bitmap::Pixel& one = lettered.at(x, y);
                const Bitmap::Pixel& other = bare.at(x, y);
                const bool inked = std::ranges::any_of(std::views::iota(0, 4), [&](int channel) {
                    return std::abs(one[channel] - other[channel]) > kInkDifference;
                });
                if (!inked) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (right < 0) return std::string("0 0 0 0");
        return std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(right + 1 - left) +
               " " + std::to_string(bottom + 1 - top);
    }));
    Picture::Words words;
    kept >> words.x >> words.y >> words.size.width >> words.size.height;
    return words;
}

}  // namespace bake
