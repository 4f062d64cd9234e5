#include "platform/db/FileGuard.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {

    using OpenCall = int (*)(const char*, int, int);

    sqlite3_vfs g_guarded;
    sqlite3_vfs* g_base = nullptr;
    OpenCall g_open = nullptr;

    bool linkAt(const char* name)
    {
        struct stat st;
        return name && *name && ::lstat(name, &st) == 0 && S_ISLNK(st.st_mode);
    }

    // The engine's own open(2): the last element of a name is never followed, so a link put in a
    // file's place between the checks below and the open is refused, not written through. The
    // engine opens a database's folder with the same call, read-only, to sync it; the folder may
    // be reached by a link.
    int openUnfollowed(const char* name, int flags, int mode)
    {
        int fd = g_open(name, flags | O_NOFOLLOW, mode);
        if (fd < 0 && errno == ELOOP && (flags & (O_ACCMODE | O_CREAT)) == O_RDONLY) {
            fd = g_open(name, flags | O_DIRECTORY, mode);
            if (fd < 0 && errno == ENOTDIR)
                errno = ELOOP;
        }
        return fd;
    }

    // A database is opened by the name it is given, never by what a link there points to (the
    // engine would otherwise resolve it, and name its journals after the target).
    int fullPathname(sqlite3_vfs*, const char* name, int size, char* out)
    {
        if (linkAt(name))
            return SQLITE_CANTOPEN;
        return g_base->xFullPathname(g_base, name, size, out);
    }

    int openFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
    {
        if (linkAt(name)) {
            file->pMethods = nullptr;
            if (flags & SQLITE_OPEN_MAIN_DB)
                return SQLITE_CANTOPEN;
            // A journal, or another file the engine names beside its database: the link goes
            // (its target stays as it is) and the engine makes a file of its own there.
            if (::unlink(name) != 0 && errno != ENOENT)
                return SQLITE_CANTOPEN;
        }
        return g_base->xOpen(g_base, name, file, flags, outFlags);
    }

} // namespace

void guardEngineFiles()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (sqlite3_vfs* unix = sqlite3_vfs_find("unix");
            unix && unix->iVersion >= 3 && unix->xGetSystemCall && unix->xSetSystemCall) {
            g_open = reinterpret_cast<OpenCall>(unix->xGetSystemCall(unix, "open"));
            if (g_open)
                unix->xSetSystemCall(unix, "open", reinterpret_cast<sqlite3_syscall_ptr>(&openUnfollowed));
        }
        g_base = sqlite3_vfs_find(nullptr);
        if (!g_base)
            return;
        g_guarded = *g_base;
        g_guarded.zName = "tejora-guarded";
        g_guarded.pNext = nullptr;
        g_guarded.xOpen = &openFile;
        g_guarded.xFullPathname = &fullPathname;
        sqlite3_vfs_register(&g_guarded, 1);
    });
}

bool isLink(const QString& path) { return linkAt(QFile::encodeName(path).constData()); }

namespace {

    // In place as the library is loaded, before anything else may put a file system of its own
    // over the default (a test's, which then stays above the guard).
    [[maybe_unused]] const bool guarded = (guardEngineFiles(), true);

} // namespace

} // namespace db
