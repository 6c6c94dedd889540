// The atom predicate over a bit labelling of the atoms.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "s2ntestkit.h"
#include "xqiupac/bitpred.h"

using XqIUPAC::BitPred;

TEST(BitPred, SelectsTheAtomsWhoseWordSharesABitWithTheMask) {
  XqChem::XqGraphMol mol;
  ReadPart(mol, "CCCCC");
  std::vector<XqChem::XqAtomBase*> atoms;
  for (XqChem::XqAtomBase& a : XqChem::XqAtomsOf(*mol)) atoms.push_back(&a);
  std::vector<std::uint32_t> words(atoms.size(), 0);
  words[atoms[0]->GetIndex()] = 1;
  words[atoms[1]->GetIndex()] = 2;
  words[atoms[2]->GetIndex()] = 3;
  BitPred pred(words.data(), static_cast<unsigned>(words.size()), 1);
  EXPECT_TRUE(pred(*atoms[0]));
  EXPECT_FALSE(pred(*atoms[1]));
  EXPECT_TRUE(pred(*atoms[2]));
  EXPECT_FALSE(pred(*atoms[3]));
  // The mask changes between uses; a copy shares the array.
  pred.SetMask(2);
  std::unique_ptr<BitPred> copy(pred.CreateCopy());
  words[atoms[3]->GetIndex()] = 2;
  EXPECT_TRUE((*copy)(*atoms[3]));
  EXPECT_TRUE((*copy)(*atoms[1]));
  EXPECT_FALSE((*copy)(*atoms[0]));
  // An atom beyond the array is not selected.
  BitPred shortPred(words.data(), 1, ~0u);
  EXPECT_FALSE(shortPred(*atoms[4]));
}
