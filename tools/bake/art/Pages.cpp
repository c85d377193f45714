/*
 * Arranges frames on pages with stb_rect_pack, then describes and draws those pages. Both
 * packPages end in packOnto, which calls takePage until no frame is left; the one for animations
 * first gathers whole animations into batches by area. The slots of a finished page drive both
 * plist and compose, so the coordinates written and the pixels drawn agree.
 */
#include "tools/bake/art/Pages.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "tools/bake/art/Plist.h"

namespace bake {
namespace {

constexpr int kLargestPage = 4096;
// Animation pages are decoded when one of their frames is first drawn; this keeps that quick.
constexpr long kAnimationPageArea = 1024 * 1024;
// Each frame is surrounded by a copy of its edge, so that scaling never blends a neighbour in.
constexpr int kMargin = 1;

/// About as wide as the page will be high.
int pageWidth(const std::vector<stbrp_rect>& rects) {
    // Room for gaps between the frames: four rects of 100 by 100 give a width of 220, enough for
    // two in a row.
    constexpr double kSlack = 1.1;
    double area = 0;
    int widest = 0;
    for (const stbrp_rect& rect : rects) {
        area += rect.w * rect.h;
        widest = std::max<int>(widest, rect.w);
    }
    return std::clamp(static_cast<int>(std::sqrt(area) * kSlack), widest, kLargestPage);
}

/// Moves as many of `frames` as will fit onto a new page.
Page takePage(std::vector<Frame>& frames) {
    std::vector<stbrp_rect> rects(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        // A frame of 30 by 20 takes up 32 by 22. If that lands at 0,0, its slot is at 1,1, inside
        // the margin.
        rects[i].w = frames[i].size.width + 2 * kMargin;
        rects[i].h = frames[i].size.height + 2 * kMargin;
    }
    const int width = pageWidth(rects);
    // With as many nodes as the page is wide, the packer works to the exact pixel instead of
    // rounding widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context packer;
    stbrp_init_target(&packer, width, kLargestPage, nodes.data(), width);
    stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()));

    Page page;
    std::vector<Frame> leftOver;
    for (size_t i = 0; i < frames.size(); ++i) {
        // The packer restores the order of its input, so rects[i] still belongs to frames[i].
        const stbrp_rect& rect = rects[i];
        if (!rect.was_packed) {
            leftOver.push_back(frames[i]);
            continue;
        }
        page.slots.push_back({frames[i], rect.x + kMargin, rect.y + kMargin});
        // The page shrinks to what is used, margins included; the full height was only a limit.
        page.size = {std::max(page.size.width, rect.x + rect.w), std::max(page.size.height, rect.y + rect.h)};
    }
    frames = std::move(leftOver);
    return page;
}

// Counts neither margins nor gaps, so a page made from a batch comes out somewhat larger than
// this.
long areaOf(const std::vector<Frame>& frames) {
    long area = 0;
    for (const Frame& frame : frames) area += long{frame.size.width} * frame.size.height;
    return area;
}

/// Each animation's frames, in the order of the animations, then the frames that none of them shows.
std::vector<std::vector<Frame>> framesByAnimation(std::vector<Frame> frames,
                                                  const std::vector<Animation>& animations) {
    std::vector<std::vector<Frame>> groups;
    for (const Animation& animation : animations) {
        std::vector<Frame>& group = groups.emplace_back();
        for (const std::string& name : animation.frames) {
            const auto found = std::ranges::find(frames, name, &Frame::name);
            // The name is unknown, or an earlier animation has already taken the frame. A shared
            // frame is therefore stored once, with the first animation that shows it.
            if (found == frames.end()) continue;
            group.push_back(std::move(*found));
            frames.erase(found);
        }
    }
    groups.push_back(std::move(frames));
    return groups;
}

// Ends because every call to takePage places at least one frame, which requires that no frame
// exceeds 4094 pixels either way: the largest page less its two margins.
void packOnto(std::vector<Page>& pages, std::vector<Frame> frames) {
    while (!frames.empty()) pages.push_back(takePage(frames));
}

std::string braced(int first, int second) {
    return "{" + std::to_string(first) + "," + std::to_string(second) + "}";
}

}  // namespace

std::string Page::plist(const std::string& textureName, const std::vector<std::string>& furtherPages) const {
    Json::Value root;
    root["metadata"]["format"] = 2;
    root["metadata"]["textureFileName"] = textureName;
    root["metadata"]["size"] = braced(size.width, size.height);
    // Without further pages the key is absent altogether.
    for (const std::string& page : furtherPages) root["metadata"]["pages"].append(page);
    for (const auto& [frame, x, y] : slots) {
        // Entries are keyed by name, so names must be unique within a page.
        Json::Value& entry = root["frames"][frame.name];
        const std::string frameSize = braced(frame.size.width, frame.size.height);
        entry["frame"] = "{" + braced(x, y) + "," + frameSize + "}";
        // Frames are stored untrimmed and upright, so the offset is zero and the source size
        // equals the frame's.
        entry["offset"] = braced(0, 0);
        entry["rotated"] = false;
        entry["sourceSize"] = frameSize;
        // The words of a picture shown whole, where a pointer should not lie.
        const Picture::Words& words = frame.picture->words;
        // The words are measured from the corner of the picture, so their place holds only for a
        // frame that covers all of it.
        const bool whole = frame.x == 0 && frame.y == 0 && frame.size.width == frame.picture->size.width &&
                           frame.size.height == frame.picture->size.height;
        if (whole && words.size.width > 0)
            entry["words"] =
                "{" + braced(words.x, words.y) + "," + braced(words.size.width, words.size.height) + "}";
    }
    return writePlist(root);
}

Bitmap Page::compose(const std::function<Bitmap(const Picture&)>& draw) const {
    Bitmap page(size);
    for (const auto& [frame, left, top] : slots) {
        // Draws once per slot, even where several frames come from the same picture.
        const Bitmap source = draw(*frame.picture);
        const auto [width, height] = frame.size;
        for (int y = -kMargin; y < height + kMargin; ++y) {
            for (int x = -kMargin; x < width + kMargin; ++x) {
                // For a frame 30 wide, x runs from -1 to 30 and is clamped to 0 to 29, which
                // repeats the outer columns in the margin. Slots lie at least one margin inside
                // the page, so these writes stay on it.
                page.at(left + x, top + y) =
                    source.at(frame.x + std::clamp(x, 0, width - 1), frame.y + std::clamp(y, 0, height - 1));
            }
        }
    }
    return page;
}

// Limited only by the largest page, not by the area kept to for animations.
std::vector<Page> packPages(std::vector<Frame> frames) {
    std::vector<Page> pages;
    packOnto(pages, std::move(frames));
    return pages;
}

std::vector<Page> packPages(std::vector<Frame> frames, const std::vector<Animation>& animations) {
    std::vector<Page> pages;
    std::vector<Frame> batch;
    for (std::vector<Frame>& group : framesByAnimation(std::move(frames), animations)) {
        // Groups of 600,000, 300,000 and 400,000 pixels become two batches, the first two together
        // and the third alone. A group is never split here, so one above the limit forms a batch
        // that is too large.
        if (!batch.empty() && areaOf(batch) + areaOf(group) > kAnimationPageArea)
            packOnto(pages, std::exchange(batch, {}));
        std::ranges::move(group, std::back_inserter(batch));
    }
    // The last batch is still waiting when the loop ends. It may hold the frames of no animation
    // next to those of the last ones.
    packOnto(pages, std::move(batch));
    return pages;
}

}  // namespace bake
