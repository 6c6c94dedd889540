// The ring hydrogens of the trivially named purines (adenine, guanine,
// hypoxanthine, xanthine, theophylline). Their names leave the NH of the
// imidazole ring open: the parent has it at 7 (9 for adenine) when nothing
// else needs it, a substituent on a ring nitrogen takes its place, and an
// indicated hydrogen moves it. The rule: the nine ring atoms keep a Kekule
// form, so an odd number of ring atoms still short of a double bond gets the
// imidazole NH at the conventional nitrogen.
#include "xqchem/xqmolrange.h"
#include "xqiupac/afterparse.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

constexpr unsigned kImidazoleNitrogens[2] = {7, 9};

bool HasHydrogenNitrogen(const XqAtomBase* atom) {
  return atom && atom->GetAtomicNum() == 7 && atom->GetImplicitHCount() > 0;
}

// A neutral ring atom that still needs a double bond of the ring system: a
// carbon of three connections or a nitrogen of two, without a double bond.
bool NeedsRingDoubleBond(const XqAtomBase& atom) {
  if (atom.GetFormalCharge() != 0 || HasNonAromaticDoubleBond(atom)) return false;
  const unsigned connections = atom.GetExplicitDegree() + atom.GetImplicitHCount();
  if (atom.GetAtomicNum() == 6) return connections == 3;
  return atom.GetAtomicNum() == 7 && connections == 2;
}

// Every bond between two ring atoms still carries its aromatic flag and no
// ring atom is charged: the ring is as the parent built it, apart from its
// substituents.
bool RingStillMancude(const XqAtomBase* const (&atoms)[9]) {
  for (const XqAtomBase* atom : atoms) {
    if (atom->GetFormalCharge() != 0) return false;
    for (XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      const XqAtomBase* other = bond.GetNbr(atom);
      for (const XqAtomBase* member : atoms)
        if (member == other && !bond.IsAromatic()) return false;
    }
  }
  return true;
}

}  // namespace

bool HasNonAromaticDoubleBond(const XqAtomBase& atom) {
  for (XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (!bond.IsAromatic() && bond.GetOrder() >= 2) return true;
  return false;
}

bool IsTrivialPurineWord(TokenCode word) {
  switch (word) {
    case Word::ADENIN:
    case Word::GUANINE:
    case Word::THIOGUANINE:
    case Word::HYPOXANTHIN:
    case Word::XANTHIN:
    case Word::THEOPHYLLIN: return true;
    default: return false;
  }
}

bool TakeTrivialPurine(PurineRings& purines, Fragment& fragment, TokenCode word,
                       XqAtomBase* indicated) {
  PurineRing ring{};
  for (unsigned i = 0; i < 9; ++i) {
    // A methyl of the parent that took over the slot of its nitrogen
    // (theophylline's 1 and 3) stands for that nitrogen.
    XqAtomBase* atom = fragment.Slot(i + 1);
    if (atom && atom->GetExplicitDegree() == 1) {
      for (XqBondBase& bond : XqChem::XqBondsOf(*atom)) atom = bond.GetNbr(atom);
    }
    if (!atom) return false;
    ring.atoms[i] = atom;
  }
  if (indicated) {
    // The parent's own lactam hydrogen (1H-guanine) names nothing more; on
    // the other nitrogen of the amidine N1-C2-N3 it moves there (3H-guanine).
    if (!HasHydrogenNitrogen(indicated)) {
      XqAtomBase* n1 = ring.atoms[0];
      XqAtomBase* n3 = ring.atoms[2];
      XqAtomBase* partner = indicated == n1 ? n3 : indicated == n3 ? n1 : nullptr;
      if (HasHydrogenNitrogen(partner))
        partner->SetImplicitHCount(partner->GetImplicitHCount() - 1);
      indicated->SetImplicitHCount(indicated->GetImplicitHCount() + 1);
    }
  }
  const bool adenine = word == Word::ADENIN;
  ring.nh[0] = ring.atoms[kImidazoleNitrogens[adenine ? 1 : 0] - 1];
  ring.nh[1] = ring.atoms[kImidazoleNitrogens[adenine ? 0 : 1] - 1];
  for (unsigned i = 0; i < 9; ++i)
    if (HasNonAromaticDoubleBond(*ring.atoms[i])) ring.builtDoubleBonds |= 1u << i;
  purines.rings.push_back(ring);
  return true;
}

bool SettlePurineHydrogens(XqChem::XqMolBase& mol, const PurineRings& purines) {
  if (purines.rings.empty()) return true;
  DropAromaticAmidineHydrogen(mol);
  for (const PurineRing& ring : purines.rings) {
    if (!RingStillMancude(ring.atoms)) continue;
    unsigned needy = 0;
    for (unsigned i = 0; i < 9; ++i) {
      const XqAtomBase& atom = *ring.atoms[i];
      if (atom.GetAtomicNum() == 6) {
        // A carbon the name gave a double bond or a fourth bond (8-oxo-,
        // 2-methylguanine) leaves the ring without the parent's tautomer:
        // the hydrogen the name would need is not written.
        const bool builtDouble = (ring.builtDoubleBonds >> i) & 1u;
        if ((HasNonAromaticDoubleBond(atom) && !builtDouble) ||
            atom.GetExplicitDegree() + atom.GetImplicitHCount() > 3) {
          XqSystem::XqGlobalErrorHandler.Warning(
              "A prefix names a ring position of the parent that has no hydrogen for it\n");
          return false;
        }
      }
      if (NeedsRingDoubleBond(atom)) ++needy;
    }
    if (needy % 2 == 0) continue;
    for (XqAtomBase* n : ring.nh) {
      if (n->GetFormalCharge() == 0 && n->GetExplicitDegree() == 2 && n->GetImplicitHCount() == 0) {
        n->SetImplicitHCount(1);
        break;
      }
    }
  }
  return true;
}

}  // namespace XqIUPAC
