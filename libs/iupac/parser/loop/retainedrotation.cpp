// The rotation sign before a retained parent built with its own
// configuration.
#include "loop/retainedrotation.h"

#include "afterparse/builtinenantiomer.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

namespace {

// The sign of the isomer that the word's builder makes, 0 where not known.
// Borneol is built as (1R,2S,4R)-borneol, the dextrorotatory one.
char BuiltIsomerSign(TokenCode token) { return token == Word::BORNEOL ? '+' : 0; }

}  // namespace

void TakeRetainedParentRotation(XqChem::XqMolBase& mol, unsigned begin, TokenCode token,
                                char sign) {
  const char built = BuiltIsomerSign(token);
  if (built == 0 || built == sign) return;
  InvertConfiguredAtoms(mol, begin);
}

}  // namespace XqIUPAC
