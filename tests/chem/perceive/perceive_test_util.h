// Helpers of the perception and SMILES tests.
#ifndef NOMCRAFT_TESTS_PERCEIVE_TEST_UTIL_H
#define NOMCRAFT_TESTS_PERCEIVE_TEST_UTIL_H

#include <string>
#include <vector>

#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolhandle.h"
#include "xqsystem/xqerror.h"

namespace XqTest {

// Captures the warnings of the process message handler while alive. The
// back end in place is kept alive and reinstalled unchanged afterwards, with
// the ownership it had: installing this capture must not delete it.
class CaptureWarnings : public XqSystem::XqErrorHandlerImplBase {
 public:
  CaptureWarnings() {
    XqSystem::XqErrorHandler& handler = XqSystem::XqGlobalErrorHandler;
    m_previous = handler.GetImpl();
    {
      // A copy of the handler duplicates its back end exactly when the
      // handler owns it.
      XqSystem::XqErrorHandler probe(handler);
      m_previousOwned = probe.GetImpl() != m_previous;
    }
    // Take the back end over before replacing it, so it is not deleted.
    handler.SetImpl(m_previous, false);
    SetLevel(XqSystem::XqErrorLevel::Debug);
    handler.SetImpl(this, false);
  }
  ~CaptureWarnings() override {
    XqSystem::XqGlobalErrorHandler.SetImpl(m_previous, m_previousOwned);
  }
  CaptureWarnings(const CaptureWarnings&) = delete;
  CaptureWarnings& operator=(const CaptureWarnings&) = delete;

  void Report(unsigned level, const std::string& text) override {
    if (level == XqSystem::XqErrorLevel::Warning) lines.push_back(text);
  }
  XqErrorHandlerImplBase* CreateCopy() const override { return nullptr; }

  std::vector<std::string> lines;

 private:
  XqSystem::XqErrorHandlerImplBase* m_previous;
  bool m_previousOwned = false;
};

// Atom or bond by index (molecule order).
XqChem::XqAtomBase* AtomAt(const XqChem::XqMolBase& mol, unsigned index);
XqChem::XqBondBase* BondAt(const XqChem::XqMolBase& mol, unsigned index);
XqChem::XqBondBase* BondBetween(const XqChem::XqMolBase& mol, unsigned a, unsigned b);

// Reads a SMILES into a new graph molecule; ok receives the reader's result.
XqChem::XqGraphMol Read(const std::string& smiles, bool* ok = nullptr);

// Writes with the flags.
std::string Write(const XqChem::XqMolBase& mol, unsigned flags);

// Reorders the molecule's atoms by a permutation drawn from seed (bonds
// follow their atoms' new order, stereo kept).
void ShuffleAtoms(XqChem::XqMolBase& mol, unsigned seed);

}  // namespace XqTest

#endif
