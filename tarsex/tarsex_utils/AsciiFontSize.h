// The widths of the ASCII characters, measured once for each font and size.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>

#include "tarsex/tarsex_utils/Singleton.h"

class AsciiFontSize : public vek::Singleton<AsciiFontSize> {
public:
    /// Selects the font that getAsciiFontSize answers for.
    void setAsciiFontSize(const std::string& font, int size);

    /// The width in pixels; 0 for a control character, a byte beyond ASCII, or before a font is selected.
    int getAsciiFontSize(char character) const;

private:
    using Widths = std::array<int, 128>;

    std::map<std::pair<std::string, int>, Widths> m_tables;
    const Widths* m_current = nullptr;
};
