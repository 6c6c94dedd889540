// Folders, temporary names, file status, directory listing and path texts.
// '/' is the separator; a root folder keeps its separator.
#ifndef XQPLATFORM_XQPATH_H
#define XQPLATFORM_XQPATH_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace XqPlatform {

// The user's documents folder: HOME (or the password entry) P, then
// P/Documents or P/My Documents when it exists, else P; empty when unknown.
std::string XqGetDocumentsFolder();
// TEMP, TMP or TMPDIR (set but empty counts as set), else "/tmp"; fixed on
// first use.
std::string XqGetTempFolder();
// The current time in seconds immediately followed by a random 0-99.
std::string XqMakeTempName();

// A path split into folder and name, with its status read once on demand.
class XqFileInfo {
 public:
  explicit XqFileInfo(const std::string& path);
  XqFileInfo(const std::string& folder, const std::string& name);
  // The status is not copied: it is read again on demand.
  XqFileInfo(const XqFileInfo& other);
  XqFileInfo& operator=(const XqFileInfo& other);
  ~XqFileInfo();

  bool Set(const std::string& path);
  bool Set(const std::string& folder, const std::string& name);
  std::string GetFolder() const;
  std::string GetName() const;
  // Folder, '/', name; the name alone when the folder is empty.
  std::string GetPath() const;

  bool Exists() const;
  bool IsDirectory() const;
  bool IsFile() const;
  bool IsReadable() const;
  bool IsWritable() const;
  bool IsExecutable() const;
  // Size in bytes, 0 when the path does not exist.
  int64_t GetSize() const;
  // Forgets the status; it is read again on the next query.
  bool Refresh();
  // Entry names ("." and ".." included) of the folder itself, or of the
  // file's folder; empty when the folder cannot be read.
  std::vector<std::string> List() const;

 private:
  struct State;
  const State& Loaded() const;

  std::unique_ptr<State> m_state;
};

bool XqPathExists(const std::string& path);
bool XqIsDirectory(const std::string& path);
bool XqIsFile(const std::string& path);
bool XqIsReadable(const std::string& path);
bool XqIsWritable(const std::string& path);
int64_t XqGetFileSize(const std::string& path);

// Creates the file (never an existing one) with the given permission bits,
// closes it again and returns its refreshed record.
XqFileInfo XqCreateFile(const std::string& path, int mode);
bool XqRemoveFile(const std::string& path);
// On success the record is refreshed.
bool XqRemoveFile(XqFileInfo& file);

// Removes one trailing '/' (a lone "/" stays).
void XqNormalizePath(std::string& text);
// "/a/b.txt" gives "/a" and "b.txt"; "b.txt" an empty folder; "/a/b/" gives
// "/a" and "b"; "/file" gives "/" and "file".
void XqSplitPath(const std::string& path, std::string& folder, std::string& name);
std::string XqGetFileName(const std::string& path);
std::string XqGetFolderName(const std::string& path);

}  // namespace XqPlatform

#endif  // XQPLATFORM_XQPATH_H
