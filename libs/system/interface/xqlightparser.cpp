// The light command-line parser: grouped single-letter bool switches behind
// one dash, then positional (keyless) arguments.
#include <vector>

#include "xqsystem/xqerror.h"
#include "xqsystem/xqinterface.h"

namespace XqSystem {

namespace {

bool IsBool(const XqParameter& p) { return p.GetTypeId() == XqTypedParameterTypeId<bool>(); }

// Exactly a dash and one more character: "-v" passes, while "-", "v" and "-vv" do not. Grouping
// depends on this, since the parser rebuilds each key from a dash and one letter.
bool IsSwitchKey(const std::string& key) { return key.size() == 2 && key[0] == '-'; }

// Checks that every parameter fits the switch style; false at a fault that
// the parser cannot work with.
bool CheckShape(XqInterface& itf) {
  // Faults in how the interface is declared are reported at this fixed level. The level handed to
  // the parser applies to faults in the command line itself.
  const unsigned error = XqErrorLevel::Error;
  for (XqIter<XqParameter> p(itf.GetParameters(true)); p; ++p) {
    const std::string name = p->GetName();
    if (p->GetClassId() == XqParamFileParameter::ClassIdText())
      XqGlobalErrorHandler.Report(error, "ParseCommandLineLW : does not support parameter files (%s)",
                                  name.c_str());
    // Keyless parameters are filled by position, so the switch rules below do not apply to them
    // and they may have any type.
    if (p->GetKeyless() != 0) continue;
    if (!IsBool(*p)) {
      XqGlobalErrorHandler.Report(
          error, "ParseCommandLineLW : \n All non-keyless parameter keys must be booleans (%s is not)",
          name.c_str());
      return false;
    }
    bool value = false;
    // The cast relies on the IsBool test above, so that test must stay first. A default of false
    // is demanded because a switch on the command line can only set true: with a default of true,
    // no argument could turn it off.
    if (!static_cast<XqTypedParameter<bool>&>(*p).GetTypedDefault(value, 0)) {
      XqGlobalErrorHandler.Report(error,
                                  "ParseCommandLineLW : bool parameters must have a default value of false "
                                  "(%s does not have a default value)",
                                  name.c_str());
      return false;
    }
    if (value) {
      XqGlobalErrorHandler.Report(error,
                                  "ParseCommandLineLW : bool parameters must have a default value of false "
                                  "(%s does has a default value of true)",
                                  name.c_str());
      return false;
    }
    if (!IsSwitchKey(name)) {
      XqGlobalErrorHandler.Report(error,
                                  "ParseCommandLineLW : \n non-keyless bool parameters must have a - followed "
                                  "by a single character as a key (%s does not)",
                                  name.c_str());
      return false;
    }
    // Aliases are looked up by the same dash-and-letter keys as names, so they must have the same
    // shape.
    for (XqIter<const std::string> alias(p->GetAliases()); alias; ++alias) {
      if (IsSwitchKey(*alias)) continue;
      XqGlobalErrorHandler.Report(error,
                                  "ParseCommandLineLW : \n non-keyless bool parameters must have a - followed "
                                  "by a single character as a key (an alias of %s, %s, does not)",
                                  name.c_str(), alias->c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

// Works in order: check the declared parameters, read the switches, fill the keyless parameters by
// position, give what is left to a trailing list, then test the required ones. Most argument
// faults only clear ok and let parsing go on, so that one run reports several; parameters may
// therefore already be changed when false is returned.
bool ParseCommandLineLW(XqInterface& itf, int argc, char** argv, const char* requirements,
                        unsigned level) {
  std::vector<XqParameter*> keyless;
  // KeylessCheck also fills the vector used for the positional arguments. Its failure does not
  // stop the parse but makes the final result false.
  bool ok = KeylessCheck(itf, keyless);
  if (!CheckShape(itf)) return false;

  int i = 1;
  // Starts after the program name and ends at the first argument without a leading dash, an empty
  // one included. Arguments after that point are positional even if they begin with a dash, while
  // a leading "-5" is read as a switch.
  for (; i < argc && argv[i][0] == '-'; ++i) {
    const std::string arg = argv[i];
    if (arg == "-") {
      XqGlobalErrorHandler.Report(level, " - is not a valid command line arg");
      return false;
    }
    // The whole argument is looked up first, so a keyless parameter's name used as a key gives one
    // message instead of one for each of its letters.
    XqParameter* whole = XqFindParameterNoCase(itf, arg);
    if (whole && whole->GetKeyless() != 0) {
      XqGlobalErrorHandler.Report(level, "%s is a keyless parameter, do not specify it with a key",
                                  arg.c_str());
      ok = false;
      continue;
    }
    // Splits a group into its letters: "-ab" is handled as "-a" and then "-b". An unknown letter
    // is reported and the remaining ones are still handled.
    for (std::size_t c = 1; c < arg.size(); ++c) {
      const std::string key = std::string("-") + arg[c];
      XqParameter* p = XqFindParameterNoCase(itf, key);
      if (!p) {
        if (arg.size() == 2)
          XqGlobalErrorHandler.Report(level, "Unknow switch %s", key.c_str());
        else
          XqGlobalErrorHandler.Report(level, "Unknow switch %s (specified as part of group %s)",
                                      key.c_str(), arg.c_str());
        ok = false;
        continue;
      }
      if (p->GetKeyless() != 0) {
        XqGlobalErrorHandler.Report(level, "%s is a keyless parameter, do not specify it with a key",
                                    arg.c_str());
        ok = false;
      } else if (!IsBool(*p)) {
        XqGlobalErrorHandler.Report(level, "switch %s is not a boolean parameter", key.c_str());
        ok = false;
      }
      p->SetValue("true");
      p->Load();
    }
  }

  std::size_t k = 0;
  // Gives one argument to each keyless parameter in index order, until either side runs out.
  // Parameters left without an argument are no fault here; HasRequired decides about them.
  for (; i < argc && k < keyless.size(); ++i, ++k) {
    XqParameter& p = *keyless[k];
    if (!(p.IsLegal(argv[i]) && p.SetValue(argv[i]) && p.Load())) {
      XqGlobalErrorHandler.Report(level, "Invalid command line argument %s", argv[i]);
      ok = false;
    }
  }
  if (i < argc) {
    // The test for empty must come first, as back() on an empty vector is undefined.
    if (keyless.empty() || !keyless.back()->IsList()) {
      XqGlobalErrorHandler.Report(level, "Too many arguments on the command line");
      return false;
    }
    XqParameter& last = *keyless.back();
    for (; i < argc; ++i) {
      // Uses AddValue because the loop above has already set the list's first value. With keyless
      // parameters 1 and 2, where 2 is a list, the arguments a b c set 1 to a, set 2 to b and then
      // add c to 2.
      if (!(last.IsLegal(argv[i]) && last.AddValue(argv[i]) && last.Load())) {
        XqGlobalErrorHandler.Report(level, "Invalid command line argument %s", argv[i]);
        ok = false;
      }
    }
  }
  if (!ok) return false;
  return HasRequired(itf, requirements, level);
}

}  // namespace XqSystem
