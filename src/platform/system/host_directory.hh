#pragma once

#include <string>
#include <vector>

namespace tenji {

// One entry of a host folder that DOS programs can see: an ordinary file or a folder (links
// followed), not hidden, with the 8.3 name of its folder's table.
struct HostEntry {
  std::string hostName;   // UTF-8, as the host holds it
  std::string shortName;  // Shift-JIS 8.3 name
  bool directory = false;
};

// The visible entries of a host folder in byte order of their host names, each with its short
// name (formed once for the whole folder). Names starting with "." are hidden; devices, pipes,
// sockets and dangling links are left out. Returns 0 or an error number: a missing folder is a
// path not found (76).
int ReadHostDirectory(const std::string& hostDirectory, std::vector<HostEntry>& entries);

// Whether a host folder can be listed, without reading it: 0 or an error number as above.
int CheckHostDirectory(const std::string& hostDirectory);

}  // namespace tenji
