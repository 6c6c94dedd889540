// Helpers of the name parser tests: molecules compared as canonical SMILES
// of our writer, and tables of names checked against their structures.
#ifndef NOMCRAFT_TESTS_IUPAC_PARSER_TEST_UTIL_H
#define NOMCRAFT_TESTS_IUPAC_PARSER_TEST_UTIL_H

#include <string>

#include <gtest/gtest.h>

#include "xqchem/xqaromaticity.h"
#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/xqcasuninvert.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestsupport.h"

namespace XqTest {

// Canonical isomeric SMILES (stereo, isotopes, charges) of a molecule.
inline std::string Canonical(const XqChem::XqMolBase& mol) {
  return XqChem::XqWriteCanonicalIsomericSmiles(mol);
}

// The same for a SMILES text read by our reader, with its aromaticity
// perceived under the default model (as the parse entry does); empty when
// the text does not read.
inline std::string CanonicalOfSmiles(const char* smiles) {
  XqChem::XqGraphMol mol;
  if (!XqChem::XqReadSmilesInto(*mol, smiles)) return std::string();
  XqChem::XqClearAromaticity(*mol);
  XqChem::XqPerceiveRings(*mol);
  XqChem::XqPerceiveAromaticity(*mol, XqChem::XqAromaticModelDefault, true, 0, false);
  return Canonical(*mol);
}

// A name and the structure expected for it.
struct NameCase {
  const char* name;
  const char* smiles;
};

// Each name reads, and to the structure of its SMILES.
inline void ExpectStructures(const NameCase* begin, const NameCase* end) {
  for (const NameCase* c = begin; c != end; ++c) {
    XqChem::XqGraphMol mol;
    EXPECT_TRUE(XqIUPAC::NameToStructure(*mol, c->name)) << c->name;
    EXPECT_EQ(Canonical(*mol), CanonicalOfSmiles(c->smiles)) << c->name;
  }
}

// Each CAS index-style name, put back in reading order as the program does,
// reads to the structure of its SMILES.
inline void ExpectCasStructures(const NameCase* begin, const NameCase* end) {
  for (const NameCase* c = begin; c != end; ++c) {
    const std::string name = XqIUPAC::UninvertCasName(c->name);
    EXPECT_FALSE(name.empty()) << c->name;
    XqChem::XqGraphMol mol;
    EXPECT_TRUE(XqIUPAC::NameToStructure(*mol, name.c_str())) << c->name;
    EXPECT_EQ(Canonical(*mol), CanonicalOfSmiles(c->smiles)) << c->name;
  }
}

// The name fails, with a message that contains text.
inline void ExpectFailureWithText(const char* name, const char* text) {
  XqChem::XqGraphMol mol;
  XqMessageCapture messages;
  EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
  EXPECT_NE(messages.Text().find(text), std::string::npos) << name << ": " << messages.Text();
}

// Each name fails, with a message.
inline void ExpectFailures(const char* const* begin, const char* const* end) {
  for (const char* const* name = begin; name != end; ++name) {
    XqChem::XqGraphMol mol;
    XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, *name)) << *name;
    EXPECT_FALSE(messages.lines.empty()) << *name;
  }
}

// A name that must fail, and a part of the message it must give.
struct FailCase {
  const char* name;
  const char* message;
};

// Each name fails, with a message that contains the case's text.
inline void ExpectFailures(const FailCase* begin, const FailCase* end) {
  for (const FailCase* c = begin; c != end; ++c) ExpectFailureWithText(c->name, c->message);
}

}  // namespace XqTest

#endif  // NOMCRAFT_TESTS_IUPAC_PARSER_TEST_UTIL_H
