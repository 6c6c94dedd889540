// The parse entry: runs the parser over one name, then settles what the
// grammar rules and fragment builders leave open (aromatic bonds and the
// hydrogens next to them, ring flags, the Kekule form, aromaticity, stereo).
#include "xqiupac/xqnametostructure.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "acids/acidhalides.h"
#include "afterparse/baregrouphydrogen.h"
#include "afterparse/baseacids.h"
#include "afterparse/betaines.h"
#include "afterparse/halfesters.h"
#include "afterparse/hydrohalidebases.h"
#include "afterparse/perhalogen.h"
#include "afterparse/stembondstereo.h"
#include "afterparse/strayfragments.h"
#include "afterparse/valenceguard.h"
#include "dictionary/prefixedtrivialnames.h"
#include "dictionary/trivialnameforms.h"
#include "dictionary/unreadcommonwords.h"
#include "dictionary/unreadglycolnames.h"
#include "loop/hyphenedoxides.h"
#include "loop/positionnamedparents.h"
#include "loop/unreadaminoacidforms.h"
#include "loop/unreadisotopelabels.h"
#include "loop/unreadstereowords.h"
#include "loop/wholecompoundsuffix.h"
#include "prefixes/bistrisscope.h"
#include "prefixes/locatedgroupcopies.h"
#include "prefixes/locatedpseudohalidewords.h"
#include "prefixes/oxidogroups.h"
#include "prefixes/phosphogroups.h"
#include "prefixes/symmetricazonames.h"
#include "rings/greeknaphthalenelocants.h"
#include "rings/unreadspironames.h"
#include "salts/alkoxidewords.h"
#include "salts/alkylenediammonium.h"
#include "salts/esterblanks.h"
#include "salts/onewordesters.h"
#include "salts/quaternarysaltwords.h"
#include "salts/ratioacidhydrogens.h"
#include "salts/saltratio.h"
#include "salts/spacedelementstates.h"
#include "salts/unreadderivatives.h"
#include "salts/unreadesters.h"
#include "salts/unreadionwords.h"
#include "salts/unreadpseudohalideacids.h"
#include "xqchem/xqaromaticity.h"
#include "xqchem/xqatompred.h"
#include "xqchem/xqkekule.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqscratcharray.h"
#include "xqiupac/afterparse.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/xqcasuninvert.h"
#include "xqiupac/xqnamekeywords.h"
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

// A carbon cation or anion with fewer than three bonds and hydrogens and no
// aromatic bond left.
bool IsUnderValentCarbonIon(const XqAtomBase& atom) {
  const int charge = atom.GetFormalCharge();
  return atom.GetAtomicNum() == 6 && (charge == 1 || charge == -1) && atom.GetValence() <= 2 &&
         !HasAromaticBond(atom);
}

// A neutral boron with two bonds, no hydrogen and no aromatic bond left:
// the ring boron between two oxygens of "benzo[d][1,3,2]dioxaborole", whose
// third bond is to a hydrogen as in catecholborane.
bool IsBareDivalentBoron(const XqAtomBase& atom) {
  return atom.GetAtomicNum() == 5 && atom.GetExplicitDegree() == 2 &&
         atom.GetImplicitHCount() == 0 && atom.GetFormalCharge() == 0 && !HasAromaticBond(atom);
}

// Gives an end atom of a bond that lost its aromatic flag the hydrogens it
// needs: a bare two-connected nitrogen or boron one, an under-valent carbon
// the rest of its four bonds, a ring carbon made a cation or anion by its
// ending the rest of its three ("4H-1,3-dioxin-2-ylium": the CH2 between the
// oxygens lost a hydride and keeps one hydrogen).
void CapWithHydrogens(XqAtomBase& atom) {
  if (IsBareDivalentNitrogen(atom) || IsBareDivalentBoron(atom)) {
    atom.SetImplicitHCount(1);
  } else if (IsUnderValentCarbon(atom)) {
    atom.SetImplicitHCount(4 - atom.GetExplicitValence());
  } else if (IsUnderValentCarbonIon(atom)) {
    atom.SetImplicitHCount(3 - atom.GetExplicitValence());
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
// aromatic, single or triple; true when some stays aromatic. unnamedHydrogen
// is a ring carbon that a hydrogen would cap beside a substituted ring
// nitrogen (CapsBesideSubstitutedNitrogen), else left as it was.
bool SettleFlaggedAromaticBonds(XqMolBase& mol, bool zeroOrderBond, bool& madeTriple,
                                const XqAtomBase*& unnamedHydrogen) {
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
  auto cap = [&blocks, &unnamedHydrogen](XqAtomBase& atom) {
    if (!TakeExocyclicDoubleBond(atom)) {
      if (CapsBesideSubstitutedNitrogen(atom)) unnamedHydrogen = &atom;
      CapWithHydrogens(atom);
    }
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
bool SettleAromaticBonds(XqMolBase& mol, bool clearRingFlags, bool& madeTriple,
                         const XqAtomBase*& unnamedHydrogen) {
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
  return aromatic && SettleFlaggedAromaticBonds(mol, zeroOrderBond, madeTriple, unnamedHydrogen);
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
  // A prefix without a locant left open where a ring's indicated hydrogen
  // goes ("methylindole").
  bool unlocatedPrefixLeftOpen = false;
  // Copies of a ring group without the locant of its free valence
  // ("indolyl ether").
  bool unlocatedGroupCopied = false;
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

// Why the aromatic bonds found no Kekule form, when a prefix's locant named
// a ring carbon whose bonds were all taken (2-methylfurfural: C2 holds the
// aldehyde): such a carbon has four bonds, no hydrogen, and was left out
// of the aromatic bonds that its ring neighbours keep.
[[gnu::noinline]] void ReportCarbonWithoutHydrogen(const XqMolBase& mol) {
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetAtomicNum() != 6 || atom.GetFormalCharge() != 0 || !atom.IsInRing() ||
        atom.GetExplicitDegree() != 4 || atom.GetImplicitHCount() != 0) {
      continue;
    }
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
      if (!nbr.IsInRing() || !HasAromaticBond(nbr)) continue;
      XqSystem::XqGlobalErrorHandler.Warning(
          "A group is named on a ring carbon (atom %u) that has no hydrogen left for it\n",
          atom.GetIndex() + 1);
      return;
    }
  }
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
  const XqAtomBase* unnamedHydrogen = nullptr;
  const bool needKekule = SettleAromaticBonds(mol, treeRings, madeTriple, unnamedHydrogen);
  if (treeRings) {
    SettleTreeRings(mol);
  } else {
    XqChem::XqPerceiveRings(mol);
    if (amidineNitrogen) MoveRingAmidineHydrogen(mol);
    for (XqAtomBase& atom : XqChem::XqAtomsOf(mol))
      if (atom.IsAromatic() && !atom.IsInRing()) MoveDoubleBondToChalcogen(atom);
  }
  if (unnamedHydrogen && result && !treeRings && InAromaticRingOfNitrogen(*unnamedHydrogen)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "A group is named on a ring nitrogen that has no hydrogen in the named ring, which "
        "would leave a ring carbon (atom %u) a hydrogen the name does not give: name the hydro "
        "form or the cation (3-methyl-2,3-dihydrothiazole, 3-methylthiazolium)\n",
        unnamedHydrogen->GetIndex() + 1);
    result = false;
  }
  bool besideSubstitutedNitrogen = false;
  if (needKekule) {
    if (!XqChem::XqAssignKekuleBonds(mol) && result &&
        !(amidineNitrogen && KekulizeRingTautomer(mol, besideSubstitutedNitrogen))) {
      // A group named on a ring atom that has no hydrogen for it (the fusion
      // phosphorus of phosphindolizine) leaves no Kekule form: the valence
      // guard names that atom; a ring carbon without hydrogen is named here.
      if (cues.unlocatedPrefixLeftOpen) {
        // The group took the first ring carbon with a hydrogen and no atom
        // kept the ring's own hydrogen: the name does not say where either
        // goes (1-, 2- or 3-methylindole).
        XqSystem::XqGlobalErrorHandler.Warning(
            "A prefix without a locant on a ring that needs an indicated hydrogen leaves open "
            "where the group and the hydrogen go: write the group's locant (1-methylindole)\n");
      } else if (cues.unlocatedGroupCopied) {
        // The copies of the group keep no rule for the ring's hydrogen.
        XqSystem::XqGlobalErrorHandler.Warning(
            "A ring group without the locant of its free valence, named more than once, leaves "
            "open where each copy attaches and where its ring's hydrogen goes: write the "
            "group's locant (bis(1H-indol-3-yl) ether)\n");
      } else if (SayBareGroupNeedsIndicatedHydrogen(mol)) {
        // Said: a group named alone leaves out its ring's indicated hydrogen.
      } else if (NoNeutralFourNeighbourPnictogen(mol)) {
        ReportCarbonWithoutHydrogen(mol);
        if (besideSubstitutedNitrogen) {
          // 1-methylpyridine, 2-methyl-1H-indazole: no group of the ring
          // takes the double bond that the nitrogen gave up.
          XqSystem::XqGlobalErrorHandler.Warning(
              "A group is named on a ring nitrogen that has no hydrogen in the named ring and "
              "no tautomer of the ring takes it: name the hydro form, the cation or the "
              "indicated hydrogen of that nitrogen (2-methyl-2H-indazole)\n");
        }
        XqSystem::XqGlobalErrorHandler.Warning("Failed to Kekulize structure!\n");
      }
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

// When a step of the ion settling runs, by what FindSettlingNeeds found and
// the words of the name.
enum class IonGate { Anion, PhosphoPrefix, AnionOrFourBondNitrogen, Always };

// One step of the ion settling: the function it calls, what it reads and
// what it changes, when it runs, whether the needs are scanned again after
// it, and the call (false: the name fails).
struct IonSettlingStep {
  const char* function;
  const char* reads;
  const char* changes;
  IonGate gate;
  bool rescan;
  bool (*run)(XqMolBase& mol, const IonSettlingWords& words);
};

// The steps of the ion settling, in the order they run.
constexpr IonSettlingStep kIonSettlingSteps[] = {
    {"ReadOxidoAsOxide", "O- on S, Se, Te", "O- to =O", IonGate::Anion, false,
     [](XqMolBase& mol, const IonSettlingWords&) {
       ReadOxidoAsOxide(mol);
       return true;
     }},
    {"ReadPhosphoAsPhosphono", "-PO2 groups", "phosphono groups", IonGate::PhosphoPrefix, true,
     [](XqMolBase& mol, const IonSettlingWords&) {
       ReadPhosphoAsPhosphono(mol);
       return true;
     }},
    {"JoinAcidHalides", "acid and halide words", "the acid halide", IonGate::Anion, false,
     [](XqMolBase& mol, const IonSettlingWords& words) {
       return JoinAcidHalides(mol, words.halideAfterAcidWord);
     }},
    {"ReadAcidsOfBase", "anions beside a base", "anions to acids", IonGate::Anion, false,
     [](XqMolBase& mol, const IonSettlingWords& words) {
       return ReadAcidsOfBase(mol, words.monoAnion);
     }},
    {"ChargeBetaineNitrogen", "N with four bonds, carboxy", "the betaine",
     IonGate::AnionOrFourBondNitrogen, false,
     [](XqMolBase& mol, const IonSettlingWords&) {
       ChargeBetaineNitrogen(mol);
       return true;
     }},
    {"WithinUsualValences", "valences", "nothing", IonGate::Always, false,
     [](XqMolBase& mol, const IonSettlingWords& words) {
       return WithinUsualValences(mol, words.bondingNumberStated);
     }},
};

bool GateOpen(IonGate gate, const SettlingNeeds& needs, const IonSettlingWords& words) {
  switch (gate) {
    case IonGate::Anion: return needs.anion;
    case IonGate::PhosphoPrefix: return words.phosphoPrefix;
    case IonGate::AnionOrFourBondNitrogen: return needs.anion || needs.neutralQuaternaryNitrogen;
    case IonGate::Always: return true;
  }
  return true;
}

// The steps of SettleIonsAndValences (below) where they are needed, ending
// with the guard. Kept out of line: few names come here.
[[gnu::noinline]] bool SettleIons(XqMolBase& mol, const IonSettlingWords& words) {
  SettlingNeeds needs = FindSettlingNeeds(mol);
  for (const IonSettlingStep& step : kIonSettlingSteps) {
    if (!GateOpen(step.gate, needs, words)) continue;
    if (!step.run(mol, words)) return false;
    if (step.rescan) needs = FindSettlingNeeds(mol);
  }
  return true;
}

// The steps for anions, phospho prefixes and betaine nitrogens, then the
// valence guard. Most names need none of the steps: one scan of the atoms
// finds that and gives the guard's verdict too.
bool SettleIonsAndValences(XqMolBase& mol, const IonSettlingWords& words) {
  if (!words.phosphoPrefix) {
    const ValenceScan scan = ScanValencesBeforeSettling(mol, words.bondingNumberStated);
    if (!scan.settlingNeeded) return scan.within;
  }
  return SettleIons(mol, words);
}

// What the steps after the parse share: the molecule and the parse with its
// records, and what a step finds out for a later one.
struct AfterParse {
  XqMolBase& mol;
  NameParser& parser;
  // Whether the bonds join every atom (false: not asked).
  bool onePiece = false;
  SettlingCues cues;
  // A leading per- goes on its prefix: the name is read again.
  bool perOnPrefix = false;
};

// Whether a step runs only while the name still reads, or in any case.
enum class StepRuns { WhileRead, Always };

// One step after the parse: the function it calls, what it reads and what
// it changes, when it runs, and the call, which gives whether the name
// still reads (a step that always runs is told by read).
struct AfterParseStep {
  const char* function;
  const char* reads;
  const char* changes;
  StepRuns runs;
  bool (*run)(AfterParse& state, bool read);
};

// Whether the bonds join every atom: asked by the stray check, unless
// dictionary entries hold every atom, and by the clean-up's test for a
// tree, where there is a bond fewer than atoms.
bool NoStrayPiecesLeft(AfterParse& state) {
  // Checked once the copies have taken their groups (CopyMultipliedParents).
  if (state.parser.GroupsWaitForCopies()) return true;
  XqMolBase& mol = state.mol;
  const auto& entries = state.parser.Notes().wholeEntries.ranges;
  const bool strayCheck = !AllInWholeEntries(mol.GetAtomIndexLimit(), entries);
  if (strayCheck || mol.CountBonds() + 1 == mol.CountAtoms()) state.onePiece = AllAtomsJoined(mol);
  return !strayCheck || state.onePiece || NoStrayPieces(mol, state.parser.WordStarts(), entries);
}

// Most names have no charge: nothing to balance, and the molecule stays as
// the scan saw it up to the clean-up, which takes its cues.
bool BalanceChargedIons(AfterParse& state) {
  const ChargeScan scan = ScanCharges(state.mol);
  // The parents of a multiplied salt ("disodium iminodiacetate") are all
  // there before the cations are counted against them. Acid words after a
  // neutral multiplied alcohol ("... diacetate") are its esters: they are
  // joined first, and the parents copied after that.
  if (scan.charged) {
    const unsigned end = state.parser.Notes().alcohol.end;
    bool alcoholWords = end != 0;
    for (const XqAtomBase& atom : XqChem::XqAtomsOf(state.mol))
      if (alcoholWords && atom.GetIndex() < end && atom.GetFormalCharge() != 0)
        alcoholWords = false;
    return (alcoholWords || state.parser.CopyMultipliedParents(true)) && state.parser.BalanceIons();
  }
  if (!state.parser.Notes().halfEster.monoFirstWord) {
    state.cues.bareTrivalentNitrogen = scan.bareTrivalentNitrogen ? 1 : 0;
    state.cues.aromaticBareNitrogen = scan.aromaticBareNitrogen;
    state.cues.onePiece = state.onePiece;
  }
  return true;
}

// The halogen of a leading per- put on every carbon of the first word;
// false, with nothing done, when per- belongs on its prefix instead (see
// ReadName). Few names have one: kept out of line.
[[gnu::noinline]] bool PlacePerHalogen(XqMolBase& mol, const PerHalogenPrefix& per,
                                       const std::vector<unsigned>& words) {
  // A blank inside the first word ("perfluoro-2-methyl pentane") ends no word.
  const std::size_t first = per.blankInWord ? 1 : 0;
  const unsigned end = words.size() <= first ? mol.GetAtomIndexLimit() : words[first];
  if (!per.hyphened && IsAcyclicHydrocarbon(mol, end)) return false;
  // An inorganic anion ("perfluorosulfate") has no carbon hydrogen for per-
  // to replace: read with per- on its prefix, which then finds no place.
  if (!HasCarbon(mol, end)) return false;
  ReplaceCarbonHydrogens(mol, per.halogen, end);
  return true;
}

// The steps after the parse, in the order they run. The two ion scans and
// the stray check's join test tell the later steps what they may skip.
constexpr AfterParseStep kAfterParseSteps[] = {
    {"GroupBondsTaken", "bonds of a group named first", "nothing", StepRuns::WhileRead,
     [](AfterParse& s, bool) { return s.parser.GroupBondsTaken(); }},
    {"SettlePurineHydrogens", "PurineRings", "ring NH", StepRuns::WhileRead,
     [](AfterParse& s, bool) { return SettlePurineHydrogens(s.mol, s.parser.Notes().purines); }},
    {"SettleUracilDoubleBonds", "UracilRings", "C5=C6 to C6=N1", StepRuns::WhileRead,
     [](AfterParse& s, bool) {
       const UracilRings& uracils = s.parser.Notes().uracils;
       return UracilRingCarbonsKeepDoubleBond(s.mol, uracils) &&
              SettleUracilDoubleBonds(s.mol, uracils);
     }},
    {"SettleMancudeRingHydrogens", "MancudeRings", "indicated hydrogen", StepRuns::WhileRead,
     [](AfterParse& s, bool) {
       return SettleMancudeRingHydrogens(s.mol, s.parser.Notes().mancude);
     }},
    {"NoStrayPiecesLeft", "WholeEntries, word starts", "onePiece", StepRuns::WhileRead,
     [](AfterParse& s, bool) { return NoStrayPiecesLeft(s); }},
    {"BoraneChainsWithoutHydrogen", "BoraneChains", "nothing", StepRuns::WhileRead,
     [](AfterParse& s, bool) { return BoraneChainsWithoutHydrogen(s.parser.Notes().boranes); }},
    {"BalanceChargedIons", "charges (ScanCharges)", "ion charges, counts; cues; salt parent copies",
     StepRuns::WhileRead, [](AfterParse& s, bool) { return BalanceChargedIons(s); }},
    {"LeadingEneLocantsFit", "LeadingEneGroups", "nothing", StepRuns::WhileRead,
     [](AfterParse& s, bool) { return LeadingEneLocantsFit(s.parser.Notes().leadingEne); }},
    {"KeepHalfEsterAcid", "HalfEsterWords", "free acid groups", StepRuns::WhileRead,
     [](AfterParse& s, bool) {
       if (s.parser.Notes().halfEster.monoFirstWord) KeepHalfEsterAcid(s.mol);
       return SettleOxoacidEster(s.mol, s.parser.Notes().halfEster);
     }},
    {"RefuseBareHalfEster", "HalfEsterWords", "nothing", StepRuns::WhileRead,
     [](AfterParse& s, bool) {
       const HalfEsterWords& words = s.parser.Notes().halfEster;
       return !words.diacidAnionWord || words.monoFirstWord || RefuseBareHalfEster(s.mol);
     }},
    {"SettleParsed", "cues, MancudeRings", "bonds, hydrogens, rings, aromaticity", StepRuns::Always,
     [](AfterParse& s, bool read) {
       s.cues.unlocatedPrefixLeftOpen = s.parser.Notes().mancude.unlocatedPrefixLeftOpen;
       s.cues.unlocatedGroupCopied = s.parser.Notes().mancude.unlocatedGroupCopied;
       return SettleParsed(s.mol, read, s.cues);
     }},
    {"PlacePerHalogen", "PerHalogenPrefix, word starts", "carbon hydrogens", StepRuns::WhileRead,
     [](AfterParse& s, bool) {
       const PerHalogenPrefix& per = s.parser.Notes().perHalogen;
       if (per.halogen == 0 || PlacePerHalogen(s.mol, per, s.parser.WordStarts())) return true;
       s.perOnPrefix = true;
       return false;
     }},
    {"JoinAlcoholEsters", "AlcoholSide", "esters, ethers", StepRuns::WhileRead,
     [](AfterParse& s, bool) { return JoinAlcoholEsters(s.parser); }},
    {"JoinMethiodide", "MethiodideWord", "quaternary iodide", StepRuns::WhileRead,
     [](AfterParse& s, bool) { return JoinMethiodide(s.mol, s.parser.Notes().methiodide); }},
    {"CopyMultipliedParents", "the multiplied link", "parent copies", StepRuns::WhileRead,
     [](AfterParse& s, bool) { return s.parser.CopyMultipliedParents(); }},
    {"HydrohalidesHaveBases", "HydrohalideWord", "nothing", StepRuns::WhileRead,
     [](AfterParse& s, bool) {
       return HydrohalidesHaveBases(s.mol, s.parser.Notes().hydrohalide);
     }},
    {"SettleIonsAndValences", "IonSettlingWords", "the ion settling below", StepRuns::WhileRead,
     [](AfterParse& s, bool) { return SettleIonsAndValences(s.mol, s.parser.Notes().ions); }},
    {"PlaceUnlocatedDescriptors", "StereoDescriptors, the lexer", "StereoDescriptors",
     StepRuns::WhileRead, [](AfterParse& s, bool) { return s.parser.PlaceUnlocatedDescriptors(); }},
    {"ApplyStereoDescriptors", "StereoDescriptors", "stereo", StepRuns::Always,
     [](AfterParse& s, bool read) {
       ApplyStereoDescriptors(s.mol, s.parser.Notes().stereo);
       return read;
     }},
    {"StereoDescriptorsHeld", "StereoDescriptors", "nothing", StepRuns::WhileRead,
     [](AfterParse& s, bool) { return StereoDescriptorsHeld(s.mol, s.parser.Notes().stereo); }},
    {"DropStemBondConfigurations", "StereoDescriptors", "stereo", StepRuns::WhileRead,
     [](AfterParse& s, bool) {
       DropStemBondConfigurations(s.mol, s.parser.Notes().stereo);
       return true;
     }},
};

// One reading of the (prepared) name. perOnPrefix is set, and the reading
// must be redone with wholePer off, when a leading per- written on the next
// prefix was taken for the whole compound but the first word is an acyclic
// hydrocarbon: there per- stays on that prefix ("perfluorohexyloctane").
bool ReadName(XqMolBase& mol, const char* name, unsigned traceLevel, bool wholePer,
              bool& perOnPrefix, bool countFromRatio) {
  NameParser parser(mol, name);
  parser.SetTraceLevel(traceLevel);
  parser.SetWholeCompoundPer(wholePer);
  parser.SetCountFromRatio(countFromRatio);
  bool read = parser.ParseName();
  // A rule that produced no atom leaves a stand-in atom: never a success.
  if (parser.HadInternalError() || parser.RefusedReading()) read = false;
  AfterParse state{mol, parser, false, {}, false};
  for (const AfterParseStep& step : kAfterParseSteps) {
    if (!read && step.runs == StepRuns::WhileRead) continue;
    read = step.run(state, read);
    if (state.perOnPrefix) {
      perOnPrefix = true;
      return false;
    }
  }
  return read;
}
}  // namespace

namespace {

// One reading of the prepared name, with per- moved onto its prefix where
// the first reading asks for it.
// Of the bracketed von Baeyer names only bicyclo[x.y.z] is read: a name
// that failed with a "cyclo[" after another word ("tricyclo[",
// "diazatetracyclo[") is told why. Only on the failure path.
[[gnu::noinline]] void SayWhenPolycyclicVonBaeyer(const char* name) {
  if (!std::strchr(name, '[')) return;
  auto lower = [](char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  };
  for (const char* p = name; *p; ++p) {
    if (p - name < 2 || !std::isalpha(static_cast<unsigned char>(p[-1]))) continue;
    const char* word = "cyclo[";
    const char* q = p;
    while (*word && lower(*q) == *word) ++q, ++word;
    if (*word) continue;
    if (lower(p[-2]) == 'b' && lower(p[-1]) == 'i') continue;
    XqSystem::XqGlobalErrorHandler.Warning(
        "Von Baeyer names of more than two rings (tricyclo[5.2.1.0^2,6]decane) are not read\n");
    return;
  }
}

bool ReadNameOfRatio(XqMolBase& mol, const char* name, unsigned traceLevel, bool countFromRatio) {
  bool perOnPrefix = false;
  const bool result = ReadName(mol, name, traceLevel, true, perOnPrefix, countFromRatio);
  if (!perOnPrefix) return result;
  mol.Clear();
  return ReadName(mol, name, traceLevel, false, perOnPrefix, countFromRatio);
}

bool ReadPreparedName(XqMolBase& mol, const char* name, unsigned traceLevel) {
  return ReadNameOfRatio(mol, name, traceLevel, false);
}

}  // namespace

bool NameToStructure(XqMolBase& mol, const char* name, unsigned traceLevel) {
  // A CAS index-style name ("Benzoic acid, 4-chloro-") is read in
  // uninverted order; most names have no inversion comma and are kept.
  const std::string uninverted = UninvertCasName(name);
  if (!uninverted.empty()) name = uninverted.c_str();
  // Betaine, carnitine, bitartrate: words that no rule reads.
  if (RefuseUnreadIonWord(name)) return false;
  std::string spaced;
  const bool blankPut = InsertEsterBlank(name, spaced);
  if (blankPut) name = spaced.c_str();
  std::string bracketed;
  if (BracketHyphenedBisTris(name, bracketed)) name = bracketed.c_str();
  std::string locatedCopies;
  if (BracketLocatedGroupCopies(name, locatedCopies)) name = locatedCopies.c_str();
  std::string pseudohalides;
  if (LocatedPseudohalideWordAsPrefix(name, pseudohalides)) name = pseudohalides.c_str();
  std::string azo;
  if (SymmetricAzoNameAsMultiplied(name, azo)) name = azo.c_str();
  std::string multiplied;
  if (BracketLocatedMethylCopies(name, multiplied)) name = multiplied.c_str();
  std::string unbracketed;
  if (UnbracketPerHalogenWord(name, unbracketed)) name = unbracketed.c_str();
  // "Acetic acid sodium salt (1:1)": the ratio is read as a count word and
  // checked on the salt read.
  std::string counted;
  SaltRatio ratio;
  switch (WriteSaltRatioAsCount(name, counted, ratio)) {
    case SaltRatioText::None: break;
    case SaltRatioText::Rewritten: name = counted.c_str(); break;
    case SaltRatioText::Refused: return false;
  }
  bool result = ReadNameOfRatio(mol, name, traceLevel, ratio.first != 0);
  if (result && ratio.first != 0) {
    KeepAcidHydrogensForRatio(mol, ratio);
    result = SaltRatioHolds(mol, ratio);
  }
  if (!result) {
    ExplainUnreadEsterFamily(name);
    ExplainAlkoxideWord(name);
    ExplainQuaternarySaltWord(name);
    SayWhenPolycyclicVonBaeyer(name);
    ExplainUnreadSpiroName(name);
    ExplainTerpeneStemName(name);
    ExplainWholeCompoundSuffix(name);
    ExplainUnreadStereoWord(name);
    ExplainUnreadAminoAcidForm(name);
    ExplainUnreadIsotopeLabel(name);
    ExplainHyphenedOxide(name);
    ExplainSpacedElementState(name);
    ExplainGreekNaphthaleneLocant(name);
    ExplainUnreadGlycolName(name);
    ExplainUnreadCommonWord(name);
    ExplainPrefixedTrivialName(name);
    ExplainTrivialNameForm(name);
    ExplainUnreadDerivativeWord(name);
    ExplainAlkyleneDiammoniumWord(name);
    ExplainUnlocatedPseudohalideWord(name);
    ExplainAzoxyWord(name);
    ExplainHydrazoicAcid(name);
  }
  // An ester written as one word whose substitutive reading is ambiguous.
  if (result && !blankPut &&
      ReadOneWordEster(mol, name, traceLevel, ReadPreparedName) == OneWordEster::Ambiguous) {
    return false;
  }
  return result;
}

bool ReadOneWordEsterOfLanguage(XqMolBase& mol, const char* name, int language) {
  if (language != LanguageGerman && language != LanguageSwedish && language != LanguageDutch &&
      language != LanguageDanish && language != LanguageRussian && language != LanguageSlovak)
    return true;
  const auto read = [](XqMolBase& m, const char* text, unsigned trace) {
    return NameToStructure(m, text, trace);
  };
  return ReadOneWordEster(mol, name, 0, read, true) != OneWordEster::Ambiguous;
}

}  // namespace XqIUPAC
