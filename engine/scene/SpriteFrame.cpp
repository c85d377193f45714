#include "engine/scene/SpriteFrame.h"

#include "engine/base/Console.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

std::string texturePathOf(const Value& sheet, const std::string& plistPath) {
    const std::string& name = sheet["metadata"]["textureFileName"].asString();
    if (!name.empty()) return files::pathBeside(name, plistPath);
    return plistPath.substr(0, plistPath.rfind('.')) + ".png";
}

Ptr<SpriteFrame> readFrame(const Value& entry, Texture* texture) {
    const auto box = entry["frame"].asNumbers(4);
    const auto offset = entry["offset"].asNumbers(2);
    const Rect rect{box[0], box[1], box[2], box[3]};
    const auto source = entry["sourceSize"].asNumbers(2);
    const Size originalSize = entry.has("sourceSize") ? Size{source[0], source[1]} : rect.size;
    Ptr<SpriteFrame> frame =
        make<SpriteFrame>(texture, rect, entry["rotated"].asBool(), Vec2{offset[0], offset[1]}, originalSize);
    // Written from the picture's top left, as its frame.
    if (entry.has("words")) {
        const auto words = entry["words"].asNumbers(4);
        frame->setWords({words[0], originalSize.height - words[1] - words[3], words[2], words[3]});
    }
    return frame;
}

}  // namespace

SpriteFrame::SpriteFrame(Texture* texture)
    : SpriteFrame(texture, {{}, texture ? texture->getSize() : Size{}}) {}

SpriteFrame::SpriteFrame(Texture* texture, Rect rect) : SpriteFrame(texture, rect, false, {}, rect.size) {}

SpriteFrame::SpriteFrame(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize)
    : m_texture(texture),
      m_rect(rect),
      m_rotated(rotated),
      m_offset(offset),
      m_originalSize(originalSize),
      m_name(texture ? texture->getPath() : "") {}

SpriteFrameCache& SpriteFrameCache::instance() {
    static auto* cache = new SpriteFrameCache;
    return *cache;
}

bool SpriteFrameCache::addSheet(const std::string& plistPath) {
    const std::string key = files::fullPath(plistPath);
    if (m_namesBySheet.contains(key)) return true;

    const Value sheet = loadPropertyList(plistPath);
    std::vector<std::string> names;
    if (!addPage(sheet, plistPath, names)) return false;
    bool whole = true;
    for (const Value& page : sheet["metadata"]["pages"].asArray()) {
        const std::string pagePath = files::pathBeside(page.asString(), plistPath);
        whole &= addPage(loadPropertyList(pagePath), pagePath, names);
    }
    m_namesBySheet[key] = std::move(names);
    return whole;
}

bool SpriteFrameCache::addPage(const Value& page, const std::string& plistPath,
                               std::vector<std::string>& names) {
    if (!page["frames"].isDictionary()) {
        if (!page.isNull()) console::error("'" + plistPath + "' is not a sprite sheet.");
        return false;
    }
    Texture* texture = TextureCache::instance().addImage(texturePathOf(page, plistPath));
    if (!texture) return false;
    for (const auto& [name, entry] : page["frames"].asDictionary()) {
        if (m_frames.contains(name)) continue;
        add(name, readFrame(entry, texture));
        names.push_back(name);
    }
    return true;
}

void SpriteFrameCache::removeSheet(const std::string& plistPath) {
    const auto sheet = m_namesBySheet.extract(files::fullPath(plistPath));
    if (!sheet) return;
    for (const std::string& name : sheet.mapped()) m_frames.erase(name);
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame) {
    frame->setName(name);
    m_frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::clear() {
    m_frames.clear();
    m_namesBySheet.clear();
}

}  // namespace engine
