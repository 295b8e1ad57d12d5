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

// Why the device of `uri` (file:, serial:, parallel: or usb:) cannot be opened for writing, in
// a few words; empty when it can be opened now.
std::string DeviceOpenProblem(const std::string& uri);

// A small file whose being there is the message, with a word in it: written at once to the
// disk (it must outlast a power cut), read, looked for.
bool WriteMarkerFile(const std::string& path, const std::string& text);
std::string ReadMarkerFile(const std::string& path);
bool FileExists(const std::string& path);

// SIGTERM and SIGINT are held back in this thread and every thread it starts from now on, and
// reach only WaitForServerStopSignal; call it before any other thread starts.
void BlockServerStopSignals();
// Waits for SIGTERM or SIGINT; returns the signal.
int WaitForServerStopSignal();

// What a path names, as a device URI's path is told apart.
enum class PathKind { Missing, Folder, File, CharacterDevice, Other };
PathKind KindOfPath(const std::string& path);

// The server's process, told to its clients by a file in its state directory.
int CurrentProcessId();
// Whether a process of that id runs (or is a zombie not yet reaped).
bool ProcessRuns(int pid);
// Asks the process to end, as SIGTERM does; false when it cannot be asked (gone, or another
// user's).
bool AskProcessToEnd(int pid);
// Writes `text` to `path` in place of what it held, through a file beside it.
bool ReplaceFileText(const std::string& path, const std::string& text);
// The first 256 bytes of a file (a process id); empty when it cannot be read.
std::string SmallFileText(const std::string& path);
// A moment in this machine's time, as 2026-12-21 06:30:00.
std::string LocalTimeText(long long secondsSinceEpoch);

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
