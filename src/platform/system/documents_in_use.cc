#include "platform/system/documents_in_use.hh"

#include <sys/stat.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace tenji {
namespace {

// One entry a holder: the same document may be open more than once.
std::vector<std::pair<dev_t, ino_t>>& Held() {
  static std::vector<std::pair<dev_t, ino_t>> held;
  return held;
}

}  // namespace

DocumentInUse::DocumentInUse(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return;
  held_ = true;
  device_ = info.st_dev;
  inode_ = info.st_ino;
  Held().emplace_back(device_, inode_);
}

DocumentInUse::~DocumentInUse() {
  if (!held_) return;
  auto& held = Held();
  auto found = std::find(held.begin(), held.end(), std::make_pair(device_, inode_));
  if (found != held.end()) held.erase(found);
}

bool IsDocumentInUse(const struct stat& info) {
  const auto& held = Held();
  return std::find(held.begin(), held.end(), std::make_pair(info.st_dev, info.st_ino)) !=
         held.end();
}

}  // namespace tenji
