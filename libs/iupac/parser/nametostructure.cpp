// The parse entry: runs the parser over one name, then settles what the
// grammar rules and fragment builders leave open (aromatic bonds and the
// hydrogens next to them, ring flags, the Kekule form, aromaticity, stereo).
#include "xqiupac/xqnametostructure.h"

#include <string>

#include "acidhalides.h"
#include "baseacids.h"
#include "betaines.h"
#include "bistrisscope.h"
#include "esterblanks.h"
#include "halfesters.h"
#include "onewordesters.h"
#include "oxidogroups.h"
#include "perhalogen.h"
#include "phosphogroups.h"
#include "strayfragments.h"
#include "valenceguard.h"
#include "xqchem/xqaromaticity.h"
#include "xqchem/xqatompred.h"
#include "xqchem/xqkekule.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqscratcharray.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;
using XqChem::XqMolBase;

namespace {

bool InGroup(unsigned z, const unsigned (&group)[5]) {
  for (unsigned member : group)
    if (z == member) return true;
  return false;
}

// Gives an end atom of a bond that lost its aromatic flag the hydrogens it
// needs: a bare two-connected nitrogen one, an under-valent carbon the rest
// of its four bonds.
void CapWithHydrogens(XqAtomBase& atom) {
  if (IsBareDivalentNitrogen(atom)) {
    atom.SetImplicitHCount(1);
  } else if (IsUnderValentCarbon(atom)) {
    atom.SetImplicitHCount(4 - atom.GetExplicitValence());
  }
}

// AtomBlocksAromaticBond, told whether some bond of the molecule has order
// zero: without one, an atom's bond orders add up to more than its bonds
// exactly when one of them is multiple, which spares the walk of its bonds.
bool BlocksAromaticBond(const XqAtomBase& atom, bool zeroOrderBond) {
  static constexpr unsigned kGroup13[5] = {5, 13, 31, 49, 81};
  static constexpr unsigned kGroup14[5] = {6, 14, 32, 50, 82};
  static constexpr unsigned kGroup15[5] = {7, 15, 33, 51, 83};
  static constexpr unsigned kGroup16[5] = {8, 16, 34, 52, 84};
  const unsigned degree = atom.GetDegree();
  const unsigned z = atom.GetAtomicNum();
  const int charge = atom.GetFormalCharge();
  const unsigned valence = atom.GetValence();
  // The hydrogens count in both the valence and the degree.
  auto hasMultipleBond = [&] {
    if (valence > degree) return true;
    return zeroOrderBond && XqChem::XqHasMultipleBond(atom);
  };
  if (degree >= 5) return true;
  if (degree == 4) return !(z == 15 && charge == 0 && valence == 4);
  if (InGroup(z, kGroup13)) return !(charge == 0 && valence <= 2);
  if (InGroup(z, kGroup14)) {
    if (charge == 0) return hasMultipleBond();
    if (charge == 1 || charge == -1) return valence >= 3;
    return true;
  }
  if (InGroup(z, kGroup15)) {
    if (charge == 0) return valence == 3;
    if (charge == 1) return hasMultipleBond();
    return true;
  }
  if (InGroup(z, kGroup16)) return charge == 1 ? valence == 3 : true;
  return true;
}

// The aromatic-flagged bonds of SettleAromaticBonds (below), each settled as
// aromatic, single or triple; true when some stays aromatic.
bool SettleFlaggedAromaticBonds(XqMolBase& mol, bool zeroOrderBond, bool& madeTriple) {
  bool needKekule = false;
  // BlocksAromaticBond of each atom, worked out once (-1 before): it reads
  // the atom's element, charge, bond orders and hydrogens, and of these only
  // the hydrogens change here (CapWithHydrogens), which forgets the answer.
  XqChem::XqScratchArray<signed char, 256> blocks(mol.GetAtomIndexLimit(), -1);
  auto blocksAromatic = [&blocks, zeroOrderBond](const XqAtomBase& atom) {
    signed char& known = blocks[atom.GetIndex()];
    if (known < 0) known = BlocksAromaticBond(atom, zeroOrderBond) ? 1 : 0;
    return known != 0;
  };
  auto cap = [&blocks](XqAtomBase& atom) {
    CapWithHydrogens(atom);
    blocks[atom.GetIndex()] = -1;
  };
  for (XqBondBase& bond : XqChem::XqBondsOf(mol)) {
    if (!bond.IsAromatic()) continue;
    XqAtomBase& begin = *bond.GetBeginAtom();
    XqAtomBase& end = *bond.GetEndAtom();
    int type = 5;
    if (blocksAromatic(begin)) {
      bond.SetAromatic(false);
      cap(end);
      type = 1;
    }
    if (blocksAromatic(end)) {
      bond.SetAromatic(false);
      cap(begin);
      type = 1;
    } else if (type == 5) {
      if (IsBareDivalentCarbon(begin) && IsBareDivalentCarbon(end)) {
        bond.SetAromatic(false);
        type = 3;
        madeTriple = true;
      } else {
        needKekule = true;
      }
    }
    bond.SetIntType(type);
  }
  return needKekule;
}

// Step 3 of the clean-up. Returns whether some bond stays aromatic (then the
// Kekule step must run); tells whether a bond was settled as triple. With
// clearRingFlags (a tree) the same walk takes every bond out of a ring.
bool SettleAromaticBonds(XqMolBase& mol, bool clearRingFlags, bool& madeTriple) {
  // The plain bonds first: their types are their orders. Settling the
  // aromatic bonds reads no type or ring flag, so it may follow; most
  // molecules of names have no aromatic bond left to settle.
  bool aromatic = false;
  bool zeroOrderBond = false;
  for (XqBondBase& bond : XqChem::XqBondsOf(mol)) {
    if (clearRingFlags) bond.SetInRing(false);
    const unsigned order = bond.GetOrder();
    if (order == 0) zeroOrderBond = true;
    if (bond.IsAromatic()) {
      aromatic = true;
      continue;
    }
    bond.SetIntType(static_cast<int>(order));
  }
  return aromatic && SettleFlaggedAromaticBonds(mol, zeroOrderBond, madeTriple);
}

// A neutral nitrogen with three bonds and no hydrogen: where the amidine
// hydrogen passes start. Settling the aromatic bonds only adds hydrogens, so
// a molecule without one before has none after either. Asked only where the
// scan before the ion balance gave no cue: kept out of line.
[[gnu::noinline]] bool HasBareTrivalentNitrogen(const XqMolBase& mol) {
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetAtomicNum() == 7 && atom.GetExplicitDegree() == 3 &&
        atom.GetImplicitHCount() == 0 && atom.GetFormalCharge() == 0)
      return true;
  }
  return false;
}

}  // namespace

bool IsBareDivalentCarbon(const XqAtomBase& atom) {
  return atom.GetAtomicNum() == 6 && atom.GetExplicitDegree() == 2 &&
         atom.GetImplicitHCount() == 0 && atom.GetFormalCharge() == 0;
}

bool HasAromaticBond(const XqAtomBase& atom) {
  for (XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.IsAromatic()) return true;
  return false;
}

bool IsBareDivalentNitrogen(const XqAtomBase& atom) {
  return atom.GetAtomicNum() == 7 && atom.GetExplicitDegree() == 2 &&
         atom.GetImplicitHCount() == 0 && atom.GetFormalCharge() == 0 && !HasAromaticBond(atom);
}

bool IsUnderValentCarbon(const XqAtomBase& atom) {
  return atom.GetAtomicNum() == 6 && atom.GetValence() <= 3 && atom.GetFormalCharge() == 0 &&
         !HasAromaticBond(atom);
}

bool AtomBlocksAromaticBond(const XqAtomBase& atom) { return BlocksAromaticBond(atom, true); }

void MoveDoubleBondToChalcogen(XqAtomBase& atom) {
  for (XqBondBase& b : XqChem::XqBondsOf(atom)) {
    if (b.GetOrder() != 2 || b.GetNbr(&atom)->GetExplicitDegree() == 1) continue;
    for (XqBondBase& c : XqChem::XqBondsOf(atom)) {
      if (c.GetOrder() != 1) continue;
      XqAtomBase& x = *c.GetNbr(&atom);
      const unsigned z = x.GetAtomicNum();
      if (x.GetExplicitDegree() != 1 || !(z == 8 || z == 16 || z == 34 || z == 52)) continue;
      x.SetImplicitHCount(0);
      x.SetFormalCharge(0);
      c.SetIntType(2);
      c.SetOrder(2);
      b.SetIntType(1);
      b.SetOrder(1);
      break;
    }
  }
  atom.SetAromatic(false);
}

namespace {

// What the scans before the clean-up found out about the molecule as it
// comes to it: whether it has a bare trivalent nitrogen (-1: not known) and
// one with an aromatic bond, and that its bonds join every atom (false: not
// known).
struct SettlingCues {
  int bareTrivalentNitrogen = -1;
  bool aromaticBareNitrogen = false;
  bool onePiece = false;
};

// The ring perception of a tree, whose bonds SettleAromaticBonds took out of
// rings: no atom or bond is in a ring, and the depth-first ring search,
// which walks every atom's bonds, would find that the long way. With the
// flags cleared here, every aromatic-flagged atom is outside a ring and
// takes MoveDoubleBondToChalcogen in the same pass.
void SettleTreeRings(XqMolBase& mol) {
  mol.SetStateFlag(XqChem::XqMolState::RingsPerceived, true);
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    atom.SetInRing(false);
    if (atom.IsAromatic()) MoveDoubleBondToChalcogen(atom);
  }
}

// Without the Kekule step nothing turns the settled types into orders; a
// bond between two bare divalent carbons is triple all the same. Seldom
// needed: kept out of line.
[[gnu::noinline]] void SetTripleOrders(XqMolBase& mol) {
  for (XqBondBase& bond : XqChem::XqBondsOf(mol))
    if (bond.GetIntType() == 3 && bond.GetOrder() == 1) bond.SetOrder(3);
}

bool SettleParsed(XqMolBase& mol, bool parsed, const SettlingCues& cues) {
  bool result = parsed;
  bool madeTriple = false;
  const bool known = cues.bareTrivalentNitrogen >= 0;
  const bool amidineNitrogen =
      known ? cues.bareTrivalentNitrogen != 0 : HasBareTrivalentNitrogen(mol);
  // The nitrogen that gives up the hydrogen has an aromatic bond.
  if (known ? cues.aromaticBareNitrogen : amidineNitrogen) DropAromaticAmidineHydrogen(mol);
  // One piece with a bond fewer than atoms is a tree (no pass here changes
  // a bond between atoms): no ring bond to move the hydrogen along. Its
  // ring flags are cleared here, unless the rings were perceived before
  // (their flags then stand).
  const bool treeRings = cues.onePiece && mol.CountBonds() + 1 == mol.CountAtoms() &&
                         !mol.HasStateFlag(XqChem::XqMolState::RingsPerceived);
  const bool needKekule = SettleAromaticBonds(mol, treeRings, madeTriple);
  if (treeRings) {
    SettleTreeRings(mol);
  } else {
    XqChem::XqPerceiveRings(mol);
    if (amidineNitrogen) MoveRingAmidineHydrogen(mol);
    for (XqAtomBase& atom : XqChem::XqAtomsOf(mol))
      if (atom.IsAromatic() && !atom.IsInRing()) MoveDoubleBondToChalcogen(atom);
  }
  if (needKekule) {
    if (!XqChem::XqAssignKekuleBonds(mol) && result) {
      XqSystem::XqGlobalErrorHandler.Warning("Failed to Kekulize structure!\n");
      result = false;
    }
  } else if (madeTriple) {
    SetTripleOrders(mol);
  }
  XqChem::XqPerceiveAromaticity(mol, XqChem::XqAromaticModelDefault, true, 0, false);
  return result;
}

}  // namespace

bool SettleParsedMolecule(XqMolBase& mol, bool parsed) { return SettleParsed(mol, parsed, {}); }

namespace {

// What one scan of the atoms before the ion balance finds: a charged atom
// (then the balance has work and may change the molecule), else whether a
// neutral nitrogen has three bonds and no hydrogen, and one of them an
// aromatic bond (the cues of the amidine hydrogen passes, read again when
// the molecule may have changed).
struct ChargeScan {
  bool charged = false;
  bool bareTrivalentNitrogen = false;
  bool aromaticBareNitrogen = false;
};

ChargeScan ScanCharges(const XqMolBase& mol) {
  ChargeScan scan;
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetFormalCharge() != 0) {
      scan.charged = true;
      break;
    }
    if (atom.GetAtomicNum() == 7 && atom.GetExplicitDegree() == 3 &&
        atom.GetImplicitHCount() == 0) {
      scan.bareTrivalentNitrogen = true;
      if (!scan.aromaticBareNitrogen && HasAromaticBond(atom)) scan.aromaticBareNitrogen = true;
    }
  }
  return scan;
}

// What the settling passes after the parse look for. Most names have no
// anion and no four-bonded neutral nitrogen: then the oxido, acid halide,
// base acid and betaine passes have nothing to do, and one scan of the atoms
// spares each its own.
struct SettlingNeeds {
  bool anion = false;
  bool neutralQuaternaryNitrogen = false;
};

SettlingNeeds FindSettlingNeeds(const XqMolBase& mol) {
  SettlingNeeds needs;
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const int charge = atom.GetFormalCharge();
    if (charge < 0) {
      needs.anion = true;
      break;
    }
    if (charge == 0 && atom.GetAtomicNum() == 7 && atom.GetExplicitDegree() == 4)
      needs.neutralQuaternaryNitrogen = true;
  }
  return needs;
}

// The passes of SettleIonsAndValences (below) where they are needed, then the
// guard. Kept out of line: few names come here.
[[gnu::noinline]] bool SettleIons(XqMolBase& mol, const NameParser& parser) {
  SettlingNeeds needs = FindSettlingNeeds(mol);
  if (needs.anion) ReadOxidoAsOxide(mol);
  if (parser.HasPhosphoPrefix()) {
    ReadPhosphoAsPhosphono(mol);
    needs = FindSettlingNeeds(mol);
  }
  if (needs.anion && !JoinAcidHalides(mol)) return false;
  if (needs.anion && !ReadAcidsOfBase(mol)) return false;
  // With an anion the passes before may have changed the nitrogens.
  if (needs.anion || needs.neutralQuaternaryNitrogen) ChargeBetaineNitrogen(mol);
  return WithinUsualValences(mol);
}

// The passes for anions, phospho prefixes and betaine nitrogens, then the
// valence guard. Most names need none of the passes: one scan of the atoms
// finds that and gives the guard's verdict too.
bool SettleIonsAndValences(XqMolBase& mol, const NameParser& parser) {
  if (!parser.HasPhosphoPrefix()) {
    const ValenceScan scan = ScanValencesBeforeSettling(mol);
    if (!scan.settlingNeeded) return scan.within;
  }
  return SettleIons(mol, parser);
}

// The halogen of a leading per- put on every carbon of the first word;
// false, with nothing done, when per- belongs on its prefix instead (see
// ReadName). Few names have one: kept out of line.
[[gnu::noinline]] bool PlacePerHalogen(XqMolBase& mol, const NameParser& parser) {
  const auto& words = parser.WordStarts();
  const unsigned end = words.empty() ? mol.GetAtomIndexLimit() : words.front();
  if (!parser.PerHalogenHyphened() && IsAcyclicHydrocarbon(mol, end)) return false;
  ReplaceCarbonHydrogens(mol, parser.PerHalogen(), end);
  return true;
}

// One reading of the (prepared) name. perOnPrefix is set, and the reading
// must be redone with wholePer off, when a leading per- written on the next
// prefix was taken for the whole compound but the first word is an acyclic
// hydrocarbon: there per- stays on that prefix ("perfluorohexyloctane").
bool ReadName(XqMolBase& mol, const char* name, unsigned traceLevel, bool wholePer,
              bool& perOnPrefix) {
  NameParser parser(mol, name);
  parser.SetTraceLevel(traceLevel);
  parser.SetWholeCompoundPer(wholePer);
  bool parsed = parser.ParseName();
  // A rule that produced no atom leaves a stand-in atom: never a success.
  if (parser.HadInternalError() || parser.RefusedReading()) parsed = false;
  if (parsed && !parser.GroupBondsTaken()) parsed = false;
  if (parsed && !parser.SettlePurineHydrogens()) parsed = false;
  if (parsed) parser.SettleUracilDoubleBonds();
  if (parsed) parser.SettleMancudeRingHydrogens();
  // Whether the bonds join every atom: asked by the stray check, unless
  // dictionary entries hold every atom, and by the clean-up's test for a
  // tree, where there is a bond fewer than atoms.
  bool onePiece = false;
  if (parsed) {
    const bool strayCheck = !AllInWholeEntries(mol.GetAtomIndexLimit(), parser.WholeEntries());
    if (strayCheck || mol.CountBonds() + 1 == mol.CountAtoms()) onePiece = AllAtomsJoined(mol);
    if (strayCheck && !onePiece && !NoStrayPieces(mol, parser.WordStarts(), parser.WholeEntries()))
      parsed = false;
  }
  // Most names have no charge: nothing to balance, and the molecule stays
  // as the scans saw it up to the clean-up.
  SettlingCues cues;
  if (parsed) {
    const ChargeScan scan = ScanCharges(mol);
    if (scan.charged && !parser.BalanceIons()) parsed = false;
    if (!scan.charged && !parser.MonoFirstWord()) {
      cues.bareTrivalentNitrogen = scan.bareTrivalentNitrogen ? 1 : 0;
      cues.aromaticBareNitrogen = scan.aromaticBareNitrogen;
      cues.onePiece = onePiece;
    }
  }
  if (parsed && !parser.LeadingEneLocantsFit()) parsed = false;
  if (parsed && parser.MonoFirstWord()) KeepHalfEsterAcid(mol);
  if (parsed && parser.DiacidAnionWord() && !parser.MonoFirstWord() && !RefuseBareHalfEster(mol)) {
    parsed = false;
  }
  bool result = SettleParsed(mol, parsed, cues);
  if (result && parser.PerHalogen() != 0) {
    if (!PlacePerHalogen(mol, parser)) {
      perOnPrefix = true;
      return false;
    }
  }
  if (result && !parser.JoinAlcoholEsters()) result = false;
  if (result && !parser.JoinMethiodide()) result = false;
  if (result && !parser.CopyMultipliedParents()) result = false;
  if (result && !SettleIonsAndValences(mol, parser)) result = false;
  if (result && !parser.PlaceUnlocatedDescriptors()) result = false;
  parser.ApplyStereoDescriptors();
  if (result && !parser.StereoDescriptorsHeld()) result = false;
  return result;
}

}  // namespace

namespace {

// One reading of the prepared name, with per- moved onto its prefix where
// the first reading asks for it.
bool ReadPreparedName(XqMolBase& mol, const char* name, unsigned traceLevel) {
  bool perOnPrefix = false;
  const bool result = ReadName(mol, name, traceLevel, true, perOnPrefix);
  if (!perOnPrefix) return result;
  mol.Clear();
  return ReadName(mol, name, traceLevel, false, perOnPrefix);
}

}  // namespace

bool NameToStructure(XqMolBase& mol, const char* name, unsigned traceLevel) {
  std::string spaced;
  const bool blankPut = InsertEsterBlank(name, spaced);
  if (blankPut) name = spaced.c_str();
  std::string bracketed;
  if (BracketHyphenedBisTris(name, bracketed)) name = bracketed.c_str();
  const bool result = ReadPreparedName(mol, name, traceLevel);
  // An ester written as one word whose substitutive reading is ambiguous.
  if (result && !blankPut &&
      ReadOneWordEster(mol, name, traceLevel, ReadPreparedName) == OneWordEster::Ambiguous) {
    return false;
  }
  return result;
}

}  // namespace XqIUPAC
