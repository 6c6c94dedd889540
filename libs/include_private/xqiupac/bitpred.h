// An atom predicate over a bit labelling of the atoms: true for the atoms
// whose word has a bit in common with the mask. The array belongs to the
// code that builds the predicate, which changes the mask between uses to
// select different components of one labelling.
#ifndef XQIUPAC_BITPRED_H
#define XQIUPAC_BITPRED_H

#include <cstdint>

#include "xqchem/xqmolbase.h"
#include "xqsystem/xqpredicate.h"

namespace XqIUPAC {

class BitPred : public XqSystem::XqUnaryPredicate<XqChem::XqAtomBase> {
 public:
  BitPred(const std::uint32_t* words, unsigned length, std::uint32_t mask)
      : m_words(words), m_length(length), m_mask(mask) {}

  bool operator()(const XqChem::XqAtomBase& atom) const override {
    const unsigned index = atom.GetIndex();
    return index < m_length && (m_words[index] & m_mask) != 0;
  }
  // Shares the array.
  BitPred* CreateCopy() const override { return new BitPred(m_words, m_length, m_mask); }

  void SetMask(std::uint32_t mask) { m_mask = mask; }
  std::uint32_t GetMask() const { return m_mask; }

 private:
  const std::uint32_t* m_words;
  unsigned m_length;
  std::uint32_t m_mask;
};

}  // namespace XqIUPAC

#endif  // XQIUPAC_BITPRED_H
