/*
 * Brings an output directory in step with its sources by planning jobs and running them on several
 * threads. A job makes one file, or a description with its texture, and the fingerprint of its
 * recipe decides whether the files stay, come from the cache or are made anew. A manifest in the
 * output keeps these fingerprints between runs; files that it names but that no job has delivered
 * this time are removed. Mistakes within jobs are collected and reported together at the end, so
 * one bad entry does not stop the others.
 */
#include "painter/Pack.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "painter/Fragments.h"
#include "painter/Picture.h"
#include "painter/Sound.h"
#include "painter/Textured.h"

namespace tavik::painter {
namespace {

namespace fs = std::filesystem;

constexpr const char* kManifestName = ".painted";

using Contents = std::vector<std::string>;
/// The fingerprint of the recipe from which each file of the pack was made.
using Manifest = std::map<std::string, std::string>;

/// Files that are made together.
struct Job {
    // Put before the message of an error that does not name its own place.
    std::string place;
    // Must change whenever the files would, since only this text and the painter's version are
    // compared.
    std::string recipe;
    // Relative to the output, and in the same order as the contents that make returns: the two are
    // matched by index.
    std::vector<std::string> paths;
    std::function<Contents()> make;
    // False for documents whose recipe is already the finished text, so that a cached copy would
    // save no work.
    bool worthCaching = true;
};

Job texturedJob(std::string place, std::string recipe, const std::string& path, std::function<Textured()> paint) {
    return {std::move(place), std::move(recipe), {path, texturePath(path)}, [paint = std::move(paint)] {
                const Textured files = paint();
                return Contents{files.description, files.texture.png()};
            }};
}

// Chooses by the ending of the path. The message also names .plist and .fnt, which fileJob handles
// before it comes here.
std::string makeSingleFile(const Entry& entry) {
    if (entry.path.ends_with(".png")) {
        return paintPicture(entry).png();
    }
    if (entry.path.ends_with(".jpg")) {
        return paintPicture(entry).jpeg();
    }
    if (entry.path.ends_with(".mp3")) {
        return composeSound(entry);
    }
    throw ContentError("a path ends in .png, .jpg, .plist, .fnt or .mp3");
}

// The functions capture a copy of the entry, because the job runs after the catalogue it came from
// is gone.
Job fileJob(const Entry& entry) {
    if (entry.path.ends_with(".fnt")) {
        return texturedJob(entry.place, entry.recipe, entry.path, [entry] { return paintFont(entry); });
    }
    if (entry.path.ends_with(".plist")) {
        return texturedJob(entry.place, entry.recipe, entry.path, [entry] { return paintParticles(entry); });
    }
    return {entry.place, entry.recipe, {entry.path}, [entry] { return Contents{makeSingleFile(entry)}; }};
}

// Joins the recipes of all frames, so a change to one frame, or to their order, repaints the whole
// atlas. The list must not be empty; planJobs creates one only when it has a frame to add.
Job atlasJob(const std::vector<Entry>& frames) {
    std::string recipe;
    for (const Entry& frame : frames) {
        recipe += frame.recipe + '\n';
    }
    return texturedJob(frames.back().place, recipe, frames.back().atlas, [frames] { return paintAtlas(frames); });
}

std::vector<Job> planJobs(const fs::path& content) {
    std::vector<Job> jobs;
    std::map<std::string, std::vector<Entry>> atlases;
    for (Entry& entry : parseCatalogue(readSources(content, ".art"))) {
        if (entry.atlas.empty()) {
            jobs.push_back(fileJob(entry));
        } else {
            atlases[entry.atlas].push_back(std::move(entry));
        }
    }
    // Atlases take longest, so they start first.
    for (const auto& [path, frames] : atlases) {
        jobs.insert(jobs.begin(), atlasJob(frames));
    }
    Documents documents = joinTexts(readSources(content, ".texts"));
    Documents tables = joinTables(readSources(content, ".xml"));
    // A merge leaves behind the entries whose names are already taken, so whatever remains in
    // tables is a document that both kinds of source try to make.
    documents.merge(tables);
    if (!tables.empty()) {
        throw ContentError(tables.begin()->first + " is made from the .texts files, not from table fragments");
    }
    for (const auto& document : documents) {
        jobs.push_back({document.first,
                        document.second,
                        {document.first},
                        [document] { return Contents{document.second}; },
                        false});
    }
    return jobs;
}

// The digest is hexadecimal and has no blanks, which lets the manifest put it in front of a path
// on the same line.
std::string fingerprint(const std::string& text) {
    const std::unique_ptr<char, decltype(&g_free)> digest(
        g_compute_checksum_for_string(G_CHECKSUM_SHA1, text.data(), std::ssize(text)), g_free);
    return digest.get();
}

// A missing file gives an empty manifest, so that no output counts as up to date.
Manifest readManifest(const fs::path& path) {
    Manifest manifest;
    std::ifstream file(path);
    // The fingerprint ends at the first blank and the rest of the line is the path, which may
    // therefore contain spaces.
    for (std::string print, name; file >> print && std::getline(file >> std::ws, name);) {
        manifest[name] = print;
    }
    return manifest;
}

void writeManifest(const fs::path& path, const Manifest& manifest) {
    std::string text;
    for (const auto& [name, print] : manifest) {
        text += fmt::format("{} {}\n", print, name);
    }
    writeFile(path, text);
}

// Holds the state of one run. The workers read the options and the old manifest without a lock, as
// neither changes during the run; the new manifest, the report and the problems are changed only
// under the mutex.
class PackWriter {
public:
    explicit PackWriter(const PackOptions& options)
        : m_options(options), m_before(readManifest(options.output / kManifestName)) {}

    PackReport write(const std::vector<Job>& jobs) {
        // Returns after the workers have been joined, so the code below needs no lock.
        runAll(jobs);
        // The files of a failed job are missing from the new manifest too, so its earlier output
        // is removed here.
        for (const auto& [path, print] : m_before) {
            if (!m_after.contains(path)) {
                m_report.removed += fs::remove(m_options.output / path) ? 1 : 0;
            }
        }
        // Written before the mistakes are reported, so that the next run can keep what the
        // successful jobs made.
        if (m_after != m_before) {
            writeManifest(m_options.output / kManifestName, m_after);
        }
        refuse({m_problems.begin(), m_problems.end()});
        return m_report;
    }

private:
    void runAll(const std::vector<Job>& jobs) {
        std::atomic<std::size_t> next = 0;
        // Declared after the counter, so that the threads are joined before the counter goes away.
        // Leaving the function is what waits for them.
        std::vector<std::jthread> workers;
        // The number of processors may be reported as 0, which still gives one worker; 16 gives
        // six.
        for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1u, 6u); ++i) {
            workers.emplace_back([&] {
                // Each increment hands out an index once, so no two workers take the same job.
                for (std::size_t job = next++; job < jobs.size(); job = next++) {
                    attempt(jobs[job]);
                }
            });
        }
    }

    // No standard exception may leave this function, since one that escapes a thread ends the
    // program. Equal messages merge in the set, which also puts them in an order that does not
    // depend on the threads.
    void attempt(const Job& job) {
        try {
            run(job);
        } catch (const std::exception& error) {
            const std::scoped_lock lock(m_mutex);
            m_problems.insert(dynamic_cast<const PlacedError*>(&error) ? error.what()
                                                                       : job.place + ": " + error.what());
        }
    }

    void run(const Job& job) {
        const std::string print = fingerprint(m_options.version + job.recipe);
        // All files of a job stand or fall together: if the texture of an atlas is gone, its
        // description is written again as well.
        const bool upToDate = std::ranges::all_of(job.paths, [&](const std::string& path) {
            return m_before.contains(path) && m_before.at(path) == print && fs::exists(m_options.output / path);
        });
        const std::optional<Contents> cached = upToDate ? std::nullopt : recall(job, print);
        if (!upToDate) {
            // The painting itself happens only here, outside the lock, and only when the cache had
            // nothing.
            const Contents contents = cached ? *cached : remember(job, print, job.make());
            for (std::size_t i = 0; i < contents.size(); ++i) {
                writeFile(m_options.output / job.paths[i], contents[i]);
            }
        }
        // Reached only when every write succeeded, so the manifest never lists a file that failed.
        // The report counts files and not jobs: a painted atlas adds two.
        const std::scoped_lock lock(m_mutex);
        for (const std::string& path : job.paths) {
            m_after[path] = print;
            (cached ? m_report.fromCache : m_report.painted) += upToDate ? 0 : 1;
        }
    }

    bool caches(const Job& job) const { return job.worthCaching && !m_options.cache.empty(); }

    // Named by fingerprint and not by path, so the same recipe is found again under another name.
    // An atlas has the indices 0 and 1.
    fs::path cacheFile(const std::string& print, std::size_t index) const {
        return m_options.cache / fmt::format("{}.{}", print, index);
    }

    // Gives either all files of the job or nothing, so an entry stored only in part counts as
    // missing. The error code makes a cache that cannot be examined a miss instead of a failure.
    std::optional<Contents> recall(const Job& job, const std::string& print) const {
        Contents contents;
        for (std::size_t i = 0; i < job.paths.size(); ++i) {
            if (std::error_code unreadable; !caches(job) || !fs::exists(cacheFile(print, i), unreadable)) {
                return std::nullopt;
            }
            contents.push_back(readFile(cacheFile(print, i)));
        }
        return contents;
    }

    Contents remember(const Job& job, const std::string& print, Contents contents) const {
        try {
            for (std::size_t i = 0; caches(job) && i < contents.size(); ++i) {
                writeFile(cacheFile(print, i), contents[i]);
            }
        } catch (const std::runtime_error&) {
            // A cache that cannot be written only costs time.
        }
        return contents;
    }

    // Only a reference, so the options must outlive the writer.
    const PackOptions& m_options;
    const Manifest m_before;
    std::mutex m_mutex;
    Manifest m_after;
    PackReport m_report;
    std::set<std::string> m_problems;
};

}  // namespace

// The jobs are planned in full before the writing starts, so an error in the planning leaves the
// output as it was.
PackReport paintPack(const PackOptions& options) {
    return PackWriter(options).write(planJobs(options.content));
}

}  // namespace tavik::painter
