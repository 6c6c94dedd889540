// The MDL molfile valence model: a ladder of allowed valences by element
// and formal charge; the model valence is the first rung that the explicit
// valence does not exceed.
#include "xqchem/xqmdlvalence.h"

namespace XqChem {
namespace {

// Computes how many implicit hydrogens the model gives an atom. The atomic number picks a row and
// the formal charge a column, which names a ladder; the digits in a ladder's name are its rungs,
// so kL35 allows 3 and 5. Climbing the ladder from the explicit valence gives the model valence,
// and the difference between the two is the hydrogen count.
enum Ladder : unsigned char { kNone, kL1, kL2, kL3, kL4, kL35, kL246, kL1357, kL24, kL13 };

// An element's ladders, with the neutral atom at index 3.
struct Row {
  unsigned atomicNum;
  Ladder byCharge[9];  // charges -3 .. +5
};

// The rows are searched by atomic number, so their order is free, but each element may appear only
// once, as the first match wins. Adding one positive charge often gives the ladder of the element
// before it: nitrogen at +1 has kL4, like neutral carbon.
const Row kRows[] = {
    {1, {kNone, kNone, kNone, kL1, kNone, kNone, kNone, kNone, kNone}},
    {3, {kNone, kNone, kNone, kL1, kNone, kNone, kNone, kNone, kNone}},
    {11, {kNone, kNone, kNone, kL1, kNone, kNone, kNone, kNone, kNone}},
    {19, {kNone, kNone, kNone, kL1, kNone, kNone, kNone, kNone, kNone}},
    {37, {kNone, kNone, kNone, kL1, kNone, kNone, kNone, kNone, kNone}},
    {55, {kNone, kNone, kNone, kL1, kNone, kNone, kNone, kNone, kNone}},
    {87, {kNone, kNone, kNone, kL1, kNone, kNone, kNone, kNone, kNone}},
    {4, {kNone, kNone, kNone, kL2, kL1, kNone, kNone, kNone, kNone}},
    {12, {kNone, kNone, kNone, kL2, kL1, kNone, kNone, kNone, kNone}},
    {20, {kNone, kNone, kNone, kL2, kL1, kNone, kNone, kNone, kNone}},
    {38, {kNone, kNone, kNone, kL2, kL1, kNone, kNone, kNone, kNone}},
    {56, {kNone, kNone, kNone, kL2, kL1, kNone, kNone, kNone, kNone}},
    {88, {kNone, kNone, kNone, kL2, kL1, kNone, kNone, kNone, kNone}},
    {5, {kL2, kL35, kL4, kL3, kL2, kL1, kNone, kNone, kNone}},
    {6, {kL1, kL2, kL35, kL4, kL3, kL2, kL1, kNone, kNone}},
    {7, {kNone, kL1, kL2, kL35, kL4, kL3, kL2, kL1, kNone}},
    {8, {kNone, kNone, kL1, kL2, kL35, kL4, kL3, kL2, kL1}},
    {9, {kNone, kNone, kNone, kL1, kL2, kL35, kL4, kL3, kL2}},
    {13, {kL246, kL35, kL4, kL3, kL2, kL1, kNone, kNone, kNone}},
    {14, {kL1357, kL246, kL35, kL4, kL3, kL2, kL1, kNone, kNone}},
    {15, {kNone, kL1357, kL246, kL35, kL4, kL3, kL2, kL1, kNone}},
    {16, {kNone, kNone, kL1357, kL246, kL35, kL4, kL3, kL2, kL1}},
    {17, {kNone, kNone, kNone, kL1357, kL246, kL35, kL4, kL3, kL2}},
    {31, {kL246, kL35, kL4, kL3, kNone, kL1, kNone, kNone, kNone}},
    {32, {kL1357, kL246, kL35, kL4, kL3, kNone, kL1, kNone, kNone}},
    {33, {kNone, kL1357, kL246, kL35, kL4, kL3, kNone, kL1, kNone}},
    {34, {kNone, kNone, kL1357, kL246, kL35, kL4, kL3, kNone, kL1}},
    {35, {kNone, kNone, kNone, kL1357, kL246, kL35, kL4, kL3, kNone}},
    {49, {kL246, kL35, kL24, kL3, kNone, kL1, kNone, kNone, kNone}},
    {50, {kL1357, kL246, kL35, kL24, kL3, kNone, kL1, kNone, kNone}},
    {82, {kL1357, kL246, kL35, kL24, kL3, kNone, kL1, kNone, kNone}},
    {51, {kNone, kL1357, kL246, kL35, kL24, kL3, kNone, kL1, kNone}},
    {83, {kNone, kL1357, kL246, kL35, kL24, kL3, kNone, kL1, kNone}},
    {52, {kNone, kNone, kL1357, kL246, kL35, kL24, kL3, kNone, kL1}},
    {84, {kNone, kNone, kL1357, kL246, kL35, kL24, kL3, kNone, kL1}},
    {53, {kNone, kNone, kNone, kL1357, kL246, kL35, kL24, kL3, kNone}},
    {85, {kNone, kNone, kNone, kL1357, kL246, kL35, kL24, kL3, kNone}},
    {81, {kL246, kL35, kL24, kL13, kNone, kNone, kNone, kNone, kNone}},
};

// A valence above the top rung yields the top rung, so the result can be lower than v: kL35 turns
// 4 into 5, but also 6 into 5.
unsigned Climb(Ladder ladder, unsigned v) {
  switch (ladder) {
    case kL1: return 1;
    case kL2: return 2;
    case kL3: return 3;
    case kL4: return 4;
    case kL35: return v <= 3 ? 3 : 5;
    case kL246: return v <= 2 ? 2 : v <= 4 ? 4 : 6;
    case kL1357: return v <= 1 ? 1 : v <= 3 ? 3 : v <= 5 ? 5 : 7;
    case kL24: return v <= 2 ? 2 : 4;
    case kL13: return v <= 1 ? 1 : 3;
    // kNone hands the valence back unchanged, which leaves no room for implicit hydrogens.
    default: return v;
  }
}

}  // namespace

// Elements without a row, atomic number 0 among them, keep their explicit valence, as kNone does.
unsigned XqMDLValence(unsigned explicitValence, int charge, unsigned atomicNum) {
  // Must come before the lookup, as it keeps charge + 3 within the nine columns, 0 to 8.
  if (charge < -3 || charge > 5) return explicitValence;
  for (const Row& row : kRows)
    if (row.atomicNum == atomicNum) return Climb(row.byCharge[charge + 3], explicitValence);
  return explicitValence;
}

// Neutral nitrogen with explicit valence 2 climbs to 3 and gets one hydrogen; with 4 it climbs to
// 5 and again gets one. At charge +1 and valence 0 it gets four.
unsigned XqMDLImplicitHCount(const XqAtomBase& atom) {
  unsigned v = atom.GetExplicitValence();
  unsigned model = XqMDLValence(v, atom.GetFormalCharge(), atom.GetAtomicNum());
  // The model can lie below the explicit valence, and the unsigned subtraction would then wrap to
  // a huge count.
  return model > v ? model - v : 0;
}

}  // namespace XqChem
