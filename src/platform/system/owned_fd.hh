#pragma once

namespace tenji {

// An open file descriptor and the duty to close it: closed when its owner goes, whichever way
// it goes, so no early return needs a close of its own. Moves, never copies. -1 owns nothing.
class OwnedFd {
 public:
  OwnedFd() = default;
  explicit OwnedFd(int fd) : fd_(fd) {}
  ~OwnedFd() { Close(); }
  OwnedFd(OwnedFd&& other) noexcept : fd_(other.Release()) {}
  OwnedFd& operator=(OwnedFd&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  OwnedFd(const OwnedFd&) = delete;
  OwnedFd& operator=(const OwnedFd&) = delete;

  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Hands the descriptor on; this owner then owns nothing.
  int Release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }
  // Closes what is owned and owns `fd` instead.
  void Reset(int fd = -1) {
    Close();
    fd_ = fd;
  }

 private:
  void Close();

  int fd_ = -1;
};

}  // namespace tenji
