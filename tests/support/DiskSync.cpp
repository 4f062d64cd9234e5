#include "tests/support/DiskSync.h"

#include <QFile>
#include <QtGlobal>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <exception>
#include <mutex>
#include <sqlite3.h>
#include <thread>
#include <vector>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

namespace {

// The default file system with its files' sync turned into nothing. A file opened through it
// keeps the default's own file object; only its table of methods is swapped for a copy whose
// xSync returns at once (one copy per table the default hands out).
sqlite3_vfs g_vfs;
sqlite3_vfs* g_base = nullptr;
std::atomic<int> g_keepSync { 0 };

struct Methods {
    const sqlite3_io_methods* base = nullptr;
    sqlite3_io_methods patched {};
};
std::array<Methods, 8> g_methods;
std::mutex g_methodsLock;

const Methods* methodsOf(const sqlite3_file* file)
{
    for (const Methods& m : g_methods)
        if (m.base && &m.patched == file->pMethods)
            return &m;
    return nullptr;
}

int syncFile(sqlite3_file* file, int flags)
{
    if (g_keepSync.load() == 0)
        return SQLITE_OK;
    const Methods* m = methodsOf(file);
    return m && m->base->xSync ? m->base->xSync(file, flags) : SQLITE_OK;
}

const sqlite3_io_methods* patchedFor(const sqlite3_io_methods* base)
{
    const std::lock_guard<std::mutex> lock(g_methodsLock);
    for (Methods& m : g_methods) {
        if (m.base == base)
            return &m.patched;
        if (!m.base) {
            m.base = base;
            m.patched = *base;
            m.patched.xSync = syncFile;
            return &m.patched;
        }
    }
    return base; // more kinds of file than expected: those keep their sync
}

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    const int rc = g_base->xOpen(g_base, name, file, flags, outFlags);
    if (rc == SQLITE_OK && file->pMethods)
        file->pMethods = patchedFor(file->pMethods);
    return rc;
}

int deleteFile(sqlite3_vfs*, const char* name, int syncDir)
{
    return g_base->xDelete(g_base, name, g_keepSync.load() == 0 ? 0 : syncDir);
}

}

void skipDiskSync()
{
    if (g_base || qEnvironmentVariableIntValue("TEJORA_TEST_DISK_SYNC") != 0)
        return;
    g_base = sqlite3_vfs_find(nullptr);
    if (!g_base)
        return;
    g_vfs = *g_base;
    g_vfs.zName = "tejora-test-nosync";
    g_vfs.pNext = nullptr;
    g_vfs.xOpen = openFile;
    g_vfs.xDelete = deleteFile;
    if (sqlite3_vfs_register(&g_vfs, 1) != SQLITE_OK)
        g_base = nullptr;
}

DiskSync::DiskSync() { ++g_keepSync; }

DiskSync::~DiskSync() { --g_keepSync; }

namespace {

    // The filter of onFullDisk: the calls that write data answer ENOSPC for any descriptor above
    // the standard three; everything else is let through.
    bool refuseWrites()
    {
        const unsigned writes[] = { __NR_write, __NR_pwrite64, __NR_writev, __NR_pwritev, __NR_pwritev2, __NR_fallocate,
            __NR_copy_file_range, __NR_sendfile };
        const unsigned n = sizeof writes / sizeof writes[0];
        std::vector<sock_filter> program;
        program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
        for (unsigned i = 0; i < n; ++i)
            program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, writes[i], (unsigned char)(n - i), 0));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
        program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])));
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, 2, 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSPC));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
        const sock_fprog filter { (unsigned short)program.size(), program.data() };
        // For this thread alone: without the flag to synchronise them, the others keep their calls.
        return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
            && ::syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) == 0;
    }

    // Runs `work` on a thread of its own once `arrange`, run on that thread first, has set it up;
    // what `work` throws is kept in `error`. False, and `work` not run, where it could not be set up.
    bool onThreadArranged(
        const std::function<bool()>& arrange, const std::function<void()>& work, std::exception_ptr& error)
    {
        bool arranged = false;
        std::thread worker([&] {
            arranged = arrange();
            if (!arranged)
                return;
            try {
                work();
            } catch (...) {
                error = std::current_exception();
            }
        });
        worker.join();
        return arranged;
    }

}

bool onFullDisk(const std::function<void()>& work)
{
    std::exception_ptr error;
    const bool filtered = onThreadArranged(&refuseWrites, work, error);
    if (!filtered)
        qWarning("The kernel refused the filter of a full disk.");
    if (error)
        std::rethrow_exception(error);
    return filtered;
}

bool onReadOnlyFolder(const QString& folder, const std::function<void()>& work)
{
    const QByteArray name = QFile::encodeName(folder);
    std::exception_ptr error;
    struct stat before { };
    const bool root = ::geteuid() == 0;
    if (!root && (::stat(name.constData(), &before) != 0 || ::chmod(name.constData(), before.st_mode & 07555) != 0))
        return false;
    const auto arrange = [&] {
        if (!root)
            return true;
        // A mount namespace of this thread's own: the read-only view of the folder ends with it.
        return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
            && ::mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) == 0
            && ::mount(nullptr, name.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    };
    const bool arranged = onThreadArranged(arrange, work, error);
    if (!root)
        ::chmod(name.constData(), before.st_mode & 07777);
    if (error)
        std::rethrow_exception(error);
    return arranged;
}
}
