/*
 * Plans every file that comes from the art catalogue, once names have been checked across all
 * sheets. A sheet becomes one or more pages, each a plist with its image, and may bring an
 * animation file that loads it. Texts are built at once, whereas images are left as functions that
 * ask the studio for bitmaps later, so catalogue and studio must outlive the output's write.
 * Mistakes are collected per sheet or picture, so one bad entry does not hide the others, and the
 * caller has to check for them afterwards.
 */
#include "tools/bake/art/ArtFiles.h"

#include "tools/bake/art/Pages.h"
#include "tools/bake/art/Particles.h"

namespace bake {
namespace {

/// The engine keeps all frames in one cache and all animations in another, so names must be unique.
void checkNames(const Catalogue& catalogue, Problems& problems) {
    using Origins = std::map<std::string, std::string>;
    const auto claim = [&problems](Origins& claimed, const std::string& name, const std::string& origin) {
        problems.guard(origin, [&] {
            // An insertion that fails leaves the first owner in place, so each later duplicate is
            // reported against that same first one.
            const auto [first, isNew] = claimed.try_emplace(name, origin);
            if (!isNew) throw std::runtime_error(name + " is already defined in " + first->second);
        });
    };
    Origins frames;
    Origins animations;
    // The frames of all sheets are gathered before any animation is looked at, because an
    // animation may use frames from another sheet.
    for (const auto& [path, sheet] : catalogue.sheets) {
        for (const Frame& frame : sheet.frames) claim(frames, frame.name, frame.picture->origin);
    }
    for (const auto& [path, sheet] : catalogue.sheets) {
        for (const Animation& animation : sheet.animations) {
            claim(animations, animation.name, animation.origin);
            // Each animation has its own guard, so the first unknown frame ends the check of this
            // animation only.
            problems.guard(animation.origin + ": " + animation.name, [&] {
                for (const std::string& frame : animation.frames) {
                    if (!frames.contains(frame)) throw std::runtime_error("unknown frame " + frame);
                }
            });
        }
    }
}

// Index 0 keeps the plain path and index 1 gives path_page2, so page numbers in file names count
// from one.
std::string pageStem(const std::string& path, size_t index) {
    return index == 0 ? path : path + "_page" + std::to_string(index + 1);
}

std::string fileName(const std::string& path) {
    return fs::path(path).filename().string();
}

/// The first page names the others, so that loading it loads the whole sheet.
void planSheet(const std::string& path, const Sheet& sheet, const Studio& studio, OutputFolder& output) {
    // The packer is given the animations only for a sheet that an animation file loads.
    const std::vector<Page> pages =
        sheet.animationFile.empty() ? packPages(sheet.frames) : packPages(sheet.frames, sheet.animations);
    // The widget library takes pieces from this one sheet, so a second page is refused here.
    if (pages.size() > 1 && path == kPieceSheet) throw std::runtime_error("the pieces do not fit one page");

    std::vector<std::string> furtherPages;
    for (size_t i = 1; i < pages.size(); ++i) furtherPages.push_back(fileName(pageStem(path, i)) + ".plist");

    for (size_t i = 0; i < pages.size(); ++i) {
        const Page& page = pages[i];
        const std::string stem = pageStem(path, i);
        // The exchange hands the list to the first page and leaves it empty, so the later pages
        // name no others.
        const std::string plist = page.plist(fileName(stem) + ".png", std::exchange(furtherPages, {}));
        // The image's key is made of the layout and, for each slot, the frame's name and its
        // picture's cache key. It changes when a frame moves or a picture is redrawn, and is known
        // without composing anything.
        std::string ingredients = plist;
        for (const Page::Slot& slot : page.slots) ingredients += slot.frame.name + slot.frame.picture->key;

        output.add(stem + ".plist", path, plist);
        // The page is copied into the function because the vector of pages ends with this call,
        // while the studio is only referred to.
        output.add(stem + ".png", path, digest(ingredients), [page, &studio] {
            return page.compose([&studio](const Picture& picture) { return studio.bitmap(picture); }).toPng();
        });
    }
}

std::string animationXml(const std::string& path, const Sheet& sheet) {
    const auto tag = [](const std::string& name, const std::string& text) {
        return "  <" + name + ">" + escapeXml(text) + "</" + name + ">\n";
    };
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<animations>\n";
    // Only the first page's plist is named, as that one leads to the rest. A sheet without frames
    // of its own has no plist tag, and its animations use the frames of other sheets.
    if (!sheet.frames.empty()) xml += tag("plist", fileName(path) + ".plist");
    for (const Animation& animation : sheet.animations) {
        xml += "<animation>\n" + tag("name", animation.name) + tag("delay", fromNumber(animation.delay)) +
               tag("flipX", animation.flipX ? "true" : "false") +
               tag("flipY", animation.flipY ? "true" : "false");
        for (const std::string& frame : animation.frames) xml += tag("spriteFrame", frame);
        xml += "</animation>\n";
    }
    return xml + "</animations>\n";
}

}  // namespace

Json::Value planArt(const Catalogue& catalogue, const Studio& studio, OutputFolder& output,
                    Problems& problems) {
    checkNames(catalogue, problems);

    Json::Value startUpSheets(Json::arrayValue);
    for (const auto& [path, sheet] : catalogue.sheets) {
        problems.guard(path, [&] {
            planSheet(path, sheet, studio, output);
            // This return leaves only the guarded function. It also keeps the sheet out of the
            // start-up list, since its animation file loads it.
            if (!sheet.animationFile.empty())
                return output.add(sheet.animationFile, path, animationXml(path, sheet));
            if (!sheet.frames.empty()) startUpSheets.append("datas/" + path + ".plist");
        });
    }
    for (const auto& [path, picture] : catalogue.images) {
        // The path's extension picks the encoder: .jpg is encoded from the bitmap, and anything
        // else takes the studio's PNG. The function holds a pointer to the picture, which stays in
        // the catalogue.
        const auto encode = [&studio, picture, isJpeg = path.ends_with(".jpg")] {
            return isJpeg ? studio.bitmap(*picture).toJpeg() : studio.png(*picture);
        };
        problems.guard(picture->where(), [&] { output.add(path, picture->origin, picture->key, encode); });
    }
    for (const Emitter& emitter : catalogue.emitters) {
        problems.guard(emitter.texture->where(),
                       [&] { output.add(emitter.path, emitter.texture->origin, particlePlist(emitter)); });
    }
    return startUpSheets;
}

}  // namespace bake
