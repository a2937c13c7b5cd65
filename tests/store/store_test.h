#pragma once

#include "support/manual_clock.h"
#include "support/server_process.h"
#include "support/support.h"
#include "support/test_stores.h"

namespace vantrel::test {

/// New stores whose time stands at 2025-03-01T12:00:00.
class StoreTest : public testing::Test {
protected:
    QStringList sql(const QString& statement) const { return run_sql(stores.database.path(), statement); }
    QByteArray file_bytes() const { return read_file(stores.database.path()); }

    ManualClock clock;
    TestStores stores{clock};
};

/// Puts a tiny file system over a folder while it lives. It needs the sandbox's namespaces.
class SmallDisk {
public:
    SmallDisk(QString folder, int kilobytes) : _folder(std::move(folder))
    {
        run_program("mount",
                    {"-t", "tmpfs", "-o", QStringLiteral("size=%1k").arg(kilobytes), "none", debian_path(_folder)});
    }
    ~SmallDisk() { EXPECT_NO_THROW(run_program("umount", {debian_path(_folder)})); }

private:
    QString _folder;
};

inline auto fails_as(StoreError::Kind kind)
{
    return testing::Throws<StoreError>(testing::Property(&StoreError::kind, kind));
}

} // namespace vantrel::test
