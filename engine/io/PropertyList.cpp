/*
 * Builds a tree of Values from the events of an XML parse. Builder keeps the open dictionaries and
 * arrays on a stack, and add() puts each finished value into the innermost one, or makes it the
 * root when none is open. Once the document is marked malformed, later end tags are ignored and
 * the result is null.
 */
#include "engine/io/PropertyList.h"

#include <optional>
#include <utility>

#include "engine/base/Console.h"
#include "engine/io/SaxParser.h"

namespace engine {

namespace {

// Deeper nesting is refused: destroying it would overflow the stack.
constexpr std::size_t kMaxDepth = 64;

class Builder : public SaxDelegate {
public:
    // The root value; null when the document is no property list.
    Value takeResult() { return m_malformed ? Value() : std::move(m_root); }

    void startElement(std::string_view name, const char**) override {
        // Forgets the white space between tags, so that an empty element gives an empty text.
        m_text.clear();
        if (name == "dict" || name == "array") m_open.emplace_back().isDictionary = name == "dict";
        // The limit is on containers open at once: 64 are accepted, the 65th marks the document
        // malformed.
        if (m_open.size() > kMaxDepth) m_malformed = true;
    }

    // Assigning is enough, since the parser joins the pieces of a text before it passes them on.
    void textHandler(std::string_view text) override { m_text = text; }

    void endElement(std::string_view name) override {
        if (m_malformed || name == "plist") return;
        if (name == "dict" || name == "array") {
            // A container becomes a value only here, at its end tag, when its contents are
            // complete.
            closeContainer();
        } else if (name == "key" && !m_open.empty()) {
            m_open.back().key = m_text;
        } else if (name == "true" || name == "false") {
            add(name == "true");
        } else if (name == "integer" || name == "real") {
            // Integers are stored as doubles too.
            add(Value(m_text).asDouble());
        } else if (name == "string" || name == "data" || name == "date") {
            // The contents of data and date elements are kept as their plain text, undecoded.
            add(m_text);
        } else {
            m_malformed = true;
        }
    }

private:
    // Only entries or items gets filled, depending on isDictionary. The key waits here for the
    // value that follows it.
    struct Container {
        bool isDictionary = false;
        Value::Dictionary entries;
        Value::Array items;
        std::optional<std::string> key;
    };

    void closeContainer() {
        Container done = std::move(m_open.back());
        // Has to come before add(), which would otherwise put the container into itself instead of
        // its parent.
        m_open.pop_back();
        add(done.isDictionary ? Value(std::move(done.entries)) : Value(std::move(done.items)));
    }

    void add(Value value) {
        if (m_open.empty()) {
            m_root = std::move(value);
        } else if (Container& parent = m_open.back(); !parent.isDictionary) {
            parent.items.push_back(std::move(value));
        } else if (parent.key) {
            // Taking the key also clears it, so a second value without a key of its own ends in
            // the malformed branch.
            parent.entries[*std::exchange(parent.key, std::nullopt)] = std::move(value);
        } else {
            m_malformed = true;
        }
    }

    std::vector<Container> m_open;
    std::string m_text;
    Value m_root;
    bool m_malformed = false;
};

}  // namespace

Value loadPropertyList(std::string_view path) {
    Builder builder;
    if (!parseXmlFile(path, builder)) return {};
    Value root = builder.takeResult();
    // Also reached by a well-formed file without any value, such as an empty plist element. Files
    // that the parser rejects were logged there.
    if (root.isNull()) console::error("'" + std::string(path) + "' is not a property list");
    return root;
}

}  // namespace engine
