// Esters and ethers of a named alcohol written as separate words. The words
// after the alcohol were read as acid anions ("acetate", "sulfate") or as
// the alkyl groups of "alkyl ether"; each takes one hydroxy group of the
// alcohol. A base before the acid word keeps the salt reading ("morphine
// sulfate"), and so does a cation before any acid word but a phosphate or
// sulfate ("choline chloride"), which names the ester of the cation's
// hydroxy group ("choline phosphate", "thiamine monophosphate"); a metal
// named with them makes the salt of the ester ("sodium estrone sulfate"); an
// amine named by its ol ending takes carboxylate words as esters
// ("2-(dimethylamino)ethanol benzoate"), a trivial name whose basic
// nitrogens are aromatic takes them too ("metronidazole benzoate"), and an
// amine's trivial name takes an anion word that holds an alkyl ester group
// of its own ("quinine ethylcarbonate") and, where it has a ring, the word
// of a plain aliphatic acid of three to eleven carbons ("perphenazine
// enanthate"), and carboxylate words counted beyond its basic nitrogens,
// one for each hydroxy group ("morphine diacetate", diacetylmorphine).
#include "xqiupac/alcoholesters.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "xqchem/xqatompred.h"
#include "xqchem/xqmolcopy.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/afterparse.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;
using XqChem::XqMolBase;

namespace {

bool IsDoubleToHetero(const XqBondBase& bond, const XqAtomBase& atom) {
  if (bond.GetOrder() != 2 || bond.IsAromatic()) return false;
  const unsigned z = bond.GetNbr(&atom)->GetAtomicNum();
  return z == 7 || z == 8 || z == 16 || z == 34 || z == 52;
}

}  // namespace

// A carbon of an acid, amide or imide group: double-bonded to O, S, Se, Te
// or N.
bool IsAcylCarbon(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6) return false;
  for (XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (IsDoubleToHetero(bond, atom)) return true;
  return false;
}

namespace {

// An S, P or C atom that makes a neighbouring nitrogen an amide.
bool IsAmideCentre(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  if (z == 6) return IsAcylCarbon(atom);
  if (z != 15 && z != 16) return false;
  for (XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (IsDoubleToHetero(bond, atom)) return true;
  return false;
}

}  // namespace

// A nitrogen that an acid would protonate: amines (anilines included),
// imines and amidines, pyridine-type ring nitrogens and ammonium ions; not
// amides, sulfonamides, pyrrole-type, nitro, nitrile, oxime or N-oxide
// nitrogens.
bool IsBasicNitrogen(const XqAtomBase& n) {
  if (n.GetAtomicNum() != 7 || n.GetFormalCharge() < 0) return false;
  bool oxide = false;
  bool amide = false;
  bool imine = false;
  bool oxygen = false;
  const XqAtomBase* imineCarbon = nullptr;
  for (XqBondBase& bond : XqChem::XqBondsOf(n)) {
    const XqAtomBase& nbr = *bond.GetNbr(&n);
    if (nbr.GetAtomicNum() == 8 && nbr.GetFormalCharge() < 0) oxide = true;
    if (bond.GetOrder() == 1 && nbr.GetAtomicNum() == 8) oxygen = true;
    if (bond.GetOrder() == 1 && !bond.IsAromatic() && IsAmideCentre(nbr)) amide = true;
    if (bond.GetOrder() == 2 && !bond.IsAromatic() && nbr.GetAtomicNum() == 6) {
      imine = true;
      imineCarbon = &nbr;
    }
    if (bond.GetOrder() == 2 && !bond.IsAromatic() && nbr.GetAtomicNum() != 6) return false;
    // A nitrile nitrogen takes no acid ("lactonitrile acetate" is an ester).
    if (bond.GetOrder() == 3) return false;
  }
  if (n.GetFormalCharge() > 0) return !oxide;
  if (n.IsAromatic()) return n.GetExplicitDegree() == 2 && n.GetImplicitHCount() == 0;
  // Nor does the nitrogen of a ketone or aldehyde oxime ("acetone oxime
  // acetate" is no salt); an amidoxime keeps its amidine's basicity.
  if (imine && oxygen) {
    bool amidine = false;
    for (const XqAtomBase& other : XqChem::XqNbrsOf(*imineCarbon))
      amidine = amidine || (&other != &n && other.GetAtomicNum() == 7);
    if (!amidine) return false;
  }
  return imine || !amide;
}

namespace {

// An alcohol or phenol oxygen (not the OH of an acid group).
bool IsHydroxy(const XqAtomBase& o) {
  if (o.GetAtomicNum() != 8 || o.GetFormalCharge() != 0 || o.GetImplicitHCount() != 1 ||
      o.GetExplicitDegree() != 1) {
    return false;
  }
  const XqBondBase* bond = XqChem::XqFirst(XqChem::XqBondsOf(o));
  const XqAtomBase& c = *bond->GetNbr(&o);
  return bond->GetOrder() == 1 && c.GetAtomicNum() == 6 && !IsAcylCarbon(c);
}

// The centre of a terminal singly bonded oxygen that is an oxoacid's: a
// neutral acyl carbon or a neutral B, N, P, S, As or Se atom; null for any
// other oxygen.
XqAtomBase* OxoacidCentre(const XqAtomBase& o) {
  if (o.GetAtomicNum() != 8 || o.GetExplicitDegree() != 1) return nullptr;
  const XqBondBase* bond = XqChem::XqFirst(XqChem::XqBondsOf(o));
  XqAtomBase* c = bond->GetNbr(&o);
  if (bond->GetOrder() != 1 || c->GetFormalCharge() != 0) return nullptr;
  switch (c->GetAtomicNum()) {
    case 6: return IsAcylCarbon(*c) ? c : nullptr;
    case 5:
    case 7:
    case 15:
    case 16:
    case 33:
    case 34: return c;
    default: return nullptr;
  }
}

// The centre of an oxoacid anion oxygen.
XqAtomBase* AnionCentre(const XqAtomBase& o) {
  return o.GetFormalCharge() == -1 ? OxoacidCentre(o) : nullptr;
}

// The oxide oxygen of a nitro group or N-oxide (N+ beside O-).
bool IsNitrogenOxidePair(const XqAtomBase& atom) {
  const unsigned want = atom.GetAtomicNum() == 7 ? 8 : 7;
  if (want == 8 ? atom.GetFormalCharge() != 1 : atom.GetFormalCharge() != -1) return false;
  if (atom.GetAtomicNum() != 7 && atom.GetAtomicNum() != 8) return false;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetAtomicNum() == want && nbr.GetFormalCharge() == -atom.GetFormalCharge()) return true;
  return false;
}

// An acyl carbon on a carbon of two or more halogens: the strong haloacetic
// acids (trifluoroacetic acid) that amines' salts are made with.
bool IsPolyhaloAcyl(const XqAtomBase& acyl) {
  for (XqAtomBase& alpha : XqChem::XqNbrsOf(acyl)) {
    if (alpha.GetAtomicNum() != 6) continue;
    unsigned halogens = 0;
    for (XqAtomBase& x : XqChem::XqNbrsOf(alpha)) {
      const unsigned z = x.GetAtomicNum();
      if (z == 9 || z == 17 || z == 35 || z == 53) ++halogens;
    }
    if (halogens >= 2) return true;
  }
  return false;
}

// An anion word that names an ester group of its own: an oxygen of the
// component between an acyl carbon and an alkyl carbon ("ethylcarbonate",
// "ethyl succinate").
bool AnionHoldsAlkylEster(XqMolBase& mol, const std::vector<unsigned>& labels, unsigned label) {
  for (XqAtomBase& o : XqChem::XqAtomsOf(mol)) {
    if (labels[o.GetIndex()] != label || o.GetAtomicNum() != 8 || o.GetFormalCharge() != 0 ||
        o.GetExplicitDegree() != 2) {
      continue;
    }
    bool acyl = false;
    bool alkyl = false;
    for (XqAtomBase& c : XqChem::XqNbrsOf(o)) {
      if (c.GetAtomicNum() != 6 || c.IsAromatic()) break;
      if (IsAcylCarbon(c)) {
        acyl = true;
      } else {
        alkyl = true;
        for (XqBondBase& bond : XqChem::XqBondsOf(c)) alkyl = alkyl && bond.GetOrder() == 1;
      }
    }
    if (acyl && alkyl) return true;
  }
  return false;
}

// An anion word of a plain aliphatic acid of three to eleven carbons
// (propionate, butyrate, pivalate, valerate, enanthate, decanoate,
// cypionate): the esters of drugs are named with these words, while the
// salts of amines are made with the strong, the polybasic and the common
// acids (acetate, lactate, benzoate) and the soaps with the fatty acids
// (laurate, stearate, oleate).
bool IsEsterAcidAnion(XqMolBase& mol, const std::vector<unsigned>& labels, unsigned label) {
  unsigned carbons = 0;
  unsigned oxygens = 0;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (labels[atom.GetIndex()] != label) continue;
    if (atom.IsAromatic()) return false;
    switch (atom.GetAtomicNum()) {
      case 6: ++carbons; break;
      case 8: ++oxygens; break;
      default: return false;
    }
  }
  return oxygens == 2 && carbons >= 3 && carbons <= 11;
}

// One component after the alcohol: an acid anion (its first anion oxygen)
// or an alkyl group of an ether word.
struct Unit {
  unsigned label;
  XqAtomBase* anionOxygen = nullptr;
  XqAtomBase* alkyl = nullptr;
  int charge = 0;
};

// The components that are one metal cation each ("sodium" before or after
// the alcohol and its acid word), by component label.
std::vector<char> MetalCationParts(XqMolBase& mol, const std::vector<unsigned>& labels,
                                   unsigned parts) {
  std::vector<unsigned> atoms(parts + 1, 0);
  std::vector<char> cation(parts + 1, 0);
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const unsigned label = labels[atom.GetIndex()];
    ++atoms[label];
    cation[label] = atom.GetFormalCharge() > 0 && XqChem::XqIsMetalAtomicNum(atom.GetAtomicNum());
  }
  for (unsigned label = 1; label <= parts; ++label)
    cation[label] = cation[label] && atoms[label] == 1;
  return cation;
}

// The ester of a salt: the acid oxygens left on the centre of the joined
// anion take the cations' charge, which the metal ions added by the balance
// are dropped down to; a written count must fit as it stands. offset is the
// charge of the rest beside the metals: the cation of a cationic alcohol
// less the halide ions named with it ("calcium choline phosphate
// chloride").
AlcoholJoin BalanceEsterSalt(XqMolBase& mol, const std::vector<unsigned>& labels,
                             const std::vector<char>& cation, unsigned label, bool counted,
                             int offset) {
  std::vector<XqAtomBase*> acid;
  for (XqAtomBase& o : XqChem::XqAtomsOf(mol)) {
    if (labels[o.GetIndex()] != label || mol.IsDeleted(&o)) continue;
    // An acid group as an anion, or with the hydrogen that the balance gave
    // it back ("disodium estrone phosphate").
    const bool hydroxy = o.GetFormalCharge() == 0 && o.GetImplicitHCount() == 1;
    if ((o.GetFormalCharge() == -1 || hydroxy) && OxoacidCentre(o)) acid.push_back(&o);
  }
  std::vector<XqAtomBase*> metals;
  int charge = offset;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (!cation[labels[atom.GetIndex()]]) continue;
    metals.push_back(&atom);
    charge += atom.GetFormalCharge();
  }
  const int room = static_cast<int>(acid.size());
  while (!counted && charge > room && !metals.empty() &&
         charge - metals.back()->GetFormalCharge() >= room) {
    charge -= metals.back()->GetFormalCharge();
    mol.DeleteAtom(metals.back());
    metals.pop_back();
  }
  if (offset != 0 && (charge > room || charge < 0)) {
    // "calcium choline phosphate": the salt of two esters or the salt with
    // a halide beside the ester; the name gives neither.
    XqSystem::XqGlobalErrorHandler.Warning(
        "The metal ions and the cation of the ester do not balance the acid groups that the "
        "ester leaves: name the halide that balances them (\"calcium choline phosphate "
        "chloride\") or the salt of two esters by its groups!\n");
    return AlcoholJoin::Failed;
  }
  if (charge > room || metals.empty()) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The metal ions do not balance the acid groups that the ester leaves!\n");
    return AlcoholJoin::Failed;
  }
  for (int i = 0; i < room; ++i) {
    acid[i]->SetFormalCharge(i < charge ? -1 : 0);
    acid[i]->SetImplicitHCount(i < charge ? 0 : 1);
  }
  return AlcoholJoin::Joined;
}

// The carbon of an imine between two aromatic rings (the 5-aryl ring
// imine of oxazepam and lorazepam): conjugated with both, its nitrogen is a
// weak base, as an aniline's is.
bool IsDiarylImineCarbon(const XqAtomBase& c) {
  if (c.GetAtomicNum() != 6 || c.IsAromatic()) return false;
  unsigned aryls = 0;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(c)) aryls += nbr.IsAromatic();
  return aryls == 2;
}

// A basic nitrogen of an aromatic ring, one bonded to an aromatic ring
// atom (the amino groups of cytosine and adenine) or the nitrogen of a
// diaryl imine: a weak base.
bool IsAromaticBaseNitrogen(const XqAtomBase& n) {
  if (n.IsAromatic()) return true;
  for (const XqBondBase& bond : XqChem::XqBondsOf(n)) {
    const XqAtomBase& nbr = *bond.GetNbr(&n);
    if (nbr.IsAromatic()) return true;
    if (bond.GetOrder() == 2 && IsDiarylImineCarbon(nbr)) return true;
  }
  return false;
}

// A nitrogen cation that no acid made: N+ without hydrogen and without an
// oxide (the trimethylammonio group of choline, the thiazolium nitrogen of
// thiamine).
bool IsPermanentCationNitrogen(const XqAtomBase& n) {
  return n.GetAtomicNum() == 7 && n.GetFormalCharge() == 1 && n.GetImplicitHCount() == 0 &&
         !IsNitrogenOxidePair(n);
}

// A component of one atom that a cationic alcohol's ester keeps beside it:
// a halide ion (-1, "thiamine monophosphate chloride"), water (0, a
// hydrate) or a hydrogen halide (1, "thiamine monophosphate
// hydrochloride"), set in only; -2 for any other component.
int LoneCounterIon(XqMolBase& mol, const std::vector<unsigned>& labels, unsigned label,
                   XqAtomBase*& only) {
  only = nullptr;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (labels[atom.GetIndex()] != label) continue;
    if (only) return -2;
    only = &atom;
  }
  if (!only) return -2;
  const unsigned z = only->GetAtomicNum();
  const bool halogen = z == 9 || z == 17 || z == 35 || z == 53;
  if (halogen && only->GetFormalCharge() == -1) return -1;
  if (halogen && only->GetFormalCharge() == 0 && only->GetImplicitHCount() == 1) return 1;
  if (z == 8 && only->GetFormalCharge() == 0 && only->GetImplicitHCount() == 2) return 0;
  return -2;
}

enum class UsageEster { Half, Full, Open };

// What one alcohol word before the anion of a polybasic oxoacid names, by
// the centre of the anion: the half ester of sulfuric and phosphoric acid
// (drug and metabolite names: "estrone sulfate", "pyridoxal phosphate"),
// the full ester of carbonic acid, whose half esters are no compounds one
// names ("guaiacol carbonate", "thymol carbonate"); any other acid leaves
// the choice open ("sulfite", "borate", "phosphite").
UsageEster HalfEsterByUsage(const XqAtomBase& centre) {
  unsigned doubled = 0;
  for (const XqBondBase& bond : XqChem::XqBondsOf(centre))
    if (bond.GetOrder() == 2) ++doubled;
  switch (centre.GetAtomicNum()) {
    case 6: {
      unsigned oxygens = 0;
      for (const XqAtomBase& nbr : XqChem::XqNbrsOf(centre)) oxygens += nbr.GetAtomicNum() == 8;
      return doubled == 1 && oxygens == 3 ? UsageEster::Full : UsageEster::Half;
    }
    case 15: return doubled == 1 ? UsageEster::Half : UsageEster::Open;
    case 16: return doubled == 2 ? UsageEster::Half : UsageEster::Open;
    default: return UsageEster::Open;
  }
}

// Canonical SMILES of the molecule with one atom marked by an isotope: two
// atoms give the same text when they are equivalent.
std::string MarkedSmiles(XqMolBase& mol, XqAtomBase& atom) {
  const unsigned saved = atom.GetIsotope();
  atom.SetIsotope(1);
  std::string text = XqChem::XqWriteCanonicalIsomericSmiles(mol);
  atom.SetIsotope(saved);
  return text;
}

// The atoms of one component, in index order, as element/degree/charge
// codes: multiplied words ("triacetate") give equal signatures.
std::string Signature(XqMolBase& mol, const std::vector<unsigned>& labels, unsigned label) {
  std::string s;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (labels[atom.GetIndex()] != label) continue;
    s += static_cast<char>(atom.GetAtomicNum());
    s += static_cast<char>(atom.GetExplicitDegree());
    s += static_cast<char>(atom.GetFormalCharge() + 8);
  }
  return s;
}

// The atoms of one component as sorted element/degree/charge codes: a copy
// of the component gives the same codes whatever the order of its atoms.
std::string SortedSignature(XqMolBase& mol, const std::vector<unsigned>& labels, unsigned label) {
  std::string s = Signature(mol, labels, label);
  std::vector<std::string> codes;
  for (std::size_t i = 0; i + 2 < s.size(); i += 3) codes.push_back(s.substr(i, 3));
  std::sort(codes.begin(), codes.end());
  s.clear();
  for (const std::string& code : codes) s += code;
  return s;
}

// Whether the atoms are all equivalent in the molecule.
bool AllAlike(XqMolBase& mol, const std::vector<XqAtomBase*>& atoms) {
  const std::string first = MarkedSmiles(mol, *atoms.front());
  for (std::size_t i = 1; i < atoms.size(); ++i)
    if (MarkedSmiles(mol, *atoms[i]) != first) return false;
  return true;
}

AlcoholJoin Fail(const char* why) {
  XqSystem::XqGlobalErrorHandler.Warning("%s\n", why);
  return AlcoholJoin::Failed;
}

// An atom of the component label that a stereo descriptor names.
bool NamedByStereo(const StereoDescriptors& stereo, const std::vector<unsigned>& labels,
                   unsigned label) {
  auto in = [&](const XqAtomBase* atom) { return labels[atom->GetIndex()] == label; };
  for (const auto* list : {&stereo.atoms, &stereo.unlocated, &stereo.groups})
    for (const AtomDescriptor& d : *list)
      if (d.atom && in(d.atom)) return true;
  for (const BondDescriptor& d : stereo.bonds)
    if (d.bond && (in(d.bond->GetBeginAtom()) || in(d.bond->GetEndAtom()))) return true;
  return false;
}

// A copy of the alcohol, component label alcohol, for the second group of
// a full ester; its hydroxy oxygen is returned. Stereo that a trivial name's
// entry set on the atoms goes with a copy of the atoms; descriptors still
// to be placed go with the parser's copy of the group; null, with nothing
// copied, when the alcohol holds both.
XqAtomBase* CopyAlcohol(NameParser& parser, const std::vector<unsigned>& labels, unsigned alcohol,
                        XqAtomBase& hydroxy) {
  XqMolBase& mol = parser.Molecule();
  bool set = false;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (labels[atom.GetIndex()] == alcohol &&
        atom.HasStereoSpecified(XqChem::XqMolTag::AtomStereo)) {
      set = true;
    }
  }
  if (!set) return CopyFragmentIntoMolecule(parser, &hydroxy);
  if (NamedByStereo(parser.Notes().stereo, labels, alcohol)) return nullptr;
  std::vector<unsigned> member(mol.GetAtomIndexLimit(), 0);
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol))
    member[atom.GetIndex()] = labels[atom.GetIndex()] == alcohol ? 1 : 0;
  XqChem::XqPartPredT<XqAtomBase> pred(member.data(), static_cast<unsigned>(member.size()));
  pred.selectedPart = 1;
  std::vector<XqAtomBase*> toCopy(mol.GetAtomIndexLimit(), nullptr);
  XqChem::XqGraphMol handle(1);
  XqMolBase& copy = *handle;
  if (!XqChem::XqCopySubset(copy, mol, pred, false, false, toCopy.data())) return nullptr;
  std::vector<XqAtomBase*> toMol(copy.GetAtomIndexLimit(), nullptr);
  if (!XqChem::XqAppendMolecule(mol, copy, toMol.data())) return nullptr;
  return toMol[toCopy[hydroxy.GetIndex()]->GetIndex()];
}

}  // namespace

AlcoholJoin BuildAlcoholEsters(NameParser& parser) {
  XqMolBase& mol = parser.Molecule();
  const AlcoholSide& side = parser.Notes().alcohol;
  const StereoDescriptors& stereo = parser.Notes().stereo;
  if (side.end == 0 || side.closed || !side.last) return AlcoholJoin::None;
  // Atoms keep their order when the molecule is compacted.
  const unsigned end = side.last->GetIndex() + 1;
  std::vector<unsigned> labels(mol.GetAtomIndexLimit() + 1, 0);
  const unsigned parts = XqChem::XqLabelComponents(mol, labels.data());
  const unsigned alcohol = labels[side.last->GetIndex()];
  if (parts < 2) return AlcoholJoin::None;
  const std::vector<char> cation = MetalCationParts(mol, labels, parts);
  bool salt = false;

  // The alcohol: one neutral component, no basic nitrogen, unless locants
  // name its hydroxy groups as the esters' ("Ethanol, 2-(dimethylamino)-,
  // 1-benzoate"): without them the acid word may name the amine's salt. A
  // word ending in the ol suffix names the hydroxy groups too, for the
  // carboxylates counted below ("2-(dimethylamino)ethanol benzoate"); a
  // trivial name does not ("ephedrine acetate" is a salt).
  std::vector<XqAtomBase*> hydroxy;
  int charge = 0;
  bool basic = false;
  // A trivial name whose basic nitrogens are all on or in aromatic rings
  // (the nucleosides' bases, pyridoxine): its counted phosphate words and
  // its carboxylate words are read below.
  bool weakBase = false;
  // A trivial name with a nitrogen that a carboxylic acid protonates: its
  // acid words name its salt, but for the anions that hold an alkyl ester
  // group of their own (below).
  bool amine = false;
  // Its basic nitrogens, the aromatic ones too (quinine has two).
  unsigned basicNitrogens = 0;
  // A ring in the alcohol: an open-chain amino alcohol (ethanolamine,
  // triethanolamine) is a base that salts are made with, whatever the acid.
  bool ring = false;
  // An alcohol whose charge is that of nitrogen cations no acid made
  // (choline, thiamine): those are no bases, and its phosphate word may name
  // the ester (below).
  bool cationic = false;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (labels[atom.GetIndex()] != alcohol || atom.GetFormalCharge() == 0) continue;
    if (!IsPermanentCationNitrogen(atom)) {
      cationic = false;
      break;
    }
    cationic = true;
  }
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const bool before = atom.GetIndex() < end;
    if (cation[labels[atom.GetIndex()]]) {
      salt = true;
      continue;
    }
    if (before != (labels[atom.GetIndex()] == alcohol)) return AlcoholJoin::None;
    if (!before) continue;
    charge += atom.GetFormalCharge();
    ring = ring || atom.IsInRing();
    if (cationic && IsPermanentCationNitrogen(atom)) continue;
    if (IsBasicNitrogen(atom) && side.located.empty()) {
      ++basicNitrogens;
      if (side.olEnding && side.parents == 1) {
        basic = true;
      } else if (IsAromaticBaseNitrogen(atom) && side.parents == 1) {
        weakBase = true;
      } else if (side.parents == 1) {
        amine = true;
      } else {
        return AlcoholJoin::None;
      }
    }
    // The link of multiplied parents holds a hydrogen for each copy to come.
    bool link = false;
    for (const XqAtomBase* known : side.link) link = link || known == &atom;
    if (IsHydroxy(atom) && !link) hydroxy.push_back(&atom);
  }
  if ((charge != 0 && !cationic) || hydroxy.empty()) return AlcoholJoin::None;
  if (amine && (cationic || salt)) return AlcoholJoin::None;
  if (amine) weakBase = false;
  std::size_t carboxylates = 0;
  // The carboxylate words beside an amine that name its salt.
  std::size_t amineSaltWords = 0;

  // The components after it: acid anions or recorded alkyl groups; beside a
  // cationic alcohol also the copies of it that the balance added for the
  // anion's charges.
  std::vector<Unit> units;
  std::vector<unsigned> copies;
  int counterIons = 0;
  std::vector<XqAtomBase*> hydrogenHalides;
  const std::string alcoholSignature =
      cationic ? SortedSignature(mol, labels, alcohol) : std::string();
  for (unsigned label = 1; label <= parts; ++label) {
    if (label == alcohol || cation[label]) continue;
    if (cationic && SortedSignature(mol, labels, label) == alcoholSignature) {
      copies.push_back(label);
      continue;
    }
    if (cationic) {
      XqAtomBase* only = nullptr;
      const int kept = LoneCounterIon(mol, labels, label, only);
      if (kept == 1) {
        hydrogenHalides.push_back(only);
        continue;
      }
      if (kept != -2) {
        counterIons -= kept;
        continue;
      }
    }
    // "perphenazine enanthate hydrochloride": the hydrochloride of the
    // base's ester; the hydrogen halide stays beside it.
    if (!cationic && (amine || basic || weakBase)) {
      XqAtomBase* only = nullptr;
      if (LoneCounterIon(mol, labels, label, only) == 1) continue;
    }
    Unit unit{label};
    int unitCharge = 0;
    XqAtomBase* centre = nullptr;
    bool severalCentres = false;
    for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
      if (labels[atom.GetIndex()] != label) continue;
      unitCharge += atom.GetFormalCharge();
      for (XqAtomBase* alkyl : side.ethers)
        if (alkyl == &atom) unit.alkyl = alkyl;
      if (XqAtomBase* c = AnionCentre(atom)) {
        if (!unit.anionOxygen) unit.anionOxygen = &atom;
        if (centre && centre != c) severalCentres = true;
        centre = c;
      } else if (atom.GetFormalCharge() != 0 && !IsNitrogenOxidePair(atom)) {
        return AlcoholJoin::None;
      }
    }
    unit.charge = unitCharge;
    // Beside a cationic alcohol a singly charged anion is a counter-ion,
    // as a halide is ("thiamine monophosphate nitrate"): alone it names the
    // salt ("thiamine nitrate").
    if (cationic && !unit.alkyl && unitCharge == -1) {
      ++counterIons;
      continue;
    }
    // Beside a cationic alcohol only the anion of sulfuric or phosphoric
    // acid may name an ester (below); any other names the salt.
    if (cationic && (unit.alkyl || !centre || severalCentres || centre->GetAtomicNum() == 6 ||
                     HalfEsterByUsage(*centre) != UsageEster::Half || unitCharge > -2)) {
      return AlcoholJoin::None;
    }
    if (unit.alkyl) {
      if (unit.anionOxygen || unitCharge != 0) return AlcoholJoin::None;
    } else if (!unit.anionOxygen || unitCharge >= 0) {
      return AlcoholJoin::None;
    }
    const bool monocarboxylate = !unit.alkyl && !severalCentres && unitCharge == -1 &&
                                 centre->GetAtomicNum() == 6 && !IsPolyhaloAcyl(*centre);
    // Beside an amine only an anion that holds an alkyl ester group names an
    // ester: "quinine ethylcarbonate" is the carbonate of quinine and
    // ethanol, as the half esters of carbonic acid are no acids that salts
    // are made with; so does the anion of a plain aliphatic acid that names
    // drug esters after a drug with a ring ("fluphenazine decanoate",
    // "perphenazine enanthate"). "ephedrine acetate", "quinine salicylate"
    // and "ethanolamine propionate" are salts.
    if (amine && !monocarboxylate) return AlcoholJoin::None;
    if (amine && !AnionHoldsAlkylEster(mol, labels, label) &&
        (!ring || !IsEsterAcidAnion(mol, labels, label))) {
      ++amineSaltWords;
    }
    // Beside a weak base the anion of a monocarboxylic acid names the ester:
    // such an acid does not protonate a ring nitrogen of a nucleoside or a
    // nitroimidazole ("metronidazole benzoate", "pyridoxine tripalmitate").
    // Of the other acids only phosphate words name esters, and only counted
    // ones: "monophosphate" is the ester of one hydroxy group (the
    // nucleotides); "phosphate" alone may name the base's salt.
    if (weakBase && monocarboxylate) {
      ++carboxylates;
    } else if (weakBase && (basic || unit.alkyl || severalCentres || centre->GetAtomicNum() != 15 ||
                            HalfEsterByUsage(*centre) != UsageEster::Half)) {
      return AlcoholJoin::None;
    }
    // Beside a basic nitrogen only the anion of a monocarboxylic acid names
    // an ester: the oxoacids, sulfonic, polybasic and haloacetic acids
    // ("sulfate", "mesylate", "maleate", "trifluoroacetate") are the usual
    // acids of the amine's salts.
    if (basic && (unit.alkyl || severalCentres || unitCharge != -1 || centre->GetAtomicNum() != 6 ||
                  IsPolyhaloAcyl(*centre))) {
      return AlcoholJoin::None;
    }
    if (severalCentres) {
      // A diacid anion (succinate) esterified once: its acid groups must be
      // alike.
      std::string first;
      for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
        if (labels[atom.GetIndex()] != label || !AnionCentre(atom)) continue;
        std::string text = MarkedSmiles(mol, atom);
        if (first.empty()) {
          first = std::move(text);
        } else if (text != first) {
          return Fail("Which acid group of the ester is meant is ambiguous!");
        }
      }
    }
    units.push_back(unit);
  }

  if (units.empty()) return AlcoholJoin::None;
  // Each basic nitrogen of an amine takes the acid of one carboxylate word.
  // Words counted beyond them, one for each hydroxy group ("morphine
  // diacetate"), have no nitrogen left for their acids: they name the esters
  // (diacetylmorphine), as the words after an amino alcohol's ol ending do.
  // Other counts keep the salt reading as written.
  if (amineSaltWords != 0 && (amineSaltWords != units.size() || units.size() <= basicNitrogens ||
                              units.size() != hydroxy.size())) {
    return AlcoholJoin::None;
  }
  int saltOffset = 0;
  if (cationic) {
    // "choline phosphate", "thiamine monophosphate": a cation with a
    // polybasic anion and no count of its own names the monoester of its
    // hydroxy group (phosphocholine), whose acid groups stay as the acid, as
    // the dictionary's phosphocholine holds them; the salt would need copies
    // of the cation that no word gives. Other anions ("choline chloride",
    // "thiamine nitrate", "choline bitartrate") name the salt.
    // A halide or other singly charged ion named with the ester balances
    // the cation ("thiamine monophosphate chloride"); the copies that the
    // balance added for it go too. A hydrogen halide gives that ion
    // ("thiamine monophosphate hydrochloride"): the ester's acid groups
    // keep their protons. With a metal ("calcium choline phosphate
    // chloride") the acid groups take the charge of the metal and of the
    // cation that the counter-ions leave; the sulfate ester keeps no acid
    // group for a metal.
    const std::size_t ionized =
        salt || counterIons >= charge
            ? 0
            : std::min<std::size_t>(hydrogenHalides.size(),
                                    static_cast<std::size_t>(charge - counterIons));
    if (units.empty() || side.parents != 1 || !side.located.empty() || hydroxy.size() != 1 ||
        (!salt && counterIons + static_cast<int>(ionized) != 0 &&
         counterIons + static_cast<int>(ionized) != charge) ||
        (salt && AnionCentre(*units.front().anionOxygen)->GetAtomicNum() != 15)) {
      return AlcoholJoin::None;
    }
    if (units.size() > 1) {
      // "thiamine diphosphate", "thiamine triphosphate": the ester of the
      // condensed acid, which these words do not build; the salt with
      // several anions is not meant either.
      return Fail(
          "Counted phosphate or sulfate words after a cationic alcohol name the ester of the "
          "condensed acid (thiamine diphosphate), which is not read from these words");
    }
    std::vector<XqAtomBase*> dropped;
    for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
      if (std::find(copies.begin(), copies.end(), labels[atom.GetIndex()]) != copies.end())
        dropped.push_back(&atom);
    }
    for (XqAtomBase* atom : dropped) mol.DeleteAtom(atom);
    for (std::size_t i = 0; i < ionized; ++i) {
      hydrogenHalides[i]->SetFormalCharge(-1);
      hydrogenHalides[i]->SetImplicitHCount(0);
    }
    saltOffset = charge - counterIons;
  } else if (weakBase && carboxylates != 0) {
    if (carboxylates != units.size()) return AlcoholJoin::None;
  } else if (weakBase && !side.monoWord) {
    if (units.size() < 2) return AlcoholJoin::None;
    // "cytidine diphosphate": the condensed acid's ester of a nucleotide,
    // or the base's salt with two molecules of the acid.
    return Fail(
        "Counted phosphate words after a compound with a basic ring nitrogen name the ester of "
        "the condensed acid (a nucleoside diphosphate) or the salt of the base: neither is read "
        "from these words");
  }

  // A salt: one anion whose ester keeps an acid group for the cations
  // ("sodium estrone sulfate"); else the metal is the anion's counter-ion
  // beside the alcohol as read.
  if (salt && (units.size() != 1 || units.front().alkyl || units.front().charge > -2 ||
               side.parents != 1)) {
    return AlcoholJoin::None;
  }

  // Locants before the ester words name the hydroxy group of each.
  if (!side.located.empty()) {
    if (side.parents != 1 || side.located.size() != units.size()) {
      return Fail(
          "The locants before the ester words must name one hydroxy group for each acid "
          "or alkyl ether word!");
    }
    for (XqAtomBase* o : side.located)
      if (std::find(hydroxy.begin(), hydroxy.end(), o) == hydroxy.end()) return AlcoholJoin::None;
    hydroxy = side.located;
  }
  // An amine's acid words that do not match its hydroxy groups name its salt.
  if (basic && units.size() != hydroxy.size() * side.parents) return AlcoholJoin::None;
  // One acid word counted with mono on hydroxy groups that are all alike
  // ("resorcinol monoacetate", "dihydroxyacetone monophosphate"): any of
  // them gives the same ester. Unlike groups leave the choice open
  // ("glycerol monostearate"), and so does a word without its count, which
  // may name the diester.
  if (side.monoWord && units.size() == 1 && side.parents == 1 && hydroxy.size() > 1 &&
      AllAlike(mol, hydroxy)) {
    hydroxy.resize(1);
  }
  // Multiplied parents: the hydroxy groups of the copies count too.
  const std::size_t hydroxyCount = hydroxy.size() * side.parents;
  if (units.size() != hydroxyCount) {
    return Fail(hydroxyCount > 1 ? "Which hydroxy groups carry the ester or ether is ambiguous!"
                                 : "More acid or alkyl ether words than hydroxy groups!");
  }
  // Unlike groups on several hydroxy groups: only two alike positions of
  // one parent leave no choice.
  bool alike = true;
  const std::string first = Signature(mol, labels, units.front().label);
  for (const Unit& unit : units) alike = alike && Signature(mol, labels, unit.label) == first;
  if (!alike && side.located.empty() &&
      (side.parents != 1 || hydroxy.size() != 2 ||
       MarkedSmiles(mol, *hydroxy[0]) != MarkedSmiles(mol, *hydroxy[1]))) {
    return Fail("Which hydroxy group carries which ester or ether group is ambiguous!");
  }
  // The copies of the parent bring their own groups: the groups for them go.
  if (side.parents != 1) {
    for (std::size_t i = hydroxy.size(); i < units.size(); ++i) {
      if (NamedByStereo(stereo, labels, units[i].label)) {
        return Fail("Stereo descriptors in the ester words of multiplied parents are not read!");
      }
    }
    std::vector<XqAtomBase*> dropped;
    for (std::size_t i = hydroxy.size(); i < units.size(); ++i) {
      for (XqAtomBase& atom : XqChem::XqAtomsOf(mol))
        if (labels[atom.GetIndex()] == units[i].label) dropped.push_back(&atom);
    }
    for (XqAtomBase* atom : dropped) mol.DeleteAtom(atom);
    units.resize(hydroxy.size());
  }

  // The second alcohol of a full ester that the name gives by usage.
  XqAtomBase* second = nullptr;
  if (units.size() == 1 && !units.front().alkyl && units.front().charge <= -2 &&
      side.parents == 1 && !side.monoWord && !salt && side.located.empty()) {
    switch (HalfEsterByUsage(*AnionCentre(*units.front().anionOxygen))) {
      case UsageEster::Half: break;
      case UsageEster::Full:
        // The copy is made before the ester bonds, so it holds the alcohol
        // alone.
        second = CopyAlcohol(parser, labels, alcohol, *hydroxy.front());
        if (!second) {
          return Fail(
              "Stereo descriptors on an alcohol whose trivial name sets its stereo are not "
              "copied to the second group of the full ester!");
        }
        // The copy's atoms are new: they belong to the alcohol's part.
        labels.resize(mol.GetAtomIndexLimit() + 1, alcohol);
        break;
      case UsageEster::Open:
        return Fail(
            "Whether the alcohol esterifies one or every acid group of the anion is not named: "
            "write \"hydrogen\" for the half ester, or name the full ester by its groups");
    }
  }
  for (std::size_t i = 0; i < units.size(); ++i) {
    XqAtomBase* o = hydroxy[i];
    if (units[i].alkyl) {
      AddBond(mol, o, units[i].alkyl, 1);
      continue;
    }
    XqAtomBase* anion = units[i].anionOxygen;
    XqAtomBase* centre = AnionCentre(*anion);
    mol.DeleteAtom(anion);
    AddBond(mol, o, centre, 1);
    if (second) {
      for (XqAtomBase& other : XqChem::XqNbrsOf(*centre)) {
        if (AnionCentre(other) != centre) continue;
        mol.DeleteAtom(&other);
        break;
      }
      AddBond(mol, second, centre, 1);
    }
    if (salt) {
      // The balance adds copies of the cationic alcohol, not of the metal:
      // the metals stand as written ("choline phosphate disodium salt").
      return BalanceEsterSalt(mol, labels, cation, units[i].label, side.countedCations || cationic,
                              saltOffset);
    }
    // The acid groups left over stay as the acid: the ester is one neutral
    // molecule.
    for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
      if (labels[atom.GetIndex()] != units[i].label || mol.IsDeleted(&atom)) continue;
      if (AnionCentre(atom)) {
        atom.SetFormalCharge(0);
        atom.SetImplicitHCount(1);
      }
    }
  }
  return AlcoholJoin::Joined;
}

void NameParser::MarkAlcoholEnd() {
  if (m_notes.alcohol.end != 0 || m_notes.alcohol.closed) return;
  XqAtomBase* last = nullptr;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol)) last = &atom;
  if (!last) return;
  m_notes.alcohol.end = m_mol->GetAtomIndexLimit();
  m_notes.alcohol.last = last;
  // The trivial-name dictionary's entries are whole components: one read
  // here is the alcohol itself ("propranolol").
  m_notes.alcohol.olEnding = m_lexer.FollowsText("OL ") && m_notes.wholeEntries.ranges.empty();
  // The hydroxy groups by their carbon's locant, for located ester words;
  // only a name with a digit ahead can have them.
  const char* rest = m_lexer.GetPosition();
  if (!m_fragment || m_ionic || !rest || !std::strpbrk(rest, "0123456789")) return;
  for (std::uint32_t n = 1; n <= m_fragment->SlotCount(); ++n) {
    XqAtomBase* carbon = m_fragment->GetAtom(NumericLocant(n));
    if (!carbon || carbon->GetIndex() >= m_notes.alcohol.end) continue;
    for (XqAtomBase& o : XqChem::XqNbrsOf(*carbon))
      if (IsHydroxy(o)) m_notes.alcohol.hydroxyAt.emplace_back(n, &o);
  }
}

namespace {

// The rest of an acid anion word after its first token when the word has
// no group or bond of its own that a locant could name: an anion ending and
// nothing else ("ACET" "ATE", "METH" "ANESULFONATE"; not "METH"
// "YLBUTANOATE" or "BUT" "ENOATE"). The endings are tried longest first.
bool IsBareAnionEnding(const char* text) {
  std::size_t length = 0;
  while (text[length] && text[length] != ' ') ++length;
  const std::string_view rest(text, length);
  if (rest.empty()) return true;
  for (const std::string_view e : {"ANESULFONATE", "SULFONATE", "OATE", "ATE"})
    if (rest.ends_with(e)) return rest.size() == e.size();
  return false;
}

}  // namespace

bool NameParser::TakeHydroxyLocants() {
  AlcoholSide& side = m_notes.alcohol;
  if (side.end == 0 || side.closed || side.hydroxyAt.empty()) return true;
  NameLexer& lexer = m_lexer;
  const char* start = lexer.GetPosition();
  auto untaken = [&]() {
    lexer.SetPosition(start);
    return true;
  };
  std::vector<unsigned> numbers;
  for (;;) {
    if (lexer.NextToken() != Token::Number || lexer.GetNumber() <= 0) return untaken();
    numbers.push_back(static_cast<unsigned>(lexer.GetNumber()));
    const TokenCode t = lexer.NextToken();
    if (t == Token::Hyphen) break;
    if (t != Token::Comma) return untaken();
  }
  const char* word = lexer.GetPosition();
  // One locant goes with a bare word: a multiplier parse would take the
  // "OCTA" of "octadecanesulfonate".
  if (numbers.size() > 1 && ParseMultiplier() != numbers.size()) return untaken();
  const TokenCode stem = lexer.NextToken();
  if (stem == Token::End || stem == Token::WordSeparator ||
      !IsBareAnionEnding(lexer.GetPosition())) {
    return untaken();
  }
  std::vector<XqAtomBase*> oxygens;
  for (const unsigned n : numbers) {
    XqAtomBase* found = nullptr;
    for (const auto& [locant, o] : side.hydroxyAt) {
      const bool taken =
          std::find(oxygens.begin(), oxygens.end(), o) != oxygens.end() ||
          std::find(side.located.begin(), side.located.end(), o) != side.located.end();
      if (locant == n && !taken) {
        found = o;
        break;
      }
    }
    if (!found) {
      // The locant of an oxide word that names no hydroxy group names the
      // ring atom that takes the oxygen ("quinolin-4-ol 1-oxide").
      if (stem == Word::OXIDE) return untaken();
      lexer.SetPosition(start);
      XqSystem::XqGlobalErrorHandler.Warning(
          "Locant %u before the ester word names no hydroxy group of the alcohol!\n", n);
      return false;
    }
    oxygens.push_back(found);
  }
  side.located.insert(side.located.end(), oxygens.begin(), oxygens.end());
  lexer.SetPosition(word);
  return true;
}

bool NameParser::TakeEtherAlkyl() {
  if (m_notes.alcohol.end == 0 || m_notes.alcohol.closed) return false;
  const PendingAttachment* r = Scope()->resolved;
  if (!r || r->next || r->kind != 1 || !r->atom || r->atom->GetIndex() < m_notes.alcohol.end) {
    return false;
  }
  m_notes.alcohol.ethers.push_back(r->atom);
  ClearResolved();
  return true;
}

bool JoinAlcoholEsters(NameParser& parser) {
  const AlcoholSide& side = parser.Notes().alcohol;
  switch (BuildAlcoholEsters(parser)) {
    case AlcoholJoin::Joined: return true;
    case AlcoholJoin::Failed: return false;
    case AlcoholJoin::None: break;
  }
  if (side.ethers.empty()) return true;
  XqSystem::XqGlobalErrorHandler.Warning("An alkyl ether word needs an alcohol before it!\n");
  return false;
}

}  // namespace XqIUPAC
