// Path texts and file records.
#include "xqplatform/xqpath.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace XqPlatform {

namespace {

// Splits path texts into folder and name, and keeps file records that ask the disk once and
// remember the answer. Setting a record builds a fresh State holding just the two names; the first
// query runs stat through Loaded, and later queries reuse that result. A change on disk therefore
// shows only after Refresh or another Set. The free query functions build a temporary record, so
// each call looks at the disk anew.
std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

}  // namespace

// At most one slash is removed, and a lone "/" is kept because it names the root: "a/b/" becomes
// "a/b", "a//" becomes "a/".
void XqNormalizePath(std::string& text) {
  if (text.size() > 1 && text.back() == '/') text.pop_back();
}

// "/usr/lib/" gives folder "/usr" and name "lib", "file.txt" gives an empty folder, and "/" gives
// folder "/" with an empty name.
void XqSplitPath(const std::string& path, std::string& folder, std::string& name) {
  std::string copy = path;
  XqNormalizePath(copy);
  std::size_t slash = copy.rfind('/');
  // A slash is still last when the path ended in two. For "a/b//" the copy is "a/b/", so the
  // search goes back to the slash at index 1; the name "b/" loses its slash at the end.
  if (slash != std::string::npos && slash + 1 == copy.size() && copy.size() > 1)
    slash = slash == 0 ? std::string::npos : copy.rfind('/', slash - 1);
  if (slash == std::string::npos) {
    folder.clear();
    name = copy;
  } else {
    folder = copy.substr(0, slash + 1);
    name = copy.substr(slash + 1);
  }
  if (!folder.empty()) XqNormalizePath(folder);
  if (!name.empty() && name.back() == '/') name.pop_back();
}

std::string XqGetFileName(const std::string& path) {
  std::string folder, name;
  XqSplitPath(path, folder, name);
  return name;
}

std::string XqGetFolderName(const std::string& path) {
  std::string folder, name;
  XqSplitPath(path, folder, name);
  return folder;
}

// exists and status mean something only once loaded is true.
struct XqFileInfo::State {
  bool loaded = false;
  bool exists = false;
  std::string folder;
  std::string name;
  struct stat status {};
};

XqFileInfo::XqFileInfo(const std::string& path) { Set(path); }

XqFileInfo::XqFileInfo(const std::string& folder, const std::string& name) { Set(folder, name); }

// Only the names are copied, not the stat result, so the copy asks the disk itself at its first
// query.
XqFileInfo::XqFileInfo(const XqFileInfo& other) { Set(other.m_state->folder, other.m_state->name); }

XqFileInfo& XqFileInfo::operator=(const XqFileInfo& other) {
  if (this != &other) Set(other.m_state->folder, other.m_state->name);
  return *this;
}

XqFileInfo::~XqFileInfo() = default;

bool XqFileInfo::Set(const std::string& path) {
  auto state = std::make_unique<State>();
  XqSplitPath(path, state->folder, state->name);
  m_state = std::move(state);
  return true;
}

bool XqFileInfo::Set(const std::string& folder, const std::string& name) {
  std::string f = folder, n = name;
  XqNormalizePath(f);
  XqNormalizePath(n);
  // The joined text is split again, so folders inside the name move over: folder "a" with name
  // "b/c" is stored as "a/b" and "c".
  return Set(f.empty() ? n : JoinPath(f, n));
}

std::string XqFileInfo::GetFolder() const { return m_state->folder; }

std::string XqFileInfo::GetName() const { return m_state->name; }

std::string XqFileInfo::GetPath() const { return JoinPath(m_state->folder, m_state->name); }

// Fills the State behind a const interface. A failed stat is remembered as well, so a missing file
// stays missing for this record until it is refreshed.
const XqFileInfo::State& XqFileInfo::Loaded() const {
  State& s = *m_state;
  if (!s.loaded) {
    s.exists = ::stat(GetPath().c_str(), &s.status) == 0;
    s.loaded = true;
  }
  return s;
}

bool XqFileInfo::Exists() const { return Loaded().exists; }

// Exists has to be evaluated first, since it fills the status whose mode is read next. stat
// follows symbolic links, so a link to a folder counts as a folder.
bool XqFileInfo::IsDirectory() const { return Exists() && S_ISDIR(m_state->status.st_mode); }

bool XqFileInfo::IsFile() const { return Exists() && S_ISREG(m_state->status.st_mode); }

// The owner's permission bit alone decides here; the group and other bits and the calling user
// play no part.
bool XqFileInfo::IsReadable() const { return Exists() && (m_state->status.st_mode & S_IRUSR); }

bool XqFileInfo::IsWritable() const { return Exists() && (m_state->status.st_mode & S_IWUSR); }

bool XqFileInfo::IsExecutable() const { return Exists() && (m_state->status.st_mode & S_IXUSR); }

int64_t XqFileInfo::GetSize() const { return Exists() ? static_cast<int64_t>(m_state->status.st_size) : 0; }

bool XqFileInfo::Refresh() {
  // Set replaces the State that holds these names, so they are copied out first.
  const std::string folder = m_state->folder, name = m_state->name;
  return Set(folder, name);
}

std::vector<std::string> XqFileInfo::List() const {
  std::vector<std::string> names;
  // A record that is not a folder lists the folder it lies in, and an empty folder text stands for
  // the current directory. Entries come in readdir order, with "." and ".." among them.
  const std::string folder = IsDirectory() ? GetPath() : GetFolder();
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
  ::closedir(dir);
  return names;
}

bool XqPathExists(const std::string& path) { return XqFileInfo(path).Exists(); }

bool XqIsDirectory(const std::string& path) { return XqFileInfo(path).IsDirectory(); }

bool XqIsFile(const std::string& path) { return XqFileInfo(path).IsFile(); }

bool XqIsReadable(const std::string& path) { return XqFileInfo(path).IsReadable(); }

bool XqIsWritable(const std::string& path) { return XqFileInfo(path).IsWritable(); }

int64_t XqGetFileSize(const std::string& path) { return XqFileInfo(path).GetSize(); }

XqFileInfo XqCreateFile(const std::string& path, int mode) {
  XqFileInfo file(path);
  // Created exclusively: an existing file is never truncated or replaced.
  const int fd = ::open(file.GetPath().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  // The caller gets a record for the path whether or not the creation worked, and Exists is also
  // true for a file that was there before.
  if (fd >= 0) {
    ::close(fd);
    file.Refresh();
  }
  return file;
}

bool XqRemoveFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

bool XqRemoveFile(XqFileInfo& file) {
  if (std::remove(file.GetPath().c_str()) != 0) return false;
  // Drops a status read before the removal, which would still report the file as present.
  file.Refresh();
  return true;
}

}  // namespace XqPlatform
