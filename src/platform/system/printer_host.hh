#pragma once

#include <string>
#include <vector>

namespace tenji {

// What the printer application needs of the machine beyond the devices of the dialogue.

// Makes a folder (and the folders above it) that only its owner may enter, unless it exists;
// returns its absolute path, or an empty text with `error` set to an errno value.
std::string MakePrivateDirectory(const std::string& path, int& error);

// The permission bits of a folder that users other than its owner may enter (search
// permission for its group or for others); 0 when only its owner may, or it is no folder.
unsigned OpenFolderMode(const std::string& path);

// The absolute path with every link resolved; empty when it does not exist.
std::string ResolvedPath(const std::string& path);

// Whether a server accepts a connection on the local socket at `path`.
bool LocalSocketAnswers(const std::string& path);

bool RunsAsRoot();
// The real user id, by which PAPPL names its local socket.
int RealUserId();

void SetEnvironmentVariable(const std::string& name, const std::string& value);
// Empty when unset.
std::string EnvironmentVariable(const std::string& name);

bool IsCharacterDevice(const std::string& path);

// Removes a file, or a folder with the files in it (one level deep), if it is there.
void RemoveFileOrFolder(const std::string& path);

// The serial lines (ttyS with a port behind it, ttyUSB, ttyACM) and printer ports (lp,
// usb/lp) under `deviceDirectory`, in name order.
struct PortNode {
  std::string path;
  bool serial = false;
};
std::vector<PortNode> ListPortNodes(const std::string& deviceDirectory = "/dev");

}  // namespace tenji
