/*
 * Reads a whole XML file and plays it to a delegate as start, text and end events. Expat goes
 * through the document twice: once without handlers to find errors, then with a Relay that
 * collects text and delivers it before the next tag. A missing or damaged file is logged and gives
 * false before the delegate hears anything.
 */
#include "engine/io/SaxParser.h"

#include <expat.h>

#include <memory>
#include <string>

#include "engine/base/Console.h"
#include "engine/io/Files.h"

namespace engine {

namespace {

using Parser = std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)>;

// Each pass needs a new parser, because one that has been given its final piece takes no more
// input.
Parser makeParser() {
    return {XML_ParserCreate(nullptr), XML_ParserFree};
}

bool parse(const Parser& parser, const std::string& xml) {
    // The closing true marks this as the last piece, which makes an element left open an error.
    return XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), true) == XML_STATUS_OK;
}

// Passes events on, joining text that expat splits at line ends and entities.
struct Relay {
    SaxDelegate& delegate;
    std::string text;

    // Expat may deliver "a &amp; b" as "a ", "&" and " b"; the delegate gets "a & b" in one call.
    // Both tag handlers go through here, so text arrives ahead of the tag that ends it, and empty
    // text is not reported.
    static SaxDelegate& flushed(void* self) {
        auto& relay = *static_cast<Relay*>(self);
        if (!relay.text.empty()) relay.delegate.textHandler(relay.text);
        relay.text.clear();
        return relay.delegate;
    }

    static void onStart(void* self, const char* name, const char** attributes) {
        flushed(self).startElement(name, attributes);
    }
    static void onEnd(void* self, const char* name) { flushed(self).endElement(name); }
    static void onText(void* self, const char* piece, int length) {
        // The piece has no terminating zero, so the length must be passed along.
        static_cast<Relay*>(self)->text.append(piece, length);
    }
};

}  // namespace

bool parseXmlFile(std::string_view path, SaxDelegate& delegate) {
    const std::string name(path);
    const auto xml = files::read(path);
    if (!xml) {
        console::error("XML file '" + name + "' is missing");
        return false;
    }

    // A dry run first, so that the delegate is never left with half a document.
    if (const Parser check = makeParser(); !parse(check, *xml)) {
        console::error("XML file '" + name +
                       "' is damaged: " + XML_ErrorString(XML_GetErrorCode(check.get())) + " in line " +
                       std::to_string(XML_GetCurrentLineNumber(check.get())));
        return false;
    }

    Relay relay{delegate, {}};
    const Parser parser = makeParser();
    // Expat keeps just this address and hands it to the static handlers as self, so the relay has
    // to live until the parse is over.
    XML_SetUserData(parser.get(), &relay);
    XML_SetElementHandler(parser.get(), Relay::onStart, Relay::onEnd);
    XML_SetCharacterDataHandler(parser.get(), Relay::onText);
    return parse(parser, *xml);
}

}  // namespace engine
