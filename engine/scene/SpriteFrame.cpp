#include "engine/scene/SpriteFrame.h"

#include "engine/base/Console.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

int g_pagesRead = 0;

std::string texturePathOf(const Value& sheet, const std::string& plistPath) {
    const std::string& name = sheet["metadata"]["textureFileName"].asString();
    if (!name.empty()) return files::pathBeside(name, plistPath);
    return plistPath.substr(0, plistPath.rfind('.')) + ".png";
}

// Where one frame lies in its page's texture.
struct FrameEntry {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
    Rect words;  // where the picture draws its captions, from its bottom left
};

FrameEntry readFrame(const std::string& name, const Value& entry) {
    const auto box = entry["frame"].asNumbers(4);
    const auto offset = entry["offset"].asNumbers(2);
    const Rect rect{box[0], box[1], box[2], box[3]};
    const auto source = entry["sourceSize"].asNumbers(2);
    const Size originalSize = entry.has("sourceSize") ? Size{source[0], source[1]} : rect.size;
    FrameEntry frame{name, rect, entry["rotated"].asBool(), Vec2{offset[0], offset[1]}, originalSize, {}};
    // Written from the picture's top left, as its frame.
    if (entry.has("words")) {
        const auto words = entry["words"].asNumbers(4);
        frame.words = {words[0], originalSize.height - words[1] - words[3], words[2], words[3]};
    }
    return frame;
}

// What a page's property list says, without its texture, so that holding it holds no pixels.
struct Page {
    std::size_t bytesHash = 0;
    std::string texturePath;
    std::vector<FrameEntry> frames;
    std::vector<std::string> furtherPages;  // only in a sheet's first page
};

// A screen that frees its sheets when it closes reads them again when it opens again, the voyage's at every
// sailing: a page is parsed once, and again only when its bytes have changed. Null, after a logged error,
// when it is no sheet.
const Page* readPage(const std::string& plistPath) {
    static auto* known = new std::unordered_map<std::string, Page>;
    const std::optional<std::string> bytes = files::read(plistPath);
    const std::size_t bytesHash = bytes ? std::hash<std::string>()(*bytes) : 0;
    if (!bytes) known->erase(plistPath);
    const auto found = known->find(plistPath);
    if (found != known->end() && found->second.bytesHash == bytesHash) return &found->second;

    ++g_pagesRead;
    const Value sheet = loadPropertyList(plistPath);
    if (!sheet["frames"].isDictionary()) {
        if (!sheet.isNull()) console::error("'" + plistPath + "' is not a sprite sheet.");
        return nullptr;
    }
    Page page{bytesHash, texturePathOf(sheet, plistPath), {}, {}};
    for (const auto& [name, entry] : sheet["frames"].asDictionary())
        page.frames.push_back(readFrame(name, entry));
    for (const Value& further : sheet["metadata"]["pages"].asArray())
        page.furtherPages.push_back(files::pathBeside(further.asString(), plistPath));
    return &known->insert_or_assign(plistPath, std::move(page)).first->second;
}

// Adds the frames of a page whose names are still unknown, and lists them in `names`.
bool addPage(SpriteFrameCache& cache, const Page& page, std::vector<std::string>& names) {
    Texture* texture = TextureCache::instance().addImage(page.texturePath);
    if (!texture) return false;
    for (const FrameEntry& entry : page.frames) {
        if (cache.find(entry.name)) continue;
        Ptr<SpriteFrame> frame =
            make<SpriteFrame>(texture, entry.rect, entry.rotated, entry.offset, entry.originalSize);
        frame->setWords(entry.words);
        cache.add(entry.name, std::move(frame));
        names.push_back(entry.name);
    }
    return true;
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

    const Page* first = readPage(plistPath);
    std::vector<std::string> names;
    if (!first || !addPage(*this, *first, names)) return false;
    bool whole = true;
    for (const std::string& pagePath : std::vector(first->furtherPages)) {
        const Page* page = readPage(pagePath);
        whole &= page && addPage(*this, *page, names);
    }
    m_namesBySheet[key] = std::move(names);
    return whole;
}

int SpriteFrameCache::pagesRead() {
    return g_pagesRead;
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
