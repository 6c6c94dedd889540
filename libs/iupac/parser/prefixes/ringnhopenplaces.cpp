// Groups and suffixes whose place on a saturated ring with an NH the name
// leaves open.
#include "prefixes/ringnhopenplaces.h"

#include "xqchem/xqatompred.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

namespace {

// Whether atom, a carbon, is that of a carboxy group (C(=O)OH) or of a cyano
// group (C#N).
bool IsCarboxyOrCyanoCarbon(const XqChem::XqAtomBase& atom) {
  bool oxo = false;
  bool hydroxy = false;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    const XqChem::XqAtomBase* nbr = bond.GetNbr(&atom);
    if (bond.GetOrder() == 3 && nbr->GetAtomicNum() == 7) return true;
    if (nbr->GetAtomicNum() != 8) continue;
    if (bond.GetOrder() == 2) oxo = true;
    else if (nbr->GetImplicitHCount() == 1 && nbr->GetExplicitDegree() == 1) hydroxy = true;
  }
  return oxo && hydroxy;
}

// Whether atom, a nitrogen, is a plain amino nitrogen: neutral and bonded
// by single bonds only (not nitroso, nitro or azo).
bool IsAminoNitrogen(const XqChem::XqAtomBase& atom) {
  if (atom.GetFormalCharge() != 0) return false;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.GetOrder() != 1 || bond.IsAromatic()) return false;
  return true;
}

}  // namespace

bool GroupPlaceOpenOnRingNH(const XqChem::XqAtomBase& atom) {
  if (atom.GetFormalCharge() != 0) return false;
  switch (atom.GetAtomicNum()) {
    case 6: return IsCarboxyOrCyanoCarbon(atom);
    case 7: return IsAminoNitrogen(atom);
    case 8:
    case 9:
    case 17:
    case 35:
    case 53: return true;
    case 16:
    case 34:
    case 52: return !XqChem::XqHasDoubleBondToOxygen(atom);  // not sulfinyl, sulfonyl
    default: return false;
  }
}

bool SuffixPlaceOpenOnRingNH(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  TokenCode suffix = lexer.NextToken();
  if (suffix == Word::E) suffix = lexer.NextToken();
  bool open = false;
  switch (suffix) {
    case Word::OL:
    case Word::THIOL:
    case Word::SELENOL:
    case Word::TELLUROL:
    case Word::AMINE:
    case Word::CARBONITRILE: open = true; break;
    // The free acid, not its esters: the carbamate of "ethyl
    // piperidinecarboxylate" is as real as the ester of a ring acid.
    case Word::CARBOXYLIC:
      open = lexer.NextToken() == Token::WordSeparator && lexer.NextToken() == Word::ACID &&
             !lexer.ScanFor(Word::ESTER);
      break;
    default: break;
  }
  lexer.SetPosition(saved);
  return open;
}

}  // namespace XqIUPAC
