/*
 * Claims a folder for one process and keeps the sealing key in it. The constructor opens a
 * descriptor that serves twice: it carries the lock until the destructor closes it, and it lets a
 * rename inside the folder be synced. Reading the key tries two checksummed files, takes the first
 * good one and rewrites whichever was missing or damaged.
 */
#include "platform/store/private_folder.h"

#include "platform/crypto.h"
#include "platform/start_error.h"
#include "platform/store/database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>

namespace ct::platform {
namespace {

std::string WithChecksum(const std::string& key)
{
    return key + Md5(key);
}

/// Empty if the file is missing or damaged; a damaged one is set aside.
std::string ReadKey(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in && errno == ENOENT)
        return {};
    if (!in)
        throw StartError(fmt::format("cannot read {}: {}", file.string(), std::strerror(errno)));
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::string key = bytes.substr(0, kSealKeySize);
    // Comparing all the bytes also rejects a file that has anything after the checksum.
    if (key.size() == kSealKeySize && bytes == WithChecksum(key))
        return key;
    SetFileAside(file);
    return {};
}

} // namespace

PrivateFolder::PrivateFolder(std::filesystem::path folder)
    : path(std::move(folder))
{
    const auto unusable = [this](const std::string& reason) {
        return StartError(fmt::format("cannot write to {}: {}", path.string(), reason));
    };
    std::error_code error;
    // The call gives false for a folder that already exists, so only the error code tells of a
    // failure.
    if (std::filesystem::create_directories(path, error); error)
        throw unusable(error.message());
    if (access(path.c_str(), W_OK) != 0 || chmod(path.c_str(), S_IRWXU) != 0
        || (descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) < 0)
        throw unusable(std::strerror(errno));

    // The lock goes with the process, however that ends. A file system without locks is used all the same.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor has to be closed
        // here.
        close(descriptor);
        throw StartError(fmt::format("the game is already running with {}", path.string()));
    }
}

PrivateFolder::~PrivateFolder()
{
    close(descriptor);
}

std::string PrivateFolder::Key() const
{
    const std::array files{path / "key", path / "key-copy"};
    const std::array stored{ReadKey(files[0]), ReadKey(files[1])};
    std::string key = stored[0].empty() ? stored[1] : stored[0];
    // A key that was read counts as kept even if mending its other file fails. A new one needs at
    // least one successful write, or what is sealed with it could not be opened after a restart.
    bool isKept = !key.empty();
    if (!isKept)
        key = SecureRandomBytes(kSealKeySize);
    for (size_t i = 0; i < files.size(); ++i) {
        if (stored[i].empty())
            isKept |= WriteDurably(files[i], WithChecksum(key));
    }
    if (!isKept)
        throw StartError(fmt::format("cannot write to {}: {}", path.string(), std::strerror(errno)));
    return key;
}

bool PrivateFolder::WriteDurably(const std::filesystem::path& file, const std::string& bytes) const
{
    const std::string draft = file.string() + ".new";
    const int out = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (out < 0)
        return false;
    // A short write counts as a failure. The sync comes before the rename, so that the real name
    // does not come to stand for half-written bytes.
    const bool isWritten = write(out, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(out) == 0;
    close(out);
    if (!isWritten || rename(draft.c_str(), file.c_str()) != 0)
        return false;
    // The new name is an entry in the folder, which needs a sync of its own to outlast a power
    // cut.
    fsync(descriptor);
    return true;
}

} // namespace ct::platform
