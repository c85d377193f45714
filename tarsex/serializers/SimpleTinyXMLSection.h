// A light handle on one element of a cached XML document.
#pragma once

#include <string>
#include <vector>

#include "tarsex/tarsex_utils/Vectors.h"

class TiXmlElement;

/// Valid while its document is cached. Using a null section, or reading a child that does not exist, is
/// reported through the log and gives a null section or an empty value.
class SimpleTinyXMLSection {
public:
    explicit SimpleTinyXMLSection(const TiXmlElement* element = nullptr) : m_element(element) {}

    bool isNull() const { return !m_element; }

    /// The first child, or the next sibling, of that name; an empty name matches any. Null when there is
    /// none.
    SimpleTinyXMLSection sub(const std::string& name = {}) const;
    SimpleTinyXMLSection next(const std::string& name = {}) const;
    /// Descends along a path such as "ship/cabin".
    SimpleTinyXMLSection operator[](const std::string& path) const;

    /// These read the text of the first child named `key`.
    std::string readString(const std::string& key) const;
    std::string readUntrimString(const std::string& key) const;
    int readInt(const std::string& key) const;
    float readFloat(const std::string& key) const;
    bool readBool(const std::string& key) const;
    GxVector2<float> readVector2(const std::string& key) const;
    vek::TVector3<float> readVector3(const std::string& key) const;
    vek::TVector4<float> readVector4(const std::string& key) const;

    /// False for no text, "false" in any case and digits that make 0; true for anything else.
    static bool tranBool(const TiXmlElement* element);
    /// Surplus numbers are ignored; too few are reported and give zeros.
    static GxVector2<float> tranVector2(const TiXmlElement* element);
    static vek::TVector3<float> tranVector3(const TiXmlElement* element);
    static vek::TVector4<float> tranVector4(const TiXmlElement* element);

    /// Appends the pieces between runs of white space and commas.
    static void splitContent(std::vector<std::string>& pieces, const char* content);

private:
    /// `convert` applied to the child named `key`, or an empty value.
    template <class Value>
    Value read(const std::string& key, Value (*convert)(const TiXmlElement*)) const;

    const TiXmlElement* m_element;
};
