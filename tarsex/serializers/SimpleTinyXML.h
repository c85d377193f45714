// Reads XML resource files and keeps the parsed documents until they are purged.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "tarsex/serializers/SimpleTinyXMLSection.h"
#include "tarsex/tarsex_utils/Singleton.h"

class TiXmlDocument;

/// Files are cached by their normalised path.
class SimpleTinyXML : public vek::Singleton<SimpleTinyXML> {
public:
    SimpleTinyXML();
    ~SimpleTinyXML() override;

    /// The root element, valid until the file is purged. A missing, invalid or empty file is reported once
    /// and gives a null section.
    const SimpleTinyXMLSection& open(const std::string& path);

    /// Returns whether the file was cached.
    bool purge(const std::string& path);
    void purgeAll();

private:
    struct RootSection {
        SimpleTinyXMLSection section;
        std::unique_ptr<TiXmlDocument> document;
    };

    static RootSection load(const std::string& path, const std::string& shownPath);

    std::map<std::string, RootSection> m_cache;
};
