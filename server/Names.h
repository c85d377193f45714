// What the names that players see of one another may hold, and when two of them are the same name.
#pragma once

#include <string>
#include <string_view>

namespace server::names {

/// The longest line that players write to one another, in columns: one row of the world's panel, two of a
/// friend's, so that a line never pushes the others out of view.
inline constexpr int kLongestLine = 60;

/// More columns than any name of a role, a teammate or a ship takes: players name their roles in 15 bytes and
/// their ships in 10 columns, and the names that the game gives are shorter than this too.
inline constexpr int kLongestName = 32;

/// Whether a name is well-formed UTF-8 that shows all that it holds: no control, format or direction
/// character, no separator (but, where `blanks` allows them, single blanks between words), nothing drawn as
/// nothing, and no combining mark without a letter under it. It is in the composed form, in which a
/// keyboard types it, so that no two names are spelled apart and drawn alike.
bool isVisible(std::string_view name, bool blanks = false);

/// `name` with its letters and their accents taken apart, without the characters that `isVisible` refuses
/// as hidden, and with the letters of other scripts and the symbols that look like Latin ones (a Cyrillic a,
/// a Greek capital omicron, a full-width B, a Cherokee or Lisu capital, a Roman numeral) as those. Names with
/// the same bare form look alike, so only one of them may be taken.
std::string bare(std::string_view name);

/// Text that players write to one another without what `isVisible` refuses: the hidden characters, combining
/// marks on nothing and those beyond the few that may sit on one letter. Empty for text that is not UTF-8.
std::string shown(std::string_view text);

/// Columns as the game's text boxes count them: one for a character of ASCII, two for any other.
int columns(std::string_view text);

}  // namespace server::names
