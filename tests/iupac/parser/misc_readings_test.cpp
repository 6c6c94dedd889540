// Names that once gave another molecule than the one they mean: methylol
// trivial names, bracketed runs of located prefixes, groups kept by a
// phosphoryl after a hyphen, half esters named with "mono" and the
// arylacetamido groups. Expected structures are OPSIN's for the name or for
// a systematic name of the same compound, or written by hand (marked).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser_test_util.h"
#include "afterparse/strayfragments.h"
#include "afterparse/valenceguard.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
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

// Dictionary entries that hold every atom index leave no stray, whatever
// the pieces (the ranges by hand).
TEST(MiscReadings, DictionaryEntriesHoldingEveryAtomLeaveNoStray) {
  using Entries = std::vector<std::pair<unsigned, unsigned>>;
  const struct {
    unsigned limit;
    Entries entries;
    bool all;
  } cases[] = {
      {0, {}, true},
      {10, {}, false},
      {10, {{0, 10}}, true},
      {10, {{0, 12}}, true},
      {10, {{0, 4}, {4, 10}}, true},
      {10, {{4, 10}, {0, 4}}, true},
      {10, {{0, 4}, {5, 10}}, false},
      {10, {{1, 10}}, false},
      {10, {{0, 9}}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(XqIUPAC::AllInWholeEntries(c.limit, c.entries), c.all) << c.limit;
  // A stray beside its word (as above) is none when an entry holds both.
  XqChem::XqGraphMol mol;
  ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, "c1ccccc1.C[Si](C)(C)C(C)*"));
  const Entries whole{{0, mol->GetAtomIndexLimit()}};
  EXPECT_TRUE(XqIUPAC::AllInWholeEntries(mol->GetAtomIndexLimit(), whole));
  EXPECT_FALSE(XqIUPAC::AllAtomsJoined(*mol));
  EXPECT_TRUE(XqIUPAC::NoStrayPieces(*mol, {}, whole));
}

// The pieces numbered by the union of bond ends, as the library's flood fill
// numbers them (XqLabelComponents, the reference): in the order of their
// first atoms, lone atoms included, 0 at the index of a deleted atom. The
// piece counts, before and after deleting the atom of index 1, by hand.
TEST(MiscReadings, PiecesNumberedAsTheFloodFillNumbersThem) {
  const struct {
    const char* smiles;
    unsigned pieces;
    unsigned afterDelete;
  } cases[] = {
      {"CCO", 1, 2},
      {"[Na+].CC(=O)[O-]", 2, 2},
      {"C1CC1.O.Cl.c1ccccc1C", 4, 4},
      {"CC.C(CC)C.[Cl-].[Cl-]", 4, 4},
      {"[Fe].[Fe].O", 3, 2},
      {"CCC(O)C.[K+]", 2, 3},
  };
  for (const auto& c : cases) {
    for (const bool deleteOne : {false, true}) {
      XqChem::XqGraphMol mol;
      ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, c.smiles)) << c.smiles;
      if (deleteOne) {
        XqChem::XqAtomBase* atom = nullptr;
        for (XqChem::XqAtomBase& a : XqChem::XqAtomsOf(*mol))
          if (a.GetIndex() == 1) atom = &a;
        ASSERT_NE(atom, nullptr);
        ASSERT_TRUE(mol->DeleteAtom(atom)) << c.smiles;
      }
      const unsigned expected = deleteOne ? c.afterDelete : c.pieces;
      const unsigned limit = mol->GetAtomIndexLimit();
      std::vector<unsigned> ours(limit, 99), reference(limit, 99);
      EXPECT_EQ(XqIUPAC::LabelPieces(*mol, ours.data()), expected) << c.smiles << deleteOne;
      EXPECT_EQ(XqChem::XqLabelComponents(*mol, reference.data()), expected) << c.smiles;
      EXPECT_EQ(ours, reference) << c.smiles << " deleted: " << deleteOne;
    }
  }
}

// The one scan before the settling passes: an anion or a neutral nitrogen
// with four bonds anywhere asks for the passes (and no message yet, even
// past an over-valent atom, which the passes may mend); otherwise it gives
// the guard's verdict and message. Valences by hand.
TEST(MiscReadings, ValenceScanBeforeSettling) {
  const struct {
    const char* smiles;
    bool settlingNeeded;
    bool within;
    const char* message;  // a part of the message, or null for none
  } cases[] = {
      {"CCO", false, true, nullptr},
      {"CC(C)(C)(C)C", false, false, "above its highest usual valence"},
      {"C[S](C)C", false, false, "three bonds without a charge"},
      {"CC(C)(C)(C)C.[Cl-]", true, true, nullptr},
      {"[O-]C(C)(C)(C)(C)C", true, true, nullptr},
      {"CN(C)(C)C", true, true, nullptr},
      {"C[N+](C)(C)C.CC(=O)[O-]", true, true, nullptr},
      {"C[N+](C)(C)C", false, true, nullptr},
      {"C=[N+]12CCC(CC1)CC2", false, false, "above its highest usual valence 4"},
      {"O=N(=O)c1ccccc1", false, true, nullptr},
  };
  for (const auto& c : cases) {
    XqChem::XqGraphMol mol;
    ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, c.smiles)) << c.smiles;
    XqMessageCapture messages;
    const XqIUPAC::ValenceScan scan = XqIUPAC::ScanValencesBeforeSettling(*mol);
    EXPECT_EQ(scan.settlingNeeded, c.settlingNeeded) << c.smiles;
    EXPECT_EQ(scan.within, c.within) << c.smiles;
    bool told = false;
    for (const std::string& line : messages.lines)
      told = told || (c.message && line.find(c.message) != std::string::npos);
    EXPECT_EQ(told, c.message != nullptr) << c.smiles;
    EXPECT_EQ(messages.lines.size(), c.message ? 1u : 0u) << c.smiles;
    // Without the cues the verdict is the guard's own.
    if (!c.settlingNeeded) {
      XqMessageCapture again;
      EXPECT_EQ(XqIUPAC::WithinUsualValences(*mol), c.within) << c.smiles;
    }
  }
}

// Acyclic names come out with no ring flag and their rings perceived; a
// ring name keeps its ring flags (by hand).
TEST(MiscReadings, AcyclicNamesHaveNoRingFlags) {
  const struct {
    const char* name;
    unsigned ringAtoms;
  } cases[] = {
      {"2-methylpropan-1-ol", 0}, {"3-ethoxyprop-1-ene", 0}, {"N,N-dimethylacetamide", 0},
      {"cyclohexylmethanol", 6},  {"2-phenylethanol", 6},
  };
  for (const auto& c : cases) {
    XqChem::XqGraphMol mol;
    ASSERT_TRUE(XqIUPAC::NameToStructure(*mol, c.name)) << c.name;
    EXPECT_TRUE(mol->HasStateFlag(XqChem::XqMolState::RingsPerceived)) << c.name;
    unsigned ringAtoms = 0, ringBonds = 0;
    for (const XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(*mol)) ringAtoms += atom.IsInRing();
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*mol)) ringBonds += bond.IsInRing();
    EXPECT_EQ(ringAtoms, c.ringAtoms) << c.name;
    EXPECT_EQ(ringBonds, c.ringAtoms) << c.name;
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
