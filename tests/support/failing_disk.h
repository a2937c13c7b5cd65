#pragma once

namespace vantrel::test {

/// While it lives, every write of this process to a database file or its journal fails with an I/O error, as on a
/// failing disk or a share that has gone away. Reads still work.
class FailingDisk {
public:
    FailingDisk();
    ~FailingDisk();

    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    /// So far, while it lives.
    int failed_writes() const;
};

} // namespace vantrel::test
