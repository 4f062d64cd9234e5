#pragma once
// A test's databases are thrown away with its temporary folder, so their writes need not wait
// for the disk: main() makes every connection the test process opens skip the disk's sync
// (fsync). What another process or a later connection reads is unchanged, since the writes
// still reach the file in the same order; only a power cut could tell the difference. The
// helper processes a test kills (key change, save lock, peers) keep the sync, being programs
// of their own. TEJORA_TEST_DISK_SYNC=1 keeps the sync for the whole run.

#include <QString>
#include <functional>

namespace testsupport {

void skipDiskSync();

// Keeps the sync while it lives, for a test that checks what reaches the disk itself.
class DiskSync {
public:
    DiskSync();
    ~DiskSync();
    DiskSync(const DiskSync&) = delete;
    DiskSync& operator=(const DiskSync&) = delete;
};

// Runs work on a thread of its own on a disk with no room left: every write of data into a file
// there (write, pwrite and their kin, fallocate; any descriptor but the standard three) fails
// with ENOSPC, as the kernel answers on a full disk, while files and folders can still be made,
// read, renamed and removed. The threads of the test are not touched. An exception of work is
// thrown again here. Fails the test (returns false) when the kernel refuses the filter.
bool onFullDisk(const std::function<void()>& work);

// Runs work on a thread of its own to which folder cannot be written, as to a user without the
// right to write it: for root, who may write anywhere, the thread sees the folder through a
// read-only mount of its own (the others see none); for any other user the folder's write rights
// are taken away while work runs. Returns false when that cannot be arranged.
bool onReadOnlyFolder(const QString& folder, const std::function<void()>& work);
}
