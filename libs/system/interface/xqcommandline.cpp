// Command-line parsing: keys with values, bool switches, list values,
// keyless arguments, parameter files and "--unset" requests.
#include <vector>

#include "xqlegalitylist.h"
#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqinterface.h"

namespace XqSystem {

namespace {

// Fills an interface's parameters from the arguments in one pass from left to right, followed by
// clean-up steps. Scan hands each key to TakeKey and collects other words in pending; the words
// left at the end go to the keyless parameters. Parameter files are read next, and the unset
// requests are applied last. Most problems only clear ok and let the work go on, so one run can
// report several of them.
bool IsBoolParameter(const XqParameter& p) {
  return p.GetTypeId() == XqTypedParameterTypeId<bool>();
}

// ReadParameterFiles casts to the stream type on the strength of this test.
bool IsParamFile(const XqParameter& p) { return p.GetClassId() == XqParamFileParameter::ClassIdText(); }

// Working state of one parse.
struct CommandLineScan {
  CommandLineScan(XqInterface& i, int c, char** v, unsigned l) : itf(i), argc(c), argv(v), level(l) {}

  XqInterface& itf;
  int argc;
  char** argv;
  unsigned level;
  bool ok = true;
  std::vector<std::string> pending;
  std::vector<XqParameter*> keyless;
  std::vector<XqParameter*> paramFiles;
  std::vector<XqParameter*> unsets;

  bool IsKey(int i) const { return XqFindParameterNoCase(itf, argv[i]) != nullptr; }

  // Handles the key at argv[i]; returns the position of the next argument.
  int TakeKey(int i, XqParameter& p) {
    const char* key = argv[i];
    // Only words after the last key and its values can be keyless. In "prog a.txt -out b", a.txt
    // is still waiting when -out arrives and is reported as unknown.
    if (!pending.empty()) {
      for (const std::string& arg : pending)
        XqGlobalErrorHandler.Report(level, "Unknown parameter, %s, on command line", arg.c_str());
      pending.clear();
      ok = false;
    }
    // A repeated key is reported but leaves ok alone, so the new value is still taken.
    if (p.HasValue(0) && !p.IsList())
      XqGlobalErrorHandler.Report(XqErrorLevel::Error, "%s is specified twice on the command line",
                                  p.GetName().c_str());
    // A bool key with no legal bool after it acts as a switch. "-v file" sets true and leaves file
    // for the scan, whereas "-v false" goes on below and takes the value.
    if (IsBoolParameter(p) && (i + 1 >= argc || !p.IsLegal(argv[i + 1]))) {
      p.AddValue("true");
      p.Load();
      return i + 1;
    }
    if (i + 1 >= argc) {
      XqGlobalErrorHandler.Report(level, "Parameter %s on the command line is not followed by a value",
                                  key);
      ok = false;
      return i + 1;
    }
    const char* first = argv[i + 1];
    if (!p.IsLegal(first) || !p.AddValue(first)) {
      XqGlobalErrorHandler.Report(level,
                                  "%s is not a legal setting for parameter %s (specified on command line)%s",
                                  first, key, XqLegalityList(p).c_str());
      ok = false;
      // Skips the refused value as well, so that it is not scanned again as a key or a keyless
      // word.
      return i + 2;
    }
    std::string taken = first;
    int next = i + 2;
    if (p.IsList() && next < argc && !IsKey(next)) {
      for (;;) {
        if (!ok) return i + 1;  // abandoned: the first value is scanned again
        // A list ends without an error at the next key, at the end, or at the first value that is
        // not legal; Scan then looks at that argument. For "-in a b -out c" the list takes a and b
        // and next stops at -out.
        if (next >= argc || IsKey(next) || !p.IsLegal(argv[next])) break;
        if (!p.AddValue(argv[next])) {
          XqGlobalErrorHandler.Report(
              level, "%s is not a legal setting for list parameter %s (specified on command line)%s",
              argv[next], p.GetName().c_str(), XqLegalityList(p).c_str());
          ok = false;
          continue;
        }
        // The values are joined without a separator; the result serves only the message below.
        taken += argv[next];
        ++next;
      }
      if (!ok) return i + 1;
    }
    if (!p.Load()) {
      XqGlobalErrorHandler.Report(level, "Problem loading parameter %s with setting %s", key,
                                  taken.c_str());
      ok = false;
    } else if (IsParamFile(p)) {
      paramFiles.push_back(&p);
    }
    return next;
  }

  void Scan() {
    int i = 1;
    while (i < argc) {
      const std::string arg = argv[i];
      // A bare "--unset" has nothing after it to name, so it is treated like any other word. For
      // "--unset-in" the name looked up is "-in"; if no parameter has it, the whole word is tried
      // as a key.
      if (arg.size() > 7 && arg.compare(0, 7, "--unset") == 0) {
        if (XqParameter* u = XqFindParameterNoCase(itf, arg.substr(7))) {
          // Only noted here and cleared after the parameter files are read, so the request wins
          // wherever it stands on the line.
          unsets.push_back(u);
          ++i;
          continue;
        }
      }
      XqParameter* p = XqFindParameterNoCase(itf, arg);
      if (!p) {
        pending.push_back(arg);
        ++i;
        continue;
      }
      i = TakeKey(i, *p);
    }
  }

  // A trailing word that looks like an option ("-emtpy", "--help" after a
  // key) is a mistyped or misplaced key, not a keyless value: taken as one
  // it would silently name a file. "-" alone stays a value (standard input
  // or output).
  void RefuseOptionShapedWords() {
    // Refused words are removed from pending, so the placement below neither stores them nor
    // counts them as surplus.
    std::erase_if(pending, [this](const std::string& arg) {
      if (arg.size() < 2 || arg[0] != '-') return false;
      XqGlobalErrorHandler.Report(level, "Unknown parameter, %s, on command line", arg.c_str());
      ok = false;
      return true;
    });
  }

  void PlaceKeyless() {
    RefuseOptionShapedWords();
    if (pending.empty()) return;
    if (keyless.empty()) {
      for (const std::string& arg : pending)
        XqGlobalErrorHandler.Report(level, "Unknown argument on command line %s", arg.c_str());
      ok = false;
    } else if (pending.size() > keyless.size() && !keyless.back()->IsList()) {
      // More words than keyless parameters are fine when the last one is a list, since it can take
      // the rest.
      XqGlobalErrorHandler.Report(level, "Unknown argument %s on command line (too many arguments to be keyless)",
                                  pending[0].c_str());
      ok = false;
    }
    // j stays put after a value is stored. With keyless parameters in and out and the words a and
    // b, a goes to in; for b the loop skips in because it now has a value, and reaches out. A list
    // is not skipped, so it takes all remaining words.
    std::size_t j = 0;
    std::size_t placed = 0;
    for (const std::string& arg : pending) {
      while (j < keyless.size() && keyless[j]->HasValue(0) && !keyless[j]->IsList()) ++j;
      if (j >= keyless.size()) break;
      XqParameter& p = *keyless[j];
      if (p.IsLegal(arg) && p.AddValue(arg)) {
        if (p.Load()) {
          ++placed;
          if (IsParamFile(p)) paramFiles.push_back(&p);
        } else {
          XqGlobalErrorHandler.Report(level, "Problem loading keyless parameter %s with setting %s",
                                      p.GetName().c_str(), arg.c_str());
          ok = false;
        }
      } else {
        XqGlobalErrorHandler.Report(level,
                                    "%s is not a legal setting for the keyless parameter %s specified on the command line",
                                    arg.c_str(), p.GetName().c_str());
        ok = false;
      }
    }
    if (placed < pending.size()) {
      XqGlobalErrorHandler.Report(level,
                                  "Unknown argument %s on command line.  There are too many arguments to be "
                                  "keyless (one or more keyless parameters are explicitly specified)",
                                  pending[0].c_str());
      ok = false;
    }
  }

  void ReadParameterFiles() {
    for (XqParameter* p : paramFiles) {
      auto* file = static_cast<XqTypedParameter<XqPlatform::xqisstream>*>(p);
      for (XqIter<const XqPlatform::xqisstream> content(file->GetCurrentValues()); content; ++content) {
        // The stored stream is const and must keep its position, so a copy is rewound and read
        // from the start.
        XqPlatform::xqisstream copy(*content);
        copy.rewind();
        if (!ReadParameterFile(itf, copy, false, level)) {
          XqGlobalErrorHandler.Report(level, "Problem parsing parameter file");
          ok = false;
        }
      }
    }
  }
};

}  // namespace

bool ParseCommandLine(XqInterface& itf, int argc, char** argv, const char* requirements,
                      unsigned level) {
  CommandLineScan scan(itf, argc, argv, level);
  if (!KeylessCheck(itf, scan.keyless)) scan.ok = false;
  scan.Scan();
  scan.PlaceKeyless();
  scan.ReadParameterFiles();
  // After the files, so that values read from them are cleared too, and before the check for
  // required parameters, which then sees the cleared state.
  for (XqParameter* p : scan.unsets) p->ClearValues();
  // A failed parse returns here, so missing parameters are not reported on top of its other
  // problems.
  if (!scan.ok) return false;
  return HasRequired(itf, requirements, level);
}

}  // namespace XqSystem
