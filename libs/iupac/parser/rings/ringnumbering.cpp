// Numbering a fused ring system: its bare skeleton is looked up in the
// NumberingTable, every template of the skeleton is matched onto the ring
// system, each match gives a candidate numbering, and the candidate that the
// heteroatom and fusion-atom rules prefer is written into the atoms' mass
// numbers. A second step copies the numbered system into a molecule as a
// fragment whose locants are those numbers.
#include <string>
#include <vector>

#include "xqchem/xqmatch.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqqmol.h"
#include "xqchem/xqsmiles.h"
#include "xqchem/xqsubsearch.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/ringnumbering.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using namespace XqChem;

namespace {

constexpr unsigned kCanonicalSmiles = XqSmilesWriteFlag::Canonical;
constexpr unsigned kEqualBondCount = 0x40;  // template atoms match by bond count
constexpr std::uint32_t kNumericBase = 0x7f000000u;

bool IsFusionAtom(const XqAtomBase& atom) { return atom.GetExplicitDegree() != 2; }
bool IsHeteroAtom(const XqAtomBase& atom) { return atom.GetAtomicNum() != 6; }

// The bare skeleton of a ring system: every atom "*", every bond single.
std::string SkeletonOf(const XqMolBase& ringSystem) {
  XqGraphMol copy(ringSystem);
  for (XqAtomBase& a : XqAtomsOf(*copy)) {
    a.SetImplicitHCount(0);
    a.SetAromatic(false);
    a.SetAtomicNum(0);
    a.SetInRing(true);
    a.SetIsotope(0);
    a.SetMapIndex(0);
  }
  for (XqBondBase& b : XqBondsOf(*copy)) {
    b.SetAromatic(false);
    b.SetInRing(true);
    b.SetOrder(1);
  }
  return XqSmilesOf(*copy, kCanonicalSmiles);
}

// The locant walk over the atoms in ordinal order.
void BuildCandidate(const std::vector<XqAtomBase*>& order, NumberingCandidate& out) {
  out = NumberingCandidate();
  std::uint32_t code = kNumericBase;
  for (const XqAtomBase* atom : order) {
    const bool fusion = IsFusionAtom(*atom);
    const bool hetero = IsHeteroAtom(*atom);
    if (!fusion || hetero)
      code = (code & ~0xf0u) + 0x100u;
    else
      code += 0x10u;
    if (hetero) {
      out.heteroLocants.push_back(code);
      out.heteroSeniorities.push_back(HeteroatomSeniority(atom->GetAtomicNum()));
      if (fusion) {
        out.fusionHeteroLocants.push_back(code);
        out.heteroNonFusion.push_back(0);
      } else {
        out.heteroNonFusion.push_back(1);
      }
    } else if (fusion) {
      out.fusionCarbonLocants.push_back(code);
    }
  }
}

// Locant numbers into mass numbers: n, or 100*k + n for a lettered locant.
void WriteLocantNumbers(const std::vector<XqAtomBase*>& order) {
  unsigned value = 0;
  for (XqAtomBase* atom : order) {
    if (!IsFusionAtom(*atom) || IsHeteroAtom(*atom))
      value = value % 100 + 1;
    else
      value += 100;
    atom->SetIsotope(value);
  }
}

}  // namespace

unsigned HeteroatomSeniority(unsigned atomicNum) {
  switch (atomicNum) {
    case 9: return 0;    // F
    case 17: return 1;   // Cl
    case 35: return 2;   // Br
    case 53: return 3;   // I
    case 8: return 4;    // O
    case 16: return 5;   // S
    case 34: return 6;   // Se
    case 52: return 7;   // Te
    case 7: return 8;    // N
    case 15: return 9;   // P
    case 33: return 10;  // As
    case 51: return 11;  // Sb
    case 83: return 12;  // Bi
    case 14: return 13;  // Si
    case 32: return 14;  // Ge
    case 50: return 15;  // Sn
    case 82: return 16;  // Pb
    case 5: return 17;   // B
    case 13: return 18;  // Al
    case 31: return 19;  // Ga
    case 49: return 20;  // In
    case 81: return 21;  // Tl
    default: return 22;
  }
}

int CompareUnsignedVectors(const std::vector<std::uint32_t>& a,
                           const std::vector<std::uint32_t>& b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

int CompareNumberingCandidates(const NumberingCandidate& a, const NumberingCandidate& b) {
  int c = CompareUnsignedVectors(a.heteroLocants, b.heteroLocants);
  if (c == 0) c = CompareUnsignedVectors(a.heteroSeniorities, b.heteroSeniorities);
  if (c == 0) c = CompareUnsignedVectors(a.fusionCarbonLocants, b.fusionCarbonLocants);
  if (c == 0) c = CompareUnsignedVectors(a.fusionHeteroLocants, b.fusionHeteroLocants);
  if (c == 0) c = CompareUnsignedVectors(a.heteroNonFusion, b.heteroNonFusion);
  return c;
}

bool NumberRingByTemplate(XqMolBase& ringSystem, unsigned traceLevel) {
  const std::string skeleton = SkeletonOf(ringSystem);
  const NumberingRow* row = FindNumberingTemplate(skeleton.c_str());
  if (!row) {
    if (traceLevel >= 1)
      XqSystem::XqGlobalErrorHandler.Info("Missing Numbering Template: %s", skeleton.c_str());
    return false;
  }
  const unsigned atomCount = ringSystem.CountAtoms();
  std::vector<XqAtomBase*> order(atomCount, nullptr);
  std::vector<XqAtomBase*> bestOrder;
  NumberingCandidate best;
  NumberingCandidate candidate;
  bool first = true;
  for (const NumberingRow* r = row; r->skeleton && skeleton == r->skeleton; ++r) {
    XqGraphQMol query;
    if (!XqReadSmilesInto(query, r->numbered, false, false)) continue;
    query.BuildExpressions(kEqualBondCount, 0);
    XqSubSearch search(query);
    for (XqSystem::XqIter<XqMatchBase> m(search.Match(ringSystem, false)); m; ++m) {
      bool complete = true;
      for (XqSystem::XqIter<XqAtomMatchPair> p(m->GetAtomPairs()); p; ++p) {
        const unsigned ordinal = p->pattern->GetIsotope();
        if (ordinal < 1 || ordinal > atomCount) {
          complete = false;
          continue;
        }
        order[ordinal - 1] = p->target;
      }
      if (!complete) continue;
      BuildCandidate(order, candidate);
      if (first || CompareNumberingCandidates(candidate, best) < 0) {
        best = candidate;
        bestOrder = order;
        first = false;
      }
    }
  }
  // A skeleton whose templates all fail to match leaves the ring system
  // unnumbered, and the name that built it fails.
  if (first) return false;
  WriteLocantNumbers(bestOrder);
  return true;
}

Fragment* CopyNumberedRingIntoMolecule(XqMolBase& target, const XqMolBase& numbered) {
  std::vector<XqAtomBase*> map(numbered.GetAtomIndexLimit(), nullptr);
  auto* fragment = new Fragment(numbered.CountAtoms());
  std::uint32_t largest = 0;
  for (const XqAtomBase& source : XqAtomsOf(numbered)) {
    XqAtomBase* atom = target.NewAtom(source.GetAtomicNum());
    map[source.GetIndex()] = atom;
    atom->SetImplicitHCount(source.GetImplicitHCount());
    if (source.IsAromatic()) atom->SetAromatic(true);
    const unsigned m = source.GetIsotope();
    if (m < 100) {
      atom->SetIntType(static_cast<int>(NumericLocant(m)));
      fragment->SetSlot(m, atom);
      if (m > largest) largest = m;
    } else {
      const LocantCode code = NumericLocant(m % 100, (m / 100) & 0xfu);
      atom->SetIntType(static_cast<int>(code));
      fragment->SetLocant(code, atom);
    }
  }
  for (const XqBondBase& bond : XqBondsOf(numbered)) {
    XqBondBase* copy = target.NewBond(map[bond.GetBeginAtom()->GetIndex()],
                                      map[bond.GetEndAtom()->GetIndex()], bond.GetOrder());
    if (copy && bond.IsAromatic()) copy->SetAromatic(true);
  }
  fragment->m_atoms.resize(largest);
  return fragment;
}

}  // namespace XqIUPAC
