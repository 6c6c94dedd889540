// E and Z with a locant name the chain's double bond by its lower locant: a
// locant that is the upper end of a double bond names none, and the name
// fails rather than give that bond's descriptor to another bond or drop it.
// One E or Z without a locant where two double bonds could take it fails
// likewise. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// By hand: "3E" stands on the upper end of the 2-ene; written beside "2E"
// it configured the 2-ene twice and left the 4-ene open.
TEST(DoubleBondDescriptorLocantReadings, UpperEndLocantBesideLowerFails) {
  const char* e = "The stereo descriptor E names no stereocentre or double bond it can set";
  const FailCase failures[] = {
      {"(2E,3E)-hexa-2,4-dienoic acid", e},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A lone upper-end locant can name no other bond: the double bond it ends
// takes it, as before (OPSIN reads these the same way).
TEST(DoubleBondDescriptorLocantReadings, LoneUpperEndLocantReads) {
  const NameCase cases[] = {
      {"(3E)-3-phenylprop-2-enal", "O=C/C=C/c1ccccc1"},
      {"(3Z)-but-2-ene", "C/C=C\\C"},
      {"(4Z)-hex-3-en-1-ol", "CC/C=C\\CCO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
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

// By hand: before an ester whose alcohol and acid groups both have a
// stereo double bond, an E or Z written first may be the alcohol's (where
// IUPAC puts it) or the acid's (where drawing programs put every
// descriptor); before a diene either bond may be meant. It went to the
// acid's or the first bond; the name now fails as one R or S before two
// centres does.
TEST(DoubleBondDescriptorLocantReadings, UnlocatedLetterBeforeTwoBondsFails) {
  const char* e = "The stereo descriptor E without a locant could name more than one double bond";
  const char* z = "The stereo descriptor Z without a locant could name more than one double bond";
  const FailCase failures[] = {
      {"(E)-but-2-enyl but-2-enoate", e},
      {"(E)-hex-2-enyl hex-2-enoate", e},
      {"(E)-but-2-enyl 3-phenylprop-2-enoate", e},
      {"(E)-3-phenylprop-2-enyl but-2-enoate", e},
      {"(Z)-hex-3-enyl 2-methylbut-2-enoate", z},
      {"(E)-hexa-2,4-dienoic acid", e},
      {"trans-2,4-hexadiene", e},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // One stereo bond, a descriptor for each bond, or one for each copy: as
  // before.
  const NameCase cases[] = {
      {"(E)-but-2-enyl butanoate", "C(CCC)(=O)OC\\C=C\\C"},
      {"(E)-ethyl but-2-enoate", "C(\\C=C\\C)(=O)OCC"},
      {"(2E)-but-2-en-1-yl (2Z)-but-2-enoate", "C(\\C=C/C)(=O)OC\\C=C\\C"},
      {"(E)-3,7-dimethylocta-2,6-dien-1-ol", "C\\C(=C/CO)\\CCC=C(C)C"},
      {"bis[(E)-but-2-enyl] ether", "C(\\C=C\\C)OC\\C=C\\C"},
      {"(E)-hex-2-enoic anhydride", "C(\\C=C\\CCC)(=O)OC(\\C=C\\CCC)=O"},
      {"(E,E)-hexa-2,4-dienoic acid", "C(\\C=C\\C=C\\C)(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
