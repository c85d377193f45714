/*
 * Turns the content folder into baked files in two steps: all sources are read into plans on an
 * OutputFolder, and a final write brings the folder up to date. Small texts are handed over ready
 * made, while copies, pictures and sounds are handed over as a key and a function that produces
 * the bytes. Mistakes are gathered over many sources and thrown together, so nothing is written
 * from content that has any. Listing chosen pictures on a contact sheet takes a shorter way that
 * reads only art and writes no files.
 */
#include "tools/bake/Baker.h"

#include <fnmatch.h>

#include <algorithm>

#include "tools/bake/art/ArtFiles.h"
#include "tools/bake/art/ContactSheet.h"
#include "tools/bake/art/Fonts.h"
#include "tools/bake/art/Recipes.h"
#include "tools/bake/data/Json.h"
#include "tools/bake/data/Layout.h"
#include "tools/bake/data/Tables.h"
#include "tools/bake/sound/Ogg.h"

namespace bake {
namespace {

constexpr const char* kGameFont = "WenQuanYi Micro Hei";
// Raise the number when the same score is to sound different, or caches keep the old sound.
constexpr const char* kSoundRevision = "sound 1";

// One line per file, made of path, size and modification time, so a file that is moved, resized or
// touched gives another stamp.
std::string stampOf(const fs::path& file) {
    return file.string() + " " + std::to_string(fs::file_size(file)) + " " +
           std::to_string(fs::last_write_time(file).time_since_epoch().count()) + "\n";
}

/// Changes whenever a source or the baker itself does, without reading any of them.
std::string stampOf(const std::vector<SourceFile>& sources) {
    // On Linux this link leads to the running program, so a rebuilt baker makes every earlier
    // stamp stale.
    std::string stamps = stampOf(fs::path("/proc/self/exe"));
    for (const SourceFile& source : sources) stamps += stampOf(source.path);
    return digest(stamps);
}

// The pointers lead into the catalogue's own deque, so they hold only as long as the catalogue
// does.
std::vector<Picture*> picturesWhere(Catalogue& catalogue,
                                    const std::function<bool(const Picture&)>& isWanted) {
    std::vector<Picture*> wanted;
    for (Picture& picture : catalogue.pictures) {
        if (isWanted(picture)) wanted.push_back(&picture);
    }
    return wanted;
}

// Tries the pattern on each name a person may know the picture by. With home picture/ui/shop and
// origin shop/icons.art, both shop and icons.art find it. The pattern must cover the whole name,
// and fnmatch returns 0 on a match.
bool matches(const Picture& picture, const std::string& pattern) {
    const std::string sheet = fs::path(picture.home).filename().string();
    const std::string file = fs::path(picture.origin).stem().string() + ".art";
    return std::ranges::any_of(
        std::array{picture.name, picture.name + ".png", picture.feature, sheet, file},
        [&](const std::string& name) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; });
}

/// Hands each source to the reader of its format, and holds what the planned files are made from.
class Planner {
public:
    Planner(OutputFolder& output, const fs::path& cacheFolder) : m_output(output), m_cache(cacheFolder) {}

    // The order matters: the catalogue must be complete before pictures are prepared, pictures
    // must be prepared before the art is planned, and the list of sheets that planning returns
    // must be merged before the tables are planned.
    void plan(const std::vector<SourceFile>& sources, std::ostream& progress) {
        for (const SourceFile& source : sources)
            m_problems.guard(source.relative.string(), [&] { read(source); });
        m_problems.stopIfAny();

        m_studio.prepare(picturesWhere(m_catalogue, [](const Picture& picture) { return !picture.isSample; }),
                         progress);
        m_tables.merge("gather", planArt(m_catalogue, m_studio, m_output, m_problems), "the list of sheets");
        m_problems.stopIfAny();
        m_tables.plan(m_output);
        planCopy("main.ttf", findFontFile(kGameFont));
    }

private:
    void read(const SourceFile& file) {
        // With feature shop, shop/files/a/b.png becomes a/b.png and is copied as it is, while
        // shop/b.json becomes ../b.json. This test comes first, so a .json below files is copied
        // and not read as a table.
        const fs::path copied = file.relative.lexically_relative(fs::path(file.feature()) / "files");
        const std::string name = file.path.filename().string();
        const fs::path extension = file.path.extension();
        if (*copied.begin() != "..") {
            planCopy(copied.string(), file.path);
        } else if (name.ends_with("texts.txt")) {
            m_tables.readTexts(file, "text");
        } else if (name.ends_with("messages.txt")) {
            m_tables.readTexts(file, "message_box");
        } else if (extension == ".json") {
            m_tables.readJson(file);
        } else if (extension == ".table") {
            m_tables.readRows(file);
        } else if (extension == ".layout") {
            m_output.add("ui/" + file.stem() + ".tui", file.relative.string(),
                         writeJson(readLayout(file, m_problems)));
        } else if (extension == ".score") {
            // Art is tried last, and a false result means that the art reader does not know the
            // file either.
            planSound(file);
        } else if (!readArt(file, m_catalogue, m_problems)) {
            throw std::runtime_error("no format has this file name; see docs/content.md");
        }
    }

    void planCopy(const std::string& path, const fs::path& file) {
        // The key comes from the file's stamp, so planning a copy does not read the file. The
        // function keeps its own copy of the path because it can run after this call has returned.
        m_output.add(path, file.string(), digest(stampOf(file)), [file] { return readFile(file); });
    }

    void planSound(const SourceFile& file) {
        const std::string key = digest(kSoundRevision + readFile(file.path));
        // The score is read now, so that its mistakes are reported with all the others, but the
        // slow synthesis waits until the bytes are asked for and the cache has none for this key.
        m_output.add("sound/" + file.stem() + ".ogg", file.relative.string(), key,
                     [this, key, score = readScore(file, m_problems)] {
                         return m_cache.fetch(key, [&] { return encodeOgg(synthesise(score)); });
                     });
    }

    OutputFolder& m_output;
    // The tables refer to the problems, and the studio to the catalogue and the cache, so those
    // must stay declared before them.
    Cache m_cache;
    Problems m_problems;
    Tables m_tables{m_problems};
    Catalogue m_catalogue;
    Studio m_studio{m_catalogue, m_cache};
};

}  // namespace

size_t bakeContent(const Folders& folders, std::ostream& progress) {
    const std::vector<SourceFile> sources = findSources(folders.content);
    const std::string stamp = stampOf(sources);
    OutputFolder output(folders.output);
    if (output.isCurrent(stamp)) return 0;

    // The planned functions point into the planner, so it has to live until the write is done.
    Planner planner(output, folders.cache);
    planner.plan(sources, progress);
    return output.write(stamp, progress);
}

std::string showPictures(const Folders& folders, const std::vector<std::string>& patterns, double zoom,
                         std::ostream& progress) {
    Catalogue catalogue;
    Problems problems;
    for (const SourceFile& source : findSources(folders.content)) {
        // The result is ignored here, since sources of other formats are simply of no interest.
        problems.guard(source.relative.string(), [&] { readArt(source, catalogue, problems); });
    }
    problems.stopIfAny();

    const std::vector<Picture*> pictures = picturesWhere(catalogue, [&](const Picture& picture) {
        return std::ranges::any_of(patterns,
                                   [&](const std::string& pattern) { return matches(picture, pattern); });
    });
    if (pictures.empty()) throw std::runtime_error("no picture matches");
    const Cache cache(folders.cache);
    const Studio studio(catalogue, cache);
    studio.prepare(pictures, progress);
    return contactSheet(pictures, studio, zoom).toPng();
}

}  // namespace bake
