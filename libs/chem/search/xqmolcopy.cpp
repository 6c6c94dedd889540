// Subset copy and merge of molecules through the molecule interface.
#include "xqchem/xqmolcopy.h"

#include <memory>
#include <vector>

#include "xqchem/xqmatch.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqqmolbase.h"
#include "xqsystem/xqiterkinds.h"

namespace XqChem {
namespace {

// Caller's map or a temporary one, cleared over n entries.
template <class T>
class MapArray {
 public:
  // The caller's array must hold at least n entries. Inside this document n is the source's index
  // limit rather than its atom or bond count, because entries are addressed by index.
  MapArray(T** given, unsigned n) : m_data(given) {
    if (!m_data) {
      // At least one element is allocated, so data() yields a real pointer even when the source
      // has no atoms or bonds.
      m_own.assign(n ? n : 1, nullptr);
      m_data = m_own.data();
    }
    // A caller's array is cleared as well, because the copy steps read a null entry as "not
    // copied"; leftovers from an earlier call would pass for copies.
    for (unsigned i = 0; i < n; ++i) m_data[i] = nullptr;
  }
  T*& operator[](unsigned i) { return m_data[i]; }

 private:
  T** m_data;
  std::vector<T*> m_own;
};

// Sets the ends of the copied bonds, walking the copied atoms' own bond
// lists so that each copy lists its bonds in the source order.
void ConnectCopies(const std::vector<XqAtomBase*>& atoms, MapArray<XqAtomBase>& atomMap,
                   MapArray<XqBondBase>& bondMap) {
  // A bond is reached once from each of its end atoms, and each visit fills one end. For a bond
  // from atom 2 to atom 7, the visit at 2 sets the begin to the copy of 2 and the visit at 7 sets
  // the end. The copied bonds must therefore have been created without ends.
  for (XqAtomBase* a : atoms) {
    XqAtomBase* copy = atomMap[a->GetIndex()];
    for (XqBondBase& b : XqBondsOf(*a)) {
      XqBondBase* nb = bondMap[b.GetIndex()];
      if (!nb) continue;
      if (!nb->GetBeginAtom() && b.GetBeginAtom() == a) nb->SetBeginAtom(copy);
      else if (!nb->GetEndAtom() && b.GetEndAtom() == a) nb->SetEndAtom(copy);
    }
  }
}

// Builds the copy in a fixed order: atoms, bonds, bond ends, coordinates, hydrogens or dummies for
// cut bonds, stereo, and last the index table. Later steps look everything up through the two
// maps, which are indexed by source index. The lists must point into src.
bool SubsetCopy(XqMolBase& dst, const XqMolBase& src, const std::vector<XqAtomBase*>& atoms,
                const std::vector<XqBondBase*>& bonds, bool adjustHCount, bool attachDummies,
                XqAtomBase** atomMapArg, XqBondBase** bondMapArg, std::vector<unsigned>* dstToSrc) {
  // Clear() below would destroy the atoms and bonds that the lists point to if both were one
  // molecule.
  if (&dst == &src) return false;
  dst.Clear();
  // The qualified call assigns only the XqBase part; atoms and bonds are built one by one below.
  dst.XqSystem::XqBase::operator=(src);
  dst.SetTitle(src.GetTitle());
  dst.SetReaction(src.IsReaction());
  dst.SetDimension(src.GetDimension());

  unsigned srcAtomLimit = src.GetAtomIndexLimit();
  MapArray<XqAtomBase> atomMap(atomMapArg, srcAtomLimit);
  for (XqAtomBase* a : atoms) atomMap[a->GetIndex()] = dst.NewAtom(*a);
  MapArray<XqBondBase> bondMap(bondMapArg, src.GetBondIndexLimit());
  for (XqBondBase* b : bonds) {
    // Lists taken from a match may name a bond whose end atom is not in the atom list. Such a bond
    // gets no copy and is treated as cut further down.
    if (!atomMap[b->GetBeginIndex()] || !atomMap[b->GetEndIndex()]) continue;
    // Created without ends so that ConnectCopies can attach them in the order of the source atoms'
    // bond lists.
    XqBondBase* nb = dst.NewBond(nullptr, nullptr, 0);
    bondMap[b->GetIndex()] = nb;
    nb->Copy(*b);
  }
  ConnectCopies(atoms, atomMap, bondMap);

  // Coordinates are addressed by atom index, three floats each, so the index limit sets the size
  // and gaps in the numbering do no harm. The extra 3 keeps the buffer non-empty for a limit of 0,
  // and the cast makes the product a size_t.
  std::vector<float> srcXyz(3 * static_cast<std::size_t>(srcAtomLimit) + 3, 0.0f);
  src.GetCoords(srcXyz.data());
  std::vector<float> dstXyz(3 * static_cast<std::size_t>(dst.GetAtomIndexLimit()) + 3, 0.0f);
  for (XqAtomBase* a : atoms) {
    // Source and copy indices differ once atoms are left out: if source atom 6 became copy 2,
    // floats 18 to 20 move to 6 to 8.
    unsigned si = a->GetIndex(), di = atomMap[si]->GetIndex();
    for (int k = 0; k < 3; ++k) dstXyz[3 * di + k] = srcXyz[3 * si + k];
  }
  dst.SetCoords(dstXyz.data());

  // Hydrogen adjustment wins when both options are set. This step has to precede the stereo
  // passes, because a dummy entered in atomMap can stand in there for a neighbour that was cut
  // off.
  if (adjustHCount || attachDummies) {
    unsigned counter = 1;
    for (XqBondBase& b : XqBondsOf(src)) {
      // A null entry means the bond was cut or rejected.
      if (bondMap[b.GetIndex()]) continue;
      XqAtomBase* ends[2] = {b.GetBeginAtom(), b.GetEndAtom()};
      // Both ends are looked at, since a bond rejected by a bond predicate may join two kept
      // atoms. Each of them then gets its own hydrogens or its own dummy, and bondMap keeps the
      // bond made for the second side.
      for (int side = 0; side < 2; ++side) {
        XqAtomBase* kept = atomMap[ends[side]->GetIndex()];
        // Besides copied atoms of atomic number 0, this skips a dummy that was just entered for
        // the far atom, so side 1 does not hang a second dummy on the first.
        if (!kept || kept->GetAtomicNum() == 0) continue;
        if (adjustHCount) {
          // The bond order is replaced by as many hydrogens: cutting a double bond at an atom with
          // one implicit hydrogen leaves it with three.
          kept->SetImplicitHCount(kept->GetImplicitHCount() + b.GetOrder());
        } else {
          XqAtomBase* dummy = dst.NewAtom(0u);
          // Dummies are numbered 1, 2, 3 and so on in the order in which the source's bonds are
          // walked.
          dummy->SetMapIndex(counter);
          bondMap[b.GetIndex()] = dst.NewBond(kept, dummy, b.GetOrder());
          unsigned far = ends[1 - side]->GetIndex();
          // Only the first dummy made for an outside atom is entered; a copied atom's entry is
          // never replaced.
          if (!atomMap[far]) atomMap[far] = dummy;
        }
        ++counter;
      }
    }
  }

  // The two lists are filled in step, so entry i of dstList is the counterpart of entry i of
  // srcList. The value read from the source for one order can then be set on the copy for the same
  // order.
  std::vector<XqAtomBase*> srcList, dstList;
  for (XqAtomBase* a : atoms) {
    if (!a->HasStereoSpecified(65)) continue;
    XqAtomBase* copy = atomMap[a->GetIndex()];
    srcList.clear();
    dstList.clear();
    for (XqAtomBase& n : XqNbrsOf(*a)) {
      if (!atomMap[n.GetIndex()]) continue;
      srcList.push_back(&n);
      dstList.push_back(atomMap[n.GetIndex()]);
    }
    // At least three mapped neighbours are needed. An atom with four neighbours that loses one
    // keeps its value; if it loses two without dummies, the value becomes 0 and the copy's data is
    // deleted.
    unsigned value = srcList.size() >= 3 ? a->GetStereo(srcList, 57) : 0;
    // A value that the copy cannot carry for these neighbours is dropped.
    if (value == 0 || !copy->SetStereo(dstList, 57, value)) copy->DeleteData(57);
  }
  for (XqBondBase* b : bonds) {
    XqBondBase* nb = bondMap[b->GetIndex()];
    if (!nb || !b->HasStereoSpecified(65)) continue;
    XqAtomBase* begin = b->GetBeginAtom();
    XqAtomBase* end = b->GetEndAtom();
    XqAtomBase* x = nullptr;
    XqAtomBase* y = nullptr;
    // Any neighbour other than the bond partner can serve as the reference on its side, provided
    // it has a counterpart in the copy. The source is asked for the value relative to exactly this
    // pair, so it need not be the pair used when the stereo was set.
    for (XqAtomBase& n : XqNbrsOf(*begin))
      if (&n != end && atomMap[n.GetIndex()]) {
        x = &n;
        break;
      }
    for (XqAtomBase& n : XqNbrsOf(*end))
      if (&n != begin && atomMap[n.GetIndex()]) {
        y = &n;
        break;
      }
    // With no reference atom left on one side, the value cannot be expressed in the copy.
    if (!x || !y) {
      nb->DeleteData(64);
      continue;
    }
    std::vector<XqAtomBase*> pair{x, y};
    unsigned value = b->GetStereo(pair, 64);
    std::vector<XqAtomBase*> mapped{atomMap[x->GetIndex()], atomMap[y->GetIndex()]};
    if (value == 0) nb->DeleteData(64);
    else nb->SetStereo(mapped, 64, value);
  }

  if (dstToSrc) {
    // Sized after the dummies were added. Their entries stay ~0u, which CopyConformers recognises
    // as being beyond every source index.
    dstToSrc->assign(dst.GetAtomIndexLimit(), ~0u);
    for (XqAtomBase* a : atoms) (*dstToSrc)[atomMap[a->GetIndex()]->GetIndex()] = a->GetIndex();
  }
  // Runs after the last edit, so no state flag set along the way remains on the copy.
  dst.ClearStateFlags();
  return true;
}

void Gather(const XqMolBase& src, const XqAtomPred& pred, std::vector<XqAtomBase*>& atoms,
            std::vector<XqBondBase*>& bonds, const XqBondPred* bondPred) {
  // Marks chosen atoms by index, so each bond below is tested with two lookups instead of a
  // search.
  std::vector<unsigned char> chosen(src.GetAtomIndexLimit(), 0);
  for (XqAtomBase& a : XqAtomsOf(src))
    if (pred(a)) {
      atoms.push_back(&a);
      chosen[a.GetIndex()] = 1;
    }
  for (XqBondBase& b : XqBondsOf(src)) {
    // A bond is kept only when both ends are chosen, and the bond predicate is asked about no
    // others. CopyExpressions depends on this: SubsetCopy then skips none of the bonds, and
    // positions stay aligned.
    if (!chosen[b.GetBeginIndex()] || !chosen[b.GetEndIndex()]) continue;
    if (bondPred && !(*bondPred)(b)) continue;
    bonds.push_back(&b);
  }
}

const XqMolBase* GatherMatch(const XqMatchBase& match, std::vector<XqAtomBase*>& atoms,
                             std::vector<XqBondBase*>& bonds) {
  // The lists follow the match's pair order, not the molecule's. Null targets are skipped, but the
  // first pair needs a target with a valid parent, because that parent is returned as the source
  // molecule. A null result makes the callers return false before dst is touched.
  XqIterRange<XqAtomMatchPair> atomPairs = XqRangeOf(match.GetAtomPairs());
  if (atomPairs.Empty()) return nullptr;
  XqAtomBase* first = atomPairs.Front().target;
  if (!first || !first->GetParent() || !first->GetParent()->IsValid()) return nullptr;
  for (XqAtomMatchPair& pair : atomPairs)
    if (pair.target) atoms.push_back(pair.target);
  for (XqBondMatchPair& pair : XqRangeOf(match.GetBondPairs()))
    if (pair.target) bonds.push_back(pair.target);
  return first->GetParent();
}

// map gives the source atom index for each atom index in dst, as filled by SubsetCopy. With three
// source conformers, the second and third are added as new ones, and the first overwrites the
// coordinates of the conformer that has index 0 in dst.
void CopyConformers(XqMCMolBase& dst, const XqMCMolBase& src, const std::vector<unsigned>& map) {
  XqConfBase* active = src.GetActiveConf();
  std::vector<XqConfBase*> confs;
  for (XqConfBase& conf : XqConfsOf(src)) confs.push_back(&conf);
  if (confs.empty()) return;
  unsigned srcLimit = src.GetAtomIndexLimit();
  std::vector<float> srcXyz(3 * static_cast<std::size_t>(srcLimit) + 3);
  auto mapped = [&](XqConfBase* conf) {
    // The buffer is shared by all calls, so it is zeroed to keep values of the previous conformer
    // out of entries that GetCoords does not write.
    std::fill(srcXyz.begin(), srcXyz.end(), 0.0f);
    conf->GetCoords(srcXyz.data());
    std::vector<float> xyz(3 * map.size() + 3, 0.0f);
    for (std::size_t i = 0; i < map.size(); ++i) {
      if (map[i] >= srcLimit) continue;  // dummies stay at the origin
      for (int k = 0; k < 3; ++k) xyz[3 * i + k] = srcXyz[3 * map[i] + k];
    }
    return xyz;
  };
  for (std::size_t c = 1; c < confs.size(); ++c) {
    std::vector<float> xyz = mapped(confs[c]);
    XqConfBase* nc = dst.NewConf(xyz.data());
    nc->XqSystem::XqBase::operator=(*confs[c]);
    nc->SetTitle(confs[c]->GetTitle());
    nc->SetReaction(confs[c]->IsReaction());
    nc->SetDimension(confs[c]->GetDimension());
    // The copy of the source's active conformer becomes the active one in dst.
    if (confs[c] == active) dst.SetActiveConf(nc);
  }
  for (XqConfBase& zero : XqConfsOf(dst)) {
    if (zero.GetIndex() != 0) continue;
    std::vector<float> xyz = mapped(confs[0]);
    zero.SetCoords(xyz.data());
    if (confs[0] == active) dst.SetActiveConf(&zero);
    break;
  }
}

void CopyExpressions(XqQMolBase& dst, const std::vector<XqAtomBase*>& atoms,
                     const std::vector<XqBondBase*>& bonds) {
  // The copy's query atoms and bonds follow the copied lists in order.
  XqIterRange<XqQAtomBase> qa = XqRangeOf(dst.GetQAtoms());
  // Both sides advance on every turn, even when the source atom has no expression; otherwise later
  // expressions would land on the wrong atoms. Attached dummies were created after the copied
  // atoms and receive none.
  for (XqAtomBase* a : atoms) {
    if (qa.Empty()) break;
    if (auto* qsrc = dynamic_cast<XqQAtomBase*>(a))
      if (qsrc->GetExpr()) qa.Front().SetExpr(qsrc->GetExpr());
    qa.PopFront();
  }
  XqIterRange<XqQBondBase> qb = XqRangeOf(dst.GetQBonds());
  for (XqBondBase* b : bonds) {
    if (qb.Empty()) break;
    if (auto* qsrc = dynamic_cast<XqQBondBase*>(b))
      if (qsrc->GetExpr()) qb.Front().SetExpr(qsrc->GetExpr());
    qb.PopFront();
  }
}

}  // namespace

bool XqCopySubset(XqMolBase& dst, const XqMolBase& src, const XqAtomPred& pred, bool adjustHCount,
                  bool attachDummies, XqAtomBase** atomMap, XqBondBase** bondMap) {
  std::vector<XqAtomBase*> atoms;
  std::vector<XqBondBase*> bonds;
  Gather(src, pred, atoms, bonds, nullptr);
  return SubsetCopy(dst, src, atoms, bonds, adjustHCount, attachDummies, atomMap, bondMap, nullptr);
}

// A bond refused by bondPred counts as cut even when both of its atoms are kept, so the hydrogen
// and dummy options apply at both ends.
bool XqCopySubset(XqMolBase& dst, const XqMolBase& src, const XqAtomPred& pred,
                  const XqBondPred& bondPred, bool adjustHCount, bool attachDummies,
                  XqAtomBase** atomMap, XqBondBase** bondMap) {
  std::vector<XqAtomBase*> atoms;
  std::vector<XqBondBase*> bonds;
  Gather(src, pred, atoms, bonds, &bondPred);
  return SubsetCopy(dst, src, atoms, bonds, adjustHCount, attachDummies, atomMap, bondMap, nullptr);
}

bool XqCopySubset(XqMolBase& dst, const XqMatchBase& match, bool adjustHCount, bool attachDummies,
                  XqAtomBase** atomMap, XqBondBase** bondMap) {
  std::vector<XqAtomBase*> atoms;
  std::vector<XqBondBase*> bonds;
  const XqMolBase* src = GatherMatch(match, atoms, bonds);
  if (!src) return false;
  return SubsetCopy(dst, *src, atoms, bonds, adjustHCount, attachDummies, atomMap, bondMap,
                    nullptr);
}

bool XqCopySubset(XqMCMolBase& dst, const XqMCMolBase& src, const XqAtomPred& pred,
                  bool adjustHCount, bool attachDummies, XqAtomBase** atomMap,
                  XqBondBase** bondMap) {
  std::vector<XqAtomBase*> atoms;
  std::vector<XqBondBase*> bonds;
  Gather(src, pred, atoms, bonds, nullptr);
  // The index table is needed because each conformer's coordinates must be picked out by source
  // atom index.
  std::vector<unsigned> map;
  if (!SubsetCopy(dst, src, atoms, bonds, adjustHCount, attachDummies, atomMap, bondMap, &map))
    return false;
  CopyConformers(dst, src, map);
  return true;
}

bool XqCopySubset(XqMCMolBase& dst, const XqMCMolBase& src, const XqAtomPred& pred,
                  const XqBondPred& bondPred, bool adjustHCount, bool attachDummies,
                  XqAtomBase** atomMap, XqBondBase** bondMap) {
  std::vector<XqAtomBase*> atoms;
  std::vector<XqBondBase*> bonds;
  Gather(src, pred, atoms, bonds, &bondPred);
  std::vector<unsigned> map;
  if (!SubsetCopy(dst, src, atoms, bonds, adjustHCount, attachDummies, atomMap, bondMap, &map))
    return false;
  CopyConformers(dst, src, map);
  return true;
}

bool XqCopySubset(XqMCMolBase& dst, const XqMCMolBase& src, const XqMatchBase& match,
                  bool adjustHCount, bool attachDummies, XqAtomBase** atomMap,
                  XqBondBase** bondMap) {
  std::vector<XqAtomBase*> atoms;
  std::vector<XqBondBase*> bonds;
  // The returned parent serves only as a test for a usable match. The targets must belong to src,
  // since their indices are used to address it.
  if (!GatherMatch(match, atoms, bonds)) return false;
  std::vector<unsigned> map;
  if (!SubsetCopy(dst, src, atoms, bonds, adjustHCount, attachDummies, atomMap, bondMap, &map))
    return false;
  CopyConformers(dst, src, map);
  return true;
}

bool XqCopySubset(XqQMolBase& dst, const XqQMolBase& src, const XqAtomPred& pred,
                  bool adjustHCount, bool attachDummies, XqAtomBase** atomMap,
                  XqBondBase** bondMap) {
  std::vector<XqAtomBase*> atoms;
  std::vector<XqBondBase*> bonds;
  Gather(src, pred, atoms, bonds, nullptr);
  if (!SubsetCopy(dst, src, atoms, bonds, adjustHCount, attachDummies, atomMap, bondMap, nullptr))
    return false;
  CopyExpressions(dst, atoms, bonds);
  return true;
}

bool XqCopySubset(XqQMolBase& dst, const XqQMolBase& src, const XqAtomPred& pred,
                  const XqBondPred& bondPred, bool adjustHCount, bool attachDummies,
                  XqAtomBase** atomMap, XqBondBase** bondMap) {
  std::vector<XqAtomBase*> atoms;
  std::vector<XqBondBase*> bonds;
  Gather(src, pred, atoms, bonds, &bondPred);
  if (!SubsetCopy(dst, src, atoms, bonds, adjustHCount, attachDummies, atomMap, bondMap, nullptr))
    return false;
  CopyExpressions(dst, atoms, bonds);
  return true;
}

bool XqAppendMolecule(XqMolBase& dst, const XqMolBase& src, const char* separator,
                      XqAtomBase** atomMapArg, XqBondBase** bondMapArg) {
  // Both maps are sized before dst grows, and the atom and bond lists below are also taken before
  // the first addition. Appending a molecule to itself therefore copies just the atoms and bonds
  // it had at the start.
  MapArray<XqAtomBase> atomMap(atomMapArg, src.GetAtomIndexLimit());
  MapArray<XqBondBase> bondMap(bondMapArg, src.GetBondIndexLimit());
  dst.MergeData(src);
  dst.SetEnergy(dst.GetEnergy() + src.GetEnergy());
  // A null separator leaves dst's title alone; with "_", titles "A" and "B" become "A_B".
  if (separator) {
    std::string title = std::string(dst.GetTitle()) + separator + src.GetTitle();
    dst.SetTitle(title);
  }
  // Only flags set on both molecules survive: 0110 in dst and 0011 in src leave 0010. They are
  // collected before the edits and restored at the very end, because adding atoms or bonds can
  // clear them, as the query molecule's NewAtom and NewBond do.
  unsigned common = 0;
  for (unsigned bit = 0; bit < 32; ++bit) {
    unsigned mask = 1u << bit;
    if (dst.HasStateFlag(mask) && src.HasStateFlag(mask)) common |= mask;
  }
  dst.ClearStateFlags();
  std::vector<XqAtomBase*> atoms;
  std::vector<XqBondBase*> bonds;
  for (XqAtomBase& a : XqAtomsOf(src)) atoms.push_back(&a);
  for (XqBondBase& b : XqBondsOf(src)) bonds.push_back(&b);
  for (XqAtomBase* a : atoms) {
    XqAtomBase* copy = dst.NewAtom(a->GetAtomicNum());
    copy->Copy(*a);
    atomMap[a->GetIndex()] = copy;
  }
  for (XqAtomBase* a : atoms) {
    float xyz[3] = {0, 0, 0};
    src.GetCoords(a, xyz);
    dst.SetCoords(atomMap[a->GetIndex()], xyz);
  }
  for (XqBondBase* b : bonds) {
    XqBondBase* nb = dst.NewBond(nullptr, nullptr, 0);
    bondMap[b->GetIndex()] = nb;
    nb->Copy(*b);
  }
  ConnectCopies(atoms, atomMap, bondMap);
  for (unsigned bit = 0; bit < 32; ++bit)
    if (common & (1u << bit)) dst.SetStateFlag(1u << bit, true);
  return true;
}

bool XqAppendMolecule(XqMolBase& dst, const XqMolBase& src, XqAtomBase** atomMap,
                      XqBondBase** bondMap) {
  return XqAppendMolecule(dst, src, "_", atomMap, bondMap);
}

XqMolBase& operator+=(XqMolBase& dst, const XqMolBase& src) {
  XqAppendMolecule(dst, src, "_", nullptr, nullptr);
  return dst;
}

XqQMolBase& operator+=(XqQMolBase& dst, const XqQMolBase& src) {
  // The extra entry keeps data() non-null for an empty source, so XqAppendMolecule fills these
  // arrays and not temporary ones.
  std::vector<XqAtomBase*> atomMap(src.GetAtomIndexLimit() + 1, nullptr);
  std::vector<XqBondBase*> bondMap(src.GetBondIndexLimit() + 1, nullptr);
  // Expressions are noted by source index before the append, while iterating src still yields only
  // its original atoms and bonds, even if dst is src.
  std::vector<std::pair<unsigned, XqExprBase*>> atomExprs, bondExprs;
  for (XqQAtomBase& qa : XqRangeOf(src.GetQAtoms()))
    if (qa.GetExpr()) atomExprs.push_back({qa.GetIndex(), qa.GetExpr()});
  for (XqQBondBase& qb : XqRangeOf(src.GetQBonds()))
    if (qb.GetExpr()) bondExprs.push_back({qb.GetIndex(), qb.GetExpr()});
  XqAppendMolecule(dst, src, "_", atomMap.data(), bondMap.data());
  for (auto& [index, expr] : atomExprs)
    if (auto* qa = dynamic_cast<XqQAtomBase*>(atomMap[index])) qa->SetExpr(expr);
  for (auto& [index, expr] : bondExprs)
    if (auto* qb = dynamic_cast<XqQBondBase*>(bondMap[index])) qb->SetExpr(expr);
  return dst;
}

}  // namespace XqChem
