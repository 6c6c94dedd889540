// Groups and suffixes whose place on a saturated ring with an NH the name
// leaves open.
#include "prefixes/ringnhopenplaces.h"

#include <algorithm>

#include "xqchem/xqatompred.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

namespace {

// Whether atom is a ring nitrogen with two carbon neighbours and nothing
// else, no hydrogen, in a five-membered ring of carbons (carbazole's N9
// before its indicated hydrogen is placed): the only heteroatom of that
// ring, it takes the hydrogen when the ring is aromatic.
bool AwaitsPyrroleHydrogen(const XqChem::XqAtomBase& atom) {
  if (atom.GetImplicitHCount() != 0) return false;
  const XqChem::XqAtomBase* ends[2] = {};
  unsigned n = 0;
  for (const XqChem::XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
    if (n == 2 || nbr.GetAtomicNum() != 6) return false;
    ends[n++] = &nbr;
  }
  if (n != 2) return false;
  // A path of two more carbons joins the neighbours: a ring of five.
  for (const XqChem::XqAtomBase& a : XqChem::XqNbrsOf(*ends[0])) {
    if (&a == &atom || &a == ends[1] || a.GetAtomicNum() != 6) continue;
    for (const XqChem::XqAtomBase& b : XqChem::XqNbrsOf(a))
      if (&b != ends[0] && &b != ends[1] && b.GetAtomicNum() == 6 && b.GetBond(ends[1]))
        return true;
  }
  return false;
}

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

bool SuffixPlaceOpenOnRingNH(NameLexer& lexer, bool esters) {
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
    // The free acid, and where asked its esters and salts: "ethyl
    // piperidinecarboxylate" is sold as the carbamate and as ethyl
    // isonipecotate and nipecotate, where "tert-butyl
    // piperazinecarboxylate" is the carbamate of the reagent.
    case Word::CARBOXYLIC:
      open = lexer.NextToken() == Token::WordSeparator && lexer.NextToken() == Word::ACID &&
             (esters || !lexer.ScanFor(Word::ESTER));
      break;
    case Word::CARBOXYLATE: open = esters; break;
    default: break;
  }
  lexer.SetPosition(saved);
  return open;
}

bool OpenGroupOnHydroRingNH(const Fragment& fragment, const PendingAttachment* list,
                            const XqChem::XqAtomBase* excluded) {
  bool hydro = false;
  bool open = false;
  bool unlocated = false;
  for (const PendingAttachment* r = list; r; r = r->next) {
    hydro = hydro || (r->kind == 5 && r->hydroPrefix);
    if (!r->atom || r->kind != 1 || !IsUnlocatedRole(r->locant)) continue;
    unlocated = true;
    open = open || GroupPlaceOpenOnRingNH(*r->atom);
  }
  if (!hydro || !unlocated) return false;
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    const XqChem::XqAtomBase* atom = fragment.m_atoms[i];
    if (!atom || atom == excluded || atom->GetAtomicNum() != 7 || atom->GetFormalCharge() != 0 ||
        !AtomOnRing(*atom))
      continue;
    if (open && atom->GetImplicitHCount() != 0) return true;
    // The nitrogen of a pyrrole ring whose hydrogen an unlocated group left
    // unplaced ("aminotetrahydrocarbazole"): any unlocated group leaves open
    // where it and that hydrogen go.
    if (AwaitsPyrroleHydrogen(*atom)) return true;
  }
  return false;
}

}  // namespace XqIUPAC
