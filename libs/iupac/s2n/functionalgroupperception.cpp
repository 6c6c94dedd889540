// Functional-group perception: every atom of a component gets an atom type
// from its own properties (pass 1), then three passes of decision lists turn
// centre atoms into group codes from the codes of their neighbours.
#include <array>
#include <cstdint>

#include "decisionlists.h"
#include "functionalgrouptables.h"
#include "groupcodes.h"
#include "xqchem/xqatompred.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/functionalgroups.h"

namespace XqIUPAC {

using namespace GroupTables;
using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

constexpr FunctionalGroupCode kChargedOther = AtomType::ChargedOther;
constexpr FunctionalGroupCode kNeutralOther = AtomType::NeutralOther;
constexpr FunctionalGroupCode kAttachmentPoint = AtomType::AttachmentPoint;

// Family and column of an element in the atom-type tables, -1 when it has no table.
struct TableColumn {
  int family = -1;
  int column = -1;
};

TableColumn ColumnOf(unsigned atomicNum) {
  for (int f = 0; f < kAtomFamilyCount; ++f)
    for (int c = 0; c < 5; ++c)
      if (kFamilyElements[f][c] != 0 && kFamilyElements[f][c] == atomicNum) return {f, c};
  return {};
}

// Elements that fall back to 321/322 when no row of their table holds (the
// others with a table fall back to 0).
bool FallsBackToOtherElement(unsigned atomicNum) {
  switch (atomicNum) {
    case 1: case 5: case 13: case 31: case 49: case 81:  // H and group 13
    case 14: case 32: case 50: case 82:                  // Si, Ge, Sn, Pb
    case 33: case 51: case 83:                           // As, Sb, Bi
      return true;
    default:
      return false;
  }
}

bool FurtherTestHolds(FurtherTest test, const XqAtomBase& atom) {
  switch (test) {
    case FurtherTest::None:
      return true;
    case FurtherTest::OneDoubleBond:
      return XqChem::XqCountDoubleBonds(atom) == 1;
    case FurtherTest::TwoDoubleBonds:
      return XqChem::XqCountDoubleBonds(atom) == 2;
    case FurtherTest::ThreeDoubleBonds:
      return XqChem::XqCountDoubleBonds(atom) == 3;
    case FurtherTest::TripleBond:
      return XqChem::XqHasTripleBond(atom);
    // A missing partner or neighbour (valences that disagree with the
    // bonds) satisfies neither of a pair of tests.
    case FurtherTest::DoublePartnerNotCarbon:
    case FurtherTest::DoublePartnerCarbon: {
      const XqAtomBase* partner = XqChem::XqDoubleBondNbr(atom);
      if (partner == nullptr) return false;
      return (partner->GetAtomicNum() == 6) == (test == FurtherTest::DoublePartnerCarbon);
    }
    case FurtherTest::FirstNbrNotCarbon:
    case FurtherTest::FirstNbrCarbon: {
      const XqAtomBase* first = XqChem::XqFirstNbr(atom);
      if (first == nullptr) return false;
      return (first->GetAtomicNum() == 6) == (test == FurtherTest::FirstNbrCarbon);
    }
  }
  return false;
}

bool InRange(unsigned value, unsigned low, unsigned high) {
  return value >= low && (high == 255 || value <= high);
}

// The field of a record that a pass reads (pass 2 the atom type, ...).
std::int32_t& FieldOfPass(AtomNameInfo& info, int pass) {
  switch (pass) {
    case 2: return info.atomType;
    case 3: return info.pass2Code;
    case 4: return info.pass3Code;
    default: return info.groupCode;
  }
}

std::int32_t& ResultOfPass(AtomNameInfo& info, int pass) {
  switch (pass) {
    case 2: return info.pass2Code;
    case 3: return info.pass3Code;
    default: return info.groupCode;
  }
}

// The neighbour counts of one centre at a time; only the entries set for the
// previous centre are cleared before the next.
class NeighbourCodeCounts {
 public:
  NeighbourCodeCounts() { m_counts.fill(0); }
  const std::uint16_t* Table() const { return m_counts.data(); }

  void Count(const XqAtomBase& centre, NamingState& state, int pass) {
    Clear();
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(centre)) {
      const unsigned index = nbr.GetIndex();
      if (index >= state.atomInfo.size()) continue;
      const std::int32_t code = FieldOfPass(state.atomInfo[index], pass);
      if (code <= 0 || code > MaxFunctionalGroupCode) continue;
      if (m_counts[code] == 0) {
        if (m_used < m_remembered.size())
          m_remembered[m_used] = static_cast<std::uint16_t>(code);
        ++m_used;
      }
      if (m_counts[code] != UINT16_MAX) ++m_counts[code];
    }
  }

 private:
  void Clear() {
    if (m_used > m_remembered.size())
      m_counts.fill(0);
    else
      for (unsigned i = 0; i < m_used; ++i) m_counts[m_remembered[i]] = 0;
    m_used = 0;
  }

  std::array<std::uint16_t, MaxFunctionalGroupCode + 1> m_counts;
  std::array<std::uint16_t, 8> m_remembered{};
  unsigned m_used = 0;
};

void RunDecisionPass(NamingState& state, NeighbourCodeCounts& counts, int pass) {
  for (XqAtomBase& atom : XqChem::XqAtomsOf(state.mol)) {
    const unsigned index = atom.GetIndex();
    if (index >= state.atomInfo.size()) continue;
    AtomNameInfo& info = state.atomInfo[index];
    const int code = FieldOfPass(info, pass);
    int result = code;
    if (HasDecisionList(pass, code)) {
      counts.Count(atom, state, pass);
      CentreFacts facts{counts.Table(), -1, -1, HasDoubleBondToCarbon(atom)};
      if (const XqAtomBase* partner = XqChem::XqDoubleBondNbr(atom); partner && partner->GetIndex() < state.atomInfo.size())
        facts.doublePartner = FieldOfPass(state.atomInfo[partner->GetIndex()], pass);
      if (const XqAtomBase* partner = XqChem::XqTripleBondNbr(atom); partner && partner->GetIndex() < state.atomInfo.size())
        facts.triplePartner = state.atomInfo[partner->GetIndex()].atomType;
      result = DecideGroupCode(pass, code, facts);
    }
    ResultOfPass(info, pass) = result;
  }
}

}  // namespace

bool HasDoubleBondToCarbon(const XqAtomBase& atom) {
  for (XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    if (bond.GetOrder() != 2) continue;
    const XqAtomBase* other = bond.GetNbr(&atom);
    if (other != nullptr && other->GetAtomicNum() == 6) return true;
  }
  return false;
}

FunctionalGroupCode FunctionalAtomType(const XqAtomBase& atom, int savedMapIndex) {
  if (atom.IsInRing()) return 0;
  const unsigned z = atom.GetAtomicNum();
  if (z == 0) return savedMapIndex != 0 ? 0 : kAttachmentPoint;
  const int charge = atom.GetFormalCharge();
  const FunctionalGroupCode other = charge != 0 ? kChargedOther : kNeutralOther;
  const unsigned connections = atom.GetExplicitDegree();
  const unsigned valence = atom.GetValence();
  const unsigned hydrogens = atom.GetImplicitHCount();
  if (z == 1)
    return charge == 0 && connections == 1 && valence == 1 && hydrogens == 0 ? AtomType::H_X1_V1_H0
                                                                             : other;
  const TableColumn column = ColumnOf(z);
  if (column.family < 0) return other;
  for (const AtomTypeRow& row : kAtomTypeRows) {
    if (row.family != column.family || row.codes[column.column] == 0) continue;
    if (row.charge != charge || row.valence != valence) continue;
    if (!InRange(connections, row.minConnections, row.maxConnections)) continue;
    if (!InRange(hydrogens, row.minHydrogens, row.maxHydrogens)) continue;
    if (!FurtherTestHolds(row.test, atom)) continue;
    return row.codes[column.column];
  }
  return FallsBackToOtherElement(z) ? other : 0;
}

void PerceiveFunctionalGroups(NamingState& state) {
  const std::size_t limit = state.atomInfo.size();
  for (XqAtomBase& atom : XqChem::XqAtomsOf(state.mol)) {
    const unsigned index = atom.GetIndex();
    if (index >= limit) continue;
    // The record that holds the saved map index is found through the map
    // index, which the caller set to the atom index.
    const unsigned mapIndex = atom.GetMapIndex();
    const AtomNameInfo& saved = state.atomInfo[mapIndex < limit ? mapIndex : index];
    const FunctionalGroupCode code = FunctionalAtomType(atom, saved.savedMapIndex);
    state.atomInfo[index].atomType = code;
    state.atomInfo[index].groupCode = code;
  }
  NeighbourCodeCounts counts;
  for (int pass = 2; pass <= 4; ++pass) RunDecisionPass(state, counts, pass);
}

}  // namespace XqIUPAC
