// E and Z with a locant name the chain's double bond by its lower locant: a
// locant that is the upper end of a double bond names none, and the name
// fails rather than give that bond's descriptor to another bond or drop it.
// Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// By hand: "3E" stands on the upper end of the 2-ene and "5E" on that of
// the 4-ene; read through the atom's double bond they configured the 2-ene
// twice (the 4-ene left open) or the 4-ene as if named.
TEST(DoubleBondDescriptorLocantReadings, UpperEndLocantFails) {
  const char* e = "The stereo descriptor E names no stereocentre or double bond it can set";
  const char* z = "The stereo descriptor Z names no stereocentre or double bond it can set";
  const FailCase failures[] = {
      {"(2E,3E)-hexa-2,4-dienoic acid", e},
      {"(3E)-hexa-2,4-dienoic acid", e},
      {"(2E,5E)-hexa-2,4-dienoic acid", e},
      {"(3Z)-but-2-ene", z},
      {"(4Z)-hex-3-en-1-ol", z},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Descriptors on the lower locant, on ring, exocyclic and imine bonds and
// in substituents: as before.
TEST(DoubleBondDescriptorLocantReadings, LowerLocantsRead) {
  const NameCase cases[] = {
      {"(2E,4E)-hexa-2,4-dienoic acid", "C(\\C=C\\C=C\\C)(=O)O"},
      {"(2E,4E)-hexa-2,4-dien-1-ol", "C(\\C=C\\C=C\\C)O"},
      {"(2Z)-but-2-ene", "C\\C=C/C"},
      {"(3Z)-hex-3-en-1-ol", "C(C\\C=C/CC)O"},
      {"(2E,6Z)-nona-2,6-dienal", "C(\\C=C\\CC\\C=C/CC)=O"},
      {"(9Z,12Z)-octadeca-9,12-dienoic acid", "C(CCCCCCC\\C=C/C\\C=C/CCCCC)(=O)O"},
      {"(1Z,5Z)-cycloocta-1,5-diene", "C/1=C/CC\\C=C/CC1"},
      {"(2E)-2-benzylidenecyclohexan-1-one", "C(/C1=CC=CC=C1)=C/1\\C(CCCC1)=O"},
      {"(5E)-5-ethylidenebicyclo[2.2.1]hept-2-ene", "C(/C)=C/1\\C2C=CC(C1)C2"},
      {"(1E)-N-methylethanimine", "C/N=C/C"},
      {"(3E)-4-phenylbut-3-en-2-one", "C1(=CC=CC=C1)/C=C/C(C)=O"},
      {"[(1E)-prop-1-en-1-yl]benzene", "C(=C\\C)/C1=CC=CC=C1"},
      {"ethyl (2E)-but-2-enoate", "C(\\C=C\\C)(=O)OCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
