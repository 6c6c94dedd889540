// Where the descriptors of a scope go on their parent, whether a descriptor
// can name an atom, and whether every E/Z and R/S descriptor of a name took
// hold on the finished molecule. Setting a configuration fails without a
// word when the atom is no stereocentre, the bond no stereo bond, or two
// descriptors name one target with opposite letters; reading the labels back
// tells such a name apart, so that it fails instead of giving a structure
// without the configuration it asks for.
#include <algorithm>
#include <utility>

#include "acids/acidskeleton.h"
#include "xqchem/xqatompred.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqiupac/cipranking.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

bool FailUnsetDescriptor(unsigned code) {
  XqSystem::XqGlobalErrorHandler.Warning(
      "The stereo descriptor %c names no stereocentre or double bond it can set!\n",
      static_cast<char>(code));
  return false;
}

bool MayHoldBondConfiguration(const XqChem::XqBondBase& bond) {
  return !bond.IsAromatic() && !(bond.IsInRing() && XqChem::XqBondSmallestRingSize(bond) <= 7);
}

bool MayCarryDescriptor(unsigned code, const XqChem::XqAtomBase& atom,
                        const XqChem::XqAtomBase* attachment) {
  // Two hydrogens on an atom leave it no configuration whatever it meets,
  // and an atom without a double bond no E or Z ("(2E)-ethyl
  // 3-phenylprop-2-enoate": the 2 is the acid's); without a known
  // attachment atom no atom is ruled out.
  if (!attachment) return true;
  if (code == 'E' || code == 'Z') return XqChem::XqHasDoubleBond(atom);
  return (code != 'R' && code != 'S') || atom.GetImplicitHCount() < 2;
}

namespace {

// The locants i of the double bonds i-(i+1) between consecutive numbered
// atoms of a parent, in order, outside rings.
std::vector<std::uint32_t> NumberedDoubleBonds(const Fragment& fragment) {
  std::vector<std::uint32_t> locants;
  for (std::uint32_t i = 1; i < fragment.SlotCount(); ++i) {
    XqChem::XqAtomBase* a = fragment.Slot(i);
    XqChem::XqAtomBase* b = fragment.Slot(i + 1);
    XqChem::XqBondBase* bond = a && b && a != b ? a->GetBond(b) : nullptr;
    if (bond && bond->GetOrder() == 2 && !bond->IsAromatic() && !bond->IsInRing())
      locants.push_back(i);
  }
  return locants;
}

// The chain atoms beyond the two ends of a parent's double bond between its
// numbered atoms i and i+1: atoms i-1 and i+2, or for an acid whose slot 1
// holds the hydroxy oxygen, the carbon that bears it. Null where the chain
// stops at either end.
std::pair<XqChem::XqAtomBase*, XqChem::XqAtomBase*> ChainAtomsBeyond(
    const Fragment& fragment, const XqChem::XqBondBase& bond) {
  for (std::uint32_t i = 2; i + 2 <= fragment.SlotCount(); ++i) {
    XqChem::XqAtomBase* a = fragment.Slot(i);
    XqChem::XqAtomBase* b = fragment.Slot(i + 1);
    if (!a || !b || a->GetBond(b) != &bond) continue;
    XqChem::XqAtomBase* before = fragment.Slot(i - 1);
    XqChem::XqAtomBase* after = fragment.Slot(i + 2);
    if (!before || !after || after == a || !b->GetBond(after)) return {};
    if (!a->GetBond(before)) {
      XqChem::XqAtomBase* bearer = nullptr;
      if (i == 2)
        for (XqChem::XqAtomBase& nbr : XqChem::XqNbrsOf(*a))
          if (&nbr != b && nbr.GetBond(before)) bearer = &nbr;
      if (!bearer) return {};
      before = bearer;
    }
    return {before, after};
  }
  return {};
}

// Whether the only double bonds of the atom of chain locant k go back to
// the atom of k-1: a chain's double bond takes its lower locant, so "3E" on
// hexa-2,4-dienoic acid names no double bond (the 2-ene's is "2E").
bool NamesBondBelowLocant(const Fragment& fragment, LocantCode locant,
                          const XqChem::XqAtomBase& atom) {
  if (!IsPlainNumericLocant(locant) || LocantNumber(locant) < 2) return false;
  const XqChem::XqAtomBase* below = fragment.Slot(LocantNumber(locant) - 1);
  if (!below || fragment.Slot(LocantNumber(locant)) != &atom) return false;
  bool back = false;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    if (bond.GetOrder() != 2 || bond.IsAromatic()) continue;
    if (bond.GetNbr(&atom) != below || bond.IsInRing()) return false;
    back = true;
  }
  return back;
}

// Whether some atom already has its configuration (the stereocentres of a
// retained name such as dorzolamide).
bool CarriesAtomConfiguration(const XqChem::XqMolBase& mol) {
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol))
    if (atom.HasStereoSpecified(XqChem::XqMolTag::AtomStereo)) return true;
  return false;
}

// The atom indices [begin, end) of the word a descriptor list stands
// before, where the words of the name have lists of their own: the list
// opens a later word after a blank ("1-phenylethyl (R)-lactate"), a later
// word opens with a list ("(E)-but-2-enyl (Z)-but-2-enoate"), or R/S lists
// without locants stand before several words. The word runs from the list
// to the next one. {0, 0}: the list is the whole name's.
std::pair<unsigned, unsigned> DescriptorWord(const std::vector<StereoRecord>& records,
                                             const StereoRecord& record, unsigned limit,
                                             bool severalRSLists) {
  if (record.word) return {0, 0};
  bool ownWord = record.ownWord || (severalRSLists && (record.code == 'R' || record.code == 'S'));
  unsigned end = limit;
  for (const StereoRecord& other : records) {
    if (other.firstAtom <= record.firstAtom) continue;
    end = std::min(end, other.firstAtom);
    ownWord = ownWord || other.ownWord;
  }
  if (!ownWord) return {0, 0};
  return {record.firstAtom, end};
}

// Whether one end of the double bond is a chalcogen bonded to nothing else
// (the O of a C=O): such a bond holds no configuration whatever is built on.
bool EndsInLoneChalcogen(const XqChem::XqBondBase& bond) {
  for (const XqChem::XqAtomBase* end : {bond.GetBeginAtom(), bond.GetEndAtom()}) {
    const unsigned element = end->GetAtomicNum();
    const bool chalcogen = element == 8 || element == 16 || element == 34 || element == 52;
    if (chalcogen && end->GetDegree() == 1) return true;
  }
  return false;
}

// Takes back the letter that an earlier descriptor without a locant gave
// the default double bond bond, as an unlocated descriptor of the same word
// (anchored at anchor); false where no such letter is found, or where the
// parent fragment has fewer stereo double bonds at its atoms than the
// letters, which would then name one bond twice or another word's bond.
bool FreeDefaultBondLetter(XqChem::XqMolBase& mol, StereoDescriptors& stereo,
                           const XqChem::XqBondBase& bond, XqChem::XqAtomBase* anchor,
                           const Fragment& fragment, std::size_t letters) {
  std::vector<XqChem::XqBondBase*> bonds;
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    const XqChem::XqAtomBase* atom = fragment.m_atoms[i];
    if (!atom) continue;
    for (XqChem::XqBondBase& b : XqChem::XqBondsOf(*atom)) {
      if (b.GetOrder() == 2 && std::find(bonds.begin(), bonds.end(), &b) == bonds.end() &&
          IsCipStereoBond(mol, b)) {
        bonds.push_back(&b);
      }
    }
  }
  if (bonds.size() < letters) return false;
  for (auto d = stereo.bonds.begin(); d != stereo.bonds.end(); ++d) {
    if (d->bond != &bond || d->word) continue;
    stereo.unlocated.push_back({d->code, anchor, false, false, false, d->wordBegin, d->wordEnd});
    stereo.bonds.erase(d);
    std::erase(stereo.defaultBonds, &bond);
    return true;
  }
  // Taken back already for a letter before this one: the bond is no longer
  // among the default bonds that took a letter.
  return std::find(stereo.defaultBonds.begin(), stereo.defaultBonds.end(), &bond) ==
         stereo.defaultBonds.end();
}

}  // namespace

bool NameParser::ResolveScopeStereo(XqChem::XqMolBase& mol, Fragment* fragment) {
  std::vector<StereoRecord>& records = Scope()->stereo;
  // Most scopes hold no descriptor.
  if (records.empty()) return true;
  XqChem::XqAtomBase* anchor = fragment ? FirstAtom(*fragment) : nullptr;
  // Several R/S without locants ("(R,R)-cyclohexane-1,2-diamine") name
  // several centres: they are placed together on the finished molecule,
  // never all on the parent's first atom.
  std::size_t unlocatedRS = 0;
  const StereoRecord* firstRS = nullptr;
  bool severalLists = false;
  for (const StereoRecord& record : records) {
    if (record.locant || (record.code != 'R' && record.code != 'S')) continue;
    ++unlocatedRS;
    if (!firstRS) firstRS = &record;
    severalLists = severalLists || record.firstAtom != firstRS->firstAtom;
  }
  // The word of each unlocated descriptor that a list before its own word
  // gives, and whether the parent is built in that word.
  const unsigned limit = mol.GetAtomIndexLimit();
  auto wordOf = [&](const StereoRecord& record) {
    return record.locant ? std::pair<unsigned, unsigned>{0, 0}
                         : DescriptorWord(records, record, limit, severalLists);
  };
  auto inParentWord = [anchor](std::pair<unsigned, unsigned> word) {
    return !word.second ||
           (anchor && anchor->GetIndex() >= word.first && anchor->GetIndex() < word.second);
  };
  // Several E/Z without locants on a parent with just as many double bonds
  // along its numbering take them in locant order ("(E,Z)-muconic acid").
  std::size_t unlocated = 0;
  for (const StereoRecord& record : records)
    if (!record.locant && (record.code == 'E' || record.code == 'Z') &&
        inParentWord(wordOf(record)))
      ++unlocated;
  std::vector<std::uint32_t> inOrder;
  if (unlocated >= 2 && fragment) inOrder = NumberedDoubleBonds(*fragment);
  if (inOrder.size() != unlocated) inOrder.clear();
  std::size_t next = 0;
  std::vector<const XqChem::XqBondBase*> taken;
  for (const StereoRecord& record : records) {
    // "(2E,2'E)-3,3'-oxydiacrylic acid": a primed locant that the first of
    // multiplied parents lacks names the atom of a copy, made once the
    // parent is complete; the letter waits for it.
    if (m_link.join && fragment &&
        (record.code == 'E' || record.code == 'Z' || record.code == 'R' || record.code == 'S')) {
      const std::uint32_t primes = LocantPrimes(record.locant);
      if (record.locant && !IsRoleKey(record.locant) && primes != 0 && primes < m_link.count &&
          !FindAtomByLocant(record.locant, fragment, 1, nullptr, 1)) {
        XqChem::XqAtomBase* atom = FindAtomByLocant(record.locant & ~0xfu, fragment, 1, nullptr, 1);
        if (!atom) return FailUnsetDescriptor(record.code);
        m_link.stereo.push_back({record.code, atom, primes});
        continue;
      }
    }
    const auto [wordBegin, wordEnd] = wordOf(record);
    const bool parentWord = inParentWord({wordBegin, wordEnd});
    if ((record.code == 'E' || record.code == 'Z') && !parentWord) {
      // An E or Z without a locant before a word that is no parent here:
      // one double bond of that word takes it.
      m_notes.stereo.unlocated.push_back(
          {record.code, anchor, false, false, false, wordBegin, wordEnd});
      continue;
    }
    if (record.code == 'E' || record.code == 'Z') {
      if (!record.locant && !inOrder.empty()) {
        const std::uint32_t i = inOrder[next++];
        // A cis or trans word relates the parent's own chain atoms
        // ("2-chloro-cis,cis-muconic acid"), whatever their CIP ranks.
        // A bond without a chain atom beyond one end (a terminal =CH2)
        // takes no cis or trans: the name fails rather than drop the word.
        if (record.word) {
          if (!SetCisTransDoubleBond(i, *fragment, record.code == 'Z')) {
            XqSystem::XqGlobalErrorHandler.Warning(
                "cis or trans names no double bond whose configuration can be set!\n");
            return false;
          }
          continue;
        }
        XqChem::XqBondBase* bond = fragment->Slot(i)->GetBond(fragment->Slot(i + 1));
        m_notes.stereo.bonds.push_back({record.code, bond});
        continue;
      }
      // "(+)-(trans)-dorzolamide": a bracketed cis or trans before a
      // parent that carries its own configuration restates it.
      if (record.word == kBracketedStereoWord && CarriesAtomConfiguration(mol)) continue;
      const LocantCode l = record.locant ? record.locant : Role::DoubleBond;
      XqChem::XqAtomBase* atom = FindAtomByLocant(l, fragment, 1, nullptr, 1);
      if (!atom) {
        // A locant the parent lacks names nothing; (E)- on a parent without
        // a double bond may name one elsewhere.
        if (record.locant) return FailUnsetDescriptor(record.code);
        // A bracketed group whose double bond is the one it makes with
        // what it joins ("N,N'-bis[(E)-benzylidene]ethane-1,2-diamine"):
        // the E or Z first seeks that bond, at the group's attachment atom.
        if (anchor && !record.word && !InOutermostScope()) {
          m_notes.stereo.groups.push_back({record.code, anchor});
          continue;
        }
        m_notes.stereo.unlocated.push_back(
            {record.code, anchor, record.word != 0, false, false, wordBegin, wordEnd});
        continue;
      }
      // Only where the lower locant is written too ("(2E,3E)"): a lone
      // upper-end locant ("(3E)-3-phenylprop-2-enal") can name no other bond.
      if (record.locant && fragment && NamesBondBelowLocant(*fragment, record.locant, *atom) &&
          std::any_of(records.begin(), records.end(), [&record](const StereoRecord& other) {
            return (other.code == 'E' || other.code == 'Z') &&
                   other.locant == NumericLocant(LocantNumber(record.locant) - 1);
          })) {
        return FailUnsetDescriptor(record.code);
      }
      if (XqChem::XqBondBase* bond = XqChem::XqFirstDoubleBond(*atom)) {
        // The parent's default double bond may be a ring bond (cinnamic
        // acid), never a stereo bond: then the descriptor seeks its bond as
        // an unlocated one.
        if (!record.locant && bond->IsInRing()) {
          m_notes.stereo.unlocated.push_back(
              {record.code, anchor, record.word != 0, false, false, wordBegin, wordEnd});
          continue;
        }
        if (!record.locant) {
          // Two unlocated descriptors on the one default bond: one would
          // vanish. Where that bond is a carbonyl's, which no letter can
          // name, the next one seeks its bond as an unlocated one, as the
          // first will ("(E,E)-2,6-dibenzylidenecyclohexanone").
          if (std::find(taken.begin(), taken.end(), bond) != taken.end()) {
            if (record.word) return FailUnsetDescriptor(record.code);
            // Where that bond can take a letter, it is one the prefixes
            // made ("(E,E)-dibenzylideneacetone"): the first letter seeks
            // its bond among the word's as well, each then one bond.
            if (!EndsInLoneChalcogen(*bond) &&
                (!fragment ||
                 !FreeDefaultBondLetter(mol, m_notes.stereo, *bond, anchor, *fragment, unlocated)))
              return FailUnsetDescriptor(record.code);
            m_notes.stereo.unlocated.push_back(
                {record.code, anchor, false, false, false, wordBegin, wordEnd});
            continue;
          }
          taken.push_back(bond);
          m_notes.stereo.defaultBonds.push_back(bond);
        }
        // A cis or trans word on a chain bond that the chain passes through
        // relates the chain atoms on both sides ("trans-2-chloro-2-butene":
        // the methyls trans), not the groups CIP ranks first.
        const auto [before, after] = record.word && !bond->IsInRing() && fragment
                                         ? ChainAtomsBeyond(*fragment, *bond)
                                         : std::pair<XqChem::XqAtomBase*, XqChem::XqAtomBase*>{};
        m_notes.stereo.bonds.push_back(
            {record.code, bond, record.word != 0, before, after, wordBegin, wordEnd});
      } else {
        m_notes.stereo.atoms.push_back({record.code, atom, record.word != 0});
      }
    } else if (record.code == 'R' || record.code == 'S') {
      // (R)- on a parent without a default stereo position (a chain, whose
      // first atom can never carry R/S): the finished molecule's one
      // stereocentre takes it.
      // Lists of them, each written before its own word ("(S)-1-phenylethyl
      // (R)-lactate"): each names a centre among the atoms of its word, built
      // after the list and before the next one.
      // So does a list before a word that is no parent here ("lactic acid
      // (S)-1-phenylethyl ester": the S is the group word's).
      if (wordEnd && (severalLists || !parentWord)) {
        std::size_t ofList = 0;
        for (const StereoRecord& other : records) {
          if (other.firstAtom == record.firstAtom && !other.locant &&
              (other.code == 'R' || other.code == 'S'))
            ++ofList;
        }
        m_notes.stereo.unlocated.push_back(
            {record.code, anchor, false, ofList >= 2, false, wordBegin, wordEnd});
        continue;
      }
      if (!record.locant && unlocatedRS >= 2) {
        m_notes.stereo.unlocated.push_back(
            {record.code, anchor, false, true, false, wordBegin, wordEnd});
        continue;
      }
      const LocantCode l = record.locant ? record.locant : Role::Configuration;
      XqChem::XqAtomBase* atom = FindAtomByLocant(l, fragment, 1, nullptr, 1);
      if (!record.locant &&
          (!atom || (!fragment->GetAtom(Role::Configuration) && !IsCipStereocentre(mol, *atom)))) {
        if (atom && !InOutermostScope()) m_notes.stereo.groups.push_back({record.code, atom});
        else
          m_notes.stereo.unlocated.push_back(
              {record.code, anchor, false, false, false, wordBegin, wordEnd});
      } else if (atom) {
        m_notes.stereo.atoms.push_back({record.code, atom});
      } else {
        return FailUnsetDescriptor(record.code);
      }
    }
  }
  for (StereoRecord& record : records) record.taken = true;
  return true;
}

bool NameParser::CloseCompoundStereo() {
  std::vector<StereoRecord>& records = Scope()->stereo;
  for (const StereoRecord& record : records) {
    if (record.taken) continue;
    // "cis-diamminedichloroplatinum": a cis or trans word that no parent
    // took (the square-planar cis of a metal complex is none the reader
    // sets).
    if (record.word) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "cis or trans names no double bond whose configuration can be set!\n");
      return false;
    }
    return FailUnsetDescriptor(record.code);
  }
  records.clear();
  return true;
}

bool NameParser::TakeStereoOfJoinedGroup() {
  std::vector<StereoRecord>& records = Scope()->stereo;
  if (records.empty()) return true;
  // Without a parent a located descriptor names no atom and fails; the
  // others wait for the stereocentres or double bonds of the whole molecule.
  if (!ResolveScopeStereo(*m_mol, nullptr)) return false;
  records.clear();
  return true;
}

bool StereoDescriptorsHeld(XqChem::XqMolBase& mol, const StereoDescriptors& stereo) {
  for (const AtomDescriptor& d : stereo.atoms) {
    if (d.code == 'R' || d.code == 'S') {
      // A label set on a trigonal atom (the carbonyl carbon a misplaced
      // locant names) gives no configuration either. (Where the neighbours
      // do not rank, the label read back is none: one ranking serves both.)
      // A label just set reads back as set: no second ranking.
      if (!MayBeCipStereocentre(*d.atom) ||
          (!d.held && GetCipAtomLabel(mol, *d.atom) != static_cast<char>(d.code)))
        return FailUnsetDescriptor(d.code);
    } else if (d.code == 'E' || d.code == 'Z') {
      XqChem::XqBondBase* bond = XqChem::XqFirstDoubleBond(*d.atom);
      if (!bond || !MayHoldBondConfiguration(*bond) ||
          GetCipBondLabel(mol, *bond) != static_cast<char>(d.code))
        return FailUnsetDescriptor(d.code);
    }
  }
  // A label read back from a benzene ring bond ("(2E)-cinnamic acid", whose
  // 2 numbers the ring) is no configuration either: the bond cannot keep one.
  for (const BondDescriptor& d : stereo.bonds) {
    // Chain atoms set directly hold whatever the CIP letter reads.
    if (d.before && MayHoldBondConfiguration(*d.bond) && IsCipStereoBond(mol, *d.bond)) continue;
    if (!MayHoldBondConfiguration(*d.bond) ||
        GetCipBondLabel(mol, *d.bond) != static_cast<char>(d.code))
      return FailUnsetDescriptor(d.code);
  }
  return true;
}

}  // namespace XqIUPAC
