// Loaded into the program with LD_PRELOAD, it plays faults of the system that no server can: a disk that fails
// every write with an I/O error, and a connection that hangs in the system whatever the program asks. Each fault lasts
// while a file of the test exists, so the test starts and ends it at the moment it chooses.
//
//   FAULTS_DISK_FAILS_WHILE=<file>  writes to a file whose name begins with FAULTS_DISK_FILE fail with EIO
//   FAULTS_CONNECT_HANGS_WHILE=<file>  a connect to FAULTS_CONNECT_HANGS_TO (an IPv4 address) waits

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

bool exists(const char* variable)
{
    const char* file = std::getenv(variable);
    return file != nullptr && access(file, F_OK) == 0;
}

bool disk_fails(int fd)
{
    const char* prefix = std::getenv("FAULTS_DISK_FILE");
    if (prefix == nullptr || !exists("FAULTS_DISK_FAILS_WHILE")) {
        return false;
    }
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = readlink(link.c_str(), path, sizeof(path) - 1);
    if (length <= 0) {
        return false;
    }
    path[length] = '\0';
    const char* name = std::strrchr(path, '/');
    return name != nullptr && std::strncmp(name + 1, prefix, std::strlen(prefix)) == 0;
}

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

/// What the system's write gives, unless the disk fails.
template <typename... Arguments>
ssize_t written(ssize_t (*system)(int, Arguments...), int fd, Arguments... arguments)
{
    if (disk_fails(fd)) {
        errno = EIO;
        return -1;
    }
    return system(fd, arguments...);
}

} // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size)
{
    static const auto system_write = next<ssize_t (*)(int, const void*, size_t)>("write");
    return written(system_write, fd, data, size);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset)
{
    static const auto system_pwrite = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return written(system_pwrite, fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset)
{
    static const auto system_pwrite64 = next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    return written(system_pwrite64, fd, data, size, offset);
}

int connect(int fd, const sockaddr* address, socklen_t length)
{
    static const auto system_connect = next<int (*)(int, const sockaddr*, socklen_t)>("connect");
    const char* hanging = std::getenv("FAULTS_CONNECT_HANGS_TO");
    in_addr target{};
    if (hanging != nullptr && inet_pton(AF_INET, hanging, &target) == 1 && address->sa_family == AF_INET &&
        reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr == target.s_addr) {
        const timespec pause{.tv_sec = 0, .tv_nsec = 10'000'000};
        while (exists("FAULTS_CONNECT_HANGS_WHILE")) {
            nanosleep(&pause, nullptr);
        }
    }
    return system_connect(fd, address, length);
}
}
