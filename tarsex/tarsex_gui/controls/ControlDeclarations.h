// The names of the controls that screens most often point at, for headers that only keep pointers to them.
#pragma once

namespace gui {
class Button;
class CheckBox;
class Image;
class Label;
class PageView;
class ProgressBar;
class ScrollTreeView;
class ScrollView;
class SpliceImageWith1;
class SpliceImageWith3;
class SpliceImageWith9;
class StaticText;
}  // namespace gui

class FontText;
