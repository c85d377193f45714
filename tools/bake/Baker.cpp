#include "tools/bake/Baker.h"

#include <fontconfig/fontconfig.h>

#include "tools/bake/base/OutputFolder.h"
#include "tools/bake/base/Source.h"
#include "tools/bake/data/Json.h"
#include "tools/bake/data/Layout.h"
#include "tools/bake/data/Tables.h"

namespace bake {
namespace {

constexpr const char* kGameFont = "WenQuanYi Micro Hei";

std::string stampOf(const fs::path& file) {
    return file.string() + " " + std::to_string(fs::file_size(file)) + " " +
           std::to_string(fs::last_write_time(file).time_since_epoch().count()) + "\n";
}

/// Changes whenever a source or the baker itself does, without reading any of them.
std::string stampOf(const std::vector<SourceFile>& sources) {
    std::string stamps = stampOf(fs::path("/proc/self/exe"));
    for (const SourceFile& source : sources) stamps += stampOf(source.path);
    return digest(stamps);
}

void planCopy(OutputFolder& output, const std::string& path, const fs::path& file) {
    output.add(path, file.string(), digest(stampOf(file)), [file] { return readFile(file); });
}

fs::path findFontFile(const std::string& family) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), nullptr),
                         FcPatternDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, wanted.get(), nullptr), FcFontSetDestroy);
    FcChar8* file = nullptr;
    if (fonts && fonts->nfont > 0) FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file);
    if (!file) throw std::runtime_error("the font '" + family + "' is not installed");
    return reinterpret_cast<const char*>(file);
}

/// Hands each source to the reader of its format.
class Planner {
public:
    explicit Planner(OutputFolder& output) : m_output(output) {}

    void plan(const std::vector<SourceFile>& sources) {
        for (const SourceFile& source : sources)
            m_problems.guard(source.relative.string(), [&] { read(source); });
        m_problems.stopIfAny();
        m_tables.plan(m_output);
        planCopy(m_output, "main.ttf", findFontFile(kGameFont));
    }

private:
    void read(const SourceFile& file) {
        const fs::path copied = file.relative.lexically_relative(fs::path(file.feature()) / "files");
        const std::string name = file.path.filename().string();
        const fs::path extension = file.path.extension();
        if (*copied.begin() != "..") {
            planCopy(m_output, copied.string(), file.path);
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
        } else {
            throw std::runtime_error("no format has this file name; see docs/content.md");
        }
    }

    OutputFolder& m_output;
    Problems m_problems;
    Tables m_tables{m_problems};
};

}  // namespace

size_t bakeContent(const Folders& folders, std::ostream& progress) {
    const std::vector<SourceFile> sources = findSources(folders.content);
    const std::string stamp = stampOf(sources);
    OutputFolder output(folders.output);
    if (output.isCurrent(stamp)) return 0;

    Planner planner(output);
    planner.plan(sources);
    return output.write(stamp, progress);
}

}  // namespace bake
