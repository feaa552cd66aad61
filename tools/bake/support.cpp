/*
 * Helpers for files, words, threads and the cache that the rest of the baker builds on. Cached
 * ties several together: it hashes the source, looks for a file of that name in the cache folder,
 * and otherwise makes the result and stores it through WriteFile.
 */
#include "support.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/ranges.h>
#include <unistd.h>

namespace ct::bake {
namespace {

fs::path CacheFolder()
{
    if (const char* chosen = std::getenv("CT_BAKE_CACHE"))
        return chosen;
    if (const char* caches = std::getenv("XDG_CACHE_HOME"))
        return fs::path(caches) / "corner-table/bake";
    if (const char* home = std::getenv("HOME"))
        return fs::path(home) / ".cache/corner-table/bake";
    return fs::temp_directory_path() / "corner-table-bake";
}

} // namespace

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        Fail("cannot read {}", file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes)
{
    fs::create_directories(fs::absolute(file).parent_path());
    // The draft lies beside the target, so the rename replaces it in one step and a reader never
    // meets half a file. The thread id keeps threads that write the same file from sharing a
    // draft.
    const fs::path draft = fmt::format("{}.{}.draft", file.string(), gettid());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the last bytes, so only afterwards does the state of the stream tell whether
    // all was written.
    out.close();
    if (!out)
        Fail("cannot write {}", file.string());
    fs::rename(draft, file);
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension)
{
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().extension() == extension)
                files.push_back(entry.path());
    // A folder is listed in no fixed order; sorting makes one bake like the next.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> Words(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(kBlanks); start != text.npos;) {
        const size_t end = text.find_first_of(kBlanks, start);
        words.emplace_back(text.substr(start, end - start));
        // After the last word end is npos; the search from there finds nothing either, and the
        // loop ends.
        start = text.find_first_not_of(kBlanks, end);
    }
    return words;
}

std::string Hash(std::string_view bytes)
{
    return fmt::format("{:016x}", std::hash<std::string_view>{}(bytes));
}

void InParallel(size_t count, const std::function<void(size_t)>& job)
{
    std::atomic<size_t> next = 0;
    std::mutex guard;
    std::set<std::string> errors;
    const auto work = [&] {
        // next++ hands each index to one worker only. A job that fails does not stop the others,
        // and equal messages are reported once.
        for (size_t index; (index = next++) < count;) {
            try {
                job(index);
            } catch (const std::exception& error) {
                std::lock_guard lock(guard);
                errors.insert(error.what());
            }
        }
    };
    std::vector<std::jthread> workers;
    // hardware_concurrency may return 0 when it does not know, hence at least one worker; a count
    // of 0 starts none.
    while (workers.size() < std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())))
        workers.emplace_back(work);
    // Destroying a jthread joins it, so from here on errors can be read without the lock.
    workers.clear();
    if (!errors.empty())
        Fail("{}", fmt::join(errors, "\n"));
}

// The hash of source is the only key, so source must hold everything that the result of make
// depends on.
std::string Cached(std::string_view source, const std::function<std::string()>& make)
{
    const fs::path file = CacheFolder() / Hash(source);
    std::error_code unreadable;
    // With the error code, a cache folder that cannot be looked into counts as a miss instead of
    // throwing.
    if (fs::exists(file, unreadable))
        return ReadFile(file);
    // Stands outside the try, so that a failure to make the result still reaches the caller.
    std::string made = make();
    try {
        WriteFile(file, made);
    } catch (const std::exception&) {
        // Without a cache the next bake is slower, and no more than that.
    }
    return made;
}

} // namespace ct::bake
