#pragma once

#include <string>
#include <vector>

namespace tenji::testing {

// A real folder tree in a fresh temporary folder, removed again with the object. Each line
// names one entry relative to the root, in UTF-8, "/" between folders:
//   docs/                     a folder (folders on the way are made too)
//   docs/story.bes            an empty file
//   many/F%03d.BES *150       150 files, %03d (a printf format of one number) counting from 1
//   link -> docs              a symbolic link
//   # words                   a comment; empty lines are skipped
class TempTree {
 public:
  explicit TempTree(const std::vector<std::string>& lines = {});
  ~TempTree();
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  void Add(const std::string& line);
  const std::string& Root() const { return root_; }
  std::string Path(const std::string& relative) const { return root_ + "/" + relative; }

 private:
  void AddOne(const std::string& relative);
  std::string root_;
};

}  // namespace tenji::testing
