// Ring parents: ring words, fused names numbered by template, annulenes,
// Hantzsch-Widman names, replacement prefixes, cycloalkane, von Baeyer and
// spiro parents with their unsaturation endings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser_test_util.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestsupport.h"

using namespace XqChem;
using namespace XqIUPAC;
using XqTest::Canonical;
using XqTest::CanonicalOfSmiles;

namespace {

using XqTest::NameCase;

// Compares canonical forms of both structures, so the expected SMILES may be written in any atom
// order. ASSERT_TRUE leaves this helper at the first name that is not read, and the rows after it
// go untested in that run; a wrong structure is only recorded and the loop goes on.
void ExpectNames(const std::vector<NameCase>& cases) {
  for (const NameCase& c : cases) {
    XqGraphMol mol;
    XqTest::XqMessageCapture messages;
    ASSERT_TRUE(NameToStructure(*mol, c.name)) << c.name;
    EXPECT_EQ(Canonical(*mol), CanonicalOfSmiles(c.smiles)) << c.name;
  }
}

// A name passes only if it is refused and at least one message was captured, so a refusal without
// a reason fails the test. Both checks are EXPECTs, so one bad row does not hide the rest.
void ExpectFailures(const std::vector<const char*>& names) {
  for (const char* name : names) {
    XqGraphMol mol;
    // Made anew for each name, so that a message left by an earlier name cannot satisfy the check
    // below.
    XqTest::XqMessageCapture messages;
    EXPECT_FALSE(NameToStructure(*mol, name)) << name;
    EXPECT_FALSE(messages.lines.empty()) << name;
  }
}

// The element at each locant of a fragment.
unsigned ElementAt(Fragment& fragment, LocantCode code) {
  // A locant without an atom gives 0, which is no element's number, so a missing position shows up
  // as a mismatch and not as a null dereference.
  XqAtomBase* atom = fragment.GetAtom(code);
  return atom ? atom->GetAtomicNum() : 0;
}

}  // namespace

// The number in a benzoannulene name counts the two shared atoms: "benzo[8]annulene" has 6 + 8 - 2
// = 12 carbons. An odd ring needs one saturated atom, which the 5H of "5H-benzo[7]annulene"
// places.
TEST(RingNames, RingWordsAndFusedNames) {
  ExpectNames({
      {"benzene", "c1ccccc1"},
      {"pyridine", "c1ccncc1"},
      {"naphthalene", "c1ccc2ccccc2c1"},
      {"benzo[b]thiophene", "c1ccc2sccc2c1"},
      {"furo[3,2-b]pyridine", "c1cnc2ccoc2c1"},
      {"pyrido[2,3-d]pyrimidine", "c1cnc2ncncc2c1"},
      {"2-methylfuro[3,2-b]pyridine", "Cc1cc2ncccc2o1"},
      {"thieno[2,3-c]pyridin-7-amine", "Nc1nccc2ccsc12"},
      {"cyclohepta[b]pyrrole", "c1ccc2cc[nH0]c-2cc1"},
      {"benzo[8]annulene", "C1=CC=Cc2ccccc2C=C1"},
      {"5H-benzo[7]annulene", "C1C=CC=Cc2ccccc21"},
      {"1H-pyrrolo[2,3-b]pyridine", "c1cnc2[nH]ccc2c1"},
      {"imidazo[1,2-a]pyridine", "c1ccn2ccnc2c1"},
      {"1-methylpyridin-1-ium", "C[n+]1ccccc1"},
      {"2H-pyran", "C1C=CC=CO1"},
      {"[8]annulene", "C1=CC=CC=CC=C1"},
      {"pyridin-2-ylmethanol", "OCc1ccccn1"},
  });
}

// Names without locants rest on defaults: "oxazole" must give the 1,3-ring, with one carbon
// between O and N, while "1,2-oxazole" has the two adjacent. In "1lambda4-thiane" the sulfur has
// four bonds, two of them to the ring, which leaves SH2.
TEST(RingNames, HantzschWidmanNames) {
  ExpectNames({
      {"oxazole", "c1cocn1"},
      {"1,2-oxazole", "c1cnoc1"},
      {"1,3-thiazole", "c1cscn1"},
      {"1,3,5-triazine", "c1ncncn1"},
      {"tetrazole", "c1nnn[nH]1"},
      {"1,4-dioxane", "C1COCCO1"},
      {"oxirane", "C1CO1"},
      {"azetidine", "C1CNC1"},
      {"oxolane", "C1CCOC1"},
      {"3-benzoxepine", "C1=COC=Cc2ccccc21"},
      {"1,3-benzoxazole", "c1ccc2ocnc2c1"},
      {"1,3-benzodioxole", "C1Oc2ccccc2O1"},
      {"1lambda4-thiane", "C1CC[SH2]CC1"},
  });
}

// The bracket numbers leave out the bridgeheads or the spiro atom: bicyclo[2.2.1] has 2 + 2 + 1 +
// 2 = 7 atoms, hence heptane, and spiro[4.5] has 4 + 5 + 1 = 10, hence decane.
TEST(RingNames, CarbocyclicParents) {
  ExpectNames({
      {"bicyclo[2.2.1]heptane", "C1CC2CCC1C2"},
      {"bicyclo[2.2.2]octane", "C1CC2CCC1CC2"},
      {"bicyclo[1.1.0]butane", "C1C2CC12"},
      {"bicyclo[4.4.0]decane", "C1CCC2CCCCC2C1"},
      {"bicyclo[2.2.2]oct-2-ene", "C1CC2CCC1C=C2"},
      {"spiro[4.5]decane", "C1CCC2(C1)CCCCC2"},
      {"spiro[4.4]nonane", "C1CCC2(C1)CCCC2"},
      {"silacyclohexane", "C1CC[SiH2]CC1"},
      {"2-oxabicyclo[2.2.2]octane", "C1CC2CCC1OC2"},
      {"1-azoniabicyclo[2.2.2]octane", "C1C[NH+]2CCC1CC2"},
      {"cyclohexanone", "O=C1CCCCC1"},
  });
}

// For "spiro[4.4]decane" the brackets give 4 + 4 + 1 = 9 atoms against the ten of the stem. In
// "bicyclo[0.1.1]butane" the count does agree, 0 + 1 + 1 + 2 = 4, so that row tests the bridge
// rule alone.
TEST(RingNames, NamesThatFail) {
  ExpectFailures({
      "spiro[4.4]decane",         // the stem must count every atom
      "spiro[1.4]heptane",        // ring numbers below 2
      "bicyclo[0.1.1]butane",     // the main bridge may not be empty
      "7-oxa-1,2,3-triazole",     // nothing fits there
      "[100]annulene",            // beyond the largest annulene
      "[2]annulene",
      "benzo[b]piperidine",       // a saturated base takes no fusion prefix
      "cycloocta[b]cyclooctene",  // no numbering template for two fused eight-rings
  });
}

// Calls the reader directly, on upper-case text. In these rows 1 goes with saturated rings and 2
// with unsaturated ones; 0 means not read, and then the cursor must stand at the start again.
TEST(HantzschWidman, ReaderResultsAndCursor) {
  struct Case {
    const char* text;
    unsigned result;
    const char* rest;
  } cases[] = {
      {"OXAZOLE", 2, ""},
      {"1,4-DIOXANE", 1, ""},
      {"1,4-DIAZANE", 0, "1,4-DIAZANE"},  // the -ane stem is for O, S, Se, Te, Bi only
      {"OXIRANE", 1, ""},
      {"3-BENZOXEPINE", 2, ""},
      {"SELENINYL", 0, "SELENINYL"},
      {"1,2,3,4,5,6,7,8,9,10,11-UNDECAAZACYCLOUNDECANE", 0,
       "1,2,3,4,5,6,7,8,9,10,11-UNDECAAZACYCLOUNDECANE"},
      {"1,2,3-OXAZOLE", 0, "1,2,3-OXAZOLE"},  // more locants than heteroatoms
      {"7-AZEPINE", 0, "7-AZEPINE"},
      {"3-OXEPINE", 0, "3-OXEPINE"},      // one heteroatom with a locant needs lambda or benzo
      {"1,1-DIOXOLANE", 0, "1,1-DIOXOLANE"},  // the same position twice
      {"1LAMBDA4-THIANE", 1, ""},
  };
  for (const Case& c : cases) {
    XqGraphMol mol;
    NameParser parser(*mol, c.text);
    EXPECT_EQ(parser.ParseHantzschWidmanName(*mol, false), c.result) << c.text;
    EXPECT_EQ(std::string(parser.Lexer().GetPosition()), c.rest) << c.text;
    if (c.result == 0) {
      // A refused name must leave no atoms behind, or another reader tried on the same molecule
      // would build on the remains.
      EXPECT_EQ(mol->CountAtoms(), 0u) << c.text;
    }
  }
}

// Checks the numbering around the rim, 1-2-3-4-5-5a-6-7-8-9-9a: oxygen at 3, carbon at the other
// plain numbers, and the fusion atoms 5a and 9a joined to their neighbours and to each other.
TEST(HantzschWidman, BenzoxepineNumbering) {
  XqGraphMol mol;
  NameParser parser(*mol, "3-BENZOXEPINE");
  ASSERT_EQ(parser.ParseHantzschWidmanName(*mol, false), 2u);
  // The first argument is the value 2 that the reader has just returned; the ASSERT above ends the
  // test first if the name was not read.
  FragmentPtr f = parser.TakeParentFragment(2, 0);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(ElementAt(*f, NumericLocant(3)), 8u);
  for (unsigned n : {1u, 2u, 4u, 5u, 6u, 7u, 8u, 9u}) EXPECT_EQ(ElementAt(*f, NumericLocant(n)), 6u) << n;
  // The second argument of NumericLocant is the letter, with 1 for "a", so this is position 5a.
  XqAtomBase* a5a = f->GetAtom(NumericLocant(5, 1));
  XqAtomBase* a9a = f->GetAtom(NumericLocant(9, 1));
  // These two must be ASSERTs, as the pointers are dereferenced below.
  ASSERT_NE(a5a, nullptr);
  ASSERT_NE(a9a, nullptr);
  EXPECT_TRUE(a5a->IsConnected(f->Slot(5)));
  EXPECT_TRUE(a5a->IsConnected(f->Slot(6)));
  EXPECT_TRUE(a9a->IsConnected(f->Slot(9)));
  EXPECT_TRUE(a9a->IsConnected(f->Slot(1)));
  EXPECT_TRUE(a5a->IsConnected(a9a));
}

// The flag decides how far the same text is read. With true the whole fused name is taken up to
// its final E and the result is 4. With false only OXAZOL is taken, as a ring of its own, and the
// result is 2. A nonzero result therefore does not mean that the text is used up, and a caller has
// to look at the cursor.
TEST(HantzschWidman, OxazoleAsFusionPrefixOnlyWhenAllowed) {
  {
    XqGraphMol mol;
    NameParser parser(*mol, "OXAZOLO[4,5-B]PYRIDINE");
    EXPECT_EQ(parser.ParseHantzschWidmanName(*mol, true), 4u);
    EXPECT_EQ(std::string(parser.Lexer().GetPosition()), "E");
  }
  {
    XqGraphMol mol;
    NameParser parser(*mol, "OXAZOLO[4,5-B]PYRIDINE");
    EXPECT_EQ(parser.ParseHantzschWidmanName(*mol, false), 2u);
    EXPECT_EQ(std::string(parser.Lexer().GetPosition()), "O[4,5-B]PYRIDINE");
  }
}

// Each heteroatom gets its own record, so DIOXA with 2,4 gives two. The count of locants must
// match the multiplier, or nothing is recorded and the start of the text comes back. A lone prefix
// without a locant takes 1. The third field tells the ion endings apart: 0 for none, 1 for ONIA, 2
// for UIDA, 3 for YLIA and 4 for IDA; the fourth holds a written bonding number.
TEST(ReplacementPrefixes, RecordsAndWhereTheParentBegins) {
  struct Case {
    const char* text;
    std::vector<ReplacementPrefix> records;
    const char* rest;
  } cases[] = {
      {"2,4-DIOXAPENTANE", {{8, NumericLocant(2), 0, 0}, {8, NumericLocant(4), 0, 0}}, "PENTANE"},
      {"2,4-OXAPENTANE", {}, "2,4-OXAPENTANE"},
      {"2-DIOXAPENTANE", {}, "2-DIOXAPENTANE"},
      {"1,2,3,4-TETRAZAPENTANE",
       {{7, NumericLocant(1), 0, 0}, {7, NumericLocant(2), 0, 0}, {7, NumericLocant(3), 0, 0},
        {7, NumericLocant(4), 0, 0}},
       "PENTANE"},
      {"1,2,3,4-TETRAAZAPENTANE",
       {{7, NumericLocant(1), 0, 0}, {7, NumericLocant(2), 0, 0}, {7, NumericLocant(3), 0, 0},
        {7, NumericLocant(4), 0, 0}},
       "PENTANE"},
      {"OXAPENTANE", {{8, NumericLocant(1), 0, 0}}, "PENTANE"},
      {"OXAZACYCLOPENTANE", {{8, NumericLocant(1), 0, 0}}, "ZACYCLOPENTANE"},
      {"2-OXA-4-THIAPENTANE", {{8, NumericLocant(2), 0, 0}, {16, NumericLocant(4), 0, 0}}, "PENTANE"},
      {"SILA-CYCLOHEXANE", {{14, NumericLocant(1), 0, 0}}, "CYCLOHEXANE"},
      {"1-AZONIAPENTANE", {{7, NumericLocant(1), 1, 0}}, "PENTANE"},
      {"2-AZANYLIAPENTANE", {{7, NumericLocant(2), 3, 0}}, "PENTANE"},
      {"2-AZANIDAPENTANE", {{7, NumericLocant(2), 4, 0}}, "PENTANE"},
      {"3-BORANUIDAHEXANE", {{5, NumericLocant(3), 2, 0}}, "HEXANE"},
      {"1^{4}-THIAPENTANE", {{16, NumericLocant(1), 0, 4}}, "PENTANE"},
      {"10-SILADECANE", {{14, NumericLocant(10), 0, 0}}, "DECANE"},
      {"2-OSMAPENTANE", {{76, NumericLocant(2), 0, 0}}, "PENTANE"},
      {"2-EINSTEINAPENTANE", {{99, NumericLocant(2), 0, 0}}, "PENTANE"},
      {"2-MENDELEVAPENTANE", {{101, NumericLocant(2), 0, 0}}, "PENTANE"},
      {"2-OXANAPHTHALENE", {{8, NumericLocant(2), 0, 0}}, "NAPHTHALENE"},
      {"2-LANTHANAPENTANE", {}, "2-LANTHANAPENTANE"},
      {"METHANE", {}, "METHANE"},
  };
  for (const Case& c : cases) {
    std::vector<ReplacementPrefix> records;
    const char* rest = ParseReplacementPrefixes(c.text, records);
    EXPECT_STREQ(rest, c.rest) << c.text;
    // Has to stop the test on a mismatch, because the loop below indexes both vectors by the same
    // i.
    ASSERT_EQ(records.size(), c.records.size()) << c.text;
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(records[i].element, c.records[i].element) << c.text << " " << i;
      EXPECT_EQ(records[i].locant, c.records[i].locant) << c.text << " " << i;
      EXPECT_EQ(records[i].ionKind, c.records[i].ionKind) << c.text << " " << i;
      EXPECT_EQ(records[i].bondingNumber, c.records[i].bondingNumber) << c.text << " " << i;
    }
  }
}

// A single locant raises the bond to the next number, so 1,3-diene means 1=2 and 3=4. The form
// 1(6) names the other end where that is not the next number: in bicyclo[4.4.0]decane it is the
// bond between the bridgeheads 1 and 6.
TEST(UnsaturationEnding, BondsRaisedAndMalformedEndingsRejected) {
  ExpectNames({
      {"cyclohexa-1,3-diene", "C1CC=CC=C1"},
      {"bicyclo[4.4.0]dec-1(6)-ene", "C1CCC2=C(C1)CCCC2"},
      {"spiro[4.5]deca-1,6-diene", "C1CC2(C=C1)C=CCCC2"},
      {"bicyclo[2.2.2]octa-2,5-diene", "C1CC2C=CC1C=C2"},
  });
  ExpectFailures({
      "bicyclo[2.2.2]oct-2,5-ene",    // two locants without "di"
      "bicyclo[2.2.2]oct-2-diene",    // "di" without the "a"
      "bicyclo[2.2.2]octa-2,5,7-trienene",
  });
}

// Seven carbons can form three double bonds, which leaves one atom over for the hydrogen; the
// parser puts it at position 1. Eight pair up completely, so no hydrogen is reported.
TEST(Annulene, OddRingsTakeOneHydrogenWhenNoneIsGiven) {
  ExpectNames({{"[7]annulene", "C1=CC=CCC=C1"}});
  XqGraphMol mol;
  NameParser parser(*mol, "[7]ANNULENE");
  LocantCode h = 0;
  EXPECT_EQ(parser.ParseRingComponent(*mol, true, &h), 4u);
  EXPECT_EQ(h, 0x80ffff00u);
  XqGraphMol mol8;
  NameParser parser8(*mol8, "[8]ANNULENE");
  // Cleared so that the 0 expected below cannot be confused with the code left by the
  // seven-membered ring.
  h = 0;
  EXPECT_EQ(parser8.ParseRingComponent(*mol8, true, &h), 4u);
  EXPECT_EQ(h, 0u);
}

// The hydrogen comes back through the pointer though the text writes none, and 0 means that the
// ring needs none. The code falls by 0x100 for each step up in position: 0x80ffff00 for 1,
// 0x80fffe00 for 2, and 0x80fff700 for 9, which is 8 steps lower than 1.
TEST(RingComponent, DefaultIndicatedHydrogenAndKinds) {
  struct Case {
    const char* text;
    unsigned kind;
    LocantCode hydrogen;
  } cases[] = {
      {"CARBAZOLE", 4, 0x80fff700u},  // 9H
      {"INDOLE", 4, 0x80ffff00u},     // 1H
      {"PYRAN", 2, 0x80fffe00u},      // 2H
      {"PYRIDINE", 4, 0},
      {"PIPERIDINE", 3, 0},
      {"FURAN", 2, 0},
  };
  for (const Case& c : cases) {
    XqGraphMol mol;
    NameParser parser(*mol, c.text);
    LocantCode h = 0;
    EXPECT_EQ(parser.ParseRingComponent(*mol, true, &h), c.kind) << c.text;
    EXPECT_EQ(h, c.hydrogen) << c.text;
  }
}

// The spellings of the bonding number must all give the same phosphorus with five bonds. In the
// amine one of the five goes to nitrogen, which leaves PH4.
TEST(LambdaNames, EveryFormOfTheBondingNumber) {
  ExpectNames({
      {"lambda5-phosphane", "[PH5]"},
      {"lambda^{5}-phosphane", "[PH5]"},
      {"lambda*5*-phosphane", "[PH5]"},
      {"lambda~5~-phosphane", "[PH5]"},
      {"lambda^5-phosphane", "[PH5]"},
      {"lambda5-phosphanamine", "N[PH4]"},
  });
  // Refused here are a bonding number of 0, a missing hyphen before the parent, and lambda on a
  // carbon parent.
  ExpectFailures({"lambda0-phosphane", "lambda5phosphane", "lambda5-methane"});
}

// A written hydrogen takes precedence over the ring's default: "2H-indole" has its CH2 at 2,
// although plain indole defaults to 1H. In "quinolin-2(1H)-one" the bracketed hydrogen goes to N1,
// which frees C2 for the ketone.
TEST(SpecialConstructs, WhatFollowsARingParent) {
  ExpectNames({
      {"quinolin-2(1H)-one", "O=c1ccc2ccccc2[nH]1"},
      {"pyridin-2(1H)-one", "O=c1cccc[nH]1"},
      {"2-pyridin-2-ylpyridine", "c1ccc(nc1)-c1ccccn1"},
      {"9H-carbazole", "c1ccc2c(c1)[nH]c1ccccc12"},
      {"carbazole", "c1ccc2c(c1)[nH]c1ccccc12"},  // 9H when none is given
      {"2H-indole", "C1N=c2ccccc2=C1"},
      {"3-methyl-1H-indole", "Cc1c[nH]c2ccccc12"},
      {"silacyclohexan-1-one", "O=[Si]1CCCCC1"},
      {"azacyclohexane", "C1CCNCC1"},
  });
  ExpectFailures({
      "piperidin-2(1H)-one",  // indicated hydrogen needs a parent that takes it
      "pyridine-2,6-diyl",    // no multiplier before "yl" here
  });
}
