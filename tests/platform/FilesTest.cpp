#include "tests/support/Testing.h"

#include "platform/os/Files.h"
#include "platform/os/IniFile.h"

#include <QDir>
#include <QScopedValueRollback>

#include <sys/syscall.h>
#include <unistd.h>

using namespace platform;

namespace {

bool quotaIsFull = false;

int syncUnlessFull(long call, int file)
{
    errno = EDQUOT;
    return quotaIsFull ? -1 : int(syscall(call, file));
}

} // namespace

// These take the C library's place in this program. A network share reports a full quota here, when
// every write has already succeeded.
int fsync(int fd)
{
    return syncUnlessFull(SYS_fsync, fd);
}

int fdatasync(int fildes)
{
    return syncUnlessFull(SYS_fdatasync, fildes);
}

namespace tests {
namespace {

using Files = Sandbox;

TEST_F(Files, SettingsChangeOnlyInTheLinesThatAreWritten)
{
    replaceFile(path("a.ini"),
                "; a\xF1o\r\n[One]\r\nKey = caf\xE9\r\n;gone=1\r\n\r\n[two]\r\nkey=x=y");
    IniFile file(path("a.ini"));
    EXPECT_EQ(file.value("one", "KEY"), "café");
    EXPECT_EQ(file.value("two", "key"), "x=y");
    EXPECT_EQ(file.value("one", "gone"), "");

    file.setValue("ONE", "added", "1");
    file.setValue("three", "key", "3");
    file.setValue("two", "key", "2");
    file.save();
    EXPECT_EQ(readFile(path("a.ini")),
              "; a\xF1o\r\n[One]\r\nKey = caf\xE9\r\nadded=1\r\n;gone=1\r\n\r\n"
              "[two]\r\nkey=2\r\n[three]\r\nkey=3\r\n");
}

TEST_F(Files, AFailedWriteLeavesTheEarlierFileAndNothingElse)
{
    replaceFile(path("kept"), "earlier");
    // Below and above the size from which Qt writes without its buffer.
    for (const int size : {2000, 200'000}) {
        const FullDisk disk(1000);
        EXPECT_THAT(failureOf([&] { replaceFile(path("kept"), QByteArray(size, 'x')); }),
                    Has("No se pudo escribir"));
    }
    const QScopedValueRollback full(quotaIsFull, true);
    EXPECT_THAT(failureOf([&] { replaceFile(path("kept"), "later"); }), Has("No se pudo escribir"));

    EXPECT_EQ(readFile(path("kept")), "earlier");
    EXPECT_THAT(QDir(path("")).entryList(QDir::Files | QDir::Hidden), ElementsAre("kept"));
}

} // namespace
} // namespace tests
