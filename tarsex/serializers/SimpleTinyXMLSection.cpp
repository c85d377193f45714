/*
 * Walks a TinyXML tree through sections that hold a single element pointer, and turns the text of
 * child elements into values. The readers share one template that finds the child and hands it to
 * a converter: strings and numbers start from its text, while bools and vectors have converters
 * that can also be called on an element directly. A null element is logged and not dereferenced,
 * so chained calls need no check between them.
 */
#include "tarsex/serializers/SimpleTinyXMLSection.h"

#include <tinyxml.h>

#include "tarsex/tarsex_utils/Log.h"
#include "tarsex/tarsex_utils/VekCString.h"
#include "tarsex/tarsex_utils/VekString.h"

using vek::VekCString;
using vek::VekString;

namespace {

bool checkNotNull(const TiXmlElement* element) {
    if (!element) Log::error("you have accessed a null element.");
    return element != nullptr;
}

// GetText gives null when the element does not begin with text, and a std::string cannot be built
// from null.
std::string textOf(const TiXmlElement* element) {
    return element->GetText() ? element->GetText() : "";
}

float toFloat(const std::string& text) {
    return static_cast<float>(VekCString::string2Double(text.c_str()));
}

/// The first `count` numbers of the element's text, or as many zeros.
std::vector<float> numbersOf(const TiXmlElement* element, size_t count) {
    // Filled with zeros up front, so that the early returns also give `count` elements, which the
    // tranVector functions index without a check.
    std::vector<float> numbers(count);
    if (!checkNotNull(element)) return numbers;
    const std::string text = textOf(element);
    std::vector<std::string> pieces;
    SimpleTinyXMLSection::splitContent(pieces, text.c_str());
    // There is no partial result: "1 2" read as three numbers gives 0, 0, 0 and not 1, 2, 0.
    if (pieces.size() < count) {
        Log::error("xml content '%s' of tag '%s' is not a Vector%zu.", text, element->Value(), count);
        return numbers;
    }
    for (size_t i = 0; i < count; ++i) numbers[i] = toFloat(pieces[i]);
    return numbers;
}

}  // namespace

// A child that is merely absent gives a null section without a log entry; only calling this on a
// null section is logged.
SimpleTinyXMLSection SimpleTinyXMLSection::sub(const std::string& name) const {
    if (!checkNotNull(m_element)) return *this;
    return SimpleTinyXMLSection(name.empty() ? m_element->FirstChildElement()
                                             : m_element->FirstChildElement(name.c_str()));
}

SimpleTinyXMLSection SimpleTinyXMLSection::next(const std::string& name) const {
    if (!checkNotNull(m_element)) return *this;
    return SimpleTinyXMLSection(name.empty() ? m_element->NextSiblingElement()
                                             : m_element->NextSiblingElement(name.c_str()));
}

SimpleTinyXMLSection SimpleTinyXMLSection::operator[](const std::string& path) const {
    SimpleTinyXMLSection section = *this;
    for (const std::string& name : VekString::split(path, "/")) {
        section = section.sub(name);
        // Another step from a null section would log an error, so a path that breaks off ends
        // quietly here.
        if (section.isNull()) break;
    }
    return section;
}

// The converter only runs on a child that was found, which is why textOf can do without a null
// check. Otherwise `{}` gives false for a bool and an empty string for text.
template <class Value>
Value SimpleTinyXMLSection::read(const std::string& key, Value (*convert)(const TiXmlElement*)) const {
    if (!checkNotNull(m_element)) return {};
    if (const TiXmlElement* child = m_element->FirstChildElement(key.c_str())) return convert(child);
    Log::assertError("'%s' does not contain a child node '%s'", m_element->Value(), key);
    return {};
}

std::string SimpleTinyXMLSection::readString(const std::string& key) const {
    return VekString::trim(readUntrimString(key));
}

std::string SimpleTinyXMLSection::readUntrimString(const std::string& key) const {
    return read(key, textOf);
}

// A missing child arrives here as an empty string, so the result is then whatever string2Int makes
// of that.
int SimpleTinyXMLSection::readInt(const std::string& key) const {
    return VekCString::string2Int(readString(key).c_str());
}

float SimpleTinyXMLSection::readFloat(const std::string& key) const {
    return toFloat(readString(key));
}

bool SimpleTinyXMLSection::readBool(const std::string& key) const {
    return read(key, tranBool);
}

GxVector2<float> SimpleTinyXMLSection::readVector2(const std::string& key) const {
    return read(key, tranVector2);
}

vek::TVector3<float> SimpleTinyXMLSection::readVector3(const std::string& key) const {
    return read(key, tranVector3);
}

vek::TVector4<float> SimpleTinyXMLSection::readVector4(const std::string& key) const {
    return read(key, tranVector4);
}

bool SimpleTinyXMLSection::tranBool(const TiXmlElement* element) {
    if (!checkNotNull(element)) return false;
    const std::string text = VekString::trim(textOf(element));
    // The search also gives npos for an empty text, as it does for "0" and "000". "0.0" has a
    // point in it and therefore counts as true.
    const bool isEmptyOrZero = text.find_first_not_of('0') == std::string::npos;
    return !isEmptyOrZero && !VekString::equal(text, "false", true);
}

GxVector2<float> SimpleTinyXMLSection::tranVector2(const TiXmlElement* element) {
    const std::vector<float> n = numbersOf(element, 2);
    return {n[0], n[1]};
}

vek::TVector3<float> SimpleTinyXMLSection::tranVector3(const TiXmlElement* element) {
    const std::vector<float> n = numbersOf(element, 3);
    return {n[0], n[1], n[2]};
}

vek::TVector4<float> SimpleTinyXMLSection::tranVector4(const TiXmlElement* element) {
    const std::vector<float> n = numbersOf(element, 4);
    return {n[0], n[1], n[2], n[3]};
}

// Adds to what `pieces` already holds. `content` must not be null, since a string_view is built
// from it.
void SimpleTinyXMLSection::splitContent(std::vector<std::string>& pieces, const char* content) {
    constexpr std::string_view kSeparators = "\t\n\r ,";
    const std::string_view text = content;
    // Each round starts on the first character of a piece, so a run of separators makes no empty
    // piece: "1, 2" gives "1" and "2".
    for (size_t start = text.find_first_not_of(kSeparators); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(kSeparators, start);
        // For a last piece with nothing after it, `end` is npos. The length is then larger than
        // what is left, substr stops at the end of the text, and the next search finds nothing and
        // ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kSeparators, end);
    }
}
