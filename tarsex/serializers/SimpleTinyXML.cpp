/*
 * Parses XML files with TinyXML and caches them by normalised path, so spellings that normalise
 * alike share one document. The cache owns the document, while the sections handed out only point
 * into it.
 */
#include "tarsex/serializers/SimpleTinyXML.h"

#include <tinyxml.h>

#include "engine/io/Files.h"
#include "tarsex/tarsex_utils/Log.h"
#include "tarsex/tarsex_utils/VekPath.h"

SimpleTinyXML::SimpleTinyXML() = default;
SimpleTinyXML::~SimpleTinyXML() = default;

const SimpleTinyXMLSection& SimpleTinyXML::open(const std::string& path) {
    const auto [entry, isNew] = m_cache.try_emplace(vek::VekPath::normalizePath(path));
    // A failed load is stored too, as a null section, so the file is not read again until it is
    // purged.
    if (isNew) entry->second = load(entry->first, path);
    return entry->second.section;
}

bool SimpleTinyXML::purge(const std::string& path) {
    return m_cache.erase(vek::VekPath::normalizePath(path)) > 0;
}

void SimpleTinyXML::purgeAll() {
    m_cache.clear();
}

// Reads from `path` but names `shownPath`, the caller's own spelling, in its messages.
SimpleTinyXML::RootSection SimpleTinyXML::load(const std::string& path, const std::string& shownPath) {
    const std::optional<std::string> bytes = engine::files::read(path);
    if (!bytes) {
        Log::assertError("xml resource file '%s' is not exist.", shownPath);
        return RootSection();
    }

    auto document = std::make_unique<TiXmlDocument>();
    // This setting is global to TinyXML, so it goes back to its default right after the parse.
    TiXmlBase::SetCondenseWhiteSpace(false);
    document->Parse(bytes->c_str(), nullptr, TIXML_ENCODING_UTF8);
    TiXmlBase::SetCondenseWhiteSpace(true);
    if (document->Error()) {
        Log::assertError("'%s' is not a valid xml file. error id = %d, error sit = (%d, %d), error info = %s",
                         shownPath, document->ErrorId(), document->ErrorRow() + 1, document->ErrorCol() + 1,
                         document->ErrorDesc());
        return RootSection();
    }

    const SimpleTinyXMLSection root(document->FirstChildElement());
    if (root.isNull()) Log::assertError("empty xml file: '%s'", shownPath);
    // Only the pointer to the document moves, so the element that `root` points to stays where it
    // is.
    return {root, std::move(document)};
}
