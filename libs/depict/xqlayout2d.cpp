// The depiction entries: components laid out one by one and lined up from
// left to right, each centred on y = 0.
#include <memory>
#include <vector>

#include "xqchem/xqatompred.h"
#include "xqchem/xqmolcopy.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqdepict/xqdepict.h"
#include "xqlayoutwork.h"

namespace XqDepict {

using namespace XqChem;

// Gives a molecule flat coordinates. A single component is laid out in place; several are copied
// out one at a time, laid out, shifted into a row and written back to their source atoms. Reaction
// roles, the reaction flag and atom map indices are changed during the work and put back before
// the return. XqLayout2DFixed instead redraws one connected molecule that already has 2D
// coordinates, around the parts its caller marks as fixed.
bool XqLayout2D(XqMolBase& mol) {
  if (mol.CountAtoms() == 0) return true;
  XqPerceiveRings(mol);
  const unsigned limit = mol.GetAtomIndexLimit();
  const bool reaction = mol.IsReaction();
  std::vector<unsigned char> roles;
  // The roles are saved by atom index before they are cleared, because the row below still reads
  // them to widen its gaps.
  if (reaction) {
    roles.assign(limit, 0);
    for (XqAtomBase& atom : XqAtomsOf(mol)) {
      roles[atom.GetIndex()] = static_cast<unsigned char>(atom.GetReactionRole());
      atom.SetReactionRole(0);
    }
    mol.SetReaction(false);
  }
  std::vector<unsigned> parts(limit, 0);
  const unsigned n = XqLabelComponents(mol, parts.data());
  if (n <= 1) {
    XqLayoutPiece(mol);
  } else {
    // The map index carries each atom's source index into the copy, so that a laid-out atom can be
    // traced back through atomAt. The caller's own map indices wait in savedMaps.
    std::vector<unsigned> savedMaps(limit, 0);
    std::vector<XqAtomBase*> atomAt(limit, nullptr);
    for (XqAtomBase& atom : XqAtomsOf(mol)) {
      savedMaps[atom.GetIndex()] = atom.GetMapIndex();
      atom.SetMapIndex(atom.GetIndex());
      atomAt[atom.GetIndex()] = &atom;
    }
    XqPartPredT<XqAtomBase> pred(parts.data(), limit);
    float offset = 0.0f;
    XqAtomBase* previousFirst = nullptr;
    for (unsigned p = 1; p <= n; ++p) {
      pred.selectedPart = p;
      XqGraphMol handle(1);
      XqMolBase& copy = *handle;
      XqCopySubset(copy, mol, pred);
      XqPerceiveRings(copy);
      XqLayoutPiece(copy);
      float minX = 0, maxX = 0, minY = 0, maxY = 0;
      XqAtomBase* first = nullptr;
      for (XqAtomBase& atom : XqAtomsOf(copy)) {
        float c[3];
        copy.GetCoords(&atom, c);
        if (!first) {
          first = &atom;
          minX = maxX = c[0];
          minY = maxY = c[1];
          continue;
        }
        if (c[0] < minX)
          minX = c[0];
        else if (c[0] > maxX)
          maxX = c[0];
        if (c[1] < minY)
          minY = c[1];
        else if (c[1] > maxY)
          maxY = c[1];
      }
      if (!first) continue;
      XqAtomBase* source = atomAt[first->GetMapIndex()];
      if (reaction) {
        // Pieces stand 2.0 apart, or 4.0 where the reaction role changes from one piece to the
        // next.
        if (previousFirst && roles[previousFirst->GetIndex()] != roles[source->GetIndex()])
          offset += 2.0f;
        previousFirst = source;
      }
      // With offset 5, x from -1 to 3 and y from -1 to 3, dx is 6 and dy is -1: the piece then
      // spans x 5 to 9 and y -2 to 2, and the next offset is 11.
      const float dx = offset - minX;
      const float dy = -(minY + maxY) * 0.5f;
      for (XqAtomBase& atom : XqAtomsOf(copy)) {
        float c[3];
        copy.GetCoords(&atom, c);
        c[0] += dx;
        c[1] += dy;
        mol.SetCoords(atomAt[atom.GetMapIndex()], c);
      }
      offset = dx + maxX + 2.0f;
    }
    for (XqAtomBase& atom : XqAtomsOf(mol)) atom.SetMapIndex(savedMaps[atom.GetIndex()]);
  }
  if (reaction) {
    for (XqAtomBase& atom : XqAtomsOf(mol)) atom.SetReactionRole(roles[atom.GetIndex()]);
    mol.SetReaction(true);
  }
  mol.SetDimension(2);
  return true;
}

bool XqLayout2DFixed(XqMolBase& mol, const unsigned char* fixedAtoms,
                     const unsigned char* fixedBonds) {
  if (mol.CountAtoms() == 0) return true;
  // The present coordinates are the input here, so a molecule not marked 2D is refused, as is one
  // of several components, before anything is moved.
  if (mol.GetDimension() != 2) return false;
  std::vector<unsigned> parts(mol.GetAtomIndexLimit(), 0);
  if (XqLabelComponents(mol, parts.data()) != 1) return false;
  XqPerceiveRings(mol);
  XqLayoutPieceFixed(mol, fixedAtoms, fixedBonds);
  return true;
}

}  // namespace XqDepict
