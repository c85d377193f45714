/*
 * Brings a folder in line with a plan. The constructor loads the manifest of the last run, add
 * collects the wanted files in memory, and write deletes, makes and records. Each file has a key
 * that stands for its content, and the stamp stands for the whole run, so all add calls must come
 * before write.
 */
#include "tools/bake/base/OutputFolder.h"

#include <algorithm>
#include <fstream>

#include "tools/bake/base/Jobs.h"

namespace bake {
namespace {

constexpr const char* kManifest = ".manifest";
constexpr const char* kUnfinished = "unfinished";

}  // namespace

OutputFolder::OutputFolder(fs::path folder) : m_folder(std::move(folder)) {
    // The first line is the stamp and each further one a key and a path. The path is read to the
    // end of its line and may hold blanks; the stamp and the keys may not. Without a manifest both
    // members stay empty.
    std::ifstream manifest(m_folder / kManifest);
    manifest >> m_stamp;
    for (std::string key, path; manifest >> key >> std::ws && std::getline(manifest, path);)
        m_keys[path] = key;
}

bool OutputFolder::isCurrent(const std::string& stamp) const {
    return stamp == m_stamp && std::ranges::all_of(m_keys, [this](const auto& file) {
               return fs::exists(m_folder / file.first);
           });
}

void OutputFolder::add(const std::string& path, const std::string& origin, std::string key,
                       std::function<std::string()> make) {
    // Normalising makes "a/../b" and "b" the same entry, and moves any ".." that leads outside to
    // the front, where one comparison finds it.
    const fs::path normal = fs::path(path).lexically_normal();
    if (normal.is_absolute() || *normal.begin() == "..") {
        throw std::runtime_error(path + " lies outside the baked folder");
    }
    const auto [planned, isNew] =
        m_plan.try_emplace(normal.string(), origin, std::move(key), std::move(make));
    if (!isNew) throw std::runtime_error(path + " is already made by " + planned->second.origin);
}

void OutputFolder::add(const std::string& path, const std::string& origin, const std::string& bytes) {
    add(path, origin, digest(bytes), [bytes] { return bytes; });
}

size_t OutputFolder::write(const std::string& stamp, std::ostream& progress) {
    // Deletes only files that the manifest lists, so others in the folder are left alone.
    std::erase_if(m_keys, [this](const auto& file) {
        if (m_plan.contains(file.first)) return false;
        fs::remove(m_folder / file.first);
        return true;
    });

    std::vector<Job> jobs;
    for (const auto& [path, planned] : m_plan) {
        const fs::path target = m_folder / path;
        if (m_keys[path] == planned.key && fs::exists(target)) continue;
        // Goes into the manifest before the jobs start. After a broken run these files differ from
        // their planned keys and are made again, while the skipped ones keep their keys.
        m_keys[path] = kUnfinished;
        jobs.push_back({planned.origin, [target, make = planned.make] { writeFile(target, make()); }});
    }

    // Should this run fail or be interrupted, the next one must not trust the files it touched.
    saveManifest(kUnfinished);
    runJobs("Writing files", jobs, progress);
    // Reached only when every job succeeded, since runJobs throws otherwise.
    for (const auto& [path, planned] : m_plan) m_keys[path] = planned.key;
    saveManifest(stamp);
    return jobs.size();
}

void OutputFolder::saveManifest(const std::string& stamp) const {
    std::string manifest = stamp + "\n";
    for (const auto& [path, key] : m_keys) manifest += key + " " + path + "\n";
    writeFile(m_folder / kManifest, manifest);
}

}  // namespace bake
