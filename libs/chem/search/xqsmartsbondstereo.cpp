// Double-bond stereo of a SMARTS pattern from the directional marks ("/",
// "\") on the single bonds around each double bond.
#include "xqchem/xqexpranalysis.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmartsreader.h"
#include "xqchem/xqstereorefnbr.h"

namespace XqChem {

namespace {

// Turns marks on the bonds around a double bond into a stereo condition on that double bond.
// XqBondStereoMark gets a bond's mark out of its expression, the reader gathers these by bond
// index, and XqAssignDirectionalBondStereo combines them in two passes. The first pass writes its
// results into the same marks vector, and the second rewrites the expressions from it.
constexpr int kContradiction = 999;

int Reverse(int m) { return m == 1 ? 2 : m == 2 ? 1 : m; }

// Folds "?" marks onto plain ones, recording that one was seen.
int Normalise(int m, char& query) {
  if (m == 5 || m == 6) query = 1;
  if (m == 5) return 1;
  if (m == 6) return 2;
  return m;
}

}  // namespace

int XqBondStereoMark(const XqExprBase* e) {
  // The right side is asked first, so the mark written last wins. Marks below an Or or a Not count
  // as none.
  if (!e) return 0;
  if (e->GetType() == XqExprType::Stereo) return static_cast<const XqStereoExpr*>(e)->GetValue();
  if (e->GetType() != XqExprType::And) return 0;
  auto* b = static_cast<const XqBinaryExpr*>(e);
  if (const int m = XqBondStereoMark(b->GetRight())) return m;
  return XqBondStereoMark(b->GetLeft());
}

void XqAssignDirectionalBondStereo(XqQMolBase& query, std::vector<int>& marks) {
  std::vector<char> queried(marks.size(), 0);
  for (XqBondBase& d : XqBondsOf(query)) {
    int order = 0;
    if (!XqImpliedBondOrder(XqExprOf(&d), &order)->IsTrue() || order != 2) continue;
    XqAtomBase* b = d.GetBeginAtom();
    XqAtomBase* e = d.GetEndAtom();
    if (!b || !e) continue;
    const XqAtomBase* refB = XqStereoReferenceNbr(b, e);
    const XqAtomBase* refE = XqStereoReferenceNbr(e, b);
    const unsigned di = d.GetIndex();
    for (XqBondBase& f : XqBondsOf(*b)) {
      if (&f == &d || marks[f.GetIndex()] == 0) continue;
      for (XqBondBase& g : XqBondsOf(*e)) {
        if (&g == &d || marks[g.GetIndex()] == 0) continue;
        if (!refB || !refE) continue;
        int m1 = Normalise(marks[f.GetIndex()], queried[di]);
        // Marks are compared as if both bonds ran left to right through the double bond, so one
        // written the other way is reversed. F/C=C/F gives 2 and 2, hence 4; F/C=C\F gives 2 and
        // 1, hence 3.
        if (f.GetEndAtom() != b) m1 = Reverse(m1);
        int m2 = Normalise(marks[g.GetIndex()], queried[di]);
        if (g.GetBeginAtom() != e) m2 = Reverse(m2);
        int v = m1 == m2 ? 4 : 3;
        const bool firstRef = f.GetNbr(b) == refB;
        const bool secondRef = g.GetNbr(e) == refE;
        // One non-reference neighbour flips the result; with two, the flips cancel.
        if (firstRef != secondRef) v = v == 3 ? 4 : 3;
        if (marks[di] != 0 && marks[di] != v)
          marks[di] = kContradiction;
        else
          marks[di] = v;
      }
    }
  }
  for (XqBondBase& d : XqBondsOf(query)) {
    const unsigned di = d.GetIndex();
    XqQBase* q = XqQueryPart(&d);
    if (marks[di] == 3 || marks[di] == 4) {
      const int value = queried[di] ? marks[di] + 4 : marks[di];
      const XqExprBase* old = q->GetExpr();
      XqExprBase* e = new XqAndExpr(old ? old->CreateCopy() : nullptr, new XqStereoExpr(value));
      q->SetExpr(e);
      delete e;
    } else if (marks[di] == kContradiction) {
      // The constant is what "*" and "~" parse to, so its negation matches nothing.
      XqExprBase* e = new XqNotExpr(new XqConstExpr());
      q->SetExpr(e);
      delete e;
    }
  }
}

}  // namespace XqChem
