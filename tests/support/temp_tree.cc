#include "support/temp_tree.hh"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace tenji::testing {

TempTree::TempTree(const std::vector<std::string>& lines) {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/tenji-tree-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  root_ = pattern;
  for (const std::string& line : lines) Add(line);
}

TempTree::~TempTree() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void TempTree::Add(const std::string& line) {
  std::string text = line;
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
  if (text.empty() || text[0] == '#') return;
  std::size_t arrow = text.find(" -> ");
  if (arrow != std::string::npos) {
    std::filesystem::path link = Path(text.substr(0, arrow));
    std::filesystem::create_directories(link.parent_path());
    std::filesystem::create_symlink(text.substr(arrow + 4), link);
    return;
  }
  std::size_t star = text.rfind(" *");
  if (star != std::string::npos) {
    int count = std::stoi(text.substr(star + 2));
    std::string format = text.substr(0, star);
    for (int i = 1; i <= count; ++i) {
      char name[512];
      std::snprintf(name, sizeof name, format.c_str(), i);
      AddOne(name);
    }
    return;
  }
  AddOne(text);
}

void TempTree::AddOne(const std::string& relative) {
  std::filesystem::path path = Path(relative);
  if (!relative.empty() && relative.back() == '/') {
    std::filesystem::create_directories(path);
    return;
  }
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path).flush();
}

}  // namespace tenji::testing
