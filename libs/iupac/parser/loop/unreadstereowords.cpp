// The words meso-, endo- and exo- give no configuration of each centre that
// the descriptor lists can place, and neither "(R/S)" nor a sign written
// "(+/-)" or "(+-)", nor a sign written with the minus sign U+2212, is a
// form those lists read: such a name fails where the lexer stumbles on the
// word, and the failure then names the word instead of leaving a bare caret.
// So do the Fischer letters L and D in the spellings that the parser's own
// check of "L-", "D-" and "DL-" does not see.
#include "loop/unreadstereowords.h"

#include <cstring>

#include "loop/spelledword.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// The Fischer letters in the spellings that do not reach the parser's own
// message for "L-", "D-" and "DL-": with a sign ("L(+)-lactic acid"), in
// parentheses ("(D)-alanine") or split ("D,L-alanine", "D/L-alanine").
bool IsConfigurationLetterForm(const char* p) {
  for (const char* form : {"l(+)-", "l(-)-", "d(+)-", "d(-)-", "dl(+", "dl(-", "(l)-", "(d)-",
                           "(dl)-", "d,l-", "d/l-"})
    if (SpellsLower(p, form)) return true;
  return false;
}

}  // namespace

bool ExplainUnreadStereoWord(const char* name) {
  for (const char* p = name; *p; ++p) {
    // The words start the name or follow a blank, bracket, comma or hyphen.
    if (p > name && !std::strchr(" ([{,-", p[-1])) continue;
    const char* said = nullptr;
    if (SpellsLower(p, "meso-")) {
      said =
          "The word meso- is not read: give the configuration of each centre "
          "((2R,3S)-butane-2,3-diol)\n";
    } else if (SpellsLower(p, "endo-") || SpellsLower(p, "exo-")) {
      said =
          "The words endo- and exo- are not read: give the R or S descriptor of each "
          "centre\n";
    } else if (SpellsLower(p, "(r/s)") || SpellsLower(p, "(s/r)")) {
      said =
          "The stereo descriptors R/S and S/R are not read: write rac- before the R and S "
          "descriptors (rac-(R)-butan-2-ol)\n";
    } else if (SpellsLower(p, "(+/-)") || SpellsLower(p, "(+-)")) {
      said = "The sign (+/-) is not read: write rac- or leave the sign out for the racemate\n";
    } else if (IsConfigurationLetterForm(p)) {
      said = "The configuration prefixes L-, D- and DL- are not read\n";
    } else if (std::strncmp(p, "(\xe2\x88\x92)", 5) == 0) {
      // The minus sign U+2212 in UTF-8: the sign of rotation is read as a
      // hyphen only.
      said =
          "The minus sign U+2212 of an optical rotation is not read: write the sign with a "
          "hyphen ((-)-menthol)\n";
    }
    if (said) {
      XqSystem::XqGlobalErrorHandler.Warning("%s", said);
      return true;
    }
  }
  return false;
}

}  // namespace XqIUPAC
