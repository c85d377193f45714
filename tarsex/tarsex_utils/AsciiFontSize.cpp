/*
 * Measures the characters from the space upwards one by one when a font and size are first
 * selected, and keeps the table, so selecting them again only moves a pointer.
 */
#include "tarsex/tarsex_utils/AsciiFontSize.h"

#include "engine/io/TextRenderer.h"

void AsciiFontSize::setAsciiFontSize(const std::string& font, int size) {
    const auto [table, isNew] = m_tables.try_emplace({font, size});
    Widths& widths = table->second;
    // Map elements stay in place, so this pointer survives later insertions.
    m_current = &widths;
    if (!isNew) return;
    for (size_t code = ' '; code < widths.size(); ++code) {
        widths[code] = engine::measureText(std::string(1, static_cast<char>(code)), font, size).width;
    }
}

int AsciiFontSize::getAsciiFontSize(char character) const {
    const auto code = static_cast<unsigned char>(character);
    return m_current && code < m_current->size() ? (*m_current)[code] : 0;
}
