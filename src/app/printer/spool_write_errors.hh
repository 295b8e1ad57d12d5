#pragma once

namespace tenji {

// PAPPL copies each document into a spool file and reports a write that fell short (the disk
// filled up in the middle of it) with errno as it happened to be, often "Success". The program
// replaces PAPPL's papplJobOpenFile (the definition is in spool_write_errors.cc) so that a
// spool file opened for writing starts out with errno at "No space left on device": a write
// that fails outright sets its own errno, and a short one is then reported as what it is.
// Called once by the server so that the replacement is part of the program.
void KeepSpoolWriteErrors();

}  // namespace tenji
