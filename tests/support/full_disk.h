#pragma once

#include <sys/resource.h>

#include <csignal>

namespace ct {

/// While it lives, no file of this process can grow beyond that many bytes, as if the disk were full.
struct FullDisk {
    rlimit before{};

    explicit FullDisk(rlim_t bytes = 64 * 1024)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit tight{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }
};

} // namespace ct
