// Names that once gave another molecule than the one they mean: methylol
// trivial names, bracketed runs of located prefixes, groups kept by a
// phosphoryl after a hyphen, half esters named with "mono" and the
// arylacetamido groups. Expected structures are OPSIN's for the name or for
// a systematic name of the same compound, or written by hand (marked).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser_test_util.h"
#include "strayfragments.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;
using XqTest::XqMessageCapture;

// Unlocated methylol groups sit on one carbon, the first that takes them
// all; where no carbon can (urea) they spread as before. The nitrate ester
// by hand from OPSIN's trimethylolethane, the nitro groups uncharged as our
// writer puts them.
TEST(MiscReadings, MethylolGroupsGatherOnOneCarbon) {
  const NameCase cases[] = {
      {"trimethylolethane", "C(O)C(C)(CO)CO"},
      {"trimethylolpropane", "C(O)C(CC)(CO)CO"},
      {"tetramethylolmethane", "C(O)C(CO)(CO)CO"},
      {"dimethylolpropionic acid", "C(O)C(C(=O)O)(C)CO"},
      {"dimethylolbutanoic acid", "C(O)C(C(=O)O)(CC)CO"},
      {"trimethylolacetaldehyde", "C(O)C(C=O)(CO)CO"},
      {"trimethylolethane trinitrate", "CC(CON(=O)=O)(CON(=O)=O)CON(=O)=O"},
      {"trimethylolpropane triacrylate", "CCC(COC(=O)C=C)(COC(=O)C=C)COC(=O)C=C"},  // by hand
      {"dimethylolurea", "C(O)NC(NCO)=O"},
      {"2,2-dimethylolpropane", "C(O)C(C)(C)CO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A bracket whose last group carries its own locant only groups prefixes of
// the parent after it (OPSIN does not read these; its structures for the
// names without the brackets).
TEST(MiscReadings, BracketedLocatedPrefixesReachTheParent) {
  const NameCase cases[] = {
      {"(2-phenyl-2-trimethylsilyl)ethyl", "C[Si](C)(C)C(C*)c1ccccc1"},
      {"(2-phenyl-2-trimethylsilyl)ethyl acetate", "C[Si](C)(C)C(COC(C)=O)c1ccccc1"},
      {"(2-chloro-3-methyl)butyl", "ClC(C*)C(C)C"},
      {"(2-phenyl)ethyl", "C1(=CC=CC=C1)CC*"},
      {"(2-hydroxy)ethyl", "OCC*"},
      {"(2-phenyl)ethanol", "C1(=CC=CC=C1)CCO"},
      {"(4-nitro)phenol", "N(=O)(=O)C1=CC=C(C=C1)O"},
      // Brackets around a group with its own prefixes stay as they were.
      {"(4-chlorophenyl)methanol", "ClC1=CC=C(C=C1)CO"},
      {"(2-pyridyl)methyl", "N1=C(C=CC=C1)C*"},
      {"(1-methylethyl)benzene", "CC(C)C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An unbonded piece beside a group of the same size is a stray when its
// elements differ (benzene beside a trimethylsilylethyl group of six heavy
// atoms) or when only the group carries the attachment point of a
// substituent name; equal copies made by a multiplier are not.
TEST(MiscReadings, StrayOfTheSameSizeFails) {
  const std::vector<unsigned> oneWord;
  const std::vector<std::pair<unsigned, unsigned>> noEntries;
  for (const char* smiles : {"c1ccccc1.C[Si](C)(C)C(C)*", "c1ccccc1.*c1ccccc1"}) {
    XqChem::XqGraphMol mol;
    ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, smiles));
    XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NoStrayFragments(*mol, oneWord, noEntries)) << smiles;
    bool told = false;
    for (const std::string& line : messages.lines)
      told = told || line.find("not bonded to the rest of the molecule") != std::string::npos;
    EXPECT_TRUE(told) << smiles;
  }
  for (const char* smiles : {"CCO*.CCO*", "c1ccccc1.c1ccccc1"}) {
    XqChem::XqGraphMol mol;
    ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, smiles));
    EXPECT_TRUE(XqIUPAC::NoStrayFragments(*mol, oneWord, noEntries)) << smiles;
  }
}

// Phosphoryl keeps the groups written before it across a hyphen: the amino
// nitrogen gets P(=O)(Cl)(OAr). OPSIN's structures for the bracketed names.
TEST(MiscReadings, PhosphorylTakesItsGroupsAcrossAHyphen) {
  const NameCase cases[] = {
      {"(2S)-cyclohexyl 2-(chloro(naphthalen-1-yloxy)-phosphorylamino)-3-methylbutanoate",
       "ClP(=O)(OC1=CC=CC2=CC=CC=C12)N[C@H](C(=O)OC1CCCCC1)C(C)C"},
      {"chloro(phenoxy)-phosphorylamino", "ClP(=O)(OC1=CC=CC=C1)N*"},
      {"chloro(naphthalen-1-yloxy)phosphorylamino", "ClP(=O)(OC1=CC=CC2=CC=CC=C12)N*"},
      {"diethoxyphosphoryl", "C(C)OP(=O)(OCC)*"},
      {"dichlorophosphoryl", "ClP(=O)(Cl)*"},
      {"dichlorophosphorylamino", "ClP(=O)(Cl)N*"},
      {"(diethoxyphosphoryl)methyl", "C(C)OP(=O)(OCC)C*"},
      {"N-(diethoxyphosphoryl)aniline", "C(C)OP(=O)(OCC)NC1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "mono" + alkyl before a polybasic acid's -ate names the half ester, an
// acid: OPSIN's structures of the systematic names (2-(ethoxycarbonyl)benzoic
// acid, methyl hydrogen sulfate ...), where OPSIN reads the "mono" names as
// lone anions. With a cation the anion stays.
TEST(MiscReadings, MonoEstersKeepTheirAcidGroups) {
  const NameCase cases[] = {
      {"monoethyl terephthalate", "C(C)OC(=O)C1=CC=C(C(=O)O)C=C1"},
      {"monoethylterephthalate", "C(C)OC(=O)C1=CC=C(C(=O)O)C=C1"},
      {"monobutyl phthalate", "C(CCC)OC(=O)C1=C(C(=O)O)C=CC=C1"},
      {"monomethyl succinate", "COC(CCC(=O)O)=O"},
      {"mono(2-ethylhexyl) phthalate", "C(C)C(COC(=O)c1c(cccc1)C(=O)O)CCCC"},
      {"monomethyl sulfate", "S(=O)(=O)(OC)O"},
      {"monoethyl phosphate", "P(=O)(OCC)(O)O"},
      {"monoethyl carbonate", "C(OCC)(O)=O"},
      {"sodium monomethyl succinate", "C(CCC(=O)[O-])(=O)OC.[Na+]"},
      {"monochloroacetate", "ClCC(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Unlocated aryl prefixes of acetamido go to the acetyl carbon, as in
// phenylacetamide; an N locant still puts them on the nitrogen (OPSIN).
TEST(MiscReadings, ArylAcetamidoIsTheAcylamino) {
  const NameCase cases[] = {
      {"phenylacetamido", "C1(=CC=CC=C1)CC(=O)N*"},
      {"phenylacetamidomethyl", "C1(=CC=CC=C1)CC(=O)NC*"},
      {"(4-chlorophenyl)acetamido", "ClC1=CC=C(C=C1)CC(=O)N*"},
      {"thienylacetamido", "S1C(=CC=C1)CC(=O)N*"},
      {"diphenylacetamido", "C1(=CC=CC=C1)C(C(=O)N*)C1=CC=CC=C1"},
      {"4-(phenylacetamido)phenol", "C1(=CC=CC=C1)CC(=O)NC1=CC=C(C=C1)O"},
      {"N-phenylacetamido", "C1(=CC=CC=C1)N(C(C)=O)*"},
      {"N-methyl-2-phenylacetamido", "CN(C(CC1=CC=CC=C1)=O)*"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
