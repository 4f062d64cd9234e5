// The disk stand-in's recorder: a library preloaded into a program (LD_PRELOAD) that writes down,
// in the order they happen, every call that changes a file or a name under one folder, or puts
// them on the disk: opens, writes with their bytes, truncations, syncs, renames, removals, folders
// and links made. What a disk keeps of them after a power cut is worked out afterwards from the
// record (tests/durability/SyncedDisk). Nothing is changed in the calls themselves.
//     TEJORA_STANDIN_ROOT   the folder whose files are recorded
//     TEJORA_STANDIN_TRACE  the file the record is appended to
// Both are taken out of the environment at the start, so programs this one starts record nothing.
// The program marks moments of its own in the record with tejora_standin_mark (found by dlsym).

#include "tests/durability/standin/StandInTrace.h"

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

using namespace standin;

// Plain data only: the start below may run before any constructor of this library's objects.
int g_trace = -1;
// Kept in the plain form absolute() gives, with its zero byte; g_rootLength leaves that byte out.
// Both are set once in start(), before g_trace, and read without change after that.
char g_root[4096];
size_t g_rootLength = 0;
// Not recursive: a thread that takes it twice would wait for itself. So the helpers that run under
// a wrapper's Guard (opened, wrote, duplicated, fdRecord, pathRecord, record) do not lock, and
// rely on the caller holding it.
pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;
constexpr int MaxFds = 1 << 16;
// One flag for each descriptor number, 1 while it stands for something opened under the folder.
// Numbers of 65536 and up have no flag, so work through them passes unrecorded.
unsigned char g_tracked[MaxFds];

// RTLD_NEXT searches the libraries after this one, so the name leads to the C library's function;
// a plain call by name would come back into the wrapper. F must be the exact pointer type of the
// function named, since nothing checks the cast.
template <class F> F real(const char* name) { return reinterpret_cast<F>(dlsym(RTLD_NEXT, name)); }

// The record's own writes bypass every wrapper.
void append(const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const long n = syscall(SYS_write, g_trace, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero counts as a failure too: with bytes still left, trying again could go round for
        // good.
        if (n <= 0)
            std::abort(); // a record with a hole would be read wrongly
        // A write may take part of the bytes; the loop goes on from the first one not taken.
        p += n;
        size -= size_t(n);
    }
}

// Header and payload are joined so that they normally go out in one write. The size counts the
// payload alone: a Close has 4 bytes of payload, so its header says 4 and the record takes 12
// bytes in all.
void record(Kind kind, const std::string& payload)
{
    const Header h { uint32_t(kind), uint32_t(payload.size()) };
    std::string whole(reinterpret_cast<const char*>(&h), sizeof h);
    whole += payload;
    append(whole.data(), whole.size());
}

// Copies the value's bytes with no padding between fields, so width and order are the format. That
// is why callers spell out int32_t or int64_t instead of leaving it to the argument's type.
template <class T> void put(std::string& s, T value) { s.append(reinterpret_cast<const char*>(&value), sizeof value); }

void putText(std::string& s, const std::string& text)
{
    s += text;
    s += '\0';
}

// Holds the lock for a wrapper's whole body and hands back the errno the program should see. The
// member is set before the lock is taken. After the real call a wrapper stores errno here again,
// because the lseek, readlink and write calls made for the record may change it; the destructor
// puts it back last.
struct Guard {
    int saved = errno;
    Guard() { pthread_mutex_lock(&g_lock); }
    ~Guard()
    {
        pthread_mutex_unlock(&g_lock);
        errno = saved;
    }
};

// False until start() has opened the record, and for good if it did not; the wrappers then just
// pass their calls on.
bool on() { return g_trace >= 0; }
// The range tests must come before the index, as programs may pass -1 or a number beyond the
// array.
bool tracked(int fd) { return on() && fd >= 0 && fd < MaxFds && g_tracked[fd]; }

// A path made absolute and plain ("." and ".." taken out) the way the kernel reads it, with no
// link followed; dirfd as the *at calls take it.
std::string absolute(int dirfd, const char* path)
{
    // An empty result means the path could not be worked out; under() turns it down, so nothing is
    // recorded for it.
    if (!path)
        return {};
    std::string base;
    if (path[0] != '/') {
        char buffer[4096];
        // A relative path hangs on the current folder or on dirfd as they are now, so callers must
        // resolve it in the same wrapper call, before either can be expected to change.
        if (dirfd == AT_FDCWD) {
            if (!getcwd(buffer, sizeof buffer))
                return {};
            base = buffer;
        } else {
            const std::string link = "/proc/self/fd/" + std::to_string(dirfd);
            const ssize_t n = readlink(link.c_str(), buffer, sizeof buffer - 1);
            if (n <= 0)
                return {};
            // readlink adds no zero byte, so the length has to come from its result.
            base.assign(buffer, size_t(n));
        }
    }
    // With an absolute path the base is empty and the text starts with two slashes; the empty part
    // between them is dropped below. Example: base "/srv/x" with "../y/./z" grows to "/srv/x", is
    // cut to "/srv" by "..", then becomes "/srv/y" and "/srv/y/z".
    const std::string whole = base + "/" + path;
    std::string out;
    size_t at = 0;
    while (at < whole.size()) {
        size_t end = whole.find('/', at);
        if (end == std::string::npos)
            end = whole.size();
        const std::string part = whole.substr(at, end - at);
        if (part == "..") {
            // The text built so far is empty or starts with a slash, so no slash found means it is
            // at the top already, and ".." stays there as it does in the kernel.
            const size_t cut = out.rfind('/');
            out.erase(cut == std::string::npos ? 0 : cut);
        } else if (!part.empty() && part != ".") {
            out += "/" + part;
        }
        at = end + 1;
    }
    return out.empty() ? "/" : out;
}

// A bare prefix test would take in neighbours. With the root "/tmp/r", both "/tmp/r" and
// "/tmp/r/a" pass, while "/tmp/rx" shares the prefix but has "x" where a slash or the end must be.
bool under(const std::string& path)
{
    if (!on() || g_rootLength == 0 || path.size() < g_rootLength || path.compare(0, g_rootLength, g_root) != 0)
        return false;
    return path.size() == g_rootLength || path[g_rootLength] == '/';
}

// Decides whether a new descriptor is followed. Wrappers hand over successful opens outside the
// folder as well, because the flag has to be cleared for those.
void opened(int fd, int flags, const std::string& path)
{
    if (fd < 0 || fd >= MaxFds)
        return;
    // The number may still carry the flag of an earlier file whose closing did not pass through
    // close() here; without this, writes to an unrelated file would be recorded.
    g_tracked[fd] = 0;
    if (!under(path))
        return;
    g_tracked[fd] = 1;
    std::string s;
    put<int32_t>(s, fd);
    put<int32_t>(s, flags);
    putText(s, path);
    record(Kind::Open, s);
}

// The count of bytes is not stored: it is the header's size less the 12 bytes of descriptor and
// offset. A write of 5 bytes gives a payload of 17.
void wrote(int fd, int64_t offset, const void* data, size_t size)
{
    std::string s;
    put<int32_t>(s, fd);
    put<int64_t>(s, offset);
    s.append(static_cast<const char*>(data), size);
    record(Kind::Write, s);
}

// What a copy the kernel made put at [offset, offset + n) of fd, read back and recorded as written.
void wroteInKernel(int fd, int64_t offset, ssize_t n)
{
    // A read at a given offset leaves the descriptor's own position where the copy put it, so the
    // program's next write lands where it would have anyway.
    static auto preadReal = real<ssize_t (*)(int, void*, size_t, off_t)>("pread64");
    std::string bytes(size_t(n), '\0');
    if (preadReal(fd, bytes.data(), size_t(n), offset) != n)
        std::abort();
    wrote(fd, offset, bytes.data(), size_t(n));
}

void fdRecord(Kind kind, int fd)
{
    std::string s;
    put<int32_t>(s, fd);
    record(kind, s);
}

// Writes both texts even when the second is empty, so every kind recorded through here has the
// same layout: flags, text, text.
void pathRecord(Kind kind, const std::string& a, const std::string& b = {}, int32_t flags = 0)
{
    std::string s;
    put<int32_t>(s, flags);
    putText(s, a);
    putText(s, b);
    record(kind, s);
}

// Runs when the library is loaded. If either variable is unset, g_trace stays at -1 and the
// program runs unrecorded.
__attribute__((constructor)) void start()
{
    const char* root = getenv("TEJORA_STANDIN_ROOT");
    const char* trace = getenv("TEJORA_STANDIN_TRACE");
    if (!root || !trace)
        return;
    const std::string whole = absolute(AT_FDCWD, root);
    // The root "/" is refused: under() looks for a slash just after the root's text, and in "/tmp"
    // that place holds a "t". The upper limit leaves room for the zero byte copied with the path.
    if (whole.size() < 2 || whole.size() >= sizeof g_root)
        return;
    std::memcpy(g_root, whole.c_str(), whole.size() + 1);
    g_rootLength = whole.size();
    // Opened last, since a valid g_trace is what turns recording on and the root must be in place
    // by then. The direct system call keeps this open out of the wrappers, and O_CLOEXEC keeps the
    // descriptor from programs started with exec.
    g_trace = int(syscall(SYS_openat, AT_FDCWD, trace, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
    unsetenv("TEJORA_STANDIN_ROOT");
    unsetenv("TEJORA_STANDIN_TRACE");
}

// The shared body of the opens. The lock covers both the call and its record, so no other recorded
// call can come between them and the record keeps the order in which things happened. The other
// wrappers follow the same pattern.
int openWith(int (*call)(int, const char*, int, mode_t), int dirfd, const char* path, int flags, mode_t mode)
{
    Guard g;
    const int fd = call(dirfd, path, flags, mode);
    g.saved = errno;
    if (fd >= 0 && on())
        opened(fd, flags, absolute(dirfd, path));
    return fd;
}

// The C library's openat64 takes a variable argument list, which does not fit the plain pointer
// openWith expects; this gives it a fixed shape.
int realOpenat(int dirfd, const char* path, int flags, mode_t mode)
{
    static auto call = real<int (*)(int, const char*, int, ...)>("openat64");
    return call(dirfd, path, flags, mode);
}

// A caller passes a mode only when the open can make a file; without these flags nothing is read
// from the list and 0 stands in for it.
mode_t modeOf(int flags, va_list ap) { return (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(ap, int)) : 0; }

// The C library opens the file inside its own function, out of reach of the open wrappers, so it
// is recorded here. The real call has already run when this is entered and has filled in the final
// name in place. Extra flags given to mkostemp and its kin do not get into the record.
int madeTemporary(char* name, int fd)
{
    if (fd >= 0 && on()) {
        Guard g;
        opened(fd, O_RDWR | O_CREAT | O_EXCL, absolute(AT_FDCWD, name));
    }
    return fd;
}

// A call on one name, recorded as `kind` once it has done its work under the folder.
template <class... Args>
int onOneName(Kind kind, int (*call)(int, const char*, Args...), int dirfd, const char* path, Args... args)
{
    // The path is resolved after the call, which works even for a name just removed, since
    // absolute() handles the last part as text and does not look for the file.
    Guard g;
    const int rc = call(dirfd, path, args...);
    g.saved = errno;
    const std::string at = absolute(dirfd, path);
    if (rc == 0 && under(at))
        pathRecord(kind, at);
    return rc;
}
}

extern "C" {

// Exported explicitly so that dlsym finds it even in a library built with hidden symbols. It takes
// the same lock as the wrappers, so a mark falls between the calls made before and after it.
__attribute__((visibility("default"))) void tejora_standin_mark(const char* text)
{
    if (!on())
        return;
    Guard g;
    std::string s;
    putText(s, text);
    record(Kind::Mark, s);
}

int open(const char* path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeOf(flags, ap);
    va_end(ap);
    return openWith(realOpenat, AT_FDCWD, path, flags, mode);
}
int openat(int dirfd, const char* path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeOf(flags, ap);
    va_end(ap);
    return openWith(realOpenat, dirfd, path, flags, mode);
}
// With glibc's fortified headers, opens written without a mode can be compiled into calls to these
// names, so they need wrappers of their own.
int __open_2(const char* path, int flags) { return openWith(realOpenat, AT_FDCWD, path, flags, 0); }
int __openat_2(int dirfd, const char* path, int flags) { return openWith(realOpenat, dirfd, path, flags, 0); }
int creat(const char* path, mode_t mode)
{
    return openWith(realOpenat, AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}
// The 64-bit names of the opens are the same calls here (every open goes through openat).
int open64(const char* path, int flags, ...) __attribute__((alias("open")));
int openat64(int dirfd, const char* path, int flags, ...) __attribute__((alias("openat")));
int __open64_2(const char* path, int flags) __attribute__((alias("__open_2")));
int __openat64_2(int dirfd, const char* path, int flags) __attribute__((alias("__openat_2")));
int creat64(const char* path, mode_t mode) __attribute__((alias("creat")));

int mkstemp(char* name) { return madeTemporary(name, real<int (*)(char*)>("mkstemp")(name)); }
int mkstemp64(char* name) { return madeTemporary(name, real<int (*)(char*)>("mkstemp64")(name)); }
int mkostemp(char* name, int flags) { return madeTemporary(name, real<int (*)(char*, int)>("mkostemp")(name, flags)); }
int mkostemp64(char* name, int flags)
{
    return madeTemporary(name, real<int (*)(char*, int)>("mkostemp64")(name, flags));
}
int mkstemps(char* name, int suffix)
{
    return madeTemporary(name, real<int (*)(char*, int)>("mkstemps")(name, suffix));
}
int mkostemps(char* name, int suffix, int flags)
{
    return madeTemporary(name, real<int (*)(char*, int, int)>("mkostemps")(name, suffix, flags));
}

int close(int fd)
{
    static auto call = real<int (*)(int)>("close");
    if (!tracked(fd))
        return call(fd);
    Guard g;
    // Flag and record go before the real call, because the number may be given out again as soon
    // as it is free. The result is not waited for: Linux frees the descriptor even when close
    // reports an error such as EINTR.
    g_tracked[fd] = 0;
    fdRecord(Kind::Close, fd);
    const int rc = call(fd);
    g.saved = errno;
    return rc;
}

// Notes that `to` now stands for what `from` does; the caller holds the lock. Taking over a number
// in use closes it silently, so that Close is written first: dup2(5, 7) with both followed gives
// Close 7, then Dup 5 7. If `from` is not followed, `to` ends up not followed either.
static int duplicated(int from, int to)
{
    if (to < 0 || to >= MaxFds || !on())
        return to;
    if (g_tracked[to]) {
        fdRecord(Kind::Close, to);
        g_tracked[to] = 0;
    }
    if (tracked(from)) {
        g_tracked[to] = 1;
        std::string s;
        put<int32_t>(s, from);
        put<int32_t>(s, to);
        record(Kind::Dup, s);
    }
    return to;
}

int dup(int fd)
{
    Guard g;
    const int to = real<int (*)(int)>("dup")(fd);
    g.saved = errno;
    return to < 0 ? to : duplicated(fd, to);
}
int dup2(int fd, int to)
{
    Guard g;
    const int rc = real<int (*)(int, int)>("dup2")(fd, to);
    g.saved = errno;
    // Duplicating a descriptor onto itself changes nothing; passed on, it would be recorded as
    // closed and lose its flag.
    return rc < 0 || fd == to ? rc : duplicated(fd, rc);
}
int dup3(int fd, int to, int flags)
{
    Guard g;
    const int rc = real<int (*)(int, int, int)>("dup3")(fd, to, flags);
    g.saved = errno;
    return rc < 0 ? rc : duplicated(fd, rc);
}

using FcntlCall = int (*)(int, int, ...);
static int fcntlWith(FcntlCall call, int fd, int cmd, va_list ap)
{
    // Every command takes at most one argument, an int or a pointer.
    void* arg = va_arg(ap, void*);
    // Only these two commands make a new descriptor. The others go through without the lock, which
    // matters for F_SETLKW: it can wait on another holder, and would keep every recorded call of
    // the program waiting with it.
    if (cmd != F_DUPFD && cmd != F_DUPFD_CLOEXEC)
        return call(fd, cmd, arg);
    Guard g;
    const int to = call(fd, cmd, arg);
    g.saved = errno;
    return to < 0 ? to : duplicated(fd, to);
}
int fcntl(int fd, int cmd, ...)
{
    va_list ap;
    va_start(ap, cmd);
    static auto call = real<FcntlCall>("fcntl");
    const int rc = fcntlWith(call, fd, cmd, ap);
    va_end(ap);
    return rc;
}
int fcntl64(int fd, int cmd, ...)
{
    va_list ap;
    va_start(ap, cmd);
    static auto call = real<FcntlCall>("fcntl64");
    const int rc = fcntlWith(call, fd, cmd, ap);
    va_end(ap);
    return rc;
}

ssize_t write(int fd, const void* data, size_t size)
{
    static auto call = real<ssize_t (*)(int, const void*, size_t)>("write");
    if (!tracked(fd))
        return call(fd, data, size);
    Guard g;
    const ssize_t n = call(fd, data, size);
    g.saved = errno;
    // The position after the write, less what was written, is where it began: 110 after 10 bytes
    // gives 100. Asking afterwards also holds for O_APPEND, where the kernel moves to the end of
    // the file first. After a short write just the n bytes taken are recorded.
    if (n > 0)
        wrote(fd, int64_t(lseek(fd, 0, SEEK_CUR)) - n, data, size_t(n));
    return n;
}

using PwriteCall = ssize_t (*)(int, const void*, size_t, off_t);
// The offset comes from the caller and the descriptor's position is not used, so no lseek is
// needed here.
static ssize_t pwriteWith(PwriteCall call, int fd, const void* data, size_t size, off_t offset)
{
    if (!tracked(fd))
        return call(fd, data, size, offset);
    Guard g;
    const ssize_t n = call(fd, data, size, offset);
    g.saved = errno;
    if (n > 0)
        wrote(fd, offset, data, size_t(n));
    return n;
}
ssize_t pwrite(int fd, const void* data, size_t size, off_t offset)
{
    static auto call = real<PwriteCall>("pwrite");
    return pwriteWith(call, fd, data, size, offset);
}
ssize_t pwrite64(int fd, const void* data, size_t size, off_t offset)
{
    static auto call = real<PwriteCall>("pwrite64");
    return pwriteWith(call, fd, data, size, offset);
}

// Joins the pieces of a scattered write, but no more than the n bytes the kernel took. With pieces
// of 4 and 6 bytes and n = 7, it takes all 4 and then 3 of the 6.
static std::string gathered(const struct iovec* iov, int count, size_t n)
{
    std::string out;
    for (int i = 0; i < count && out.size() < n; ++i)
        out.append(static_cast<const char*>(iov[i].iov_base), std::min(iov[i].iov_len, n - out.size()));
    return out;
}

ssize_t writev(int fd, const struct iovec* iov, int count)
{
    static auto call = real<ssize_t (*)(int, const struct iovec*, int)>("writev");
    if (!tracked(fd))
        return call(fd, iov, count);
    Guard g;
    const ssize_t n = call(fd, iov, count);
    g.saved = errno;
    if (n > 0) {
        const std::string bytes = gathered(iov, count, size_t(n));
        wrote(fd, int64_t(lseek(fd, 0, SEEK_CUR)) - n, bytes.data(), bytes.size());
    }
    return n;
}

using PwritevCall = ssize_t (*)(int, const struct iovec*, int, off_t);
static ssize_t pwritevWith(PwritevCall call, int fd, const struct iovec* iov, int count, off_t offset)
{
    if (!tracked(fd))
        return call(fd, iov, count, offset);
    Guard g;
    const ssize_t n = call(fd, iov, count, offset);
    g.saved = errno;
    if (n > 0) {
        const std::string bytes = gathered(iov, count, size_t(n));
        wrote(fd, offset, bytes.data(), bytes.size());
    }
    return n;
}
ssize_t pwritev(int fd, const struct iovec* iov, int count, off_t offset)
{
    static auto call = real<PwritevCall>("pwritev");
    return pwritevWith(call, fd, iov, count, offset);
}
ssize_t pwritev64(int fd, const struct iovec* iov, int count, off_t offset)
{
    static auto call = real<PwritevCall>("pwritev64");
    return pwritevWith(call, fd, iov, count, offset);
}

ssize_t copy_file_range(int in, off_t* inOffset, int out, off_t* outOffset, size_t size, unsigned flags)
{
    static auto call = real<ssize_t (*)(int, off_t*, int, off_t*, size_t, unsigned)>("copy_file_range");
    if (!tracked(out))
        return call(in, inOffset, out, outOffset, size, flags);
    Guard g;
    // Must be read before the call, which moves *outOffset forward, or the descriptor's position
    // when no offset is given.
    const int64_t at = outOffset ? int64_t(*outOffset) : int64_t(lseek(out, 0, SEEK_CUR));
    const ssize_t n = call(in, inOffset, out, outOffset, size, flags);
    g.saved = errno;
    if (n > 0)
        wroteInKernel(out, at, n);
    return n;
}

using SendfileCall = ssize_t (*)(int, int, off_t*, size_t);
static ssize_t sendfileWith(SendfileCall call, int out, int in, off_t* offset, size_t size)
{
    if (!tracked(out))
        return call(out, in, offset, size);
    Guard g;
    // Taken before the call moves it. The offset parameter belongs to the file read from and says
    // nothing about where the bytes land.
    const int64_t at = int64_t(lseek(out, 0, SEEK_CUR));
    const ssize_t n = call(out, in, offset, size);
    g.saved = errno;
    if (n > 0)
        wroteInKernel(out, at, n);
    return n;
}
ssize_t sendfile(int out, int in, off_t* offset, size_t size)
{
    static auto call = real<SendfileCall>("sendfile");
    return sendfileWith(call, out, in, offset, size);
}
ssize_t sendfile64(int out, int in, off_t* offset, size_t size)
{
    static auto call = real<SendfileCall>("sendfile64");
    return sendfileWith(call, out, in, offset, size);
}

using FtruncateCall = int (*)(int, off_t);
static int truncated(FtruncateCall call, int fd, off_t length)
{
    if (!tracked(fd))
        return call(fd, length);
    Guard g;
    const int rc = call(fd, length);
    g.saved = errno;
    if (rc == 0) {
        std::string s;
        put<int32_t>(s, fd);
        put<int64_t>(s, length);
        record(Kind::Truncate, s);
    }
    return rc;
}
int ftruncate(int fd, off_t length)
{
    static auto call = real<FtruncateCall>("ftruncate");
    return truncated(call, fd, length);
}
int ftruncate64(int fd, off_t length)
{
    static auto call = real<FtruncateCall>("ftruncate64");
    return truncated(call, fd, length);
}

using TruncateCall = int (*)(const char*, off_t);
// With no descriptor to look up, whether the file is under the folder is known only from its
// resolved path, so this takes the lock for every call.
static int truncatedPath(TruncateCall call, const char* path, off_t length)
{
    Guard g;
    const int rc = call(path, length);
    g.saved = errno;
    const std::string at = absolute(AT_FDCWD, path);
    if (rc == 0 && under(at)) {
        std::string s;
        put<int64_t>(s, length);
        putText(s, at);
        record(Kind::TruncatePath, s);
    }
    return rc;
}
int truncate(const char* path, off_t length)
{
    static auto call = real<TruncateCall>("truncate");
    return truncatedPath(call, path, length);
}
int truncate64(const char* path, off_t length)
{
    static auto call = real<TruncateCall>("truncate64");
    return truncatedPath(call, path, length);
}

// Room reserved with a length grows the file, as zeros, unless it keeps its size.
static int allocated(int (*call)(int, int, off_t, off_t), int fd, int mode, off_t offset, off_t length)
{
    if (!tracked(fd))
        return call(fd, mode, offset, length);
    Guard g;
    const int rc = call(fd, mode, offset, length);
    g.saved = errno;
    // The record holds the end of the reserved range as a least length: offset 4096 with length
    // 8192 gives 12288, and a file already longer than that keeps its length.
    if (rc == 0 && mode == 0) {
        std::string s;
        put<int32_t>(s, fd);
        put<int64_t>(s, int64_t(offset + length));
        record(Kind::Grow, s);
    }
    return rc;
}
int fallocate(int fd, int mode, off_t offset, off_t length)
{
    static auto call = real<int (*)(int, int, off_t, off_t)>("fallocate");
    return allocated(call, fd, mode, offset, length);
}
int fallocate64(int fd, int mode, off_t offset, off_t length)
{
    static auto call = real<int (*)(int, int, off_t, off_t)>("fallocate64");
    return allocated(call, fd, mode, offset, length);
}
// Gives posix_fallocate the shape allocated() expects, dropping the mode. It returns an error
// number instead of setting errno, but success is still 0, so the test there holds.
static int posixAllocate(int fd, int, off_t offset, off_t length)
{
    static auto call = real<int (*)(int, off_t, off_t)>("posix_fallocate");
    return call(fd, offset, length);
}
int posix_fallocate(int fd, off_t offset, off_t length) { return allocated(posixAllocate, fd, 0, offset, length); }
int posix_fallocate64(int fd, off_t offset, off_t length) { return allocated(posixAllocate, fd, 0, offset, length); }

using SyncCall = int (*)(int);
// The lock is held through the sync, so the writes recorded before it are the ones finished before
// it began. A failed sync leaves no record, and its bytes do not count as being on the disk.
static int synced(SyncCall call, int fd)
{
    if (!tracked(fd))
        return call(fd);
    Guard g;
    const int rc = call(fd);
    g.saved = errno;
    if (rc == 0)
        fdRecord(Kind::Sync, fd);
    return rc;
}
int fsync(int fd)
{
    static auto call = real<SyncCall>("fsync");
    return synced(call, fd);
}
int fdatasync(int fd)
{
    static auto call = real<SyncCall>("fdatasync");
    return synced(call, fd);
}

void sync()
{
    Guard g;
    real<void (*)()>("sync")();
    // sync() returns nothing that could be tested, so it is recorded whenever recording is on.
    if (on())
        record(Kind::SyncAll, {});
}
int syncfs(int fd)
{
    Guard g;
    const int rc = real<int (*)(int)>("syncfs")(fd);
    g.saved = errno;
    if (rc == 0 && on())
        record(Kind::SyncAll, {});
    return rc;
}

// The three rename calls all come through renameat2, the plain ones with flags of 0.
static int renamedAt(int fromDir, const char* from, int toDir, const char* to, unsigned flags)
{
    static auto call = real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    Guard g;
    const int rc = call(fromDir, from, toDir, to, flags);
    g.saved = errno;
    const std::string a = absolute(fromDir, from);
    const std::string b = absolute(toDir, to);
    // One end under the folder is enough, since a move in or out changes the folder's names too.
    // Open descriptors need no update: they are followed by number, not by path.
    if (rc == 0 && (under(a) || under(b)))
        pathRecord(Kind::Rename, a, b, int32_t(flags));
    return rc;
}
int rename(const char* from, const char* to) { return renamedAt(AT_FDCWD, from, AT_FDCWD, to, 0); }
int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    return renamedAt(fromDir, from, toDir, to, 0);
}
int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags)
{
    return renamedAt(fromDir, from, toDir, to, flags);
}

// unlink and rmdir are both done by unlinkat; AT_REMOVEDIR is what makes it take a folder.
static int removedAt(int dirfd, const char* path, int flags)
{
    static auto call = real<int (*)(int, const char*, int)>("unlinkat");
    return onOneName(Kind::Remove, call, dirfd, path, flags);
}
int unlink(const char* path) { return removedAt(AT_FDCWD, path, 0); }
int unlinkat(int dirfd, const char* path, int flags) { return removedAt(dirfd, path, flags); }
int rmdir(const char* path) { return removedAt(AT_FDCWD, path, AT_REMOVEDIR); }

static int madeFolder(int dirfd, const char* path, mode_t mode)
{
    static auto call = real<int (*)(int, const char*, mode_t)>("mkdirat");
    return onOneName(Kind::MakeFolder, call, dirfd, path, mode);
}
int mkdir(const char* path, mode_t mode) { return madeFolder(AT_FDCWD, path, mode); }
int mkdirat(int dirfd, const char* path, mode_t mode) { return madeFolder(dirfd, path, mode); }

// Linking descriptor 7 with an empty path gives the source "/proc/self/fd/7". A program that
// passes that path itself ends up with the same text, because absolute() follows no links.
static int linkedAt(int fromDir, const char* from, int toDir, const char* to, int flags)
{
    static auto call = real<int (*)(int, const char*, int, const char*, int)>("linkat");
    Guard g;
    const int rc = call(fromDir, from, toDir, to, flags);
    g.saved = errno;
    // A file made without a name (O_TMPFILE) is named by its descriptor.
    const std::string a = (flags & AT_EMPTY_PATH) && from && !*from ? "/proc/self/fd/" + std::to_string(fromDir)
                                                                    : absolute(fromDir, from);
    const std::string b = absolute(toDir, to);
    // Only the new name decides: a link made under the folder is recorded even when its source
    // lies outside.
    if (rc == 0 && under(b))
        pathRecord(Kind::Link, a, b);
    return rc;
}
int link(const char* from, const char* to) { return linkedAt(AT_FDCWD, from, AT_FDCWD, to, 0); }
int linkat(int fromDir, const char* from, int toDir, const char* to, int flags)
{
    return linkedAt(fromDir, from, toDir, to, flags);
}

// The target is recorded just as given, because a symbolic link stores that text and it may be
// relative or lead nowhere. Only the link's own path is made absolute and tested against the
// folder.
static int symlinkedAt(const char* target, int dirfd, const char* path)
{
    static auto call = real<int (*)(const char*, int, const char*)>("symlinkat");
    Guard g;
    const int rc = call(target, dirfd, path);
    g.saved = errno;
    const std::string at = absolute(dirfd, path);
    if (rc == 0 && under(at))
        pathRecord(Kind::Symlink, target, at);
    return rc;
}
int symlink(const char* target, const char* path) { return symlinkedAt(target, AT_FDCWD, path); }
int symlinkat(const char* target, int dirfd, const char* path) { return symlinkedAt(target, dirfd, path); }
}
