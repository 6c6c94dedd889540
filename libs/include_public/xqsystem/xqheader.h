// Containers of generic data, and headers: provenance records of the program
// that made a piece of data (program, arguments, settings, comment, local
// date and time, toolkit release and platform) with the headers of earlier
// processing steps as their history. Every value is a generic-data entry
// under a fixed key name.
#ifndef XQSYSTEM_XQHEADER_H
#define XQSYSTEM_XQHEADER_H

#include "xqsystem/xqbase.h"
#include "xqsystem/xqiterbase.h"

#include <string>

namespace XqSystem {

class XqInterface;

// A plain holder of generic data.
class XqContainer : public XqBase {
public:
  XqContainer() = default;
  XqContainer(const XqContainer& other) = default;
  XqContainer& operator=(const XqContainer& other) = default;
  ~XqContainer() override = default;

  int GetTypeId() const override;
  bool IsTypeId(int id) const override;
  XqContainer* CreateCopy() const override;
};

class XqHeader : public XqContainer {
public:
  XqHeader() = default;
  XqHeader(const XqHeader& other) = default;
  XqHeader& operator=(const XqHeader& other) = default;
  ~XqHeader() override = default;
  // The provenance record of the running program; previous may be null.
  XqHeader(int argc, char** argv, const char* program, const char* version, const char* comment,
           const XqInterface& itf, const XqHeader* previous);

  // A copy of a header is a header.
  XqHeader* CreateCopy() const override;

  bool SetProgram(const std::string& program);
  std::string GetProgram() const;
  bool SetVersion(const std::string& version);
  std::string GetVersion() const;
  bool SetCommandLine(const std::string& commandLine);
  std::string GetCommandLine() const;
  bool SetComment(const std::string& comment);
  std::string GetComment() const;
  bool SetPlatform(const std::string& platform);
  std::string GetPlatform() const;
  bool SetXqRelease(const std::string& release);
  std::string GetXqRelease() const;
  bool SetXqVersion(int version);
  int GetXqVersion() const;
  // Stores the settings text of the parameter interface under "itf".
  void SetInterfaceSettings(const XqInterface& itf);
  std::string GetInterfaceSettings() const;

  // Hour, minutes and seconds are stored one above the clock's reading
  // (1 to 24, 1 to 60); 0 when only a date was set.
  bool SetDate(int day, int month, int year, int hour, int minutes, int seconds);
  bool SetDate(int day, int month, int year);
  bool SetCurrentDate();
  void GetDate(int& day, int& month, int& year) const;
  void GetDate(int& day, int& month, int& year, int& hour, int& minutes, int& seconds) const;

  bool HasAnyData() const;
  // Copies of the history entries, highest index first; owned by the caller.
  XqIterBase<XqHeader>* GetHistory() const;
  // Appends other's history (highest index first), then other itself
  // without its history.
  void AddToHistory(const XqHeader& other);

protected:
  // The full construction with the interface's settings text already
  // written; the public form writes it through the parameter interface.
  XqHeader(int argc, char** argv, const char* program, const char* version, const char* comment,
           const std::string& interfaceSettings, const XqHeader* previous);

private:
  bool SetText(const char* key, const std::string& value);
  std::string GetText(const char* key) const;
  int GetInt(const char* key) const;
};

} // namespace XqSystem

#endif
