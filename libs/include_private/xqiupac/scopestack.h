// The scope stack of one parse: a scope per bracket or functional-class
// word, each with the substituent records waiting for their parent and the
// queue of locants read for them.
//
// A scope collects the prefixes read in it as PendingAttachment records: the
// pending list holds those read since the last hyphen (a fragment prefix read
// next takes them as its own substituents), the resolved list those that wait
// for the parent. Records and queued locants are pooled objects, so a parse
// reuses their blocks.
#ifndef XQIUPAC_SCOPESTACK_H
#define XQIUPAC_SCOPESTACK_H

#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"
#include "xqiupac/xqtokencode.h"
#include "xqsystem/xqmempool.h"

namespace XqIUPAC {

// A descriptor letter ('E', 'Z', 'R' or 'S') of a scope with the locant it
// names, 0 for the default position. word is 1 for the E or Z of a cis or
// trans word, which is dropped where it names no double bond (the relative
// configuration of "cis-4-hydroxyproline"), else 0.
struct StereoRecord {
  unsigned code;
  LocantCode locant;
  unsigned word;
  // Handed on to the atoms, bonds or unlocated descriptors of the name.
  bool taken = false;
  // The molecule's atom count when the descriptor's list was read: the
  // atoms of the word it stands before are built from there on, and records
  // of one list share it.
  unsigned firstAtom = 0;
  // The list opens a word after a blank, the words before it built: its
  // letters are that word's ("1-phenylethyl (R)-lactate", "cinnamyl
  // (E)-cinnamate"), never those of a word before it.
  bool ownWord = false;
};

// The word value of "(cis)-" and "(trans)-": a cis or trans word that a
// parent with its own stereocentres takes as restating them.
inline constexpr unsigned kBracketedStereoWord = 2;

// A substituent, hydrogen or neutralisation waiting for its parent.
// kind: 1, 2, 3 the order of the bond to the parent; 5 add one hydrogen;
// 6 remove one hydrogen; 7 neutralise the parent's anion.
struct PendingAttachment {
  XQ_POOLED_OBJECT(PendingAttachment)
  PendingAttachment* next;
  XqChem::XqAtomBase* atom;  // null for hydrogen records
  LocantCode locant;         // a locant, or a role 0-9
  unsigned kind;
  // One of several unlocated copies that all take one carbon (trimethylol).
  bool gathered = false;
  // One of the copies of an unlocated multiplied group ("dimethyl").
  bool multiplied = false;
  // Which copy of its multiplied group a multiplied record is (0: the first)
  // and how many copies the group has.
  unsigned copy = 0;
  unsigned copies = 0;
  // A hydrogen record of a hydro prefix ("1,2-dihydro"), not of indicated
  // or added hydrogen: its atom must have a bond to spare.
  bool hydroPrefix = false;
  // A hydro record whose prefix a hyphen ends ("1,2-dihydro-"): the
  // hydrogens are the parent's, not those of a group with a locant of its own
  // that follows ("1,2-dihydro-1-phenylnaphthalene").
  bool hyphenEnded = false;
  // The prefixes of a stretch of the name that ends in a hyphen share a
  // segment number (0: none); alternative is the atom of this record's locant
  // in the group named next after that hyphen, taken when the parent has no
  // place for the stretch (hyphensegments.cpp). source numbers that group's
  // fragment.
  unsigned segment = 0;
  XqChem::XqAtomBase* alternative = nullptr;
  unsigned source = 0;
  // That group took located prefixes written onto it without a hyphen
  // ("3-chloro-4-fluorophenyl"): the stretch runs on into them.
  bool runsIntoGroup = false;
  // That group took unlocated copies of one group on its ring that fit more
  // than one way beside this stretch ("4-chloro-dimethylphenyl"): carried
  // there, the stretch leaves the copies' places open.
  bool besideOpenCopies = false;
  // One of the unlocated copies of a multiplied suffix group
  // ("ethanedicarboxylic acid"), which the parent's hydrogens may take in
  // more than one arrangement.
  bool suffixCopy = false;
};

// Deletes a list of attachment records.
void FreeAttachmentRecords(PendingAttachment* record);

struct LocantNode {
  XQ_POOLED_OBJECT(LocantNode)
  LocantNode* next;
  LocantCode locant;
};

// One bracket or functional-class scope of the name.
struct NameScope {
  XQ_POOLED_OBJECT(NameScope)
  NameScope* outer = nullptr;
  std::vector<StereoRecord> stereo;
  // The token that closes the scope: ")" "]" "}" or a class word; 0 for the
  // outermost scope.
  unsigned kind = 0;
  unsigned multiplier = 1;
  PendingAttachment* resolved = nullptr;  // newest first
  PendingAttachment* pending = nullptr;   // newest first
  // Into the resolved list: the records from here on belong to the
  // enclosing parent, those before it to the substituent after a blank.
  PendingAttachment* marker = nullptr;
  unsigned count = 0;  // queued locants
  LocantNode* head = nullptr;
  LocantNode* tail = nullptr;
  FragmentPtr saved;  // the parser's fragment when the scope opened
  // A bracket keeps the enclosing scope's open hyphen stretch for it: the
  // groups inside the bracket do not close a stretch written before it
  // ("1-methyl-5-(phenylmethyl)-1H-benzimidazol-2-ylmethanol").
  unsigned outerOpenSegment = 0;
  // The bracket opens right after a descriptor list ("(1R,2S)-(2-methyl
  // cyclohexyl)"): the list may be the bracketed group's.
  bool afterDescriptorList = false;
};

// The stack of scopes; it always holds the outermost scope.
class ScopeStack {
 public:
  ScopeStack();
  ~ScopeStack();
  ScopeStack(const ScopeStack&) = delete;
  ScopeStack& operator=(const ScopeStack&) = delete;

  // The innermost open scope.
  NameScope* Top() { return m_top; }
  const NameScope* Top() const { return m_top; }
  bool InOutermost() const { return m_top->outer == nullptr; }

  // Opens a scope closed by kind; saved (the parser's fragment) is kept
  // until the scope is taken apart.
  NameScope* Push(unsigned kind, FragmentPtr saved);
  // Closes the innermost scope with its records and queued locants (the
  // outermost one too: Reset or Clear follow).
  void Pop();
  // Closes every scope.
  void Clear();
  // Closes every scope and opens a fresh outermost one.
  void Reset();

  // Records of the innermost scope.
  void AddPending(XqChem::XqAtomBase* atom, LocantCode locant, unsigned kind);
  void MovePendingToResolved();
  void ClearResolved();
  void ClearPending();
  // The number of resolved records.
  unsigned CountResolved() const;
  // Unlinks the newest resolved record and hands it to the caller (null
  // when there is none); the marker moves past it.
  PendingAttachment* TakeNewestResolved();
  // Unlinks the last record from the marker on that waits for the
  // substituent after a blank: a plain one (locant a role) or one of this
  // locant (with locatedOnly, only one of this locant); null when none.
  PendingAttachment* TakeWaitingRecord(LocantCode locant, bool locatedOnly = false);
  // Puts a taken record back first among the waiting ones.
  void ReturnWaitingRecord(PendingAttachment* record);
  // Closes the innermost scope and puts its resolved records in front of
  // the enclosing scope's (a bracket that only groups prefixes).
  void PopJoiningResolved();
  // The same into the enclosing scope's pending list, for prefixes that go
  // with those read before the bracket ("tert-butyl(dimethyl)silyl").
  void PopJoiningPending();

  // The locant queue of the innermost scope.
  LocantNode* QueueLocant(LocantCode locant);
  // Removes the head of the queue and returns its locant (0 when empty).
  LocantCode TakeLocantHead();
  // Removes the tail of the queue and returns its locant (0 when empty).
  LocantCode TakeLocantTail();

 private:
  void PopJoining(bool pending);

  NameScope* m_top;
};

}  // namespace XqIUPAC

#endif  // XQIUPAC_SCOPESTACK_H
