// Reads an XML file as a stream of events.
#pragma once

#include <string_view>

namespace engine {

class SaxDelegate {
public:
    virtual ~SaxDelegate() = default;

    // `attributes` holds names and values in turn and ends with null.
    virtual void startElement(std::string_view name, const char** attributes) = 0;
    virtual void endElement(std::string_view name) = 0;
    // All the text between two tags in one piece, entities resolved and blanks kept.
    virtual void textHandler(std::string_view text) = 0;
};

// A missing or malformed file is logged by name and gives false; the delegate then hears nothing at all.
bool parseXmlFile(std::string_view path, SaxDelegate& delegate);

}  // namespace engine
