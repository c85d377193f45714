#include "tools/bake/art/Studio.h"

#include "tools/bake/art/Expander.h"
#include "tools/bake/base/Jobs.h"

namespace bake {
namespace {

// Raise the number when the same recipe is to give other pixels, or caches keep the old ones.
constexpr const char* kRevision = "picture 1";

}  // namespace

void Studio::prepare(const std::vector<Picture*>& pictures, std::ostream& progress) const {
    std::vector<Job> jobs;
    for (Picture* picture : pictures) {
        jobs.push_back({picture->where(), [this, picture] {
                            picture->key =
                                digest(kRevision + expandPicture(*picture, m_catalogue, Typeset::NamesOnly));
                            if (!m_cache.has(picture->key)) png(*picture);
                        }});
    }
    runJobs("Drawing pictures", jobs, progress);
}

std::string Studio::png(const Picture& picture) const {
    return m_cache.fetch(picture.key, [&] {
        return Bitmap::fromSvg(expandPicture(picture, m_catalogue, Typeset::Fully), picture.size).toPng();
    });
}

}  // namespace bake
