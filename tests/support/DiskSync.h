#pragma once
// A test's databases are thrown away with its temporary folder, so their writes need not wait
// for the disk: main() makes every connection the test process opens skip the disk's sync
// (fsync). What another process or a later connection reads is unchanged, since the writes
// still reach the file in the same order; only a power cut could tell the difference. The
// helper processes a test kills (key change, save lock, peers) keep the sync, being programs
// of their own. TEJORA_TEST_DISK_SYNC=1 keeps the sync for the whole run.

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

}
