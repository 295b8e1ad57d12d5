#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace tenji {

// The files this program holds open as documents, known by device and inode, so that no output
// is ever opened onto one of them under another name (a link, a relative path, a drive path):
// writing it would destroy the document while it is being read.
class DocumentInUse {
 public:
  // Holds the file open on `fd`; a descriptor that cannot be looked at holds nothing.
  explicit DocumentInUse(int fd);
  ~DocumentInUse();
  DocumentInUse(const DocumentInUse&) = delete;
  DocumentInUse& operator=(const DocumentInUse&) = delete;

 private:
  bool held_ = false;
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

// Whether the file that `info` describes (as fstat gave it) is a document held open at present.
bool IsDocumentInUse(const struct stat& info);

}  // namespace tenji
