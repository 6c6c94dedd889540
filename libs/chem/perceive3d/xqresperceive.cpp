// Residue perception: residue data and PDB atom names from the bond graph
// alone. Peptide backbones and nucleotide chains are found by constraint
// propagation over candidate classes and walked; side chains and bases are
// recognised by the template programs; common ligands by the canonical
// SMILES of their skeleton; the rest becomes unknown residues, ions and
// waters.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "xqchem/xqatompred.h"
#include "xqchem/xqelement.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolgeometry.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqresidue.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"
#include "xqhetdictionary.h"

namespace XqChem {

namespace {

// ACCEPT steps: argument = number of atoms named, failure = offset of
// their names in the program's names text.
struct XqTemplateStep {
  // Selects the test and with it the meaning of arg: a child count for kCount, an atomic number
  // for kElement, a position among the matched atoms for kClosure, a names offset for kAssigned.
  int op;
  int arg;
  // Index of the next step when the test holds; failure is the same for a failed test. A negative
  // index ends the run without a match.
  int success;
  int failure;
  const char* residue;  // ACCEPT only
};

#include "residuetemplates_generated.inc"

// These values are what XqTemplateStep::op is compared with, so renumbering them means
// regenerating the step tables.
enum : int { kExpand = 1, kCount = 2, kElement = 3, kClosure = 4, kAssigned = 5, kAccept = 6 };

// Scratch data for one atom, filled by the passes and copied to the molecule by Store. The zero
// values carry meaning, because later passes use them to find the atoms still free.
struct XqWork {
  // Candidate classes as a bit set. Run fills it twice, and the same bit means different things
  // under kTableA and kTableB.
  unsigned classes = 0;
  // Atom name code set by a walk, a cap or a template. Zero means none of them has claimed the
  // atom.
  int kind = 0;
  // Zero means not yet assigned. Caps use -1, which therefore counts as assigned.
  int residueNumber = 0;
  char residueName[4] = {'U', 'N', 'K', '\0'};
  char name[5] = {0};
  unsigned char element = 0;
  // Zero means that no walk or flood has reached the atom. A blank is a real value here and stops
  // Flood.
  char chain = 0;
};

// A class and what its heavy neighbours must be, one requirement per neighbour in no fixed order.
// A positive value is a mask of acceptable classes, a negative one is minus an atomic number, and
// zero fills unused places.
struct XqPatternRow {
  unsigned cls;
  int req[4];
};

// Peptide backbone. Bits 0x1 to 0x8 are nitrogens, 0x10 and 0x20 the alpha carbon with and without
// a side chain, 0x100 to 0x400 the carbonyl carbon, 0x1000 and 0x2000 its oxygens. For example,
// 0x100 needs an alpha carbon (0x30), an oxygen (0x1000) and the next nitrogen (0x5).
const XqPatternRow kTableA[] = {
    {0x1, {0x30, 0x100, 0, 0}},    {0x2, {0x30, 0, 0, 0}},        {0x4, {0x10, 0x100, -6, 0}},
    {0x8, {0x10, -6, 0, 0}},       {0x10, {0xF, 0x700, -6, 0}},   {0x20, {0x3, 0x700, 0, 0}},
    {0x100, {0x30, 0x1000, 0x5, 0}}, {0x200, {0x30, 0x1000, 0, 0}}, {0x400, {0x30, 0x1000, 0x2000, 0}},
    {0x1000, {0x700, 0, 0, 0}},    {0x2000, {0x400, 0, 0, 0}},
};

// Sugar-phosphate backbone, read in the same way. For example, 0x8 is an oxygen between a
// phosphorus (0x8003) and the C5' carbon (0x20), while 0x10 is that oxygen at a chain start, with
// the carbon as its one heavy neighbour.
const XqPatternRow kTableB[] = {
    {0x1, {0x4, 0x4, 0x8, 0x200}},       {0x2, {0x4, 0x4, 0x8, 0}},       {0x4, {0x8003, 0, 0, 0}},
    {0x8, {0x20, 0x8003, 0, 0}},         {0x10, {0x20, 0, 0, 0}},         {0x20, {0x18, 0x40, 0, 0}},
    {0x40, {0x20, 0x80, 0x100, 0}},      {0x80, {0x40, 0x44000, 0, 0}},   {0x100, {0x40, 0x600, 0x1800, 0}},
    {0x200, {0x100, 0x1, 0, 0}},         {0x400, {0x100, 0, 0, 0}},       {0x800, {0x100, 0x44000, 0x12000, 0}},
    {0x1000, {0x100, 0x4000, 0, 0}},     {0x2000, {0x800, 0, 0, 0}},      {0x4000, {0x80, 0x1800, -7, 0}},
    {0x8000, {0x4, 0x4, 0x4, 0x8}},      {0x10000, {0x800, 0x20000, 0, 0}}, {0x20000, {0x10000, 0, 0, 0}},
    {0x40000, {0x80, 0x1800, -6, 0}},
};

// Serves for a single Run over one molecule. The passes share m_work: each claims atoms there and
// leaves the rest to the next, so the more specific recognisers have to come first.
class XqResiduePerception {
 public:
  XqResiduePerception(XqMolBase& mol, unsigned option) : m_mol(mol), m_option(option) {
    m_atoms.assign(mol.GetAtomIndexLimit(), nullptr);
    m_work.assign(mol.GetAtomIndexLimit(), XqWork());
    for (XqAtomBase& a : XqAtomsOf(mol)) {
      // The work arrays are indexed by atom index, so an atom outside them is left out of the
      // perception.
      if (a.GetIndex() >= m_atoms.size()) continue;
      m_atoms[a.GetIndex()] = &a;
      m_order.push_back(&a);
      W(a).element = static_cast<unsigned char>(std::min(a.GetAtomicNum(), 255u));
    }
  }

  void Run();

 private:
  // The reference stays good because m_work is not resized after the constructor.
  XqWork& W(const XqAtomBase& a) { return m_work[a.GetIndex()]; }
  bool IsH(const XqAtomBase& a) { return W(a).element == 1; }
  unsigned HeavyDegree(const XqAtomBase& a);
  std::vector<XqAtomBase*> HeavyNbrs(const XqAtomBase& a);
  char NextChain();
  void SetKind(XqAtomBase& a, int code, int number, char chain);

  // Classes and propagation.
  bool Fits(const std::vector<XqAtomBase*>& nbrs, const int* req);
  void Propagate(const XqPatternRow* rows, std::size_t count);

  // Peptides.
  void WalkPeptide(XqAtomBase& start, int code, int number, char chain);
  XqAtomBase* ChooseTerminalC(XqAtomBase& ca);
  void PerceiveCaps(XqAtomBase& n);
  const char* MatchTemplate(XqAtomBase& start, const XqTemplateStep* steps, const int* entries,
                            std::size_t entryCount, const char* names);
  void NameResidue(int number, char chain, const char* residue);
  void Flood(XqAtomBase& a, const char* residue, int number, char chain);
  void FloodUnknown(unsigned classes);

  // Nucleotides.
  void WalkNucleotide(XqAtomBase& start, int code, int number, char chain);
  void NameBase(XqAtomBase& c1, const char* base);

  // The rest.
  void PerceiveHetGroups();
  void SingleAtomsAndWaters();
  void Store();
  void NameUnnamedAtoms();

  XqMolBase& m_mol;
  unsigned m_option;
  std::vector<XqAtomBase*> m_atoms;  // by index
  // Kept apart because Run reorders the atoms of the molecule near its end.
  std::vector<XqAtomBase*> m_order;  // atom order at the start
  std::vector<XqWork> m_work;
  char m_nextChain = 'A';
  int m_nextResidue = 1;
};

// Counts the bonds to non-hydrogen atoms, leaving out bonds of order zero. Run chooses the
// candidate classes from this number.
unsigned XqResiduePerception::HeavyDegree(const XqAtomBase& a) {
  unsigned n = 0;
  for (XqBondBase& b : XqBondsOf(a)) {
    const XqAtomBase* o = b.GetNbr(&a);
    if (b.GetOrder() != 0 && o && !IsH(*o)) ++n;
  }
  return n;
}

std::vector<XqAtomBase*> XqResiduePerception::HeavyNbrs(const XqAtomBase& a) {
  std::vector<XqAtomBase*> out;
  for (XqAtomBase& n : XqNbrsOf(a))
    if (!IsH(n)) out.push_back(&n);
  return out;
}

// Hands out 'A' to 'Z' and then begins again, so a 27th chain is 'A' once more.
char XqResiduePerception::NextChain() {
  const char c = m_nextChain;
  m_nextChain = m_nextChain == 'Z' ? 'A' : static_cast<char>(m_nextChain + 1);
  return c;
}

void XqResiduePerception::SetKind(XqAtomBase& a, int code, int number, char chain) {
  XqWork& w = W(a);
  w.kind = code;
  const char* name = XqGetAtomNameOfCode(static_cast<unsigned>(code));
  // Five bytes take the four-character name with its terminator. A code without a name leaves an
  // empty string, which NameUnnamedAtoms fills in later.
  std::memcpy(w.name, name ? name : "", name ? 5 : 1);
  w.residueNumber = number;
  w.chain = chain;
}

// Tries each assignment of neighbours to requirements, at most 24 for four neighbours. The caller
// must not pass more than four, the size of both perm and req. Requirements beyond the neighbour
// count are not read, so Run seeds classes whose rows have as many requirements as the atom has
// heavy neighbours.
bool XqResiduePerception::Fits(const std::vector<XqAtomBase*>& nbrs, const int* req) {
  const std::size_t k = nbrs.size();
  int perm[4] = {0, 1, 2, 3};
  do {
    bool ok = true;
    for (std::size_t i = 0; i < k && ok; ++i) {
      const XqAtomBase& n = *nbrs[perm[i]];
      const int r = req[i];
      // An atom of element 0 satisfies any element requirement, so a placeholder atom does not
      // break the pattern.
      ok = r > 0 ? (W(n).classes & static_cast<unsigned>(r)) != 0
                 : (W(n).element == -r || W(n).element == 0);
    }
    if (ok) return true;
  } while (std::next_permutation(perm, perm + k));
  return false;
}

// Starts from the possible classes and strikes those whose neighbours cannot support them, until a
// full pass changes nothing. Bits are only removed, so the loop must end.
void XqResiduePerception::Propagate(const XqPatternRow* rows, std::size_t count) {
  bool changed = true;
  std::vector<XqAtomBase*> pending;
  while (changed) {
    changed = false;
    for (XqAtomBase* start : m_order) {
      pending.assign(1, start);
      // Depth first: a changed atom's neighbours are checked before the
      // pass goes on.
      while (!pending.empty()) {
        XqAtomBase* a = pending.back();
        pending.pop_back();
        XqWork& w = W(*a);
        if (w.classes == 0) continue;
        const std::vector<XqAtomBase*> nbrs = HeavyNbrs(*a);
        // Without heavy neighbours there is nothing to test, and Fits cannot take more than four,
        // so such atoms keep their classes.
        if (nbrs.empty() || nbrs.size() > 4) continue;
        unsigned c = w.classes;
        for (std::size_t r = 0; r < count; ++r)
          if ((c & rows[r].cls) && !Fits(nbrs, rows[r].req)) c &= ~rows[r].cls;
        if (c != w.classes) {
          w.classes = c;
          changed = true;
          // The neighbours may have relied on the class just lost: when a carbon loses 0x100, a
          // nitrogen holding 0x1 must be tested again. Pushing in reverse makes the first
          // neighbour come off the stack first.
          for (auto it = nbrs.rbegin(); it != nbrs.rend(); ++it) pending.push_back(*it);
        }
      }
    }
  }
}

// Picks the chain-end carbon among neighbours of class 0x200. A CH2-OH side chain has the same
// heavy neighbours as an aldehyde end, so two can qualify. Fewer hydrogens wins, then the shorter
// bond to the oxygen, the higher bond order and the lower index, which keeps the result
// repeatable.
XqAtomBase* XqResiduePerception::ChooseTerminalC(XqAtomBase& ca) {
  XqAtomBase* first = nullptr;
  XqAtomBase* last = nullptr;
  for (XqAtomBase& n : XqNbrsOf(ca)) {
    if (!(W(n).classes & 0x200)) continue;
    if (!first) first = &n;
    last = &n;
  }
  if (!first || first == last) return first;
  const unsigned hf = first->GetExplicitHydrogenCount();
  const unsigned hl = last->GetExplicitHydrogenCount();
  if (hf != hl) return hf < hl ? first : last;
  XqAtomBase* of = XqOtherNbr(*first, &ca);
  XqAtomBase* ol = XqOtherNbr(*last, &ca);
  const double df = of ? XqAtomDistance2(m_mol, first, of) : 0;
  const double dl = ol ? XqAtomDistance2(m_mol, last, ol) : 0;
  if (df != dl) return df < dl ? first : last;
  const unsigned bf = of && first->GetBond(of) ? first->GetBond(of)->GetOrder() : 0;
  const unsigned bl = ol && last->GetBond(ol) ? last->GetBond(ol)->GetOrder() : 0;
  if (bf != bl) return bf > bl ? first : last;
  return first->GetIndex() < last->GetIndex() ? first : last;
}

// Follows the backbone from a nitrogen: 1 leads to the alpha carbon (2), that to the carbonyl
// carbon (3), and that to its oxygens (4, then 44) and the next nitrogen. An explicit stack keeps
// long chains off the call stack.
void XqResiduePerception::WalkPeptide(XqAtomBase& start, int code, int number, char chain) {
  struct Item {
    XqAtomBase* atom;
    int code;
    int number;
  };
  std::vector<Item> stack{{&start, code, number}};
  std::vector<Item> next;
  while (!stack.empty()) {
    const Item it = stack.back();
    stack.pop_back();
    XqAtomBase& a = *it.atom;
    // An atom that already has a kind has been visited. This also ends the walk round a cyclic
    // peptide.
    if (W(a).kind) continue;
    SetKind(a, it.code, it.number, chain);
    next.clear();
    if (it.code == 1) {
      for (XqAtomBase& n : XqNbrsOf(a))
        if (W(n).classes & 0x30) {
          next.push_back({&n, 2, it.number});
          break;
        }
    } else if (it.code == 2) {
      XqAtomBase* c = nullptr;
      // A carbon that leads on to another residue (0x100) is preferred to a carboxyl end (0x400).
      // ChooseTerminalC is asked when neither is found.
      for (unsigned cls : {0x100u, 0x400u}) {
        for (XqAtomBase& n : XqNbrsOf(a))
          if (W(n).classes & cls) {
            c = &n;
            break;
          }
        if (c) break;
      }
      if (!c) c = ChooseTerminalC(a);
      if (c) next.push_back({c, 3, it.number});
    } else if (it.code == 3) {
      bool sawO = false;
      for (XqAtomBase& n : XqNbrsOf(a)) {
        const unsigned cls = W(n).classes;
        if (cls & 0x3000) {
          next.push_back({&n, sawO ? 44 : 4, it.number});
          sawO = true;
        } else if (cls & 0xF) {
          // Crossing to the next nitrogen raises the residue number by one.
          next.push_back({&n, 1, it.number + 1});
        }
      }
    }
    for (auto r = next.rbegin(); r != next.rend(); ++r) stack.push_back(*r);
  }
}

// Looks for a formyl or acetyl group on the first nitrogen of a chain. The nitrogen must have been
// walked already, because its chain letter is copied to the cap.
void XqResiduePerception::PerceiveCaps(XqAtomBase& n) {
  XqAtomBase* x = nullptr;
  for (XqAtomBase& nb : XqNbrsOf(n))
    if (!IsH(nb) && !(W(nb).classes & 0x30)) {
      x = &nb;
      break;
    }
  if (!x) return;
  XqAtomBase* y = nullptr;
  XqAtomBase* o = nullptr;
  // Besides the nitrogen, the cap carbon may have one carbon and one oxygen. Another heavy
  // neighbour ends the test before anything is written.
  for (XqAtomBase& nb : XqNbrsOf(*x)) {
    if (IsH(nb) || &nb == &n) continue;
    if (W(nb).element == 6 && !y) y = &nb;
    else if (W(nb).element == 8 && !o) o = &nb;
    else return;
  }
  if (!o || HeavyDegree(*o) != 1) return;
  const char chain = W(n).chain;
  const char* residue = nullptr;
  if (!y) {
    residue = "FOR";
  } else if (HeavyDegree(*y) == 1) {
    residue = "ACE";
    SetKind(*y, 43, -1, chain);
    std::memcpy(W(*y).residueName, residue, 4);
  } else {
    return;
  }
  // Number -1 puts the cap before residue 1 and, not being zero, keeps PerceiveHetGroups away from
  // it.
  SetKind(*x, 3, -1, chain);
  SetKind(*o, 4, -1, chain);
  std::memcpy(W(*x).residueName, residue, 4);
  std::memcpy(W(*o).residueName, residue, 4);
}

// Runs a small decision program from each entry. The stack holds atoms still to be examined and
// matched those accepted so far, with the start atom at position 0. Atoms are written only on
// acceptance, so a failed run leaves no trace. Returns the residue name, or null.
const char* XqResiduePerception::MatchTemplate(XqAtomBase& s, const XqTemplateStep* steps,
                                               const int* entries, std::size_t entryCount,
                                               const char* names) {
  const int number = W(s).residueNumber;
  const char chain = W(s).chain;
  struct Entry {
    XqAtomBase* atom;
    XqAtomBase* from;
  };
  std::vector<Entry> stack;
  std::vector<Entry> matched;
  std::vector<Entry> fallbackMatched;
  int fallback = -1;
  std::vector<XqAtomBase*> children;
  for (std::size_t e = 0; e < entryCount; ++e) {
    stack.clear();
    matched.assign(1, {&s, nullptr});
    std::size_t lastCount = 0;
    int runFallback = -1;
    for (int step = entries[e]; step >= 0;) {
      const XqTemplateStep& st = steps[step];
      bool ok = true;
      switch (st.op) {
        case kExpand: {
          const Entry last = matched.back();
          children.clear();
          for (XqBondBase& b : XqBondsOf(*last.atom)) {
            XqAtomBase* o = b.GetNbr(last.atom);
            if (!o || b.GetOrder() == 0 || o == last.from || IsH(*o)) continue;
            // At the start atom, neighbours that already have a kind belong to the backbone, so
            // the search goes into the side chain or base.
            if (last.atom == &s && W(*o).kind) continue;
            children.push_back(o);
          }
          // Sorted in descending order because the stack is read from its back: the lightest
          // element comes first, then the lowest heavy degree, then the lowest index. The step
          // tables depend on this order.
          std::sort(children.begin(), children.end(), [this](XqAtomBase* x, XqAtomBase* y) {
            if (W(*x).element != W(*y).element) return W(*x).element > W(*y).element;
            const unsigned dx = HeavyDegree(*x), dy = HeavyDegree(*y);
            if (dx != dy) return dx > dy;
            return x->GetIndex() > y->GetIndex();
          });
          for (XqAtomBase* c : children) stack.push_back({c, last.atom});
          lastCount = children.size();
          break;
        }
        case kCount:
          ok = lastCount == static_cast<std::size_t>(st.arg);
          // The template ends here but the molecule goes on with one more atom, and nothing else
          // is waiting. The step that would have followed is kept as a fallback for a residue with
          // something attached.
          if (!ok && st.arg == 0 && lastCount == 1 && stack.size() == 1) runFallback = st.success;
          break;
        case kElement:
          ok = !stack.empty() && W(*stack.back().atom).element == st.arg;
          if (ok) {
            matched.push_back(stack.back());
            stack.pop_back();
          }
          break;
        case kClosure:
          // A ring closes when the next atom is the very one matched earlier at position arg.
          ok = !stack.empty() && st.arg < static_cast<int>(matched.size()) &&
               stack.back().atom == matched[st.arg].atom;
          if (ok) stack.pop_back();
          break;
        case kAssigned: {
          ok = !stack.empty();
          if (ok) {
            const XqWork& w = W(*stack.back().atom);
            const std::string name(names + st.arg, 4);
            // The next atom must already carry the given name in this same residue, as when a side
            // chain leads back to the backbone.
            ok = w.kind == static_cast<int>(XqGetAtomNameCode(name.c_str())) &&
                 w.residueNumber == number && w.chain == chain;
          }
          if (ok) stack.pop_back();
          break;
        }
        case kAccept: {
          const int count = std::min<int>(st.arg, static_cast<int>(matched.size()));
          for (int i = 0; i < count; ++i) {
            const std::string name(names + st.failure + 4 * i, 4);
            SetKind(*matched[i].atom, static_cast<int>(XqGetAtomNameCode(name.c_str())), number, chain);
            // Writes the template's own text over the name SetKind derived, so the name stands
            // even if its code has none.
            std::memcpy(W(*matched[i].atom).name, name.c_str(), 5);
          }
          return st.residue;
        }
        default: ok = false; break;
      }
      if (st.op == kAccept) break;
      step = ok ? st.success : st.failure;
    }
    // A run that recorded a fallback and ended without a match: the last
    // such run answers when no other run matches.
    if (runFallback >= 0) {
      fallback = runFallback;
      fallbackMatched = matched;
    }
  }
  // Reached when no entry accepted. The atoms named are those of the template, and what is
  // attached beyond them is left for FloodUnknown.
  if (fallback >= 0 && steps[fallback].op == kAccept) {
    const XqTemplateStep& st = steps[fallback];
    const int count = std::min<int>(st.arg, static_cast<int>(fallbackMatched.size()));
    for (int i = 0; i < count; ++i) {
      const std::string name(names + st.failure + 4 * i, 4);
      SetKind(*fallbackMatched[i].atom, static_cast<int>(XqGetAtomNameCode(name.c_str())), number,
              chain);
      std::memcpy(W(*fallbackMatched[i].atom).name, name.c_str(), 5);
    }
    return st.residue;
  }
  return nullptr;
}

void XqResiduePerception::NameResidue(int number, char chain, const char* residue) {
  for (XqAtomBase* a : m_order) {
    XqWork& w = W(*a);
    if (w.residueNumber == number && w.chain == chain) std::memcpy(w.residueName, residue, 4);
  }
}

// Gives the residue to the atom and to whatever is connected to it through atoms without a chain.
// Setting the chain marks an atom as done, so chain must not be zero or the loop would not end on
// a ring.
void XqResiduePerception::Flood(XqAtomBase& a, const char* residue, int number, char chain) {
  std::vector<XqAtomBase*> stack{&a};
  while (!stack.empty()) {
    XqAtomBase* x = stack.back();
    stack.pop_back();
    XqWork& w = W(*x);
    if (w.chain) continue;
    std::memcpy(w.residueName, residue, 4);
    w.residueNumber = number;
    w.chain = chain;
    for (XqAtomBase& n : XqNbrsOf(*x))
      if (!W(n).chain) stack.push_back(&n);
  }
}

// First pass: what hangs on the given backbone classes and matched no template becomes UNK in the
// same residue. Second pass: whatever is still attached to an assigned atom becomes UNL. Reversing
// the passes would label unknown side chains UNL.
void XqResiduePerception::FloodUnknown(unsigned classes) {
  for (XqAtomBase* a : m_order) {
    const XqWork& w = W(*a);
    if ((w.classes & classes) && w.chain)
      for (XqAtomBase& n : XqNbrsOf(*a)) Flood(n, "UNK", w.residueNumber, w.chain);
  }
  for (XqAtomBase* a : m_order) {
    const XqWork& w = W(*a);
    if (w.chain)
      for (XqAtomBase& n : XqNbrsOf(*a)) Flood(n, "UNL", w.residueNumber, w.chain);
  }
}

// Works as WalkPeptide does, along the sugar-phosphate backbone. O4' leads nowhere further, since
// C1' is reached through C2'.
void XqResiduePerception::WalkNucleotide(XqAtomBase& start, int code, int number, char chain) {
  struct Item {
    XqAtomBase* atom;
    int code;
    int number;
  };
  std::vector<Item> stack{{&start, code, number}};
  std::vector<Item> next;
  while (!stack.empty()) {
    const Item it = stack.back();
    stack.pop_back();
    XqAtomBase& a = *it.atom;
    if (W(a).kind) continue;
    SetKind(a, it.code, it.number, chain);
    next.clear();
    int phosphateO = 0;
    for (XqAtomBase& n : XqNbrsOf(a)) {
      const unsigned c = W(n).classes;
      int to = 0;
      int num = it.number;
      switch (it.code) {
        case 50:  // P
          if (c & 0x4) {
            // The oxygens bound to phosphorus alone take these codes in the order they are met;
            // the third is needed for a chain-end phosphate.
            static const int kO[] = {51, 52, 82};
            if (phosphateO < 3) to = kO[phosphateO++];
          } else if (c & 0x8) {
            to = 53;
          }
          break;
        case 53: if (c & 0x20) to = 54; break;                          // O5'
        case 54: if (c & 0x40) to = 55; break;                          // C5'
        case 55: to = (c & 0x80) ? 56 : (c & 0x100) ? 57 : 0; break;   // C4'
        case 57: to = (c & 0x600) ? 58 : (c & 0x1800) ? 59 : 0; break;  // C3'
        case 58:                                                        // O3'
          if (c & 0x1) {
            to = 50;
            // The phosphorus after O3' belongs to the next residue.
            num = it.number + 1;
          }
          break;
        case 59: to = (c & 0x44000) ? 62 : (c & 0x12000) ? 60 : 0; break;  // C2'
        case 60: if (c & 0x20000) to = 61; break;                         // O2'
        default: break;
      }
      if (to) next.push_back({&n, to, num});
    }
    for (auto r = next.rbegin(); r != next.rend(); ++r) stack.push_back(*r);
  }
}

void XqResiduePerception::NameBase(XqAtomBase& c1, const char* base) {
  const int number = W(c1).residueNumber;
  const char chain = W(c1).chain;
  bool dna = true;
  bool methyl = false;
  for (XqAtomBase* a : m_order) {
    const XqWork& w = W(*a);
    if (w.residueNumber != number || w.chain != chain) continue;
    // The mask joins 0x800, 0x2000, 0x10000 and 0x20000, the C2' that bears an oxygen, that oxygen
    // and its methyl. One such atom makes the residue RNA.
    if (w.classes & 0x32800) dna = false;
    if (w.classes & 0x30000) methyl = true;
  }
  std::string name = base;
  if (name == "  T") {
    if (!dna) name = "5MU";
  } else if (methyl && name == "  C") {
    name = "OMC";
  } else if (methyl && name == "  G") {
    name = "OMG";
  } else if (dna && (name == "  A" || name == "  C" || name == "  G" || name == "  U")) {
    // Turns "  A" into " DA"; the RNA names stay as the template gave them.
    name = std::string(" D") + name[2];
  }
  NameResidue(number, chain, name.c_str());
}

void XqResiduePerception::PerceiveHetGroups() {
  int number = 1;
  std::vector<XqAtomBase*> fragment;
  // Position of an atom in the current fragment, or -1. It is reset after each fragment, so the
  // array is allocated once.
  std::vector<int> copyOf(m_atoms.size(), -1);
  for (XqAtomBase* a : m_order) {
    // Heavy atoms without heavy neighbours are left to SingleAtomsAndWaters.
    if (W(*a).residueNumber || IsH(*a) || HeavyDegree(*a) == 0) continue;
    // The connected heavy atoms still without a residue.
    fragment.assign(1, a);
    copyOf[a->GetIndex()] = 0;
    // Indexed on purpose: the vector grows during the loop, which would invalidate iterators.
    for (std::size_t i = 0; i < fragment.size(); ++i)
      for (XqAtomBase& n : XqNbrsOf(*fragment[i]))
        if (!IsH(n) && !W(n).residueNumber && copyOf[n.GetIndex()] < 0) {
          copyOf[n.GetIndex()] = static_cast<int>(fragment.size());
          fragment.push_back(&n);
        }
    // Fragments of 60 or more heavy atoms skip the SMILES lookup and become UNL.
    if (fragment.size() < 60) {
      XqGraphMolImpl copy;
      std::vector<XqAtomBase*> made;
      for (XqAtomBase* f : fragment) {
        XqAtomBase* c = copy.NewAtom(W(*f).element);
        // The map index remembers the position in the fragment, plus one, so the source atom can
        // be found again after the copy is reordered.
        c->SetMapIndex(static_cast<unsigned>(made.size()) + 1);
        made.push_back(c);
      }
      for (XqAtomBase* f : fragment)
        for (XqBondBase& b : XqBondsOf(*f)) {
          XqAtomBase* o = b.GetNbr(f);
          // Each bond is met from both ends; the index comparison copies it once.
          if (!o || copyOf[o->GetIndex()] < 0 || o->GetIndex() < f->GetIndex()) continue;
          copy.NewBond(made[copyOf[f->GetIndex()]], made[copyOf[o->GetIndex()]], 1);
        }
      XqPerceiveRings(copy);
      const XqHetEntry* entry = XqFindHetEntry(XqSmilesOf(copy, XqSmilesWriteFlag::Canonical));
      if (entry) {
        // The names are stored in canonical order, so the copy has to be put in that order before
        // they are handed out: its atom i takes the four characters at 4 * i.
        XqOrderAtomsCanonically(copy);
        unsigned i = 0;
        for (XqAtomBase& c : XqAtomsOf(copy)) {
          XqAtomBase* source = fragment[c.GetMapIndex() - 1];
          XqWork& w = W(*source);
          std::memcpy(w.residueName, entry->residue, 4);
          std::memcpy(w.name, entry->names + 4 * i, 4);
          w.name[4] = '\0';
          w.residueNumber = number;
          ++i;
        }
      }
    }
    for (XqAtomBase* f : fragment) copyOf[f->GetIndex()] = -1;
    // The blank chain is not zero, so it marks the atoms as reached while still being stored as no
    // chain letter.
    if (!W(*a).residueNumber) Flood(*a, "UNL", number, ' ');
    ++number;
  }
  m_nextResidue = number;
}

// Gives each leftover atom a residue of its own, numbered on from the ligands. Oxygens wait for
// the second loop, so waters come after the ions.
void XqResiduePerception::SingleAtomsAndWaters() {
  for (XqAtomBase* a : m_order) {
    XqWork& w = W(*a);
    if (w.residueNumber) continue;
    if (w.element == 8) continue;
    // A hydrogen on a heavy atom is not a residue of its own.
    if (w.element == 1 && !HeavyNbrs(*a).empty()) continue;
    const char* name = nullptr;
    // Declared outside the switch because name may still point to it when it is copied below.
    char own[4];
    switch (w.element) {
      case 1: name = "  H"; break;
      case 6: name = "CH4"; break;
      case 7: name = "NH4"; break;
      case 15: name = "PH4"; break;
      case 33: name = "ARS"; break;
      case 39: name = " Y1"; break;
      case 53: name = "IOD"; break;
      case 92: name = " U1"; break;
      default: {
        const char* sym = XqElementSymbol(w.element);
        if (sym && *sym) {
          // Right-aligns the symbol in three characters: Zn gives " ZN" and K gives "  K".
          own[0] = ' ';
          own[1] = sym[1] ? sym[0] : ' ';
          own[2] = sym[1] ? static_cast<char>(std::toupper(static_cast<unsigned char>(sym[1]))) : sym[0];
          own[3] = '\0';
          name = own;
        }
      }
    }
    if (name) std::memcpy(w.residueName, name, 4);
    w.residueNumber = m_nextResidue++;
  }
  for (XqAtomBase* a : m_order) {
    XqWork& w = W(*a);
    if (w.residueNumber || w.element == 1) continue;
    std::memcpy(w.residueName, "HOH", 4);
    w.residueNumber = m_nextResidue++;
  }
}

// Writes the results to the molecule. For an atom that had residue data, each bit of m_option
// keeps one old field: 0x1 chain, 0x2 number, 0x4 residue name, 0x8 serial, 0x10 alternate
// location, 0x20 insert code, 0x40 het flag, 0x80 atom name.
void XqResiduePerception::Store() {
  for (XqAtomBase* a : m_order) {
    const XqWork& w = W(*a);
    const bool had = XqAtomHasResidue(*a);
    // A copy, not a reference, since the atom's residue is replaced further down.
    const XqResidue old = XqAtomResidue(*a);
    const unsigned keep = had ? m_option : 0;
    XqResidue r;
    // With every bit set, the old record is the starting point, so fields not listed below survive
    // as well.
    if (keep == 0xFF) r = old;
    r.SetResidueNumber((keep & 0x2) ? old.GetResidueNumber() : w.residueNumber);
    r.SetChainId((keep & 0x1) ? old.GetChainId() : (w.chain ? w.chain : ' '));
    if (keep & 0x4) r.SetName(old.GetName());
    else r.SetName(w.residueName);
    r.SetSerialNumber((keep & 0x8) ? old.GetSerialNumber() : 0);
    r.SetAlternateLocation((keep & 0x10) ? old.GetAlternateLocation() : ' ');
    r.SetInsertCode((keep & 0x20) ? old.GetInsertCode() : ' ');
    if (keep & 0x40) {
      r.SetHetAtom(old.IsHetAtom());
    } else {
      const unsigned code = XqGetResidueCode(w.residueName);
      // Codes 1 to 20, 35 to 37, 39 and 40 count as polymer residues. Even there, an atom without
      // a kind is marked het.
      const bool het = code < 1 || code > 40 || (code >= 21 && code <= 34) || code == 38;
      r.SetHetAtom(het || w.kind == 0);
    }
    XqStoreAtomResidue(*a, r);
    if (!(keep & 0x80)) a->SetName(w.name);
  }
}

// Two characters of a running count, for names of atoms no template named.
void CounterChars(unsigned n, char out[2]) {
  // The ranges join without gaps: 99 is "99", 100 is "1A", 333 is "9Z", 334 is "A1" and 1243 is
  // "ZZ". From 1244 on the names are no longer distinct.
  if (n < 10) {
    out[0] = static_cast<char>('0' + n);
    out[1] = ' ';
  } else if (n < 100) {
    out[0] = static_cast<char>('0' + n / 10);
    out[1] = static_cast<char>('0' + n % 10);
  } else if (n < 334) {
    out[0] = static_cast<char>('1' + (n - 100) / 26);
    out[1] = static_cast<char>('A' + (n - 100) % 26);
  } else if (n < 1244) {
    const unsigned r = (n - 334) % 35;
    out[0] = static_cast<char>('A' + (n - 334) / 35);
    out[1] = static_cast<char>(r < 9 ? '1' + r : 'A' + (r - 9));
  } else {
    out[0] = out[1] = '?';
  }
}

// Must follow the PDB ordering, because the counter restarts whenever the residue differs from
// that of the atom before. Atoms that have a name do not use up a number.
void XqResiduePerception::NameUnnamedAtoms() {
  unsigned counter = 1;
  const XqResidue* previous = nullptr;
  XqResidue prev;
  for (XqAtomBase& a : XqAtomsOf(m_mol)) {
    const XqResidue& r = XqAtomResidue(a);
    if (!previous || !XqSameResidue(prev, r)) counter = 1;
    prev = r;
    previous = &prev;
    const char* own = a.GetName();
    if (own && *own) continue;
    const char* sym = XqElementSymbol(a.GetAtomicNum());
    char name[5] = {' ', 'X', ' ', ' ', '\0'};
    if (sym && *sym) {
      // The symbol is right-aligned in the first two columns and the counter takes the last two,
      // so the first unnamed carbon of a residue becomes " C1 ".
      name[0] = sym[1] ? sym[0] : ' ';
      name[1] = sym[1] ? static_cast<char>(std::toupper(static_cast<unsigned char>(sym[1]))) : sym[0];
    }
    bool heavy = false;
    for (XqAtomBase& n : XqNbrsOf(a))
      if (!n.IsHydrogen()) heavy = true;
    if (heavy) {
      CounterChars(counter, name + 2);
      for (XqAtomBase& h : XqNbrsOf(a)) {
        if (!h.IsHydrogen()) continue;
        const char* hn = h.GetName();
        // The hydrogens take the counter of their atom: those on " C1 " become " H1 ". The first
        // character of an existing name is kept.
        char renamed[5] = {hn && *hn ? hn[0] : ' ', 'H', name[2], name[3], '\0'};
        h.SetName(renamed);
      }
      ++counter;
    } else if (!(sym && *sym)) {
      std::memcpy(name, " UNK", 5);
    }
    a.SetName(name);
  }
}

void XqResiduePerception::Run() {
  // Peptides.
  for (XqAtomBase* a : m_order) {
    XqWork& w = W(*a);
    const unsigned d = HeavyDegree(*a);
    w.classes = 0;
    // Element and heavy degree give the starting candidates: a carbon with three heavy neighbours
    // may be an alpha carbon with a side chain (0x10) or a carbonyl carbon (0x100, 0x400).
    if (w.element == 6) w.classes = d == 2 ? 0x220 : d == 3 ? 0x510 : 0;
    else if (w.element == 7) w.classes = d == 1 ? 0x2 : d == 2 ? 0x9 : d == 3 ? 0x4 : 0;
    else if (w.element == 8) w.classes = d == 1 ? 0x3000 : 0;
  }
  Propagate(kTableA, std::size(kTableA));
  // Free chain ends start first so that numbering runs from the N-terminus. Nitrogens with a
  // foreign carbon follow, with their caps, and last the inner nitrogens no walk has reached, as
  // in a ring.
  for (XqAtomBase* a : m_order)
    if (!W(*a).kind && (W(*a).classes & 0x2)) WalkPeptide(*a, 1, 1, NextChain());
  for (XqAtomBase* a : m_order)
    if (!W(*a).kind && (W(*a).classes & 0x8) && !(W(*a).classes & 0x1)) {
      WalkPeptide(*a, 1, 1, NextChain());
      PerceiveCaps(*a);
    }
  for (XqAtomBase* a : m_order)
    if (!W(*a).kind && (W(*a).classes & 0x1)) WalkPeptide(*a, 1, 1, NextChain());
  // Candidates that no walk reached lose their classes, or the template matching and flooding
  // below would treat them as backbone.
  for (XqAtomBase* a : m_order)
    if (!W(*a).kind) W(*a).classes = 0;
  for (XqAtomBase* a : m_order)
    if (W(*a).classes & 0x30)
      if (const char* residue = MatchTemplate(*a, kSideChainSteps, kSideChainEntries,
                                              std::size(kSideChainEntries), kSideChainNames))
        NameResidue(W(*a).residueNumber, W(*a).chain, residue);
  FloodUnknown(0x1C);

  // Nucleotides.
  for (XqAtomBase* a : m_order) {
    XqWork& w = W(*a);
    const unsigned d = HeavyDegree(*a);
    w.classes = 0;
    // The bits now refer to kTableB. Kinds and chains from the peptide pass remain and keep those
    // atoms from being walked again.
    if (w.element == 6) w.classes = d == 1 ? 0x20000 : d == 2 ? 0x1020 : d == 3 ? 0x44940 : 0;
    else if (w.element == 8) w.classes = d == 1 ? 0x2414 : d == 2 ? 0x10288 : 0;
    else if (w.element == 15) w.classes = d == 3 ? 0x2 : d == 4 ? 0x8001 : 0;
  }
  Propagate(kTableB, std::size(kTableB));
  for (XqAtomBase* a : m_order) {
    if (W(*a).kind) continue;
    // A walk starts at an O5' without phosphate or at a phosphorus that no O3' precedes.
    // Phosphorus of class 0x1 is reached from the residue before it.
    if (W(*a).classes & 0x10) WalkNucleotide(*a, 53, 1, NextChain());
    else if (W(*a).classes & 0x8002) WalkNucleotide(*a, 50, 1, NextChain());
  }
  for (XqAtomBase* a : m_order)
    if ((W(*a).classes & 0x44000) && W(*a).kind == 62)
      if (const char* base = MatchTemplate(*a, kBaseSteps, kBaseEntries, std::size(kBaseEntries),
                                           kBaseNames))
        NameBase(*a, base);
  FloodUnknown(0x44000);

  // Ligands come before single atoms because they set m_nextResidue, and Store must wait until
  // both have filled in the work data.
  PerceiveHetGroups();
  SingleAtomsAndWaters();
  Store();
  XqNameAllResidueHydrogens(m_mol);
  XqOrderAtomsPDB(m_mol);
  NameUnnamedAtoms();
  // Serial numbers follow the order that XqOrderAtomsPDB produced, starting at 1.
  int serial = 1;
  for (XqAtomBase& a : XqAtomsOf(m_mol)) {
    if (!XqAtomHasResidue(a)) continue;
    XqResidue r = XqAtomResidue(a);
    r.SetSerialNumber(serial++);
    XqStoreAtomResidue(a, r);
  }
}

}  // namespace

// The perception itself works from the bond graph; residue data already present matters where
// option asks Store to keep it.
void XqPerceiveResidues(XqMolBase& mol, unsigned option) {
  XqResiduePerception(mol, option).Run();
}

}  // namespace XqChem
