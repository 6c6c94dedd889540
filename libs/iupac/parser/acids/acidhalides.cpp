// "acid chloride" words after a named acid ("acetic acid chloride",
// "benzene-1,4-dicarboxylic acid chloride"): the parse reads the acid and a
// halide ion as separate components, an acid beside a lone anion that no
// cation balances. The halide replaces the OH of every acid group: one
// halide word serves all of them, as does one per group; any other count
// leaves the groups undefined and the name fails. The words "acid chloride"
// name the acid halide of an acid with a basic nitrogen too ("nicotinic acid
// chloride" is nicotinoyl chloride); its salt is the hydrochloride.
#include "acids/acidhalides.h"

#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqiupac/alcoholesters.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;
using XqChem::XqMolBase;

namespace {

bool IsHalogen(unsigned z) { return z == 9 || z == 17 || z == 35 || z == 53; }

// A lone halide ion (F-, Cl-, Br-, I-).
bool IsHalideIon(const XqAtomBase& atom) {
  return IsHalogen(atom.GetAtomicNum()) && atom.GetFormalCharge() == -1 &&
         atom.GetExplicitDegree() == 0;
}

// A hydrogen halide standing alone (the salt word "hydrochloride").
bool IsHydrogenHalide(const XqAtomBase& atom) {
  return IsHalogen(atom.GetAtomicNum()) && atom.GetFormalCharge() == 0 &&
         atom.GetExplicitDegree() == 0 && atom.GetImplicitHCount() == 1;
}

// The centre of an acid OH: an acyl carbon, or a sulfur with a double bond
// to oxygen (sulfonic, sulfinic acids); null for any other oxygen.
XqAtomBase* AcidCentre(const XqAtomBase& o) {
  if (o.GetAtomicNum() != 8 || o.GetFormalCharge() != 0 || o.GetImplicitHCount() != 1 ||
      o.GetExplicitDegree() != 1) {
    return nullptr;
  }
  const XqBondBase* bond = XqChem::XqFirst(XqChem::XqBondsOf(o));
  XqAtomBase* c = bond->GetNbr(&o);
  if (bond->GetOrder() != 1 || bond->IsAromatic() || c->GetFormalCharge() != 0) return nullptr;
  if (c->GetAtomicNum() == 6) return IsAcylCarbon(*c) ? c : nullptr;
  if (c->GetAtomicNum() != 16) return nullptr;
  for (XqBondBase& b : XqChem::XqBondsOf(*c))
    if (b.GetOrder() == 2 && b.GetNbr(c)->GetAtomicNum() == 8) return c;
  return nullptr;
}

}  // namespace

bool HalideWordAfterAcid(const NameLexer& lexer, TokenCode token) {
  if (token != Word::FLUORIDE && token != Word::CHLORIDE && token != Word::BROMIDE &&
      token != Word::IODIDE) {
    return false;
  }
  return lexer.FollowsText("ACID ") || lexer.FollowsText("ACID DI") ||
         lexer.FollowsText("ACID TRI") || lexer.FollowsText("ACID TETRA");
}

bool JoinAcidHalides(XqMolBase& mol, bool afterAcidWord) {
  // Most names have no halide ion.
  bool anyHalide = false;
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetFormalCharge() == -1 && IsHalideIon(atom)) {
      anyHalide = true;
      break;
    }
  }
  if (!anyHalide) return true;
  std::vector<XqAtomBase*> halides;
  std::vector<XqAtomBase*> acidOxygens;
  // "nicotinic acid chloride hydrochloride": the salt's hydrogen halide
  // stands apart from the acid halide.
  unsigned hydrohalides = 0;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (IsHalideIon(atom)) {
      halides.push_back(&atom);
      continue;
    }
    if (afterAcidWord && IsHydrogenHalide(atom)) {
      ++hydrohalides;
      continue;
    }
    // Anything charged, or basic without the word "acid" before the halide,
    // is a salt or another construct: left as read.
    if (atom.GetFormalCharge() != 0 || (!afterAcidWord && IsBasicNitrogen(atom))) return true;
    if (AcidCentre(atom)) acidOxygens.push_back(&atom);
  }
  if (halides.empty() || acidOxygens.empty()) return true;
  std::vector<unsigned> labels(mol.GetAtomIndexLimit() + 1, 0);
  if (XqChem::XqLabelComponents(mol, labels.data()) != halides.size() + hydrohalides + 1)
    return true;
  const unsigned element = halides.front()->GetAtomicNum();
  for (const XqAtomBase* halide : halides)
    if (halide->GetAtomicNum() != element) return true;
  // One OH per centre: an acid with two on one atom (sulfuric) has no
  // single acid halide.
  for (std::size_t i = 0; i < acidOxygens.size(); ++i)
    for (std::size_t j = i + 1; j < acidOxygens.size(); ++j)
      if (AcidCentre(*acidOxygens[i]) == AcidCentre(*acidOxygens[j])) return true;
  if (halides.size() != 1 && halides.size() != acidOxygens.size()) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The number of acid halide words does not match the acid groups!\n");
    return false;
  }
  for (XqAtomBase* o : acidOxygens) {
    o->SetAtomicNum(element);
    o->SetImplicitHCount(0);
  }
  for (XqAtomBase* halide : halides) mol.DeleteAtom(halide);
  return true;
}

}  // namespace XqIUPAC
