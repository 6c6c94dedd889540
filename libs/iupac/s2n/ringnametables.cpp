// The ring name tables and the seniority tables of fusion components,
// generated from ringnames.txt, ringtemplates.tsv and ringseniority.txt.
#include "xqiupac/ringnametables.h"

#include <cstddef>

namespace XqIUPAC {

#include "ringnames_generated.inc"

std::span<const RingNameRow> SimpleRingNameRows() { return {SimpleRingName, kSimpleRingNameRows}; }
std::span<const RingNameRow> SimpleParentNameRows() { return {SimpleParentName, kSimpleParentNameRows}; }
std::span<const RingNameRow> ComplexRingNameRows() { return {ComplexRingName, kComplexRingNameRows}; }
std::span<const RingNameRow> ComplexParentNameRows() { return {ComplexParentName, kComplexParentNameRows}; }

std::span<const RingSeniorityRow> RingSizesTableRows() { return {RingSizesTable, kRingSizesTableRows}; }
std::span<const RingSeniorityRow> FusionPriority1Rows() { return {FusionPriority1, kFusionPriority1Rows}; }
std::span<const RingSeniorityRow> FusionPriority2Rows() { return {FusionPriority2, kFusionPriority2Rows}; }

}  // namespace XqIUPAC
