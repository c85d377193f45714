// Draws the pictures of the catalogue, each only once for as long as the cache keeps it.
#pragma once

#include <iosfwd>

#include "tools/bake/art/Bitmap.h"
#include "tools/bake/art/Catalogue.h"
#include "tools/bake/base/Cache.h"

namespace bake {

class Studio {
public:
    Studio(const Catalogue& catalogue, const Cache& cache) : m_catalogue(catalogue), m_cache(cache) {}

    /// Gives the pictures their keys and the places of their words, and draws, in parallel, those that the
    /// cache lacks.
    void prepare(const std::vector<Picture*>& pictures, std::ostream& progress) const;

    /// Both take a prepared picture.
    std::string png(const Picture& picture) const;
    Bitmap bitmap(const Picture& picture) const { return Bitmap::fromPng(png(picture)); }

private:
    Picture::Words wordsOf(const Picture& picture) const;

    const Catalogue& m_catalogue;
    const Cache& m_cache;
};

}  // namespace bake
