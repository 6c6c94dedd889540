// Attachment resolution: the waiting records of a scope are looked up in the
// parent fragment and bonded; hydro, dehydro and hydrogen records change
// hydrogen counts. Also the copies of a substituent for multiplied and
// per-position prefixes.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "acids/diesteranionsides.h"
#include "loop/carbanionplaces.h"
#include "loop/hydrobenzenebonds.h"
#include "loop/hydropairing.h"
#include "loop/spelledword.h"
#include "loop/strandedhydro.h"
#include "loop/unlocatedhydroarene.h"
#include "prefixes/amidegroupword.h"
#include "prefixes/anilinealkylruns.h"
#include "prefixes/anionestergroups.h"
#include "prefixes/arylaminoalkylcount.h"
#include "prefixes/arylgroupplaces.h"
#include "prefixes/assemblycopies.h"
#include "prefixes/cationpairedring.h"
#include "prefixes/chaincarbongroupcopies.h"
#include "prefixes/chaincopiesbesidegroup.h"
#include "prefixes/chaincopyways.h"
#include "prefixes/diamidegroupword.h"
#include "prefixes/diaminearylpairs.h"
#include "prefixes/guanidinegroups.h"
#include "prefixes/haloalkanecopies.h"
#include "prefixes/halogensetsonchains.h"
#include "prefixes/heldringplaces.h"
#include "prefixes/hydrazinegroups.h"
#include "prefixes/hydroringplaces.h"
#include "prefixes/hyphenringgroup.h"
#include "prefixes/locatedringplaces.h"
#include "prefixes/mixedringgroups.h"
#include "prefixes/oxygenletterondithioacid.h"
#include "prefixes/oxygenletteronphenol.h"
#include "prefixes/principalgroupring.h"
#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringhydrogencopies.h"
#include "prefixes/ringketonewithoutplace.h"
#include "prefixes/ringnhopenplaces.h"
#include "prefixes/suffixringplaces.h"
#include "prefixes/unlikeringplaces.h"
#include "prefixes/ylidenesbesideketone.h"
#include "rings/lambdafullatom.h"
#include "xqchem/xqatompred.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/cipranking.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;
using XqChem::XqMolBase;

namespace {

// True where the group of `start` holds one of the atoms; `parent`, the atom
// it is bonded to, if any, bounds the group.
bool GroupHoldsAny(const XqAtomBase* start, const std::vector<XqAtomBase*>& atoms,
                   const XqAtomBase* parent = nullptr) {
  std::vector<const XqAtomBase*> seen{start, parent};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (!seen[i]) continue;
    if (std::find(atoms.begin(), atoms.end(), seen[i]) != atoms.end()) return true;
    if (seen[i] == parent) continue;
    for (const XqBondBase& b : XqChem::XqBondsOf(*seen[i])) {
      const XqAtomBase* nbr = b.GetNbr(seen[i]);
      if (std::find(seen.begin(), seen.end(), nbr) == seen.end()) seen.push_back(nbr);
    }
  }
  return false;
}

}  // namespace

bool NameParser::KeptStretchSplitsGroup(XqAtomBase* kept, XqAtomBase* target) {
  for (const UnlocatedPlacement& p : m_unlocatedPlacements) {
    // The group after the hyphen, other than the parent that kept the
    // stretch ("3-oxo-2,3-dihydro-1,2-oxazol-5-yl" keeps its own).
    if (!GroupHoldsAny(p.group, {target}, p.atom) || GroupHoldsAny(p.group, {kept}, p.atom))
      continue;
    for (const UnlocatedPlacement& q : m_unlocatedPlacements) {
      if (q.atom != p.atom || q.group == p.group) continue;
      XqSystem::XqGlobalErrorHandler.Warning(
          "Unlocated groups before and after a hyphen on one atom: the hyphen splits a "
          "compound group\n");
      return true;
    }
  }
  return false;
}

namespace {

// The one double bond between carbons of the parent that is neither
// aromatic nor on a ring (the C=C of chalcone and of stilbene); null where
// there is none or more than one.
XqBondBase* OnlyChainDoubleBond(const Fragment& fragment) {
  std::vector<XqAtomBase*> atoms(fragment.m_atoms);
  atoms.insert(atoms.end(), fragment.m_primedAtoms.begin(), fragment.m_primedAtoms.end());
  for (const LocantMap::Entry& entry : fragment.m_locantMap) atoms.push_back(entry.second);
  XqBondBase* only = nullptr;
  for (XqAtomBase* atom : atoms) {
    if (!atom || atom->GetAtomicNum() != 6 || atom->IsAromatic()) continue;
    for (XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      const XqAtomBase* nbr = bond.GetNbr(atom);
      if (bond.GetOrder() != 2 || bond.IsAromatic() || !nbr || nbr->GetAtomicNum() != 6 ||
          std::find(atoms.begin(), atoms.end(), nbr) == atoms.end()) {
        continue;
      }
      if (only && only != &bond) return nullptr;
      only = &bond;
    }
  }
  return only && !LiesOnRing(*only) ? only : nullptr;
}

// Adds the hydrogen of a kind-5 record where the atom's valence allows it;
// whether it did.
bool AddOneHydrogen(XqAtomBase& atom, bool unchecked) {
  const unsigned h = atom.GetImplicitHCount();
  if (!unchecked) {
    const unsigned valence = atom.GetValence();
    switch (atom.GetAtomicNum()) {
      case 6:
        if (valence >= 4) return false;
        break;
      case 7:
        if (atom.GetFormalCharge() == 0) {
          if (valence >= 3) return false;
        } else if (atom.GetFormalCharge() == 1) {
          if (valence >= 4) return false;
        } else {
          return false;
        }
        break;
      case 8:
      case 16:
      case 34:
      case 52:
        // An onium chalcogen of three bonds is full: its indicated hydrogen
        // (5H,10H-phenothiazin-5-ium) is the hydrogen the -ium gave it.
        if (atom.GetFormalCharge() == 1 && valence >= 3) return false;
        break;
      default: break;
    }
    if (IsFullLambdaAtom(atom)) return false;
  }
  atom.SetImplicitHCount(h + 1);
  return true;
}

// Unlocated hydro prefixes take the first atoms short of one bond; where that
// leaves ring carbons with no partner for their double bond, the ring's
// settling gives each a hydrogen. One such carbon is the indicated hydrogen
// that the name leaves out ("tetrahydropyran"), and a located group on an
// atom that the prefixes reached takes the hydrogen they gave it there, so
// that one more carbon keeps the count of the name ("octahydro-4a(2H)-
// naphthalenol"). Beyond that the hydrogens would outnumber the name's
// ("decahydro-9H-fluorene" would become the dodecahydro compound): the name
// does not say which double bond stays, and it fails. The atoms held for a
// double-bonded group are no such carbon.
bool HydroLeavesDoubleBondPartners(Fragment& fragment, const PendingAttachment* list,
                                   std::span<XqAtomBase* const> hydrogenated,
                                   std::span<XqAtomBase* const> held) {
  unsigned stranded = StrandedByHydro(hydrogenated, held);
  if (stranded <= 1) return true;
  --stranded;
  for (const PendingAttachment* r = list; r && stranded > 0; r = r->next) {
    if (r->kind == 5 || r->kind == 6 || IsRoleKey(r->locant)) continue;
    XqAtomBase* atom = FindAtomByLocant(r->locant, &fragment, 0, nullptr, 0);
    if (atom && std::find(hydrogenated.begin(), hydrogenated.end(), atom) != hydrogenated.end())
      --stranded;
  }
  if (stranded == 0) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated hydro prefixes leave a ring atom without a partner for its double bond: "
      "which double bond stays is not defined; write the hydro locants\n");
  return false;
}

// Located hydro prefixes that leave ring carbons with no partner for their
// double bond name no molecule ("1,3,5,7-tetrahydronaphthalene": C2 and C6
// sit between saturated atoms), and the ring's settling would give each such
// carbon a hydrogen the name does not give. One such carbon is the indicated
// hydrogen that the name leaves out ("2,3-dihydroindene"); a carbon whose
// located groups, with the suffix's or the substituent's own bond
// (`excluded`, of order `reserved`), take two of its bonds
// ("1,3-dihydroindol-2-one", two groups on one carbon), or a fusion carbon,
// is none. One single bond leaves the carbon short of its partner still
// ("1,3,5,7-tetrahydronaphthalen-2-ol").
bool HydroLocantsLeaveDoubleBondPartners(Fragment& fragment, const PendingAttachment* list,
                                         std::span<XqAtomBase* const> hydrogenated,
                                         XqAtomBase* excluded, unsigned reserved) {
  // A substituent's other groups may wait in another list: with a suffix or
  // a substituent's bond, only where that atom is itself stranded ("-2-ol",
  // "-2-yl" on C2 of "1,3,5,7-tetrahydronaphthalene").
  if (excluded && StrandedByHydro(hydrogenated, {}) ==
                      StrandedByHydro(hydrogenated, std::span<XqAtomBase* const>(&excluded, 1))) {
    return true;
  }
  std::vector<XqAtomBase*> taken;
  std::vector<XqAtomBase*> once;
  auto take = [&](XqAtomBase* atom, unsigned order) {
    if (order >= 2 || std::find(once.begin(), once.end(), atom) != once.end())
      taken.push_back(atom);
    else once.push_back(atom);
  };
  if (excluded) take(excluded, reserved);
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (r->kind == 5 || r->kind == 6 || IsRoleKey(r->locant)) continue;
    if (XqAtomBase* atom = FindAtomByLocant(r->locant, &fragment, 0, nullptr, 0))
      take(atom, r->kind);
  }
  // A fusion carbon has no hydrogen to name: a group of another list of
  // the name may take it ("10,13-dimethyl-...-tetradecahydro-1H-
  // cyclopenta[a]phenanthren-17-yl").
  for (XqAtomBase* atom : hydrogenated) {
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*atom))
      if (nbr.GetImplicitHCount() == 0) taken.push_back(&nbr);
  }
  if (StrandedByHydro(hydrogenated, taken) <= 1) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "The hydro locants leave ring atoms without a partner for their double bonds: no "
      "molecule has hydrogens at these positions\n");
  return false;
}

// Dehydro prefixes take their hydrogens in pairs from neighbouring atoms:
// each pair of the list, in the name's order, gets one more bond between
// its two atoms (1,2-didehydrocyclohexane is cyclohexene, 1,2,3,4-
// tetradehydrobutane is buta-1,3-diene) instead of two radical centres. An
// aromatic pair is left to the ring's settling (1,2-didehydrobenzene is
// benzyne there); a pair of atoms that are not bonded stays two radicals.
void PairDehydroAtoms(XqMolBase& mol, std::vector<XqAtomBase*>& atoms) {
  // The records are kept newest first: put the atoms in reading order.
  std::reverse(atoms.begin(), atoms.end());
  for (std::size_t i = 0; i + 1 < atoms.size(); i += 2) {
    XqAtomBase* a = atoms[i];
    XqAtomBase* b = atoms[i + 1];
    if (a == b || a->IsAromatic() || b->IsAromatic()) continue;
    XqBondBase* bond = mol.GetBond(a, b);
    if (!bond || bond->IsAromatic() || bond->GetOrder() >= 3) continue;
    bond->SetOrder(bond->GetOrder() + 1);
  }
}

// A scratch map from indices to copies: on the stack for the usual sizes.
template <class T>
class IndexMap {
 public:
  explicit IndexMap(unsigned size) {
    if (size <= kLocal) {
      m_data = m_local;
      std::fill(m_local, m_local + size, nullptr);
    } else {
      m_heap = std::make_unique<T*[]>(size);
      m_data = m_heap.get();
    }
  }
  T*& operator[](unsigned i) { return m_data[i]; }

 private:
  static constexpr unsigned kLocal = 1000;
  T* m_local[kLocal];
  std::unique_ptr<T*[]> m_heap;
  T** m_data;
};

// The walk copies the whole piece the atom belongs to, so each copied atom
// and bond lies in a ring exactly where its original does. The flags go with
// the copy: a copy made after the rings were perceived (the second alcohol of
// "phenol carbonate") is not perceived again, and the canonical writer ranks
// atoms by them.
void CopyGroup(XqMolBase& mol, XqAtomBase& source, IndexMap<XqAtomBase>& atoms,
               IndexMap<XqBondBase>& bonds) {
  for (XqBondBase& bond : XqChem::XqBondsOf(source)) {
    if (bonds[bond.GetIndex()]) continue;
    // Marked before the neighbour is walked, so the walk never returns to it.
    bonds[bond.GetIndex()] = &bond;
    XqAtomBase* nbr = bond.GetNbr(&source);
    if (!atoms[nbr->GetIndex()]) {
      atoms[nbr->GetIndex()] = CloneAtom(mol, *nbr);
      atoms[nbr->GetIndex()]->SetInRing(nbr->IsInRing());
      CopyGroup(mol, *nbr, atoms, bonds);
    }
    XqBondBase* copy =
        mol.NewBond(atoms[source.GetIndex()], atoms[nbr->GetIndex()], bond.GetOrder());
    copy->SetAromatic(bond.IsAromatic());
    copy->SetInRing(bond.IsInRing());
    bonds[bond.GetIndex()] = copy;
  }
}

// Cis/trans set on a double bond of the copied group itself (the stem of
// crotonyl or oleoyl) goes onto the copy, with the copied neighbours.
void CopyCisTrans(XqMolBase& mol, unsigned bondLimit, IndexMap<XqAtomBase>& atoms,
                  IndexMap<XqBondBase>& bonds) {
  for (XqBondBase& bond : XqChem::XqBondsOf(mol)) {
    const unsigned index = bond.GetIndex();
    if (index >= bondLimit || !bonds[index] || bond.GetOrder() != 2 ||
        !bond.HasStereoSpecified(XqChem::XqMolTag::BondStereo)) {
      continue;
    }
    XqAtomBase* ends[2] = {bond.GetBeginAtom(), bond.GetEndAtom()};
    std::vector<XqAtomBase*> refs;
    std::vector<XqAtomBase*> copiedRefs;
    for (XqAtomBase* end : ends) {
      for (XqAtomBase& nbr : XqChem::XqNbrsOf(*end)) {
        if (&nbr == ends[0] || &nbr == ends[1] || !atoms[nbr.GetIndex()]) continue;
        refs.push_back(&nbr);
        copiedRefs.push_back(atoms[nbr.GetIndex()]);
        break;
      }
    }
    if (refs.size() != 2) continue;
    const unsigned value = bond.GetStereo(refs, XqChem::XqMolTag::BondStereo);
    if (value != 0) bonds[index]->SetStereo(copiedRefs, XqChem::XqMolTag::BondStereo, value);
  }
}

// A configuration set on an atom of the copied group itself (a stereocentre
// of a dictionary compound: the second naproxen of "calcium naproxen") goes
// onto the copy, with the copied neighbours in the same order.
void CopyTetrahedralStereo(XqMolBase& mol, unsigned atomLimit, IndexMap<XqAtomBase>& atoms) {
  std::vector<XqAtomBase*> nbrs;
  std::vector<XqAtomBase*> copiedNbrs;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const unsigned index = atom.GetIndex();
    if (index >= atomLimit || !atoms[index] ||
        !atom.HasStereoSpecified(XqChem::XqMolTag::AtomStereo)) {
      continue;
    }
    nbrs.clear();
    copiedNbrs.clear();
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
      nbrs.push_back(&nbr);
      copiedNbrs.push_back(nbr.GetIndex() < atomLimit ? atoms[nbr.GetIndex()] : nullptr);
    }
    bool copied = true;
    for (const XqAtomBase* nbr : copiedNbrs) copied = copied && nbr;
    if (!copied) continue;
    const unsigned value = atom.GetStereo(nbrs, XqChem::XqMolTag::AtomStereo);
    if (value != 0) atoms[index]->SetStereo(copiedNbrs, XqChem::XqMolTag::AtomStereo, value);
  }
}

// A terminal chalcogen of an acid group (its anion atom or OH): it takes a
// single bond and no more.
const char* const kGroupBondsMessage =
    "A group of two or three free bonds before an acid's anion needs one acid group for each "
    "bond\n";

bool TakesOneBondOnly(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  if (z != 8 && z != 16 && z != 34 && z != 52) return false;
  if (atom.GetExplicitDegree() != 1) return false;
  return atom.GetFormalCharge() == -1
             ? atom.GetImplicitHCount() == 0
             : atom.GetFormalCharge() == 0 && atom.GetImplicitHCount() == 1;
}

}  // namespace

unsigned BondKindToOrder(unsigned kind) {
  switch (kind) {
    case 0:
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    default: return 0;
  }
}

namespace {

// True when the nitrogen hangs on an unnumbered carbon bonded to chain carbon 2:
// the amide's carbonyl carbon, whose locant 1 was handed to the nitrogen. In
// urea or guanidine the nitrogen's own locant 1 is right.
bool AcylBetween(const XqAtomBase& nitrogen, const XqAtomBase* second) {
  if (!second || second->GetAtomicNum() != 6) return false;
  for (const XqBondBase& bond : XqChem::XqBondsOf(nitrogen)) {
    const XqAtomBase* carbon = bond.GetNbr(&nitrogen);
    if (carbon && carbon != second && carbon->GetAtomicNum() == 6 && carbon->GetBond(second))
      return true;
  }
  return false;
}

// A prefix that its parent has no place for: the locant names no atom of
// the parent with a hydrogen to replace, or an unlocated prefix finds none.
// Said before the syntax error; only on the failure path.
[[gnu::noinline]] void SayNoPlaceForPrefix(LocantCode locant) {
  // Greek locants have no plain text here ("$a"): the message then names
  // none.
  const std::string text = locant > Role::EveryPosition ? LocantText(locant, false) : "";
  if (!text.empty() && text[0] != '$') {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Locant %s of a prefix names no position of its parent that can take the group!\n",
        text.c_str());
  } else if (locant > Role::EveryPosition) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The locant of a prefix names no position of its parent that can take the group!\n");
  } else {
    XqSystem::XqGlobalErrorHandler.Warning(
        "A prefix without a locant finds no position of its parent that can take it!\n");
  }
}

// Locant 1 of a chain acid or amide names its carbonyl carbon, which has no
// hydrogen for a prefix; the fragment's slot 1 holds the acid's hydroxy or
// the amide's nitrogen instead, which a numbered prefix must not take (the
// nitrogen is named by N). Returns the group's name, or null when the locant
// names no such atom.
const char* NamesAcylCarbon(LocantCode code, const Fragment& fragment, const XqAtomBase* atom) {
  if (!atom || atom != fragment.Slot(1)) return nullptr;
  if (LocantFamilyOf(code) != LocantFamily::Numeric || LocantLetter(code) != 0 ||
      LocantPrimes(code) != 0 || LocantNumber(code) != 1)
    return nullptr;
  // The ring test walks paths: it comes last.
  const char* group = nullptr;
  if (atom == fragment.m_groupAtom1 && atom->GetAtomicNum() == 8) group = "acid";
  else if (atom == fragment.m_nAtom && atom->GetAtomicNum() == 7 &&
           AcylBetween(*atom, fragment.Slot(2)))
    group = "amide";
  return group && !AtomOnRing(*atom) ? group : nullptr;
}

// Acetaldehyde gives locant 1 to its methyl as well as 2, for the groups
// its aldehyde carbon cannot take ("1-chloroacetaldehyde"); one hydrogen
// isotope with locant 1 replaces the hydrogen of that carbon instead, as the
// name numbers it: "1-deuterioacetaldehyde" is CH3-CDO. Several copies
// there ("1,1,1-trideuterioacetaldehyde") keep the methyl.
XqAtomBase* IsotopeOnAldehydeCarbon(LocantCode code, const Fragment& fragment, XqAtomBase* atom,
                                    const PendingAttachment& record,
                                    const PendingAttachment* list) {
  if (!atom || record.atom->GetAtomicNum() != 1 || atom != fragment.Slot(1) ||
      fragment.Slot(2) != atom || !IsPlainNumericLocant(code) || LocantNumber(code) != 1)
    return atom;
  unsigned named = 0;
  for (const PendingAttachment* r = list; r; r = r->next)
    if (r->locant == code && r->atom && r->atom->GetAtomicNum() == 1) ++named;
  if (named != 1) return atom;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
    if (nbr.GetAtomicNum() != 6 || nbr.GetImplicitHCount() != 1) continue;
    for (const XqBondBase& bond : XqChem::XqBondsOf(nbr))
      if (bond.GetOrder() == 2 && !bond.IsAromatic()) return &nbr;
  }
  return atom;
}

// Whether of record and the group placed before it on one nitrogen
// (placed, of stretch number placedSegment) the one that reaches a ring
// comes after the other's hyphen: "chloro-4-methylphenylhydrazine",
// "chloro-4-methylbenzoylurea" (the ring through the C=O), not
// "indan-1-yl-prop-2-ynyl-amine", whose ring group comes first.
bool RingGroupAfterStretch(const PendingAttachment& record, const XqAtomBase* placed,
                           unsigned placedSegment, const XqAtomBase& nitrogen) {
  auto later = [](unsigned a, unsigned b) { return b != 0 && (a == 0 || a > b); };
  const bool recordRing = GroupReachesRing(*record.atom, &nitrogen);
  if (recordRing == GroupReachesRing(*placed, &nitrogen)) return false;
  return recordRing ? later(record.segment, placedSegment) : later(placedSegment, record.segment);
}

// Whether fragment holds a ring atom of a benzene ring (toluene, aniline).
bool HoldsBenzeneRing(const Fragment& fragment) {
  for (const XqAtomBase* atom : fragment.m_atoms)
    if (atom && atom->GetAtomicNum() == 6 && AtomOnRing(*atom) &&
        UnsaturatedSixCarbonRing(RingSystemOf(*atom)))
      return true;
  return false;
}

}  // namespace

bool NameParser::ResolveAttachments(XqMolBase& mol, Fragment* fragment, PendingAttachment* list,
                                    XqAtomBase* excluded, unsigned reserved) {
  if (!fragment) return m_lexer.ReportSyntaxError();
  // Without a record no pass below has work: each walks the list.
  if (!list) return true;
  if (m_shortLocants.copies != 0 &&
      (ShortLocantListReachesStem() || ShortLocantListCopiesBesideItsLocant(list))) {
    return false;
  }
  NoteGroupsBesideLink(list, *fragment);
  std::vector<XqAtomBase*> dehydrated;
  bool saturatedHydro = false;
  bool chainIndicated = false;
  std::vector<XqAtomBase*> unlocatedHydroAtoms;
  std::vector<XqAtomBase*> locatedHydroAtoms;
  bool hydroUnreached = false;
  bool benzeneParent = false;
  auto settleHydrogen = [&](const PendingAttachment& r) {
    XqAtomBase* atom = FindAtomByLocant(r.locant, fragment, 0, excluded, reserved);
    if (!atom) {
      hydroUnreached = r.kind == 5 && r.hydroPrefix && r.locant == Role::ShortOfOneBond;
      return false;
    }
    // Indicated hydrogen names a ring position; on a chain atom
    // ("1H,1H-perfluorooctylamine") it would be dropped, and the atom it
    // names would lose the hydrogen the name keeps there.
    if (r.kind == 5 && !r.hydroPrefix && !AtomOnRing(*atom)) {
      chainIndicated = true;
      return false;
    }
    if (r.kind == 6) {
      const unsigned h = atom->GetImplicitHCount();
      if (h > 0) {
        atom->SetImplicitHCount(h - 1);
        dehydrated.push_back(atom);
      }
      if (atom->HasStereoSpecified(XqChem::XqMolTag::AnyStereo)) {
        atom->SetStereo({}, XqChem::XqMolTag::AtomStereo, 0);
      }
    } else if (!AddOneHydrogen(*atom, r.locant == Role::ShortOfOneBond)) {
      // "2,3-dihydropiperidine": the parent has no double bond there for
      // the hydrogen to saturate, and the name means no molecule.
      if (r.hydroPrefix) {
        saturatedHydro = true;
        return false;
      }
    } else if (r.locant == Role::ShortOfOneBond) {
      unlocatedHydroAtoms.push_back(atom);
    } else if (r.kind == 5 && r.hydroPrefix) {
      locatedHydroAtoms.push_back(atom);
    }
    return true;
  };
  auto notSettled = [&] {
    if (chainIndicated) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Indicated hydrogen on an open chain: the named atom lies on no ring, and its "
          "hydrogen is not defined\n");
      return false;
    }
    if (hydroUnreached && benzeneParent) {
      // "hexahydrotoluene", "hexahydrobenzoic acid": the ring atom that
      // bears the parent's own group is no numbered place of its name.
      XqSystem::XqGlobalErrorHandler.Warning(
          "Hydro prefixes without locants before this parent are not read: its numbered ring "
          "atoms leave no double bond for each of them (hexahydrotoluene: write "
          "methylcyclohexane; hexahydrobenzoic acid: cyclohexanecarboxylic acid)\n");
      return false;
    }
    if (!saturatedHydro) return m_lexer.ReportSyntaxError();
    XqSystem::XqGlobalErrorHandler.Warning(
        "A hydro prefix on a saturated atom: the parent has no double bond there to take the "
        "hydrogen\n");
    return false;
  };
  // Unlocated hydro prefixes pass over the atoms that a located =O or other
  // double-bonded group of the list takes ("dihydro-2,4(1H,3H)-
  // pyrimidinedione" is the 5,6-dihydro compound): they come after the
  // other hydrogen records, with those atoms held full meanwhile.
  XqAtomBase* held[8];
  unsigned heldCount = 0;
  bool unlocatedHydro = false;
  unsigned unlocatedHydroCount = 0;
  for (const PendingAttachment* r = list; r; r = r->next)
    if (r->kind == 5 && r->locant == Role::ShortOfOneBond) ++unlocatedHydroCount;
  benzeneParent = unlocatedHydroCount != 0 && HoldsBenzeneRing(*fragment);
  // Two unlocated hydro prefixes saturate the parent's one double bond
  // outside its rings before they break an aromatic ring: dihydrochalcone
  // is 1,3-diphenylpropan-1-one, dihydrostilbene bibenzyl.
  bool chainSaturated = false;
  if (unlocatedHydroCount == 2) {
    if (XqBondBase* bond = OnlyChainDoubleBond(*fragment)) {
      bond->SetOrder(1);
      for (XqAtomBase* atom : {bond->GetBeginAtom(), bond->GetEndAtom()})
        atom->SetImplicitHCount(atom->GetImplicitHCount() + 1);
      chainSaturated = true;
    }
  }
  unlocatedHydro = unlocatedHydroCount != 0 && !chainSaturated;
  if (unlocatedHydro && UnlocatedHydroOnAreneOpen(*fragment, list)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated hydro prefixes on an aromatic ring whose double bonds they can take in more "
        "than one way: which atoms take the hydrogens is not named (1,2- or "
        "1,4-dihydronaphthalene, 9,10-dihydroanthracene)\n");
    return false;
  }
  // Two located hydro prefixes that name the atoms of a double bond outside
  // the rings saturate it ("alpha,beta-dihydrochalcone"); their atoms are
  // full, and a hydrogen added to each would be lost.
  std::vector<const PendingAttachment*> pairedHydro;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (r->kind != 5 || r->locant == Role::ShortOfOneBond) continue;
    XqAtomBase* a = FindAtomByLocant(r->locant, fragment, 0, nullptr, 0);
    for (const PendingAttachment* o = r->next; a && o; o = o->next) {
      if (o->kind != 5 || o->locant == Role::ShortOfOneBond) continue;
      XqAtomBase* b = FindAtomByLocant(o->locant, fragment, 0, nullptr, 0);
      XqBondBase* bond = b && b != a ? a->GetBond(b) : nullptr;
      if (!bond || bond->GetOrder() != 2 || bond->IsAromatic() || LiesOnRing(*bond) ||
          std::find(pairedHydro.begin(), pairedHydro.end(), r) != pairedHydro.end() ||
          std::find(pairedHydro.begin(), pairedHydro.end(), o) != pairedHydro.end()) {
        continue;
      }
      bond->SetOrder(1);
      a->SetImplicitHCount(a->GetImplicitHCount() + 1);
      b->SetImplicitHCount(b->GetImplicitHCount() + 1);
      pairedHydro.push_back(r);
      pairedHydro.push_back(o);
      break;
    }
  }
  for (const PendingAttachment* r = list; unlocatedHydro && r && heldCount < 8; r = r->next) {
    if (!r->atom || r->kind != 2 || r->locant <= Role::SecondDoubleBond) continue;
    if (XqAtomBase* atom = FindAtomByLocant(r->locant, fragment, 0, nullptr, 0))
      held[heldCount++] = atom;
  }
  for (PendingAttachment* r = list; r; r = r->next) {
    if (r->kind != 5 && r->kind != 6) continue;
    if ((heldCount > 0 || chainSaturated) && r->locant == Role::ShortOfOneBond) continue;
    if (std::find(pairedHydro.begin(), pairedHydro.end(), r) != pairedHydro.end()) continue;
    if (!settleHydrogen(*r)) return notSettled();
  }
  PairDehydroAtoms(mol, dehydrated);
  if (heldCount > 0) {
    auto hold = [&](int by) {
      for (unsigned i = 0; i < heldCount; ++i)
        held[i]->SetImplicitHCount(held[i]->GetImplicitHCount() + by);
    };
    // Where no other atom is left, the held atoms serve as before.
    hold(1);
    bool holding = true;
    for (PendingAttachment* r = list; r; r = r->next) {
      if (r->kind != 5 || r->locant != Role::ShortOfOneBond) continue;
      if (holding && settleHydrogen(*r)) continue;
      if (holding) hold(-1);
      holding = false;
      if (!settleHydrogen(*r)) return notSettled();
    }
    if (holding) hold(-1);
  }
  if (locatedHydroAtoms.empty() && heldCount == 0 && !unlocatedHydroAtoms.empty() &&
      UnlocatedHydroLeaveBenzeneBondsOpen(unlocatedHydroAtoms, excluded)) {
    return false;
  }
  if (!locatedHydroAtoms.empty() && !HydroLocantsLeaveDoubleBondPartners(
                                        *fragment, list, locatedHydroAtoms, excluded, reserved)) {
    return false;
  }
  if (!unlocatedHydroAtoms.empty() &&
      !HydroLeavesDoubleBondPartners(*fragment, list, unlocatedHydroAtoms, {held, heldCount})) {
    return false;
  }
  if ((!locatedHydroAtoms.empty() || !unlocatedHydroAtoms.empty()) &&
      !SettleHydroPairing(*fragment, list, locatedHydroAtoms, unlocatedHydroAtoms, m_notes.mancude,
                          excluded, reserved)) {
    return false;
  }
  if (OpenGroupOnHydroRingNH(*fragment, list, excluded)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated group on a partly hydrogenated ring with an NH: whether the nitrogen or a "
        "ring carbon takes it, and which, is not named (1-hydroxy-1,2,3,4-tetrahydroquinoline, "
        "1,2,3,4-tetrahydroquinolin-6-ol)\n");
    return false;
  }
  const HydroRingOpen hydroRingOpen = UnlocatedGroupsOnHydroRingOpen(*fragment, list, excluded);
  if (hydroRingOpen == HydroRingOpen::Fused) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated group on a partly hydrogenated fused ring whose free places are not alike: "
        "which of them takes it is not named (1-methyl-1,2,3,4-tetrahydronaphthalene, "
        "5,6,7,8-tetrahydronaphthalen-2-ol)\n");
    return false;
  }
  if (hydroRingOpen == HydroRingOpen::OneRing) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated prefix on a ring whose free places are not alike: its position on the parent "
        "is not defined (1- or 2-methylnaphthalene)\n");
    return false;
  }
  if (!CarbonGroupsOnRingMethylene(*fragment, list)) return false;
  if (!excluded && OxygenLetterOnPhenolOpen(*fragment, list)) {
    WarnOxygenLetterOnPhenol();
    return false;
  }
  if (!excluded && OxygenLetterOnDithioAcidOpen(*fragment, list)) {
    WarnOxygenLetterOnDithioAcid();
    return false;
  }
  if (!excluded && TwoGroupsOnHydrazineOpen(*fragment, list)) {
    WarnTwoGroupsOnHydrazine();
    return false;
  }
  // Two unlocated groups on a parent with a nitrogen pair take one
  // nitrogen each (diphenylguanidine is N,N'); so do the two copies of one
  // group on urea: "dimethylurea", "diphenylurea" (carbanilide) and
  // "diphenylthiourea" are N,N' by use, the other compounds being named
  // 1,1- or N,N-. Two unlike carbon groups alone on urea name neither
  // compound ("ethylmethylurea": 1-ethyl-1-methyl- and 1-ethyl-3-methylurea
  // are both sold) and fail; a nitroso keeps its own rule.
  const bool ureaNitrogens = HasUreaNitrogens(*fragment);
  if (HasNitrogenPair(*fragment) || ureaNitrogens) {
    if (ArylPairOnDiamineUnplaced(*fragment, list)) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Two unlocated aryl groups on ethylenediamine: the N,N' and the 1,2 compounds are both "
          "named so (write N,N'-diphenylethylenediamine or 1,2-diphenylethylenediamine)\n");
      return false;
    }
    PendingAttachment* unlocated[3] = {};
    unsigned n = 0;
    unsigned records = 0;
    for (PendingAttachment* r = list; r; r = r->next, ++records) {
      if (n < 3 && r->atom && r->kind == 1 && r->locant == Role::FirstWithHydrogens)
        unlocated[n++] = r;
    }
    const bool copiesOfOneGroup = n == 2 && unlocated[0]->multiplied && unlocated[1]->multiplied &&
                                  unlocated[0]->copies == 2 && unlocated[1]->copies == 2;
    const bool unlikePair = n == 2 && records == 2 && !copiesOfOneGroup &&
                            unlocated[0]->atom->GetAtomicNum() == 6 &&
                            unlocated[1]->atom->GetAtomicNum() == 6;
    if (ureaNitrogens && unlikePair) {
      WarnUnlikeGroupsOnUrea();
      return false;
    }
    if (unlikePair && HasGuanidineNitrogens(*fragment)) {
      WarnUnlikeGroupsOnGuanidine();
      return false;
    }
    if (n == 2 && (!ureaNitrogens || copiesOfOneGroup)) unlocated[0]->locant = kSecondAttachment;
  }
  if (UnlocatedSuffixCopiesFitMoreThanOneWay(*fragment, list, excluded))
    return WarnChainCopiesOpen();
  const ChainCarbonGroupCopies acylCopies =
      SpreadCarbonGroupCopiesOnChain(*fragment, list, excluded);
  if (acylCopies == ChainCarbonGroupCopies::Open) return WarnChainCopiesOpen();
  GatherOnOneCarbon(mol, *fragment, list, excluded, reserved);
  FillTrihalomethyl(mol, *fragment, list, excluded, reserved);
  const ChainCarbonGroupCopies besideCopies =
      acylCopies == ChainCarbonGroupCopies::NotCopies
          ? SpreadCopiesBesideGroupOnChain(*fragment, list, excluded)
          : ChainCarbonGroupCopies::NotCopies;
  if (besideCopies == ChainCarbonGroupCopies::Open) return WarnChainCopiesOpen();
  if (besideCopies == ChainCarbonGroupCopies::OpenPrefix) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated halogen on the chain of a sulfonic or phosphonic acid: its position on the "
        "parent is not defined (1- or 2-chloroethanesulfonic acid)\n");
    return false;
  }
  if (const unsigned halogens = UnlocatedHalogensOnAlkane(*fragment, list, excluded)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "%s unlocated halogens on an alkane chain: their positions on the parent are not "
        "defined\n",
        halogens == 3 ? "Three" : "Two");
    return false;
  }
  if (HalogenCopiesFitMoreThanOneWay(*fragment, list, excluded)) return WarnChainCopiesOpen();
  const std::vector<StereoRecord>& stereo = Scope()->stereo;
  const bool cisTrans = std::any_of(stereo.begin(), stereo.end(), [](const StereoRecord& s) {
    return s.code == 'E' || s.code == 'Z';
  });
  if (HalogenSetFitsMoreThanOneWay(*fragment, list, excluded, cisTrans)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated halogens on the chain: their positions on the parent are not defined\n");
    return false;
  }
  // "cis-dimethylethylene", "cis-dimethylethene": a configuration of the
  // double bond needs one group on each carbon. The pair then lengthens the
  // chain as the word asks ((Z)-but-2-ene), so the chain-length rule, which
  // keeps alkyls off the ends of a chain named by its stem, does not move it.
  if (cisTrans && SpreadCisTransPairOnEthylene(*fragment, list, excluded)) m_parentChain.clear();
  // A parent chain named by its stem has its alkyls weighed by the
  // chain-length rules once the records are placed.
  // Copies of an acyl group with a ring (dibenzoyl) have their places by now.
  const CarbonGroupCopies carbonCopies =
      acylCopies == ChainCarbonGroupCopies::Spread || besideCopies == ChainCarbonGroupCopies::Spread
          ? CarbonGroupCopies::OneWay
          : CarbonGroupCopiesFitMoreThanOneWay(*fragment, list, excluded, m_parentChain.empty());
  if (carbonCopies == CarbonGroupCopies::RingWays) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated ring groups on the chain: their positions on the parent are not defined\n");
    return false;
  }
  if (carbonCopies == CarbonGroupCopies::AlkylWays) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated alkyl groups on the chain: their positions are not defined\n");
    return false;
  }
  if (UnlocatedHalogensOnKetone(*fragment, list, excluded) != 0) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated halogens on a ketone chain: their positions on the parent are not "
        "defined\n");
    return false;
  }
  if (UnlocatedHalogensOnAcylChain(*fragment, list, excluded) != 0) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated halogens on an acyl chain: their positions on the parent are not "
        "defined\n");
    return false;
  }
  if (!PlaceUnlocatedGroupCopies(mol, *fragment, list, excluded)) return false;
  if (!excluded) PlaceYlideneCopiesBesideRingKetone(mol, *fragment, list);
  const bool loneAnion = m_wordStarts.empty() && !m_ionic;
  if (UnlocatedAlkylsOnAcylChain(*fragment, list, excluded, m_diacidStem,
                                 loneAnion && m_diacidAnion) != 0) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated alkyl groups on the chain: their positions are not defined\n");
    return false;
  }
  const bool keptAldehyde = excluded && excluded == m_keptAldehyde;
  HeldRingPlaces stretchPlaces;
  if (excluded && !keptAldehyde && fragment == m_fragment.get() && list == Scope()->pending)
    NoteCopiesBesideStretch(*fragment, list, excluded, stretchPlaces);
  const char* text = m_lexer.GetText();
  const bool esterWord = loneAnion && EndsWithLower(text, std::strlen(text), "ate");
  if (IsUnlocatedCopiesOnRing(*fragment, list, keptAldehyde ? nullptr : excluded,
                              keptAldehyde ? excluded : nullptr, esterWord)) {
    return WarnRingCopiesOpen();
  }
  if (!excluded && UnlocatedMixedGroupsOnBareRing(*fragment, list)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated prefixes of different groups on a ring: their positions on the parent are "
        "not defined\n");
    return false;
  }
  // Copies beyond one to a ring atom name one compound only where they take
  // every hydrogen, or leave one on like places; so too on a ring group.
  {
    const RingHydrogenCopies copies =
        UnlocatedCopiesOnRingHydrogens(*fragment, list, excluded, reserved);
    if (copies == RingHydrogenCopies::Open) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Unlocated copies of one group on a ring, more than one to a ring atom: which atoms keep "
          "their hydrogens is not named (1,1,2,2,3,3,4,4,5,5-decachlorocyclohexane)\n");
      return false;
    }
    if (copies == RingHydrogenCopies::Fill) FillRingHydrogens(mol, *fragment, list);
  }
  // Copies that fill both rings of an assembly name one compound; as many
  // groups as the first ring has places, short of that, name none.
  if (!excluded) {
    const AssemblyCopies assembly = UnlocatedPrefixesOnRingAssembly(*fragment, list, m_link.join);
    if (assembly == AssemblyCopies::Open) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Unlocated prefixes on a ring assembly: which of its rings and places they take is "
          "not named (2,2',4,4',5,5'-hexachlorobiphenyl)\n");
      return false;
    }
    if (assembly == AssemblyCopies::Fill) FillRingAssemblyPlaces(mol, *fragment, list);
  }
  // The groups placed without a locant so far: a stretch a hyphen ends
  // beside them keeps the rule for a hyphen in a compound group.
  std::vector<const XqAtomBase*> placedUnlocated;
  if (UnlocatedStretchOnly(list))
    for (const UnlocatedPlacement& p : m_unlocatedPlacements) placedUnlocated.push_back(p.group);
  // A ring that needs an indicated hydrogen has its own message
  // ("methylindole"), but where a located ketone of the suffix takes that
  // hydrogen's place ("methylfluoren-9-one") only the group's place is open.
  auto ketoneHoldsHydrogen = [list] {
    for (const PendingAttachment* r = list; r; r = r->next)
      if (PendingSuffixOxo(*r)) return true;
    return false;
  };
  // So too where the ring's "-ium" cation takes that hydrogen's place
  // ("methylquinolizinium").
  if (!excluded &&
      (!m_notes.mancude.unlocatedPrefixLeftOpen || ketoneHoldsHydrogen() ||
       CationLeavesRingPaired(*fragment)) &&
      UnlocatedPrefixesOnUnlikeRingPlaces(*fragment, list, m_link.join, placedUnlocated)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated prefix on a ring whose free places are not alike: its position on the parent "
        "is not defined (1- or 2-methylnaphthalene)\n");
    return false;
  }
  // The same beside a located suffix on a ring other than benzene
  // ("bromo-2-naphthol", "chloro-8-quinolinol"), and a heteroatom group
  // before such a ring amine ("chloro-1-naphthylamine").
  // Where the ring's hydrogen is left to the settling, a located group on
  // its nitrogen names that place ("chloro-1-methylpyrrole").
  const bool hydrogenOpen = m_notes.mancude.unlocatedPrefixLeftOpen;
  if (!excluded &&
      (UnlocatedPrefixesBesideRingSuffixOpen(*fragment, list, m_link.join,
                                             esterWord && !std::strchr(text, ' '), hydrogenOpen) ||
       (!hydrogenOpen && UnlocatedHeteroPrefixBeforeRingAmine(*fragment, list, m_link.join)))) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated prefix on a ring whose free places are not alike: its position on the parent "
        "is not defined (1- or 2-methylnaphthalene)\n");
    return false;
  }
  if (excluded && UnlocatedAlkylsBeyondArylaminoNitrogen(list, excluded)) return false;
  // A ring group whose bond to the rest of the name leaves unlike places
  // ("chlorophenyl acetate", "methylnaphthyl"); a carbon group before an
  // anion written as one word is left to the one-word ester reading, and
  // copies beside a hyphened stretch that leaves them open to the stretch's
  // own message ("4-chloro-dimethylphenyl").
  auto stretchLeavesCopiesOpen = [this] {
    for (const PendingAttachment* r = Scope()->resolved; r; r = r->next)
      if (r->besideOpenCopies && r->source == m_adoptions) return true;
    return false;
  };
  // A thio word run into "ether" has its own message ("Ethylphenylthioether").
  auto beforeThioEther = [this] {
    return m_lexer.ScanFor(Word::ETHER) &&
           (m_lexer.ScanFor(Word::THIO) || m_lexer.ScanFor(Word::SELENO) ||
            m_lexer.ScanFor(Word::TELLURO));
  };
  if (excluded && !keptAldehyde &&
      UnlocatedPrefixesOnUnlikeGroupRingPlaces(*fragment, list, excluded, m_link.join,
                                               esterWord && !std::strchr(text, ' '),
                                               placedUnlocated) &&
      !stretchLeavesCopiesOpen() && !beforeThioEther()) {
    return WarnRingGroupPlaceOpen();
  }
  if (!excluded || keptAldehyde) {
    // One word ending in an anion ("methylbenzoate") may be an ester.
    if (!LonePrefixOnGroupRingPlaced(*fragment, list, excluded, reserved, m_link.join,
                                     loneAnion ? m_lexer.GetText() : nullptr,
                                     !m_notes.leadingEne.groups.empty()))
      return false;
  }
  ShareOnTwoCentres(mol, *fragment, list, excluded);
  SpreadOverRingAtoms(mol, *fragment, list, excluded, reserved);
  if (!PlaceSegmentsOffParent(mol, fragment, list, excluded, reserved)) return false;
  // Explicit locants first, then the implicit positions. Of two unlocated
  // groups on O, N or S, the second avoids the carbon the first took
  // (dimethoxyethane); three or more keep the usual placement
  // (trimethoxyethane, the orthoester).
  auto linkedGroup = [](const PendingAttachment& r) {
    const unsigned z = r.atom ? r.atom->GetAtomicNum() : 0;
    return r.kind == 1 && (z == 7 || z == 8 || z == 16) &&
           (r.locant == Role::FirstWithHydrogens || r.locant == Role::LastWithHydrogens);
  };
  unsigned linkedGroups = 0;
  for (const PendingAttachment* r = list; r; r = r->next)
    if (linkedGroup(*r)) ++linkedGroups;
  std::array<XqAtomBase*, 1> linkedCarbons{};
  std::size_t linkedCount = 0;
  for (int pass = 0; pass < 3; ++pass) {
    if (pass == 1 && !PlaceHalogensOffHeteroCarbon(mol, *fragment, list, excluded, reserved))
      return false;
    for (PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom || r->kind > 3) continue;
      const LocantCode l = r->locant;
      const bool inPass = pass == 0 ? l > Role::EveryPosition
                          : pass == 1
                              ? (l == Role::FirstWithHydrogens || l == Role::LastWithHydrogens)
                              : l == Role::MostHydrogens;
      if (!inPass) continue;
      XqAtomBase* atom = FindAtomByLocant(l, fragment, r->kind, excluded, reserved);
      if (pass == 0 && r->atom->GetAtomicNum() == 1)
        atom = IsotopeOnAldehydeCarbon(l, *fragment, atom, *r, list);
      // Before the anion word of a diacid, locant 1 of a carbon group names
      // the ester of acid group 1 ("1-ethyl 4-methyl succinate").
      const bool esterOfFirstAcidGroup = m_diacidEsterLocants && IsDiacidEsterGroup(*r->atom);
      if (const char* group =
              pass == 0 && !esterOfFirstAcidGroup ? NamesAcylCarbon(l, *fragment, atom) : nullptr) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "A prefix on the carbon of the %s group: locant 1 "
            "of the %s has no hydrogen to replace\n",
            group, group);
        return false;
      }
      if (pass == 1 && atom != excluded) {
        atom = AvoidHemiacetalCarbon(atom, *r->atom, r->kind);
        atom = SpreadLinkedGroupsOnEthane(atom, *r->atom, r->kind,
                                          std::span(linkedCarbons.data(), linkedCount));
        if (linkedGroups == 2 && linkedGroup(*r) && linkedCount == 1 && atom == linkedCarbons[0] &&
            (IsBareAlkaneChain(*fragment, list) ||
             HasOtherOpenChainCarbon(*fragment, *atom, excluded))) {
          // dimethoxypropane: 2,2 (the acetone acetal) and 1,3 are both in
          // use; the name gives neither. So too where another carbon of the
          // chain is open (diethoxyacetone: 1,1 and 1,3).
          XqSystem::XqGlobalErrorHandler.Warning(
              "Unlocated group on O, N or S: its position on the parent is not defined\n");
          return false;
        }
        if (linkedGroups == 2 && atom && atom->GetAtomicNum() == 6 &&
            linkedCount < linkedCarbons.size() && linkedGroup(*r)) {
          linkedCarbons[linkedCount++] = atom;
        }
      }
      if (l == Role::FirstWithHydrogens || l == Role::MostHydrogens)
        atom = AvoidRingGroupHydrogen(atom, *r->atom, r->kind, *fragment, m_lexer.GetText());
      // "3,3'-dichloro-4,4'-oxydianiline": a primed group of the copies.
      if (!atom && pass == 0 && m_link.join && WaitsForMultipliedCopy(*r, list, *fragment))
        continue;
      // A record whose locant names its own atom has no place on this
      // parent: bonding would silently leave the group unattached.
      if (!atom || atom == r->atom) {
        if (!atom && RingKetoneSuffixWithoutPlace(*fragment, *r))
          XqSystem::XqGlobalErrorHandler.Warning(
              "A ketone suffix without a locant finds no ring position with two hydrogens to "
              "take it: write its locant and the ring's indicated or added hydrogen "
              "(9H-fluoren-9-one, pyridin-2(1H)-one)\n");
        else SayNoPlaceForPrefix(l);
        return m_lexer.ReportSyntaxError();
      }
      // An unlocated group that a hyphen ends and the unlocated group after
      // it on one carbon of a parent of several ("tert-butyl-dimethylsiloxy-
      // cyclohexane"): the hyphen splits one compound group, whose reading
      // it does not give.
      // So too on the nitrogen of a parent ("chloro-4-methylphenylhydrazine",
      // "chloro-4-methylphenylurea"): the stretch before the ring group is
      // the ring's, at a place the name does not give.
      const bool oneBondFirstPlace = l == Role::FirstWithHydrogens && r->kind == 1;
      const bool carbonOfSeveral =
          oneBondFirstPlace && atom->GetAtomicNum() == 6 &&
          std::count_if(fragment->m_atoms.begin(), fragment->m_atoms.end(),
                        [](XqAtomBase* a) { return a && a->GetAtomicNum() == 6; }) > 1;
      if (oneBondFirstPlace && (carbonOfSeveral || atom->GetAtomicNum() == 7)) {
        // Only an alkyl before the hyphen: other groups so written keep
        // their reading ("5-fluoro-3-pyridyl-methanol").
        const bool segmented = r->segment != 0 && IsAcyclicAlkylGroup(r->atom);
        for (const UnlocatedPlacement& p : m_unlocatedPlacements) {
          // Another group before the hyphen and a ring group after it whose
          // places are open: the group may be the ring's ("chloro-1-
          // naphthyloxyacetic acid").
          if (p.atom == atom && r->segment != p.segment && !p.segmented && !segmented &&
              (carbonOfSeveral || RingGroupAfterStretch(*r, p.group, p.segment, *atom)) &&
              HyphenLeavesRingGroupOpen(r->segment, *r->atom, p.segment, *p.group, *atom)) {
            return WarnRingGroupPlaceOpen();
          }
          if (carbonOfSeveral && p.atom == atom && (p.segmented || segmented) &&
              r->segment != p.segment) {
            XqSystem::XqGlobalErrorHandler.Warning(
                "Unlocated groups before and after a hyphen on one atom: the hyphen splits a "
                "compound group\n");
            return false;
          }
        }
        m_unlocatedPlacements.push_back({atom, r->atom, segmented, r->segment});
      }
      if (pass > 0 && atom->GetFormalCharge() == -1 && IsAcidOxygen(*atom) &&
          IsHeteroEsterGroup(*r->atom, *atom)) {
        return RefuseHeteroEsterGroup();
      }
      if (r->kind == 1 && ChainEndGuessOnCarbon(*r->atom, *atom)) return false;
      if (atom->GetImplicitHCount() < r->kind && !atom->IsAromatic() &&
          IsCarbanionOfCarbonParent(*atom)) {
        // "1-phenylethynide": the carbanion's carbon has no hydrogen left
        // for the group; bonded, it would lose its charge.
        XqSystem::XqGlobalErrorHandler.Warning(
            "A group's locant names the carbon of an anion ending that has no hydrogen left "
            "for it (2-phenylethyn-1-ide)\n");
        return m_lexer.ReportSyntaxError();
      }
      AddBond(mol, atom, r->atom, r->kind);
    }
  }
  for (PendingAttachment* r = list; r; r = r->next) {
    if (r->kind != 7) continue;
    XqAtomBase* atom = FindAtomByLocant(Role::Anion, fragment, 0, excluded, reserved);
    if (!atom) return m_lexer.ReportSyntaxError();
    atom->SetImplicitHCount(1);
    atom->SetFormalCharge(0);
    m_namedAnionHydrogens.push_back(atom->GetIndex());
  }
  // A group on every free position (perchloro): copies first, the record's
  // own atom on the last position.
  PendingAttachment* every = nullptr;
  for (PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->locant != Role::EveryPosition) continue;
    if (every) return m_lexer.ReportSyntaxError();
    every = r;
  }
  if (every) {
    const unsigned order = every->kind;
    XqAtomBase* last = nullptr;
    const std::uint32_t scan = std::min(fragment->m_searchCount, fragment->SlotCount());
    for (std::uint32_t j = 0; j < scan; ++j) {
      XqAtomBase* entry = fragment->m_atoms[j];
      if (!entry) continue;
      if (j == 0 && fragment->m_preferredAtom && entry != fragment->m_preferredAtom) continue;
      if (j > 0 && entry == fragment->m_atoms[j - 1]) continue;
      unsigned h = entry->GetImplicitHCount();
      if (entry == excluded) h = h > reserved ? h - reserved : 0;
      while (order > 0 && h >= order) {
        if (last) AddBond(mol, last, CopyFragmentIntoMolecule(*this, every->atom), order);
        last = entry;
        h -= order;
      }
    }
    // "peroxodisulfate" is no per-oxo anion and "perfluorosulfate" has no
    // hydrogen to replace: a per- group that no position takes fails the
    // name instead of standing apart from it.
    if (!last) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "A per- prefix finds no hydrogen of its parent to replace\n");
      return false;
    }
    AddBond(mol, last, every->atom, order);
  }
  return true;
}

bool NameParser::NoSurplusEsterGroups(const PendingAttachment* waiting, unsigned taken,
                                      unsigned acidGroups) const {
  if (taken == 0) return true;
  unsigned surplus = 0;
  for (const PendingAttachment* r = waiting; r; r = r->next)
    if (r->multiplied && r->atom && r->kind == 1) ++surplus;
  if (surplus == 0) return true;
  // dimethyl benzoate: the groups left over would land on the acid's parent.
  XqSystem::XqGlobalErrorHandler.Warning(
      "An ester with more groups than the acid has acid groups: %u groups for an acid of %u\n",
      taken + surplus, acidGroups);
  return false;
}

bool NameParser::ResolveScopeAttachments(XqMolBase& mol, Fragment* fragment, XqAtomBase* excluded,
                                         unsigned reserved) {
  if (!NoSurplusEsterGroups(Scope()->marker, m_multipliedEsterGroups, m_multipliedEsterGroups)) {
    return false;
  }
  MovePendingToResolved();
  if (fragment && InOutermostScope() && m_wordStarts.size() == 1 && !m_ionic) {
    SendGroupWordToAmideNitrogen(mol, *fragment, Scope()->marker);
    if (!GroupWordBeforeDiamidePlaced(*fragment, Scope()->resolved, Scope()->marker)) return false;
  }
  if (!ResolveAttachments(mol, fragment, Scope()->resolved, excluded, reserved)) return false;
  ClearResolved();
  return ResolveScopeStereo(mol, fragment);
}

bool NameParser::ResolveScopeAttachmentsBeforeWaiting(XqMolBase& mol, Fragment* fragment) {
  NameScope& scope = *Scope();
  PendingAttachment* waiting = scope.marker;
  PendingAttachment* before = nullptr;
  PendingAttachment* p = scope.resolved;
  for (; p && p != waiting; p = p->next) before = p;
  if (!waiting || !p) return ResolveScopeAttachments(mol, fragment, nullptr, 1);
  // Cut the waiting records off the list while the others are placed.
  if (before) before->next = nullptr;
  else scope.resolved = nullptr;
  scope.marker = nullptr;
  const bool ok = ResolveScopeAttachments(mol, fragment, nullptr, 1);
  // Whatever the placement left is joined again in front of the waiting ones.
  PendingAttachment** link = &scope.resolved;
  while (*link) link = &(*link)->next;
  *link = waiting;
  scope.marker = waiting;
  return ok;
}

// The located descriptors of the list in front of a substituent word that
// stands alone before a blank ("(1R)-1-phenylethyl acetate") belong to that
// word: taken when every one of them names an atom of it, else all left for
// the parent.
void NameParser::TakeSubstituentWordStereo(Fragment& fragment) {
  std::vector<StereoRecord>& records = Scope()->stereo;
  // The word's own attachment atom, which still counts the hydrogen its
  // bond to the parent will take.
  const XqAtomBase* word = Scope()->resolved ? Scope()->resolved->atom : nullptr;
  std::vector<XqAtomBase*> atoms;
  for (const StereoRecord& record : records) {
    if (!record.locant) continue;
    XqAtomBase* atom = FindAtomByLocant(record.locant, &fragment, 1, nullptr, 1);
    if (!atom || (atom != word && !MayCarryDescriptor(record.code, *atom, word))) return;
    atoms.push_back(atom);
  }
  if (atoms.empty()) return;
  std::size_t i = 0;
  std::vector<StereoRecord> unlocated;
  for (const StereoRecord& record : records) {
    if (!record.locant) {
      unlocated.push_back(record);
      continue;
    }
    XqAtomBase* atom = atoms[i++];
    XqBondBase* bond =
        record.code == 'E' || record.code == 'Z' ? XqChem::XqFirstDoubleBond(*atom) : nullptr;
    if (bond) m_notes.stereo.bonds.push_back({record.code, bond});
    else m_notes.stereo.atoms.push_back({record.code, atom});
  }
  records.swap(unlocated);
}

bool NameParser::ResolveSubstituentPrefixes(XqMolBase& mol, Fragment* fragment) {
  MovePendingToResolved();
  NameScope& scope = *Scope();
  PendingAttachment* r = scope.resolved;
  if (!r || r == scope.marker) return true;
  // The records between the substituent's own record and the marker are
  // the substituent's prefixes.
  PendingAttachment* own = r->next;
  PendingAttachment* last = nullptr;
  for (PendingAttachment* p = own; p && p != scope.marker; p = p->next) last = p;
  PendingAttachment* prefixes = last ? own : nullptr;
  if (last) last->next = nullptr;
  const bool ok = ResolveAttachments(mol, fragment, prefixes, r->atom, r->kind);
  FreeAttachmentRecords(prefixes);
  r->next = scope.marker;
  return ok;
}

bool NameParser::ResolvePendingAttachments(XqMolBase& mol, Fragment* fragment) {
  if (!ResolveAttachments(mol, fragment, Scope()->pending, nullptr, 1)) {
    // Each failure of the placement has given its message.
    m_placementFailed = true;
    return false;
  }
  ClearPending();
  return true;
}

bool NameParser::AttachAllToFirstAtom(XqMolBase& mol, Fragment* fragment) {
  if (!fragment) return false;
  MovePendingToResolved();
  XqAtomBase* first = FirstAtom(*fragment);
  unsigned hydrogens = 0;
  for (PendingAttachment* r = Scope()->resolved; r; r = r->next) {
    // The atom has no numbered positions: located prefixes of a stretch
    // that ends in a hyphen name the group after it ("2-methyl-
    // butylmagnesium bromide").
    XqAtomBase* target = r->alternative ? r->alternative : first;
    r->alternative = nullptr;
    if (r->atom && target->GetImplicitHCount() < r->kind && target != first) return false;
    if (r->atom) AddBond(mol, target, r->atom, r->kind);
    if (!r->atom && r->kind == 5) ++hydrogens;
  }
  if (hydrogens > 0 && first) first->SetImplicitHCount(hydrogens);
  ClearResolved();
  return true;
}

bool NameParser::GroupBondsTaken() const {
  if (m_groupBondsLeft == 0) return true;
  XqSystem::XqGlobalErrorHandler.Warning(kGroupBondsMessage);
  return false;
}

bool NameParser::AttachWaitingSubstituent(XqMolBase& mol, Fragment* fragment, XqAtomBase* atom,
                                          LocantCode locant, bool locatedOnly) {
  if (!fragment) return false;
  PendingAttachment* chosen = m_scopes.TakeWaitingRecord(locant, locatedOnly);
  if (!chosen) return false;
  if (chosen->atom && (chosen->kind == 2 || chosen->kind == 3) && m_anionsToCome >= chosen->kind &&
      TakesOneBondOnly(*atom)) {
    // methylene diacetate: a group of two or three free valences named
    // before the anions takes one acid atom by each, not one by a double bond.
    AddBond(mol, atom, chosen->atom, 1);
    --chosen->kind;
    m_scopes.ReturnWaitingRecord(chosen);
    return true;
  }
  if (chosen->atom && (chosen->kind == 2 || chosen->kind == 3) && TakesOneBondOnly(*atom)) {
    // methylene acetate: the acid atom takes one bond, the group wants two or
    // three; only as many acid groups as its bonds ("methylene diacetate") hold it.
    XqSystem::XqGlobalErrorHandler.Warning(kGroupBondsMessage);
    m_readingRefused = true;
  }
  if (chosen->atom && chosen->kind == 1 && m_groupBondsLeft != 0 && TakesOneBondOnly(*atom)) {
    --m_groupBondsLeft;
  }
  if (chosen->multiplied && chosen->atom && chosen->kind == 1) ++m_multipliedEsterGroups;
  if (chosen->atom && IsUnlocatedRole(chosen->locant) && IsAcidOxygen(*atom) &&
      IsHeteroEsterGroup(*chosen->atom, *atom)) {
    delete chosen;
    m_readingRefused = true;
    return RefuseHeteroEsterGroup();
  }
  if (chosen->atom) AddBond(mol, atom, chosen->atom, chosen->kind);
  delete chosen;
  return true;
}

unsigned NameParser::CountAttachments() {
  MovePendingToResolved();
  return m_scopes.CountResolved();
}

XqAtomBase* CopyFragmentIntoMolecule(NameParser& parser, XqAtomBase* atom) {
  if (!atom) return nullptr;
  XqMolBase& mol = parser.Molecule();
  const unsigned atomLimit = mol.GetAtomIndexLimit();
  const unsigned bondLimit = mol.GetBondIndexLimit();
  IndexMap<XqAtomBase> atoms(atomLimit);
  IndexMap<XqBondBase> bonds(bondLimit);
  XqAtomBase* copy = CloneAtom(mol, *atom);
  copy->SetInRing(atom->IsInRing());
  atoms[atom->GetIndex()] = copy;
  CopyGroup(mol, *atom, atoms, bonds);
  // Stereo descriptors follow the copied atoms and bonds. Entries are
  // appended while walking, so the walk stops at the original size.
  std::vector<AtomDescriptor>& atomDescriptors = parser.Notes().stereo.atoms;
  const std::size_t atomCount = atomDescriptors.size();
  for (std::size_t i = 0; i < atomCount; ++i) {
    const unsigned index = atomDescriptors[i].atom->GetIndex();
    if (index < atomLimit && atoms[index]) {
      atomDescriptors.push_back({atomDescriptors[i].code, atoms[index]});
    }
  }
  // So do the R/S still waiting for their centre: the one of a bracketed
  // group ("bis[(R)-1-phenylethyl]amine") and those anchored in a copied
  // parent ("calcium (S)-2-hydroxypropanoate"); each copy places its own.
  StereoDescriptors& stereo = parser.Notes().stereo;
  for (std::vector<AtomDescriptor>* waiting : {&stereo.groups, &stereo.unlocated}) {
    const std::size_t count = waiting->size();
    for (std::size_t i = 0; i < count; ++i) {
      AtomDescriptor d = (*waiting)[i];
      const unsigned index = d.atom ? d.atom->GetIndex() : atomLimit;
      if (index >= atomLimit || !atoms[index]) continue;
      d.atom = atoms[index];
      waiting->push_back(d);
    }
  }
  CopyCisTrans(mol, bondLimit, atoms, bonds);
  CopyTetrahedralStereo(mol, atomLimit, atoms);
  // A copied ring settles its hydrogen as the original does
  // ("di(pyrrol-2-yl)methanone").
  auto& rings = parser.Notes().mancude.rings;
  const std::size_t ringCount = rings.size();
  for (std::size_t i = 0; i < ringCount; ++i) {
    if (!rings[i].copied) {
      const XqAtomBase* first = rings[i].atoms.empty() ? nullptr : rings[i].atoms.front();
      if (first && first->GetIndex() < atomLimit && atoms[first->GetIndex()])
        parser.Notes().mancude.unlocatedGroupCopied = true;
      continue;
    }
    auto record = rings[i];
    const auto copyOf = [&](XqAtomBase* original) -> XqAtomBase* {
      const unsigned index = original->GetIndex();
      return index < atomLimit ? atoms[index] : nullptr;
    };
    bool copied = true;
    for (XqAtomBase*& ringAtom : record.atoms) {
      ringAtom = copyOf(ringAtom);
      copied = copied && ringAtom;
    }
    if (record.byDefault) record.byDefault = copyOf(record.byDefault);
    if (copied && (record.byDefault || !rings[i].byDefault)) rings.push_back(std::move(record));
  }
  std::vector<BondDescriptor>& bondDescriptors = parser.Notes().stereo.bonds;
  const std::size_t bondCount = bondDescriptors.size();
  for (std::size_t i = 0; i < bondCount; ++i) {
    const unsigned index = bondDescriptors[i].bond->GetIndex();
    if (index < bondLimit && bonds[index] && bonds[index] != bondDescriptors[i].bond) {
      const BondDescriptor d = bondDescriptors[i];
      auto copyOf = [&](XqAtomBase* original) -> XqAtomBase* {
        return original && original->GetIndex() < atomLimit ? atoms[original->GetIndex()] : nullptr;
      };
      XqAtomBase* before = copyOf(d.before);
      XqAtomBase* after = copyOf(d.after);
      if (!before || !after) before = after = nullptr;
      bondDescriptors.push_back({d.code, bonds[index], d.word, before, after});
    }
  }
  return copy;
}

void NameParser::MultiplySubstituentGroup(TokenCode token, unsigned kind) {
  NameScope& scope = *Scope();
  const unsigned m = scope.multiplier;
  const bool located = scope.count >= m;
  std::vector<LocantCode> locants;
  if (located) {
    for (unsigned j = 0; j < m; ++j) {
      locants.push_back(scope.head->locant);
      PopLocantHead();
    }
    std::sort(locants.begin(), locants.end());
  }
  unsigned run = 0;
  for (unsigned j = 0; j < m; ++j) {
    LocantCode merged = 0;
    LocantCode recorded = Role::FirstWithHydrogens;
    if (located) {
      recorded = locants[j];
      run = j > 0 && locants[j] == locants[j - 1] ? run + 1 : 0;
      merged = locants[j] + run;  // one more prime for each repeat
    }
    FragmentPtr built = BuildFragment(*m_mol, token);
    XqAtomBase* first = built ? FirstAtom(*built) : nullptr;
    if (built && m_fragment) MergeLocantMaps(merged, *built, *m_fragment, j);
    if (!first) {
      ReportInternalError();
      first = m_mol->NewAtom(0);
    }
    scope.pending = new PendingAttachment{scope.pending, first, recorded, kind};
    scope.pending->suffixCopy = !located && m > 1 && kind == 1;
    if (m == 1 && built && built->m_groupAtom1 && m_fragment) {
      m_fragment->m_groupAtom1 = built->m_groupAtom1;
      if (built->m_groupAtom2) m_fragment->m_groupAtom2 = built->m_groupAtom2;
    }
    // The second of the groups is the parent's second group atom, which a
    // later class word gives the second ester group ("benzene-1,2-
    // dicarboxylic acid dimethyl ester").
    if (m >= 2 && j == 1 && built && built->m_groupAtom1 && m_fragment &&
        m_fragment->m_groupAtom1 && !m_fragment->m_groupAtom2) {
      m_fragment->m_groupAtom2 = built->m_groupAtom1;
    }
  }
  scope.multiplier = 1;
}

}  // namespace XqIUPAC
