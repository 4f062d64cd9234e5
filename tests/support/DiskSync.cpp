#include "tests/support/DiskSync.h"

#include <QtGlobal>
#include <array>
#include <atomic>
#include <mutex>
#include <sqlite3.h>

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

}
