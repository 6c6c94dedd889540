// Numbering of fused ring systems by template: the NumberingTable of bare
// ring skeletons and their numbered templates, the candidate numberings and
// their comparison by the fused-ring rules for heteroatoms and fusion atoms.
// Shared by the name parser and the name writer.
#ifndef XQIUPAC_RINGNUMBERING_H
#define XQIUPAC_RINGNUMBERING_H

#include <cstdint>
#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"

namespace XqIUPAC {

// One row of the NumberingTable; the table ends with {nullptr, 0, nullptr}.
struct NumberingRow {
  const char* skeleton;  // canonical SMILES of the bare skeleton
  std::int32_t namingFlag;
  const char* numbered;  // the skeleton with "[n*]" atoms, n the ordinal
};

// The rows, sorted by skeleton (byte order), and their count (end row not
// counted).
extern const NumberingRow kNumberingTable[];
extern const unsigned kNumberingTableSize;

// The first row of the skeleton, or null when the table has none.
const NumberingRow* FindNumberingTemplate(const char* skeleton);

// One numbering of a ring system, in the order of comparison.
struct NumberingCandidate {
  NumberingCandidate() = default;
  ~NumberingCandidate() = default;

  std::vector<std::uint32_t> heteroLocants;
  std::vector<std::uint32_t> heteroSeniorities;
  std::vector<std::uint32_t> fusionCarbonLocants;
  std::vector<std::uint32_t> fusionHeteroLocants;
  std::vector<std::uint32_t> heteroNonFusion;
};

// -1, 0 or 1; a proper prefix sorts first, values compare unsigned.
int CompareUnsignedVectors(const std::vector<std::uint32_t>& a,
                           const std::vector<std::uint32_t>& b);
// Negative when a is preferred, positive when b is, 0 when equal.
int CompareNumberingCandidates(const NumberingCandidate& a, const NumberingCandidate& b);
// Seniority of a heteroatom (lower is more senior), 0..22.
unsigned HeteroatomSeniority(unsigned atomicNum);

// Numbers a ring system by the templates of its skeleton: every atom's mass
// number then holds its locant (n, or 100*k + n for the k-th letter after n).
// False, with the molecule unchanged, when the table has no row for it or no
// template matches; a skeleton without a row is traced ("Missing Numbering
// Template") at trace level 1 or more.
bool NumberRingByTemplate(XqChem::XqMolBase& ringSystem, unsigned traceLevel = 0);

// Copies a numbered ring system into target; the fragment's locants are the
// numbers (plain ones in its slots, lettered ones in its locant map).
Fragment* CopyNumberedRingIntoMolecule(XqChem::XqMolBase& target,
                                       const XqChem::XqMolBase& numbered);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGNUMBERING_H
