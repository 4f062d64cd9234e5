#pragma once
// The balance buffer kept between two openings of a company on this machine. Whenever the
// buffer is known to equal a fresh build (BalanceBufferCurrent) as the company is closed or its
// opening ends, its rows are written to the local settings database LData.mdb (under the
// installation's key, so no company's figures lie in a plain file), with a fingerprint of the
// database's first page taken under the database's read lock: every commit to the file, from any
// connection or machine, rewrites that page (the change counter in its header, a new encryption
// of it in a keyed file). The next opening takes the kept rows instead of reading every movement
// when the page is still the same, which it is only when nothing has been committed since.
// A plain copy an earlier program left in the program folder is removed.

// Sets rstBFR_TB from the kept copy of objADO's database; false (nothing changed) when there is
// none or the database has changed since it was kept.
bool TakeKeptBalanceBuffer();
// Keeps the buffer whenever objADO closes its connection from now on (the buffer builder calls it).
void KeepBalanceBufferAtClosing();
// Writes the kept copy of objADO's database when its buffer is known current and the database is
// not the one kept already; a failure keeps nothing (the next opening reads the movements).
void KeepBalanceBuffer();
