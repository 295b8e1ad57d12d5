#pragma once

namespace tenji {

// PAPPL's `submit` takes a Print-Job as done whenever the answer names a job, and PAPPL's server
// names the job it made also when it refused the document (a full spool): `submit` then printed
// the job and exited 0. The program replaces libcups's cupsDoFileRequest (the definition is in
// submit_errors.cc) for PAPPL's client, so that a refused request answers without its job and
// `submit` says why and exits 1. Called once so that the replacement is part of the program.
void KeepSubmitErrors();

}  // namespace tenji
