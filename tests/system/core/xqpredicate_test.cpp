// Function objects: the conjunction, the tag predicate and the index test.
#include "xqsystem/xqpredicate.h"

#include <gtest/gtest.h>

#include "xqsystem/xqbasedata.h"

using namespace XqSystem;

namespace {

// A minimal operand for the predicates: it has just the GetIndex call that XqHasIdx needs.
struct IndexedThing {
  unsigned index;
  unsigned GetIndex() { return index; }
};

// Gives a constant answer and, when handed a counter, counts how often it is asked. Copies keep
// the same counter pointer, so calls made on a copy inside a conjunction still reach the test's
// local variable.
class Fixed : public XqUnaryPredicate<IndexedThing> {
 public:
  explicit Fixed(bool answer, int* calls = nullptr) : m_answer(answer), m_calls(calls) {}
  bool operator()(const IndexedThing&) const override {
    if (m_calls) ++*m_calls;
    return m_answer;
  }
  Fixed* CreateCopy() const override { return new Fixed(*this); }

 private:
  bool m_answer;
  int* m_calls;
};

TEST(XqPredicate, ConjunctionTruthTableAndShortCircuit) {
  IndexedThing x{0};
  const bool table[][3] = {{true, true, true}, {true, false, false}, {false, true, false},
                           {false, false, false}};
  for (const auto& row : table) {
    int secondCalls = 0;
    // Both operands are temporaries that die at the end of this statement, so the conjunction has
    // to work on copies of its own.
    XqAnd<IndexedThing> both(Fixed(row[0]), Fixed(row[1], &secondCalls));
    EXPECT_EQ(both(x), row[2]);
    EXPECT_EQ(secondCalls, row[0] ? 1 : 0);  // the spy is never asked after a rejection
  }
  EXPECT_FALSE(XqMakeAnd<IndexedThing>(Fixed(true), Fixed(false))(x));
}

TEST(XqPredicate, CopyOfConjunctionOutlivesOriginalAndOperands) {
  IndexedThing x{0};
  XqUnaryPredicate<IndexedThing>* copy;
  {
    auto* accept = new Fixed(true);
    auto* alsoAccept = new Fixed(true);
    // The operands live on the heap so that they can be deleted before the copy is used; a copy
    // that merely borrowed them would read freed memory below.
    auto* original = new XqAnd<IndexedThing>(*accept, *alsoAccept);
    copy = original->CreateCopy();
    delete original;
    delete accept;
    delete alsoAccept;
  }
  EXPECT_TRUE((*copy)(x));
  // Copying must also work from a copy, whose own source is already gone.
  XqUnaryPredicate<IndexedThing>* copyOfCopy = copy->CreateCopy();
  delete copy;
  EXPECT_TRUE((*copyOfCopy)(x));
  delete copyOfCopy;
}

TEST(XqPredicate, EqualTagAcceptsExactlyItsTag) {
  // Both objects carry the same value, 1, so only the tag can tell them apart.
  XqBaseDataT<int> seven(7, 1), eight(8, 1);
  XqEqualTag isSeven(7);
  EXPECT_TRUE(isSeven(seven));
  EXPECT_FALSE(isSeven(eight));
  XqUnaryPredicate<XqBaseData>* copy = isSeven.CreateCopy();
  EXPECT_TRUE((*copy)(seven));
  delete copy;
}

TEST(XqPredicate, HasIdxKeepsItsIndexInCopies) {
  XqHasIdx<IndexedThing> two(2);
  IndexedThing a{2}, b{3};
  EXPECT_TRUE(two(a));
  EXPECT_FALSE(two(b));
  // Checking a match and a mismatch on the copy shows that it still compares with 2: index 2
  // passes, 3 does not.
  XqUnaryPredicate<IndexedThing>* copy = two.CreateCopy();
  EXPECT_TRUE((*copy)(a));
  EXPECT_FALSE((*copy)(b));
  delete copy;
}

}  // namespace
