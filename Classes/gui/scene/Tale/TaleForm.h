// The bases of the opening story's pages, which differ in how their text comes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tarsex/tarsex_gui/common/Placement.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class FontText;

/// A page takes every touch on the screen.
class TaleForm : public gui::Form {
public:
    explicit TaleForm(gui::Root* root);

    bool onTouchBegan(engine::Touch*) final;

protected:
    virtual void onTap() = 0;
    /// The scene of the following page, autoreleased.
    virtual gui::Root* makeNextPage() const = 0;
    void turnPage();

    /// An invisible panel of that design size in the middle of the window.
    gui::Widget* addTextPanel(engine::Size size);
    FontText* makeLine(int number, const char* fontKey = "white_2") const;
    static void addDarkBand(gui::Widget* parent, engine::Size size, std::uint8_t opacity,
                            const gui::Placement& placement);
    /// A dark band under the lines of `panel`, from `top` in the panel's points down to the window's foot and
    /// across the whole window, which the panel need not reach.
    static void addFootBand(gui::Widget* panel, float top, std::uint8_t opacity);
    static void addTouchHint(gui::Widget* parent, engine::Vec2 point, int zOrder);
};

/// Uncovers its lines one after another. A tap shows them all, and the next turns the page.
class RevealTaleForm : public TaleForm {
protected:
    struct Line {
        int number;
        gui::Placement placement;
    };

    using TaleForm::TaleForm;

    /// `fullFontKey` is the style in which a tap shows the lines.
    void reveal(gui::Widget* parent, std::vector<Line> lines, const char* fullFontKey);

private:
    void onTap() override;
    void startOnceShown();
    void runActionText();
    void createFont();

    gui::Widget* m_parent = nullptr;
    std::vector<Line> m_lines;
    const char* m_fullFontKey = nullptr;
    std::vector<engine::Node*> m_revealNodes;
    std::size_t m_nextLine = 0;
    bool m_finished = false;
};

/// Shows its lines a few at a time. A tap brings the next few, and on the last it turns the page.
class SegmentTaleForm : public TaleForm {
protected:
    /// The numbers of the texts that are shown together.
    using Segment = std::vector<int>;

    using TaleForm::TaleForm;

    /// Each segment's first line stands at `top`.
    void showSegments(gui::Widget* panel, engine::Vec2 top, std::vector<Segment> segments, float seconds);

private:
    void onTap() override;
    void stepSegment();
    void showNextSegment();

    gui::Widget* m_panel = nullptr;
    engine::Vec2 m_top;
    std::vector<Segment> m_segments;
    std::size_t m_nextSegment = 0;
    std::vector<FontText*> m_shownLines;
};

inline constexpr float kTaleLinePitch = 40;
inline constexpr int kTaleTextZ = 5;
