#pragma once

#include <sys/resource.h>

#include <csignal>

/// While it lives, no file of this process may grow past a few bytes, as on a disk that is full.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_roomy);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{4, _roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_roomy); }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _roomy{};
};
