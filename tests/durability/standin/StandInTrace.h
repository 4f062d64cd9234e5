#pragma once
// The record the disk stand-in writes: a header, then its payload. Numbers are the machine's own
// (the record is read on the machine that wrote it); texts end with a zero byte.
//   Open       int32 fd, int32 open flags, path
//   Close      int32 fd
//   Dup        int32 from, int32 to
//   Write      int32 fd, int64 offset, the bytes written
//   Truncate   int32 fd, int64 length
//   TruncatePath int64 length, path
//   Grow       int32 fd, int64 least length (room reserved)
//   Sync       int32 fd (fsync, fdatasync)
//   SyncAll    nothing (sync, syncfs)
//   Rename     int32 flags, from, to
//   Remove     int32 flags, path (a file, or a folder with AT_REMOVEDIR), ""
//   MakeFolder int32 flags, path, ""
//   Link       int32 flags, from, to (from "/proc/self/fd/<n>" names a descriptor's file)
//   Symlink    int32 flags, target, path
//   Mark       text (a moment the program names)

#include <cstdint>

namespace standin {

enum class Kind : uint32_t {
    Open = 1,
    Close,
    Dup,
    Write,
    Truncate,
    TruncatePath,
    Grow,
    Sync,
    SyncAll,
    Rename,
    Remove,
    MakeFolder,
    Link,
    Symlink,
    Mark,
};

struct Header {
    uint32_t kind;
    uint32_t size;
};

}
