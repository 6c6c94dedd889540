// Header entries, dates and the history of earlier headers.
#include "xqsystem/xqheader.h"

#include "xqsystem/xqconvert.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqiter.h"
#include "xqsystem/xqversion.h"

#include <ctime>
#include <vector>

namespace XqSystem {

namespace {

// Keeps each header field as a named entry in the data of the base class, so most getters and
// setters are thin wrappers around a key. The main constructor fills in program, version, command
// line, settings, comment, date and library details, then takes over the previous header if there
// is one. Earlier headers are entries of the same container under the decimal keys "0", "1" and so
// on, and the entry "history" holds their count. AddToHistory and GetHistory both depend on that
// numbering having no gaps.
std::string Key(int index) { return XqIntToString(index, 10); }

} // namespace

XqHeader::XqHeader(int argc, char** argv, const char* program, const char* version,
                   const char* comment, const std::string& interfaceSettings,
                   const XqHeader* previous) {
  // Only a warning: construction goes on with an empty command line.
  if (argc == 0)
    XqGlobalErrorHandler.Warning(
        std::string("Warning: no command line arguments in XqHeader construction."));
  std::string commandLine;
  // Starts at 1 to leave out the program path. Arguments are joined by single spaces without
  // quoting, so "-in" and "a b" become "-in a b".
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  // Null pointers become empty text, because a std::string must not be built from null.
  SetProgram(program != nullptr ? program : "");
  SetVersion(version != nullptr ? version : "");
  SetCommandLine(commandLine);
  SetText("itf", interfaceSettings);
  SetComment(comment != nullptr ? comment : "");
  SetCurrentDate();
  SetXqRelease(XqChemGetRelease());
  SetXqVersion(XqChemGetVersion());
  SetPlatform(XqChemGetPlatform());
  if (previous != nullptr) AddToHistory(*previous);
}

XqHeader* XqHeader::CreateCopy() const { return new XqHeader(*this); }

bool XqBase::SetData(unsigned tag, const XqHeader& h) { return SetDataT(tag, h); }

// The name is first turned into a tag by XqTagIdFor, the same route AddToHistory takes for its
// number keys.
bool XqBase::SetData(const char* name, const XqHeader& h) { return SetDataT(XqTagIdFor(name), h); }

bool XqHeader::SetText(const char* key, const std::string& value) {
  return SetData(key, value);
}

std::string XqHeader::GetText(const char* key) const { return GetData<std::string>(key); }

int XqHeader::GetInt(const char* key) const { return GetData<int>(key); }

bool XqHeader::SetProgram(const std::string& v) { return SetText("program", v); }
std::string XqHeader::GetProgram() const { return GetText("program"); }
bool XqHeader::SetVersion(const std::string& v) { return SetText("version", v); }
std::string XqHeader::GetVersion() const { return GetText("version"); }
bool XqHeader::SetCommandLine(const std::string& v) { return SetText("commandline", v); }
std::string XqHeader::GetCommandLine() const { return GetText("commandline"); }
bool XqHeader::SetComment(const std::string& v) { return SetText("comment", v); }
std::string XqHeader::GetComment() const { return GetText("comment"); }
bool XqHeader::SetPlatform(const std::string& v) { return SetText("platform", v); }
std::string XqHeader::GetPlatform() const { return GetText("platform"); }
bool XqHeader::SetXqRelease(const std::string& v) { return SetText("xq_release", v); }
std::string XqHeader::GetXqRelease() const { return GetText("xq_release"); }
bool XqHeader::SetXqVersion(int v) { return SetData("xq_version", v); }
int XqHeader::GetXqVersion() const { return GetInt("xq_version"); }
std::string XqHeader::GetInterfaceSettings() const { return GetText("itf"); }

bool XqHeader::SetDate(int day, int month, int year, int hour, int minutes, int seconds) {
  SetData("day", day);
  SetData("month", month);
  SetData("year", year);
  SetData("hour", hour);
  SetData("minutes", minutes);
  return SetData("seconds", seconds);
}

// The time of day is stored as zeros, so none remains from an earlier date.
bool XqHeader::SetDate(int day, int month, int year) { return SetDate(day, month, year, 0, 0, 0); }

bool XqHeader::SetCurrentDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills the struct passed in, whereas localtime returns a static one shared between
  // threads.
  localtime_r(&now, &local);
  return SetDate(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, local.tm_hour + 1,
                 local.tm_min + 1, local.tm_sec + 1);
}

void XqHeader::GetDate(int& day, int& month, int& year) const {
  day = GetInt("day");
  month = GetInt("month");
  year = GetInt("year");
}

void XqHeader::GetDate(int& day, int& month, int& year, int& hour, int& minutes,
                       int& seconds) const {
  GetDate(day, month, year);
  hour = GetInt("hour");
  minutes = GetInt("minutes");
  seconds = GetInt("seconds");
}

// A header may have no implementation object at all, which counts as empty just like one without
// entries.
bool XqHeader::HasAnyData() const {
  const XqBaseImpl* impl = GetImpl();
  return impl != nullptr && !impl->Entries().empty();
}

// Walks from the highest key down, so with a count of 3 the keys are read as "2", "1", "0" and the
// entry added last comes first. The iterator is created with new; AddToHistory hands it to an
// XqIter.
XqIterBase<XqHeader>* XqHeader::GetHistory() const {
  std::vector<XqHeader> entries;
  const int n = GetInt("history");
  for (int i = n - 1; i >= 0; --i) entries.push_back(GetData<XqHeader>(Key(i).c_str()));
  return new XqCacheIter<XqHeader>(entries);
}

// New entries go behind the existing ones. If this header counts 1 and the other counts 2, the
// other's entries take keys 1 and 2, the other header itself takes key 3, and the count becomes 4.
void XqHeader::AddToHistory(const XqHeader& other) {
  int k = GetInt("history");
  for (XqIter<XqHeader> h(other.GetHistory()); h; ++h) {
    SetDataT(XqTagIdFor(Key(k)), *h);
    ++k;
  }
  // The stored copy holds none of its own history entries any more, and its
  // count says so.
  XqHeader copy(other);
  // The count is read first because it tells which number keys have to be deleted.
  const int copied = copy.GetInt("history");
  for (int i = 0; i < copied; ++i) copy.DeleteData(Key(i).c_str());
  // Skipped when nothing was counted, so a header that never had a history does not gain an entry
  // for it.
  if (copied > 0) copy.SetData("history", 0);
  SetDataT(XqTagIdFor(Key(k)), copy);
  SetData("history", k + 1);
}

} // namespace XqSystem
