#include "support/failing_disk.h"

#include <sqlite3.h>

#include <atomic>
#include <list>
#include <mutex>

namespace vantrel::test {
namespace {

std::atomic<bool> failing = false;
std::atomic<int> failures = 0;

/// A file's own methods, but for the write.
struct Methods {
    sqlite3_io_methods own;
    const sqlite3_io_methods* original;
};

int failing_write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
{
    if (failing) {
        ++failures;
        return SQLITE_IOERR_WRITE;
    }
    // `own` is the first member.
    const auto* methods = reinterpret_cast<const Methods*>(file->pMethods);
    return methods->original->xWrite(file, data, amount, offset);
}

/// The system's files, opened by the system's own code, with a write that can fail.
class Disk {
public:
    static Disk& get()
    {
        static Disk disk;
        return disk;
    }

private:
    Disk() : _system(sqlite3_vfs_find(nullptr)), _own(*_system)
    {
        _own.zName = "vantrel-failing-disk";
        _own.xOpen = &Disk::open;
        sqlite3_vfs_register(&_own, 1);
    }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags)
    {
        Disk& disk = get();
        const int code = disk._system->xOpen(disk._system, name, file, flags, out_flags);
        if (code == SQLITE_OK && file->pMethods != nullptr) {
            file->pMethods = &disk._methods_like(file->pMethods)->own;
        }
        return code;
    }

    Methods* _methods_like(const sqlite3_io_methods* original)
    {
        const std::lock_guard lock(_mutex);
        for (Methods& methods : _methods) {
            if (methods.original == original) {
                return &methods;
            }
        }
        Methods& methods = _methods.emplace_back(Methods{*original, original});
        methods.own.xWrite = &failing_write;
        return &methods;
    }

    sqlite3_vfs* const _system;
    sqlite3_vfs _own;
    std::mutex _mutex;
    /// A list, so that the files' pointers to them stay valid.
    std::list<Methods> _methods;
};

} // namespace

FailingDisk::FailingDisk()
{
    Disk::get();
    failures = 0;
    failing = true;
}

FailingDisk::~FailingDisk()
{
    failing = false;
}

int FailingDisk::failed_writes() const
{
    return failures;
}

} // namespace vantrel::test
