// Salts read from their names: the charges of metals named without one,
// the ions multiplied to the smallest neutral ratio that the written counts
// allow, charges and oxidation numbers on substituted or ligated centres,
// and the anion words that bond to a central atom (binary non-metal
// compounds, organometallic halides).
#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "afterparse/baseacids.h"
#include "afterparse/countedanioncations.h"
#include "afterparse/nitrogenacids.h"
#include "afterparse/strayfragments.h"
#include "salts/elementstates.h"
#include "salts/stockbinaries.h"
#include "xqchem/xqelement.h"
#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolrange.h"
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

// The largest multiple of an ion that balancing may ask for.
constexpr unsigned kMostCopies = 24;

// A neutral ligand atom above its usual valence (ammine, aqua, phosphine)
// gives its centre a dative bond, which leaves the centre's charge alone.
bool IsDativeLigand(const XqAtomBase& atom) {
  if (atom.GetFormalCharge() != 0) return false;
  unsigned usual = 0;
  switch (atom.GetAtomicNum()) {
    case 7:
    case 15: usual = 3; break;
    case 8:
    case 16: usual = 2; break;
    default: return false;
  }
  return atom.GetValence() > usual;
}

// The orders of a centre's bonds that are not dative: each takes one unit
// of its oxidation number.
int CovalentBondOrders(const XqAtomBase& centre) {
  int sum = 0;
  for (XqBondBase& bond : XqChem::XqBondsOf(centre)) {
    const XqAtomBase* nbr = bond.GetNbr(&centre);
    if (nbr && !IsDativeLigand(*nbr)) sum += static_cast<int>(bond.GetOrder());
  }
  return sum;
}

bool OnlyDativeBonds(const XqAtomBase& atom) {
  for (XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    const XqAtomBase* nbr = bond.GetNbr(&atom);
    if (!nbr || !IsDativeLigand(*nbr)) return false;
  }
  return true;
}

// One unbonded piece of the molecule: an ion, a neutral compound or water.
struct Piece {
  XqAtomBase* first;
  int charge;
  bool counted;       // its count was written
  XqAtomBase* metal;  // its metal whose charge the balance settles, or null
  unsigned atoms;
  unsigned elements;  // the sum of its atomic numbers
};

// Two pieces of the same ion: the same charge, atom count and elements
// (copies of one word, as a sesquihydrate's doubled salt makes).
bool SameIon(const Piece& a, const Piece& b) {
  return a.charge == b.charge && a.atoms == b.atoms && a.elements == b.elements;
}

bool Fail(bool report, const char* format, const char* symbol, int value = 0) {
  if (report) XqSystem::XqGlobalErrorHandler.Warning(format, symbol, value);
  return false;
}

// The central atom (P, S) of an oxoanion piece of a counted word.
bool IsOxoanionCentre(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  const unsigned degree = z == 6 ? 3 : 4;
  if ((z != 6 && z != 15 && z != 16) || atom.GetExplicitDegree() != degree) return false;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetAtomicNum() != 8) return false;
  return true;
}

XqAtomBase* TerminalOxide(XqAtomBase& centre) {
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(centre))
    if (nbr.GetFormalCharge() == -1 && nbr.GetExplicitDegree() == 1) return &nbr;
  return nullptr;
}

// Water of a hydrate, which balances nothing.
bool IsWater(const XqAtomBase& atom) {
  return atom.GetAtomicNum() == 8 && atom.GetExplicitDegree() == 0 &&
         atom.GetImplicitHCount() == 2 && atom.GetFormalCharge() == 0;
}

// The carbon of hydrogen cyanide, HC#N, whose hydrogen is the acid's.
bool IsHydrogenCyanideCarbon(const XqAtomBase& atom) {
  if (atom.GetImplicitHCount() != 1 || atom.GetExplicitDegree() != 1 ||
      atom.GetFormalCharge() != 0) {
    return false;
  }
  const XqBondBase* link = XqChem::XqFirst(XqChem::XqBondsOf(atom));
  const XqAtomBase* nitrogen = link ? link->GetNbr(&atom) : nullptr;
  return nitrogen && link->GetOrder() == 3 && nitrogen->GetAtomicNum() == 7 &&
         nitrogen->GetExplicitDegree() == 1 && nitrogen->GetFormalCharge() == 0;
}

// An acidic hydrogen that a cation named beside the neutral compound takes:
// OH, SH, SeH or TeH singly bonded to a carbon, sulfur, phosphorus, arsenic or
// selenium that bears a double bond or is aromatic (carboxylic, sulfonic
// and phosphonic acids, phenols, a ring thiol such as
// 2-mercaptobenzothiazole), the OH, SH or SeH on a nitrile carbon (cyanic,
// thiocyanic acid), the CH of hydrogen cyanide, the OH of a halogen oxoacid (perchloric,
// hypochlorous acid) and that of a nitrogen with a double bond to oxygen
// (nitric, nitrous acid). Alcohols, oximes and N-hydroxy groups are not.
bool IsAcidicHydrogenSite(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  if (z == 6) return IsHydrogenCyanideCarbon(atom);
  if ((z != 8 && z != 16 && z != 34 && z != 52) || atom.GetImplicitHCount() != 1 ||
      atom.GetExplicitDegree() != 1 || atom.GetFormalCharge() != 0) {
    return false;
  }
  const XqBondBase* link = XqChem::XqFirst(XqChem::XqBondsOf(atom));
  const XqAtomBase* centre = link ? link->GetNbr(&atom) : nullptr;
  if (!centre || link->GetOrder() != 1 || link->IsAromatic()) return false;
  const unsigned c = centre->GetAtomicNum();
  if (c == 17 || c == 35 || c == 53) return z == 8;
  if (c == 7) {
    if (z != 8) return false;
    for (const XqBondBase& bond : XqChem::XqBondsOf(*centre))
      if (bond.GetOrder() == 2 && !bond.IsAromatic() && bond.GetNbr(centre)->GetAtomicNum() == 8)
        return true;
    return false;
  }
  if (c != 6 && c != 15 && c != 16 && c != 33 && c != 34) return false;
  if (c == 6 && centre->IsAromatic()) return true;
  for (const XqBondBase& bond : XqChem::XqBondsOf(*centre)) {
    if (&bond != link && (bond.GetOrder() == 2 || bond.IsAromatic())) return true;
    // Cyanic, thiocyanic and selenocyanic acid: the carbon of a nitrile.
    if (c == 6 && bond.GetOrder() == 3 && bond.GetNbr(centre)->GetAtomicNum() == 7) return true;
  }
  return false;
}

// An acidic hydrogen of an acid group (carboxylic, sulfonic, phosphonic),
// not of a phenol: the one a base takes first.
// The centre's double bond to oxygen or another heteroatom tells it.
bool IsAcidGroupSite(const XqAtomBase& atom) {
  const XqBondBase* link = XqChem::XqFirst(XqChem::XqBondsOf(atom));
  const XqAtomBase* centre = link ? link->GetNbr(&atom) : nullptr;
  if (!centre) return false;
  for (const XqBondBase& bond : XqChem::XqBondsOf(*centre)) {
    if (&bond != link && bond.GetOrder() == 2 && !bond.IsAromatic() &&
        bond.GetNbr(centre)->GetAtomicNum() != 6) {
      return true;
    }
  }
  return false;
}

// Some atom of the piece that holds `atom` is carbon.
bool HasCarbon(XqAtomBase* atom) {
  std::vector<XqAtomBase*> seen{atom};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (seen[i]->GetAtomicNum() == 6) return true;
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*seen[i])) {
      bool known = false;
      for (XqAtomBase* s : seen) known = known || s == &nbr;
      if (!known) seen.push_back(&nbr);
    }
  }
  return false;
}

// The atom that an acidic hydrogen site hangs on.
const XqAtomBase* AcidCentre(const XqAtomBase& site) {
  const XqBondBase* link = XqChem::XqFirst(XqChem::XqBondsOf(site));
  return link ? link->GetNbr(&site) : nullptr;
}

// The counted cations have more charge than the one anion: the anion's free
// acid groups (sulfo, phosphono, carboxy) give the rest, one hydrogen from
// each group, or every acidic hydrogen of them where that is the rest.
// Reads +1 when they do (disodium 4-sulfobenzoate is one dianion), 0 when the
// anion has no such group, -1 when its groups give another charge.
int IonizeAcidGroups(XqAtomBase& start, int rest) {
  std::vector<XqAtomBase*> seen{&start};
  std::vector<XqAtomBase*> sites;
  std::vector<const XqAtomBase*> centres;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    XqAtomBase* atom = seen[i];
    if (IsAcidicHydrogenSite(*atom) && IsAcidGroupSite(*atom)) {
      sites.push_back(atom);
      const XqAtomBase* centre = AcidCentre(*atom);
      bool known = false;
      for (const XqAtomBase* c : centres) known = known || c == centre;
      if (!known) centres.push_back(centre);
    }
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
      bool known = false;
      for (XqAtomBase* s : seen) known = known || s == &nbr;
      if (!known) seen.push_back(&nbr);
    }
  }
  if (sites.empty()) return 0;
  const bool perCentre = rest == static_cast<int>(centres.size());
  if (!perCentre && rest != static_cast<int>(sites.size())) return -1;
  std::vector<const XqAtomBase*> done;
  for (XqAtomBase* site : sites) {
    const XqAtomBase* centre = AcidCentre(*site);
    bool taken = false;
    for (const XqAtomBase* c : done) taken = taken || c == centre;
    if (perCentre && taken) continue;
    done.push_back(centre);
    site->SetImplicitHCount(0);
    site->SetFormalCharge(-1);
  }
  return 1;
}

// The cation pieces whose count the name writes ("disodium": two).
unsigned CountedCationPieces(const std::vector<Piece>& pieces) {
  unsigned n = 0;
  for (const Piece& piece : pieces)
    if (piece.counted && piece.charge > 0) ++n;
  return n;
}

// The anion pieces whose count the name writes ("dichloride": two).
unsigned CountedAnionPieces(const std::vector<Piece>& pieces) {
  unsigned n = 0;
  for (const Piece& piece : pieces)
    if (piece.counted && piece.charge < 0) ++n;
  return n;
}

// A counted phosphate or sulfate piece: after a compound the count words
// of these name the condensed acid as well (thiamine diphosphate), which
// the rules after the balance read.
bool HasCountedOxoanionOfPOrS(const std::vector<Piece>& pieces) {
  for (const Piece& piece : pieces) {
    const unsigned z = piece.first ? piece.first->GetAtomicNum() : 0;
    if (piece.counted && piece.charge < 0 && (z == 15 || z == 16) && IsOxoanionCentre(*piece.first))
      return true;
  }
  return false;
}

// A cation of two or more charges whose count the name writes.
bool HasCountedPolyvalentCation(const std::vector<Piece>& pieces) {
  for (const Piece& piece : pieces)
    if (piece.counted && piece.charge > 1) return true;
  return false;
}

// The counts of a double salt whose cations, one of each, cannot balance
// the anion: each kind of cation (pieces of the same ion are one kind) is
// multiplied by its own count, the anion by y, and the set with the fewest
// ions wins. False when none balances within the bounds or when two sets
// of the fewest ions tie, which the name does not decide. copies gets the
// count of each cation piece (by piece index).
bool BalanceDoubleSalt(const std::vector<Piece>& pieces, int written, int anions,
                       std::vector<unsigned>& copies, unsigned& y) {
  constexpr unsigned kMostOfEach = 6;
  std::vector<std::size_t> kindOf(pieces.size(), 0);
  std::vector<std::size_t> kinds;  // the first piece of each kind
  std::vector<int> kindCharge;     // the summed charge of the kind's pieces
  std::vector<unsigned> kindPieces;
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    const Piece& piece = pieces[p];
    if (piece.charge <= 0 || piece.counted) continue;
    std::size_t k = 0;
    while (k < kinds.size() && !SameIon(pieces[kinds[k]], piece)) ++k;
    if (k == kinds.size()) {
      kinds.push_back(p);
      kindCharge.push_back(0);
      kindPieces.push_back(0);
    }
    kindOf[p] = k;
    kindCharge[k] += piece.charge;
    ++kindPieces[k];
  }
  if (kinds.size() < 2 || kinds.size() > 3) return false;
  // The double salts of an organic acid's anion ("ammonium ferric citrate")
  // are of no fixed composition: no counts.
  for (const Piece& piece : pieces)
    if (piece.charge < 0 && !piece.counted && HasCarbon(piece.first)) return false;
  std::vector<unsigned> n(kinds.size(), 1);
  std::vector<unsigned> best;
  unsigned bestIons = 0;
  unsigned bestY = 0;
  bool tie = false;
  for (;;) {
    int left = written;
    unsigned ions = 0;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      left += static_cast<int>(n[k]) * kindCharge[k];
      ions += n[k] * kindPieces[k];
    }
    bool balances = false;
    unsigned thisY = 0;
    if (anions == 0) {
      balances = left == 0;
    } else if (left > 0 && left % anions == 0 && left / anions <= static_cast<int>(kMostCopies)) {
      thisY = static_cast<unsigned>(left / anions);
      balances = true;
    }
    if (balances) {
      ions += thisY;
      if (best.empty() || ions < bestIons) {
        best = n;
        bestIons = ions;
        bestY = thisY;
        tie = false;
      } else if (ions == bestIons) {
        tie = true;
      }
    }
    std::size_t k = 0;
    while (k < n.size() && n[k] == kMostOfEach) n[k++] = 1;
    if (k == n.size()) break;
    ++n[k];
  }
  if (best.empty() || tie) return false;
  copies.assign(pieces.size(), 0);
  for (std::size_t p = 0; p < pieces.size(); ++p)
    if (pieces[p].charge > 0 && !pieces[p].counted) copies[p] = best[kindOf[p]];
  y = bestY;
  return true;
}

// A cation that carries acid groups of its own, named with a metal and the
// anions of the cation ("phosphocholine chloride calcium salt"): the metal
// takes the acid groups' hydrogens, as in any salt of the acid, before the
// balance would add an anion that the name does not give. The groups give
// up as many hydrogens as the name's charges are over, where they all sit
// on one atom (the phosphate of phosphocholine) or each gives one; a name
// with a neutral compound beside them keeps its own salt reading.
void IonizeCationAcidGroups(XqMolBase& mol, const std::vector<unsigned>& namedHydrogens) {
  struct Part {
    int charge = 0;
    unsigned atoms = 0;
    bool metal = false;
    bool water = false;
    std::vector<XqAtomBase*> sites;  // the hydrogens of its acid groups
    const XqAtomBase* centre = nullptr;
    bool oneCentre = true;
  };
  std::vector<unsigned> labels(mol.GetAtomIndexLimit(), 0);
  std::vector<Part> parts(LabelPieces(mol, labels.data()) + 1);
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    Part& part = parts[labels[atom.GetIndex()]];
    part.charge += atom.GetFormalCharge();
    ++part.atoms;
    part.metal = atom.GetFormalCharge() > 0 && IsSaltMetal(FindElementState(atom.GetAtomicNum()));
    part.water = IsWater(atom);
    // A hydrogen the name gives the anion ("triammonium hydrogen
    // phosphate") is no site to give up.
    if (IsAcidicHydrogenSite(atom) && IsAcidGroupSite(atom) &&
        std::find(namedHydrogens.begin(), namedHydrogens.end(), atom.GetIndex()) ==
            namedHydrogens.end()) {
      part.sites.push_back(&atom);
      const XqAtomBase* centre = AcidCentre(atom);
      if (part.centre && part.centre != centre) part.oneCentre = false;
      part.centre = centre;
    }
  }
  int total = 0;
  bool metal = false;
  Part* acid = nullptr;
  for (std::size_t label = 1; label < parts.size(); ++label) {
    Part& part = parts[label];
    total += part.charge;
    if (part.atoms == 1 && (part.metal || part.water)) {
      metal = metal || part.metal;
      continue;
    }
    if (!part.sites.empty()) {
      if (part.charge <= 0 || acid) return;
      acid = &part;
    } else if (part.charge == 0) {
      return;
    }
  }
  if (!metal || !acid || total <= 0) return;
  const std::size_t over = static_cast<std::size_t>(total);
  if (over > acid->sites.size() || (!acid->oneCentre && over != acid->sites.size())) return;
  for (std::size_t i = 0; i < over; ++i) {
    acid->sites[i]->SetImplicitHCount(0);
    acid->sites[i]->SetFormalCharge(-1);
  }
}

// The metal of "... calcium salt" takes the hydrogens of the compound's
// acid groups, or balances anions that the compound leaves: a compound
// without either ("choline chloride calcium salt", whose ions balance
// already) leaves the metal nothing to balance but anions that the name
// does not give.
bool MetalSaltHasAcid(const XqMolBase& mol) {
  std::vector<unsigned> labels(mol.GetAtomIndexLimit(), 0);
  std::vector<unsigned> atoms(LabelPieces(mol, labels.data()) + 1, 0);
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) ++atoms[labels[atom.GetIndex()]];
  int rest = 0;
  bool ions = false;
  bool metal = false;
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atoms[labels[atom.GetIndex()]] == 1 && atom.GetFormalCharge() > 0 && atom.IsMetal()) {
      metal = true;
      continue;
    }
    if (IsAcidicHydrogenSite(atom) || NitrogenAcidityOf(atom) != NitrogenAcidity::None) return true;
    rest += atom.GetFormalCharge();
    ions = ions || atom.GetFormalCharge() != 0;
  }
  // A neutral compound is the lone-ion check's to refuse.
  if (rest < 0 || !ions) return true;
  // "pyridine ammonium salt": the cation is no metal, the fault the same.
  XqSystem::XqGlobalErrorHandler.Warning(
      metal ? "The metal of the salt has no acid group to take and no anion to balance: the "
              "compound before it is no acid\n"
            : "The cation of the salt has no acid group to take and no anion to balance: the "
              "compound before it is no acid\n");
  return false;
}

}  // namespace

void NameParser::NoteCountedAtoms(unsigned begin) {
  const unsigned end = m_mol->GetAtomIndexLimit();
  if (end > begin) m_countedAtoms.emplace_back(begin, end);
}

bool NameParser::IsCountedAtom(unsigned index) const {
  for (const auto& [begin, end] : m_countedAtoms)
    if (index >= begin && index < end) return true;
  return false;
}

bool NameParser::BalanceIons() {
  // Most names have no charge: nothing to balance nor to refuse.
  bool charged = false;
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol)) {
    if (atom.GetFormalCharge() != 0) {
      charged = true;
      break;
    }
  }
  if (!charged) return true;
  if (!NoBareNonMetalCation(*m_mol)) return false;
  IonizeCationAcidGroups(*m_mol, m_namedAnionHydrogens);
  if (m_notes.ions.metalSalt && !MetalSaltHasAcid(*m_mol)) return false;
  return BalanceWrittenIons() && NoLoneIonBeside();
}

bool NameParser::BalanceWrittenIons() {
  // Most names have no anion, or nothing to balance it against.
  bool anion = false;
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol)) {
    if (atom.GetFormalCharge() < 0) {
      anion = true;
      break;
    }
  }
  if (!anion) return true;
  bool cation = false;
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol)) {
    if (atom.GetFormalCharge() > 0 || IsSaltMetal(FindElementState(atom.GetAtomicNum()))) {
      cation = true;
      break;
    }
  }
  if (!cation) return LoneCountedAnions();
  if (m_condensable.empty()) return BalanceIonsOnce(true, false);
  // Hydrogens named before the word make it the condensed anion at once.
  if (m_condensableHydrogens == 0 && BalanceIonsOnce(false, false)) return true;
  // trisodium diphosphate: when the counted oxoanions cannot balance as
  // separate ions, the word is the condensed anion (P2O7, S2O7).
  for (const auto& [begin, end] : m_condensable) CondenseOxoanions(begin, end);
  GiveCondensedHydrogens();
  return BalanceIonsOnce(true, true);
}

// The hydrogens named before a counted condensable word go to the condensed
// anion, one to each centre first ("dihydrogen diphosphate" is
// HO(O)2P-O-P(O)2OH 2-), and are its named ones.
void NameParser::GiveCondensedHydrogens() {
  if (m_condensable.empty()) return;
  const auto [begin, end] = m_condensable.front();
  unsigned left = m_condensableHydrogens;
  std::vector<const XqAtomBase*> centres;
  for (int pass = 0; pass < 2 && left > 0; ++pass) {
    for (XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol)) {
      if (left == 0) break;
      if (atom.GetIndex() < begin || atom.GetIndex() >= end || atom.GetFormalCharge() != -1 ||
          atom.GetAtomicNum() != 8 || atom.GetExplicitDegree() != 1)
        continue;
      const XqAtomBase* centre = AcidCentre(atom);
      if (pass == 0 && std::find(centres.begin(), centres.end(), centre) != centres.end()) continue;
      centres.push_back(centre);
      atom.SetFormalCharge(0);
      atom.SetImplicitHCount(atom.GetImplicitHCount() + 1);
      m_namedAnionHydrogens.push_back(atom.GetIndex());
      --left;
    }
  }
}

bool NameParser::LoneCountedAnions() {
  // Anions beside a neutral compound are its acids (morphine disulfate),
  // and an uncounted anion word alone is the anion (gallate).
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol))
    if (!IsCountedAtom(atom.GetIndex())) return true;
  // The counted words of the condensed acids alone name the condensed anion
  // (diphosphate is P2O7 4-); any other count asks for a cation that none
  // of the name balances.
  if (!m_condensable.empty()) {
    for (const auto& [begin, end] : m_condensable) CondenseOxoanions(begin, end);
    GiveCondensedHydrogens();
    return true;
  }
  XqSystem::XqGlobalErrorHandler.Warning(
      "A counted anion word with no cation names no one compound: write the cation (calcium "
      "digallate) or the anion without its count\n");
  return false;
}

bool NameParser::NoLoneIonBeside() {
  // A metal or other cation beside neutral compounds only, or an anion
  // beside a lone uncharged element (silicon cyanide), is no salt whose
  // charges the name gives; a cation beside one acid with one acidic
  // hydrogen takes that hydrogen (aspirin sodium salt, zinc
  // mercaptobenzothiazole).
  bool charged = false;
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol))
    charged = charged || atom.GetFormalCharge() != 0;
  if (!charged) return true;
  struct Part {
    XqAtomBase* first = nullptr;
    int charge = 0;
    unsigned sites = 0;         // acidic hydrogens
    unsigned groups = 0;        // of them, those of acid groups (not phenols)
    unsigned imides = 0;        // imide and sulfonimide N-H
    unsigned sulfonamides = 0;  // sulfonamide N-H
    unsigned atoms = 0;
    unsigned elements = 0;               // the sum of its atomic numbers
    const XqAtomBase* centre = nullptr;  // the atom of its acid groups
    bool oneCentre = true;               // all its acid groups on one atom (phosphoric acid)
  };
  std::vector<unsigned> labels(m_mol->GetAtomIndexLimit(), 0);
  std::vector<Part> parts(LabelPieces(*m_mol, labels.data()) + 1);
  for (XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol)) {
    Part& part = parts[labels[atom.GetIndex()]];
    if (!part.first) part.first = &atom;
    part.charge += atom.GetFormalCharge();
    ++part.atoms;
    part.elements += atom.GetAtomicNum();
    if (IsAcidicHydrogenSite(atom)) {
      ++part.sites;
      if (IsAcidGroupSite(atom)) {
        ++part.groups;
        const XqAtomBase* centre = AcidCentre(atom);
        if (part.centre && part.centre != centre) part.oneCentre = false;
        part.centre = centre;
      }
    }
    const NitrogenAcidity nitrogen = NitrogenAcidityOf(atom);
    if (nitrogen == NitrogenAcidity::Imide) ++part.imides;
    if (nitrogen == NitrogenAcidity::Sulfonamide) ++part.sulfonamides;
  }
  unsigned cations = 0;
  const Part* cation = nullptr;
  int cationCharge = 0;
  unsigned countedCations = 0;
  bool negative = false;
  unsigned neutral = 0;
  const Part* acid = nullptr;
  bool loneElement = false;
  bool copiesOfOne = true;  // the neutral parts are copies of one compound (a hemi salt)
  bool water = false;
  for (const Part& part : parts) {
    if (!part.first) continue;
    water = water || (part.charge == 0 && IsWater(*part.first));
    if (part.charge > 0) {
      ++cations;
      cation = &part;
      cationCharge += part.charge;
      if (IsCountedAtom(part.first->GetIndex())) ++countedCations;
    }
    negative = negative || part.charge < 0;
    if (part.charge == 0 && !IsWater(*part.first)) {
      ++neutral;
      if (acid && (acid->atoms != part.atoms || acid->elements != part.elements))
        copiesOfOne = false;
      acid = &part;
      const XqAtomBase& atom = *part.first;
      if (atom.GetExplicitDegree() == 0 && atom.GetImplicitHCount() == 0) loneElement = true;
    }
  }
  if (cations && !negative && neutral) {
    // The acidic hydrogens that the cations take, and the copies of the
    // acid that an uncounted cation asks for: counted cations ("disodium
    // salt") take the hydrogens of all the acid groups where their charges
    // match them, a single one the acid's one acidic hydrogen; an uncounted
    // one takes the one acidic hydrogen, or the one of an acid group beside
    // phenols (salicylic acid sodium salt), one acid for each of its
    // charges, or every acid group's where they match its charge (succinic
    // acid calcium salt). Any other count leaves unnamed which hydrogens go
    // (a phenol's as well, or a second acid). Counted cations beside copies
    // of one acid ("hemicalcium salt", "sesquicalcium salt") share them out
    // evenly. A compound without an acidic O-H gives the hydrogen of its
    // one imide or, lacking one, its one sulfonamide N-H (saccharin sodium).
    const bool byNitrogen =
        acid->sites == 0 && (acid->imides == 1 || (acid->imides == 0 && acid->sulfonamides == 1));
    const unsigned sites = byNitrogen ? 1 : acid->sites;
    bool all = false;
    bool groupsOnly = false;
    int copies = 1;
    // Of the like hydroxy groups of one acid atom (phosphoric, sulfuric
    // acid), the counted cations take as many as their charges.
    unsigned taken = 0;
    if (copiesOfOne && countedCations == cations && cationCharge % static_cast<int>(neutral) == 0) {
      const int each = cationCharge / static_cast<int>(neutral);
      all = each == 1 && sites == 1;
      groupsOnly = !all && each == static_cast<int>(acid->groups);
      if (!all && !groupsOnly && each > 0 && acid->oneCentre && acid->sites == acid->groups &&
          each < static_cast<int>(acid->groups)) {
        groupsOnly = true;
        taken = static_cast<unsigned>(each);
      }
    } else if (neutral == 1 && cations == 1 && countedCations == 0) {
      if (sites == 1 || acid->groups == 1) {
        all = sites == 1;
        groupsOnly = !all;
        copies = cation->charge;
      } else {
        groupsOnly = acid->groups > 1 && cation->charge == static_cast<int>(acid->groups);
      }
    }
    if (all || groupsOnly) {
      const NitrogenAcidity wanted =
          acid->imides == 1 ? NitrogenAcidity::Imide : NitrogenAcidity::Sulfonamide;
      XqAtomBase* site = nullptr;
      std::vector<unsigned> done(parts.size(), 0);
      for (XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol)) {
        const unsigned label = labels[atom.GetIndex()];
        const Part& part = parts[label];
        if (part.charge != 0 || part.first == nullptr || IsWater(*part.first)) continue;
        if (taken && done[label] == taken) continue;
        if (byNitrogen) {
          if (NitrogenAcidityOf(atom) != wanted) continue;
          atom.SetImplicitHCount(atom.GetImplicitHCount() - 1);
        } else {
          if (!IsAcidicHydrogenSite(atom) || (groupsOnly && !IsAcidGroupSite(atom))) continue;
          atom.SetImplicitHCount(0);
        }
        site = &atom;
        atom.SetFormalCharge(-1);
        ++done[label];
      }
      for (int i = 1; i < copies; ++i) CopyFragmentIntoMolecule(*this, site);
      return true;
    }
    // "Phosphoric acid, ammonium salt": the acid has hydrogens to give, but
    // the name does not say how many the cation takes.
    XqSystem::XqGlobalErrorHandler.Warning(
        sites > 1 ? "The cation of the name has no anion to balance it: the acid beside it has "
                    "more than one hydrogen to give, and the name does not say how many the "
                    "cation takes (give the cation's count, \"disodium salt\", or the ratio of "
                    "the parts, \"(1:2)\")\n"
                  : "The cation of the name has no anion to balance it: the other parts are "
                    "neutral\n");
    return false;
  }
  if (water && neutral == 0 && (cations != 0) != negative) {
    // Water balances no charge: a metal or other ion beside hydrate words
    // only ("sodium hydrate", "acetate hydrate") is no salt the name gives.
    XqSystem::XqGlobalErrorHandler.Warning(
        cations ? "The cation of the name has no anion to balance it: the other parts are water\n"
                : "The anion of the name has no cation to balance it: the other parts are water\n");
    return false;
  }
  if (cations > 1 && !negative && neutral == 0 && !water) {
    // A metal named beside a compound that is itself a cation ("sodium
    // thiamine"): no anion balances either.
    XqSystem::XqGlobalErrorHandler.Warning(
        "The cations of the name have no anion to balance them\n");
    return false;
  }
  if (negative && !cations && loneElement) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The anion of the name stands beside an uncharged element: write the counts, as in "
        "silicon tetrachloride\n");
    return false;
  }
  return true;
}

void NameParser::CondenseOxoanions(unsigned begin, unsigned end) {
  XqMolBase& mol = *m_mol;
  std::vector<XqAtomBase*> centres;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol))
    if (atom.GetIndex() >= begin && atom.GetIndex() < end && IsOxoanionCentre(atom))
      centres.push_back(&atom);
  for (std::size_t i = 1; i < centres.size(); ++i) {
    XqAtomBase* bridge = TerminalOxide(*centres[i - 1]);
    XqAtomBase* dropped = TerminalOxide(*centres[i]);
    if (!bridge || !dropped) return;
    mol.DeleteAtom(dropped);
    bridge->SetFormalCharge(0);
    mol.NewBond(bridge, centres[i], 1);
  }
}

bool NameParser::BalanceIonsOnce(bool report, bool condensed) {
  XqMolBase& mol = *m_mol;
  // The pieces in the order of their first atoms, each summed atom by atom.
  std::vector<unsigned> labels(mol.GetAtomIndexLimit(), 0);
  std::vector<Piece> pieces(LabelPieces(mol, labels.data()),
                            Piece{nullptr, 0, false, nullptr, 0, 0});
  std::vector<unsigned> metals(pieces.size(), 0);
  std::vector<XqAtomBase*> lastMetal(pieces.size(), nullptr);
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const unsigned k = labels[atom.GetIndex()] - 1;
    Piece& piece = pieces[k];
    if (!piece.first) piece.first = &atom;
    piece.charge += atom.GetFormalCharge();
    ++piece.atoms;
    piece.elements += atom.GetAtomicNum();
    if (IsCountedAtom(atom.GetIndex())) piece.counted = true;
    if (IsSaltMetal(FindElementState(atom.GetAtomicNum()))) {
      ++metals[k];
      lastMetal[k] = &atom;
    }
  }
  bool negative = false;
  bool positive = false;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    Piece& piece = pieces[k];
    XqAtomBase* metal = lastMetal[k];
    if (metals[k] == 1 && metal->GetImplicitHCount() == 0) {
      // A metal named without a charge (a neutral atom, or one that only
      // ligands hold), or a metal word whose charge is only the word's.
      bool open = metal->GetFormalCharge() == 0 && OnlyDativeBonds(*metal);
      for (const XqAtomBase* word : m_openMetals)
        if (word == metal && metal->GetExplicitDegree() == 0) open = true;
      if (open) piece.metal = metal;
    }
    negative = negative || piece.charge < 0;
    positive = positive || piece.charge > 0 || piece.metal;
  }
  if (!negative || !positive) return true;

  // The charges of the open metals: from the written counts when every
  // other ion was counted and the metals are of one element, else from the
  // element's salt charge.
  int rest = 0;
  bool restCounted = true;
  unsigned openCount = 0;
  unsigned element = 0;
  bool oneElement = true;
  bool polyatomicAnion = false;  // a counted anion of more than one atom
  bool singleCharges = true;     // every counted anion singly charged
  bool metalsCounted = true;     // the name writes the count of the metal
  for (const Piece& piece : pieces) {
    if (piece.metal) {
      const unsigned z = piece.metal->GetAtomicNum();
      if (openCount++ && z != element) oneElement = false;
      element = z;
      metalsCounted = metalsCounted && piece.counted;
      continue;
    }
    rest += piece.charge;
    if (piece.charge != 0 && !piece.counted) restCounted = false;
    if (piece.charge < 0 && piece.counted) {
      polyatomicAnion = polyatomicAnion || piece.atoms > 1;
      singleCharges = singleCharges && piece.charge == -1;
    }
  }
  int fromCounts = 0;
  if (openCount && restCounted && oneElement && rest < 0 &&
      (-rest) % static_cast<int>(openCount) == 0) {
    fromCounts = -rest / static_cast<int>(openCount);
    const ElementStateRow* row = FindElementState(element);
    // The count of a condensed anion (sodium diphosphate) counts no charge
    // of the metal's: its salt charge balances it.
    if (condensed && fromCounts > static_cast<int>(row->highest)) fromCounts = 0;
    if (fromCounts > static_cast<int>(row->highest)) {
      return Fail(report,
                  "The counts of the name give %s the charge %+d, above its highest state\n",
                  XqChem::XqElementSymbol(element), fromCounts);
    }
    // A counted polyatomic anion that leaves the metal another charge than
    // its salts take names a basic or condensed salt whose other ions are
    // not written (aluminium monostearate is Al(OH)2 stearate, lead
    // monosilicate PbSiO3). A metal of two common charges takes the other
    // one where each anion is one bond of it (lead tetraacetate).
    if (fromCounts > 0 && polyatomicAnion && row->rule != ElementRule::Several &&
        fromCounts != row->state && !(singleCharges && fromCounts == row->other)) {
      return Fail(report,
                  "The counts of the name give %s the charge %+d, not a charge of its salts\n",
                  XqChem::XqElementSymbol(element), fromCounts);
    }
  }
  if (openCount && metalsCounted && oneElement && rest < 0) {
    // The count written on the metal ("dicopper oxide", "diiron trioxide")
    // gives its charge where the anions, each as written, balance it with
    // one of the metal's common charges; a metal of several charges takes
    // no other one.
    const ElementStateRow* row = FindElementState(element);
    const int each =
        (-rest) % static_cast<int>(openCount) == 0 ? -rest / static_cast<int>(openCount) : 0;
    if (IsCountedCharge(row, each)) {
      if (fromCounts == 0) fromCounts = each;
    } else if (row->rule == ElementRule::Several && each > 0) {
      return Fail(report,
                  "The counts of the name give %s the charge %+d, not a charge of its salts\n",
                  XqChem::XqElementSymbol(element), each);
    }
  }
  for (Piece& piece : pieces) {
    if (!piece.metal) continue;
    XqAtomBase& metal = *piece.metal;
    int charge = fromCounts;
    if (charge == 0) {
      const ElementStateRow* row = FindElementState(metal.GetAtomicNum());
      if (row->rule == ElementRule::Several) {
        return Fail(report,
                    "No charge for %s: write its oxidation state, as in iron(III) chloride\n",
                    XqChem::XqElementSymbol(metal.GetAtomicNum()));
      }
      charge = row->state;
    }
    piece.charge += charge - metal.GetFormalCharge();
    metal.SetFormalCharge(charge);
  }

  // The smallest neutral ratio: the ions whose count was not written are
  // multiplied, the cations by x and the anions by y.
  int written = 0;
  int cations = 0;
  int anions = 0;
  Piece* anion = nullptr;
  unsigned anionPieces = 0;
  const Piece* cation = nullptr;
  bool doubleSalt = false;
  unsigned negativePieces = 0;
  Piece* negativePiece = nullptr;
  for (Piece& piece : pieces) {
    if (piece.charge == 0) continue;
    if (piece.charge < 0) {
      ++negativePieces;
      negativePiece = &piece;
    }
    if (piece.counted) {
      written += piece.charge;
    } else if (piece.charge > 0) {
      cations += piece.charge;
      if (cation && !SameIon(*cation, piece)) doubleSalt = true;
      cation = &piece;
    } else {
      anions -= piece.charge;
      anion = &piece;
      ++anionPieces;
    }
  }
  // The anion piece holds a hydrogen that the name gives it.
  auto holdsNamedHydrogen = [&](const Piece* piece) {
    const unsigned label = static_cast<unsigned>(piece - pieces.data()) + 1;
    for (const unsigned index : m_namedAnionHydrogens)
      if (index < labels.size() && labels[index] == label) return true;
    return false;
  };
  if (cations == 0 && anionPieces == 1 && written > anions && !doubleSalt) {
    // A hydrogen the name gives the anion ("trisodium hydrogen phosphate",
    // "disodium dihydrogen phosphate") stays: the counted cations then have
    // more charge than the anion.
    if (holdsNamedHydrogen(anion)) {
      if (report) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "The counted cations have more charge than the anion left with the hydrogens the "
            "name gives it\n");
      }
      return false;
    }
    const int ionized = IonizeAcidGroups(*anion->first, written - anions);
    if (ionized > 0) return true;
    if (ionized < 0) {
      if (report) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "The charges of the ions in the name cannot balance\n");
      }
      return false;
    }
  }
  if (doubleSalt && anion && anion->elements == 1 && anion->atoms == 1) {
    // Two metals beside "hydride" name a complex hydride whose formula the
    // words do not give: magnesium aluminium hydride is Mg(AlH4)2, not
    // MgAlH5 with free hydride ions.
    if (report) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "A hydride of two metals is a complex hydride whose formula the words do not give "
          "(magnesium aluminium hydride is Mg(AlH4)2)\n");
    }
    return false;
  }
  // A double salt (aluminium rubidium sulfate) has one of each cation.
  const unsigned mostX = doubleSalt ? 1 : kMostCopies;
  unsigned x = 0;
  unsigned y = 0;
  bool found = false;
  for (unsigned i = cations ? 1 : 0; i <= (cations ? mostX : 0) && !found; ++i) {
    const int left = static_cast<int>(i) * cations + written;
    if (anions == 0) {
      found = left == 0;
    } else if (left > 0 && left % anions == 0 && left / anions <= static_cast<int>(kMostCopies)) {
      y = static_cast<unsigned>(left / anions);
      found = true;
    }
    x = i;
  }
  if (found && cations == 0 && anionPieces == 1 && y > 1 &&
      std::gcd(CountedCationPieces(pieces), y) != 1) {
    // The written count of the cations is their count in the formula, which
    // multiplies the anion to a ratio in lowest terms only (tricalcium
    // phosphate is Ca3(PO4)2): "disodium acetate" would be Na2(OAc)2, a
    // count that no charge of the acetate asks for.
    if (report) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "The charges of the ions in the name cannot balance\n");
    }
    return false;
  }
  if (found && anions == 0 && x > 1 && cation && metals[cation - pieces.data()] > 0 &&
      std::gcd(CountedAnionPieces(pieces), x) != 1) {
    // Likewise the written count of the anions beside a metal cation of a
    // stated charge: "copper(I) dichloride" would be Cu2Cl2 and "lead(II)
    // tetraacetate" Pb2(OAc)4, counts that no charge of the cation asks for
    // (iron(III) tris(sulfate) is Fe2(SO4)3).
    if (report) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "The charges of the ions in the name cannot balance\n");
    }
    return false;
  }
  if (found && anions == 0 && x > 1 && !m_countFromRatio && cation && cation->charge == cations &&
      !doubleSalt && metals[cation - pieces.data()] == 0 && CountedCationPieces(pieces) == 0 &&
      std::gcd(CountedAnionPieces(pieces), x) != 1 &&
      (!m_condensable.empty() || !HasCountedOxoanionOfPOrS(pieces))) {
    // Counted anions beside a non-metal cation named once: the count is the
    // formula's, so the one cation takes their charges ("piperazinium
    // dichloride") or the name fails ("tetraethylammonium dichloride"). A
    // counted phosphate or sulfate after a compound is left to the rules
    // that read it as the condensed acid's ester (thiamine diphosphate).
    const int extra = static_cast<int>(x - 1) * cations;
    return ChargeCationForCountedAnions(*cation->first, extra, report);
  }
  std::vector<unsigned> cationCopies;  // per piece, for a double salt
  if (!found && doubleSalt) {
    // One of each cation leaves a charge ((NH4)2Ni(SO4)2 for "ammonium
    // nickel(II) sulfate"): the smallest whole counts of each cation and the
    // anion that balance, when one set of counts is the smallest.
    if (!BalanceDoubleSalt(pieces, written, anions, cationCopies, y)) {
      if (report) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "The charges of the ions in the name cannot balance\n");
      }
      return false;
    }
    found = true;
  }
  if (!found && cations == 0 && anionPieces == 1 && written > 0 && written < anions) {
    if (HasCountedPolyvalentCation(pieces)) {
      // "monocalcium phosphate" is CaHPO4 read one anion to the cation, and
      // Ca(H2PO4)2 in the trade's use: the name leaves the hydrogens open.
      if (report) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "A counted cation of two or more charges beside an anion of more charge leaves its "
            "hydrogens unnamed: write them (calcium hydrogen phosphate, calcium bis(dihydrogen "
            "phosphate))\n");
      }
      return false;
    }
    // Fewer cations written than the anion's charge: the rest of its
    // charge is hydrogen (monosodium phosphate is NaH2PO4), unless the name
    // wrote the anion's hydrogens ("monosodium hydrogen phosphate").
    if (holdsNamedHydrogen(anion)) {
      if (report) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "The counted cations have less charge than the anion left with the hydrogens the "
            "name gives it\n");
      }
      return false;
    }
    ProtonateAnion(*anion->first, anions - written);
    return true;
  }
  if (!found && cations == 0 && anions == 0 && written < 0 && negativePieces == 1) {
    // The counted anion has more charge than the counted cations: the
    // rest is hydrogen (trisodium diphosphate is Na3HP2O7).
    ProtonateAnion(*negativePiece->first, -written);
    return true;
  }
  if (!found) {
    if (report) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "The charges of the ions in the name cannot balance\n");
    }
    return false;
  }
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    const Piece& piece = pieces[p];
    if (piece.charge == 0 || piece.counted) continue;
    unsigned copies = piece.charge > 0 ? x : y;
    if (piece.charge > 0 && !cationCopies.empty()) copies = cationCopies[p];
    for (unsigned i = 1; i < copies; ++i) CopyFragmentIntoMolecule(*this, piece.first);
  }
  return true;
}

// --- Central atoms -------------------------------------------------------------

bool NameParser::SetCentreCharge(XqAtomBase& atom, int charge, bool oxidationNumber) {
  const unsigned z = atom.GetAtomicNum();
  const ElementStateRow* row = FindElementState(z);
  if (oxidationNumber && row && charge > static_cast<int>(row->highest)) {
    return Fail(true, "%s has no oxidation state %d\n", XqChem::XqElementSymbol(z), charge);
  }
  // The charge number of a lone metal ion is its oxidation state: no salt
  // holds sodium(2+).
  if (!oxidationNumber && IsSaltMetal(row) && atom.GetExplicitDegree() == 0 &&
      charge > static_cast<int>(row->highest)) {
    return Fail(true, "%s has no oxidation state %d\n", XqChem::XqElementSymbol(z), charge);
  }
  if (atom.GetExplicitDegree() == 0) {
    atom.SetFormalCharge(charge);
    // A charge number on a lone non-metal ("sulfur(6+) fluoride") names its
    // bonds as an oxidation number does: no salt holds a bare S6+ or P5+.
    const bool chargeNumber = charge > 0 && atom.GetImplicitHCount() == 0;
    if ((oxidationNumber || chargeNumber) && row && row->rule == ElementRule::Centre)
      m_stockCentre = &atom;
    return true;
  }
  if (oxidationNumber) {
    // Each covalent bond takes one unit: trimethyltin(IV) is a cation.
    atom.SetFormalCharge(charge - CovalentBondOrders(atom));
    return true;
  }
  // A charge written after ligands is the charge of the whole ion.
  int ligands = 0;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) ligands += nbr.GetFormalCharge();
  int own = charge - ligands;
  if (row && row->rule == ElementRule::Centre) {
    // On a non-metal centre an oxido ligand and a unit of charge make a
    // double bond: dioxidoiodine(1+) is O=[I+]=O.
    for (XqBondBase& bond : XqChem::XqBondsOf(atom)) {
      XqAtomBase* nbr = bond.GetNbr(&atom);
      if (own <= 1 || bond.GetOrder() != 1 || nbr->GetFormalCharge() != -1 ||
          nbr->GetExplicitDegree() != 1 || nbr->GetImplicitHCount() != 0 ||
          (nbr->GetAtomicNum() != 8 && nbr->GetAtomicNum() != 16)) {
        continue;
      }
      nbr->SetFormalCharge(0);
      bond.SetOrder(2);
      bond.SetIntType(2);
      --own;
    }
  }
  atom.SetFormalCharge(own);
  return true;
}

bool NameParser::IsLoneMetalCentre() const {
  if (!m_fragment || !m_centre || FirstAtom(*m_fragment) != m_centre ||
      m_centre->GetExplicitDegree() != 0) {
    return false;
  }
  const ElementStateRow* row = FindElementState(m_centre->GetAtomicNum());
  if (!IsSaltMetal(row)) return false;
  if (m_centre->GetFormalCharge() != 0) return true;
  // A metal whose salts always or usually carry a charge other than 2+
  // cannot take the chalcogen as one double bond without misstating the
  // formula (rubidium sulfide is Rb2S, lanthanum oxide La2O3): the salt's
  // ions. A dipositive metal keeps the one-to-one formula as drawn (CdSe).
  return (row->rule == ElementRule::Fixed || row->rule == ElementRule::Usual) && row->state != 2;
}

bool NameParser::TakesAnionBond(bool counted) const {
  if (!m_fragment || !m_centre || FirstAtom(*m_fragment) != m_centre) return false;
  if (m_centre->GetFormalCharge() != 0) return false;
  // A centre with substituents takes the anion (ethylmercury chloride) ...
  if (m_centre->GetExplicitDegree() > 0) return !OnlyDativeBonds(*m_centre);
  // ... and a lone non-metal its counted halides and chalcogenides.
  const ElementStateRow* row = FindElementState(m_centre->GetAtomicNum());
  return counted && row && row->rule == ElementRule::Centre;
}

bool NameParser::BondAnionToCentre(unsigned begin) {
  XqAtomBase* anion = nullptr;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol)) {
    if (atom.GetIndex() >= begin && atom.GetFormalCharge() < 0) {
      anion = &atom;
      break;
    }
  }
  if (!anion || anion->GetFormalCharge() < -2) return false;
  // A halide bonds singly, a chalcogenide doubly (=O, =S); the anion's
  // hydrogens stay (a hydroxide gives a hydroxy group).
  const unsigned order = static_cast<unsigned>(-anion->GetFormalCharge());
  anion->SetFormalCharge(0);
  m_mol->NewBond(m_centre, anion, order);
  return true;
}

// An isocyanide bonds through its nitrogen: ethylmercury isocyanide is
// CC[Hg][N+]#[C-].
bool NameParser::BondIsocyanideToCentre(unsigned begin) {
  for (XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol)) {
    if (atom.GetIndex() < begin || atom.GetAtomicNum() != 7 || atom.GetImplicitHCount() == 0)
      continue;
    atom.SetImplicitHCount(atom.GetImplicitHCount() - 1);
    m_mol->NewBond(m_centre, &atom, 1);
    return true;
  }
  return false;
}

bool NameParser::BondAnionsToCentre(TokenCode word, unsigned count) {
  for (unsigned i = 0; i < count; ++i) {
    const unsigned begin = m_mol->GetAtomIndexLimit();
    if (!BuildIon(*m_mol, word, true)) return false;
    if (word == Word::ISOCYANIDE ? !BondIsocyanideToCentre(begin) : !BondAnionToCentre(begin))
      return false;
  }
  return true;
}

bool NameParser::MeansTrihalide(TokenCode word, unsigned count) const {
  if (count != 3 || (word != Word::BROMIDE && word != Word::IODIDE)) return false;
  bool cation = false;
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol)) {
    // Not after a metal (iron tribromide) or a lone non-metal (iodine tribromide).
    const ElementStateRow* row = FindElementState(atom.GetAtomicNum());
    if (IsSaltMetal(row)) return false;
    if (row && atom.GetExplicitDegree() == 0 && atom.GetImplicitHCount() == 0) return false;
    if (atom.GetFormalCharge() > 0) cation = true;
  }
  return cation;
}

void NameParser::NoteOpenMetals(unsigned begin) {
  for (XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol))
    if (atom.GetIndex() >= begin) m_openMetals.push_back(&atom);
}

FragmentPtr NameParser::BuildTrifluoroborate() {
  XqMolBase& mol = *m_mol;
  XqAtomBase* boron = mol.NewAtom(5);
  boron->SetFormalCharge(-1);
  boron->SetImplicitHCount(1);  // the place of the group named before it
  for (int i = 0; i < 3; ++i) {
    XqAtomBase* fluorine = mol.NewAtom(9);
    fluorine->SetImplicitHCount(0);
    mol.NewBond(boron, fluorine, 1);
  }
  auto fragment = std::make_unique<Fragment>(1);
  fragment->m_atoms[0] = boron;
  return fragment;
}

void NameParser::ReplaceRemainingAcidOxygen(unsigned begin, TokenCode chalcogen) {
  const unsigned z = chalcogen == Word::THIO ? 16 : chalcogen == Word::SELENO ? 34 : 52;
  for (XqAtomBase& carbon : XqChem::XqAtomsOf(*m_mol)) {
    if (carbon.GetIndex() < begin || carbon.GetAtomicNum() != 6) continue;
    // The anion's carbon: one replaced chalcogen (of a thioester, bonded on)
    // and one oxygen left.
    XqAtomBase* oxygen = nullptr;
    bool replaced = false;
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(carbon)) {
      if (nbr.GetAtomicNum() == z) replaced = true;
      if (nbr.GetAtomicNum() == 8 && nbr.GetExplicitDegree() == 1) oxygen = &nbr;
    }
    if (replaced && oxygen) {
      oxygen->SetAtomicNum(z);
      return;
    }
  }
}

// Tribromide and triiodide after a cation: the trihalide ion X-X(-)-X.
void NameParser::BuildTrihalide(TokenCode word) {
  const unsigned z = word == Word::BROMIDE ? 35 : 53;
  XqMolBase& mol = *m_mol;
  XqAtomBase* centre = mol.NewAtom(z);
  centre->SetImplicitHCount(0);
  centre->SetFormalCharge(-1);
  for (int i = 0; i < 2; ++i) {
    XqAtomBase* end = mol.NewAtom(z);
    end->SetImplicitHCount(0);
    mol.NewBond(centre, end, 1);
  }
}

}  // namespace XqIUPAC
