#include "app/printer/spool_write_errors.hh"

#include <pappl/pappl.h>

#include <cerrno>

#include "platform/system/client_peer.hh"

namespace tenji {

void KeepSpoolWriteErrors() {}

}  // namespace tenji

extern "C" int papplJobOpenFile(pappl_job_t* job, char* fname, size_t fnamesize, const char* directory,
                                const char* ext, const char* mode) {
  using OpenFile = int (*)(pappl_job_t*, char*, size_t, const char*, const char*, const char*);
  static const auto original = reinterpret_cast<OpenFile>(tenji::NextDefinitionOf("papplJobOpenFile"));
  if (original == nullptr) return -1;
  const int fd = original(job, fname, fnamesize, directory, ext, mode);
  if (fd >= 0 && mode != nullptr && mode[0] == 'w') errno = ENOSPC;
  return fd;
}
